// Completion of the entry field: the suggestion, the value-list window and the lists.

#include "quorlane/saisie/Editdivers.h"

#include "platform/StringList.h"
#include "quorlane/saisie/Enveloppeformlistes.h"
#include "quorlane/saisie/Formlistes.h"
#include "quorlane/saisie/Gestionliste.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {

UnicodeString PremierElement(const UnicodeString& text) { return EltNo(1, text, ';').Trim(); }

UnicodeString TitreFenetre(TypeEditDivers kind)
{
    switch (kind) {
    case tedNom: return u"Choisissez un nom";
    case tedPrenom: return u"Choisissez un prénom";
    case tedLieu: return u"Lieux, archives et localisation";
    case tedProfession: return u"Choisissez une donnée";
    case tedPatronyme: return u"Choisissez un patronyme";
    case tedLieuDit: return u"Choisissez un lieu-dit";
    default: return {};
    }
}

// Loads element index of the recent list (mru) or of the global list; -1 gives the count.
void ChargeElement(TGestionListe* liste, bool mru, int& index, UnicodeString& text, UnicodeString* a = nullptr,
                   UnicodeString* b = nullptr, UnicodeString* c = nullptr)
{
    if (mru)
        liste->ChargeElementListeMRU(index, text, a, b, c);
    else
        liste->ChargeElementListeGlobale(index, text, a, b, c);
}

int LigneSelectionnee(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

}  // namespace

TFormListes* TEditDivers::Fenetre() const
{
    return EnveloppeFenetreListes ? EnveloppeFenetreListes->FormListes() : nullptr;
}

void TEditDivers::SelectionnerEtCentrer(QListWidget* list, int row) const
{
    list->clearSelection();
    if (row < 0 || row >= list->count()) return;
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row), QAbstractItemView::PositionAtCenter);
}

void TEditDivers::PrendreFenetre()
{
    TFormListes* fenetre = Fenetre();
    EnveloppeFenetreListes->Liberation();
    fenetre->EditCourant = this;
    gestionListe_->EditActif = this;
    QToolButton* bouton = fenetre->BoutonAppel();
    bouton->setParent(parentWidget());
    bouton->show();
    bouton->setEnabled(!isReadOnly());
    QMetaObject::invokeMethod(this, &TEditDivers::RedimensionDemandee, Qt::QueuedConnection);
}

void TEditDivers::RedimensionDemandee()
{
    if (EnRedimension) return;
    EnRedimension = true;
    AjustePosEditButton();
    EnRedimension = false;
}

void TEditDivers::AjustePosEditButton()
{
    const TFormListes* fenetre = Fenetre();
    if (!fenetre || !fenetre->sbAppelListes || !fenetre->sbAppelListes->isVisible() || fenetre->EditCourant != this)
        return;
    QToolButton* bouton = fenetre->sbAppelListes;
    bouton->move(x() + width() - bouton->width(), y() + (height() - bouton->height()) / 2);
    resize(width() - bouton->width() - 2 * logicalDpiX() / 96, height());
}

void TEditDivers::DoEnter()
{
    TexteEntree = UnicodeString(text());
    if (gestionListe_) gestionListe_->OublierLieuPreResolu();
    TFormListes* fenetre = Fenetre();
    if (!gestionListe_ || !fenetre) {
        SetGestionListe(nullptr);
        EnveloppeFenetreListes = nullptr;
        fenetre = nullptr;
    }
    toolTipSauve_ = toolTip();
    setToolTip(QString());
    shiftEnfonce_ = false;
    if (fenetre) {
        PrendreFenetre();
        if (text().isEmpty()) {
            VideEnEntree = true;
            int index = -1;
            UnicodeString valeur;
            gestionListe_->ChargeElementListeMRU(index, valeur);
            if (index > 0) {
                index = 0;
                UnicodeString a, b, c;
                const bool lieu = typeEdit_ == tedLieu;
                gestionListe_->ChargeElementListeMRU(index, valeur, lieu ? &a : nullptr, lieu ? &b : nullptr,
                                                     lieu ? &c : nullptr);
                SetConseil(Conseil(valeur));
                if (lieu || UnSeulElement) {
                    IndiceConseil = gestionListe_->IndiceElement(valeur, lieu ? &a : nullptr, lieu ? &b : nullptr,
                                                                 lieu ? &c : nullptr);
                    Tag = gestionListe_->RetourneTag(-1);
                }
            }
        } else {
            VideEnEntree = false;
        }
        if (cursorPosition() == 0) selectAll();
        if (GetAffichageImmediatListes()) timerListes_->start();
    }
    ToucheRendue = false;
}

