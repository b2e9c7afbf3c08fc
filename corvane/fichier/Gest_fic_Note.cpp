// Notes: index records and chains of text records in the notes file of a genealogy.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/Preferences.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "ustrel/systeme/Baseregistre.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QStringDecoder>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

const int MaxEtapesChaine = 30000;
// A run of records read at once (512 KB), and the single reads that come before one.
const int EnregsParLot = 1024;
const int LecturesAvantLot = 11;

std::vector<AnsiString> DecoupeLignes(const AnsiString& texte)
{
    std::vector<AnsiString> lignes;
    const std::string& s = texte.str();
    size_t debut = 0;
    while (debut < s.size()) {
        size_t fin = s.find_first_of("\r\n", debut);
        if (fin == std::string::npos)
            fin = s.size();
        lignes.emplace_back(s.substr(debut, fin - debut));
        if (fin < s.size() && s[fin] == '\r' && fin + 1 < s.size() && s[fin + 1] == '\n')
            ++fin;
        debut = fin + 1;
    }
    return lignes;
}

// The plain text of a stored RTF note: control words dropped, paragraphs as line breaks,
// destinations ("{\*...}", font and colour tables, pictures...) skipped. Bytes, literal or
// "\'hh", are in the document's code page (cp1252 unless "\ansicpgN" says otherwise); "\uN" is
// a signed 16-bit code followed by "\ucN" fallback characters (1 by default) that are skipped.
// A malformed escape is kept as text.
class LecteurRtf {
public:
    explicit LecteurRtf(std::string_view rtf) : s_(rtf) {}

    UnicodeString Texte()
    {
        for (size_t i = 0; i < s_.size();) {
            const char c = s_[i];
            if (c == '{' || c == '}') {
                if (c == '{')
                    groupes_.push_back(groupes_.back());
                else if (groupes_.size() > 1)
                    groupes_.pop_back();
                aSauter_ = 0;
                ++i;
            } else if (c == '\\') {
                i = Echappement(i);
            } else {
                if (c != '\r' && c != '\n')
                    Octet(c);
                ++i;
            }
        }
        Decode();
        return UnicodeString(texte_).Trim();
    }

private:
    struct Groupe {
        bool ignore = false;
        int replis = 1;  // fallback characters after "\uN"
    };

    // True when this character is the fallback of a "\uN" and must be skipped.
    bool Saute()
    {
        if (aSauter_ == 0)
            return false;
        --aSauter_;
        return true;
    }
    bool Visible() const { return !groupes_.back().ignore; }

    void Octet(char c)
    {
        if (!Saute() && Visible())
            octets_ += c;
    }

    void Ajoute(QStringView t)
    {
        if (Saute() || !Visible())
            return;
        Decode();
        texte_ += t;
    }

    void Decode()
    {
        if (octets_.empty())
            return;
        if (decodeur_)
            texte_ += decodeur_->decode(QByteArrayView(octets_.data(), static_cast<qsizetype>(octets_.size())));
        else
            for (char o : octets_)
                texte_ += QChar(AnsiCharToUnicode(o));
        octets_.clear();
    }

    void ChangePage(int page)
    {
        Decode();
        decodeur_.reset();
        if (page == 1252)
            return;
        for (const char* modele : {"windows-%1", "cp%1"}) {
            QStringDecoder d(QString::fromLatin1(modele).arg(page).toLatin1().constData());
            if (d.isValid()) {
                decodeur_.emplace(std::move(d));
                return;
            }
        }
    }

    // The escape starting at i; returns where reading goes on.
    size_t Echappement(size_t i)
    {
        if (i + 1 >= s_.size()) {
            Ajoute(u"\\");
            return i + 1;
        }
        const char d = s_[i + 1];
        if (std::isalpha(static_cast<unsigned char>(d)))
            return MotControle(i + 1);
        switch (d) {
        case '\'':
            if (i + 3 < s_.size() && EstHex(s_[i + 2]) && EstHex(s_[i + 3])) {
                Octet(static_cast<char>(ValeurHex(s_[i + 2]) * 16 + ValeurHex(s_[i + 3])));
                return i + 4;
            }
            break;
        case '\\':
        case '{':
        case '}':
            Octet(d);
            return i + 2;
        case '~':
            Ajoute(u"\u00A0");
            return i + 2;
        case '_':
            Ajoute(u"-");
            return i + 2;
        case '*':
            groupes_.back().ignore = true;
            return i + 2;
        case '\r':
        case '\n':
            Ajoute(u"\r\n");
            return i + 2;
        case '-':
        case '|':
        case ':':
            Saute();
            return i + 2;
        default:
            break;
        }
        Ajoute(u"\\");
        return i + 1;
    }

