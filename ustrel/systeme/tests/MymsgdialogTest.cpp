#include "ustrel/systeme/Mymsgdialog.h"

#include "platform/Codepage.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(MyMessageDlg, AsksWithTheFrenchTitleOfItsKind)
{
    struct TCas {
        TMsgDlgType type;
        const char16_t* titre;
    };
    const TCas cas[] = {{mtWarning, u"Avertissement"},
                        {mtError, u"Erreur"},
                        {mtInformation, u"Information"},
                        {mtConfirmation, u"Confirmation"},
                        {mtCustom, u""}};
    for (const TCas& c : cas) {
        TMessageBoxResponder repondeur({mrNo});
        EXPECT_EQ(MyMessageDlg(u"Continuer ?", c.type, mbYes | mbNo), mrNo);
        const auto demandes = repondeur.Requests();
        ASSERT_EQ(demandes.size(), 1u);
        EXPECT_EQ(demandes[0].Caption, UnicodeString(c.titre));
        EXPECT_EQ(demandes[0].Message, u"Continuer ?");
        EXPECT_EQ(demandes[0].Buttons, mbYes | mbNo);
    }
}

TEST(MyMessageDlg, ButtonCaptions)
{
    const std::pair<TMsgDlgBtn, const char16_t*> cas[] = {
        {mbYes, u"Oui"},          {mbNo, u"Non"},         {mbOK, u"Ok"},         {mbCancel, u"Annuler"},
        {mbAbort, u"Abandonner"}, {mbRetry, u"Reessayer"}, {mbIgnore, u"Ignorer"}, {mbAll, u"Tous"},
        {mbNoToAll, u"Non pour tous"}, {mbYesToAll, u"Oui pour tous"}, {mbHelp, u"Aide"}, {mbClose, u""},
    };
    for (const auto& [bouton, libelle] : cas) EXPECT_EQ(MsgDlgButtonCaption(bouton), UnicodeString(libelle));
}

TEST(ShowMessageCustom, TitleByButtonCountAndCallersButtons)
{
    {
        TMessageBoxResponder repondeur;
        EXPECT_EQ(ShowMessageCustom("Fini", {{mrOk, "Compris"}}, mrOk), mrOk);
        const auto demande = repondeur.Requests().at(0);
        EXPECT_EQ(demande.Caption, u"Information");
        EXPECT_EQ(demande.CustomButtons.at(mrOk), u"Compris");
    }
    {
        TMessageBoxResponder repondeur({101});
        std::map<int, AnsiString> boutons;
        boutons[102] = ANSI("Fusionner ensuite");
        boutons[101] = ANSI("Créer");
        EXPECT_EQ(ShowMessageCustom("Que faire ?", boutons, 0), 101);
        const auto demande = repondeur.Requests().at(0);
        EXPECT_EQ(demande.Caption, u"Confirmation");
        ASSERT_EQ(demande.CustomButtons.size(), 2u);
        EXPECT_EQ(demande.CustomButtons.begin()->second, u"Créer");
    }
    // Nobody to ask (a console program): the caller's default answers.
    EXPECT_EQ(ShowMessageCustom("?", {{1, "A"}, {2, "B"}}, 7), 7);
}

TEST(MyMessageDlg, PlacedOverTheReferenceInsideTheWorkArea)
{
    const QRect travail(0, 0, 1920, 1040);
    struct TCas {
        const char* nom;
        QSize dialogue;
        QRect reference;
        QPoint place;
    };
    const TCas cas[] = {
        {"centred, halves truncated", {301, 101}, {100, 100, 800, 600}, {349, 349}},
        {"pushed left from the right edge", {400, 100}, {1700, 100, 400, 300}, {1520, 200}},
        {"pushed up from the bottom", {200, 300}, {100, 900, 200, 300}, {100, 740}},
        {"pushed right from the left edge", {400, 100}, {-300, 100, 200, 300}, {0, 200}},
        {"larger than the work area: top-left corner", {2500, 1200}, {0, 0, 1920, 1040}, {0, 0}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(PlaceMyMessageDlg(c.dialogue, c.reference, travail), c.place);
    }
    // On a second monitor whose work area does not start at 0.
    EXPECT_EQ(PlaceMyMessageDlg({400, 200}, {1900, -50, 300, 100}, {1920, 0, 1280, 1000}), QPoint(1920, 0));
}

TEST(GetAllFilesInDir, ListsFilesRelativeToTheFolder)
{
    const QString racine = TempFolder().q() + u"/liste"_qs;
    QDir().mkpath(racine + u"/b/d"_qs);
    for (const QString& f : {u"a.txt"_qs, u"b/c.txt"_qs, u"b/d/e.txt"_qs, u".cache"_qs}) {
        QFile fichier(racine + u'/' + f);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    }
    QFile::link(racine + u"/b"_qs, racine + u"/boucle"_qs);

    auto trie = [](std::vector<UnicodeString> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(trie(GetAllFilesInDir(racine, true)),
              (std::vector<UnicodeString>{u".cache", u"a.txt", u"b/c.txt", u"b/d/e.txt"}));
    EXPECT_EQ(trie(GetAllFilesInDir(racine + u'/', false)), (std::vector<UnicodeString>{u".cache", u"a.txt"}));
    EXPECT_TRUE(GetAllFilesInDir(racine + u"/b/d/vide"_qs, true).empty());
    QDir().mkpath(racine + u"/vide"_qs);
    EXPECT_TRUE(GetAllFilesInDir(racine + u"/vide"_qs, true).empty());
}

}  // namespace
