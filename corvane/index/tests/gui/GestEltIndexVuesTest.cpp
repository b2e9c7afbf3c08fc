// A person whose index keys go is taken out of the open search window's result list and name
// tree, each item going with the object it carries.

#include "corvane/index/tests/IndexTestSupport.h"

#include "ustrel/texte/Baseobjet.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

class GestEltIndexVues : public IndexFixture {
protected:
    void SetUp() override
    {
        IndexFixture::SetUp();
        fic->ModifClef(Personne(1, u"Dupont", u"Jean Marie").get(), true, false, false);  // rows 1 and 2
        fic->ModifClef(Personne(2, u"Martin", u"Luc").get(), true, false, false);         // row 3
        for (const int id : {1, 3, 2, 99})
            Ligne(&resultats, nullptr, QString::number(id), id);
        QTreeWidgetItem* abc = Ligne(&noms, nullptr, QStringLiteral("ABE"), -1);
        Ligne(&noms, abc, QStringLiteral("ABEL Paul"), 7);
        QTreeWidgetItem* dup = Ligne(&noms, nullptr, QStringLiteral("DUP"), -1);
        Ligne(&noms, dup, QStringLiteral("DUPONT Jean"), 1);
        QTreeWidgetItem* martin = Ligne(&noms, nullptr, QStringLiteral("MARTIN Luc"), 2);
        Ligne(&noms, martin, QStringLiteral("MARTIN Luc fils"), 9);
        vues.Fenetre = &fenetre;
        vues.Resultats = &resultats;
        vues.Noms = &noms;
        fic->GetGestEltIndex()->VuesRecherche = &vues;
    }
    void TearDown() override
    {
        for (QTreeWidget* liste : {&resultats, &noms})
            for (QTreeWidgetItemIterator it(liste); *it; ++it)
                delete ObjetDeLigne(*it);
        IndexFixture::TearDown();
    }
    // An item with its object, none for a negative value.
    static QTreeWidgetItem* Ligne(QTreeWidget* liste, QTreeWidgetItem* parent, const QString& texte, int valeur)
    {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(liste);
        item->setText(0, texte);
        if (valeur >= 0)
            AttacheObjet(item, new TObjectInt(valeur, 0, valeur, -1, 0));
        return item;
    }
    static std::vector<QString> Textes(QTreeWidget& liste)
    {
        std::vector<QString> textes;
        for (QTreeWidgetItemIterator it(&liste); *it; ++it)
            textes.push_back((*it)->text(0));
        return textes;
    }

    QWidget fenetre;
    QTreeWidget resultats;
    QTreeWidget noms;
    TVuesRecherche vues;
};

TEST_F(GestEltIndexVues, APersonLeavesTheResultsAndTheNameTree)
{
    TGestEltIndex& g = *fic->GetGestEltIndex();
    g.SupprimeClefPersNo(1);
    EXPECT_EQ(Textes(resultats), (std::vector<QString>{QStringLiteral("3"), QStringLiteral("99")}));
    // The node goes, and its group of initials with it when it was the group's only node.
    EXPECT_EQ(Textes(noms), (std::vector<QString>{QStringLiteral("ABE"), QStringLiteral("ABEL Paul"),
                                                  QStringLiteral("MARTIN Luc"), QStringLiteral("MARTIN Luc fils")}));

    // A node with children stays as their group.
    g.SupprimeClefPersNo(2);
    EXPECT_EQ(Textes(resultats), (std::vector<QString>{QStringLiteral("99")}));
    EXPECT_EQ(Textes(noms), (std::vector<QString>{QStringLiteral("ABE"), QStringLiteral("ABEL Paul"), QStringLiteral("MAR"),
                                                  QStringLiteral("MARTIN Luc fils")}));
    EXPECT_EQ(ObjetDeLigne(noms.topLevelItem(1))->Valeur1, 0);
}

TEST_F(GestEltIndexVues, NothingChangesWithoutWindowOrRows)
{
    TGestEltIndex& g = *fic->GetGestEltIndex();
    const std::vector<QString> avantResultats = Textes(resultats);
    const std::vector<QString> avantNoms = Textes(noms);
    g.SupprimeClefPersNo(7);  // no rows
    vues.Fenetre = nullptr;
    g.SupprimeClefPersNo(1);
    g.VuesRecherche = nullptr;
    g.SupprimeClefPersNo(2);
    EXPECT_EQ(Textes(resultats), avantResultats);
    EXPECT_EQ(Textes(noms), avantNoms);
}

}  // namespace
