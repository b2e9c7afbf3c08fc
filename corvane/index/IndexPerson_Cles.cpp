// The keys of the name index: how a name becomes a key, the rows a person gets, and the removal
// and rebuilding of rows.

#include "corvane/index/IndexPerson.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FicPersons.h"
#include "corvane/index/GestEltIndex.h"
#include "corvane/personne/Person.h"
#include "platform/Collation.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QFile>
#include <QSet>

namespace {

// Characters that never belong to a key; the asterisk is a mask character on the search side.
constexpr const char* kPonctuation = "?,(){}[]&\"/=";
constexpr const char* kPonctuationEtoile = "?,(){}[]&\"/=*";

UnicodeString SansPonctuation(const UnicodeString& texte, bool garderEtoile)
{
    return EnleveCars(texte, garderEtoile ? kPonctuation : kPonctuationEtoile);
}

// Elements separated by the character: none in an empty text.
int NombreElements(const UnicodeString& texte, char16_t separateur)
{
    return texte.IsEmpty() ? 0 : static_cast<int>(texte.q().count(QChar(separateur))) + 1;
}

// The progress of a pass over every person, at most once a second as the bar redraws.
void Avance(TProgress* barre, int32_t n, int32_t total)
{
    if (barre && total > 0)
        barre->SetPosition(static_cast<int>(static_cast<int64_t>(n) * 100 / total));
}

// The first letter in capitals without accent.
QChar Initiale(const UnicodeString& texte) { return UpperANSIChaineAS(UnicodeString(texte.q().left(1)), 2).q().front(); }

}  // namespace

TFicIndexPerson::TFicIndexPerson(TGestFichier* gest, bool nouveau, TProgress* barre)
    : gest_(gest), barre_(barre), gestEltIndex_(std::make_unique<TGestEltIndex>(2, gest))
{
    if (!nouveau)
        LectureEntete();
    // The index file of the former record files is rebuilt into the table once, then goes.
    if (!gest_ || gest_->IsReadOnly())
        return;
    const UnicodeString ancien = gest_->FabriqueNomFichier(TGestFichier::tfIndexPersonnes);
    if (QFile::exists(ancien.q())) {
        ReinitTableIndex();
        QFile::remove(ancien.q());
    }
}

TFicIndexPerson::~TFicIndexPerson() = default;

void TFicIndexPerson::RenouvelleGestEltIndex() { gestEltIndex_ = std::make_unique<TGestEltIndex>(2, gest_); }

void TFicIndexPerson::ReparationBDD()
{
    if (gest_ && gest_->FicPersons)
        gest_->FicPersons->VideBufferPerson();
}

void TFicIndexPerson::LectureEntete()
{
    NbEnreg = gest_ && gest_->ModuleBDD ? gest_->ModuleBDD->CountPersonIndex() : 0;
}

UnicodeString TFicIndexPerson::TransformeEnCaractereIndex(const UnicodeString& texte, bool tiretsEnBlancs,
                                                          bool garderEtoile)
{
    UnicodeString s = SansPonctuation(texte, garderEtoile).Trim();
    if (tiretsEnBlancs)
        s = RemplaceCar(s, '-', ' ');
    s = ElimineMultiSeparateur(s, ';');
    s = ElimineMultiSeparateur(s, ' ');
    return NormalizeToNFC(s);
}

UnicodeString TFicIndexPerson::CleNom(const UnicodeString& nom)
{
    const UnicodeString cle = AnsiUpperCase(PasseParticule(nom)).Trim();
    return TransformeEnCaractereIndex(DebutTexte(cle, TailleCleNom), false, false);
}

UnicodeString TFicIndexPerson::CleSoundex(const UnicodeString& cle)
{
    if (cle.IsEmpty())
        return UnicodeString();
    const UnicodeString code = strSoundex(cle);
    return code.IsEmpty() ? AnsiUpperCase(UnicodeString(cle.q().left(4))) : code;
}

UnicodeString TFicIndexPerson::ListePrenoms(const TPerson& person)
{
    const UnicodeString prenoms = AnsiUpperCase(UnicodeString(person.Enreg.Prenoms).Trim());
    return TransformeEnCaractereIndex(prenoms, false, false);
}