    // The control word whose letters start at i, with its parameter and delimiting space.
    size_t MotControle(size_t i)
    {
        size_t j = i;
        while (j < s_.size() && j - i < 32 && std::isalpha(static_cast<unsigned char>(s_[j])))
            ++j;
        const std::string_view mot = s_.substr(i, j - i);
        std::optional<int> parametre;
        const size_t debutNombre = j;
        if (j < s_.size() && s_[j] == '-')
            ++j;
        const size_t debutChiffres = j;
        while (j < s_.size() && j - debutChiffres < 10 && std::isdigit(static_cast<unsigned char>(s_[j])))
            ++j;
        if (j > debutChiffres) {
            int valeur = 0;
            if (std::from_chars(s_.data() + debutNombre, s_.data() + j, valeur).ec == std::errc())
                parametre = valeur;
        } else {
            j = debutNombre;
        }
        if (j < s_.size() && s_[j] == ' ')
            ++j;
        if (mot == "bin")
            return std::min(s_.size(), j + static_cast<size_t>(std::max(0, parametre.value_or(0))));
        Applique(mot, parametre);
        return j;
    }

    void Applique(std::string_view mot, std::optional<int> parametre)
    {
        static const std::pair<std::string_view, std::u16string_view> textes[] = {
            {"par", u"\r\n"},       {"line", u"\r\n"},     {"tab", u"\t"},         {"emdash", u"\u2014"},
            {"endash", u"\u2013"},  {"bullet", u"\u2022"}, {"lquote", u"\u2018"},  {"rquote", u"\u2019"},
            {"ldblquote", u"\u201C"}, {"rdblquote", u"\u201D"}};
        static const std::string_view destinations[] = {"fonttbl", "colortbl", "stylesheet", "info",     "pict",
                                                        "fldinst", "listtable", "listoverridetable"};
        for (const auto& [nom, texte] : textes)
            if (mot == nom) {
                Ajoute(texte);
                return;
            }
        if (std::find(std::begin(destinations), std::end(destinations), mot) != std::end(destinations)) {
            groupes_.back().ignore = true;
            return;
        }
        if (mot == "uc" && parametre && *parametre >= 0) {
            groupes_.back().replis = *parametre;
            return;
        }
        if (mot == "ansicpg" && parametre && *parametre > 0) {
            ChangePage(*parametre);
            return;
        }
        // Any other control word may stand as the fallback of a "\uN".
        if (Saute() || mot != "u" || !parametre)
            return;
        const auto code = static_cast<char16_t>(*parametre & 0xFFFF);
        Ajoute(QStringView(&code, 1));
        aSauter_ = groupes_.back().replis;
    }

    static bool EstHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
    static int ValeurHex(char c) { return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (c | 0x20) - 'a' + 10; }

    std::string_view s_;
    std::vector<Groupe> groupes_{Groupe()};
    std::string octets_;  // bytes not yet decoded
    std::optional<QStringDecoder> decodeur_;  // none for cp1252
    QString texte_;
    int aSauter_ = 0;
};

UnicodeString TexteBrutRtf(const AnsiString& rtf) { return LecteurRtf(rtf.view()).Texte(); }

}  // namespace

void TNote::TEnreg::Lit(TRecordReader& r)
{
    Texte = r.ReadAnsiText(TailleTexte + 1);
    Suivant = r.ReadInt32();
}

bool TNote::TEnreg::Ecrit(TRecordWriter& w) const
{
    const bool ok = w.WriteAnsiText(Texte, TailleTexte + 1);
    w.WriteInt32(Suivant);
    return ok;
}

TFicNotes::TFicNotes(TGestFichier* gest, bool creation) : Gest(gest)
{
    Fichier = Gest->OuvertureFichier(Gest->FabriqueNomFichier(TGestFichier::tfNotes), creation);
    if (!Fichier)
        return;
    if (creation)
        EcritureEntete();
    else
        LectureEntete();
}

void TFicNotes::EcritureEntete()
{
    TNote::TEnreg entete;
    entete.Suivant = NbEnreg;
    TNote(this, 0).EnregistrementElementaire(-2, entete);
}