bool TEditDivers::KeyDown(QKeyEvent* e)
{
    if (e->modifiers() & Qt::ShiftModifier) shiftEnfonce_ = true;
    TFormListes* fenetre = Fenetre();
    if (gestionListe_ && fenetre && fenetre->EditCourant && fenetre->EditCourant != this) PrendreFenetre();
    const int touche = e->key();
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    if (!entree && touche != Qt::Key_Escape) ToucheRendue = false;
    if (!fenetre) return false;
    if (entree) {
        if (!MorceauCourant.IsEmpty() && TexteConseil.IsEmpty()) SetConseil(Conseil(MorceauCourant.Trim()));
        timerRecherche_->stop();
        if (!TexteConseil.IsEmpty()) {
            ValidationConseil();
            return true;
        }
        if (OnValidation) {
            EnveloppeFenetreListes->Liberation();
            OnValidation(this);
        }
    } else if (touche == Qt::Key_Escape) {
        if (fenetre->isVisible())
            fenetre->Fermer();
        else
            ToucheRendue = true;
        SetConseil(UnicodeString());
    } else if ((touche == Qt::Key_Down || touche == Qt::Key_Up) && fenetre->isVisible()) {
        return NavigationListes(touche == Qt::Key_Down);
    } else if (touche == Qt::Key_F4) {
        AfficheConseil();
    }
    return false;
}

bool TEditDivers::NavigationListes(bool down)
{
    TFormListes* fenetre = Fenetre();
    EnNavigation = true;
    const QWidget* onglets[3] = {fenetre->TabMRU, fenetre->TabGlobale, fenetre->TabRef};
    int tailles[3] = {fenetre->lbListeMRU->count(), fenetre->NombreGlobale(), fenetre->ListBoxBDD->count()};
    int selections[3] = {LigneSelectionnee(fenetre->lbListeMRU), fenetre->SelectionGlobale(),
                         LigneSelectionnee(fenetre->ListBoxBDD)};
    for (int i = 0; i < 3; ++i)
        if (!fenetre->PageControlListes->isTabVisible(fenetre->PageControlListes->indexOf(onglets[i]))) {
            tailles[i] = 0;
            selections[i] = -1;
        }
    const int total = tailles[0] + tailles[1] + tailles[2];
    int position = -1;
    for (int i = 0, avant = 0; i < 3 && position < 0; avant += tailles[i], ++i)
        if (selections[i] >= 0) position = avant + selections[i];
    fenetre->lbListeMRU->clearSelection();
    fenetre->SelectionnerGlobale(-1);
    fenetre->ListBoxBDD->clearSelection();
    if (total == 0) {
        EnNavigation = false;
        return false;
    }
    position = down ? (position + 1 >= total ? 0 : position + 1) : (position - 1 < 0 ? total - 1 : position - 1);
    int liste = 0;
    while (position >= tailles[liste]) position -= tailles[liste++];
    UnicodeString conseil;
    if (liste == 0) {
        SelectionnerEtCentrer(fenetre->lbListeMRU, position);
        conseil = UnicodeString(fenetre->lbListeMRU->item(position)->text());
    } else if (liste == 1) {
        fenetre->SelectionnerGlobale(position);
        conseil = fenetre->lbListeGlobaleData(position);
    } else {
        SelectionnerEtCentrer(fenetre->ListBoxBDD, position);
        const UnicodeString objet = fenetre->TexteObjetBDD(position);
        conseil = !objet.IsEmpty() && !SeulementLaVille ? objet : UnicodeString(fenetre->ListBoxBDD->item(position)->text());
    }
    QWidget* onglet = const_cast<QWidget*>(onglets[liste]);
    if (fenetre->PageControlListes->currentWidget() != onglet) {
        fenetre->PageControlListes->setCurrentWidget(onglet);
        fenetre->PageControlListesChange();
    }
    SetConseil(conseil);
    EnNavigation = false;
    return true;
}

