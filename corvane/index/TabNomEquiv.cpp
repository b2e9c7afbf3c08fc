#include "corvane/index/TabNomEquiv.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FicPersons.h"
#include "corvane/personne/Person.h"
#include "platform/Codepage.h"
#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "platform/Progress.h"
#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Mymsgdialog.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const UnicodeString kExceptionsParDefaut = u"INCONNU, PERE INCONNU";

// The characters that never stand in an index form of a name.
bool EstCaractereBanni(QChar c, bool garderEtoile)
{
    static const QString bannis = QStringLiteral("*?,(){}[]&\"/=");
    return bannis.contains(c) && !(garderEtoile && c == u'*');
}

// Banned characters become blanks, then runs of blanks (and of ';') are made single.
UnicodeString FormeIndex(const UnicodeString& nom, bool garderEtoile)
{
    QString s = nom;
    for (QChar& c : s)
        if (EstCaractereBanni(c, garderEtoile)) c = u' ';
    static const QRegularExpression blancs(QStringLiteral(" {2,}"));
    static const QRegularExpression pointsVirgules(QStringLiteral(";{2,}"));
    s = s.trimmed().replace(blancs, QStringLiteral(" ")).replace(pointsVirgules, QStringLiteral(";"));
    return s;
}

// The whole surname field of a person as the equivalences compare it.
UnicodeString FormeComparaison(const TPerson& person)
{
    const UnicodeString nom = AnsiUpperCase(PasseParticule(Trim(UnicodeString(person.Enreg.Nom))));
    return NormalizeToNFC(FormeIndex(nom, false));
}

std::vector<UnicodeString> PartiesTrimees(const UnicodeString& noms)
{
    std::vector<UnicodeString> parties;
    for (const QString& partie : noms.q().split(u';')) parties.push_back(Trim(partie));
    return parties;
}

// A part of a surname that takes part in comparisons.
bool PartieComptee(const UnicodeString& partie)
{
    return !partie.IsEmpty() && partie != u"?";
}

TTabNomEquiv::TPaireNoms Ordonnee(const UnicodeString& a, const UnicodeString& b)
{
    return b < a ? TTabNomEquiv::TPaireNoms(b, a) : TTabNomEquiv::TPaireNoms(a, b);
}

// Pairs before the first '|' of each line, the rest of the line after it.
void LectureSuggestions(const UnicodeString& chemin, std::set<TTabNomEquiv::TPaireNoms>& paires)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return;
    QByteArray octets = fichier.readAll();
    if (octets.startsWith("\xEF\xBB\xBF")) octets.remove(0, 3);
    TStringList lignes;
    lignes.SetText(FromUtf8(std::string_view(octets.constData(), static_cast<size_t>(octets.size()))));
    for (int i = 0; i < lignes.Count(); ++i) {
        const QString& ligne = lignes[i].q();
        const qsizetype barre = ligne.indexOf(u'|');
        if (barre >= 0) paires.emplace(ligne.left(barre), ligne.mid(barre + 1));
    }
}

void EcritureSuggestions(const UnicodeString& chemin, const std::set<TTabNomEquiv::TPaireNoms>& paires)
{
    TStringList lignes;
    for (const auto& [a, b] : paires) lignes.Add(a + u"|" + b);
    lignes.SaveToFile(chemin, TTextEncoding::Utf8);
}

// A name as one field of a comma-separated line that reads back whole: quoted, inner quotes
// doubled, when it holds a comma, a quote or a line break, or when as the first field it would
// make the line an option line.
UnicodeString ChampEcrit(const UnicodeString& nom, bool premier)
{
    const QString& s = nom;
    const bool aGuillemeter = s.contains(u',') || s.contains(u'"') || s.contains(u'\r') || s.contains(u'\n')
                              || (premier && s.startsWith(u'$'));
    if (!aGuillemeter) return nom;
    QString guillemete = s;
    guillemete.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u"\"" + UnicodeString(guillemete) + u"\"";
}

