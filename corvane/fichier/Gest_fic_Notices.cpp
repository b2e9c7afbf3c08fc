// Patronym notices and their file with reused numbers.
#include "corvane/fichier/Gest_fic_Notices.h"

#include "corvane/fichier/Gest_fic.h"
#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "ustrel/systeme/Bo_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

enum { TailleTexte = 255, TailleNom = 50, TailleChemin = 300, DebutSections = 512 };

// "§" in the ANSI code page separates the keywords.
constexpr char SepMotsCles = '\xA7';

std::vector<AnsiString> Decoupe(const AnsiString& texte, char separateur)
{
    std::vector<AnsiString> morceaux;
    AnsiString courant;
    for (char c : texte.view()) {
        if (c == separateur) {
            morceaux.push_back(courant);
            courant = AnsiString();
        } else {
            courant += c;
        }
    }
    morceaux.push_back(courant);
    return morceaux;
}

const char* MessageErreurEnreg = "FicNoticesPat : Erreur Enreg";

// Whether the record of a notice is marked deleted; read without touching the genealogy's error
// flag, a record that cannot be read being no deleted one.
bool EnregSupprime(TFichierEnreg* fichier, int32_t no)
{
    char supprime = 0;
    return fichier && fichier->Lire(PositionEnreg(no, TNoticesPat::TEnreg::Taille), &supprime, 1) == 1 &&
           supprime != 0;
}

}  // namespace

// ---- Index --------------------------------------------------------------------------------

TGestIndexNoticesPat::TGestIndexNoticesPat(TFicNoticesPat* fichier)
    : Chemin(fichier->Repertoire + UnicodeString(QFileInfo(fichier->NomFichier).completeBaseName()) + u".inp")
{
}

void TGestIndexNoticesPat::Ajout(const TNoticesPat& notice)
{
    Suppression(notice.Enreg.Type, notice.No);
    std::vector<TEntree>& liste = entrees_[notice.Enreg.Type];
    for (const AnsiString& mot : Decoupe(notice.Enreg.MotsCles, SepMotsCles))
        if (!mot.Trim().IsEmpty())
            liste.push_back({notice.No, AnsiUpperCase(mot.Trim())});
    const AnsiString titre = notice.TitreAffiche();
    if (!titre.IsEmpty())
        liste.push_back({notice.No, AnsiUpperCase(titre)});
}

int TGestIndexNoticesPat::Suppression(int type, int32_t no)
{
    const auto it = entrees_.find(type);
    if (it == entrees_.end())
        return -1;
    std::vector<TEntree>& liste = it->second;
    int position = -1;
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i].No == no) {
            position = static_cast<int>(i);
            break;
        }
    std::erase_if(liste, [no](const TEntree& e) { return e.No == no; });
    return position;
}

std::vector<int32_t> TGestIndexNoticesPat::Cherche(int type, const AnsiString& cle) const
{
    std::vector<int32_t> nos;
    const auto it = entrees_.find(type);
    if (it != entrees_.end())
        for (const TEntree& e : it->second)
            if (e.Cle == cle)
                nos.push_back(e.No);
    return nos;
}

// ---- Record -------------------------------------------------------------------------------

void TNoticesPat::TEnreg::LitSections(TRecordReader& r)
{
    for (AnsiString& s : NomsSections)
        s = r.ReadAnsiText(TailleNom);
    for (AnsiString& s : FichiersSections)
        s = r.ReadAnsiText(TailleChemin);
    for (AnsiString& s : NomsImages)
        s = r.ReadAnsiText(TailleNom);
    for (AnsiString& s : FichiersImages)
        s = r.ReadAnsiText(TailleChemin);
}

void TNoticesPat::TEnreg::Lit(TRecordReader& r)
{
    Supprime = r.ReadUInt8();
    Type = r.ReadUInt8();
    MotsCles = r.ReadAnsiText(TailleTexte);
    Titre = r.ReadAnsiText(TailleTexte);
    LitSections(r);
}

