#include "quorlane/saisie/Editdivers.h"
#include "quorlane/saisie/Enveloppeformlistes.h"
#include "quorlane/saisie/Formlistes.h"

#include "Formulaire.h"
#include "ListeMemoire.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

const UnicodeString BaseRegistre = u"Software\\VORZ\\TestFenetre\\";
const UnicodeString CleReglages = u"Software\\VORZ\\TestFenetre\\Saisie";

class FormListesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Registre().DeleteKey(CleReglages);
        nom = Champ(tedNom, 10);
        lieu = Champ(tedLieu, 60);
        autre = new QLineEdit(&form);
        autre->setGeometry(10, 200, 200, 24);
    }
    void TearDown() override { Registre().DeleteKey(CleReglages); }
    static void EcrireReglage(const std::function<void(TRegistry&)>& ecrire)
    {
        TRegistry registre;
        registre.SetRootKey(HKEY_CURRENT_USER);
        ASSERT_TRUE(registre.OpenKey(CleReglages, true));
        ecrire(registre);
    }
    // The disposition written in the settings, -1 when none is.
    static int ModeAffEcrit()
    {
        TRegistry registre;
        registre.SetRootKey(HKEY_CURRENT_USER);
        if (!registre.OpenKeyReadOnly(CleReglages) || !registre.ValueExists(u"ModeAff")) return -1;
        return registre.ReadInteger(u"ModeAff");
    }
    static TRegistry& Registre()
    {
        static TRegistry registre;
        registre.SetRootKey(HKEY_CURRENT_USER);
        return registre;
    }
    TEditDivers* Champ(TypeEditDivers kind, int y) { return NouveauChamp(&form, kind, y, &liste, &enveloppe); }
    TFormListes* Ouvrir(TEditDivers* champ)
    {
        if (!enveloppe.FormListes()) enveloppe.Create();
        form.Montrer();
        form.Entrer(champ);
        champ->AfficheListes();
        return enveloppe.FormListes();
    }
    std::vector<TMessageBoxRequest> Avertissements(const std::function<void()>& action)
    {
        const TMessageBoxResponder reponses;
        action();
        return reponses.Requests();
    }

    // The lists and the holder outlive the form's fields.
    TListeMemoire liste;
    TEnveloppeFormListes enveloppe{nullptr, BaseRegistre};
    TFormulaire form;
    TEditDivers* nom = nullptr;
    TEditDivers* lieu = nullptr;
    QLineEdit* autre = nullptr;
};

TEST_F(FormListesTest, TheDispositionIsReadAtTheFirstShowingAndWrittenOnceApplied)
{
    EcrireReglage([](TRegistry& r) { r.WriteInteger(u"ModeAff", 1); });
    TFormListes* fenetre = Ouvrir(nom);
    EXPECT_EQ(fenetre->Disposition(), 1);
    EXPECT_TRUE(fenetre->iMode2->isVisibleTo(fenetre));
    EXPECT_FALSE(fenetre->iMode1->isVisibleTo(fenetre));
    EXPECT_FALSE(fenetre->PageControlListes->isVisibleTo(fenetre));
    fenetre->iMode2->click();
    EXPECT_EQ(fenetre->Disposition(), 2);
    EXPECT_TRUE(fenetre->iMode1->isVisibleTo(fenetre));
    EXPECT_TRUE(fenetre->PageControlListes->isVisibleTo(fenetre));
    enveloppe.Destroy();
    EXPECT_EQ(ModeAffEcrit(), 2);
}

TEST_F(FormListesTest, WithoutSettingsTheTabsComeFirstAndNothingIsWrittenBeforeTheyAreApplied)
{
    enveloppe.Create();
    enveloppe.Destroy();
    EXPECT_EQ(ModeAffEcrit(), -1);
    TRegistry registre;
    registre.SetRootKey(HKEY_CURRENT_USER);
    EXPECT_TRUE(registre.OpenKeyReadOnly(CleReglages) && registre.ValueExists(u"cbShowAuto"));
    TFormListes* fenetre = Ouvrir(nom);
    EXPECT_EQ(fenetre->Disposition(), 2);
    enveloppe.Destroy();
    EXPECT_EQ(ModeAffEcrit(), 2);
}

