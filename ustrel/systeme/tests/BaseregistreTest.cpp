#include "ustrel/systeme/Baseregistre.h"

#include <gtest/gtest.h>

namespace {

const UnicodeString Cle = u"Software\\VORZ\\Trovalinde2027\\Valeurs";

TEST(Baseregistre, TolerantReadersFallBackToTheirDefaults)
{
    TRegistry registre;
    ASSERT_TRUE(registre.OpenKey(Cle, true));
    registre.WriteInteger(u"Entier", 42);
    registre.WriteBool(u"Vrai", true);
    registre.WriteString(u"Texte", u"Généalogie");
    registre.WriteString(u"Vide", u"");

    EXPECT_EQ(RegReadInteger(registre, u"Entier", 7), 42);
    EXPECT_EQ(RegReadInteger(registre, u"entier", 7), 42);  // names without case
    EXPECT_EQ(RegReadInteger(registre, u"Absent", 7), 7);
    EXPECT_EQ(RegReadInteger(registre, u"Texte", 7), 7);
    EXPECT_TRUE(RegReadBool(registre, u"Vrai", false));
    EXPECT_FALSE(RegReadBool(registre, u"Absent", false));
    EXPECT_TRUE(RegReadBool(registre, u"Texte", true));

    struct TCas {
        const char16_t* nom;
        bool garderVide;
        const char16_t* attendu;
    };
    const TCas cas[] = {
        {u"Texte", false, u"Généalogie"}, {u"Vide", false, u"défaut"}, {u"Vide", true, u""},
        {u"Absent", true, u"défaut"},     {u"Entier", true, u"défaut"},
    };
    for (const TCas& c : cas) EXPECT_EQ(RegReadString(registre, c.nom, u"défaut", c.garderVide), c.attendu) << QString::fromUtf16(c.nom).toStdString();

    TRegistry sansCle;
    EXPECT_EQ(RegReadInteger(sansCle, u"Entier", 3), 3);
}

TEST(Baseregistre, SimpleModeIsOnUntilWritten)
{
    const UnicodeString cle = u"Software\\VORZ\\Trovalinde2027\\Profil neuf";
    EXPECT_TRUE(ReadModeSimple(cle));
    TRegistry registre;
    EXPECT_TRUE(registre.KeyExists(cle));  // left behind, empty
    WriteModeSimple(cle, false);
    EXPECT_FALSE(ReadModeSimple(cle));
    ASSERT_TRUE(registre.OpenKey(cle, false));
    EXPECT_TRUE(registre.ValueExists(u"Mode simple activé"));
    WriteModeSimple(cle, true);
    EXPECT_TRUE(ReadModeSimple(cle));
}

TEST(Baseregistre, MachineValuesOfTheLocalMachineRoot)
{
    TRegistry registre;
    registre.SetRootKey(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registre.OpenKey(u"SOFTWARE\\Microsoft\\Cryptography", true));
    registre.WriteString(u"MachineGuid", u"6f1c-42");
    registre.WriteInteger(u"ProductId", 12);
    EXPECT_EQ(LC2("SOFTWARE\\Microsoft\\Cryptography"), "6f1c-42");
    EXPECT_EQ(LC("SOFTWARE\\Microsoft\\Cryptography"), "");  // not a text
    EXPECT_EQ(LC2("SOFTWARE\\Absent"), "");
    // The current user's root is not the machine's.
    TRegistry utilisateur;
    ASSERT_TRUE(utilisateur.OpenKey(u"Cle utilisateur", true));
    utilisateur.WriteString(u"MachineGuid", u"x");
    EXPECT_EQ(LC2("Cle utilisateur"), "");
}

}  // namespace