bool TNoticesPat::TEnreg::Ecrit(TRecordWriter& w) const
{
    w.WriteUInt8(Supprime);
    w.WriteUInt8(Type);
    bool tient = w.WriteAnsiText(MotsCles, TailleTexte);
    tient = w.WriteAnsiText(Titre, TailleTexte) && tient;
    const auto ecrit = [&w, &tient](const AnsiString (&textes)[NbSections], int taille) {
        for (const AnsiString& s : textes)
            tient = w.WriteAnsiText(s, taille) && tient;
    };
    ecrit(NomsSections, TailleNom);
    ecrit(FichiersSections, TailleChemin);
    ecrit(NomsImages, TailleNom);
    ecrit(FichiersImages, TailleChemin);
    return tient;
}

// ---- Notice -------------------------------------------------------------------------------

TNoticesPat::TNoticesPat(TFicNoticesPat* fichier, int32_t no) : Owner(fichier)
{
    if (no > 0 || no == -2)
        Lecture(no);
    else
        Nouveau(0);
}

TNoticesPat& TNoticesPat::operator=(const TNoticesPat& autre)
{
    No = autre.No;
    Enreg = autre.Enreg;
    return *this;
}

void TNoticesPat::Nouveau(int32_t no)
{
    No = no == -3 ? Owner->ReturnNewNum() : no;
    Enreg.Raz();
}

void TNoticesPat::Lecture(int32_t no)
{
    if (no != -3)
        No = no;
    TGestFichier* gest = Owner->Gest;
    Enreg.Raz();
    if (No == 0 || gest->Erreur)
        return;
    LitEnregStocke(*gest, Owner->Fichier.get(), No, TEnreg::Taille, Enreg);
}

void TNoticesPat::LectureCategories(int32_t no)
{
    if (no != -3)
        No = no;
    TGestFichier* gest = Owner->Gest;
    Enreg.Raz();
    if (No == 0 || No == -2 || gest->Erreur)
        return;
    std::vector<uint8_t> tampon(static_cast<size_t>(TEnreg::Taille) - DebutSections);
    TFichierEnreg* fichier = Owner->Fichier.get();
    const int64_t lus = fichier ? fichier->Lire(PositionEnreg(No, TEnreg::Taille) + DebutSections,
                                                reinterpret_cast<char*>(tampon.data()),
                                                static_cast<int64_t>(tampon.size()))
                                : -1;
    gest->SetError(lus != static_cast<int64_t>(tampon.size()));
    if (gest->Erreur)
        return;
    TRecordReader r(tampon);
    Enreg.LitSections(r);
}

void TNoticesPat::Enregistrement(int32_t no, TFicNoticesPat* fichier)
{
    TFicNoticesPat* f = fichier ? fichier : Owner;
    if (no != -3)
        No = no;
    if (No > f->NbEnreg)
        throw Exception(UnicodeString(QString::fromLatin1(MessageErreurEnreg)));
    TGestFichier* gest = f->Gest;
    if (No == 0 || gest->ReadOnly || gest->Erreur)
        return;
    TRecordWriter w;
    // A text cut to its field would lose part of a keyword or a path: refuse the record.
    if (!Enreg.Ecrit(w))
        throw Exception(UnicodeString(QString::fromLatin1(MessageErreurEnreg)));
    EcritEnreg(*gest, f->Fichier.get(), No, w);
    if (No == -2)
        return;
    if (Enreg.Supprime == 0 && !gest->Erreur && f->Index)
        f->Index->Ajout(*this);
    gest->DateDerniereEcriture = Now();
}

void TNoticesPat::Suppression()
{
    Enreg.Supprime = 1;
    Enregistrement(-3, nullptr);
    if (Owner->Gest->Erreur)
        return;
    Owner->AjoutPosLibre(No);
    if (Owner->Index)
        Owner->Index->Suppression(Enreg.Type, No);
}

AnsiString TNoticesPat::TitreAffiche() const
{
    if (!Enreg.Titre.IsEmpty())
        return Enreg.Titre;
    AnsiString titre;
    for (const AnsiString& mot : Decoupe(Enreg.MotsCles, SepMotsCles)) {
        if (mot.IsEmpty())
            continue;
        if (!titre.IsEmpty())
            titre += " / ";
        titre += mot;
    }
    return titre;
}

// ---- File ---------------------------------------------------------------------------------