// The fields of one line of a file, joined by commas; a list of one empty field stays visible.
UnicodeString LigneChamps(const TStrings& champs)
{
    if (champs.Count() == 1 && champs[0].IsEmpty()) return u"\"\"";
    UnicodeString ligne;
    for (int i = 0; i < champs.Count(); ++i) ligne += (i > 0 ? u"," : u"") + ChampEcrit(champs[i], i == 0);
    return ligne;
}

// True when the line ends inside a quoted field: the name goes on over the next line of the file.
bool GuillemetOuvert(QStringView ligne, bool ligneOptions)
{
    bool debutChamp = true;
    bool dansGuillemets = false;
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        const QChar c = ligne[i];
        if (dansGuillemets) {
            if (c == u'"') {
                if (i + 1 < ligne.size() && ligne[i + 1] == u'"')
                    ++i;
                else
                    dansGuillemets = false;
            }
        } else if (debutChamp && c == u'"') {
            dansGuillemets = true;
        }
        debutChamp = !dansGuillemets && (c == u',' || (ligneOptions && c == u'|'));
    }
    return dansGuillemets;
}

bool EstLigneOptions(const UnicodeString& ligne, bool avecOptions)
{
    return avecOptions && ligne.q().startsWith(u'$');
}

void InitialiseListeExceptions(TStringList& liste)
{
    liste.SetDelimiter(u',');
    liste.SetStrictDelimiter(true);
}

// The module's progress window seen as a progress sink; without a window installed, nothing is
// shown and the work is never cancelled.
class TProgressionFenetre final : public TProgress {
public:
    TProgressionFenetre()
        : fenetre_(TModuleBDD::CreateFormProgress ? TModuleBDD::CreateFormProgress() : nullptr)
    {
        if (!fenetre_)
            return;
        fenetre_->SetCaption(u"\u00C9quivalences de noms");
        fenetre_->SetCancelVisible(true);
        fenetre_->OnCancel = [this] { annule_ = true; };
        fenetre_->Show();
    }
    ~TProgressionFenetre() override
    {
        if (fenetre_)
            fenetre_->Close();
    }
    TProgressionFenetre(const TProgressionFenetre&) = delete;
    TProgressionFenetre& operator=(const TProgressionFenetre&) = delete;

    void SetMax(int max) override
    {
        if (fenetre_)
            fenetre_->SetMax(max);
    }
    // Each report lets the window handle its cancel button.
    void SetPosition(int position) override
    {
        position_ = position;
        if (!fenetre_)
            return;
        fenetre_->SetPosition(position);
        fenetre_->ProcessMessages();
    }
    void SetMessage(const UnicodeString& message) override
    {
        if (!fenetre_)
            return;
        fenetre_->SetMessage(message);
        fenetre_->ProcessMessages();
    }
    bool CancelRequested() const override { return annule_; }
    int Position() const override { return position_; }

private:
    std::unique_ptr<TModuleBDD::TFormProgress> fenetre_;
    bool annule_ = false;
    int position_ = 0;
};

}  // namespace

TTabNomEquiv::TTabNomEquiv(TGestFichier* owner, bool vide) : Owner(owner)
{
    InitialiseListeExceptions(ListeExceptions);
    if (!vide && Owner) {
        Lecture(Owner->FabriqueNomFichier(TGestFichier::tfNomsEquiv), EquivNoms, true);
        Lecture(Owner->FabriqueNomFichier(TGestFichier::tfPreq), EquivPrenoms, false);
    }
    if (ListeExceptions.DelimitedText().IsEmpty()) ListeExceptions.SetDelimitedText(kExceptionsParDefaut);
    if (Owner) LoadSuggestions();
}

