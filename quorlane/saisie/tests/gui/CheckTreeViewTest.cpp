#include "quorlane/saisie/Checktreeview.h"

#include "platform/Exceptions.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A tree of roots "A", "B", "C" under a visible window, with what its events report.
class Arbre : public ::testing::Test {
protected:
    void SetUp() override
    {
        arbre.resize(300, 200);
        for (const char16_t* texte : {u"A", u"B", u"C"}) arbre.Add(nullptr, texte, UnicodeString(u"cle") + texte);
        arbre.OnClickCheck = [this](TTreeNode* n) { journal += "+" + arbre.GetInfoOfNode(n)->Texte.q().toStdString(); };
        arbre.OnClickUncheck = [this](TTreeNode* n) { journal += "-" + arbre.GetInfoOfNode(n)->Texte.q().toStdString(); };
        arbre.show();
    }

    // A press in the middle of the label of item i.
    void Presse(int i)
    {
        const TRect t = arbre.DisplayTextRect(arbre.Noeud(i));
        arbre.Appui((t.left + t.right) / 2, (t.top + t.bottom) / 2);
    }

    TCheckTreeView arbre;
    std::string journal;
};

std::string Message(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Exception& e) {
        return e.Message().q().toStdString();
    }
    return "(aucune)";
}

TEST_F(Arbre, KeysCountEveryRecordMadeSinceTheLastClear)
{
    TInfo* premier = arbre.GetInfoOfNode(arbre.Noeud(0));
    delete arbre.Noeud(0);
    EXPECT_EQ(premier->Cle, u"-1");
    TTreeNode* d = arbre.Add(nullptr, u"D", u"");
    EXPECT_EQ(d->text(0), QStringLiteral("3"));
    EXPECT_EQ(arbre.GetCount(), 3);
    EXPECT_EQ(arbre.GetText(0), u"B");

    arbre.Clear();
    EXPECT_EQ(arbre.GetCount(), 0);
    EXPECT_EQ(arbre.Add(nullptr, u"E", u"")->text(0), QStringLiteral("0"));
}

TEST_F(Arbre, DeletingABranchMarksEveryRecordOfIt)
{
    TTreeNode* b = arbre.Noeud(1);
    TTreeNode* enfant = arbre.AddChild(b, u"B1", u"");
    TInfo* infoB = arbre.GetInfoOfNode(b);
    TInfo* infoEnfant = arbre.GetInfoOfNode(enfant);
    std::vector<TTreeNode*> supprimes;
    arbre.OnDeletion = [&](TTreeNode* n) { supprimes.push_back(n); };
    delete b;
    EXPECT_EQ(infoB->Cle, u"-1");
    EXPECT_EQ(infoEnfant->Cle, u"-1");
    EXPECT_EQ(supprimes.size(), 2u);
    EXPECT_EQ(arbre.GetCount(), 2);
}

TEST_F(Arbre, IndexesRunOverAllLevelsInDisplayOrder)
{
    TTreeNode* a1 = arbre.AddChild(arbre.Noeud(0), u"A1", u"");
    arbre.AddChild(a1, u"A11", u"");
    std::vector<std::u16string> textes;
    for (int i = 0; i < arbre.GetCount(); ++i) textes.push_back(arbre.GetText(i).c_str());
    EXPECT_EQ(textes, (std::vector<std::u16string>{u"A", u"A1", u"A11", u"B", u"C"}));
}

