// The value-list window's reference places: the search by country, its notices, the country
// list and the ways to the maps, the archives and the place settings.

#include "quorlane/saisie/Formlistes.h"

#include "platform/Exceptions.h"
#include "quorlane/saisie/Editdivers.h"
#include "quorlane/saisie/Gestionliste.h"
#include "quorlane/saisie/Lienveludor.h"
#include "quorlane/saisie/Sablier.h"
#include "ustrel/systeme/Mymsgdialog.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

const UnicodeString TousLesPays = u"Tous les pays";

UnicodeString PremierElement(const UnicodeString& text) { return EltNo(1, text, ';').Trim(); }

}  // namespace

std::vector<std::pair<UnicodeString, UnicodeString>> LirePaysCodes(const UnicodeString& fileName)
{
    std::vector<std::pair<UnicodeString, UnicodeString>> pays;
    TStringList lignes;
    try {
        lignes.LoadFromFile(fileName);
    } catch (const Exception&) {
        return pays;
    }
    for (int i = 1; i < lignes.Count(); ++i) {
        const QString ligne = lignes.Strings(i).q().trimmed();
        const qsizetype virgule = ligne.indexOf(u',');
        if (ligne.isEmpty() || virgule < 0) continue;
        pays.emplace_back(UnicodeString(ligne.mid(virgule + 1).trimmed()), UnicodeString(ligne.left(virgule).trimmed()));
    }
    return pays;
}

const std::vector<std::pair<UnicodeString, UnicodeString>>& TFormListes::TablePays()
{
    static const auto table =
        LirePaysCodes(UnicodeString(QCoreApplication::applicationDirPath() + QStringLiteral("/pays_codes_iso_fr.csv")));
    return table;
}

void TFormListes::InitComboPays()
{
    if (cbPaysFav->count() > 0) return;
    {
        const QSignalBlocker bloque(cbPaysFav);
        cbPaysFav->clear();
        cbPaysFav->addItem(TousLesPays.q());
        for (const auto& [nom, code] : TablePays())
            if (OnFiltrePays && OnFiltrePays(code, nom)) cbPaysFav->addItem(nom.q());
        int ligne = PaysSelectionneRef.IsEmpty() ? -1 : cbPaysFav->findText(PaysSelectionneRef.q(), Qt::MatchFixedString);
        cbPaysFav->setCurrentIndex(std::max(ligne, 0));
    }
    PaysSelectionneRef = UnicodeString(cbPaysFav->currentText());
}

UnicodeString TFormListes::PaysRecherche() const
{
    const QString pays = cbPaysFav->currentIndex() < 0 ? QString() : cbPaysFav->currentText();
    return pays == TousLesPays.q() ? UnicodeString() : UnicodeString(pays);
}

void TFormListes::cbPaysFavChange()
{
    if (EditCourant && EditCourant->GestionListe()) EditCourant->GestionListe()->StopRecherche();
    PaysSelectionneRef = UnicodeString(cbPaysFav->currentText());
    lbListeMRU->clearSelection();
    SelectionnerGlobale(-1);
    ReloadListBDD(false);
}

void TFormListes::ReloadListBDD(bool select)
{
    if (EstLieu()) {
        ClearListBoxBDD();
        const UnicodeString texte(EditCourant->text());
        if (!texte.IsEmpty()) {
            LancerRechercheLieu(PremierElement(texte), PaysRecherche(), 10, EditCourant->SeulementLaVille);
            if (ListBoxBDD->count() > 0) {
                ListBoxBDD->setCurrentRow(0);
                ListBoxBDDClick();
            }
        } else {
            PanelAffinageRecherche->show();
            CentrerSur(PanelAffinageRecherche, ListBoxBDD);
        }
    } else {
        PanelAffinageRecherche->hide();
    }
    if (select) SelectionnerOngletSelonSaisie();
    RendreFocus();
}

void TFormListes::ButtonOKClick()
{
    ReloadListBDD(true);
    if (!miPays->isChecked() && ModeAffichage == 2) PageControlListes->show();
    btMenuOptions->raise();
    RendreFocus();
}

void TFormListes::LancerRechercheLieu(const UnicodeString& text, const UnicodeString& country, int count, bool townOnly)
{
    TGestionListe* liste = EditCourant ? EditCourant->GestionListe() : nullptr;
    if (!liste) return;
    const UnicodeString cle = text + u"|" + country;
    if (text.IsEmpty() || cle == DerniereRechercheLieu) return;
    ClearListBoxBDD();
    DerniereRechercheLieu = cle;
    PanelAffinageRecherche->hide();
    MontrerRechercheEnCours(true);
    // The value list's worker fills a list of the window's own, never the list box: the rows
    // reach the list box on the main thread when the search ends.
    if (listeRecherche_) listeRecherche_->AnnuleRechercheBDDAsync();
    for (int i = 0; i < resultatsRecherche_.Count(); ++i) delete resultatsRecherche_.Objects(i);
    resultatsRecherche_.Clear();
    listeRecherche_ = liste;
    const QPointer<TFormListes> fenetre(this);
    auto fin = [fenetre](TObject* sender) {
        if (fenetre) fenetre->RechercheLieuTerminee(sender);
    };
    if (!liste->RechercheBDDAsync(&resultatsRecherche_, text, country, count, townOnly, fin)) {
        liste->RechercheBDD(&resultatsRecherche_, text, country, count, townOnly);
        RechercheLieuTerminee(nullptr);
    }
}