void TTabNomEquiv::Lecture(const UnicodeString& chemin, TTableEquiv& table, bool avecOptions)
{
    if (!FichierExiste(chemin)) return;
    try {
        TStringList lignes;
        lignes.LoadFromFile(chemin);
        for (int i = 0; i < lignes.Count(); ++i) {
            UnicodeString ligne = lignes[i];
            // The file's lines were split at every break, also at those inside a quoted name.
            while (GuillemetOuvert(ligne.q(), EstLigneOptions(ligne, avecOptions)) && i + 1 < lignes.Count())
                ligne += u"\r\n" + lignes[++i];
            // A blank line left by a hand edit must not hide, and on the next save lose, the lines after it.
            if (ligne.IsEmpty()) continue;
            if (EstLigneOptions(ligne, avecOptions)) {
                LectureOptions(ligne);
                continue;
            }
            TStringList elements;
            InitialiseListeExceptions(elements);
            elements.SetDelimitedText(ligne);
            for (int e = 1; e < elements.Count(); ++e) table.emplace(elements[0], elements[e]);
        }
    } catch (const Exception&) {
        // An unreadable file keeps what was read of it.
    }
}

void TTabNomEquiv::LectureOptions(const UnicodeString& ligne)
{
    const QStringList elements = ligne.q().split(u'|');
    if (elements[0].contains(QStringLiteral("non"))) CreationAutoEquiv = false;
    if (elements.size() >= 2) ListeExceptions.SetDelimitedText(elements[1]);
}

void TTabNomEquiv::Sauvegarde() const
{
    SaveSuggestions();
    Ecriture(Owner->FabriqueNomFichier(TGestFichier::tfNomsEquiv), EquivNoms, true);
    Ecriture(Owner->FabriqueNomFichier(TGestFichier::tfPreq), EquivPrenoms, false);
}

void TTabNomEquiv::Ecriture(const UnicodeString& chemin, const TTableEquiv& table, bool avecOptions) const
{
    TStringList lignes;
    for (auto it = table.begin(); it != table.end(); it = table.upper_bound(it->first)) {
        TStringList groupe;
        groupe.Add(it->first);
        const auto [debut, fin] = table.equal_range(it->first);
        for (auto e = debut; e != fin; ++e) groupe.Add(e->second);
        lignes.Add(LigneChamps(groupe));
    }
    // An exception typed over several lines of the editor stays on the option line.
    if (avecOptions)
        lignes.Add(u"$" + UnicodeString(CreationAutoEquiv ? u"oui" : u"non") + u"|" + LigneChamps(ListeExceptions));
    lignes.SaveToFile(chemin, TTextEncoding::Utf8);
}

bool TTabNomEquiv::AjouteUneEquiv(const UnicodeString& a, const UnicodeString& b, bool noms)
{
    ModeNoms = noms;
    if (a.IsEmpty() || b.IsEmpty()) return false;
    TStringList exceptions;
    for (int i = 0; i < ListeExceptions.Count(); ++i) exceptions.Add(PasseParticule(Trim(ListeExceptions[i])));
    if (exceptions.IndexOf(a) >= 0 || exceptions.IndexOf(b) >= 0) return false;

    const TTableEquiv& table = Table(noms);
    std::vector<UnicodeString> groupe;
    const auto [debutB, finB] = table.equal_range(b);
    for (auto e = debutB; e != finB; ++e) {
        if (e->second == a) return false;
        groupe.push_back(e->second);
    }
    groupe.push_back(b);
    const auto [debutA, finA] = table.equal_range(a);
    for (auto e = debutA; e != finA; ++e)
        if (e->second != b) groupe.push_back(e->second);
    groupe.push_back(a);

    for (size_t j = 1; j < groupe.size(); ++j)
        for (size_t i = 0; i < j; ++i) AjouteDoubleEntree(groupe[j], groupe[i]);
    if (noms && !Suggestions.empty()) PurgerSuggestionsEquivalentes(!SauvegardeDifferee);
    return true;
}

