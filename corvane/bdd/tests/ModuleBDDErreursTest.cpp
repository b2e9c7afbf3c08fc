#include "corvane/bdd/tests/ModuleBDDTestSupport.h"

#include "corvane/fichier/Gest_fic.h"
#include "corvane/Preferences.h"
#include "platform/Codepage.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/acr/AcrError.h"
#include "ustrel/systeme/Bo_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

using Erreurs = ModuleBDDFixture;

// The write-check preference for the life of the object; the store is shared by the process.
class WriteCheck {
public:
    explicit WriteCheck(bool on)
    {
        auto key = OuvreRegistrePreference(false);
        key->WriteBool(UnicodeString(u"Conrole enregistrement BDD"), on);
    }
    ~WriteCheck()
    {
        if (auto key = OuvreRegistrePreference(false))
            key->DeleteValue(UnicodeString(u"Conrole enregistrement BDD"));
    }
};

// A progress window that records what it is told; each ProcessMessages clicks the cancel
// button while clicks are left.
class FakeWindow : public TModuleBDD::TFormProgress {
public:
    struct Log {
        QStringList captions;
        QStringList messages;
        int maxPosition = 0;
        bool cancelVisible = false;
        bool closed = false;
        int clicks = 0;
    };
    explicit FakeWindow(Log& log) : log_(log) {}
    void SetCaption(const UnicodeString& caption) override { log_.captions << caption.q(); }
    void SetMessage(const UnicodeString& message) override { log_.messages << message.q(); }
    void SetMax(int) override {}
    void SetPosition(int position) override { log_.maxPosition = std::max(log_.maxPosition, position); }
    void SetCancelVisible(bool visible) override { log_.cancelVisible = visible; }
    void Show() override {}
    void Close() override { log_.closed = true; }
    void ProcessMessages() override
    {
        if (log_.clicks > 0 && OnCancel) {
            --log_.clicks;
            OnCancel();
        }
    }

private:
    Log& log_;
};

class WindowFactory {
public:
    explicit WindowFactory(FakeWindow::Log& log)
    {
        TModuleBDD::CreateFormProgress = [&log] { return std::make_unique<FakeWindow>(log); };
    }
    ~WindowFactory() { TModuleBDD::CreateFormProgress = nullptr; }
};

UnicodeString CrashLog(const QTemporaryDir& dir) { return dir.filePath(QStringLiteral("LogBDD.log")); }

// A second row numbered as the first: the unique index of PersonnesSuppr refuses it.
bool PostDuplicate(TModuleBDD& m, int number)
{
    m.InsertInTable(m.ACRTablePersSup);
    m.ACRTablePersSup.Fields(0).SetAsInteger(number);
    return m.PostInTable(m.ACRTablePersSup);
}

TEST(Preferences, WriteCheckIsOffUnlessTheUserTurnedItOn)
{
    EXPECT_FALSE(ReadValueRepare());
    {
        WriteCheck on(true);
        EXPECT_TRUE(ReadValueRepare());
    }
    EXPECT_FALSE(ReadValueRepare());
    auto key = OuvreRegistrePreference(false);
    ASSERT_NE(key, nullptr);
    key->WriteString(UnicodeString(u"Conrole enregistrement BDD"), UnicodeString(u"oui"));
    EXPECT_FALSE(ReadValueRepare());
    key->DeleteValue(UnicodeString(u"Conrole enregistrement BDD"));
    EXPECT_EQ(ToUnicode(CleRegistrePreference()), u"Software\\VORZ\\Trovalinde2027\\Préférence Trovalinde");
}

TEST_F(Erreurs, RefusedWriteIsAbandonedAndLoggedOnlyWithThePreference)
{
    m->AddPersSuppr(5);
    int asked = 0;
    m->AskRepair = [&](const UnicodeString&, bool, bool&) {
        ++asked;
        return 1;
    };
    EXPECT_FALSE(PostDuplicate(*m, 5));
    EXPECT_EQ(m->ACRTablePersSup.State(), TACRState::Browse);
    EXPECT_FALSE(QFile::exists(CrashLog(dir).q()));
    EXPECT_EQ(asked, 0);

    WriteCheck on(true);
    TModuleBDD checked(nullptr, dir.filePath(QStringLiteral("G.adb")), "5.90");
    checked.SetNameBDD("Verif");
    m.reset();
    checked.OpenDataBase(false, false);
    ASSERT_TRUE(checked.WriteCheckEnabled);
    std::vector<std::pair<QString, bool>> questions;
    checked.AskRepair = [&](const UnicodeString& message, bool offer, bool& dontAskAgain) {
        questions.emplace_back(message.q(), offer);
        dontAskAgain = true;
        return 2;
    };
    std::vector<int> requests;
    checked.OnRepairRequest = [&](int code) { requests.push_back(code); };
    EXPECT_FALSE(PostDuplicate(checked, 5));
    EXPECT_FALSE(PostDuplicate(checked, 5));

    QFile file(CrashLog(dir).q());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const QStringList fields = lines[0].split(u'|');
    ASSERT_GE(fields.size(), 6);
    EXPECT_TRUE(fields[0].endsWith(QStringLiteral(" : Verif")));
    EXPECT_EQ(fields[1], QStringLiteral(" ACRTablePersSup"));
    EXPECT_EQ(fields[3], QStringLiteral("1"));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("|NamneBDD:Verif")));
    // A broken constraint is not mended by a restructuring: only "Continuer" is offered. The
    // box ticked at the first question keeps the second from being asked.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_FALSE(questions[0].second);
    EXPECT_EQ(requests, std::vector<int>{0});
    EXPECT_TRUE(checked.RepairQuestionOff);
}