TEST_F(Arbre, FailuresRaiseTheirExactMessages)
{
    auto* natif = new QTreeWidgetItem(QStringList{QStringLiteral("x")});
    arbre.addTopLevelItem(natif);
    TCheckTreeView autre;
    TTreeNode* etranger = autre.Add(nullptr, u"Z", u"");
    EXPECT_EQ(Message([&] { arbre.GetText(-1); }), "Index dans le CTV Hors Limite");
    EXPECT_EQ(Message([&] { arbre.SetChecked(4, true); }), "Index dans le CTV Hors Limite");
    EXPECT_EQ(Message([&] { arbre.SetText(4, u"x"); }), "Index dans le CTV Hors Limite!");
    EXPECT_EQ(Message([&] { arbre.GetChecked(3); }), "Ce noeud n'est pas un noeud conforme!");
    EXPECT_EQ(Message([&] { arbre.DisplayTextRect(natif); }), "Ce noeud n'est pas un noeud conforme!");
    EXPECT_EQ(Message([&] { arbre.Exchange(-1, 0); }), "Index hors limites dans le TCheckTreeView::Exchange");
    EXPECT_EQ(Message([&] { arbre.Exchange(0, 4); }), "Index hors limites dans le TCheckTreeView::Exchange");
    // The unchecked accessors and the node lookups pass over such nodes quietly.
    EXPECT_EQ(arbre.GetTextInfo(3), u"");
    EXPECT_EQ(arbre.GetTextInfo(9), u"");
    arbre.SetTextInfo(3, u"y");
    EXPECT_EQ(arbre.GetInfoOfNode(natif), nullptr);
    EXPECT_EQ(arbre.GetInfoOfNode(nullptr), nullptr);
    EXPECT_EQ(arbre.AddChild(etranger, u"W", u""), nullptr);
    EXPECT_EQ(arbre.Add(etranger, u"W", u""), nullptr);
    EXPECT_EQ(arbre.AddChild(nullptr, u"W", u""), nullptr);
    EXPECT_EQ(arbre.GetCount(), 4);
    // A press on a node the control did not make changes nothing and raises nothing.
    const QRect r = arbre.visualItemRect(natif);
    arbre.Appui(r.left() + 40, r.center().y());
    EXPECT_EQ(journal, "");
}

struct CasMarques {
    const char* nom;
    std::function<void(TCheckTreeView&)> actions;
    uint8_t marques;
    int etat;
};

TEST_F(Arbre, SettersFollowTheMarkRules)
{
    const std::vector<CasMarques> cas = {
        {"coche sans boite ni radio", [](TCheckTreeView& a) { a.SetChecked(0, true); }, mqBoite | mqCoche, eiBoiteCochee},
        {"decoche sans boite ni radio", [](TCheckTreeView& a) { a.SetChecked(0, false); }, mqBoite, eiBoiteVide},
        {"coche une radio", [](TCheckTreeView& a) { a.SetRadio(0, true); a.SetChecked(0, true); }, mqRadio | mqCoche, eiRadioCochee},
        {"decoche une radio", [](TCheckTreeView& a) { a.SetRadio(0, true); a.SetChecked(0, false); }, mqRadio, eiRadioVide},
        {"boite remplace radio", [](TCheckTreeView& a) { a.SetRadio(0, true); a.SetChecked(0, true); a.SetBox(0, true); }, mqBoite | mqCoche, eiBoiteCochee},
        {"radio remplace boite", [](TCheckTreeView& a) { a.SetBox(0, true); a.SetRadio(0, true); }, mqRadio, eiRadioVide},
        {"boite otee a une radio", [](TCheckTreeView& a) { a.SetRadio(0, true); a.SetChecked(0, true); a.SetBox(0, false); }, mqRadio | mqCoche, eiRadioCochee},
        {"boite otee, rien ne reste", [](TCheckTreeView& a) { a.SetChecked(0, true); a.SetBox(0, false); }, 0, eiAucune},
        {"radio otee a une boite vide", [](TCheckTreeView& a) { a.SetBox(0, true); a.SetRadio(0, false); }, mqBoite, eiBoiteVide},
        {"radio otee, rien ne reste", [](TCheckTreeView& a) { a.SetRadio(0, true); a.SetChecked(0, true); a.SetRadio(0, false); }, 0, eiAucune},
        {"special decoche", [](TCheckTreeView& a) { a.SetChecked(0, true); a.SetSpecial(0, true); }, mqSpecial | mqBoite, eiBoiteVerte},
        {"special garde la radio", [](TCheckTreeView& a) { a.SetRadio(0, true); a.SetSpecial(0, true); }, mqSpecial | mqBoite | mqRadio, eiBoiteVerte},
        {"coche perd special et radio", [](TCheckTreeView& a) { a.SetRadio(0, true); a.SetSpecial(0, true); a.SetChecked(0, true); }, mqBoite | mqCoche, eiBoiteCochee},
        {"special ote laisse la boite", [](TCheckTreeView& a) { a.SetSpecial(0, true); a.SetSpecial(0, false); }, mqBoite, eiBoiteVide},
        {"special ote d'une radio", [](TCheckTreeView& a) { a.SetRadio(0, true); a.SetSpecial(0, true); a.SetSpecial(0, false); }, mqBoite | mqRadio, eiRadioVide},
        {"boite otee d'un special", [](TCheckTreeView& a) { a.SetSpecial(0, true); a.SetBox(0, false); }, mqSpecial, eiBoiteVerte},
        {"erreur ote resolu", [](TCheckTreeView& a) { a.SetSolved(0, true); a.SetError(0, true); }, mqErreur, eiAucune},
        {"resolu garde erreur", [](TCheckTreeView& a) { a.SetError(0, true); a.SetSolved(0, true); }, mqErreur | mqResolu, eiAucune},
        {"erreur otee", [](TCheckTreeView& a) { a.SetError(0, true); a.SetError(0, false); a.SetSolved(0, false); }, 0, eiAucune},
    };
    for (const CasMarques& c : cas) {
        TCheckTreeView a;
        a.Add(nullptr, u"X", u"");
        a.Add(nullptr, u"Y", u"");
        c.actions(a);
        EXPECT_EQ(a.GetInfoOfNode(a.Noeud(0))->Marques, c.marques) << c.nom;
        EXPECT_EQ(TCheckTreeView::EtatImage(a.Noeud(0)), c.etat) << c.nom;
        // A mark never spreads to another item.
        EXPECT_EQ(a.GetInfoOfNode(a.Noeud(1))->Marques, 0) << c.nom;
    }
}

