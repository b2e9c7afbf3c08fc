#include "quorlane/saisie/Formlistconfirm.h"

#include "platform/MessageBox.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using TPaire = TFormListConfirmation::TPaire;

std::set<TPaire> Paires()
{
    return {{u"MARTIN", u"MARTINS"}, {u"DUPONT", u"DUPOND"}, {u"DURAND", u"DURANT"}};
}

TEST(FormListConfirmation, RowsFollowTheSetOrderAndLeaveOnlyWhenTheHostDealtWithThem)
{
    TFormListConfirmation liste(nullptr);
    EXPECT_FALSE(liste.sbValidTout->isEnabled());
    liste.SetList(Paires());
    ASSERT_EQ(liste.Lignes().size(), 3u);
    EXPECT_EQ(liste.Lignes()[0].first, UnicodeString(u"DUPONT"));
    EXPECT_TRUE(liste.sbValidTout->isEnabled());

    std::vector<TPaire> acceptees;
    liste.OnValiderElement = [&](const UnicodeString& a, const UnicodeString& b) {
        acceptees.emplace_back(a, b);
        return a != u"DURAND";
    };
    liste.TraiterLigne(1, true);  // DURAND: the host refuses to deal with it
    liste.TraiterLigne(0, false);  // no refusal event: nothing happens
    liste.TraiterLigne(7, true);
    EXPECT_EQ(liste.Lignes().size(), 3u);
    liste.TraiterLigne(0, true);
    EXPECT_EQ(liste.Lignes().size(), 2u);
    EXPECT_EQ(liste.Lignes()[0].first, UnicodeString(u"DURAND"));
    EXPECT_EQ(acceptees.size(), 2u);
}

TEST(FormListConfirmation, AllRowsAreAskedThenGoThroughTheWholeListEventOrOneByOne)
{
    struct Cas {
        const char* quoi;
        TModalResult reponse;
        bool evenementTout;
        bool resultatTout;
        size_t restantes;
        int questions;
    };
    const Cas cas[] = {
        {"the user says no", mrNo, true, true, 3, 1},
        {"whole-list event accepts", mrYes, true, true, 0, 1},
        {"whole-list event refuses", mrYes, true, false, 3, 1},
        {"single events: those refused stay, in their order", mrYes, false, false, 1, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        TFormListConfirmation liste(nullptr);
        liste.SetList(Paires());
        if (c.evenementTout) liste.OnRefuserTout = [&](const std::vector<TPaire>&) { return c.resultatTout; };
        liste.OnRefuserElement = [](const UnicodeString& a, const UnicodeString&) { return a != u"DURAND"; };
        const TMessageBoxResponder reponses({c.reponse});
        liste.TraiterTout(false);
        EXPECT_EQ(liste.Lignes().size(), c.restantes);
        ASSERT_EQ(static_cast<int>(reponses.Requests().size()), c.questions);
        EXPECT_EQ(reponses.Requests()[0].Message,
                  UnicodeString(u"Êtes-vous sûr de vouloir supprimer toutes les suggestions d'équivalences ?"));
        EXPECT_EQ(reponses.Requests()[0].Type, mtConfirmation);
    }
    TFormListConfirmation vide(nullptr);
    vide.SetList({});
    const TMessageBoxResponder reponses({mrYes});
    vide.TraiterTout(true);
    EXPECT_TRUE(reponses.Requests().empty());
    EXPECT_FALSE(vide.sbRefuseTout->isEnabled());
}

}  // namespace