void TFormListes::RechercheLieuTerminee(TObject*)
{
    listeRecherche_ = nullptr;
    RemplirListeBDD(resultatsRecherche_);
    MontrerRechercheEnCours(false);
    if (ListBoxBDD->count() == 0) return;
    const bool aucuneChoisie = lbListeMRU->selectedItems().isEmpty() && SelectionGlobale() < 0;
    if ((ModeAffichage == 2 && PageControlListes->currentWidget() == TabRef) || aucuneChoisie) {
        ListBoxBDD->setCurrentRow(0);
        ListBoxBDDClick();
    }
    PanelAffinageRecherche->hide();
}

void TFormListes::RemplirListeBDD(TStringList& rows)
{
    for (int i = 0; i < rows.Count(); ++i) {
        auto* item = new QListWidgetItem(rows.Strings(i).q());
        TObject* objet = rows.Objects(i);
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<qulonglong>(objetsBDD_.size())));
        objetsBDD_.emplace_back(objet);
        ListBoxBDD->addItem(item);
    }
    rows.Clear();
}

TObject* TFormListes::ObjetBDD(int row) const
{
    const QListWidgetItem* item = ListBoxBDD->item(row);
    if (!item) return nullptr;
    const auto index = item->data(Qt::UserRole).toULongLong();
    return index < objetsBDD_.size() ? objetsBDD_[index].get() : nullptr;
}

UnicodeString TFormListes::TexteObjetBDD(int row) const { return TexteObjet(ObjetBDD(row)); }

void TFormListes::ClearListBoxBDD()
{
    ListBoxBDD->clear();
    objetsBDD_.clear();
    DerniereRechercheLieu = UnicodeString();
    MontrerBoutonRechercheLieu(false);
    MasqueHintItem();
}

void TFormListes::SuivreSaisieLieu(bool empty)
{
    if (!empty) {
        PanelAffinageRecherche->hide();
        return;
    }
    ClearListBoxBDD();
    CentrerSur(PanelAffinageRecherche, ListBoxBDD, 10);
    PanelAffinageRecherche->setVisible(ListBoxBDD->isVisible());
}

void TFormListes::MontrerRechercheEnCours(bool show)
{
    PanRechercheEnCours->setVisible(show);
    if (show) CentrerSur(PanRechercheEnCours, ListBoxBDD);
}

void TFormListes::SuivreRechercheEnCours()
{
    if (PanRechercheEnCours->isVisible()) MontrerRechercheEnCours(true);
    if (BtRechercheLieu && BtRechercheLieu->isVisible()) MontrerBoutonRechercheLieu(true);
}

void TFormListes::MontrerBoutonRechercheLieu(bool show)
{
    if (!show) {
        if (BtRechercheLieu) BtRechercheLieu->hide();
        return;
    }
    if (!BtRechercheLieu) {
        BtRechercheLieu = new QPushButton(QStringLiteral("Rechercher un lieu"), this);
        connect(BtRechercheLieu, &QPushButton::clicked, this, &TFormListes::BtRechercheLieuClick);
    }
    BtRechercheLieu->setParent(PanRechercheEnCours->parentWidget());
    BtRechercheLieu->resize(PanRechercheEnCours->width(), PanRechercheEnCours->height() / 2);
    CentrerSur(BtRechercheLieu, ListBoxBDD);
    BtRechercheLieu->show();
}

void TFormListes::BtRechercheLieuClick()
{
    BtRechercheLieu->hide();
    if (EstLieu() && !EditCourant->text().isEmpty())
        LancerRechercheLieu(PremierElement(UnicodeString(EditCourant->text())), PaysRecherche(), 10,
                            EditCourant->SeulementLaVille);
    RendreFocus();
}

