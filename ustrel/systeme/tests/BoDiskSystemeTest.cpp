// Small system queries and the settings of the count of recently modified persons.

#include "ustrel/systeme/Bo_disk.h"

#include "ustrel/systeme/tests/BoDiskTestOutils.h"

#include "platform/DateTime.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QProcess>

using BoDiskSysteme = BoDiskDossier;

TEST_F(BoDiskSysteme, SearchSettingsHaveTheirDefaultsAndRoundTrip)
{
    TSearchPersEdit lus;
    lus.Activate = 0;
    lus.PersAdd = false;
    lus.Periode = 9;
    lus.LastSearch = 5;
    lus.Folder = AjouteSlashSiNecessaire(D(QStringLiteral("g.zkc")));
    GetParamSearchPersEdit(&lus);
    EXPECT_EQ(lus.Activate, 1);
    EXPECT_TRUE(lus.PersAdd);
    EXPECT_TRUE(lus.PersEdit);
    EXPECT_EQ(lus.Periode, 1);
    EXPECT_EQ(lus.LastSearch, 0);
    EXPECT_FALSE(Existe(QStringLiteral("g.zkc")));

    QDir().mkpath(D(QStringLiteral("g.zkc")));
    TSearchPersEdit ecrits;
    ecrits.Activate = 1;
    ecrits.PersAdd = false;
    ecrits.PersEdit = true;
    ecrits.Periode = 3;
    ecrits.LastSearch = EncodeDate(2027, 3, 7) + EncodeTime(9, 5, 3, 0);
    ecrits.Folder = lus.Folder;
    SetParamSearchPersEdit(&ecrits);
    TIniFile ini(lus.Folder + u"searchpers.ini");
    EXPECT_EQ(ini.ReadString(u"Personne_Modif", u"Activate", u""), UnicodeString(u"1"));
    EXPECT_EQ(ini.ReadString(u"Personne_Modif", u"Pers_Add", u""), UnicodeString(u"0"));
    EXPECT_EQ(ini.ReadString(u"Personne_Modif", u"Periode", u""), UnicodeString(u"3"));

    TSearchPersEdit relus;
    relus.Folder = lus.Folder;
    GetParamSearchPersEdit(&relus);
    EXPECT_EQ(relus.Activate, 1);
    EXPECT_FALSE(relus.PersAdd);
    EXPECT_TRUE(relus.PersEdit);
    EXPECT_EQ(relus.Periode, 3);
    EXPECT_NEAR(relus.LastSearch, ecrits.LastSearch, 1e-6);

    ini.WriteString(u"Personne_Modif", u"Last_search", u"illisible");
    ini.DeleteKey(u"Personne_Modif", u"Periode");
    GetParamSearchPersEdit(&relus);
    EXPECT_EQ(relus.LastSearch, 0);
    EXPECT_EQ(relus.Periode, 1);
}

TEST_F(BoDiskSysteme, OtherRunningInstancesAreCountedByProgramNameWhateverTheCase)
{
    const QString programme = D(QStringLiteral("TrovaSommeil"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), programme));
    QFile::setPermissions(programme, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(NbProcess(u"C:/Program Files/X/trovasommeil"), 0);
    QProcess enfant;
    enfant.start(programme, {QStringLiteral("30")});
    ASSERT_TRUE(enfant.waitForStarted());
    EXPECT_EQ(NbProcess(u"/ailleurs/TROVASOMMEIL"), 1);
    EXPECT_EQ(NbProcess(u"trovasommeil"), 1);
    EXPECT_EQ(NbProcess(u"trovasommei"), 0);
    enfant.kill();
    enfant.waitForFinished();
}

TEST_F(BoDiskSysteme, TheBackupServiceIsFoundThroughItsUninstallKey)
{
    EXPECT_EQ(FindNubarelleMap(), UnicodeString());
    TRegistry registre;
    registre.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registre.OpenKey(NubarelleSettingsKey, true));
    registre.WriteString(NubarelleSetupIdValue, u"{1234-ABCD}");
    registre.CloseKey();
    EXPECT_EQ(FindNubarelleMap(), UnicodeString());
    ASSERT_TRUE(registre.OpenKey(u"\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{1234-ABCD}_is1", true));
    registre.WriteString(u"Inno Setup: App Path", u"/opt/Nubarelle");
    EXPECT_EQ(FindNubarelleMap(), UnicodeString(u"/opt/Nubarelle"));
}

TEST(BoDiskSystemeAbsent, WhatTheSystemDoesNotHaveGivesEmptyResults)
{
    const UnicodeString programme = QCoreApplication::applicationFilePath();
    EXPECT_EQ(GetFileVersionExe(programme), UnicodeString());
    EXPECT_EQ(GetSerialNumberCertificat(programme), UnicodeString());
    EXPECT_EQ(MemoryUsedByProgram(), 0);
    EXPECT_NEAR(GetDateExeGenea(), GetTimeModified(programme), 1e-9);
    EXPECT_GT(GetDateExeGenea(), EncodeDate(2020, 1, 1));
}
