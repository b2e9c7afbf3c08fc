#include "corvane/bdd/tests/ModuleBDDTestSupport.h"

#include "corvane/fichier/Gest_fic.h"
#include "corvane/fichier/Gest_fic_Source.h"

#include <QDir>

namespace {

using Schema = ModuleBDDFixture;

// Sources as older editions made it: no NUMERO nor URL_SRC.
void OldSources(TModuleBDD& m, const QStringList& descriptions)
{
    m.ACRTableSources.Close();
    m.ACRDatabase.DeleteTable(QStringLiteral("Sources"));
    m.ACRDatabase.CreateTable({QStringLiteral("Sources"),
                               {{QStringLiteral("ID_SOURCE"), TACRFieldType::AutoInc, 0},
                                {QStringLiteral("ID_EVEN"), TACRFieldType::Int32, 0},
                                {QStringLiteral("TYPE"), TACRFieldType::WideString, 30},
                                {QStringLiteral("DESCRIPTIF"), TACRFieldType::WideString, 300},
                                {QStringLiteral("RANG"), TACRFieldType::Int32, 0}},
                               {{QStringLiteral("ParID_SOURCE"), {QStringLiteral("ID_SOURCE")}, true, true, false, false},
                                {QStringLiteral("ParID_EVEN"),
                                 {QStringLiteral("ID_EVEN"), QStringLiteral("RANG"), QStringLiteral("ID_SOURCE")},
                                 false, false, false, false}}});
    TACRTable t(&m.ACRDatabase, QStringLiteral("Sources"));
    t.Open();
    for (const QString& d : descriptions) {
        t.Insert();
        t.FieldByName(QStringLiteral("ID_EVEN")).SetAsInteger(0);
        t.FieldByName(QStringLiteral("DESCRIPTIF")).SetAsWideString(d);
        t.Post();
    }
}

TEST_F(Schema, WebAddressesLeaveTheDescriptionsOfSources)
{
    struct Case {
        QString before;
        QString description;
        QString url;
    };
    const Case cases[] = {
        {QStringLiteral("Registre paroissial https://archives.example.org/reg/12"), QStringLiteral("Registre paroissial"),
         QStringLiteral("https://archives.example.org/reg/12")},
        {QStringLiteral("Acte sans adresse"), QStringLiteral("Acte sans adresse"), QString()},
        {QStringLiteral("http://a.example.org/x vu http://a.example.org/x"), QStringLiteral("vu"),
         QStringLiteral("http://a.example.org/x")},
        {QStringLiteral("http://a.example.org/1 et http://b.example.org/2"),
         QStringLiteral("et http://b.example.org/2"), QStringLiteral("http://a.example.org/1")},
    };
    QStringList descriptions;
    for (const Case& c : cases)
        descriptions << c.before;
    OldSources(*m, descriptions);

    m->UpdateTableSources();
    ASSERT_TRUE(m->ACRTableSources.Active());
    m->ACRTableSources.SetIndexName(QStringLiteral("ParID_SOURCE"));
    int id = 1;
    for (const Case& c : cases) {
        ASSERT_TRUE(m->ACRTableSources.FindKey({id++}));
        EXPECT_EQ(m->ACRTableSources.FieldByName(QStringLiteral("DESCRIPTIF")).AsWideString().q(), c.description);
        EXPECT_EQ(m->ACRTableSources.FieldByName(QStringLiteral("URL_SRC")).AsWideString().q(), c.url);
    }

    // Once the columns exist nothing moves any more.
    TSource note(nullptr, 0);
    note.No = 2;
    note.Enreg.Descriptif = QStringLiteral("Note http://c.example.org");
    m->EnregistrementSource(note);
    m->ACRTableSources.Close();
    m->UpdateTableSources();
    ASSERT_TRUE(m->ACRTableSources.FindKey({2}));
    EXPECT_EQ(m->ACRTableSources.FieldByName(QStringLiteral("DESCRIPTIF")).AsWideString(), u"Note http://c.example.org");
}

TEST_F(Schema, ParentIndexesOfPersonsAreRebuiltWhenTheFatherOneIsMissing)
{
    const auto has = [&](const char16_t* index) {
        m->ACRDatabase.InvalidateDefs();
        return m->ACRDatabase.TableDef(QStringLiteral("Personnes"))->FindIndex(QString::fromUtf16(index)) != nullptr;
    };
    m->RemoveIndexTablePersForImport();
    EXPECT_FALSE(has(u"Par_Pere"));
    EXPECT_FALSE(has(u"Par_Mere"));
    m->AddIndexTablePers();
    EXPECT_TRUE(has(u"Par_Pere"));
    EXPECT_TRUE(has(u"Par_Mere"));
    EXPECT_TRUE(m->ACRTablePers.Active());

    // Par_Pere alone tells: a table that has it is left as it is.
    m->ACRTablePers.Close();
    m->ACRDatabase.DeleteIndex(QStringLiteral("Personnes"), QStringLiteral("Par_Mere"));
    m->AddIndexTablePers();
    EXPECT_FALSE(has(u"Par_Mere"));
    m->ACRTablePers.Close();
    m->ACRDatabase.DeleteIndex(QStringLiteral("Personnes"), QStringLiteral("Par_Pere"));
    m->AddIndexTablePers();
    EXPECT_TRUE(has(u"Par_Pere"));
    EXPECT_TRUE(has(u"Par_Mere"));
}

TEST_F(Schema, SecondaryIndexesOfTheNameIndexDroppedAndRebuilt)
{
    const auto indexes = [&] {
        m->ACRDatabase.InvalidateDefs();
        QStringList names;
        for (const auto& ix : m->ACRDatabase.TableDef(QStringLiteral("IndexNomPrenoms"))->Indexes)
            names << ix.Name;
        names.sort();
        return names;
    };
    const QStringList all{QStringLiteral("ParAnneeMinMax"), QStringLiteral("ParID"), QStringLiteral("ParNoPers"),
                          QStringLiteral("ParNomPrenom"), QStringLiteral("ParPrenom")};
    m->RemoveAllIndexPersonIndex();
    EXPECT_EQ(indexes(), QStringList{QStringLiteral("ParID")});
    EXPECT_TRUE(m->ACRTableIndexNomPrenoms.Active());
    m->AddAllIndexPersonIndex();
    EXPECT_EQ(indexes(), all);

    // ParNoPers alone tells whether a rebuild is due; the upgrade adds whatever is missing and
    // drops the older ParNom.
    m->ACRTableIndexNomPrenoms.Close();
    m->ACRDatabase.DeleteIndex(QStringLiteral("IndexNomPrenoms"), QStringLiteral("ParPrenom"));
    m->ACRDatabase.AddIndex(QStringLiteral("IndexNomPrenoms"), {QStringLiteral("ParNom"), {QStringLiteral("Nom")}});
    m->AddAllIndexPersonIndex();
    EXPECT_FALSE(indexes().contains(QStringLiteral("ParPrenom")));
    m->ACRTableIndexNomPrenoms.Close();
    m->UpdateTableIndexPers();
    EXPECT_EQ(indexes(), all);
    EXPECT_TRUE(m->ACRTableIndexNomPrenoms.Active());
}

TEST(SchemaPersonnes, TablesOfPersonsOnlyForGenealogiesThatKeepThemInTheDatabase)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("Dupont.zkc")));
    TGestFichier owner(UnicodeString(dir.filePath(QStringLiteral("Dupont.zkc/Dupont"))), false, false, false, true, 0,
                       TGestFichier::mcAucune, false, false, nullptr);
    struct Case {
        bool oldKind;
        bool converting;
        bool tables;
    };
    int n = 0;
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        owner.AncienFormatForce = c.oldKind;
        owner.OuvertPourConversion = c.converting;
        TModuleBDD m(&owner, dir.filePath(QStringLiteral("Dupont.zkc/G%1.adb").arg(n++)), "5.90");
        m.CreateDataBase();
        EXPECT_EQ(m.ACRDatabase.TableExists(QStringLiteral("Personnes")), c.tables);
        EXPECT_EQ(m.ACRDatabase.TableExists(QStringLiteral("PersonnesSuppr")), c.tables);
        EXPECT_TRUE(m.ACRDatabase.TableExists(QStringLiteral("Evenements")));
    }
}

}  // namespace
