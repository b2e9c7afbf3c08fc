// The places file of an open genealogy and its place records.
#include "corvane/fichier/Gest_fic_Lieux.h"

#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/StylesValeurs.h"
#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QStringList>

#include <algorithm>

UnicodeString asDepParDefaut;
UnicodeString asPaysParDefaut;

UnicodeString ToUpperNonAccEtSansBlanc(const UnicodeString& texte, int n)
{
    QString cle = UpperANSIChaineAS(texte, 2).q();
    cle.remove(QChar(0xDF));
    cle.remove(u' ');
    return cle.left(std::max(n, 0));
}

// ---- Place record -------------------------------------------------------------------------

std::array<const UnicodeString*, SLieuData::NbCles> SLieuData::Textes() const
{
    return {&Commune, &CodePostal, &CodeOfficiel, &Departement, &CodeDepartement,
            &SousRegion, &Region, &Pays, &CodePays, &CommuneRattachement};
}

void SLieuData::CalcMaj()
{
    const auto textes = Textes();
    for (size_t i = 0; i < textes.size(); ++i)
        Cles[i] = UpperANSIChaineAS(*textes[i], 2);
}

const UnicodeString& SLieuData::Composant(int code) const
{
    static const UnicodeString vide;
    switch (code) {
    case 10: return Commune;
    case 12: return CodePostal;
    case 13: return CodeOfficiel;
    case 30: return Departement;
    case 31: return CodeDepartement;
    case 40: return SousRegion;
    case 41: return Region;
    case 50: return Pays;
    case 51: return CodePays;
    default: return vide;
    }
}

UnicodeString SLieuData::Charge(const SLieuConfig* config) const
{
    static const SLieuConfig defaut{{10, 12, 30, 40, 50}};
    QStringList parts;
    for (int code : (config ? config : &defaut)->Champs) {
        const UnicodeString texte = Composant(code).Trim();
        if (!texte.IsEmpty())
            parts << texte.q();
    }
    return parts.join(GetSepAff().q());
}

bool SLieuData::operator<(const SLieuData& autre) const
{
    for (size_t i = 0; i < Cles.size(); ++i)
        if (const int c = LocaleCompare(Cles[i].q(), autre.Cles[i].q(), true); c != 0)
            return c < 0;
    const auto a = Textes();
    const auto b = autre.Textes();
    for (size_t i = 0; i < a.size(); ++i)
        if (const int c = LocaleCompare(a[i]->q(), b[i]->q(), true); c != 0)
            return c < 0;
    return false;
}

// ---- Database rows ------------------------------------------------------------------------

namespace {

const QString TableLieux = QStringLiteral("Lieux_Genealogie");
const QString ColonnesLieu = QStringLiteral(
    "Id_Local, Id10, Id12, Id13, Id30, Id31, Id40, Id41, Id50, Id51, CommuneRattachement, Donnee_origine, "
    "FicheSupprimee");

void LitLigne(TACRQuery& q, SLieuData& lieu)
{
    lieu.No = q.FieldByName(QStringLiteral("Id_Local")).AsInteger();
    const auto texte = [&q](const char16_t* colonne) {
        return UnicodeString(q.FieldByName(QString::fromUtf16(colonne)).AsWideString());
    };
    lieu.Commune = texte(u"Id10");
    lieu.CodePostal = texte(u"Id12");
    lieu.CodeOfficiel = texte(u"Id13");
    lieu.Departement = texte(u"Id30");
    lieu.CodeDepartement = texte(u"Id31");
    lieu.SousRegion = texte(u"Id40");
    lieu.Region = texte(u"Id41");
    lieu.Pays = texte(u"Id50");
    lieu.CodePays = texte(u"Id51");
    lieu.CommuneRattachement = texte(u"CommuneRattachement");
    lieu.DonneeOrigine = texte(u"Donnee_origine");
    const UnicodeString supprime = texte(u"FicheSupprimee");
    lieu.FicheSupprimee = supprime == u"O" ? u'O' : u'N';
}

bool TableLieuxExiste(TModuleBDD& module)
{
    return module.ACRDatabase.Connected() && module.ACRDatabase.TableExists(TableLieux);
}

}  // namespace