void TTabNomEquiv::AjouteDoubleEntree(const UnicodeString& a, const UnicodeString& b)
{
    if (a == b) return;
    TTableEquiv& table = Table(ModeNoms);
    const auto [debut, fin] = table.equal_range(a);
    if (std::any_of(debut, fin, [&](const auto& entree) { return entree.second == b; })) return;
    table.emplace(a, b);
    table.emplace(b, a);
}

bool TTabNomEquiv::AjouteUneEquivNomComplet(const UnicodeString& a, const UnicodeString& b)
{
    for (const UnicodeString& x : PartiesTrimees(a))
        for (const UnicodeString& y : PartiesTrimees(b))
            if (!AjouteUneEquiv(x, y)) return false;
    return true;
}

bool TTabNomEquiv::AjouteUneEquivNomComplet(const TPerson* p, const TPerson* q)
{
    if (!p || !q) return false;
    const UnicodeString a = FormeComparaison(*p);
    const UnicodeString b = FormeComparaison(*q);
    if (a == b && !b.q().contains(u';')) return false;
    return AjouteUneEquivNomComplet(a, b);
}

bool TTabNomEquiv::IsEquiv(const UnicodeString& a, const UnicodeString& b, bool noms) const
{
    if (a.IsEmpty() || b.IsEmpty()) return false;
    const auto [debut, fin] = Table(noms).equal_range(a);
    return std::any_of(debut, fin, [&](const auto& entree) { return entree.second == b; });
}

bool TTabNomEquiv::IsNomPersonEquiv(const TPerson* p, const TPerson* q) const
{
    return p && q && IsEquiv(FormeComparaison(*p), FormeComparaison(*q), true);
}

bool TTabNomEquiv::IsNomProche(const UnicodeString& a, const UnicodeString& b) const
{
    if (a.IsEmpty() || b.IsEmpty()) return false;
    for (const UnicodeString& x : PartiesTrimees(a)) {
        if (!PartieComptee(x)) continue;
        for (const UnicodeString& y : PartiesTrimees(b)) {
            if (!PartieComptee(y)) continue;
            if (x == y || IsEquiv(x, y, true)) return true;
            if (x.Length() >= 4 && y.Length() >= 4 && SmartSimilarity(x, y) > 60) return true;
        }
    }
    return false;
}

bool TTabNomEquiv::IsNomPersonProche(const TPerson* p, const TPerson* q) const
{
    return p && q && IsNomProche(FormeComparaison(*p), FormeComparaison(*q));
}

UnicodeString TTabNomEquiv::GetNomEquiv(const UnicodeString& noms, int& count, bool table) const
{
    std::vector<UnicodeString> resultat;
    for (const UnicodeString& partie : PartiesTrimees(noms)) {
        const UnicodeString x = FormeIndex(AnsiUpperCase(PasseParticule(partie)), true);
        resultat.push_back(x);
        if (x.q().contains(u'*')) continue;
        const auto [debut, fin] = Table(table).equal_range(x);
        for (auto e = debut; e != fin; ++e) resultat.push_back(e->second);
    }
    std::sort(resultat.begin(), resultat.end());
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    QStringList joints;
    for (const UnicodeString& nom : resultat) joints.append(nom);
    count = std::max(1, static_cast<int>(resultat.size()));
    return joints.join(u';');
}

void TTabNomEquiv::SupprimePair(const UnicodeString& a, const UnicodeString& b, bool noms)
{
    TTableEquiv& table = Table(noms);
    auto supprimePremiere = [&table](const UnicodeString& cle, const UnicodeString& nom) {
        const auto [debut, fin] = table.equal_range(cle);
        const auto e = std::find_if(debut, fin, [&](const auto& entree) { return entree.second == nom; });
        if (e != fin) table.erase(e);
    };
    supprimePremiere(a, b);
    supprimePremiere(b, a);
}