void TFicNotes::LectureEntete()
{
    TNote::TEnreg entete;
    TNote(this, 0).LectureElementaire(-2, entete, false);
    if (!Gest->Erreur)
        NbEnreg = entete.Suivant;
}

int32_t TFicNotes::ReturnNewNum()
{
    ++NbEnreg;
    EcritureEntete();
    return NbEnreg;
}

UnicodeString TFicNotes::ChargeNote(int32_t noNote, const AnsiString& titre, int style, bool nettoie)
{
    UnicodeString resultat;
    if (noNote != 0) {
        TNote note(this, noNote);
        if (style == 150)
            resultat = ToUnicode(note.LectureNote(titre));
        else if (style == 151)
            resultat = note.RecupNoteTxt(titre);
    }
    if (nettoie && !resultat.IsEmpty())
        resultat = ClearDeletedPlace(resultat);
    return resultat;
}

bool TFicNotes::RecupAffResumeNote()
{
    const std::unique_ptr<TRegistry> registre = OuvreRegistrePreference(true);
    return registre && RegReadBool(*registre, UnicodeString(u"Aff notes dans resume"), false);
}

UnicodeString TFicNotes::ClearDeletedPlace(const UnicodeString& texte)
{
    static const QString marque = QStringLiteral("#Ne pas supprimer : Suggestions lieux a cacher");
    const qsizetype pos = texte.q().indexOf(marque);
    if (pos < 0)
        return texte;
    QString reste = texte.q().mid(pos + marque.size());
    for (;;) {
        const qsizetype ouvre = reste.indexOf(u'[');
        const qsizetype ferme = reste.indexOf(u']');
        if (ouvre < 0 || ferme < 0 || ouvre > ferme)
            break;
        reste.remove(ouvre, ferme - ouvre + 1);
    }
    reste.remove(QStringLiteral("\\line")).remove(u'\n').remove(u'\r');
    return texte.q().left(pos) + reste;
}

TNote::TNote(TFicNotes* fichier, int32_t no) : Owner(fichier)
{
    if (no > 0 || no == -2)
        LectureEntete(no);
}

void TNote::LectureElementaire(int32_t no, TEnreg& enreg, bool nettoie, TFicNotes* fichier)
{
    TFicNotes* f = fichier ? fichier : Owner;
    TGestFichier* gest = f->Gest;
    enreg = TEnreg();
    const int64_t position = no == -2 ? 0 : int64_t(no) * TEnreg::Taille;
    char tampon[TEnreg::Taille] = {};
    const int64_t lus = f->Fichier ? f->Fichier->Lire(position, tampon, TEnreg::Taille) : -1;
    if (lus > 0) {
        TRecordReader r(std::span(reinterpret_cast<const uint8_t*>(tampon), TEnreg::Taille));
        enreg.Lit(r);
        if (nettoie && no != -2)
            MenageEnreg(enreg);
    }
    gest->SetError(lus <= 0);
    if (lus <= 0)
        gest->CodeErreurBDD = 1;
}

int32_t TNote::MenageEnreg(TEnreg& enreg)
{
    const std::string& t = enreg.Texte.str();
    if (t.find("\r\n") == std::string::npos && t.find("\\rtf") == std::string::npos)
        enreg.Texte = AnsiString();
    if (enreg.Suivant < -1 || enreg.Suivant > Owner->NbEnreg)
        enreg.Suivant = 0;
    return enreg.Suivant;
}

void TNote::EnregistrementElementaire(int32_t no, const TEnreg& enreg, TFicNotes* fichier)
{
    TFicNotes* f = fichier ? fichier : Owner;
    TGestFichier* gest = f->Gest;
    if (no > f->NbEnreg)
        throw Exception(u"FicNote : Erreur Enreg");
    if (no == 0 || gest->ReadOnly || gest->Erreur || !f->Fichier)
        return;
    TRecordWriter w;
    if (!enreg.Ecrit(w))
        throw Exception(u"FicNote : Erreur Enreg");
    const int64_t position = no == -2 ? 0 : int64_t(no) * TEnreg::Taille;
    const int64_t ecrits = f->Fichier->Ecrire(position, reinterpret_cast<const char*>(w.Bytes().data()), w.Size());
    gest->SetError(ecrits <= 0);
}