struct CasAppui {
    const char* nom;
    std::function<void(TCheckTreeView&)> preparation;
    bool coche;
    int etat;
    std::string journal;
};

TEST_F(Arbre, APressOnTheLabelChecksOrUnchecks)
{
    const std::vector<CasAppui> cas = {
        {"boite vide", [](TCheckTreeView& a) { a.SetBox(0, true); }, true, eiBoiteCochee, "+A"},
        {"boite cochee", [](TCheckTreeView& a) { a.SetChecked(0, true); }, false, eiBoiteVide, "-A"},
        {"radio vide", [](TCheckTreeView& a) { a.SetRadio(0, true); }, true, eiRadioCochee, "+A"},
        {"radio cochee", [](TCheckTreeView& a) { a.SetRadio(0, true); a.SetChecked(0, true); }, true, eiRadioCochee, ""},
        {"special", [](TCheckTreeView& a) { a.SetChecked(0, true); a.SetSpecial(0, true); }, true, eiBoiteCochee, "+A"},
        {"sans marque", [](TCheckTreeView&) {}, false, eiAucune, ""},
    };
    for (const CasAppui& c : cas) {
        arbre.Clear();
        for (const char16_t* texte : {u"A", u"B", u"C"}) arbre.Add(nullptr, texte, u"");
        journal.clear();
        c.preparation(arbre);
        Presse(0);
        EXPECT_EQ(arbre.GetChecked(0), c.coche) << c.nom;
        EXPECT_EQ(TCheckTreeView::EtatImage(arbre.Noeud(0)), c.etat) << c.nom;
        EXPECT_EQ(journal, c.journal) << c.nom;
        EXPECT_EQ(arbre.currentItem(), arbre.Noeud(0)) << c.nom;
    }
}

TEST_F(Arbre, APressOutsideTheClickAreaDoesNothing)
{
    arbre.SetBox(0, true);
    const TRect t = arbre.DisplayTextRect(arbre.Noeud(0));
    arbre.Appui(t.right + 30, (t.top + t.bottom) / 2);
    EXPECT_FALSE(arbre.GetChecked(0));
    arbre.SetClickArea(caRight);
    arbre.Appui(t.right + 30, (t.top + t.bottom) / 2);
    EXPECT_TRUE(arbre.GetChecked(0));
    EXPECT_EQ(journal, "+A");
    // The state picture itself counts only for caCheckBox and the item areas.
    arbre.SetClickArea(caCheckBox);
    arbre.Appui(t.left - 8, (t.top + t.bottom) / 2);
    EXPECT_FALSE(arbre.GetChecked(0));
}

TEST_F(Arbre, ExclusiveCheckUnchecksEveryItemFirst)
{
    arbre.SetMultiCheck(false);
    arbre.SetChecked(1, true);
    arbre.SetBox(2, true);
    journal.clear();
    Presse(2);
    EXPECT_EQ(journal, "-A-B-C+C");
    EXPECT_FALSE(arbre.GetChecked(0));
    EXPECT_FALSE(arbre.GetChecked(1));
    EXPECT_TRUE(arbre.GetChecked(2));
}

TEST_F(Arbre, APressOnAParentTogglesItsBranch)
{
    arbre.AddChild(arbre.Noeud(0), u"A1", u"");
    Presse(0);
    EXPECT_TRUE(arbre.Noeud(0)->isExpanded());
    Presse(0);
    EXPECT_FALSE(arbre.Noeud(0)->isExpanded());
}