bool ReadPlace(TModuleBDD& module, int32_t no, SLieuData& lieu)
{
    if (!TableLieuxExiste(module))
        return false;
    TACRQuery q(&module.ACRDatabase);
    q.SetSQL(QStringLiteral("SELECT %1 FROM %2 WHERE Id_Local = :no").arg(ColonnesLieu, TableLieux));
    q.SetParam(QStringLiteral("no"), no);
    q.Open();
    if (q.Eof())
        return false;
    LitLigne(q, lieu);
    return true;
}

int32_t WritePlace(TModuleBDD& module, const SLieuData& lieu, int32_t no)
{
    if (!TableLieuxExiste(module))
        return 0;
    SLieuData existant;
    const bool miseAJour = no > 0 && ReadPlace(module, no, existant);
    TACRQuery q(&module.ACRDatabase);
    if (miseAJour) {
        q.SetSQL(QStringLiteral("UPDATE %1 SET Id10 = :Id10, Id12 = :Id12, Id13 = :Id13, Id30 = :Id30, Id31 = :Id31, "
                                "Id40 = :Id40, Id41 = :Id41, Id50 = :Id50, Id51 = :Id51, "
                                "CommuneRattachement = :CommuneRattachement, Donnee_origine = :Donnee_origine, "
                                "FicheSupprimee = :FicheSupprimee WHERE Id_Local = :Id_Local")
                     .arg(TableLieux));
        q.SetParam(QStringLiteral("Id_Local"), no);
    } else {
        q.SetSQL(QStringLiteral("INSERT INTO %1 (Id10, Id12, Id13, Id30, Id31, Id40, Id41, Id50, Id51, "
                                "CommuneRattachement, Donnee_origine, FicheSupprimee) VALUES (:Id10, :Id12, :Id13, "
                                ":Id30, :Id31, :Id40, :Id41, :Id50, :Id51, :CommuneRattachement, :Donnee_origine, "
                                ":FicheSupprimee)")
                     .arg(TableLieux));
    }
    q.SetParam(QStringLiteral("Id10"), lieu.Commune.q());
    q.SetParam(QStringLiteral("Id12"), lieu.CodePostal.q());
    q.SetParam(QStringLiteral("Id13"), lieu.CodeOfficiel.q());
    q.SetParam(QStringLiteral("Id30"), lieu.Departement.q());
    q.SetParam(QStringLiteral("Id31"), lieu.CodeDepartement.q());
    q.SetParam(QStringLiteral("Id40"), lieu.SousRegion.q());
    q.SetParam(QStringLiteral("Id41"), lieu.Region.q());
    q.SetParam(QStringLiteral("Id50"), lieu.Pays.q());
    q.SetParam(QStringLiteral("Id51"), lieu.CodePays.q());
    q.SetParam(QStringLiteral("CommuneRattachement"), lieu.CommuneRattachement.q());
    q.SetParam(QStringLiteral("Donnee_origine"), lieu.DonneeOrigine.q());
    q.SetParam(QStringLiteral("FicheSupprimee"), QString(QChar(lieu.FicheSupprimee)));
    try {
        q.ExecSQL();
        if (miseAJour)
            return no;
        TACRQuery id(&module.ACRDatabase);
        id.SetSQL(QStringLiteral("SELECT last_insert_rowid() AS Id"));
        id.Open();
        return id.Eof() ? 0 : id.FieldByName(QStringLiteral("Id")).AsInteger();
    } catch (const EDatabaseError&) {
        return 0;
    }
}

bool ExisteNoTableLienPers(const TLienPers* liens, int count, long noPers)
{
    for (int i = 0; i < count; ++i)
        if (liens[i].No == noPers)
            return true;
    return false;
}

// ---- Places file --------------------------------------------------------------------------

TFicLieux::TFicLieux(TGestFichier* owner) : Owner(owner)
{
    ChargerEnMemoire();
}

TModuleBDD* TFicLieux::Module() const
{
    return Owner ? Owner->ModuleBDD : nullptr;
}