void TNote::LectureEntete(int32_t no)
{
    if (no != -3)
        No = no;
    Lignes.clear();
    if (No == 0)
        return;
    TEnreg enreg;
    LectureElementaire(No, enreg, true);
    Lignes = DecoupeLignes(enreg.Texte);
    // An index that gives itself as a heading's text is damaged: writing that text would
    // overwrite the index. It reads as empty, like an index of an odd number of lines.
    bool seDesigne = false;
    for (size_t i = 1; i < Lignes.size() && !seDesigne; i += 2)
        seDesigne = ToIntInString(Lignes[i], 1) == No;
    if (Lignes.size() % 2 != 0 || seDesigne)
        Lignes.clear();
}

bool TNote::EnregistrementEntete(int32_t no)
{
    if (no != -3)
        No = no;
    if (No == 0)
        return true;
    TEnreg enreg;
    if (no == -3)
        LectureElementaire(No, enreg, false);
    if (Owner->Gest->Erreur)
        return false;
    if (Lignes.size() % 2 != 0)
        return false;
    if (no == -3 && enreg.Suivant != -1)
        return false;
    AnsiString texte;
    for (const AnsiString& ligne : Lignes)
        texte += ligne + "\r\n";
    // An index that does not fit its record is refused whole: cutting it would lose headings.
    if (texte.Length() > TEnreg::TailleTexte)
        throw Exception(u"FicNote : Erreur Enreg");
    enreg.Texte = texte;
    enreg.Suivant = -1;
    EnregistrementElementaire(No, enreg);
    return true;
}

void TNote::NouvelleFiche(int32_t& no)
{
    if (no > 0) {
        LectureEntete(no);
        return;
    }
    No = Owner->ReturnNewNum();
    no = No;
    Lignes.clear();
    EnregistrementEntete(No);
}

int TNote::IndexTitre(const AnsiString& titre) const
{
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (SameText(ToUnicode(Lignes[i]), ToUnicode(titre)))
            return static_cast<int>(i);
    return -1;
}

int32_t TNote::GetPositionTitre(const AnsiString& titre) const
{
    const int i = titre.IsEmpty() ? (Lignes.empty() ? -1 : 0) : IndexTitre(titre);
    if (i < 0 || i + 1 >= static_cast<int>(Lignes.size()))
        return 0;
    return ToIntInString(Lignes[static_cast<size_t>(i) + 1], 1);
}

void TNote::SetPositionTitre(const AnsiString& titre, int32_t no)
{
    const int i = IndexTitre(titre);
    if (i >= 0 && i + 1 < static_cast<int>(Lignes.size())) {
        Lignes[static_cast<size_t>(i) + 1] = IntToStr(no);
        return;
    }
    Lignes.push_back(titre);
    Lignes.push_back(IntToStr(no));
}

AnsiString TNote::LectureNote(const AnsiString& titre)
{
    return LectureNoteRubrique(GetPositionTitre(titre));
}

int32_t TNote::LectureEnLot(int32_t premier, AnsiString& texte, bool& continuer, std::set<int32_t>* lus)
{
    continuer = false;
    TGestFichier* gest = Owner->Gest;
    if (gest->Erreur)
        return 0;
    std::vector<uint8_t> tampon(static_cast<size_t>(EnregsParLot) * TEnreg::Taille);
    const int64_t octets =
        Owner->Fichier ? Owner->Fichier->Lire(int64_t(premier) * TEnreg::Taille, reinterpret_cast<char*>(tampon.data()),
                                              static_cast<int64_t>(tampon.size()))
                       : -1;
    const int32_t n = octets > 0 ? static_cast<int32_t>(octets / TEnreg::Taille) : 0;
    gest->SetError(n == 0);
    if (n == 0)
        return 0;
    int utilises = 0;
    int32_t no = premier;
    // A chain that comes back to a record already read is corrupt: it ends there.
    std::vector<bool> vus(static_cast<size_t>(n));
    while (no >= premier && no - premier < n) {
        const auto rang = static_cast<size_t>(no - premier);
        if (vus[rang] || (lus && !lus->insert(no).second))
            return 0;
        vus[rang] = true;
        TEnreg enreg;
        TRecordReader r(std::span<const uint8_t>(tampon).subspan(rang * TEnreg::Taille, TEnreg::Taille));
        enreg.Lit(r);
        texte += enreg.Texte;
        no = enreg.Suivant;
        ++utilises;
    }
    continuer = utilises > EnregsParLot / 2;
    return no;
}

