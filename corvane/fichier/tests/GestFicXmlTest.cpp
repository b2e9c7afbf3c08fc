#include "corvane/fichier/Gest_fic.h"
#include "corvane/fichier/Gest_fic_Xml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TDossier {
    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> gest;
    TDossier()
    {
        QDir(tmp.path()).mkpath(QStringLiteral("A\u00e9\u0142.zkc"));
        gest = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/A\u00e9\u0142.zkc/A\u00e9\u0142.xx", false,
                                              false, true, true, 0, TGestFichier::mcAucune, false, true, nullptr);
    }
    QString Chemin() const { return gest->FabriqueNomFichier(TGestFichier::tfXml); }
    QByteArray Contenu() const
    {
        QFile f(Chemin());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST(GestFicXmlTest, AMissingSideFileIsCreatedAndTheIdentifierKept)
{
    TDossier d;
    {
        TFicXml xml(d.gest.get(), false);
        EXPECT_TRUE(QFile::exists(d.Chemin()));  // a folder name outside cp1252 opens
        EXPECT_EQ(xml.ReadString("LienIdPers", "IdGenea", ""), AnsiString());
        xml.WriteString("LienIdPers", "IdGenea", "ABCDEFGHIJ0123456789");
    }
    EXPECT_TRUE(d.Contenu().contains("<XmlForTrovalinde>"));
    TFicXml relu(d.gest.get(), false);
    EXPECT_EQ(relu.ReadString("LienIdPers", "IdGenea", ""), AnsiString("ABCDEFGHIJ0123456789"));
    EXPECT_EQ(relu.ReadString("LienIdPers", "Autre", "defaut"), AnsiString("defaut"));
}

TEST(GestFicXmlTest, AKeyIsAddedUnderItsExistingSection)
{
    TDossier d;
    {
        QFile f(d.Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?><XmlForTrovalinde><LienIdPers><Autre>x</Autre></LienIdPers></XmlForTrovalinde>");
    }
    {
        TFicXml xml(d.gest.get(), false);
        xml.WriteString("LienIdPers", "IdGenea", "Z");
    }
    const QByteArray contenu = d.Contenu();
    EXPECT_EQ(contenu.count("<LienIdPers>"), 1);
    TFicXml relu(d.gest.get(), false);
    EXPECT_EQ(relu.ReadString("LienIdPers", "Autre", ""), AnsiString("x"));
    EXPECT_EQ(relu.ReadString("LienIdPers", "IdGenea", ""), AnsiString("Z"));
}

TEST(GestFicXmlTest, ADamagedSideFileStartsAfresh)
{
    TDossier d;
    {
        QFile f(d.Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<XmlForTrovalinde><LienIdPers>");
    }
    TFicXml xml(d.gest.get(), false);
    EXPECT_EQ(xml.ReadString("LienIdPers", "IdGenea", "vide"), AnsiString("vide"));
    EXPECT_TRUE(d.Contenu().contains("XmlForTrovalinde"));
}
