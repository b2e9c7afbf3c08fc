// The value-list window's two lists of values: filling, matching the typed text, choosing,
// validating and removing values, and the equivalences of a name.

#include "quorlane/saisie/Formlistes.h"

#include "quorlane/saisie/Editdivers.h"
#include "quorlane/saisie/Gestionliste.h"
#include "quorlane/saisie/Lienveludor.h"
#include "ustrel/systeme/Mymsgdialog.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

namespace {

UnicodeString PremierElement(const UnicodeString& text) { return EltNo(1, text, ';').Trim(); }

int LigneChoisie(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

void Choisir(QListWidget* list, int row)
{
    list->clearSelection();
    if (row >= 0 && row < list->count()) list->setCurrentRow(row);
}

}  // namespace

int LigneCommencantPar(const QListWidget* list, const UnicodeString& key, bool firstElement)
{
    for (int i = 0; i < list->count(); ++i) {
        const UnicodeString ligne(list->item(i)->text());
        if (NormaliserPourRechercheSansAccent(firstElement ? PremierElement(ligne) : ligne.Trim()).q().startsWith(key.q()))
            return i;
    }
    return -1;
}

void TFormListes::RemplissageListes()
{
    TEditDivers* champ = EditCourant;
    TGestionListe* liste = champ ? champ->GestionListe() : nullptr;
    if (!liste) return;
    const bool lieu = EstLieu();
    MasqueHintItem();
    lbListeMRU->clear();
    int n = -1;
    UnicodeString valeur;
    liste->ChargeElementListeMRU(n, valeur);
    for (int i = 0; i < n; ++i) {
        if (lieu && champ->SeulementLaVille) {
            valeur = liste->LibelleVilleSeule(i, true);
        } else if (lieu) {
            UnicodeString a, b, c;
            liste->ChargeElementListeMRU(i, valeur, &a, &b, &c);
        } else {
            liste->ChargeElementListeMRU(i, valeur);
        }
        lbListeMRU->addItem(valeur.q());
    }
    lbListeMRU->show();
    int total = -1;
    liste->ChargeElementListeGlobale(total, valeur);
    modeleGlobale_->SetCount(total);
    lbListeGlobale->show();
    ClearListBoxBDD();
    if (lieu) {
        SelectionnerOngletSelonSaisie();
        const UnicodeString texte(champ->text());
        if (!texte.IsEmpty()) {
            pEquivSugg->hide();
            pEquiv->show();
            if (LigneChoisie(lbListeMRU) >= 0 || SelectionGlobale() >= 0) {
                liste->IgnorerRechercheBDDAsync();
                PanRechercheEnCours->hide();
                PanelAffinageRecherche->hide();
                if (ModeAffichage == 1) MontrerBoutonRechercheLieu(true);
            } else {
                LancerRechercheLieu(PremierElement(texte), PaysRecherche(), 10, champ->SeulementLaVille);
            }
        } else if (ListBoxBDD->count() == 0) {
            PanelAffinageRecherche->show();
            CentrerSur(PanelAffinageRecherche, ListBoxBDD);
        }
    } else {
        PanelAffinageRecherche->hide();
        if (EstNom() && OnMajEquivalences) OnMajEquivalences(this);
        SelectionnerOngletSelonSaisie();
    }
    RendreFocus();
}

UnicodeString TFormListes::lbListeGlobaleData(int row)
{
    TEditDivers* champ = EditCourant;
    TGestionListe* liste = champ ? champ->GestionListe() : nullptr;
    if (!liste) return {};
    UnicodeString valeur;
    if (EstLieu() && champ->SeulementLaVille) return liste->LibelleVilleSeule(row, false);
    if (EstLieu()) {
        UnicodeString a = u"morceau2", b = u"morceau3", c = u"morceau4";
        liste->ChargeElementListeGlobale(row, valeur, &a, &b, &c);
    } else {
        liste->ChargeElementListeGlobale(row, valeur);
    }
    return valeur;
}

void TFormListes::SelectionnerOngletSelonSaisie()
{
    if (!EditCourant) return;
    const QString cle = NormaliserPourRechercheSansAccent(PremierElement(UnicodeString(EditCourant->text()))).q();
    lbListeMRU->clearSelection();
    SelectionnerGlobale(-1);
    int recente = -1;
    int globale = -1;
    if (!cle.isEmpty()) {
        recente = LigneCommencantPar(lbListeMRU, UnicodeString(cle), true);
        if (recente >= 0) {
            Choisir(lbListeMRU, recente);
        } else if (TGestionListe* liste = EditCourant->GestionListe()) {
            globale = liste->IndiceListeGlobaleCommencantPar(UnicodeString(cle));
            if (globale >= 0) SelectionnerGlobale(globale);
        }
    }
    if (ModeAffichage == 1) return;
    QWidget* page = TabGlobale;
    if (cle.isEmpty() || recente >= 0)
        page = TabMRU;
    else if (globale < 0 && PageControlListes->isTabVisible(PageControlListes->indexOf(TabRef)))
        page = TabRef;
    if (PageControlListes->currentWidget() != page) {
        PageControlListes->setCurrentWidget(page);
        PageControlListesChange();
    }
}

void TFormListes::ListeMRUClick()
{
    const int ligne = LigneChoisie(lbListeMRU);
    if (ligne < 0 || !EditCourant) return;
    SelectionnerGlobale(-1);
    ListBoxBDD->clearSelection();
    const UnicodeString texte(lbListeMRU->item(ligne)->text());
    EditCourant->EnNavigation = true;
    EditCourant->SetConseil(texte);
    if (FormLocaliserLieu && FormLocaliserLieu->IsVisible()) FormLocaliserLieu->Lieu = EditCourant->TexteConseil;
    EditCourant->EnNavigation = false;
    if (EstLieu() && EditCourant->GestionListe()) EditCourant->IndiceConseil = EditCourant->GestionListe()->IndiceElement(texte);
    EditCourant->ToucheRendue = false;
    if (FormLocaliserLieu) {
        const UnicodeString departement = EltNo(2, FormLocaliserLieu->Lieu, ';');
        if (!departement.IsEmpty()) FormLocaliserLieu->UpdateDepArchives(departement.Trim().SubString(1, 2));
    }
    if (EstNom() && OnMajEquivalences) OnMajEquivalences(this);
}

void TFormListes::ListeGlobaleClick()
{
    const int ligne = SelectionGlobale();
    if (ligne < 0 || !EditCourant) return;
    lbListeMRU->clearSelection();
    ListBoxBDD->clearSelection();
    EditCourant->EnNavigation = true;
    EditCourant->SetConseil(lbListeGlobaleData(ligne));
    if (FormLocaliserLieu && FormLocaliserLieu->IsVisible()) FormLocaliserLieu->Lieu = EditCourant->TexteConseil;
    EditCourant->EnNavigation = false;
    EditCourant->IndiceConseil = ligne;
    EditCourant->ToucheRendue = false;
    if (EstNom() && OnMajEquivalences) OnMajEquivalences(this);
}

void TFormListes::ListeMRUDblClick()
{
    const QPointer<TEditDivers> champ = EditCourant;
    if (champ) {
        QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(champ, &entree);
    }
    Fermer();
    if (!champ) return;
    champ->window()->activateWindow();
    if (!EditCourant) EditCourant = champ;
    champ->setFocus();
}

void TFormListes::bbAnnulerClick()
{
    Fermer();
    if (!EditCourant) return;
    EditCourant->window()->activateWindow();
    EditCourant->setFocus();
}

void TFormListes::sbAppelListesClick()
{
    TEditDivers* champ = EditCourant;
    if (!champ) return;
    if (sbAppelListes && sbAppelListes->isChecked()) {
        champ->AfficheListes();
    } else {
        Fermer();
        if (champ->OnHideList) champ->OnHideList(this);
    }
    champ->setFocus();
}

void TFormListes::SupprimerGlobale(bool tout)
{
    TGestionListe* liste = EditCourant->GestionListe();
    int ligne = tout ? 0 : SelectionGlobale();
    while (ligne >= 0 && ligne < modeleGlobale_->Count()) {
        const QString texte = lbListeGlobaleData(ligne).q();
        const QList<QListWidgetItem*> recents = lbListeMRU->findItems(texte, Qt::MatchExactly);
        const int j = recents.isEmpty() ? -1 : lbListeMRU->row(recents.first());
        if (liste->SuppressionElementListeGlobale(ligne)) {
            modeleGlobale_->SetCount(modeleGlobale_->Count() - 1);
            if (j >= 0) {
                liste->SuppressionElementListeMRU(j);
                delete lbListeMRU->takeItem(j);
            }
        } else if (tout) {
            ++ligne;
        } else {
            MyMessageDlg(u"Ce lieu est utilisé par au moins un événement actif, il ne peut pas être supprimé.", mtWarning,
                         mbOK);
        }
        if (!tout) {
            SelectionnerGlobale(std::min(ligne, modeleGlobale_->Count() - 1));
            return;
        }
    }
}

void TFormListes::SupprimerMRU(bool tout)
{
    TGestionListe* liste = EditCourant->GestionListe();
    const int ligne = tout ? 0 : LigneChoisie(lbListeMRU);
    while (ligne >= 0 && ligne < lbListeMRU->count()) {
        const UnicodeString texte(lbListeMRU->item(ligne)->text());
        const int globale = liste->IndiceElement(texte);
        liste->SuppressionElementListeMRU(ligne);
        delete lbListeMRU->takeItem(ligne);
        if (globale >= 0 && liste->SuppressionElementListeGlobale(globale))
            modeleGlobale_->SetCount(modeleGlobale_->Count() - 1);
        if (!tout) {
            Choisir(lbListeMRU, std::min(ligne, lbListeMRU->count() - 1));
            return;
        }
    }
}

void TFormListes::SuggestionApresSuppression(bool globale)
{
    UnicodeString texte;
    if (globale && SelectionGlobale() >= 0)
        texte = lbListeGlobaleData(SelectionGlobale());
    else if (!globale && LigneChoisie(lbListeMRU) >= 0)
        texte = UnicodeString(lbListeMRU->item(LigneChoisie(lbListeMRU))->text());
    EditCourant->EnNavigation = true;
    EditCourant->SetConseil(texte);
    EditCourant->EnNavigation = false;
}

void TFormListes::ToucheRendueSansSelection()
{
    if (EditCourant && LigneChoisie(lbListeMRU) < 0 && SelectionGlobale() < 0) EditCourant->ToucheRendue = true;
}

void TFormListes::bbSuppressionClick(QObject* sender)
{
    TGestionListe* liste = EditCourant ? EditCourant->GestionListe() : nullptr;
    if (!liste || !liste->SuppressionAutorisee()) return;
    const bool recente = LigneChoisie(lbListeMRU) >= 0;
    const bool globale = SelectionGlobale() >= 0;
    if ((!recente && globale) || (sender == btViderGlobale && modeleGlobale_->Count() > 0)) {
        SupprimerGlobale(sender == btViderGlobale);
        SuggestionApresSuppression(true);
    } else if ((recente && !globale) || (sender == btViderMRU && lbListeMRU->count() > 0)) {
        SupprimerMRU(sender == btViderMRU);
        SuggestionApresSuppression(false);
    }
    ToucheRendueSansSelection();
}

void TFormListes::btCorbeilleClick(QObject* sender)
{
    if (ModeAffichage == 1 || PageControlListes->currentWidget() == TabGlobale) {
        bbSuppressionClick(sender);
        return;
    }
    TGestionListe* liste = EditCourant ? EditCourant->GestionListe() : nullptr;
    if (!liste || !liste->SuppressionAutorisee()) return;
    if (PageControlListes->currentWidget() == TabMRU && LigneChoisie(lbListeMRU) >= 0) {
        SupprimerMRU(false);
        SuggestionApresSuppression(false);
    }
    ToucheRendueSansSelection();
    RendreFocus();
}

void TFormListes::listBEquivDeleting(int row)
{
    if (row < 0 || row >= listBEquiv->count()) return;
    EquivalenceSupprimee = UnicodeString(listBEquiv->item(row)->text());
    if (OnSuppressionEquivalence) OnSuppressionEquivalence(this);
    delete listBEquiv->takeItem(row);
}

void TFormListes::btValideClick()
{
    if (!cbAEquiva->text().isEmpty()) cbAEquiva->setText(cbAEquiva->text().toUpper());
    if (OnAjoutEquivalence) OnAjoutEquivalence(this);
}

void TFormListes::btAnnuleClick() { cbAEquiva->clear(); }
