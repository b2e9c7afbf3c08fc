#include "pramine/Diskinfo.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(DriveInformation, SizesInFourUnits)
{
    const struct {
        double octets, kb, mb, gb;
    } cas[] = {
        {1000000000, 976562.5, 954, 0.93},
        {1572864, 1536, 2, 0},     // 1.5 MB: to the even neighbour
        {2621440, 2560, 2, 0},     // 2.5 MB as well
        {3670016, 3584, 4, 0},     // 3.5 MB
        {0, 0, 0, 0},
        {1073741824, 1048576, 1024, 1},
    };
    for (const auto& c : cas) {
        TSizeInfo taille(nullptr);
        taille.SetSizeInBytes(c.octets);
        EXPECT_EQ(taille.InBytes(), c.octets);
        EXPECT_DOUBLE_EQ(taille.InKB(), c.kb) << c.octets;
        EXPECT_DOUBLE_EQ(taille.InMB(), c.mb) << c.octets;
        EXPECT_DOUBLE_EQ(taille.InGB(), c.gb) << c.octets;
    }
}

TEST(DriveInformation, VolumeNumbersAsTwoGroupsOfFourDigits)
{
    EXPECT_EQ(TDiskInfo::FormatVolumeNumber(0x1A2B03C4).q(), u"1A2B-03C4"_qs);
    EXPECT_EQ(TDiskInfo::FormatVolumeNumber(0x00AB000C).q(), u"00AB-000C"_qs);
    EXPECT_EQ(TDiskInfo::FormatVolumeNumber(0).q(), u"0000-0000"_qs);
}

TEST(DriveInformation, ALetterWithoutDriveClearsEverythingAndRaisesNothing)
{
    TDiskInfo disque;
    int changements = 0;
    disque.OnChangeLetter = [&](QObject*) { ++changements; };
    disque.SetRacine(QDir::tempPath());
    ASSERT_EQ(changements, 1);
    disque.SetDriveLetter(u' ');
    EXPECT_EQ(disque.DriveLetter(), 0);
    disque.SetDriveLetter(u'Q');
    EXPECT_EQ(disque.DriveLetter(), u'Q');
    EXPECT_EQ(disque.DriveType(), dtNoDrive);
    EXPECT_EQ(disque.DriveSize().InBytes(), 0);
    EXPECT_EQ(disque.DriveFree().InMB(), 0);
    EXPECT_EQ(disque.Clusters(), 0u);
    EXPECT_EQ(disque.ImageIndex(), -1);
    EXPECT_TRUE(disque.VolumeNumberFmt().IsEmpty());
    EXPECT_TRUE(disque.SerialNumber().IsEmpty());
    EXPECT_TRUE(disque.ExplorerDisplayName().IsEmpty());
    EXPECT_TRUE(disque.DriveTypeName().IsEmpty());
    EXPECT_TRUE(disque.IsReady());
    EXPECT_EQ(changements, 1);
}

TEST(DriveInformation, TheVolumeOfAPathIsRead)
{
    TDiskInfo disque;
    double tailleVue = -1;
    disque.OnChangeLetter = [&](QObject* Sender) {
        EXPECT_EQ(Sender, &disque);
        tailleVue = disque.DriveSize().InBytes();
    };
    disque.SetRacine(QDir::tempPath());
    EXPECT_NE(disque.DriveType(), dtNoDrive);
    EXPECT_TRUE(disque.IsReady());
    EXPECT_GT(disque.DriveSize().InBytes(), 0);
    EXPECT_EQ(tailleVue, disque.DriveSize().InBytes());
    EXPECT_LE(disque.DriveFree().InBytes(), disque.DriveSize().InBytes());
    EXPECT_GT(disque.Clusters(), 0u);
    EXPECT_EQ(disque.SerialNumber().q(), u"<Error in IDESN.DLL>"_qs);
    EXPECT_FALSE(disque.FileSystemName().IsEmpty());
    EXPECT_FALSE(disque.DriveTypeName().IsEmpty());
    EXPECT_EQ(disque.VolumeNumberFmt().Length(), 9);
}

TEST(DriveInformation, TheDriveListHoldsTheRoot)
{
    TStringList liste;
    TDiskInfo::GetDriveList(&liste);
    EXPECT_GE(liste.IndexOf(u"/"), 0);
    TDiskInfo::GetDriveList(nullptr);
}

}  // namespace