TEST_F(Erreurs, UpgradeShowsItsWindowAndStopsOnlyWhenTheUserSaysNo)
{
    // Evenements with a Donnee too short: the upgrade rewrites the table, reporting progress.
    const auto oldShape = [&] {
        m->ACRTAbleEven.Close();
        m->ACRDatabase.DeleteTable(QStringLiteral("Evenements"));
        m->ACRDatabase.CreateTable({QStringLiteral("Evenements"),
                                    {{QStringLiteral("ID"), TACRFieldType::AutoInc, 0},
                                     {QStringLiteral("Donnee"), TACRFieldType::WideString, 101},
                                     {QStringLiteral("NoPersA"), TACRFieldType::Int32, 0},
                                     {QStringLiteral("LibelleChamps"), TACRFieldType::AnsiString, 21},
                                     {QStringLiteral("DateLastModif"), TACRFieldType::DateTime, 0}},
                                    {{QStringLiteral("ParID"), {QStringLiteral("ID")}, true, true, false, false},
                                     {QStringLiteral("ParNoPersAEtLib"),
                                      {QStringLiteral("NoPersA"), QStringLiteral("LibelleChamps")},
                                      false, false, false, false}}});
        m->ACRDatabase.ExecSQL(QStringLiteral("INSERT INTO Evenements(Donnee, NoPersA) VALUES ('a', 1)"));
    };
    const auto donneeSize = [&] {
        m->ACRDatabase.InvalidateDefs();
        return m->ACRDatabase.TableDef(QStringLiteral("Evenements"))->FindField(QStringLiteral("Donnee"))->Size;
    };
    FakeWindow::Log log;
    WindowFactory factory(log);
    struct Case {
        TModalResult answer;
        int size;
    };
    for (const Case c : {Case{mrYes, 301}, Case{mrCancel, 301}, Case{mrNo, 101}}) {
        oldShape();
        log = FakeWindow::Log();
        log.clicks = 1;
        TMessageBoxResponder responder({c.answer});
        m->AjouterTypeDateEven();
        EXPECT_EQ(donneeSize(), c.size) << c.answer;
        ASSERT_EQ(responder.Requests().size(), 1u);
        EXPECT_EQ(responder.Requests()[0].Message,
                  u"Attention : si la maintenance n'est pas faite entièrement, votre dossier ne sera plus "
                  u"exploitable !\n\nSouhaitez-vous continuer la réparation ?");
        EXPECT_EQ(responder.Requests()[0].Type, mtWarning);
        EXPECT_EQ(log.captions, QStringList{QStringLiteral("Mise à jour de la base de données...")});
        EXPECT_TRUE(log.messages.contains(QStringLiteral("Mise à jour de la table \"Evenements\"...")));
        EXPECT_TRUE(log.cancelVisible);
        EXPECT_TRUE(log.closed);
        EXPECT_EQ(m->GetFormProgress(), nullptr);
        EXPECT_TRUE(m->ACRTAbleEven.Active());
        EXPECT_TRUE(m->ACRTAbleEven.FindKey({1}));
    }
}

TEST_F(Erreurs, RepairOfOneTableOnRequestKeepsABackupAndCompacts)
{
    FakeWindow::Log log;
    WindowFactory factory(log);
    m->AddPersSuppr(3);
    EXPECT_FALSE(m->RepairTable(6));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("G_backup.adb"))));
    {
        // The compaction rewrites the file under every connection of the process.
        TModuleBDD worker(nullptr, dir.filePath(QStringLiteral("G.adb")), "5.90");
        worker.OpenDataBase(false, false);
        EXPECT_FALSE(m->RepairTable(1));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("G_backup.adb"))));
    }
    EXPECT_TRUE(m->RepairTable(1));
    EXPECT_TRUE(m->RepairTable(1));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("G_backup.adb"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("G_backup (1).adb"))));
    EXPECT_EQ(log.captions, (QStringList{QStringLiteral("Réparation table..."), QStringLiteral("Compacter la base..."),
                                         QStringLiteral("Réparation table..."), QStringLiteral("Compacter la base...")}));
    EXPECT_TRUE(log.messages.contains(QStringLiteral("Evenements")));
    EXPECT_TRUE(log.messages.contains(QStringLiteral("Compactage de la base... (100 %)")));
    EXPECT_FALSE(log.cancelVisible);
    EXPECT_TRUE(m->ACRTAbleEven.Active());

    m->CompactBDD();
    for (TACRTable* t : {&m->ACRTAbleEven, &m->ACRTablePers, &m->ACRTablePersSup})
        EXPECT_TRUE(t->Active());
    EXPECT_TRUE(m->PersonDeleted(3));
    EXPECT_EQ(m->CountPersonDelete(), 1);
}

