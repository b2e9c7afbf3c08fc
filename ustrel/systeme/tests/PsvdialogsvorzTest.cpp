#include "ustrel/systeme/Psvdialogsvorz.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(GetSpecialFolderPathVORZ, FindsNamesWhateverTheirCase)
{
    EXPECT_EQ(GetSpecialFolderPathVORZ(u"Personal", false), DocumentsFolder());
    EXPECT_EQ(GetSpecialFolderPathVORZ(u"pERSONAL", true), DocumentsFolder());
    EXPECT_FALSE(GetSpecialFolderPathVORZ(u"Desktop", false).IsEmpty());
    EXPECT_EQ(GetSpecialFolderPathVORZ(u"desktop", false), GetSpecialFolderPathVORZ(u"DESKTOP", false));
    EXPECT_EQ(GetSpecialFolderPathVORZ(u"Desktop Directory", false), GetSpecialFolderPathVORZ(u"Desktop", false));
    // Not in the table, or a folder this desktop does not have.
    for (const char16_t* nom : {u"Bureau", u"", u"Desktop ", u"Recycle Bin", u"Printers", u"Cookies"})
        EXPECT_TRUE(GetSpecialFolderPathVORZ(nom, false).IsEmpty()) << QString::fromUtf16(nom).toStdString();
}

TEST(ShellOperations, MissingPathsFailWithoutTheShell)
{
    const QString absent = TempFolder().q() + u"/absent.txt"_qs;
    EXPECT_FALSE(RecycleFile(absent));
    EXPECT_FALSE(OpenFolderAndSelectFile(absent));
}

}  // namespace