void TFicLieux::ChargerEnMemoire()
{
    Lieux.clear();
    NbLieux = 0;
    TModuleBDD* module = Module();
    try {
        if (module && TableLieuxExiste(*module)) {
            TACRQuery& q = module->ACRQuerySelect;
            q.Close();
            q.SetSQL(QStringLiteral("SELECT %1 FROM %2 ORDER BY Id_Local").arg(ColonnesLieu, TableLieux));
            q.Open();
            NbLieux = q.RecordCount();
            Lieux.reserve(static_cast<size_t>(NbLieux));
            for (q.First(); !q.Eof(); q.Next()) {
                SLieuData lieu;
                LitLigne(q, lieu);
                Lieux.push_back(lieu);
            }
            q.Close();
        }
    } catch (const EDatabaseError&) {
        // An unreadable places table leaves the genealogy without places rather than unopened.
        Lieux.clear();
        NbLieux = 0;
    }
    Classement();
    CalculIndex();
}

void TFicLieux::Classement()
{
    for (SLieuData& lieu : Lieux)
        lieu.CalcMaj();
    std::sort(Lieux.begin(), Lieux.end());
}

void TFicLieux::CalculIndex()
{
    IndexNo.clear();
    for (unsigned i = 0; i < Lieux.size(); ++i)
        IndexNo[Lieux[i].No] = i;
    CalculClassementSansSuppr();
}

void TFicLieux::CalculClassementSansSuppr()
{
    ClassementSansSuppr.clear();
    for (unsigned i = 0; i < Lieux.size(); ++i)
        if (!Lieux[i].IsFicheSupprimee())
            ClassementSansSuppr.push_back(i);
    std::sort(ClassementSansSuppr.begin(), ClassementSansSuppr.end(),
              [this](unsigned a, unsigned b) { return Lieux[a] < Lieux[b]; });
}

int TFicLieux::InsereDansClassementSansSuppr(unsigned position)
{
    const auto it = std::lower_bound(ClassementSansSuppr.begin(), ClassementSansSuppr.end(), position,
                                     [this](unsigned a, unsigned p) { return Lieux[a] < Lieux[p]; });
    const auto insere = ClassementSansSuppr.insert(it, position);
    return static_cast<int>(insere - ClassementSansSuppr.begin());
}

const SLieuData* TFicLieux::Trouve(long no) const
{
    const auto it = IndexNo.find(static_cast<int32_t>(no));
    return it == IndexNo.end() ? nullptr : &Lieux[it->second];
}

SLieuData* TFicLieux::Lit(long no)
{
    return const_cast<SLieuData*>(Trouve(no));
}

bool TFicLieux::NoFicheValide(long no) const
{
    return Trouve(no) != nullptr;
}

void TFicLieux::RechercheIdLieux(const UnicodeString& texte, std::set<int32_t>& nos) const
{
    nos.clear();
    const UnicodeString cherche = texte.Trim();
    if (cherche.IsEmpty())
        return;
    const UnicodeString masque = UpperANSIChaineAS(cherche, 2);
    const UnicodeString sep = GetSepAff().Trim();
    const bool composite = !sep.IsEmpty() && cherche.Pos(sep) > 0;
    const UnicodeString cleComposite = composite ? ToUpperNonAccEtSansBlanc(cherche, cherche.Length()) : UnicodeString();
    for (const SLieuData& lieu : Lieux) {
        bool trouve = false;
        for (size_t i : {size_t{0}, size_t{1}, size_t{5}, size_t{7}})  // town, postcode, sub-region, country
            if (StrCmpMasque(masque.c_str(), lieu.Cles[i].c_str())) {
                trouve = true;
                break;
            }
        if (!trouve && composite) {
            const UnicodeString forme = lieu.Charge(nullptr);
            trouve = StrCmpMasque(cleComposite.c_str(), ToUpperNonAccEtSansBlanc(forme, forme.Length()).c_str());
        }
        if (trouve)
            nos.insert(lieu.No);
    }
}

