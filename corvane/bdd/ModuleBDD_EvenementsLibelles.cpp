// Rows of Evenements taken by place or by label: the addresses used at a place, the labels most
// used lately, and the rewrites of every row of a label.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/bdd/AdresseEvenements.h"
#include "platform/Codepage.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <map>

namespace {

const QString kLibelle = QStringLiteral("LibelleChamps");
const QString kDonnee = QStringLiteral("Donnee");
const QString kLieuDit = QStringLiteral("LieuDit");

QString Debut(TACRTable& t, const QString& colonne, int taille) { return t.FieldByName(colonne).AsWideString().q().left(taille); }

// The rows of one label (compared exactly), each changed in turn; a row whose change takes it out
// of the label's key range leaves the walk, the next one becoming current.
template <typename Change>
void ModifieLibelle(TModuleBDD& m, const AnsiString& libelle, Change change)
{
    TACRTable& t = m.ACRTAbleEven;
    t.SetIndexName(QStringLiteral("ParLibEtDonnee"));
    const QString cle = ToUnicode(libelle).q();
    t.SetRange({cle}, {cle});
    struct TFinPlage {
        TACRTable& t;
        ~TFinPlage() { t.CancelRange(); }
    } fin{t};
    t.First();
    while (!t.Eof()) {
        if (!(t.FieldByName(kLibelle).AsAnsiString() == libelle)) {
            t.Next();
            continue;
        }
        m.EditInTable(t);
        if (change(t))
            continue;
        t.Next();
    }
}

}  // namespace

void TModuleBDD::GetAdresseEvenParcours(AnsiString& libelle, UnicodeString& donnee, UnicodeString& lieuDit)
{
    TACRTable& t = ACRTableEvenPrc;
    libelle = t.FieldByName(kLibelle).AsAnsiString();
    donnee = Debut(t, kDonnee, 300);
    lieuDit = Debut(t, kLieuDit, 50);
    t.Next();
}

bool TModuleBDD::LireAdressesEvenementsLieu(TACRTable* table, int32_t lieu, const AnsiString& libelle,
                                            const std::atomic<bool>* stop, std::vector<SAdresseEvenements>& adresses)
{
    adresses.clear();
    if (!table || lieu <= 0)
        return false;
    bool complete = true;
    try {
        TACRTable& t = *table;
        if (!t.Active())
            t.Open();
        t.SetFiltered(false);
        t.SetFilter(QString());
        t.SetIndexName(QStringLiteral("ParLieu"));
        t.FindNearest({lieu});
        std::map<QString, size_t> positions;
        for (; !t.Eof() && t.FieldByName(QStringLiteral("Lieu")).AsInteger() == lieu; t.Next()) {
            if (stop && *stop) {
                complete = false;
                break;
            }
            const bool demande = !libelle.IsEmpty() && t.FieldByName(kLibelle).AsAnsiString() == libelle;
            const QString lieuDit = Debut(t, kLieuDit, 50);
            const QString donnee = demande ? Debut(t, kDonnee, 300) : QString();
            const QString cle = QChar(demande ? u'D' : u'L') + lieuDit + QChar(u'\x01') + donnee;
            const auto [it, nouvelle] = positions.emplace(cle, adresses.size());
            if (nouvelle)
                adresses.push_back({lieuDit, donnee, demande, 1});
            else
                ++adresses[it->second].Nombre;
        }
    } catch (const Exception&) {
        complete = false;
    }
    if (!complete)
        adresses.clear();
    return complete;
}

void TModuleBDD::ListerAdressesEvenementsLieu(int32_t lieu, const AnsiString& libelle,
                                              std::vector<SAdresseEvenements>& adresses)
{
    LireAdressesEvenementsLieu(&ACRTableEvenPrc, lieu, libelle, nullptr, adresses);
    ACRTableEvenPrc.Close();
}

void TModuleBDD::GetMostUseEvenements(std::vector<AnsiString>& libelles, int maximum, bool couples)
{
    // The last thousand rows by identifier, read at once without moving the shared component.
    TACRQuery q(&ACRDatabase);
    q.SetSQL(QStringLiteral("SELECT LibelleChamps, NoPersA, NoPersB FROM Evenements ORDER BY ID DESC LIMIT 1000"));
    q.Open();
    std::map<AnsiString, int> comptes;
    for (; !q.Eof(); q.Next()) {
        const AnsiString libelle = q.Fields(0).AsAnsiString();
        const int32_t a = q.Fields(1).AsInteger();
        const int32_t b = q.Fields(2).AsInteger();
        const bool aUnePersonne = couples ? (a > 0 || b > 0) : ((a > 0) != (b > 0));
        if (aUnePersonne && !(libelle == "0"))
            ++comptes[libelle];
    }
    std::vector<std::pair<AnsiString, int>> liste(comptes.begin(), comptes.end());
    if (maximum > 0 && maximum < static_cast<int>(liste.size()))
        std::stable_sort(liste.begin(), liste.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
    for (const auto& [libelle, compte] : liste) {
        if (maximum > 0 && static_cast<int>(libelles.size()) >= maximum)
            break;
        libelles.push_back(libelle);
    }
}

void TModuleBDD::ChpsSimpleEven(const AnsiString& libelle)
{
    TProgressSession fenetre(*this, UnicodeString(u"Mise à jour..."),
                             UnicodeString(u"Mise à jour du champ ") + ToUnicode(libelle) + u". Veuillez patienter.",
                             false);
    const auto avance = [this](int pourcent) {
        if (FormProgress) {
            FormProgress->SetPosition(pourcent);
            FormProgress->ProcessMessages();
        }
    };
    TACRTable& t = ACRTAbleEven;
    t.SetIndexName(QStringLiteral("ParLibEtDonnee"));
    const QString cle = ToUnicode(libelle).q();
    t.SetRange({cle}, {cle});
    const int total = t.RecordCount();
    StartBatch();
    // One transaction for the whole label: no intermediate commit, so a failure undoes every row.
    BatchPostCount = 0;
    bool ok = true;
    try {
        int faits = 0;
        for (t.First(); !t.Eof(); t.Next()) {
            if (!(t.FieldByName(kLibelle).AsAnsiString() == libelle))
                continue;
            EditInTable(t);
            t.FieldByName(QStringLiteral("Type")).SetAsInteger(0);
            if (!PostInTable(t)) {
                ok = false;
                break;
            }
            avance(++faits * 100 / std::max(total, 1));
        }
    } catch (const Exception&) {
        if (t.State() != TACRState::Browse)
            t.Cancel();
        ok = false;
    }
    EndBatch(ok);
    t.CancelRange();
    if (ok)
        avance(100);
    else
        t.Refresh();
}

void TModuleBDD::UpdateResidence()
{
    ModifieLibelle(*this, "RESIDENCE", [this](TACRTable& t) {
        TACRField donnee = t.FieldByName(kDonnee);
        donnee.SetAsWideString(UnicodeString(u"R;") + donnee.AsWideString());
        PostInTable(t);
        return false;
    });
}

void TModuleBDD::RenameEven(const AnsiString& ancien, const AnsiString& nouveau)
{
    if (ancien == nouveau)
        return;
    ModifieLibelle(*this, ancien, [this, &nouveau](TACRTable& t) {
        t.FieldByName(kLibelle).SetAsAnsiString(nouveau);
        TACRField donnee = t.FieldByName(kDonnee);
        donnee.SetAsWideString(UnicodeString(u"D;") + donnee.AsWideString());
        // Renamed, the row leaves the label's range and the next one is current.
        return PostInTable(t);
    });
}
