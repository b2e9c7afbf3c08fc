// The tables of a genealogy database as the module creates them, and the upgrades that bring
// tables made by older editions to the same shape. Column order is part of the format: readers
// address several columns by position.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/fichier/Gest_fic.h"
#include "corvane/fichier/Gest_fic_Source.h"
#include "platform/Codepage.h"
#include "platform/acr/AcrError.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QDateTime>

namespace {

using F = TACRFieldType;

TACRFieldDef Col(const char16_t* name, F type, int size = 0) { return {QString::fromUtf16(name), type, size}; }

TACRIndexDef Ix(const char16_t* name, std::initializer_list<const char16_t*> fields, bool primary = false,
                bool unique = false, bool caseInsensitive = false)
{
    TACRIndexDef ix;
    ix.Name = QString::fromUtf16(name);
    for (const char16_t* f : fields)
        ix.Fields << QString::fromUtf16(f);
    ix.Primary = primary;
    ix.Unique = unique || primary;
    ix.CaseInsensitive = caseInsensitive;
    return ix;
}

TACRTableDef DefEvenements()
{
    return {QStringLiteral("Evenements"),
            {Col(u"ID", F::AutoInc), Col(u"Type", F::Int8), Col(u"LibelleChamps", F::AnsiString, 21),
             Col(u"Donnee", F::WideString, 301), Col(u"NoPersA", F::Int32), Col(u"NoPersB", F::Int32),
             Col(u"Acte", F::FixedChar, 3), Col(u"TypeCalend", F::FixedChar, 1), Col(u"Date", F::FixedChar, 10),
             Col(u"Lieu", F::Int32), Col(u"LieuDit", F::WideString, 51), Col(u"Note", F::Int32),
             Col(u"NoIllustrationParDefaut", F::Int32), Col(u"LienExtEven", F::Int32),
             Col(u"_DONNEE", F::WideString, 20), Col(u"_DATE", F::Int32), Col(u"RANG_A", F::Int32),
             Col(u"RANG_B", F::Int32), Col(u"DateLastModif", F::DateTime)},
            {Ix(u"ParID", {u"ID"}, true), Ix(u"ParLibEtDonnee", {u"LibelleChamps", u"_DONNEE", u"NoPersA"}),
             Ix(u"ParNoPersAEtLib", {u"NoPersA", u"LibelleChamps"}), Ix(u"ParNoPersA", {u"NoPersA", u"RANG_A"}),
             Ix(u"ParNoPersB", {u"NoPersB", u"RANG_B"}), Ix(u"ParLieu", {u"Lieu"}), Ix(u"Par_DATE", {u"_DATE"}),
             Ix(u"Par_DateLastModif", {u"DateLastModif"})}};
}

TACRTableDef DefIllustrations()
{
    return {QStringLiteral("Illustrations"),
            {Col(u"ID_ILLUSTRATION", F::AutoInc), Col(u"ID_EVEN", F::Int32), Col(u"CHEMIN", F::AnsiString, 260),
             Col(u"RANG", F::Int32), Col(u"TAG", F::Int32)},
            {Ix(u"ParID_ILLUSTRATION", {u"ID_ILLUSTRATION"}, true),
             Ix(u"ParID_EVEN", {u"ID_EVEN", u"RANG", u"ID_ILLUSTRATION"})}};
}

TACRTableDef DefSources()
{
    return {QStringLiteral("Sources"),
            {Col(u"ID_SOURCE", F::AutoInc), Col(u"ID_EVEN", F::Int32), Col(u"TYPE", F::WideString, 30),
             Col(u"DESCRIPTIF", F::WideString, 300), Col(u"RANG", F::Int32), Col(u"NUMERO", F::WideString, 50),
             Col(u"URL_SRC", F::WideString, 2000)},
            {Ix(u"ParID_SOURCE", {u"ID_SOURCE"}, true), Ix(u"ParID_EVEN", {u"ID_EVEN", u"RANG", u"ID_SOURCE"})}};
}

TACRTableDef DefPersAssociees()
{
    return {QStringLiteral("PersAssociees"),
            {Col(u"ID_PERSASSOC", F::AutoInc), Col(u"ID_EVEN", F::Int32), Col(u"LienQualite", F::Int32),
             Col(u"LienParente", F::Int32), Col(u"LienPers_No", F::Int32), Col(u"LienPers_NivNo", F::FixedChar, 1),
             Col(u"Rang", F::Int32)},
            {Ix(u"ParID_PERSASSOC", {u"ID_PERSASSOC"}, true), Ix(u"ParID_EVEN", {u"ID_EVEN", u"ID_PERSASSOC"}),
             Ix(u"ParLienPers_No", {u"LienPers_No", u"Rang", u"ID_PERSASSOC"})}};
}

TACRTableDef DefInformations()
{
    return {QStringLiteral("TabInformations"),
            {Col(u"Champs", F::WideString, 30), Col(u"Donnees", F::WideString, 256)},
            {Ix(u"ParChamps", {u"Champs"})}};
}

// A new table has no ID column: the upgrade gives it one, with its index ParID.
TACRTableDef DefGeolocalisation()
{
    return {QStringLiteral("Geolocalisation"),
            {Col(u"ID_Lieu", F::Int32), Col(u"Lieu_Dit", F::WideString, 51), Col(u"Latitude", F::Double),
             Col(u"Longitude", F::Double), Col(u"Status", F::Int32), Col(u"CurrentAddress", F::WideString, 120)},
            {Ix(u"ParIDetLieu", {u"ID_Lieu", u"Lieu_Dit"}, false, true)}};
}

TACRTableDef DefPersonnes()
{
    return {QStringLiteral("Personnes"),
            {Col(u"ID", F::AutoInc), Col(u"TypePersonne", F::Byte), Col(u"FicheSupprimee", F::Byte),
             Col(u"Sexe", F::Byte), Col(u"Pere", F::Int32), Col(u"Mere", F::Int32), Col(u"Data", F::Blob),
             Col(u"Nom", F::WideString, 101), Col(u"Prenoms", F::WideString, 71), Col(u"OrdrePU", F::Byte),
             Col(u"Note", F::Int32), Col(u"NbEnf", F::Int16), Col(u"NbConj", F::Int16)},
            {Ix(u"ParID", {u"ID"}, true), Ix(u"Par_Pere", {u"Pere"}), Ix(u"Par_Mere", {u"Mere"})}};
}

TACRTableDef DefPersonnesSuppr()
{
    return {QStringLiteral("PersonnesSuppr"), {Col(u"ID", F::Int32)}, {Ix(u"ParID", {u"ID"}, false, true)}};
}

const std::vector<TACRIndexDef>& IndexNomPrenomsSecondaries()
{
    static const std::vector<TACRIndexDef> ix = {
        Ix(u"ParNoPers", {u"NoPers"}), Ix(u"ParPrenom", {u"Prenom"}, false, false, true),
        Ix(u"ParAnneeMinMax", {u"AnneeMin", u"AnneeMax"}),
        Ix(u"ParNomPrenom", {u"Nom", u"Prenom"}, false, false, true)};
    return ix;
}

TACRTableDef DefIndexNomPrenoms()
{
    TACRTableDef def{QStringLiteral("IndexNomPrenoms"),
                     {Col(u"ID", F::AutoInc), Col(u"Nom", F::WideString, 21), Col(u"Prenom", F::WideString, 21),
                      Col(u"NomSoundex", F::WideString, 5), Col(u"PrenomSoundex", F::WideString, 5),
                      Col(u"AnneeMin", F::Int16), Col(u"AnneeMax", F::Int16), Col(u"NoPers", F::Int64),
                      Col(u"RgNom", F::Int16), Col(u"RgPrenom", F::Int16), Col(u"RgPrenomUsuel", F::Int16),
                      Col(u"TypePersonne", F::FixedChar, 3), Col(u"FicheSupprimee", F::FixedChar, 3),
                      Col(u"Sexe", F::FixedChar, 3)},
                     {Ix(u"ParID", {u"ID"}, true)}};
    for (const auto& ix : IndexNomPrenomsSecondaries())
        def.Indexes.push_back(ix);
    return def;
}

TACRTableDef DefIDParents()
{
    return {QStringLiteral("IDParents"),
            {Col(u"NoPers", F::Int64), Col(u"NoPersB", F::Int64), Col(u"NoMersB", F::Int64), Col(u"NoPersA", F::Int64),
             Col(u"NoMersA", F::Int64), Col(u"PerePrinc", F::Int8), Col(u"MerePrinc", F::Int8)},
            {Ix(u"ParNoPers", {u"NoPers"}, true), Ix(u"ParNoPereA", {u"NoPersA"}), Ix(u"ParNoMereA", {u"NoMersA"})}};
}

// Closes the component, makes the table from its definitions; the table is empty and closed.
void Create(TACRTable& table, const TACRTableDef& def)
{
    table.Close();
    table.Database()->CreateTable(def);
}

// The stored definitions of an existing table, read afresh.
TACRTableDef StoredDef(TACRTable& table)
{
    table.Close();
    table.Database()->InvalidateDefs();
    const TACRTableDef* def = table.Database()->TableDef(table.TableName());
    if (!def)
        throw EACRError(UnicodeString(u"Table introuvable : ") + UnicodeString(table.TableName()));
    return *def;
}

}  // namespace