TEST(PlacementDisposition2, AboveElseRightElseLeftElseBelowShortened)
{
    const QRect ecran(0, 0, 1000, 800);
    struct Cas {
        const char* quoi;
        QSize fenetre;
        QRect champ;
        QRect attendu;
    };
    const Cas cas[] = {
        {"room above", {500, 200}, {300, 400, 200, 24}, {300, 200, 500, 200}},
        {"near the top: right", {500, 200}, {100, 50, 200, 24}, {300, 0, 500, 200}},
        {"near the top-right corner: left", {500, 200}, {700, 50, 200, 24}, {200, 0, 500, 200}},
        {"neither: below", {500, 200}, {100, 50, 850, 24}, {100, 74, 500, 200}},
        {"below, upper half: cut at the bottom", {500, 700}, {100, 150, 850, 24}, {100, 174, 500, 626}},
        {"below, lower half: above the field", {500, 600}, {100, 500, 850, 24}, {100, 0, 500, 500}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(PlacementDisposition2(c.fenetre, c.champ, ecran), c.attendu);
    }
}

TEST_F(FormListesTest, TheFirstDispositionTakesTheWorkAreaHeightRightOfTheForm)
{
    EcrireReglage([](TRegistry& r) { r.WriteInteger(u"ModeAff", 1); });
    TFormListes* fenetre = Ouvrir(nom);
    const QRect zone = nom->screen()->availableGeometry();
    EXPECT_EQ(fenetre->y(), zone.top());
    EXPECT_EQ(fenetre->height(), zone.height());
    const int droiteForm = form.frameGeometry().left() + form.frameGeometry().width();
    const int attendu = std::min(droiteForm, zone.left() + zone.width() - fenetre->width());
    EXPECT_EQ(fenetre->x(), attendu);
}

TEST_F(FormListesTest, APlaceFieldShowsTheReferencePartsAndANameItsEquivalences)
{
    liste.Globale = {QStringLiteral("DUPONT")};
    TFormListes* fenetre = Ouvrir(lieu);
    EXPECT_EQ(fenetre->TitleBar->text(), QStringLiteral("Lieux, archives et localisation"));
    EXPECT_TRUE(fenetre->PageControlListes->isTabVisible(fenetre->PageControlListes->indexOf(fenetre->TabRef)));
    EXPECT_EQ(fenetre->LabelBDD->text(), QStringLiteral("Table de référence :"));
    EXPECT_FALSE(fenetre->listBEquiv->isVisibleTo(fenetre));
    enveloppe.Liberation();
    nom->setText(QStringLiteral("DUPONT"));
    fenetre = Ouvrir(nom);
    EXPECT_EQ(fenetre->TitleBar->text(), QStringLiteral("Choisissez un nom"));
    EXPECT_FALSE(fenetre->PageControlListes->isTabVisible(fenetre->PageControlListes->indexOf(fenetre->TabRef)));
    EXPECT_EQ(fenetre->LabelBDD->text(), QStringLiteral("Les équivalences de DUPONT :"));
    EXPECT_TRUE(fenetre->listBEquiv->isVisibleTo(fenetre));
}

TEST_F(FormListesTest, TheGlobalListHoldsACountAndAsksOnlyForTheRowsShown)
{
    for (int i = 0; i < 100000; ++i) liste.Globale.append(QStringLiteral("NOM%1").arg(i, 6, 10, QChar(u'0')));
    TFormListes* fenetre = Ouvrir(nom);
    EXPECT_EQ(fenetre->NombreGlobale(), 100000);
    EXPECT_EQ(fenetre->lbListeGlobale->model()->rowCount(), 100000);
    EXPECT_EQ(fenetre->lbListeGlobaleData(99999), UnicodeString(u"NOM099999"));
}

TEST_F(FormListesTest, TheTypedTextSelectsARecentRowElseAGlobalOneAndItsSheet)
{
    liste.MRU = {QStringLiteral("Écouen ; 95"), QStringLiteral("Ecully")};
    liste.Globale = {QStringLiteral("Agen"), QStringLiteral("Nérac")};
    TFormListes* fenetre = Ouvrir(lieu);
    struct Cas {
        const char16_t* texte;
        int recente;
        int globale;
        QWidget* page;
    };
    const Cas cas[] = {
        {u"", -1, -1, fenetre->TabMRU},
        {u"ecou", 0, -1, fenetre->TabMRU},  // without accents nor capitals, before the ';'
        {u"ecul ; x", 1, -1, fenetre->TabMRU},
        {u"nera", -1, 1, fenetre->TabGlobale},
        {u"zzz", -1, -1, fenetre->TabRef},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.texte).toStdString());
        lieu->SetTextNoOnChange(c.texte);
        fenetre->SelectionnerOngletSelonSaisie();
        const auto choisies = fenetre->lbListeMRU->selectedItems();
        EXPECT_EQ(choisies.isEmpty() ? -1 : fenetre->lbListeMRU->row(choisies.first()), c.recente);
        EXPECT_EQ(fenetre->SelectionGlobale(), c.globale);
        EXPECT_EQ(fenetre->PageControlListes->currentWidget(), c.page);
    }
    // Another field with a list of its own: no row matches, and without reference sheet the
    // global one is shown.
    TListeMemoire noms;
    noms.MRU = {QStringLiteral("MARTIN")};
    nom->SetGestionListe(&noms);
    enveloppe.Liberation();
    fenetre = Ouvrir(nom);
    nom->SetTextNoOnChange(u"zzz");
    fenetre->SelectionnerOngletSelonSaisie();
    EXPECT_EQ(fenetre->PageControlListes->currentWidget(), fenetre->TabGlobale);
    enveloppe.Destroy();
}