TEST_F(Erreurs, WholeDatabaseRepairReportsEachStep)
{
    std::vector<std::pair<QString, int>> steps;
    m->OnRepairProgress = [&](const UnicodeString& text, int overall, int) {
        if (overall >= 0)
            steps.emplace_back(text.q(), overall);
    };
    UnicodeString log;
    EXPECT_TRUE(m->RepairDatabaseNiv1(log));
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front(), std::make_pair(QStringLiteral("Contrôle de la table des évènements..."), 10));
    EXPECT_EQ(steps[steps.size() - 2], std::make_pair(QStringLiteral("Correction de la base de données..."), 90));
    EXPECT_EQ(steps.back(), std::make_pair(QString(), 99));
    EXPECT_TRUE(m->ACRTablePers.Active());
}

TEST_F(Erreurs, AnalysisTellsTheRowsThatCannotBeWritten)
{
    for (int i = 0; i < 3; ++i)
        m->ACRDatabase.ExecSQL(QStringLiteral("INSERT INTO Sources(ID_EVEN, TYPE, DESCRIPTIF, RANG) "
                                              "VALUES (0, 'Acte', 'desc', 0)"));
    TProgressState bar;
    {
        TMessageBoxResponder responder;
        m->AnalyseBDD(2, &bar);
        ASSERT_EQ(responder.Requests().size(), 1u);
        EXPECT_EQ(responder.Requests()[0].Message, u"Tous est correcte");
        EXPECT_EQ(responder.Requests()[0].Type, mtInformation);
    }
    EXPECT_EQ(bar.Max(), 3);
    EXPECT_EQ(bar.Position(), 3);

    m->ACRDatabase.ExecSQL(QStringLiteral("CREATE TRIGGER refus BEFORE UPDATE ON Sources WHEN OLD.ID_SOURCE = 2 "
                                          "BEGIN SELECT RAISE(ABORT, 'refus'); END"));
    TMessageBoxResponder responder;
    m->AnalyseBDD(2, &bar);
    ASSERT_EQ(responder.Requests().size(), 1u);
    const QString message = responder.Requests()[0].Message.q();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Erreur detecté dans la table Source 1"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("Erreur, Veuillez consulter le fichier ")));
    EXPECT_TRUE(message.endsWith(QStringLiteral("/DataModuleBDD_AnalyseBDD.log")));
    EXPECT_EQ(responder.Requests()[0].Type, mtError);

    TMessageBoxResponder nothing;
    m->AnalyseBDD(3, &bar);
    EXPECT_TRUE(nothing.Requests().empty());

    // Every kind of column of Evenements is written back as it was read.
    m->ACRDatabase.ExecSQL(QStringLiteral("INSERT INTO Evenements(Type, LibelleChamps, Donnee, NoPersA, Acte, "
                                          "TypeCalend, Date, _DATE, DateLastModif) VALUES (0, 'NAISSANCE', "
                                          "'né', 4, 'EXA', 'G', '12/03/1850', 18500312, 45000.5)"));
    m->AnalyseBDD(1, &bar);
    ASSERT_EQ(nothing.Requests().size(), 1u);
    EXPECT_EQ(nothing.Requests()[0].Message, u"Tous est correcte");
    EXPECT_EQ(bar.Max(), 1);
    m->ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    ASSERT_TRUE(m->ACRTAbleEven.FindKey({1}));
    EXPECT_EQ(m->ACRTAbleEven.FieldByName(QStringLiteral("Date")).AsWideString(), u"12/03/1850");
    EXPECT_EQ(m->ACRTAbleEven.FieldByName(QStringLiteral("Donnee")).AsWideString(), u"né");
}

TEST_F(Erreurs, ReadCheckAndKindsOfErrors)
{
    EXPECT_TRUE(m->ControleLectureTable("Personnes"));
    EXPECT_TRUE(m->ControleLectureTable("Absente"));
    EXPECT_TRUE(TModuleBDD::EstErreurBDD(EACRError(UnicodeString(u"x"))));
    EXPECT_TRUE(TModuleBDD::EstErreurBDD(EDatabaseError(UnicodeString(u"x"))));
    EXPECT_FALSE(TModuleBDD::EstErreurBDD(Exception(UnicodeString(u"x"))));
    EXPECT_FALSE(TModuleBDD::EstErreurBDD(std::runtime_error("x")));

    // No identifier can be held twice here: nothing is removed.
    m->ACRDatabase.ExecSQL(QStringLiteral("INSERT INTO Evenements(Type, NoPersA) VALUES (0, 1)"));
    m->RepaireIndexUnique();
    m->ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    EXPECT_TRUE(m->ACRTAbleEven.FindKey({1}));
}

}  // namespace
