#pragma once
// The value-list window: one borderless, stay-on-top window of the whole process, shown without
// taking the focus beside the entry field that is being typed. It shows the values entered most
// recently and every value entered for that field, for a place field the places found in the
// reference places with a country filter and the ways to the maps and archives, and for a name
// the equivalences of the name. Two dispositions: the lists one above the other at the right of
// the form (1), or as tabs beside the field (2). The settings are kept under a registry key.

#include "platform/UnicodeString.h"
#include "platform/StringList.h"
#include "platform/UnicodeString.h"

#include <QAbstractListModel>
#include <QToolButton>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QAction;
class QAbstractItemView;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class TComInterProcessVeludor;
class TEditDivers;
class TEnveloppeFormListes;
class TFormListConfirmation;
class TFormLocaliserLieu;
class TGestionListe;

// The rows of the global list: only a count is held, a row's text is asked when it is shown.
class TModeleListeGlobale : public QAbstractListModel {
public:
    explicit TModeleListeGlobale(QObject* parent, std::function<UnicodeString(int)> texte);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void SetCount(int count);
    int Count() const { return count_; }

private:
    std::function<UnicodeString(int)> texte_;
    int count_ = 0;
};

// Countries as (name shown, code), in the order of the file. The first line is a header; a line
// is cut at its first ',' into code and name, both trimmed; lines without ',' are skipped. A
// missing file gives no country.
std::vector<std::pair<UnicodeString, UnicodeString>> LirePaysCodes(const UnicodeString& fileName);

// The first row whose text (only its part before the first ';' with firstElement), trimmed and in
// search form, begins with key, which is in search form already; -1 when none.
int LigneCommencantPar(const QListWidget* list, const UnicodeString& key, bool firstElement);

// Where disposition 2 puts a window of the given size for a field whose top-left corner is at
// field.topLeft() on the screen: above it, else to its right, else to its left, else below,
// shortened to stay in the work area.
QRect PlacementDisposition2(QSize window, const QRect& field, const QRect& workArea);