void TModuleBDD::CreerTableEven() { Create(ACRTAbleEven, DefEvenements()); }
void TModuleBDD::CreerTableIllustEven() { Create(ACRTAbleIllust, DefIllustrations()); }
void TModuleBDD::CreerTableSourcesEven() { Create(ACRTableSources, DefSources()); }
void TModuleBDD::CreerTablePersAssocieeEven() { Create(ACRTablePersAssociee, DefPersAssociees()); }
void TModuleBDD::CreerTableGeo() { Create(ACRTableGeo, DefGeolocalisation()); }

bool TModuleBDD::PersonsInDatabase() const
{
    // A genealogy of the older kind keeps its persons in its person file, unless it is being
    // converted. A module without owner cannot tell and makes a database of the present kind.
    return !Owner || !Owner->IsOldVersion() || Owner->OuvertPourConversion;
}

void TModuleBDD::CreateTablePerson()
{
    if (PersonsInDatabase())
        Create(ACRTablePers, DefPersonnes());
}
void TModuleBDD::CreerTableIndexNomPrenoms() { Create(ACRTableIndexNomPrenoms, DefIndexNomPrenoms()); }
void TModuleBDD::CreerTableIDParent() { Create(ACRTableParents, DefIDParents()); }

void TModuleBDD::CreateTablePersonSuppr()
{
    if (!PersonsInDatabase())
        return;
    // Persons deleted before the table existed are found by their flag.
    std::set<int32_t> deleted;
    if (ACRDatabase.TableExists(QStringLiteral("Personnes")) && CountPersonDelete() > 0)
        GetListPersSuppr(deleted);
    Create(ACRTablePersSup, DefPersonnesSuppr());
    if (!deleted.empty()) {
        ACRTablePersSup.Open();
        for (const int32_t n : deleted)
            AddPersSuppr(n);
        ACRTablePersSup.Close();
    }
    // The older index of the deleted flag is replaced by this table.
    try {
        if (const TACRTableDef* def = ACRDatabase.TableDef(QStringLiteral("Personnes")))
            if (def->FindIndex(QStringLiteral("Par_FicheSupprimee")))
                ACRDatabase.DeleteIndex(QStringLiteral("Personnes"), QStringLiteral("Par_FicheSupprimee"));
    } catch (const EACRError&) {
    }
}