void TEditDivers::SetConseil(const UnicodeString& text)
{
    TexteConseil = text;
    AfficheConseil();
    TFormListes* fenetre = Fenetre();
    if (text.IsEmpty()) {
        if (fenetre) {
            fenetre->lbListeMRU->clearSelection();
            fenetre->SelectionnerGlobale(-1);
        }
        IndiceConseil = -1;
        return;
    }
    if (!fenetre || EnNavigation) return;
    const QList<QListWidgetItem*> trouves = fenetre->lbListeMRU->findItems(text.q(), Qt::MatchExactly);
    if (trouves.isEmpty()) {
        fenetre->lbListeMRU->clearSelection();
        fenetre->SelectionnerGlobale(gestionListe_ ? gestionListe_->IndiceElement(text) : -1);
        return;
    }
    SelectionnerEtCentrer(fenetre->lbListeMRU, fenetre->lbListeMRU->row(trouves.first()));
    if (fenetre->SelectionGlobale() < 0) {
        fenetre->SelectionnerGlobale(-1);
    } else if (typeEdit_ == tedLieu && gestionListe_) {
        fenetre->LancerRechercheLieu(UnicodeString(this->text()), fenetre->PaysRecherche(), 10, SeulementLaVille);
    }
}

void TEditDivers::AfficheConseil()
{
    QString conseil = TexteConseil.q();
    QString texte = text();
    for (QString* s : {&conseil, &texte}) s->remove(QChar(u';')).remove(QChar(u' '));
    QString bulle;
    if (!TexteConseil.IsEmpty() && conseil != texte)
        bulle = TexteConseil.q();
    else if (alerteMajuscules_)
        bulle = QStringLiteral("Attention, laissez votre clavier en minuscule pour bénéficier de la gestion automatique !");
    if (bulle.isEmpty()) {
        MasquerBulle();
        return;
    }
    bulle_->setText(bulle);
    bulle_->adjustSize();
    bulle_->move(mapToGlobal(QPoint(10, height())));
    bulle_->show();
    timerConseil_->start();
}

void TEditDivers::MasquerBulle()
{
    bulle_->hide();
    timerConseil_->stop();
}

UnicodeString TEditDivers::TexteBulle() const { return bulle_->isVisible() ? UnicodeString(bulle_->text()) : UnicodeString(); }

UnicodeString TEditDivers::Conseil(const UnicodeString& text)
{
    if (text.IsEmpty() || !gestionListe_) return {};
    if (typeEdit_ == tedLieu) {
        UnicodeString reecrit = text;
        IndiceConseil = gestionListe_->ElementExistant(reecrit, nullptr, nullptr, nullptr, true);
        if (IndiceConseil == -1) IndiceConseil = gestionListe_->ElementExistant(reecrit, nullptr, nullptr, nullptr, false);
        if (IndiceConseil >= 0) return SeulementLaVille ? gestionListe_->ExtraireVilleSeule(reecrit) : reecrit;
        const TFormListes* fenetre = Fenetre();
        if (fenetre && fenetre->ListBoxBDD->count() > 0 && !fenetre->ListBoxBDD->item(0)->text().isEmpty()) {
            IndiceConseil = -2;
            const UnicodeString premier(fenetre->ListBoxBDD->item(0)->text());
            return SeulementLaVille ? gestionListe_->ExtraireVilleSeule(premier) : premier;
        }
        return text;
    }
    UnicodeString nettoye = Nettoyage(text);
    if (nettoye.IsEmpty()) return {};
    if (typeEdit_ == tedNom || typeEdit_ == tedPatronyme) {
        UnicodeString essai = nettoye;
        if (gestionListe_->ElementExistant(essai, nullptr, nullptr, nullptr, false) >= 0) return essai;
        essai = UpperANSIChaineAS(nettoye, 2);
        if (gestionListe_->ElementExistant(essai, nullptr, nullptr, nullptr, false) >= 0) return essai;
    }
    return nettoye;
}

