#include "quorlane/saisie/Teditperson.h"

#include "Formulaire.h"
#include "ListeMemoire.h"
#include "pramine/Editdate.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace {

// One text per field, each one its field accepts and gives back unchanged.
const std::array<const char16_t*, etCount> kPersonne = {
    u"DUVAL",          u"Jean Marie",      u"M",  u"c",      u"R",   u"12 Vendémiaire an III",
    u"Marmande",       u"nt",              u"G",  u"3/4/1850", u"Agen", u"Notaire",
    u"Ajouter une résidence", u"ca",       u"A",  u"1830",   u"Tonneins", u"Le Moulin",
};

// What every field gives while nothing is entered.
std::vector<QString> ChampsVides()
{
    std::vector<QString> textes(etCount);
    textes[etSex] = QStringLiteral("?");
    for (int n : {etBirthFormatDate, etDeathFormatDate, etResidenceFormatDate}) textes[n] = QStringLiteral("G");
    textes[etListResidence] = QStringLiteral("Ajouter une résidence");
    return textes;
}

class EditPersonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        personne = new TEditPerson(&form);
        personne->setGeometry(0, 0, 400, 300);
        personne->Loaded();
        form.Montrer();
    }
    QComboBox* Combo(int field) const { return qobject_cast<QComboBox*>(personne->GetCtrl(field)); }
    QLineEdit* Edit(int field) const { return qobject_cast<QLineEdit*>(personne->GetCtrl(field)); }
    std::vector<QString> Champs() const
    {
        std::vector<QString> textes;
        for (int n = 0; n < etCount; ++n) textes.push_back(personne->GetField(n).q());
        return textes;
    }

    TFormulaire form;
    TEditPerson* personne = nullptr;
};

TEST_F(EditPersonTest, FreshControlHoldsEveryFieldWithDefaultContent)
{
    TEditPerson neuf;
    EXPECT_EQ(neuf.GetEditLayout(), elNone);
    EXPECT_FALSE(neuf.GetFlatEdits());
    EXPECT_EQ(neuf.GetCompleteListCtrl(), nullptr);
    for (int n = 0; n < etCount; ++n) EXPECT_NE(neuf.GetCtrl(n), nullptr) << n;
    EXPECT_EQ(neuf.GetCtrl(-1), nullptr);
    EXPECT_EQ(neuf.GetCtrl(etCount), nullptr);
    EXPECT_EQ(neuf.GetCtrl(etBirthDate)->width(), 72);
    EXPECT_EQ(neuf.GetCtrl(etDeathDate)->width(), 72);

    // The default content waits for the first showing, and comes only once.
    auto* sexe = qobject_cast<QComboBox*>(neuf.GetCtrl(etSex));
    EXPECT_EQ(sexe->count(), 0);
    neuf.SetVisible(false);
    ASSERT_EQ(sexe->count(), 3);
    neuf.SetVisible(false);
    EXPECT_EQ(sexe->count(), 3);

    std::vector<QString> textes;
    for (int n = 0; n < etCount; ++n) textes.push_back(neuf.GetField(n).q());
    EXPECT_EQ(textes, ChampsVides());
}

TEST_F(EditPersonTest, EachFieldRoundTripsAndSetsOnlyItself)
{
    for (int n = 0; n < etCount; ++n) {
        SCOPED_TRACE(n);
        std::vector<QString> avant = Champs();
        personne->SetField(n, kPersonne[n]);
        avant[n] = QString::fromUtf16(kPersonne[n]);
        EXPECT_EQ(Champs(), avant);
    }
    // Out of range: nothing set, nothing given.
    const std::vector<QString> tous = Champs();
    for (int n : {-1, int(etCount), 100}) {
        personne->SetField(n, u"X"_qs);
        EXPECT_EQ(personne->GetField(n).q(), QString());
    }
    EXPECT_EQ(Champs(), tous);
}

TEST_F(EditPersonTest, SexAndActsTravelAsCodes)
{
    struct Cas {
        const char16_t* code;
        const char16_t* entree;
    };
    for (const Cas& c : {Cas{u"?", u"Inconnu"}, Cas{u"F", u"Féminin"}, Cas{u"M", u"Masculin"}}) {
        personne->SetField(etSex, c.code);
        EXPECT_EQ(Combo(etSex)->currentText(), QString::fromUtf16(c.entree));
    }
    for (const Cas& c : {Cas{u"al", u"al  : Archive en ligne"}, Cas{u"<", u"<   : avant"},
                         Cas{u">", u">   : après"}, Cas{u"nt", u"nt  : non trouvé"}, Cas{u"", u""}}) {
        personne->SetField(etDeathActe, c.code);
        EXPECT_EQ(Combo(etDeathActe)->currentText(), QString::fromUtf16(c.entree));
        EXPECT_EQ(personne->GetField(etDeathActe).q(), QString::fromUtf16(c.code));
    }
}