void TTabNomEquiv::SupprimeEquivDirect(TTableEquiv& table, const UnicodeString& a, const UnicodeString& b)
{
    const auto [debut, fin] = table.equal_range(a);
    for (auto e = debut; e != fin;) e = e->second == b ? table.erase(e) : std::next(e);
}

void TTabNomEquiv::SupprimeAll()
{
    Table(ModeNoms).clear();
}

void TTabNomEquiv::RempliNomsProteges(std::set<UnicodeString>& noms) const
{
    noms.clear();
    for (int i = 0; i < ListeExceptions.Count(); ++i) noms.insert(PasseParticule(Trim(ListeExceptions[i])));
}

UnicodeString TTabNomEquiv::CheminSuggestions(const char16_t* nomFichier) const
{
    return QDir(QFileInfo(Owner->FabriqueNomFichier(TGestFichier::tfNomsEquiv)).path()).filePath(UnicodeString(nomFichier));
}

void TTabNomEquiv::LoadSuggestions()
{
    LectureSuggestions(CheminSuggestions(u"NomEquivSuggest.txt"), Suggestions);
    LectureSuggestions(CheminSuggestions(u"NomEquivTraitees.txt"), SuggestionsTraitees);
    PurgerSuggestionsEquivalentes(false);
}

void TTabNomEquiv::SaveSuggestions() const
{
    EcritureSuggestions(CheminSuggestions(u"NomEquivSuggest.txt"), Suggestions);
    EcritureSuggestions(CheminSuggestions(u"NomEquivTraitees.txt"), SuggestionsTraitees);
}

void TTabNomEquiv::PurgerSuggestionsEquivalentes(bool save)
{
    bool deplacee = false;
    for (auto it = Suggestions.begin(); it != Suggestions.end();) {
        if (!IsEquiv(it->first, it->second, true)) {
            ++it;
            continue;
        }
        SuggestionsTraitees.insert(*it);
        it = Suggestions.erase(it);
        deplacee = true;
    }
    if (deplacee && save) SaveSuggestions();
}

void TTabNomEquiv::AjouterSuggestion(const UnicodeString& a, const UnicodeString& b)
{
    if (a == b) return;
    const TPaireNoms paire = Ordonnee(a, b);
    if (SuggestionsTraitees.count(paire) > 0 || IsEquiv(a, b, true)) return;
    Suggestions.insert(paire);
    if (!SauvegardeDifferee) SaveSuggestions();
}

void TTabNomEquiv::MarquerSuggestionTraitee(const UnicodeString& a, const UnicodeString& b)
{
    MarquerSuggestionsTraitees({{a, b}});
}

void TTabNomEquiv::MarquerSuggestionsTraitees(const std::vector<TPaireNoms>& paires)
{
    bool deplacee = false;
    for (const auto& [a, b] : paires) {
        const TPaireNoms paire = Ordonnee(a, b);
        if (Suggestions.erase(paire) == 0) continue;
        SuggestionsTraitees.insert(paire);
        deplacee = true;
    }
    if (deplacee) SaveSuggestions();
}

bool TTabNomEquiv::ProposeSiNouvelle(const UnicodeString& a, const UnicodeString& b)
{
    const TPaireNoms paire = Ordonnee(a, b);
    if (SuggestionsTraitees.count(paire) > 0 || IsEquiv(paire.first, paire.second, true)) return false;
    AjouterSuggestion(paire.first, paire.second);
    return true;
}

bool TTabNomEquiv::VerifierSuggestionEquivalence(const UnicodeString& a, const UnicodeString& b)
{
    bool propose = false;
    for (const UnicodeString& x : PartiesTrimees(a)) {
        if (!PartieComptee(x)) continue;
        for (const UnicodeString& y : PartiesTrimees(b)) {
            if (!PartieComptee(y) || x == y) continue;
            const TPaireNoms paire = Ordonnee(x, y);
            if (SmartSimilarity(paire.first, paire.second) > 60 && ProposeSiNouvelle(x, y)) propose = true;
        }
    }
    return propose;
}