void TEditDivers::RechercheApresFrappe()
{
    TFormListes* fenetre = Fenetre();
    if (!fenetre || !fenetre->sbAppelListes) return;
    timerRecherche_->stop();
    const UnicodeString cle = UnicodeString(text()).Trim().UpperCase();
    const bool lieu = typeEdit_ == tedLieu && gestionListe_;
    bool trouve = false;
    if (lieu) {
        int mru = -1, globale = -1, bdd = -1;
        UnicodeString valeur;
        trouve = RechercheMRUGlobale(cle, mru, globale, valeur) || RechercheDansListeBDD(cle, bdd, valeur);
    }
    if (fenetre->sbAppelListes->isChecked()) {
        if (lieu && !trouve) {
            fenetre->ClearListBoxBDD();
            TStringList lignes;
            gestionListe_->RechercheBDD(&lignes, UnicodeString(text()), fenetre->PaysRecherche(), 10, SeulementLaVille);
            fenetre->RemplirListeBDD(lignes);
        } else if (!lieu) {
            fenetre->ClearListBoxBDD();
        }
    }
    if (typeEdit_ == tedLieu) {
        MettreAJourAideSaisieLieu();
        return;
    }
    SetConseil(Conseil(MorceauCourant));
    if (fenetre->isVisible()) ChoisirPageSelonMorceau();
}

void TEditDivers::ChoisirPageSelonMorceau()
{
    TFormListes* fenetre = Fenetre();
    const QString cle = MorceauCourant.Trim().UpperCase().q();
    bool recent = cle.isEmpty();
    for (int i = 0; !recent && i < fenetre->lbListeMRU->count(); ++i)
        recent = PremierElement(UnicodeString(fenetre->lbListeMRU->item(i)->text())).UpperCase().q().startsWith(cle);
    bool global = false;
    const int n = std::min(1000, fenetre->NombreGlobale());
    for (int i = 0; !recent && !global && gestionListe_ && i < n; ++i) {
        int index = i;
        UnicodeString valeur;
        gestionListe_->ChargeElementListeGlobale(index, valeur);
        global = PremierElement(valeur).UpperCase().q().startsWith(cle);
    }
    QWidget* page = recent ? fenetre->TabMRU : fenetre->TabGlobale;
    if (fenetre->PageControlListes->currentWidget() != page) {
        fenetre->PageControlListes->setCurrentWidget(page);
        fenetre->PageControlListesChange();
    }
}

void TEditDivers::MettreAJourAideSaisieLieu()
{
    TFormListes* fenetre = Fenetre();
    if (!fenetre || !gestionListe_) return;
    const UnicodeString cle = UnicodeString(text()).Trim().UpperCase();
    int mru = -1, globale = -1, bdd = -1;
    UnicodeString trouve;
    QWidget* page = fenetre->TabMRU;
    RechercheMRUGlobale(cle, mru, globale, trouve);
    if (mru >= 0) {
        SelectionnerEtCentrer(fenetre->lbListeMRU, mru);
        fenetre->SelectionnerGlobale(-1);
        fenetre->ListBoxBDD->clearSelection();
        TexteConseil = trouve;
        IndiceConseil = gestionListe_->IndiceElement(trouve);
    } else if (globale >= 0) {
        fenetre->SelectionnerGlobale(globale);
        fenetre->lbListeMRU->clearSelection();
        fenetre->ListBoxBDD->clearSelection();
        TexteConseil = trouve;
        IndiceConseil = globale;
        page = fenetre->TabGlobale;
    } else if (RechercheDansListeBDD(cle, bdd, trouve)) {
        SelectionnerEtCentrer(fenetre->ListBoxBDD, bdd);
        fenetre->lbListeMRU->clearSelection();
        fenetre->SelectionnerGlobale(-1);
        TexteConseil = trouve;
        IndiceConseil = -2;
        page = fenetre->PageControlListes->isTabVisible(fenetre->PageControlListes->indexOf(fenetre->TabRef))
                   ? fenetre->TabRef
                   : fenetre->TabGlobale;
    } else {
        fenetre->lbListeMRU->clearSelection();
        fenetre->SelectionnerGlobale(-1);
        TexteConseil = UnicodeString();
        IndiceConseil = -1;
        const bool refVisible =
            fenetre->PageControlListes->isTabVisible(fenetre->PageControlListes->indexOf(fenetre->TabRef));
        if (!cle.IsEmpty() && refVisible) {
            if (fenetre->ListBoxBDD->count() > 0) {
                fenetre->ListBoxBDD->setCurrentRow(0);
                fenetre->ListBoxBDD->scrollToTop();
            }
            page = fenetre->TabRef;
        }
    }
    AfficheConseil();
    if (fenetre->PageControlListes->currentWidget() != page) {
        fenetre->PageControlListes->setCurrentWidget(page);
        fenetre->PageControlListesChange();
    }
}