void TModuleBDD::CreerTableInformations()
{
    Create(ACRTableInformations, DefInformations());
    MAJInfoChps("Version-G", "2021.3.7");
    MAJInfoChps("Shared_v2", "UPDATED-1");
    MAJInfoChps("UPDATE_PROF", "UPDATED");
    MAJInfoChps("INDEXNAME", "UPDATED");
    MAJInfoChps("LAST_DATE_CONTROL_IMG",
                ToAnsi(UnicodeString(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")))));
    MAJTabInformation();
}

void TModuleBDD::AjouterTypeDateEven()
{
    try {
        TACRTableDef def = StoredDef(ACRTAbleEven);
        const TACRFieldDef* donnee = def.FindField(QStringLiteral("Donnee"));
        const bool growDonnee = donnee && donnee->Size != 301;
        const bool hasNoPersAEtLib = def.FindIndex(QStringLiteral("ParNoPersAEtLib")) != nullptr;
        const bool hasDateLastModif = def.FindField(QStringLiteral("DateLastModif")) != nullptr;
        const TACRTableDef target = DefEvenements();
        if (!hasDateLastModif || !hasNoPersAEtLib || growDonnee) {
            CopieADB();
            if (growDonnee)
                def.Fields[static_cast<size_t>(def.FieldIndex(QStringLiteral("Donnee")))].Size = 301;
            if (!hasDateLastModif) {
                def.Fields.push_back(*target.FindField(QStringLiteral("DateLastModif")));
                def.Indexes.push_back(*target.FindIndex(QStringLiteral("Par_DateLastModif")));
            }
            if (!hasNoPersAEtLib)
                def.Indexes.push_back(*target.FindIndex(QStringLiteral("ParNoPersAEtLib")));
            RestructureMAJ(def);
        }
        if (ACRDatabase.TableDef(QStringLiteral("Evenements"))->FindIndex(QStringLiteral("ParType"))) {
            try {
                ACRDatabase.DeleteIndex(QStringLiteral("Evenements"), QStringLiteral("ParType"));
            } catch (const EACRError&) {
            }
        }
        ACRTAbleEven.Open();
    } catch (const EACRError&) {
    }
}

void TModuleBDD::UpdateSizeColonneDonneesTableInformations()
{
    try {
        for (const auto& [column, size] : {std::pair{u"Donnees", 256}, std::pair{u"Champs", 30}}) {
            TACRTableDef def = StoredDef(ACRTableInformations);
            const int i = def.FieldIndex(QString::fromUtf16(column));
            if (i >= 0 && def.Fields[static_cast<size_t>(i)].Size != size) {
                def.Fields[static_cast<size_t>(i)].Size = size;
                ACRDatabase.RestructureTable(def);
            }
        }
    } catch (const EACRError&) {
    }
    OpenTableIfExists(ACRTableInformations);
}

void TModuleBDD::UpdateTableIllsutration()
{
    try {
        TACRTableDef def = StoredDef(ACRTAbleIllust);
        if (!def.FindField(QStringLiteral("TAG"))) {
            def.Fields.push_back(Col(u"TAG", F::Int32));
            RestructureMAJ(def);
        }
    } catch (const EACRError&) {
    }
    OpenTableIfExists(ACRTAbleIllust);
}

void TModuleBDD::UpdateTableSources()
{
    try {
        TACRTableDef def = StoredDef(ACRTableSources);
        if (!def.FindField(QStringLiteral("NUMERO"))) {
            def.Fields.push_back(Col(u"NUMERO", F::WideString, 50));
            def.Fields.push_back(Col(u"URL_SRC", F::WideString, 2000));
            if (RestructureMAJ(def))
                DeplaceAdressesSources();
        }
    } catch (const EACRError&) {
    }
    OpenTableIfExists(ACRTableSources);
}

void TModuleBDD::DeplaceAdressesSources()
{
    TProgressSession window(*this, UnicodeString(u"Mise à jour de la base de données..."), UnicodeString(u"..."),
                            false);
    if (FormProgress)
        FormProgress->SetMax(1000);
    int walked = 0;
    ACRTableSources.Open();
    TACRTable& walk = ACRTableSourcesPrc;
    walk.SetFiltered(false);
    walk.SetIndexName(QStringLiteral("ParID_SOURCE"));
    walk.Open();
    StartBatch();
    try {
        for (walk.First(); !walk.Eof(); walk.Next()) {
            if (FormProgress) {
                // The count is not known: the bar goes round.
                FormProgress->SetPosition(++walked % 1000);
                FormProgress->ProcessMessages();
            }
            TSource source(nullptr, 0);
            GetSource(source, walk);
            UnicodeString address;
            if (!SearchUrl(source.Enreg.Descriptif, address) || address.IsEmpty())
                continue;
            source.Enreg.Descriptif = source.Enreg.Descriptif.q().replace(address.q(), QString()).trimmed();
            source.Enreg.Url = address;
            EnregistrementSource(source);
        }
    } catch (const Exception&) {
        // The move stops here: the sources not reached keep their addresses in the description.
    }
    EndBatch(true);
    walk.Close();
    ACRTableSources.Close();
}

void TModuleBDD::UpdateTableIndexPers()
{
    try {
        if (StoredDef(ACRTableIndexNomPrenoms).FindIndex(QStringLiteral("ParNom")))
            ACRDatabase.DeleteIndex(QStringLiteral("IndexNomPrenoms"), QStringLiteral("ParNom"));
    } catch (const EACRError&) {
    }
    try {
        TACRTableDef def = StoredDef(ACRTableIndexNomPrenoms);
        bool missing = false;
        for (const char16_t* name : {u"ParNoPers", u"ParPrenom", u"ParAnneeMinMax", u"ParNomPrenom"}) {
            if (def.FindIndex(QString::fromUtf16(name)))
                continue;
            for (const auto& ix : IndexNomPrenomsSecondaries())
                if (ix.Name == QString::fromUtf16(name))
                    def.Indexes.push_back(ix);
            missing = true;
        }
        if (missing)
            RestructureMAJ(def);
    } catch (const EACRError&) {
    }
    OpenTableIfExists(ACRTableIndexNomPrenoms);
}

void TModuleBDD::RemoveAllIndexPersonIndex()
{
    ACRTableIndexNomPrenoms.SetIndexName(QStringLiteral("ParID"));
    for (const char16_t* name : {u"ParNoPers", u"ParPrenom", u"ParNomPrenom", u"ParAnneeMinMax"}) {
        try {
            if (StoredDef(ACRTableIndexNomPrenoms).FindIndex(QString::fromUtf16(name)))
                ACRDatabase.DeleteIndex(QStringLiteral("IndexNomPrenoms"), QString::fromUtf16(name));
        } catch (const EACRError&) {
        }
    }
    OpenTableIfExists(ACRTableIndexNomPrenoms);
}

void TModuleBDD::AddAllIndexPersonIndex()
{
    try {
        TACRTableDef def = StoredDef(ACRTableIndexNomPrenoms);
        if (!def.FindIndex(QStringLiteral("ParNoPers"))) {
            for (const char16_t* name : {u"ParNoPers", u"ParNomPrenom", u"ParPrenom", u"ParAnneeMinMax"})
                for (const auto& ix : IndexNomPrenomsSecondaries())
                    if (ix.Name == QString::fromUtf16(name) && !def.FindIndex(ix.Name))
                        def.Indexes.push_back(ix);
            RestructureMAJ(def);
        }
    } catch (const EACRError&) {
    }
    OpenTableIfExists(ACRTableIndexNomPrenoms);
}

void TModuleBDD::RemoveIndexTablePersForImport()
{
    for (const char16_t* name : {u"Par_Pere", u"Par_Mere"}) {
        try {
            if (StoredDef(ACRTablePers).FindIndex(QString::fromUtf16(name)))
                ACRDatabase.DeleteIndex(QStringLiteral("Personnes"), QString::fromUtf16(name));
        } catch (const EACRError&) {
        }
    }
    OpenTableIfExists(ACRTablePers);
}

void TModuleBDD::AddIndexTablePers()
{
    try {
        // Par_Pere alone tells whether the indexes were dropped for an import.
        TACRTableDef def = StoredDef(ACRTablePers);
        if (!def.FindIndex(QStringLiteral("Par_Pere"))) {
            const TACRTableDef target = DefPersonnes();
            for (const char16_t* name : {u"Par_Pere", u"Par_Mere"})
                if (!def.FindIndex(QString::fromUtf16(name)))
                    def.Indexes.push_back(*target.FindIndex(QString::fromUtf16(name)));
            RestructureMAJ(def);
        }
    } catch (const EACRError&) {
    }
    OpenTableIfExists(ACRTablePers);
}

void TModuleBDD::UpdateTableIDParent()
{
    try {
        TACRTableDef def = StoredDef(ACRTableParents);
        if (!def.FindIndex(QStringLiteral("ParNoPereA")) || !def.FindIndex(QStringLiteral("ParNoMereA"))) {
            // Only the missing ones: the engine here refuses a second index of one name.
            const TACRTableDef target = DefIDParents();
            for (const char16_t* name : {u"ParNoPereA", u"ParNoMereA"})
                if (!def.FindIndex(QString::fromUtf16(name)))
                    def.Indexes.push_back(*target.FindIndex(QString::fromUtf16(name)));
            RestructureMAJ(def);
        }
    } catch (const EACRError&) {
    }
    OpenTableIfExists(ACRTableParents);
}