void TFormListes::ListBoxBDDClick()
{
    const QList<QListWidgetItem*> choisies = ListBoxBDD->selectedItems();
    if (choisies.isEmpty() || !EditCourant) return;
    const int ligne = ListBoxBDD->row(choisies.first());
    lbListeMRU->clearSelection();
    SelectionnerGlobale(-1);
    EditCourant->EnNavigation = true;
    const UnicodeString objet = TexteObjetBDD(ligne);
    EditCourant->SetConseil(!objet.IsEmpty() && !EditCourant->SeulementLaVille ? objet
                                                                                : UnicodeString(choisies.first()->text()));
    if (FormLocaliserLieu && FormLocaliserLieu->IsVisible()) FormLocaliserLieu->Lieu = EditCourant->TexteConseil;
    EditCourant->EnNavigation = false;
    EditCourant->IndiceConseil = -2;
    EditCourant->ToucheRendue = false;
}

void TFormListes::PageControlListesChange()
{
    const bool reference = PageControlListes->currentWidget() == TabRef;
    btCorbeille->setEnabled(!reference);
    RendreFocus();
    if (ModeAffichage == 2) PlacerPaysDisposition2();
    if (ModeAffichage == 2 && reference && EstLieu() && !EditCourant->text().isEmpty() && ListBoxBDD->count() == 0)
        LancerRechercheLieu(PremierElement(UnicodeString(EditCourant->text())), PaysRecherche(), 10,
                            EditCourant->SeulementLaVille);
}

void TFormListes::PlacerPaysDisposition2()
{
    if (cbPaysFav->parentWidget() != pSaisies) cbPaysFav->setParent(pSaisies);
    const int largeur = 150 * logicalDpiX() / 96;
    cbPaysFav->setGeometry(btMenuOptions->x() - largeur - 2, btMenuOptions->y(), largeur, cbPaysFav->sizeHint().height());
    cbPaysFav->raise();
    cbPaysFav->setVisible(PageControlListes->currentWidget() == TabRef);
}

void TFormListes::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    btMenuOptions->move(pSaisies->width() - btMenuOptions->width() - (btCorbeille->isVisible() ? btCorbeille->width() : 0), 2);
    if (ModeAffichage == 2) PlacerPaysDisposition2();
}

void TFormListes::btShowMapClick(QToolButton* sender)
{
    // The button's own click has ticked or unticked it already; the menu items tick it first.
    if (!sender->isVisible()) return;
    const UnicodeString lieu = !EditCourant ? UnicodeString()
                               : !EditCourant->TexteConseil.IsEmpty() ? EditCourant->TexteConseil
                                                                       : UnicodeString(EditCourant->text());
    if (sender == btShowMap && LienVeludor && LienVeludor->EstInstalle()) {
        UnicodeString chemin;
        LienVeludor->CheminProgramme(chemin);
        if (!chemin.IsEmpty()) {
            if (!sender->isChecked()) {
                LienVeludor->EnvoyerFermeture();
                return;
            }
            LienVeludor->Lieu = PremierElement(lieu);
            QRect rect = RectCarte;
            rect.setRight(rect.right() - width());
            LienVeludor->Rectangle = rect;
            LienVeludor->LocaliserLieuCourant();
            return;
        }
    }
    sender->setChecked(false);
    if (!FormLocaliserLieu && FabriqueLocaliserLieu) {
        const TSablier sablier;
        sender->setEnabled(false);
        try {
            FormLocaliserLieu = FabriqueLocaliserLieu();
            if (FormLocaliserLieu) FormLocaliserLieu->SetRectShow(this, RectCarte);
        } catch (const Exception&) {
        }
        sender->setEnabled(true);
    }
    if (!FormLocaliserLieu) return;
    FormLocaliserLieu->FormListes = this;
    FormLocaliserLieu->OuvertParFormListes = true;
    if (FormLocaliserLieu->Tag < 0) {
        MyMessageDlg(u"Impossible d'ouvrir la fenêtre de localisation de lieu...\n\nIl est possible que cet incident "
                     u"vienne de votre installation.",
                     mtInformation, mbOK);
        return;
    }
    FormLocaliserLieu->Lieu = lieu;
    FormLocaliserLieu->AffichageArchives = true;
    FormLocaliserLieu->ShowLocaliser(sender == btShowMap, u"0", u"0");
}

void TFormListes::btCommunesVoisinesClick()
{
    if (!OnLocalisation || !EditCourant) return;
    OnLocalisation(0, !EditCourant->TexteConseil.IsEmpty() ? EditCourant->TexteConseil : UnicodeString(EditCourant->text()),
                   nullptr);
}

void TFormListes::btConfigLieuxClick()
{
    if (ActionPrefTrovalinde) {
        ActionPrefTrovalinde(6);
    }
    cbPaysFav->clear();
}

void TFormListes::SetRectShowMap(const QRect& rect)
{
    RectCarte = rect;
    if (FormLocaliserLieu) FormLocaliserLieu->SetRectShow(this, rect);
}

int TFormListes::GetMsgVeludorReady() const { return LienVeludor ? LienVeludor->MsgVeludorReady() : 0; }

void TFormListes::LocatePlace()
{
    if (LienVeludor) LienVeludor->LocaliserLieuCourant();
}