TEST_F(FormListesTest, AValueInUseIsRefusedKeptAndStaysSelected)
{
    liste.MRU = {QStringLiteral("Nérac")};
    liste.Globale = {QStringLiteral("Agen"), QStringLiteral("Nérac"), QStringLiteral("Tonneins")};
    liste.Proteges = {QStringLiteral("Agen")};
    TFormListes* fenetre = Ouvrir(lieu);
    fenetre->lbListeMRU->clearSelection();
    fenetre->SelectionnerGlobale(0);
    auto demandes = Avertissements([&] { fenetre->bbSuppressionClick(fenetre->lbListeGlobale); });
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0].Message,
              UnicodeString(u"Ce lieu est utilisé par au moins un événement actif, il ne peut pas être supprimé."));
    EXPECT_EQ(demandes[0].Type, mtWarning);
    EXPECT_EQ(liste.Globale.size(), 3);
    EXPECT_EQ(fenetre->SelectionGlobale(), 0);
    EXPECT_EQ(fenetre->NombreGlobale(), 3);

    // A global value that is also recent leaves both lists; the row at its place is selected.
    fenetre->SelectionnerGlobale(1);
    demandes = Avertissements([&] { fenetre->bbSuppressionClick(fenetre->lbListeGlobale); });
    EXPECT_TRUE(demandes.empty());
    EXPECT_EQ(liste.Globale, QStringList({QStringLiteral("Agen"), QStringLiteral("Tonneins")}));
    EXPECT_TRUE(liste.MRU.isEmpty());
    EXPECT_EQ(fenetre->lbListeMRU->count(), 0);
    EXPECT_EQ(fenetre->SelectionGlobale(), 1);
    EXPECT_EQ(lieu->TexteConseil, UnicodeString(u"Tonneins"));
}