bool TEditDivers::RechercheMRUGlobale(const UnicodeString& key, int& indexMRU, int& indexGlobal, UnicodeString& found)
{
    indexMRU = indexGlobal = -1;
    found = UnicodeString();
    const TFormListes* fenetre = Fenetre();
    if (!fenetre || key.IsEmpty()) return false;
    const UnicodeString cle = NormaliserPourRechercheSansAccent(key);
    indexMRU = LigneCommencantPar(fenetre->lbListeMRU, cle, false);
    if (indexMRU >= 0) {
        found = UnicodeString(fenetre->lbListeMRU->item(indexMRU)->text());
        return true;
    }
    if (!gestionListe_) return false;
    indexGlobal = gestionListe_->IndiceListeGlobaleCommencantPar(cle);
    if (indexGlobal < 0) return false;
    if (SeulementLaVille) {
        found = gestionListe_->LibelleVilleSeule(indexGlobal, false);
    } else {
        int index = indexGlobal;
        gestionListe_->ChargeElementListeGlobale(index, found);
    }
    return true;
}

bool TEditDivers::RechercheDansListeBDD(const UnicodeString& key, int& index, UnicodeString& found)
{
    index = -1;
    found = UnicodeString();
    const TFormListes* fenetre = Fenetre();
    if (!fenetre || key.IsEmpty()) return false;
    index = LigneCommencantPar(fenetre->ListBoxBDD, NormaliserPourRechercheSansAccent(key), true);
    if (index < 0) return false;
    const UnicodeString objet = fenetre->TexteObjetBDD(index);
    found = !objet.IsEmpty() && !SeulementLaVille ? objet : UnicodeString(fenetre->ListBoxBDD->item(index)->text());
    return true;
}

void TEditDivers::AfficheListes()
{
    timerListes_->stop();
    TFormListes* fenetre = Fenetre();
    if (!fenetre) return;
    if (OnShowList) OnShowList(this);
    if (OnResizeList) OnResizeList(this);
    if (!fenetre->EditCourant) fenetre->EditCourant = this;
    fenetre->show();
    fenetre->listBEquiv->hide();
    fenetre->TitleBar->setText(TitreFenetre(typeEdit_).q());
    if (typeEdit_ == tedNom || typeEdit_ == tedPrenom) {
        fenetre->listBEquiv->show();
        fenetre->PanelBDD->show();
    }
    fenetre->BoutonAppel()->setChecked(true);
    fenetre->SetPosition(this);
    fenetre->RemplissageListes();
    if (!TexteConseil.IsEmpty()) {
        const QList<QListWidgetItem*> recents = fenetre->lbListeMRU->findItems(TexteConseil.q(), Qt::MatchExactly);
        if (!recents.isEmpty()) {
            fenetre->lbListeMRU->setCurrentItem(recents.first());
        } else {
            fenetre->SelectionnerGlobale(gestionListe_ ? gestionListe_->IndiceElement(TexteConseil) : -1);
            if (fenetre->SelectionGlobale() < 0) {
                const QList<QListWidgetItem*> bdd = fenetre->ListBoxBDD->findItems(TexteConseil.q(), Qt::MatchExactly);
                if (!bdd.isEmpty()) fenetre->ListBoxBDD->setCurrentItem(bdd.first());
            }
        }
        if (LigneSelectionnee(fenetre->lbListeMRU) < 0 && fenetre->SelectionGlobale() < 0
            && fenetre->ListBoxBDD->count() > 0)
            fenetre->ListBoxBDD->setCurrentRow(0);
    }
    ToucheRendue = false;
}

bool TEditDivers::GetAffichageImmediatListes() const
{
    const TFormListes* fenetre = Fenetre();
    return AffichageImmediatListes || (typeEdit_ == tedLieu && fenetre && fenetre->cbShowAuto->isChecked());
}