bool TTabNomEquiv::VerifierSuggestionEquivalence(const TPerson* person, const TPerson* pere, const TPerson* mere)
{
    if (!person) return false;
    const UnicodeString nom = FormeComparaison(*person);
    if (!PartieComptee(nom)) return false;
    const std::vector<UnicodeString> parties = PartiesTrimees(nom);
    bool propose = false;
    // Each of the person's own surnames is compared with the next one only.
    for (size_t i = 0; i + 1 < parties.size(); ++i)
        propose = VerifierSuggestionEquivalence(parties[i], parties[i + 1]) || propose;

    struct TPlusProche {
        long double score = 0;
        TPaireNoms paire;
        bool nomPorte = false;
    };
    auto plusProche = [&](const TPerson* parent) {
        TPlusProche meilleur;
        const UnicodeString nomParent = parent ? FormeComparaison(*parent) : UnicodeString();
        if (!PartieComptee(nomParent)) return meilleur;
        for (const UnicodeString& x : parties) {
            if (!PartieComptee(x)) continue;
            for (const UnicodeString& y : PartiesTrimees(nomParent)) {
                if (!PartieComptee(y)) continue;
                if (x == y) {
                    meilleur.nomPorte = true;
                    return meilleur;
                }
                const long double score = SmartSimilarity(x, y);
                if (score > meilleur.score) meilleur = {score, {x, y}, false};
            }
        }
        if (meilleur.score <= 60) meilleur.score = 0;
        return meilleur;
    };
    // A child who bears a parent's name suggests nothing of its parents.
    const TPlusProche duPere = plusProche(pere);
    if (duPere.nomPorte) return false;
    const TPlusProche deLaMere = plusProche(mere);
    if (deLaMere.nomPorte) return false;
    if (duPere.score > 0 || deLaMere.score > 0) {
        const TPaireNoms& paire = duPere.score >= deLaMere.score ? duPere.paire : deLaMere.paire;
        if (ProposeSiNouvelle(paire.first, paire.second)) propose = true;
    }
    return propose;
}

int TTabNomEquiv::AuditEquivalencesDouteuses(TProgress* progression)
{
    std::set<UnicodeString> proteges;
    RempliNomsProteges(proteges);
    std::set<TPaireNoms> paires;
    for (const auto& [cle, nom] : EquivNoms)
        if (!cle.IsEmpty() && !nom.IsEmpty() && cle != nom) paires.insert(Ordonnee(cle, nom));
    if (paires.empty()) return 0;
    if (progression) {
        progression->SetMax(100);
        progression->SetPosition(0);
    }
    const int64_t total = static_cast<int64_t>(paires.size());
    int64_t faites = 0;
    int retirees = 0;
    for (const TPaireNoms& paire : paires) {
        if (progression && progression->CancelRequested()) break;
        if (++faites % 64 == 0 && progression) progression->SetPosition(static_cast<int>(faites * 100 / total));
        const bool protegee = proteges.count(paire.first) > 0 || proteges.count(paire.second) > 0;
        if (protegee || SmartSimilarity(paire.first, paire.second) > 40) continue;
        SupprimeEquivDirect(EquivNoms, paire.first, paire.second);
        SupprimeEquivDirect(EquivNoms, paire.second, paire.first);
        SuggestionsTraitees.erase(paire);
        Suggestions.insert(paire);
        ++retirees;
    }
    if (progression) progression->SetPosition(100);
    return retirees;
}