TEST_F(Arbre, RightAlignedPressesAreMirrored)
{
    arbre.Alignement = alignRight;
    arbre.SetBox(1, true);
    const TRect t = arbre.DisplayTextRect(arbre.Noeud(1));
    const int largeur = arbre.viewport()->width();
    // Where the label shows once mirrored.
    const int gauche = largeur - t.right - arbre.LargeurEtat();
    arbre.Appui(gauche + t.Width() / 2, (t.top + t.bottom) / 2);
    EXPECT_TRUE(arbre.GetChecked(1));
    arbre.Appui(5, (t.top + t.bottom) / 2);
    EXPECT_TRUE(arbre.GetChecked(1));
}

TEST_F(Arbre, CheckAllAndUncheckAllReportEveryItem)
{
    arbre.SetRadio(1, true);
    arbre.CheckAll();
    EXPECT_EQ(journal, "+A+B+C");
    EXPECT_TRUE(arbre.GetBox(0));
    EXPECT_TRUE(arbre.GetRadio(1));
    EXPECT_TRUE(arbre.GetChecked(2));
    journal.clear();
    arbre.UncheckAll();
    EXPECT_EQ(journal, "-A-B-C");
    EXPECT_FALSE(arbre.GetChecked(1));
}

TEST_F(Arbre, ExchangeSwapsRecordsAndStates)
{
    arbre.SetChecked(0, true);
    arbre.SetError(0, true);
    arbre.Exchange(1, 1);
    EXPECT_EQ(arbre.GetText(1), u"B");
    arbre.Exchange(0, 2);
    EXPECT_EQ(arbre.GetText(0), u"C");
    EXPECT_EQ(arbre.GetText(2), u"A");
    EXPECT_TRUE(arbre.GetChecked(2));
    EXPECT_TRUE(arbre.GetError(2));
    EXPECT_EQ(TCheckTreeView::EtatImage(arbre.Noeud(2)), eiBoiteCochee);
    EXPECT_EQ(TCheckTreeView::EtatImage(arbre.Noeud(0)), eiAucune);
}

TEST_F(Arbre, LookupsFindTheFirstMatchInIndexOrder)
{
    arbre.SetText(2, u"A");
    TTreeNode* enfant = arbre.AddChild(arbre.Noeud(1), u"", u"cleB");
    EXPECT_EQ(arbre.GetNodeOf(u"A", u""), arbre.Noeud(0));
    EXPECT_EQ(arbre.GetNodeOf(u"A", u"cleC"), arbre.Noeud(3));
    EXPECT_EQ(arbre.GetNodeOf(u"A", u"cleB"), nullptr);
    EXPECT_EQ(arbre.GetNodeOfLibelle(u"cleB"), arbre.Noeud(1));
    EXPECT_EQ(arbre.GetNodeOfLibelle(u""), nullptr);
    EXPECT_EQ(arbre.GetEmptyNodeOfLibelle(u"cleB"), enfant);
    EXPECT_EQ(arbre.GetEmptyNodeOfLibelle(u""), nullptr);
    EXPECT_EQ(arbre.GetFirstChildOfLibelle(u"cleB"), enfant);
    EXPECT_EQ(arbre.GetFirstChildOfLibelle(u"cleA"), nullptr);
}

TEST_F(Arbre, SiblingPositions)
{
    TTreeNode* a = arbre.Noeud(0);
    TTreeNode* a1 = arbre.AddChild(a, u"A1", u"");
    TTreeNode* a2 = arbre.AddChild(a, u" ", u"");
    TTreeNode* a3 = arbre.AddChild(a, u"", u"");
    struct Cas {
        TTreeNode* noeud;
        bool premier, dernier, dernierEcrit;
    };
    for (const Cas& c : std::vector<Cas>{{a, true, false, false},
                                         {a1, true, false, true},
                                         {a2, false, false, true},
                                         {a3, false, true, true},
                                         {arbre.topLevelItem(2), false, true, true}}) {
        EXPECT_EQ(arbre.IsFirstChildren(c.noeud), c.premier) << c.noeud->text(0).toStdString();
        EXPECT_EQ(arbre.IsLastChildren(c.noeud), c.dernier) << c.noeud->text(0).toStdString();
        EXPECT_EQ(arbre.IsLastChildrenWritten(c.noeud), c.dernierEcrit) << c.noeud->text(0).toStdString();
    }
}

