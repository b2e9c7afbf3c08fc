#include "ModuleBDDEvenTestSupport.h"
#include "ModuleBDDTestSupport.h"

#include "corvane/fichier/Gest_fic_ChpsSimple.h"
#include "corvane/fichier/Gest_fic_Source.h"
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

// A small genealogy of every kind of row the writers make: persons with links, names to
// normalise and one deleted; events with cited persons, a source, places, notes and dates of two
// calendars; simple fields, one of them a date.
void EcritGenealogie(TModuleBDD& m)
{
    TSource source(nullptr, 0);
    source.Enreg.Type = UnicodeString(u"ACTE");
    source.Enreg.Descriptif = UnicodeString(u"Registre paroissial");
    const int32_t noSource = m.AjouterEltTableSource(source);
    for (int no = 1; no <= 5; ++no) {
        TPerson::TEnregPublic r;
        r.Sexe = no % 2 ? 'M' : 'F';
        r.FicheSupprimee = no == 4 ? 'O' : 'N';
        r.Pere.No = no > 2 ? 1 : 0;
        r.Mere.No = no > 2 ? 2 : 0;
        r.Conjoints[0].No = no == 1 ? 2 : 0;
        r.Enfants[0].No = no <= 2 ? 3 : 0;
        r.Enfants[1].No = no <= 2 ? 5 : 0;
        const QString nom = QStringLiteral("Le\u0301ger %1").arg(no);
        std::copy_n(reinterpret_cast<const char16_t*>(nom.utf16()), nom.size(), r.Nom);
        std::copy_n(u"E\u0301loi", 5, r.Prenoms);
        r.OrdrePU = static_cast<uint8_t>(no % 2);
        r.Note = no;
        ASSERT_EQ(m.WritePerson(&r, no), no);

        TEvenement e(nullptr, 0);
        e.Enreg.SetLibelleChamps("NAISSANCE");
        e.Enreg.Donnee = UnicodeString(QStringLiteral("  Ne\u0301 a\u0300 la maison %1  ").arg(no));
        e.Enreg.NoPersA = no;
        e.Enreg.NoPersB = no == 1 ? 2 : 0;
        e.Enreg.Date.SetDate(no % 2 ? "12/03/1850" : "5/7/5610");
        e.Enreg.Date.TypeCalend = no % 2 ? 'G' : 'H';
        e.Enreg.Lieu = no * 3;
        e.Enreg.SetLieuDit(UnicodeString(u" Les Ormes "));
        e.Enreg.Note = no + 10;
        e.Enreg.SetLoaded();
        e.Enreg.TabPersAssociee[0] = TPersAssociee(TLienPers(no % 5 + 1, 0), 2, 1);
        e.Enreg.TabPersAssociee[1] = TPersAssociee(TLienPers(4, 'A'), 0, 3);
        e.Enreg.TabSource[0] = no == 3 ? noSource : 0;
        e.SetNoPersRang(no, 1);
        m.EnregistrementEven(e);

        for (const char* libelle : {"PROFESSION", "DCF"}) {
            TChpsSimple c(nullptr, 0);
            c.No = 0;
            c.Enreg.SetLibelleChamps(libelle);
            c.Enreg.SetDonnee(UnicodeString(libelle[0] == 'D' ? QStringLiteral("02/11/1901")
                                                                 : QStringLiteral("Tonnelier\t%1 ").arg(no)));
            c.Enreg.NoPersA = no;
            c.SetNoPersRang(no, 2);
            m.EnregistrementChpsSimple(c);
        }
    }
}

// Every column of every row of the tables the writers fill, with the type the engine stores,
// but the time of writing.
QStringList Lignes(TModuleBDD& m)
{
    QStringList lignes;
    for (const char* table : {"Personnes", "PersonnesSuppr", "Evenements", "PersAssociees", "Sources"}) {
        auto st = m.ACRDatabase.Connection().Prepare(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(table) +
                                                     QStringLiteral(" ORDER BY rowid"));
        while (st.Step()) {
            QString ligne = QString::fromLatin1(table);
            for (int i = 0; i < st.ColumnCount(); ++i) {
                const TACRValue v = st.Column(i);
                const QString valeur = v.IsBlob() ? QString::fromLatin1(v.AsBytes().toHex()) : v.AsText();
                if (st.ColumnName(i) == u"DateLastModif")
                    EXPECT_EQ(valeur.size(), 23) << valeur.toStdString();
                else
                    ligne += QStringLiteral("|%1:%2=%3").arg(st.ColumnName(i), QString::number(v.IsNull()), valeur);
            }
            lignes << ligne;
        }
    }
    return lignes;
}

TEST_F(ModuleBDDImport, RowsImportedAreTheRowsWrittenNormally)
{
    TModuleBDD reference(nullptr, dir.filePath(QStringLiteral("Reference/R.adb")), "5.90");
    reference.CreateDataBase();
    reference.OpenDataBase(false, false);
    EcritGenealogie(reference);
    const QStringList attendues = Lignes(reference);
    ASSERT_EQ(attendues.size(), 5 + 1 + 15 + 10 + 1) << attendues.join(u'\n').toStdString();

    // Into a genealogy the import creates, and into one that has rows already.
    for (const bool creation : {true, false}) {
        if (!creation) {
            // An empty genealogy made earlier, opened again.
            m.reset();
            QFile::remove(Path());
            TModuleBDD(nullptr, Path(), "5.90").CreateDataBase();
            m = std::make_unique<TModuleBDD>(nullptr, Path(), "5.90");
            m->OpenDataBase(false, false);
        }
        m->BeginImport(true);
        ASSERT_EQ(m->ImportCreatesDatabase(), creation);
        EcritGenealogie(*m);
        m->EndImport(true);
        EXPECT_EQ(Lignes(*m), attendues) << creation;
    }
}

TEST_F(ModuleBDDImport, ARowThatCannotBeWrittenFailsTheImport)
{
    for (const bool creation : {true, false}) {
        if (!creation)
            EcritPersonnes(*m, 1);
        const int64_t avant = Count("Evenements");
        m->BeginImport(true);
        ASSERT_EQ(m->ImportCreatesDatabase(), creation);
        // Another writer takes a number that the counter hands out later.
        m->ACRTAbleEven.Insert();
        m->ACRTAbleEven.FieldByName(QStringLiteral("ID")).SetAsInteger(m->NextIdEven + 70);
        m->ACRTAbleEven.Post();
        for (int i = 0; i < 100; ++i)
            EcritEvenement(*m, "NAISSANCE", 1);
        try {
            m->EndImport(true);
            ADD_FAILURE() << "import ended with a lost row, " << creation;
        } catch (const EACRError& e) {
            EXPECT_TRUE(e.Message().q().contains(QStringLiteral("Evenements"))) << e.Message().q().toStdString();
        }
        if (creation) {
            EXPECT_TRUE(FilesOfFolder().isEmpty()) << FilesOfFolder().join(u' ').toStdString();
            // The module is back on an empty folder: a genealogy is made there again.
            m->CreateDataBase();
            m->OpenDataBase(false, false);
        } else {
            EXPECT_EQ(Count("Evenements"), avant);
        }
    }
}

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
