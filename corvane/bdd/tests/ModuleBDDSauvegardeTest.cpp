#include "corvane/bdd/tests/ModuleBDDTestSupport.h"

#include <QFileInfo>

namespace {

class ModuleBDDSauvegarde : public ModuleBDDFixture {
protected:
    QString Sauvegarde(const char* suffixe) const
    {
        return dir.filePath(QStringLiteral("G_backup") + QString::fromLatin1(suffixe) + QStringLiteral(".adb"));
    }
};

}  // namespace

TEST_F(ModuleBDDSauvegarde, RestoringKeepsTheDamagedDatabaseWhenFiveNumberedBackupsExist)
{
    m->MAJInfoChps("CLE", "avant");
    const UnicodeString copie = m->CopieADB();
    ASSERT_EQ(copie, UnicodeString(Sauvegarde("")));
    m->MAJInfoChps("CLE", "abimee");
    for (int n = 1; n <= 5; ++n)
        ASSERT_FALSE(m->CopieADB().IsEmpty());

    m->RestoreOldADB(copie);
    EXPECT_EQ(m->GetInfoChps("CLE"), AnsiString("avant"));
    const QString gardee = Sauvegarde(" (6)");
    ASSERT_TRUE(QFileInfo::exists(gardee));
    m.reset();
    TModuleBDD endommagee(nullptr, gardee, "5.90");
    endommagee.OpenDataBase(false, false);
    EXPECT_EQ(endommagee.GetInfoChps("CLE"), AnsiString("abimee"));
}