void TEditDivers::ValidationConseil()
{
    MasquerBulle();
    if (isReadOnly()) {
        SetConseil(UnicodeString());
        ToucheRendue = true;
        return;
    }
    UnicodeString nouveau;
    if (UnSeulElement) {
        nouveau = TexteConseil;
        if (gestionListe_) {
            IndiceConseil = gestionListe_->ElementExistant(nouveau, nullptr, nullptr, nullptr, true);
            Tag = gestionListe_->RetourneTag(IndiceConseil);
        }
    } else {
        RecuperationMorceauCourant();
        const QString s = text();
        const QString avant = s.left(DebutMorceau - 1);
        const QString apres = FinMorceau < s.size() ? s.mid(FinMorceau + 1).trimmed() : QString();
        QString t = avant;
        if (!avant.isEmpty() && !avant.endsWith(u' ')) t += u' ';
        t += TexteConseil.q();
        if (!apres.isEmpty()) t += Separateur.q() + apres;
        nouveau = UnicodeString(t);
    }
    DefinirTexte(nouveau + u" ");
    setCursorPosition(nouveau.Length());
    SetConseil(UnicodeString());
    ToucheRendue = true;
    if (typeEdit_ == tedLieu) {
        DoExit();
        TexteEntree = UnicodeString(text());
    }
}

void TEditDivers::SortieListes()
{
    const bool joker = typeEdit_ == tedLieu || text().contains(u'*');
    if (!(modeRecherche_ && joker)) AjoutElementListe();
    SetConseil(UnicodeString());
    MasquerBulle();
    EnveloppeFenetreListes->Liberation();
}

void TEditDivers::AjoutElementListe()
{
    if (text().isEmpty() || !gestionListe_) return;
    TGestionListe* liste = gestionListe_;
    if (typeEdit_ == tedLieu && Tag > 0 && UnicodeString(text()).Trim() == TexteEntree.Trim()) {
        if (!liste->GetValueFromTag(Tag).IsEmpty()) {
            liste->RemonterEnTeteMRU(Tag);
            return;
        }
    }
    if (typeEdit_ == tedLieu && SeulementLaVille) {
        const UnicodeString t = UnicodeString(text()).Trim();
        MemoriserLieuChoisiDansListes(t);
        if (liste->LieuPreResoluPour(t)) liste->AjoutElementListeMRU(t);
        return;
    }
    TStringList elements;
    AssemblerTexte(&elements);
    const int tagVide = liste->RetourneTag(-1);
    if (typeEdit_ == tedLieu) {
        const UnicodeString t = UnicodeString(text()).Trim();
        bool meme = false;
        if (IndiceConseil >= 0) {
            int index = IndiceConseil;
            UnicodeString element;
            liste->ChargeElementListeGlobale(index, element);
            meme = !element.IsEmpty() && CleComparaisonLieu(element) == CleComparaisonLieu(t);
        }
        if (meme)
            liste->MemoriserLieuPreResoluDepuisListe(t, IndiceConseil, false);
        else
            MemoriserLieuChoisiDansListes(t);
        if (ValidationConseilAutomatique && VideEnEntree && IndiceConseil != -1) {
            DefinirTexte(TexteConseil);
            Tag = liste->RetourneTag(IndiceConseil);
            liste->AjoutElementListeMRU(t);
        } else if (IndiceConseil == -1 && Tag != tagVide) {
            liste->AjoutElementListeMRU(t);
        } else if (!t.IsEmpty()) {
            Tag = liste->RetourneTag(meme ? IndiceConseil : liste->AjoutElementListeGlobale(t));
            liste->AjoutElementListeMRU(t);
        } else {
            Tag = tagVide;
        }
        return;
    }
    if (UnSeulElement && IndiceConseil == -1 && Tag != tagVide) {
        liste->AjoutElementListeMRU(UnicodeString(text()));
        return;
    }
    for (int i = 0; i < elements.Count(); ++i) {
        const UnicodeString element = elements.Strings(i);
        if (element.IsEmpty()) continue;
        liste->AjoutElementListeMRU(element);
        const int index = liste->AjoutElementListeGlobale(element);
        if (UnSeulElement) Tag = liste->RetourneTag(index);
    }
}