void TFicIndexPerson::ModifClef(TPerson* person, bool reutilise, bool, bool sansRecompte)
{
    if (person->FicheSupprimee()) {
        SupprimeClef(person, true);
        return;
    }
    TIndexPerson index(this, 0);
    std::vector<int32_t> ids;
    if (reutilise)
        index.GetIDIndexByNoPers(person->NoPers, ids);
    const UnicodeString noms(person->Enreg.Nom);
    UnicodeString prenoms = ListePrenoms(*person);
    index.Set(person);
    TIndexPerson::TEnreg& e = index.Enreg;

    const int nS = NombreElements(noms, u';');
    int nP = NombreElements(prenoms, u' ');
    int j = nS > 0 ? 1 : 0;
    int i = nP > 0 ? 1 : 0;
    bool nouveauNom = true;
    QSet<QString> paires;
    for (int compte = 0; compte < MaxLignesParPersonne;) {
        e.RgNom = static_cast<int16_t>(j);
        e.RgPrenom = static_cast<int16_t>(i);
        e.RgPrenomUsuel = 0;
        if (j == 0) {
            e.Nom = e.NomSoundex = UnicodeString();
        } else if (nouveauNom) {
            e.Nom = CleNom(EltNo(j, noms, ';'));
            e.NomSoundex = CleSoundex(e.Nom);
        }
        if (i > 0) {
            e.Prenom = EltNo(i, prenoms, ' ');
            e.PrenomSoundex = CleSoundex(e.Prenom);
            // The parts of a compound first name are first names of the list too.
            if (e.Prenom.Pos(u"-") > 0) {
                const UnicodeString parties = TransformeEnCaractereIndex(e.Prenom, true, false);
                prenoms += u" " + parties;
                nP += NombreElements(parties, u' ');
            }
        } else {
            e.Prenom = e.PrenomSoundex = UnicodeString();
        }
        const QString paire = e.Nom.q() + u'_' + e.Prenom.q();
        if (!paires.contains(paire)) {
            paires.insert(paire);
            if (ids.empty()) {
                index.Enregistrement(0, nullptr, true);
                if (!sansRecompte)
                    LectureEntete();
            } else {
                const int32_t id = ids.back();
                ids.pop_back();
                if (id == 0) {
                    TMessageBoxRequest message;
                    message.Message = UnicodeString(u"Erreur modif Index");
                    ShowMessageRequest(message);
                } else {
                    index.Enregistrement(id, nullptr, false);
                }
            }
            ++compte;
        }
        if (i > 0 && i < nP) {
            ++i;
            nouveauNom = false;
        } else if (j > 0 && j < nS) {
            ++j;
            i = nP > 0 ? 1 : 0;
            nouveauNom = true;
        } else {
            break;
        }
    }
    SupprimeLignes(ids);
}

void TFicIndexPerson::SupprimeLignes(const std::vector<int32_t>& ids)
{
    if (TModuleBDD* m = gest_ ? gest_->ModuleBDD : nullptr)
        for (const int32_t id : ids)
            m->DeletePersonIndex(id);
}

void TFicIndexPerson::SupprimeClef(TPerson* person, bool disque)
{
    gestEltIndex_->SupprimeClefPersNo(person->NoPers);
    if (!disque)
        return;
    if (RestructurationEnCours) {
        SuppressionsEnAttente.insert(person->NoPers);
        return;
    }
    SupprimeClefDisque({person->NoPers});
}

void TFicIndexPerson::SupprimeClefDisque(std::set<int32_t> numeros)
{
    const TIndexPerson index(this, 0);
    for (const int32_t no : numeros) {
        std::vector<int32_t> ids;
        index.GetIDIndexByNoPers(no, ids);
        SupprimeLignes(ids);
    }
}

template <class F>
void TFicIndexPerson::PourChaquePersonne(F traite)
{
    TModuleBDD* m = gest_ ? gest_->ModuleBDD : nullptr;
    if (!m)
        return;
    if (barre_) {
        barre_->SetMessage(UnicodeString(u"Traitement en cours..."));
        barre_->SetMax(100);
        barre_->SetPosition(0);
    }
    const int32_t total = m->GetMaxNoPers();
    auto person = std::make_unique<TPerson>();
    for (int32_t n = 1; n <= total; ++n) {
        person->NouvelleFiche(n);
        m->ReadPerson(&person->Enreg, n);
        if (!person->FicheSupprimee())
            traite(*person);
        Avance(barre_, n, total);
    }
    if (barre_)
        barre_->SetPosition(100);
}

void TFicIndexPerson::AddAllIndexComplete(bool flag)
{
    TModuleBDD* m = gest_ ? gest_->ModuleBDD : nullptr;
    if (!m)
        return;
    m->RemoveAllIndexPersonIndex();
    PourChaquePersonne([&](TPerson& person) { ModifClef(&person, false, flag, true); });
    LectureEntete();
    m->AddAllIndexPersonIndex();
}

void TFicIndexPerson::ReinitTableIndex()
{
    TModuleBDD* m = gest_ ? gest_->ModuleBDD : nullptr;
    if (!m)
        return;
    TACRTable& table = m->ACRTableIndexNomPrenoms;
    table.Close();
    m->ACRDatabase.DeleteTable(table.TableName());
    m->CreerTableIndexNomPrenoms();
    table.Open();
    // A person whose rows cannot be written is left without them; the others follow.
    PourChaquePersonne([&](TPerson& person) {
        try {
            ModifClef(&person, false, false, false);
        } catch (const std::exception& e) {
            AddLog(UnicodeString(u"ReinitTableIndex : ") + UnicodeString(QString::fromUtf8(e.what())));
        }
    });
}

UnicodeString DebutTexte(const UnicodeString& texte, int unites)
{
    if (texte.Length() <= unites)
        return texte;
    const bool coupePaire = unites > 0 && texte.q().at(unites - 1).isHighSurrogate();
    return texte.q().left(coupePaire ? unites - 1 : unites);
}

bool InitialeEgale(const UnicodeString& texte, char16_t lettre)
{
    return !texte.IsEmpty() && Initiale(texte) == QChar(lettre);
}

UnicodeString FormeRechercheNom(const UnicodeString& texte, bool garderEtoile)
{
    const UnicodeString nom = AnsiUpperCase(PasseParticule(NormalizeToNFC(texte)));
    return ElimineMultiSeparateur(SansPonctuation(nom, garderEtoile).Trim(), ' ').Trim();
}

bool ContientNonAscii(const UnicodeString& texte)
{
    for (const QChar c : texte.q())
        if (c.unicode() > 127)
            return true;
    return false;
}

bool MemeInitiale(const UnicodeString& a, const UnicodeString& b, bool approche)
{
    if (a.IsEmpty() || b.IsEmpty())
        return false;
    return a.q().front() == b.q().front() || (approche && Initiale(a) == Initiale(b));
}
