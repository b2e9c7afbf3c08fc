#include "ustrel/systeme/Browsedlg.h"

#include "platform/Folders.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the chooser showed when it opened.
struct TVu {
    bool ouvert = false;
    QString dossier;
    QString titre;
};

// Answers the chooser once it is shown: chooses the folder, or cancels when it is empty.
void Repond(TVu& vu, const QString& choisi)
{
    QTimer::singleShot(0, [&vu, choisi] {
        auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        EXPECT_EQ(dialogue->objectName(), u"BrowseDlg"_qs);
        vu.ouvert = true;
        vu.dossier = dialogue->directory().absolutePath();
        vu.titre = dialogue->windowTitle();
        if (choisi.isEmpty()) {
            dialogue->reject();
        } else {
            dialogue->setDirectory(choisi);
            dialogue->selectFile(choisi);
            QMetaObject::invokeMethod(dialogue, "accept");
        }
    });
}

QString Dossier(const QString& nom)
{
    const QString chemin = DocumentsFolder().q() + u'/' + nom;
    QDir().mkpath(chemin);
    return chemin;
}

TEST(ChoixRep, CancelledGivesTheInitialFolderWithItsSlash)
{
    struct TCas {
        QString initial;
        QString attendu;
    };
    const QString existant = Dossier(u"Arbres"_qs);
    const TCas cas[] = {
        {existant, existant + u'/'},
        {existant + u"/absent"_qs, existant + u"/absent/"_qs},
        {QString(), u"/"_qs},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.initial.toStdString());
        TVu vu;
        Repond(vu, QString());
        EXPECT_EQ(ChoixRep(nullptr, c.initial), UnicodeString(c.attendu));
        EXPECT_TRUE(vu.ouvert);
        if (c.initial == existant) {
            EXPECT_EQ(vu.dossier, existant);
        }
        if (c.initial.endsWith(u"absent"_qs)) {
            EXPECT_NE(vu.dossier, c.initial);
        }
    }
}

TEST(ChoixRep, ChosenFolder)
{
    const QString depart = Dossier(u"Depart"_qs);
    const QString cible = Dossier(u"Cible"_qs);
    TVu vu;
    Repond(vu, cible);
    EXPECT_EQ(ChoixRep(nullptr, depart), UnicodeString(cible + u'/'));
}

TEST(ChoixRepG, ResultOnlyWhenChosen)
{
    const QString depart = Dossier(u"DepartG"_qs);
    const QString cible = Dossier(u"CibleG"_qs);
    UnicodeString resultat = u"inchangé";
    TVu vu;
    Repond(vu, QString());
    EXPECT_FALSE(ChoixRepG(nullptr, depart, resultat, u"Choisir le dossier"));
    EXPECT_EQ(resultat, u"inchangé");
    EXPECT_EQ(vu.titre, u"Choisir le dossier"_qs);

    Repond(vu, cible);
    EXPECT_TRUE(ChoixRepG(nullptr, depart, resultat, u""));
    EXPECT_EQ(resultat, UnicodeString(cible));

    Repond(vu, u"/"_qs);
    EXPECT_TRUE(ChoixRepG(nullptr, depart, resultat, u""));
    EXPECT_EQ(resultat, u"/");
}

TEST(TBrowseDlg, NamesTheFolderChosen)
{
    const QString cible = Dossier(u"Photos de famille"_qs);
    TBrowseDlg choix;
    EXPECT_EQ(choix.Root(), brDesktop);
    choix.SetFullPath(u"avant");
    TVu vu;
    Repond(vu, QString());
    EXPECT_FALSE(choix.Execute());
    EXPECT_EQ(choix.FullPath(), u"avant");
    Repond(vu, cible);
    EXPECT_TRUE(choix.Execute());
    EXPECT_EQ(choix.FullPath(), UnicodeString(cible));
    EXPECT_EQ(choix.FolderName(), u"Photos de famille");
}

}  // namespace