TEST_F(FormListesTest, RemovingARecentValueRemovesItFromTheGlobalListAndEmptyingGoesToTheEnd)
{
    liste.MRU = {QStringLiteral("DURAND"), QStringLiteral("MARTIN"), QStringLiteral("PETIT")};
    liste.Globale = {QStringLiteral("DURAND"), QStringLiteral("MARTIN"), QStringLiteral("PETIT")};
    liste.Proteges = {QStringLiteral("PETIT")};
    TFormListes* fenetre = Ouvrir(nom);
    fenetre->SelectionnerGlobale(-1);
    fenetre->lbListeMRU->setCurrentRow(1);
    fenetre->btCorbeilleClick(fenetre->btCorbeille);
    EXPECT_EQ(liste.MRU, QStringList({QStringLiteral("DURAND"), QStringLiteral("PETIT")}));
    EXPECT_EQ(liste.Globale, QStringList({QStringLiteral("DURAND"), QStringLiteral("PETIT")}));
    EXPECT_EQ(fenetre->lbListeMRU->currentRow(), 1);
    EXPECT_EQ(fenetre->NombreGlobale(), 2);

    const auto demandes = Avertissements([&] { fenetre->bbSuppressionClick(fenetre->btViderMRU); });
    EXPECT_TRUE(demandes.empty());  // only a single removal warns
    EXPECT_TRUE(liste.MRU.isEmpty());
    EXPECT_EQ(liste.Globale, QStringList({QStringLiteral("PETIT")}));
    EXPECT_TRUE(nom->ToucheRendue);
}

TEST_F(FormListesTest, NothingIsRemovedWhenTheListForbidsIt)
{
    struct Interdite : TListeMemoire {
        bool SuppressionAutorisee() override { return false; }
    } interdite;
    interdite.Globale = {QStringLiteral("DURAND")};
    nom->SetGestionListe(&interdite);
    TFormListes* fenetre = Ouvrir(nom);
    fenetre->SelectionnerGlobale(0);
    fenetre->bbSuppressionClick(fenetre->lbListeGlobale);
    EXPECT_EQ(interdite.Globale.size(), 1);
    enveloppe.Destroy();
}

TEST(LirePaysCodes, KeepsCodeAndNameOfEachLineWithAComma)
{
    QTemporaryDir dossier;
    struct Cas {
        const char* quoi;
        QByteArray contenu;
        std::vector<std::pair<QString, QString>> attendu;  // (name, code)
    };
    const Cas cas[] = {
        {"header only", "code,nom\n", {}},
        {"empty file", "", {}},
        {"lines trimmed, blank and comma-less lines skipped",
         "code,nom\n  FR , France \n\nXX\n;;;\nDE,Allemagne\n",
         {{QStringLiteral("France"), QStringLiteral("FR")}, {QStringLiteral("Allemagne"), QStringLiteral("DE")}}},
        {"a name keeps its commas, the system code page without a mark", "code,nom\nKR,Cor\xE9" "e, R\xE9publique de\n",
         {{QStringLiteral("Corée, République de"), QStringLiteral("KR")}}},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" "code,nom\nEG,\xC3\x89gypte\r\n", {{QStringLiteral("Égypte"), QStringLiteral("EG")}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const QString chemin = dossier.filePath(QStringLiteral("pays.csv"));
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(c.contenu);
        fichier.close();
        const auto pays = LirePaysCodes(UnicodeString(chemin));
        ASSERT_EQ(pays.size(), c.attendu.size());
        for (size_t i = 0; i < pays.size(); ++i) {
            EXPECT_EQ(pays[i].first.q(), c.attendu[i].first);
            EXPECT_EQ(pays[i].second.q(), c.attendu[i].second);
        }
    }
    EXPECT_TRUE(LirePaysCodes(UnicodeString(dossier.filePath(QStringLiteral("absent.csv")))).empty());
}

TEST_F(FormListesTest, TheCountriesOfTheFileBesideTheProgramAreOfferedThroughTheFilter)
{
    const auto& table = TFormListes::TablePays();
    ASSERT_GT(table.size(), 200u);
    const auto trouve = [&](const char16_t* nomPays, const char16_t* code) {
        return std::find(table.begin(), table.end(), std::make_pair(UnicodeString(nomPays), UnicodeString(code)))
               != table.end();
    };
    EXPECT_TRUE(trouve(u"France", u"FR"));
    EXPECT_TRUE(trouve(u"Allemagne", u"DE"));
    EXPECT_TRUE(trouve(u"Égypte", u"EG"));

    EcrireReglage([](TRegistry& r) { r.WriteString(u"LastPaysSelectedRef", u"allemagne"); });
    enveloppe.Create();
    TFormListes* fenetre = enveloppe.FormListes();
    fenetre->OnFiltrePays = [](const UnicodeString& code, const UnicodeString&) { return code == u"FR" || code == u"DE"; };
    Ouvrir(lieu);
    ASSERT_EQ(fenetre->cbPaysFav->count(), 3);
    EXPECT_EQ(fenetre->cbPaysFav->itemText(0), QStringLiteral("Tous les pays"));
    EXPECT_EQ(fenetre->cbPaysFav->currentText(), QStringLiteral("Allemagne"));
    EXPECT_EQ(fenetre->PaysRecherche(), UnicodeString(u"Allemagne"));
    fenetre->cbPaysFav->setCurrentIndex(0);
    EXPECT_TRUE(fenetre->PaysRecherche().IsEmpty());
}