TEST_F(Arbre, HitsOnTheDisplayedLabelCountAsItem)
{
    arbre.SetText(0, u"Un libellé bien plus long que la clé");
    arbre.SetBox(0, true);
    const TRect t = arbre.DisplayTextRect(arbre.Noeud(0));
    const int y = (t.top + t.bottom) / 2;
    EXPECT_EQ(arbre.GetHitTestInfoAt(t.right, y), htOnLabel | htOnItem);
    EXPECT_EQ(arbre.GetHitTestInfoAt(t.right + 1, y), htOnRight);
    EXPECT_EQ(arbre.GetHitTestInfoAt(t.left - 4, y), htOnStateIcon | htOnItem);
    EXPECT_EQ(arbre.GetHitTestInfoAt(3, y), htOnIndent);
    EXPECT_EQ(arbre.GetHitTestInfoAt(3, -1), htAbove);
    EXPECT_EQ(arbre.GetHitTestInfoAt(3, 190), htNowhere);

    struct Cas {
        TClickArea zone;
        THitTests hits;
        bool ok;
    };
    for (const Cas& c : std::vector<Cas>{{caItem, htOnItem | htOnLabel, true},  {caItem, htOnRight, false},
                                         {caLabel, htOnLabel, true},            {caCheckBox, htOnItem, false},
                                         {caCheckBox, htOnStateIcon, true},     {caRect, htOnRight, true},
                                         {caRect, htOnIndent, true},            {caRect, htOnLabel, false},
                                         {caButton, htOnButton, true},          {caIcon, htOnLabel, false},
                                         {caIndent, htOnIndent, true},          {caRight, htOnItem, false}}) {
        arbre.SetClickArea(c.zone);
        EXPECT_EQ(arbre.ClickOk(c.hits), c.ok) << c.zone << " " << c.hits;
    }
}