void TEditDivers::MemoriserLieuChoisiDansListes(const UnicodeString& text)
{
    if (!gestionListe_) return;
    gestionListe_->OublierLieuPreResolu();
    const TFormListes* fenetre = Fenetre();
    const UnicodeString cle = CleComparaisonLieu(text);
    if (typeEdit_ != tedLieu || !fenetre || cle.IsEmpty()) return;
    const QListWidget* bdd = fenetre->ListBoxBDD;
    const int choisie = LigneSelectionnee(bdd);
    if (choisie >= 0 && fenetre->ObjetBDD(choisie) && CleComparaisonLieu(UnicodeString(bdd->item(choisie)->text())) == cle) {
        gestionListe_->MemoriserLieuPreResolu(text, fenetre->ObjetBDD(choisie));
        return;
    }
    for (int i = 0; i < bdd->count(); ++i) {
        TObject* objet = fenetre->ObjetBDD(i);
        if (objet && (CleComparaisonLieu(UnicodeString(bdd->item(i)->text())) == cle
                      || CleComparaisonLieu(TexteObjet(objet)) == cle)) {
            gestionListe_->MemoriserLieuPreResolu(text, objet);
            return;
        }
    }
    const QListWidget* mru = fenetre->lbListeMRU;
    const int choisieMRU = LigneSelectionnee(mru);
    int ligne = choisieMRU >= 0 && CleComparaisonLieu(UnicodeString(mru->item(choisieMRU)->text())) == cle ? choisieMRU : -1;
    for (int i = 0; ligne < 0 && i < mru->count(); ++i)
        if (CleComparaisonLieu(UnicodeString(mru->item(i)->text())) == cle) ligne = i;
    if (ligne >= 0) {
        gestionListe_->MemoriserLieuPreResoluDepuisListe(text, ligne, true);
        return;
    }
    const int globale = fenetre->SelectionGlobale();
    if (globale >= 0) {
        UnicodeString element;
        if (SeulementLaVille) {
            element = gestionListe_->LibelleVilleSeule(globale, false);
        } else {
            int index = globale;
            gestionListe_->ChargeElementListeGlobale(index, element);
        }
        if (CleComparaisonLieu(element) == cle) gestionListe_->MemoriserLieuPreResoluDepuisListe(text, globale, false);
    }
}

bool TEditDivers::ParcourirListes(bool extras, const TVisiteElement& visite)
{
    for (const bool mru : {true, false}) {
        int n = -1;
        UnicodeString valeur;
        ChargeElement(gestionListe_, mru, n, valeur);
        for (int i = 0; i < n; ++i) {
            int index = i;
            UnicodeString a, b, c;
            ChargeElement(gestionListe_, mru, index, valeur, extras ? &a : nullptr, extras ? &b : nullptr, extras ? &c : nullptr);
            if (visite(mru, i, valeur, a, b, c)) return true;
        }
    }
    return false;
}

UnicodeString TEditDivers::Recherche(const UnicodeString& text, bool exact)
{
    if (!gestionListe_) return {};
    auto forme = [exact](const UnicodeString& s) { return exact ? s : UpperANSIChaineAS(s, 2); };
    const QString cherche = forme(text).q();
    const bool lieu = typeEdit_ == tedLieu;
    UnicodeString trouve;
    ParcourirListes(lieu, [&](bool, int, const UnicodeString& valeur, const UnicodeString& a, const UnicodeString& b,
                              const UnicodeString& c) {
        const UnicodeString joint = lieu ? valeur + Separateur + a + Separateur + b + Separateur + c : valeur;
        if (!forme(joint).q().startsWith(cherche)) return false;
        trouve = joint;
        return true;
    });
    return trouve;
}

int TEditDivers::CodePostalExistant(const UnicodeString& code, UnicodeString& found)
{
    found = UnicodeString();
    if (!gestionListe_) return -1;
    const QString cherche = code.Trim().q();
    int indice = -1;
    ParcourirListes(false, [&](bool mru, int i, const UnicodeString& valeur, const UnicodeString&, const UnicodeString&,
                               const UnicodeString&) {
        if (!gestionListe_->ExtraireCodePostal(valeur).Trim().q().startsWith(cherche)) return false;
        found = valeur;
        indice = mru ? gestionListe_->IndiceElement(valeur) : i;
        return true;
    });
    return indice;
}