TEST_F(FormListesTest, TheWorkerFillsAListOfItsOwnAndTheMainThreadCopiesItAtTheEnd)
{
    liste.Asynchrone = true;
    liste.Retenir = true;
    liste.Reference = {{QStringLiteral("Tonneins"), QStringLiteral("Tonneins, 47, France")},
                       {QStringLiteral("Tonnay"), QStringLiteral("Tonnay-Charente, 17, France")}};
    TFormListes* fenetre = Ouvrir(lieu);
    fenetre->LancerRechercheLieu(u"Ton", UnicodeString(), 10, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return liste.PremiereLigneEcrite.load(); }));
    EXPECT_TRUE(liste.EcritParLeWorker);
    // While the worker writes, the list box is not touched.
    EXPECT_EQ(fenetre->ListBoxBDD->count(), 0);
    EXPECT_TRUE(fenetre->PanRechercheEnCours->isVisibleTo(fenetre->ListBoxBDD->parentWidget()));
    liste.Liberer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre->ListBoxBDD->count() == 2; }));
    EXPECT_EQ(fenetre->TexteObjetBDD(1), UnicodeString(u"Tonnay-Charente, 17, France"));
    EXPECT_FALSE(fenetre->PanRechercheEnCours->isVisibleTo(fenetre->ListBoxBDD->parentWidget()));
    // Nothing else was selected: the first reference row is proposed.
    EXPECT_EQ(lieu->TexteConseil, UnicodeString(u"Tonneins, 47, France"));
    EXPECT_EQ(lieu->IndiceConseil, -2);

    // The same text in the same country starts nothing; another country does.
    const int recherches = liste.RecherchesBDD;
    fenetre->LancerRechercheLieu(u"Ton", UnicodeString(), 10, false);
    EXPECT_EQ(liste.RecherchesBDD, recherches);
    fenetre->LancerRechercheLieu(u"Ton", u"France", 10, false);
    EXPECT_EQ(liste.RecherchesBDD, recherches + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenetre->ListBoxBDD->count() == 2; }));
}

TEST_F(FormListesTest, AWindowDestroyedDuringASearchCancelsIt)
{
    liste.Asynchrone = true;
    liste.Reference = {{QStringLiteral("Tonneins"), QStringLiteral("Tonneins, 47, France")}};
    for (int tour = 0; tour < 20; ++tour) {
        liste.Retenir = tour % 2 == 0;
        TFormListes* fenetre = Ouvrir(lieu);
        fenetre->LancerRechercheLieu(u"Ton", UnicodeString(), 10, false);
        enveloppe.Destroy();
        QApplication::processEvents();
    }
    SUCCEED();
}

TEST_F(FormListesTest, TheSynchronousSearchFillsTheListBeforeItReturns)
{
    liste.Reference = {{QStringLiteral("Tonneins"), QStringLiteral("Tonneins, 47, France")}};
    liste.MRU = {QStringLiteral("Agen")};
    TFormListes* fenetre = Ouvrir(lieu);
    fenetre->lbListeMRU->clearSelection();
    fenetre->LancerRechercheLieu(u"Ton", UnicodeString(), 10, true);
    ASSERT_EQ(fenetre->ListBoxBDD->count(), 1);
    EXPECT_EQ(fenetre->ListBoxBDD->currentRow(), 0);
    EXPECT_EQ(lieu->TexteConseil, UnicodeString(u"Tonneins, 47, France"));
    lieu->SeulementLaVille = true;
    fenetre->ListBoxBDDClick();
    EXPECT_EQ(lieu->TexteConseil, UnicodeString(u"Tonneins"));
}

}  // namespace