TEST(CheckTreeViewOutils, DotLinesSkipEveryOtherPixelAndTheLastOne)
{
    struct Cas {
        int x1, y1, x2, y2;
        bool trace;
        std::vector<QPoint> noirs;
    };
    const std::vector<Cas> cas = {
        {2, 1, 2, 7, true, {{2, 1}, {2, 3}, {2, 5}}},
        {2, 7, 2, 1, true, {{2, 1}, {2, 3}, {2, 5}}},
        {1, 4, 6, 4, true, {{1, 4}, {3, 4}, {5, 4}}},
        {1, 1, 5, 5, false, {}},
    };
    TCheckTreeView arbre;
    for (const Cas& c : cas) {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TCanvas canvas(&image);
            canvas.Pen.Color = clBlack;
            EXPECT_EQ(arbre.DrawHorzOrVertDotLine(canvas, c.x1, c.y1, c.x2, c.y2), c.trace);
        }
        std::vector<QPoint> noirs;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                if (image.pixelColor(x, y) == Qt::black) noirs.emplace_back(x, y);
        EXPECT_EQ(noirs, c.noirs) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

TEST(CheckTreeViewOutils, LabelsAreCutToTheControl)
{
    // Ten pixels a character.
    const auto mesure = [](const UnicodeString& t) { return 10 * t.Length(); };
    struct Cas {
        const char16_t* texte;
        int x;
        int largeur;
        const char16_t* attendu;
        int xAttendu;
    };
    const std::vector<Cas> cas = {
        {u"Dupont", 10, 100, u"Dupont", 10},
        {u"Dupont", 50, 100, u"Du...", 50},
        {u"A", 120, 100, u"...", 120},
        {u"Dupont", 150, 100, u"Du...", 150},
        {u"Dupontel", -20, 100, u"Dup...", 0},
        {u"Dupont", -200, 100, u"Du...", 0},
    };
    for (const Cas& c : cas) {
        int x = c.x;
        const UnicodeString texte = c.texte;
        EXPECT_EQ(AjusteTexteLargeur(texte, mesure(texte), x, c.largeur, mesure), c.attendu) << UnicodeString(c.texte).q().toStdString() << " " << c.x;
        EXPECT_EQ(x, c.xAttendu) << UnicodeString(c.texte).q().toStdString() << " " << c.x;
    }
}

TEST(CheckTreeViewOutils, SansBlancRemovesEveryBlank)
{
    for (const auto& [texte, attendu] : std::vector<std::pair<const char*, const char*>>{
             {"", ""}, {"   ", ""}, {" de la Fontaine ", "delaFontaine"}, {"a\tb", "a\tb"}})
        EXPECT_EQ(SansBlanc(AnsiString(texte)), AnsiString(attendu)) << texte;
}

// The rows as drawn, the tree shown at a fixed size.
QImage Rendu(TCheckTreeView& arbre)
{
    arbre.resize(300, 120);
    arbre.show();
    return arbre.viewport()->grab().toImage();
}

TEST(CheckTreeViewDessin, AnExpandedNodeShowsItsTextUpToTheColon)
{
    auto prepare = [](TCheckTreeView& arbre, const char16_t* texte, bool ouvert) {
        TTreeNode* n = arbre.Add(nullptr, texte, u"");
        arbre.AddChild(n, u"enfant", u"");
        n->setExpanded(ouvert);
    };
    TCheckTreeView avecAnnee, sansAnnee, fermeAvec, fermeSans;
    prepare(avecAnnee, u"Mariage:1950", true);
    prepare(sansAnnee, u"Mariage", true);
    prepare(fermeAvec, u"Mariage:1950", false);
    prepare(fermeSans, u"Mariage", false);
    EXPECT_EQ(Rendu(avecAnnee), Rendu(sansAnnee));
    EXPECT_NE(Rendu(fermeAvec), Rendu(fermeSans));
}

TEST(CheckTreeViewDessin, MarksAndBackgroundsFollowTheItem)
{
    TCheckTreeView arbre;
    arbre.Add(nullptr, u"erreur", u"");
    arbre.Add(nullptr, u"resolu", u"");
    arbre.Add(nullptr, u"simple", u"");
    arbre.SetError(0, true);
    arbre.SetSolved(1, true);
    QImage image = Rendu(arbre);
    const QImage marqueErreur = QImage(QStringLiteral(":/quorlane/ERRORBOX")).convertToFormat(image.format());
    const QImage marqueResolu = QImage(QStringLiteral(":/quorlane/SOLVEDBOX")).convertToFormat(image.format());
    ASSERT_FALSE(marqueErreur.isNull());
    const int S = arbre.LargeurEtat();
    for (int i = 0; i < 3; ++i) {
        const TRect t = arbre.DisplayTextRect(arbre.Noeud(i));
        const QImage colonne = image.copy(0, t.top, S, S);
        EXPECT_EQ(colonne == marqueErreur, i == 0) << i;
        EXPECT_EQ(colonne == marqueResolu, i == 1) << i;
    }
    // The row right of the label takes the item's colour.
    const auto fond = [&](int i) { return image.pixelColor(290, arbre.DisplayTextRect(arbre.Noeud(i)).top + 3); };
    EXPECT_EQ(fond(0), ToQColor(arbre.ErrorColor()));
    EXPECT_EQ(fond(1), ToQColor(arbre.SolvedColor));
    EXPECT_EQ(fond(2), ToQColor(ColorToRGB(clBtnFace)));

    // Without the mark column the marks go and the row starts at the label.
    arbre.HideError = true;
    image = arbre.viewport()->grab().toImage();
    EXPECT_NE(image.copy(0, arbre.DisplayTextRect(arbre.Noeud(0)).top, S, S), marqueErreur);

    // Mirrored, the mark column is at the right edge.
    arbre.HideError = false;
    arbre.Alignement = alignRight;
    image = arbre.viewport()->grab().toImage();
    const int largeur = arbre.viewport()->width();
    EXPECT_EQ(image.copy(largeur - S, arbre.DisplayTextRect(arbre.Noeud(0)).top, S, S), marqueErreur);
}

TEST(CheckTreeViewDessin, AResizeIsReportedToTheOwner)
{
    TCheckTreeView arbre;
    arbre.show();
    int tailles = 0;
    arbre.OnResize = [&](QObject* sender) {
        EXPECT_EQ(sender, &arbre);
        ++tailles;
    };
    arbre.resize(180, 90);
    EXPECT_EQ(tailles, 1);
}

TEST(CheckTreeViewDessin, TheTopItemChangeIsReported)
{
    TCheckTreeView arbre;
    for (int i = 0; i < 40; ++i) arbre.Add(nullptr, UnicodeString::IntToStr(i), u"");
    int changements = 0;
    arbre.OnTopItemChange = [&](QObject* sender) {
        EXPECT_EQ(sender, &arbre);
        ++changements;
    };
    Rendu(arbre);
    EXPECT_EQ(changements, 1);
    arbre.viewport()->grab();
    EXPECT_EQ(changements, 1);
    arbre.scrollToItem(arbre.Noeud(39));
    arbre.viewport()->grab();
    EXPECT_EQ(changements, 2);
}

}  // namespace