class TFormListes : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;
    using TFabriqueLienVeludor = std::function<std::unique_ptr<TComInterProcessVeludor>()>;
    using TFabriqueLocaliserLieu = std::function<std::unique_ptr<TFormLocaliserLieu>()>;

    // key: the registry base path; the settings go under key + "Saisie".
    TFormListes(QWidget* owner, TEnveloppeFormListes* enveloppe, const UnicodeString& key,
                TFabriqueLienVeludor fabriqueLien = {});
    ~TFormListes() override;

    void SetPosition(TEditDivers* field);
    void SetDisposition(int mode);
    int Disposition() const { return ModeAffichage; }
    UnicodeString GetNomRef() const;
    void RendreFocus();
    void Fermer();

    // Lists, choice and removal.
    void RemplissageListes();
    void SelectionnerOngletSelonSaisie();
    UnicodeString lbListeGlobaleData(int row);
    void ListeMRUClick();
    void ListeGlobaleClick();
    void ListeMRUDblClick();
    void bbOKClick() { ListeMRUDblClick(); }
    void bbAnnulerClick();
    void sbAppelListesClick();
    void bbSuppressionClick(QObject* sender);
    void btCorbeilleClick(QObject* sender);
    void listBEquivDeleting(int row);
    // The full text of a row too wide for its list, in a bubble over the row while the mouse is on it.
    void AfficheHintItem(QAbstractItemView* list, int x, int y);
    void MasqueHintItem();
    void TimerHintTimer();
    QLabel* FenetreBulle = nullptr;
    QAbstractItemView* ListeBulle = nullptr;
    int IndiceBulle = -1;
    QTimer* TimerBulle = nullptr;
    void btValideClick();
    void btAnnuleClick();
    int SelectionGlobale() const;
    void SelectionnerGlobale(int row);
    int NombreGlobale() const;

    // Reference places, countries and maps.
    void InitComboPays();
    UnicodeString PaysRecherche() const;
    void cbPaysFavChange();
    void ReloadListBDD(bool select);
    void ButtonOKClick();
    void LancerRechercheLieu(const UnicodeString& text, const UnicodeString& country, int count, bool townOnly);
    void RechercheLieuTerminee(TObject* sender);
    void ClearListBoxBDD();
    // Appends the rows to the reference list, which takes their objects.
    void RemplirListeBDD(TStringList& rows);
    // A place field changed: an empty text empties the reference list and asks to refine.
    void SuivreSaisieLieu(bool empty);
    void MontrerRechercheEnCours(bool show);
    void MontrerBoutonRechercheLieu(bool show);
    void BtRechercheLieuClick();
    void ListBoxBDDClick();
    void PageControlListesChange();
    void btShowMapClick(QToolButton* sender);
    void btCommunesVoisinesClick();
    void btConfigLieuxClick();
    void SetRectShowMap(const QRect& rect);
    int GetMsgVeludorReady() const;
    void LocatePlace();
    // The text form of the object of a reference row, empty when it carries none.
    UnicodeString TexteObjetBDD(int row) const;
    TObject* ObjetBDD(int row) const;

    // The country table of the process, read once from the file beside the program.
    static const std::vector<std::pair<UnicodeString, UnicodeString>>& TablePays();

    // Parts that the entry field drives.
    QLabel* TitleBar = nullptr;
    QToolButton* iMode1 = nullptr;
    QToolButton* iMode2 = nullptr;
    QWidget* PanelModal = nullptr;
    QPushButton* bbAnnuler = nullptr;
    QPushButton* bbOK = nullptr;
    QWidget* PanelBDD = nullptr;
    QWidget* pEquivSugg = nullptr;
    QWidget* pEquiv = nullptr;
    QListWidget* listBEquiv = nullptr;
    QListWidget* ListBoxBDD = nullptr;
    QWidget* pReference = nullptr;
    QLabel* LabelBDD = nullptr;
    QComboBox* cbPaysFav = nullptr;
    QWidget* PanelAEquiva = nullptr;
    QLineEdit* cbAEquiva = nullptr;
    QWidget* PanelAffinageRecherche = nullptr;
    QWidget* PanRechercheEnCours = nullptr;
    QWidget* pSaisies = nullptr;
    QTabWidget* PageControlListes = nullptr;
    QWidget* TabMRU = nullptr;
    QWidget* TabGlobale = nullptr;
    QWidget* TabRef = nullptr;
    QToolButton* btMenuOptions = nullptr;
    QToolButton* btCorbeille = nullptr;
    QWidget* PanelGlobal = nullptr;
    QListView* lbListeGlobale = nullptr;
    QToolButton* btViderGlobale = nullptr;
    QWidget* PanelMRU = nullptr;
    QWidget* paShowAuto = nullptr;
    QCheckBox* cbShowAuto = nullptr;
    // Shown by the field beside itself; remade when the form that held it destroyed it.
    QPointer<QToolButton> sbAppelListes;
    QToolButton* BoutonAppel();
    QWidget* Panel5 = nullptr;
    QToolButton* btArchives = nullptr;
    QToolButton* btCommunesVoisines = nullptr;
    QToolButton* btShowMap = nullptr;
    QToolButton* btPays = nullptr;
    QListWidget* lbListeMRU = nullptr;
    QWidget* PanelDerniereSaisie = nullptr;
    QToolButton* btViderMRU = nullptr;
    QMenu* PopupMenuOptions = nullptr;
    QAction* miLocalisation = nullptr;
    QAction* miArchives = nullptr;
    QAction* miPays = nullptr;
    QAction* miVeludor = nullptr;
    QPushButton* BtRechercheLieu = nullptr;
    TFormListConfirmation* ListeConfirmation = nullptr;

    QPointer<TEditDivers> EditCourant;
    TEnveloppeFormListes* Enveloppe = nullptr;
    UnicodeString CleRegistre;
    UnicodeString PaysSelectionneRef;
    UnicodeString DerniereRechercheLieu;
    UnicodeString EquivalenceSupprimee;
    QRect RectCarte;

    TNotifyEvent OnMajEquivalences;
    TNotifyEvent OnSuppressionEquivalence;
    TNotifyEvent OnAjoutEquivalence;
    std::function<void(int, const UnicodeString&, void*)> OnLocalisation;
    std::function<bool(const UnicodeString& code, const UnicodeString& name)> OnFiltrePays;
    TNotifyEvent OnActivationPays;
    // Makes the place-locating window when it is first needed; none: no such window.
    TFabriqueLocaliserLieu FabriqueLocaliserLieu;
    // The preferences action of the main window: called with the page to open (6: the countries).
    std::function<void(int page)> ActionPrefTrovalinde;
    std::unique_ptr<TFormLocaliserLieu> FormLocaliserLieu;
    std::unique_ptr<TComInterProcessVeludor> LienVeludor;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Construire();
    void LireReglages();
    void EcrireReglages();
    void CMShowingChanged(bool visible);
    void Disposition1();
    void Disposition2();
    bool EstNom() const;
    bool EstLieu() const;
    QListWidget* ListeCourante(QObject* sender) const;
    void SupprimerGlobale(bool tout);
    void SupprimerMRU(bool tout);
    void SuggestionApresSuppression(bool globale);
    void ToucheRendueSansSelection();
    // Centred on the list, or at top pixels below its top.
    void CentrerSur(QWidget* panel, QWidget* on, int top = -1);
    void PlacerPaysDisposition2();
    void SuivreRechercheEnCours();

    int ModeAffichage = -2;
    bool PremierPlacement = true;
    TModeleListeGlobale* modeleGlobale_ = nullptr;
    // The rows of a reference search, filled by the value list (maybe on its worker) and copied
    // into ListBoxBDD on the main thread when the search ends.
    TStringList resultatsRecherche_;
    // The objects of the reference rows, owned, row by row.
    std::vector<std::unique_ptr<TObject>> objetsBDD_;
    // The value list whose background search fills resultatsRecherche_, none when no search runs.
    TGestionListe* listeRecherche_ = nullptr;
};