long TFicLieux::ChercheApproche(const SLieuData* lieu, int* positionVisible) const
{
    const auto commence = [](const UnicodeString& texte, const UnicodeString& debut) {
        return texte.q().startsWith(debut.q(), Qt::CaseSensitive);
    };
    const auto videOuDebut = [&commence](const UnicodeString& texte, const UnicodeString& donne) {
        return donne.IsEmpty() || commence(texte, donne);
    };
    if (!lieu || lieu->Commune.IsEmpty())
        return -1;
    for (size_t v = 0; v < ClassementSansSuppr.size(); ++v) {
        const SLieuData& l = Lieux[ClassementSansSuppr[v]];
        const bool codes = (!lieu->CodePostal.IsEmpty() && commence(l.CodePostal, lieu->CodePostal))
            || (!lieu->CodeOfficiel.IsEmpty() && commence(l.CodeOfficiel, lieu->CodeOfficiel))
            || (lieu->CodePostal.IsEmpty() && lieu->CodeOfficiel.IsEmpty());
        if (commence(l.Commune, lieu->Commune) && codes && videOuDebut(l.Departement, lieu->Departement)
            && videOuDebut(l.CodeDepartement, lieu->CodeDepartement) && videOuDebut(l.SousRegion, lieu->SousRegion)
            && videOuDebut(l.Region, lieu->Region) && videOuDebut(l.Pays, lieu->Pays)) {
            if (positionVisible)
                *positionVisible = static_cast<int>(v);
            return l.No;
        }
    }
    return -1;
}

long TFicLieux::Cherche(SLieuData* lieu, bool ajout, const UnicodeString& texteFormate, int* positionVisible)
{
    (void)texteFormate;  // compared with the place manager's formatting, which is not loaded here
    const auto egal = [lieu](const SLieuData& l) {
        return l.Commune == lieu->Commune && l.CodePostal == lieu->CodePostal && l.CodeOfficiel == lieu->CodeOfficiel
            && l.Departement == lieu->Departement && l.CodeDepartement == lieu->CodeDepartement
            && l.SousRegion == lieu->SousRegion && l.Region == lieu->Region && l.Pays == lieu->Pays;
    };
    int candidat = -1;
    for (unsigned i = 0; i < Lieux.size(); ++i) {
        if (!egal(Lieux[i]))
            continue;
        if (!Lieux[i].IsFicheSupprimee()) {
            if (positionVisible)
                *positionVisible = PositionVisible(i);
            return Lieux[i].No;
        }
        if (ajout && candidat < 0)
            candidat = static_cast<int>(i);
    }
    if (candidat >= 0) {
        const unsigned position = static_cast<unsigned>(candidat);
        const int32_t no = Lieux[position].No;
        Lieux[position].FicheSupprimee = u'N';
        TFicheLieu fiche(this, no);
        const UnicodeString commune = fiche.Lieu.Commune;
        fiche.Lieu = *lieu;
        fiche.Lieu.No = no;
        fiche.Lieu.Commune = commune;
        fiche.Lieu.FicheSupprimee = u'N';
        fiche.Enregistrement();
        const int inseree = InsereDansClassementSansSuppr(position);
        if (positionVisible)
            *positionVisible = inseree;
        return no;
    }
    if (ajout) {
        TModuleBDD* module = Module();
        const int32_t no = module ? WritePlace(*module, *lieu, -1) : 0;
        if (no > 0) {
            lieu->No = no;
            lieu->CalcMaj();
            Lieux.push_back(*lieu);
            ++NbLieux;
            const unsigned position = static_cast<unsigned>(Lieux.size() - 1);
            IndexNo[no] = position;
            const int inseree = InsereDansClassementSansSuppr(position);
            if (positionVisible)
                *positionVisible = inseree;
            return no;
        }
    }
    if (positionVisible)
        *positionVisible = -1;
    return -1;
}

int TFicLieux::PositionVisible(unsigned position) const
{
    const auto it = std::find(ClassementSansSuppr.begin(), ClassementSansSuppr.end(), position);
    return it == ClassementSansSuppr.end() ? -1 : static_cast<int>(it - ClassementSansSuppr.begin());
}

void TFicLieux::SupprimeElt(long no)
{
    SLieuData* lieu = Lit(no);
    // A number that is not loaded is no place of this genealogy: nothing to delete.
    if (!lieu)
        return;
    lieu->FicheSupprimee = u'O';
    TFicheLieu fiche(this, no);
    fiche.Lieu.FicheSupprimee = u'O';
    fiche.Enregistrement();
    CalculClassementSansSuppr();
}

void TFicLieux::MajElementMemoire(long no, const SLieuData* lieu)
{
    if (no <= 0 || !lieu)
        return;
    SLieuData copie = *lieu;
    copie.No = static_cast<int32_t>(no);
    copie.CalcMaj();
    const auto it = IndexNo.find(copie.No);
    if (it != IndexNo.end()) {
        Lieux[it->second] = copie;
        return;
    }
    Lieux.push_back(copie);
    IndexNo[copie.No] = static_cast<unsigned>(Lieux.size() - 1);
    ++NbLieux;
}