TEST_F(EditPersonTest, ActListsOpenWideEnoughForTheirEntries)
{
    QComboBox* acte = Combo(etBirthActe);
    acte->setFixedWidth(40);
    acte->showPopup();
    EXPECT_GT(acte->view()->minimumWidth(), acte->fontMetrics().horizontalAdvance(u"rc  : recherche en cours"_qs));
    acte->hidePopup();
}

TEST(EditPersonActes, ListsGiveAnEmptyEntryFirstAndTrimmedElements)
{
    QComboBox combo;
    combo.addItem(u"ancien"_qs);
    TEditPerson::InitListActes(&combo, UnicodeString());
    ASSERT_EQ(combo.count(), 10);
    EXPECT_EQ(combo.itemText(0), QString());
    EXPECT_EQ(combo.itemText(6), u"<   : avant"_qs);
    EXPECT_EQ(combo.itemText(7), u">   : après"_qs);
    EXPECT_EQ(combo.currentIndex(), 0);

    combo.setCurrentIndex(3);
    TEditPerson::InitListActes(&combo, u"x : un, y : deux"_qs);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), u"x : un"_qs);
    EXPECT_EQ(combo.itemText(2), u"y : deux"_qs);
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST_F(EditPersonTest, ChangeQueriesMeasureInputAgainstWhatTheOwnerPut)
{
    // Fresh: empty texts match the empty remembered ones; "Inconnu" differs from no sex at all.
    EXPECT_FALSE(personne->GetNameChange());
    EXPECT_FALSE(personne->GetFirstNameChange());
    EXPECT_TRUE(personne->GetSexChange());

    personne->SetField(etName, u"DUVAL"_qs);
    personne->SetField(etFirstName, u"Jean"_qs);
    personne->SetField(etSex, u"F"_qs);
    for (int n = 0; n < etCount; ++n) EXPECT_FALSE(personne->GetChangeField(n)) << n;

    struct Cas {
        int field;
        std::function<void()> saisie;
        std::array<bool, 3> attendu;  // surname, first names, sex
    };
    const Cas cas[] = {
        {etFirstName, [this] { Edit(etFirstName)->setText(u"Jeanne"_qs); }, {false, true, false}},
        {etName, [this] { Edit(etName)->setText(u"Duval"_qs); }, {true, false, false}},
        {etSex, [this] { Combo(etSex)->setCurrentIndex(1); }, {false, false, true}},
        {etProfession, [this] { Edit(etProfession)->setText(u"Notaire"_qs); }, {false, false, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.field);
        personne->SetField(etName, u"DUVAL"_qs);
        personne->SetField(etFirstName, u"Jean"_qs);
        personne->SetField(etSex, u"F"_qs);
        c.saisie();
        EXPECT_EQ(personne->GetNameChange(), c.attendu[0]);
        EXPECT_EQ(personne->GetFirstNameChange(), c.attendu[1]);
        EXPECT_EQ(personne->GetSexChange(), c.attendu[2]);
        for (int n = 0; n < 3; ++n) EXPECT_EQ(personne->GetChangeField(n), c.attendu[static_cast<std::size_t>(n)]);
    }
    EXPECT_FALSE(personne->GetChangeField(etBirthActe));
    EXPECT_FALSE(personne->GetChangeField(-1));

    // Clearing keeps what the owner put, so the emptied fields now count as changed.
    personne->Clear();
    EXPECT_TRUE(personne->GetNameChange());
    EXPECT_TRUE(personne->GetFirstNameChange());
    EXPECT_TRUE(personne->GetSexChange());
}

TEST_F(EditPersonTest, EmptinessIgnoresCalendarsChoicesAndInStrictModeTheOwnersSurname)
{
    struct Cas {
        int field;
        const char16_t* text;
        bool vide;        // IsEmpty(false)
        bool videStrict;  // IsEmpty(true)
    };
    const Cas cas[] = {
        {-1, u"", true, true},
        {etName, u"DUVAL", true, false},
        {etBirthFormatDate, u"R", true, true},
        {etResidenceFormatDate, u"H", true, true},
        {etSex, u"M", true, true},
        {etBirthActe, u"al", true, true},
        {etBirthDate, u"1850", false, false},
        {etResidencePlaceBis, u"Le Moulin", false, false},
        {etResidenceActe, u"ca", false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.field);
        personne->SetField(etName, UnicodeString());
        personne->Clear();
        personne->SetField(c.field, c.text);
        EXPECT_EQ(personne->IsEmpty(false), c.vide);
        EXPECT_EQ(personne->IsEmpty(true), c.videStrict);
    }

    // The surname put by the owner, then typed over or completed with first names.
    personne->Clear();
    personne->SetField(etName, u"DUVAL"_qs);
    form.Entrer(Edit(etFirstName));
    QTest::keyClicks(Edit(etFirstName), u"jean"_qs);
    EXPECT_FALSE(personne->IsEmpty(false));
    EXPECT_FALSE(personne->IsEmpty(true));
    personne->Clear();
    Edit(etName)->setText(u"MARTIN"_qs);
    EXPECT_FALSE(personne->IsEmpty(false));
}

TEST_F(EditPersonTest, ClearEmptiesEveryFieldAndRebuildsTheResidenceList)
{
    for (int n = 0; n < etCount; ++n) personne->SetField(n, kPersonne[n]);
    QComboBox* residences = Combo(etListResidence);
    residences->addItem(u"Agen, 1830"_qs, QVariantList{3, 1, 1, -1, 0});
    residences->addItem(u"Nérac, 1840"_qs);
    residences->setCurrentIndex(2);

    personne->Clear();
    EXPECT_EQ(Champs(), ChampsVides());
    ASSERT_EQ(residences->count(), 1);
    EXPECT_EQ(residences->itemData(0).toList(), (QVariantList{-1, 0, 0, -1, 0}));
    EXPECT_EQ(Combo(etBirthActe)->count(), 10);
    EXPECT_TRUE(personne->IsEmpty(true));
}

TEST_F(EditPersonTest, EventsComeFromTheControlAndTheOptionsButton)
{
    std::vector<std::pair<QObject*, int>> sexes;
    int noms = 0;
    int entrees = 0;
    int actes = 0;
    QObject* options = nullptr;
    personne->OnChangeSex = [&](QObject* sender, int sexe) { sexes.emplace_back(sender, sexe); };
    personne->OnChangeName = [&](QObject* sender) { noms += sender == personne; };
    personne->OnEnterName = [&](QObject* sender) { entrees += sender == personne; };
    personne->OnChangeDeathActe = [&](QObject* sender) { actes += sender == personne; };
    personne->OnEditCurPerson = [&](QObject* sender) { options = sender; };

    personne->SetField(etSex, u"M"_qs);
    personne->SetField(etSex, u"M"_qs);
    EXPECT_EQ(sexes, (std::vector<std::pair<QObject*, int>>{{personne, 1}, {personne, 1}}));
    form.Entrer(Edit(etName));
    QTest::keyClicks(Edit(etName), u"ab"_qs);
    EXPECT_EQ(entrees, 1);
    EXPECT_EQ(noms, 2);
    personne->SetField(etDeathActe, u"e"_qs);
    EXPECT_EQ(actes, 1);
    QTest::mouseClick(personne->ButtonOptions(), Qt::LeftButton);
    EXPECT_EQ(options, personne->ButtonOptions());
}

TEST_F(EditPersonTest, FocusCountsOnFieldsOnly)
{
    EXPECT_FALSE(personne->HasFocus());
    personne->OnClickChpSupp(nullptr);
    QApplication::processEvents();
    for (QWidget* bouton : {static_cast<QWidget*>(personne->ButtonOptions()),
                            static_cast<QWidget*>(personne->ButtonChampsSupp())}) {
        form.Entrer(bouton);
        EXPECT_FALSE(personne->HasFocus());
    }
    for (int n : {etName, etSex, etResidenceDate, etResidencePlaceBis}) {
        form.Entrer(personne->GetCtrl(n));
        EXPECT_TRUE(personne->HasFocus()) << n;
    }
}

TEST_F(EditPersonTest, AdditionalFieldsShowAndHideTogether)
{
    auto montres = [this] {
        std::vector<bool> visibles;
        for (int i = 0; i < 10; ++i) visibles.push_back(personne->Row(i)->isVisible());
        return visibles;
    };
    const std::vector<bool> base(5, true);
    std::vector<bool> cache = base;
    cache.insert(cache.end(), 5, false);
    EXPECT_EQ(montres(), cache);
    EXPECT_EQ(personne->ButtonChampsSupp()->text(), u"+ Champs Supp."_qs);
    QTest::mouseClick(personne->ButtonChampsSupp(), Qt::LeftButton);
    EXPECT_EQ(montres(), std::vector<bool>(10, true));
    EXPECT_EQ(personne->ButtonChampsSupp()->text(), u"- Champs Supp."_qs);
    QTest::mouseClick(personne->ButtonChampsSupp(), Qt::LeftButton);
    EXPECT_EQ(montres(), cache);
}

TEST_F(EditPersonTest, SettingsReachTheirSubControls)
{
    for (bool plat : {true, true, false}) {
        personne->SetFlatEdits(plat);
        EXPECT_EQ(personne->GetFlatEdits(), plat);
        for (int n = 0; n < etCount; ++n) {
            QWidget* c = personne->GetCtrl(n);
            auto* edit = qobject_cast<QLineEdit*>(c);
            auto* combo = qobject_cast<QComboBox*>(c);
            EXPECT_EQ(edit ? edit->hasFrame() : combo->hasFrame(), !plat) << n;
        }
    }

    TEnveloppeFormListes enveloppe(nullptr, u"Logiciel\\Essai"_qs);
    TListeMinimale liste;
    personne->SetCompleteListCtrl(&enveloppe);
    EXPECT_EQ(personne->GetCompleteListCtrl(), &enveloppe);
    std::vector<int> atteints;
    for (int n = 0; n < etCount; ++n) {
        personne->SetCompleteList(n, &liste);
        auto* divers = qobject_cast<TEditDivers*>(personne->GetCtrl(n));
        if (!divers) continue;
        EXPECT_EQ(divers->EnveloppeFenetreListes, &enveloppe);
        EXPECT_EQ(divers->GestionListe(), &liste);
        atteints.push_back(n);
    }
    EXPECT_EQ(atteints, (std::vector<int>{0, 1, 6, 10, 11, 13, 16, 17}));
    personne->SetCompleteList(-1, &liste);
    for (int n : atteints) personne->SetCompleteList(n, nullptr);
}

TEST_F(EditPersonTest, LayoutIsRecordedAndRowsTakeItsHeight)
{
    personne->SetEditLayout(elVertAlMaxWidth);
    EXPECT_EQ(personne->GetEditLayout(), elVertAlMaxWidth);
    EXPECT_EQ(personne->Row(0)->height(), 25 * personne->logicalDpiX() / 96);
    std::set<int> largeurs;
    for (const QLabel* label : personne->findChildren<QLabel*>()) {
        if (label->text().contains(u':')) largeurs.insert(label->minimumWidth());
    }
    ASSERT_EQ(largeurs.size(), 1u);
    EXPECT_GE(*largeurs.begin(), personne->fontMetrics().horizontalAdvance(u"Naissance, Date :"_qs));
    personne->SetEditLayout(elHorzAl);
    EXPECT_EQ(personne->GetEditLayout(), elHorzAl);
    EXPECT_EQ(personne->Row(0)->maximumHeight(), 50 * personne->logicalDpiX() / 96);
    EXPECT_TRUE(personne->isVisible());
    personne->SetEditLayout(elNone);
    EXPECT_EQ(personne->GetEditLayout(), elNone);
}

TEST_F(EditPersonTest, AlignmentsSetByHandLeaveNoLayoutAndTheSexOnTheLeft)
{
    auto alignement = [](QWidget* cell) {
        QLayout* rangee = cell->parentWidget()->layout();
        return rangee->itemAt(rangee->indexOf(cell))->alignment();
    };
    personne->SetEditLayout(elVertAlMaxWidth);
    personne->SetAlignLabels(Qt::AlignRight);
    EXPECT_EQ(personne->GetEditLayout(), elNone);
    EXPECT_EQ(personne->GetAlignLabels(), Qt::AlignRight);

    personne->SetEditLayout(elVertAlMaxWidth);
    personne->SetAlignEdits(Qt::AlignRight);
    EXPECT_EQ(personne->GetEditLayout(), elNone);
    EXPECT_EQ(personne->GetAlignEdits(), Qt::AlignRight);
    EXPECT_EQ(alignement(personne->GetCtrl(etSex)), Qt::AlignLeft);
    EXPECT_EQ(alignement(personne->GetCtrl(etProfession)), Qt::AlignRight);
    EXPECT_EQ(alignement(personne->GetCtrl(etName)->parentWidget()), Qt::AlignRight);
}

}  // namespace
