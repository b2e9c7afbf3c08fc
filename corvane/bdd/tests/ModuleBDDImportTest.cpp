#include "ModuleBDDEvenTestSupport.h"
#include "ModuleBDDTestSupport.h"

#include "platform/acr/AcrError.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

class ModuleBDDImport : public ModuleBDDFixture {
protected:
    QString Path() const { return dir.filePath(QStringLiteral("G.adb")); }

    QString Pragma(const char* name)
    {
        auto st = m->ACRDatabase.Connection().Prepare(QStringLiteral("PRAGMA ") + QString::fromLatin1(name));
        return st.Step() ? st.Column(0).AsText() : QString();
    }

    int64_t Count(const char* table)
    {
        return m->ACRDatabase.Connection().QueryInt(QStringLiteral("SELECT count(*) FROM ") +
                                                    QString::fromLatin1(table));
    }

    // Tables, indexes with their columns and collations, as the engine stores them.
    static QStringList Schema(TACRDatabase& db)
    {
        QStringList schema;
        auto st = db.Connection().Prepare(
            QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name"));
        while (st.Step())
            schema << st.Column(0).AsText() + u'|' + st.Column(1).AsText() + u'|' + st.Column(2).AsText() + u'|' +
                          st.Column(3).AsText();
        return schema;
    }

    void WritePersonsWithEvents(int persons, int events)
    {
        for (int no = 1; no <= persons; ++no) {
            TPerson::TEnregPublic r;
            ASSERT_EQ(m->WritePerson(&r, no), no);
            for (int i = 0; i < events; ++i)
                EcritEvenement(*m, i % 2 ? "NAISSANCE" : "DECES", no);
        }
    }

    QStringList FilesOfFolder() const { return QDir(dir.path()).entryList(QDir::Files); }
};

TEST_F(ModuleBDDImport, ANewGenealogyImportedHasTheSchemaOfOneCreatedNormally)
{
    TModuleBDD reference(nullptr, dir.filePath(QStringLiteral("Reference/R.adb")), "5.90");
    reference.CreateDataBase();
    reference.OpenDataBase(false, false);

    m->BeginImport(true);
    ASSERT_TRUE(m->ImportCreatesDatabase());
    EXPECT_EQ(m->NextIdEven, 1);
    WritePersonsWithEvents(30, 4);
    m->EndImport(true);

    EXPECT_FALSE(m->ImportCreatesDatabase());
    EXPECT_EQ(m->ACRDatabase.DatabaseFileName.q(), Path());
    EXPECT_EQ(Schema(m->ACRDatabase), Schema(reference.ACRDatabase));
    EXPECT_EQ(Pragma("journal_mode"), u"wal");
    EXPECT_EQ(Pragma("synchronous"), u"1");
    EXPECT_EQ(Pragma("page_size"), u"8192");
    EXPECT_EQ(Pragma("integrity_check"), u"ok");
    EXPECT_EQ(Count("Personnes"), 30);
    EXPECT_EQ(Count("Evenements"), 120);
    EXPECT_FALSE(m->GetInfoChps("Date_Modif_Genea") == AnsiString("0"));
    for (const QString& f : FilesOfFolder())
        EXPECT_FALSE(f.contains(QStringLiteral("import")) || f.endsWith(QStringLiteral("-journal"))) << f.toStdString();

    // The indexes built at the end serve lookups again, and later saves go on from the counter.
    m->ACRTAbleEven.SetIndexName(QStringLiteral("ParNoPersAEtLib"));
    EXPECT_TRUE(m->ACRTAbleEven.FindKey({30, QStringLiteral("NAISSANCE")}));
    EXPECT_EQ(EcritEvenement(*m, "BAPTEME", 1).Enreg.NoEven, 121);
}

TEST_F(ModuleBDDImport, AFailedImportOfANewGenealogyLeavesNoFile)
{
    try {
        TModuleBDD::TImport import(*m, true);
        WritePersonsWithEvents(5, 3);
        throw std::runtime_error("lecture du fichier interrompue");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(m->ACRDatabase.Connected());
    EXPECT_TRUE(FilesOfFolder().isEmpty()) << FilesOfFolder().join(u' ').toStdString();

    // The module's end before EndImport is a failure too.
    auto other = std::make_unique<TModuleBDD>(nullptr, dir.filePath(QStringLiteral("H.adb")), "5.90");
    other->CreateDataBase();
    other->OpenDataBase(false, false);
    other->BeginImport(true);
    ASSERT_TRUE(other->ImportCreatesDatabase());
    TPerson::TEnregPublic r;
    other->WritePerson(&r, 1);
    other.reset();
    EXPECT_TRUE(FilesOfFolder().isEmpty()) << FilesOfFolder().join(u' ').toStdString();
}

TEST_F(ModuleBDDImport, AnImportIntoAnExistingGenealogyKeepsTheLogAndWritesTheDateOnce)
{
    EcritPersonnes(*m, 1);
    {
        TModuleBDD::TImport import(*m, true);
        EXPECT_FALSE(m->ImportCreatesDatabase());
        EXPECT_EQ(Pragma("journal_mode"), u"wal");
        for (int i = 0; i < 3; ++i)
            EcritEvenement(*m, "NAISSANCE", 1);
        // Written once when the import ends, not with every row.
        EXPECT_TRUE(m->GetInfoChps("Date_Modif_Genea") == AnsiString("0"));
        import.End(true);
    }
    EXPECT_FALSE(m->GetInfoChps("Date_Modif_Genea") == AnsiString("0"));
    EXPECT_EQ(Count("Evenements"), 3);
    EXPECT_EQ(Pragma("journal_mode"), u"wal");

    // An abandoned import into it keeps the genealogy and its committed rows.
    const int64_t lignes = Count("Evenements");
    {
        TModuleBDD::TImport import(*m, true);
        EcritEvenement(*m, "DECES", 1);
    }
    EXPECT_TRUE(QFile::exists(Path()));
    EXPECT_EQ(Count("Evenements"), lignes);
}

}  // namespace