TFicNoticesPat::TFicNoticesPat(TGestFichier* gest, bool creation, const UnicodeString& chemin) : Gest(gest)
{
    UnicodeString acces = chemin;
    if (acces.IsEmpty()) {
        acces = Gest->FabriqueNomFichier(TGestFichier::tfNotices);
        if (!QFileInfo::exists(acces)) {
            QDir().mkpath(QFileInfo(acces).path());
            creation = true;
        }
    }
    const bool sansErreur = !Gest->Erreur;
    Ouvre(acces, creation);
    if (sansErreur && Gest->Erreur && Fichier) {
        // The header cannot be read: the file is damaged. It is set aside, never deleted, so
        // that the notices it still holds can be recovered, and an empty file takes its place.
        Fichier.reset();
        const UnicodeString brk = acces + u".brk";
        QFile::remove(brk);
        if (QFile::rename(acces, brk)) {
            Gest->Erreur = false;
            Gest->ReadOnly = false;
            Ouvre(acces, true);
        }
    }
    const QFileInfo info(acces);
    Repertoire = AjouteSlashSiNecessaire(UnicodeString(info.path()));
    NomFichier = info.fileName();
    Index = std::make_unique<TGestIndexNoticesPat>(this);
}

TFicNoticesPat::~TFicNoticesPat() = default;

bool TFicNoticesPat::Ouvre(const UnicodeString& chemin, bool creation)
{
    Fichier = Gest->OuvertureFichier(chemin, creation);
    NbEnreg = 0;
    PosLibres.clear();
    if (!Fichier)
        return false;
    if (creation)
        EcritureEntete();
    else
        LectureEntete();
    return !Gest->Erreur;
}

void TFicNoticesPat::EcritureEntete()
{
    TRecordWriter w;
    w.WritePadding(2);
    (void)w.WriteAnsiText(AnsiString::IntToStr(NbEnreg), TailleTexte);
    // The freed numbers that fit the field whole are written; the others stay free in memory
    // and are written once the first ones have been reused.
    AnsiString libres;
    for (int32_t no : PosLibres) {
        const AnsiString suivant = (libres.IsEmpty() ? AnsiString() : libres + ";") + AnsiString::IntToStr(no);
        if (suivant.Length() > TailleTexte - 1)
            break;
        libres = suivant;
    }
    (void)w.WriteAnsiText(libres, TailleTexte);
    w.WritePadding(TNoticesPat::TEnreg::Taille - w.Size());
    EcritEnreg(*Gest, Fichier.get(), -2, w);
}

void TFicNoticesPat::LectureEntete()
{
    NbEnreg = 0;
    PosLibres.clear();
    std::vector<uint8_t> tampon(TNoticesPat::TEnreg::Taille);
    if (!LitEnreg(*Gest, Fichier.get(), -2, tampon))
        return;
    TRecordReader r(tampon);
    r.Skip(2);
    NbEnreg = StrToIntDef(r.ReadAnsiText(TailleTexte), 0);
    // An element that is not a number (a damaged header) is skipped rather than stopping the
    // opening of the genealogy.
    for (const AnsiString& element : Decoupe(r.ReadAnsiText(TailleTexte), ';')) {
        int no = 0;
        if (TryStrToInt(element.Trim(), no))
            AjouteLibre(no);
    }
}

int32_t TFicNoticesPat::ReturnNewNum()
{
    // Only the record of a deleted notice is taken back: a freed number whose record holds a
    // live notice (a damaged header) is dropped, or the new notice would overwrite it.
    int32_t no = 0;
    while (no == 0 && !PosLibres.empty()) {
        if (EnregSupprime(Fichier.get(), PosLibres.front()))
            no = PosLibres.front();
        PosLibres.pop_front();
    }
    if (no == 0)
        no = ++NbEnreg;
    EcritureEntete();
    return no;
}

void TFicNoticesPat::AjoutPosLibre(int32_t no)
{
    if (AjouteLibre(no))
        EcritureEntete();
}

bool TFicNoticesPat::AjouteLibre(int32_t no)
{
    // A number listed twice would be given to two new notices, the first one then lost.
    if (no <= 0 || no > NbEnreg || std::find(PosLibres.begin(), PosLibres.end(), no) != PosLibres.end())
        return false;
    PosLibres.push_back(no);
    return true;
}