namespace {

TEST_F(FormListesTest, OnlyARowTooWideForItsListGetsAHintThatLeavesWithTheMouse)
{
    const QString longue = QStringLiteral("Saint-Rémy-en-Bouzemont-Saint-Genest-et-Isson, Marne, Grand Est, France");
    liste.MRU = {QStringLiteral("Agen"), longue};
    TFormListes* fenetre = Ouvrir(lieu);
    fenetre->PageControlListes->setCurrentWidget(fenetre->TabMRU);
    QApplication::processEvents();
    QListWidget* recents = fenetre->lbListeMRU;
    const QRect ligne0 = recents->visualItemRect(recents->item(0));
    const QRect ligne1 = recents->visualItemRect(recents->item(1));
    QCursor::setPos(recents->viewport()->mapToGlobal(ligne1.center()));
    fenetre->AfficheHintItem(recents, ligne0.center().x(), ligne0.center().y());
    EXPECT_FALSE(fenetre->FenetreBulle->isVisible());
    fenetre->AfficheHintItem(recents, ligne1.center().x(), ligne1.center().y());
    ASSERT_TRUE(fenetre->FenetreBulle->isVisible());
    EXPECT_EQ(fenetre->FenetreBulle->text(), longue);
    EXPECT_EQ(fenetre->FenetreBulle->geometry().topLeft(), recents->viewport()->mapToGlobal(ligne1.topLeft()));
    QTest::qWait(250);
    EXPECT_TRUE(fenetre->FenetreBulle->isVisible());  // the mouse is still on the row
    QCursor::setPos(QPoint(0, 0));
    QTest::qWait(250);
    EXPECT_FALSE(fenetre->FenetreBulle->isVisible());
    EXPECT_EQ(fenetre->IndiceBulle, -1);
}

TEST_F(FormListesTest, ADoubleClickValidatesTheRowAndGivesTheFocusBackToTheField)
{
    liste.MRU = {QStringLiteral("DUPONT"), QStringLiteral("MARTIN")};
    liste.Globale = {QStringLiteral("DUPONT"), QStringLiteral("MARTIN")};
    nom->OnValidation = [](QObject*) {};
    TFormListes* fenetre = Ouvrir(nom);
    fenetre->lbListeMRU->setCurrentRow(1);
    fenetre->ListeMRUClick();
    EXPECT_EQ(nom->TexteConseil, UnicodeString(u"MARTIN"));
    EXPECT_EQ(fenetre->SelectionGlobale(), -1);
    fenetre->ListeMRUDblClick();
    QApplication::processEvents();
    EXPECT_EQ(nom->text().trimmed(), QStringLiteral("MARTIN"));
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_TRUE(nom->hasFocus());
    EXPECT_EQ(fenetre->EditCourant, nom);
}

TEST_F(FormListesTest, TheCallButtonAndEscapeCloseTheWindowAndLeaveTheFocusInTheField)
{
    TFormListes* fenetre = Ouvrir(nom);
    bool cache = false;
    nom->OnHideList = [&](QObject* sender) { cache = sender == fenetre; };
    ASSERT_TRUE(fenetre->sbAppelListes->isChecked());
    fenetre->sbAppelListes->click();
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_TRUE(cache);
    EXPECT_TRUE(nom->hasFocus());
    EXPECT_TRUE(nom->ToucheRendue);
    fenetre->sbAppelListes->click();
    EXPECT_TRUE(fenetre->isVisible());
    QTest::keyClick(nom, Qt::Key_Escape);
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_FALSE(fenetre->sbAppelListes->isChecked());
    EXPECT_TRUE(nom->hasFocus());
    QTest::keyClick(nom, Qt::Key_Escape);  // nothing left to close: Escape goes to the dialog
    EXPECT_TRUE(nom->ToucheRendue);
    EXPECT_EQ(nom->WMGetDlgCode(), 137);
}

}  // namespace