void TFicLieux::DeactivateAll()
{
    std::vector<int32_t> actifs;
    for (const SLieuData& lieu : Lieux)
        if (!lieu.IsFicheSupprimee())
            actifs.push_back(lieu.No);
    for (int32_t no : actifs) {
        TFicheLieu fiche(this, no);
        fiche.Lieu.FicheSupprimee = u'O';
        fiche.Enregistrement();
    }
    ClassementSansSuppr.clear();
}

UnicodeString TFicLieux::RetCommune(long no) const
{
    const SLieuData* lieu = Trouve(no);
    return lieu ? lieu->Commune : UnicodeString();
}

UnicodeString TFicLieux::RetCodeDepartement(long no) const
{
    const SLieuData* lieu = Trouve(no);
    return lieu ? lieu->CodeDepartement : UnicodeString();
}

bool TFicLieux::EstUtiliseParEvenementActif(long no) const
{
    TModuleBDD* bdd = Module();
    if (!bdd)
        return false;
    // The persons of the events at the place, read on the place index from the place number on.
    std::set<int32_t> personnes;
    {
        struct TFinParcours {
            TModuleBDD& bdd;
            ~TFinParcours() { bdd.EndParcoursEvens(); }
        } fin{*bdd};
        const std::vector<TACRValue> cle{TACRValue(static_cast<int>(no))};
        bdd->BeginParcoursEvens(AnsiString(), "ParLieu", &cle);
        TACRTable& t = bdd->ACRTableEvenPrc;
        for (; !t.Eof() && t.FieldByName(QStringLiteral("Lieu")).AsInteger() == no; t.Next())
            for (const char* colonne : {"NoPersA", "NoPersB"})
                if (const int32_t pers = t.FieldByName(QString::fromLatin1(colonne)).AsInteger(); pers != 0)
                    personnes.insert(pers);
    }
    return std::any_of(personnes.begin(), personnes.end(), [bdd](int32_t pers) { return !bdd->PersonDeleted(pers); });
}

UnicodeString TFicLieux::RetDepartement(long no, int style) const
{
    const SLieuData* lieu = Trouve(no);
    if (!lieu)
        return UnicodeString();
    if (style == 0 || style == 62)
        return lieu->CodeDepartement;
    const UnicodeString officiel = lieu->CodeOfficiel.Trim();
    return AjusteStyleTexte(officiel.IsEmpty() ? lieu->CodePostal.Trim() : officiel, style);
}

UnicodeString TFicLieux::RetPays(long no) const
{
    const SLieuData* lieu = Trouve(no);
    return lieu ? lieu->Pays : UnicodeString();
}

UnicodeString TFicLieux::RetRegion(long no) const
{
    const SLieuData* lieu = Trouve(no);
    if (!lieu)
        return UnicodeString();
    const UnicodeString sousRegion = lieu->SousRegion.Trim();
    return sousRegion.IsEmpty() ? lieu->Region.Trim() : sousRegion;
}

// ---- Place record bound to the file -------------------------------------------------------

TFicheLieu::TFicheLieu(TFicLieux* fichier, long no) : Fichier(fichier)
{
    No = static_cast<int32_t>(no);
    if (no > 0)
        Lecture(no);
}

void TFicheLieu::Lecture(long no)
{
    No = static_cast<int32_t>(no);
    if (no < 1 || !Fichier)
        return;
    // The database row first; the memory copy, kept equal to what was written, otherwise.
    TModuleBDD* module = Fichier->Owner ? Fichier->Owner->ModuleBDD : nullptr;
    if (module && ReadPlace(*module, No, Lieu))
        return;
    if (const SLieuData* lieu = Fichier->Lit(no))
        Lieu = *lieu;
}

void TFicheLieu::Enregistrement()
{
    TModuleBDD* module = Fichier && Fichier->Owner ? Fichier->Owner->ModuleBDD : nullptr;
    if (!module)
        return;
    const int32_t no = WritePlace(*module, Lieu, No);
    if (no <= 0)
        return;
    No = no;
    Lieu.No = no;
    Fichier->MajElementMemoire(no, &Lieu);
}