int TTabNomEquiv::ParcourtGenealogiePourSuggestions(TProgress* progression)
{
    if (!Owner || !Owner->FicPersons)
        return 0;
    TFicPersons* fichier = Owner->FicPersons.get();
    const int32_t nbPers = fichier->NbPersEffective();
    if (nbPers <= 0)
        return 0;
    if (progression) {
        progression->SetMax(1000);
        progression->SetPosition(0);
    }
    auto personne = std::make_unique<TPerson>(fichier, -3);
    auto pere = std::make_unique<TPerson>(fichier, -3);
    auto mere = std::make_unique<TPerson>(fichier, -3);
    const size_t avant = Suggestions.size();
    // The suggestion files are written once, after the walk, however it ends.
    struct TDifferee {
        bool& sauvegardeDifferee;
        explicit TDifferee(bool& s) : sauvegardeDifferee(s) { sauvegardeDifferee = true; }
        ~TDifferee() { sauvegardeDifferee = false; }
    } differee(SauvegardeDifferee);
    for (int32_t i = 1; i <= nbPers; ++i) {
        if (progression) {
            if (progression->CancelRequested())
                break;
            if (i % 256 == 0)
                progression->SetPosition(static_cast<int>(int64_t{i} * 1000 / nbPers));
        }
        // Each person once, past the cache: a walk over the whole genealogy would only push out
        // the persons that the windows are showing.
        personne->Lecture(i, false, 0, false);
        const int32_t noPere = personne->Enreg.Pere.No;
        const int32_t noMere = personne->Enreg.Mere.No;
        if (personne->FicheSupprimee() || (noPere == 0 && noMere == 0))
            continue;
        if (noPere > 0)
            pere->Lecture(noPere, false, 0, true);
        if (noMere > 0)
            mere->Lecture(noMere, false, 0, true);
        VerifierSuggestionEquivalence(personne.get(), noPere > 0 ? pere.get() : nullptr,
                                      noMere > 0 ? mere.get() : nullptr);
    }
    if (progression)
        progression->SetPosition(1000);
    const int creees = static_cast<int>(Suggestions.size() - avant);
    if (creees > 0)
        SaveSuggestions();
    return creees;
}

void TTabNomEquiv::AuditEtSuggestionsGlobales(bool afficherMessage, int* retirees, int* creees)
{
    int nbRetirees = 0;
    int nbCreees = 0;
    {
        TProgressionFenetre fenetre;
        fenetre.SetMax(100);
        fenetre.SetMessage(u"Contr\u00F4le des \u00E9quivalences d\u00E9j\u00E0 install\u00E9es...");
        fenetre.SetPosition(0);
        nbRetirees = AuditEquivalencesDouteuses(&fenetre);
        if (!fenetre.CancelRequested()) {
            fenetre.SetMessage(u"Parcours de la g\u00E9n\u00E9alogie pour cr\u00E9er les suggestions...");
            fenetre.SetPosition(0);
            nbCreees = ParcourtGenealogiePourSuggestions(&fenetre);
        }
    }
    if (nbRetirees > 0)
        Sauvegarde();
    else if (nbCreees > 0)
        SaveSuggestions();
    if (retirees)
        *retirees = nbRetirees;
    if (creees)
        *creees = nbCreees;
    if (!afficherMessage || (nbRetirees == 0 && nbCreees == 0))
        return;
    MyMessageDlg(u"Analyse des \u00E9quivalences de noms termin\u00E9e.\n\n" + UnicodeString::IntToStr(nbRetirees)
                     + u" \u00E9quivalence(s) jug\u00E9e(s) douteuse(s) ont \u00E9t\u00E9 retir\u00E9e(s) de la table : "
                       u"elles n'interviennent plus dans les recherches de personnes.\n"
                     + UnicodeString::IntToStr(nbCreees)
                     + u" nouvelle(s) suggestion(s) d'\u00E9quivalence ont \u00E9t\u00E9 cr\u00E9\u00E9e(s) en comparant le "
                       u"nom de chaque personne \u00E0 celui de ses parents.\n\n"
                       u"Ces propositions sont \u00E0 valider ou \u00E0 supprimer depuis la liste des suggestions "
                       u"d'\u00E9quivalence.",
                 mtInformation, mbOK);
}