AnsiString TNote::LectureNoteRubrique(int32_t premier)
{
    AnsiString texte;
    std::set<int32_t> lus;
    int32_t no = premier;
    // Long chains are read by runs of records once a few single reads have shown them long.
    int lecturesSimples = 0;
    bool parLots = false;
    for (int etape = 0; etape < MaxEtapesChaine && no > 0; ++etape) {
        if (parLots) {
            no = LectureEnLot(no, texte, parLots, &lus);
            lecturesSimples = 0;
            continue;
        }
        if (!lus.insert(no).second)
            break;
        TEnreg enreg;
        LectureElementaire(no, enreg, false);
        if (Owner->Gest->Erreur)
            break;
        texte += enreg.Texte;
        no = enreg.Suivant;
        parLots = ++lecturesSimples == LecturesAvantLot;
    }
    return texte;
}

UnicodeString TNote::RecupNoteTxt(const AnsiString& titre)
{
    const AnsiString texte = LectureNote(titre);
    if (texte.IsEmpty())
        return UnicodeString();
    if (texte[1] == '{')
        return TexteBrutRtf(texte);
    return ToUnicode(texte.SubString(1, 100000));
}

bool TNote::AjoutNoteContenuVide(const AnsiString& titre)
{
    if (GetPositionTitre(titre) != 0)
        return false;
    SetPositionTitre(titre, 0);
    EnregistrementEntete(-3);
    return true;
}

bool TNote::ModifNote(const AnsiString& titre, const AnsiString& texte, TFicNotes* fichier)
{
    TFicNotes* ancienLien = Owner;
    if (fichier)
        Owner = fichier;
    struct Restaure {
        TNote* n;
        TFicNotes* f;
        ~Restaure() { n->Owner = f; }
    } restaure{this, ancienLien};

    TGestFichier* gest = Owner->Gest;
    if (gest->ReadOnly)
        return false;
    bool resultat = false;
    int32_t premier = GetPositionTitre(titre);
    if (premier > 0) {
        TEnreg enreg;
        LectureElementaire(premier, enreg, false);
        if (enreg.Suivant == -1 || enreg.Texte.str().rfind("{\\rtf1", 0) != 0)
            premier = 0;
    }
    int32_t ancien = premier;
    if (premier == 0) {
        if (texte.IsEmpty())
            return false;
        premier = Owner->ReturnNewNum();
        SetPositionTitre(titre, premier);
        if (!EnregistrementEntete(-3)) {
            EnregistrementEntete(Owner->ReturnNewNum());
            resultat = true;
        }
    }
    AnsiString morceau = texte.SubString(1, TEnreg::TailleTexte);
    int decalage = 1 + morceau.Length();
    if (morceau.IsEmpty() && GetPositionTitre(titre) != 0)
        SupprimeNote(titre);
    // The index and the records that already took a piece of the text are never reused: a
    // damaged chain leading back to them would write over them.
    std::set<int32_t> pris{No};
    for (int etape = 0; !morceau.IsEmpty() && etape < MaxEtapesChaine; ++etape) {
        const AnsiString suite = texte.SubString(decalage, TEnreg::TailleTexte);
        int32_t suivant = 0;
        pris.insert(premier);
        if (!suite.IsEmpty()) {
            if (ancien != 0) {
                TEnreg lu;
                LectureElementaire(ancien, lu, false);
                const bool reutilisable = lu.Suivant > 0 && lu.Suivant <= Owner->NbEnreg && !pris.contains(lu.Suivant);
                ancien = reutilisable ? lu.Suivant : 0;
            }
            suivant = ancien != 0 ? ancien : Owner->ReturnNewNum();
        }
        TEnreg enreg;
        enreg.Texte = morceau;
        enreg.Suivant = suivant;
        EnregistrementElementaire(premier, enreg);
        premier = suivant;
        decalage += suite.Length();
        morceau = suite;
    }
    return resultat;
}

void TNote::SupprimeNote(const AnsiString& titre)
{
    if (titre.IsEmpty()) {
        Lignes.clear();
    } else {
        const int i = IndexTitre(titre);
        if (i >= 0)
            Lignes.erase(Lignes.begin() + i, Lignes.begin() + std::min<size_t>(Lignes.size(), size_t(i) + 2));
    }
    EnregistrementEntete(-3);
    if (Lignes.empty())
        No = 0;
}

void TNote::Assign(TNote& source)
{
    Lignes.clear();
    if (source.Lignes.empty() || source.Lignes.size() % 2 != 0)
        return;
    for (size_t i = 0; i < source.Lignes.size(); i += 2)
        ModifNote(source.Lignes[i], source.LectureNote(source.Lignes[i]));
}
