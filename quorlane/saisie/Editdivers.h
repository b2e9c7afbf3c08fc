#pragma once
// The one-line entry field of surnames, first names, places, professions, patronyms, lieux-dits,
// e-mail addresses and free texts. Its kind decides which characters split the text into
// elements, how each element is formatted while it is typed and what is checked when the field
// is left. With a value list and the holder of the value-list window it also proposes values
// while the user types and adds the value to the lists when it is left.

#include "platform/UnicodeString.h"

#include <QLineEdit>
#include <QPointer>

#include <functional>

class QLabel;
class QListWidget;
class QTimer;
class TEnveloppeFormListes;
class TFormListes;
class TGestionListe;
class TStringList;

enum TypeEditDivers {
    tedAucun,
    tedNom,
    tedPrenom,
    tedLieu,
    tedProfession,
    tedPatronyme,
    tedLieuDit,
    tedEmail,
    tedText
};

// The search form of a text: ligatures spelled out, accents removed, upper case.
UnicodeString NormaliserPourRechercheSansAccent(const UnicodeString& text);
// The key under which two place texts are the same: no tabs, blanks, commas or semicolons, upper case.
UnicodeString CleComparaisonLieu(const UnicodeString& text);

class TEditDivers : public QLineEdit {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    explicit TEditDivers(QWidget* parent = nullptr);
    ~TEditDivers() override;

    // Kept for forms; the field has nothing to build after loading.
    void Loaded() {}

    TypeEditDivers TypeEdit() const { return typeEdit_; }
    void SetTypeEdit(TypeEditDivers kind);
    int GetiTypeEdit() const { return typeEdit_; }
    void SetiTypeEdit(int kind) { SetTypeEdit(static_cast<TypeEditDivers>(kind)); }
    int StyleFormatageNom() const { return styleFormatageNom_; }
    void SetStyleFormatageNom(int style);
    bool ModeRecherche() const { return modeRecherche_; }
    void SetModeRecherche(bool on);
    TGestionListe* GestionListe() const { return gestionListe_; }
    void SetGestionListe(TGestionListe* list);
    TEnveloppeFormListes* GeteFlListe() const;
    // Sets the text without formatting, suggestion or search; textChanged still fires.
    void SetTextNoOnChange(const UnicodeString& text);
    int WidthComp() const;
    // The exit processing without moving the focus.
    void Validate();
    UnicodeString Nettoyage(const UnicodeString& text) const;
    bool EstCeUnPetitMot(const UnicodeString& word) const;
    QWidget* FindNextBrotherControl(QWidget* from, bool forward, bool tabStopsOnly, bool sameParent) const;
    // What the dialog should leave to the field: 137, plus 4 when Enter and Escape stay here.
    int WMGetDlgCode() const;

    // Completion.
    void SetConseil(const UnicodeString& text);
    void AfficheConseil();
    UnicodeString Conseil(const UnicodeString& text);
    void ValidationConseil();
    void AjoutElementListe();
    bool GetAffichageImmediatListes() const;
    UnicodeString Recherche(const UnicodeString& text, bool exact);
    int CodePostalExistant(const UnicodeString& code, UnicodeString& found);
    void AfficheListes();
    void MettreAJourAideSaisieLieu();
    void MemoriserLieuChoisiDansListes(const UnicodeString& text);
    bool RechercheMRUGlobale(const UnicodeString& key, int& indexMRU, int& indexGlobal, UnicodeString& found);
    bool RechercheDansListeBDD(const UnicodeString& key, int& index, UnicodeString& found);
    // The text of the suggestion bubble, empty while it is hidden.
    UnicodeString TexteBulle() const;

    // Published settings.
    UnicodeString Separateur;
    UnicodeString CaracteresAcceptes;
    bool UnSeulElement = false;
    bool IgnoreSeparateurs = false;
    bool SeulementLaVille = false;
    bool AffichageImmediatListes = false;
    bool ValidationConseilAutomatique = false;
    bool CurseurPasALaFin = false;
    bool RechercheEtendue = false;
    UnicodeString PaysParDefaut;
    // Forgotten by itself when the holder goes first.
    QPointer<TEnveloppeFormListes> EnveloppeFenetreListes;
    TNotifyEvent OnValidation;
    TNotifyEvent OnShowList;
    TNotifyEvent OnHideList;
    TNotifyEvent OnResizeList;
    int Tag = 0;

    // Working state shared with the value-list window.
    UnicodeString TexteConseil;
    UnicodeString TexteEntree;
    UnicodeString MorceauCourant;
    int DebutMorceau = 0;
    int FinMorceau = 0;
    int IndiceConseil = -1;
    bool VideEnEntree = false;
    bool EnNavigation = false;
    bool EnRedimension = false;
    bool ToucheRendue = false;

signals:
    // The text changed through the keyboard or the field's own reassembly, formatting done.
    void Changement();

protected:
    bool event(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    using TFormateur = UnicodeString (TEditDivers::*)(const UnicodeString& element);

    bool EstSeparateur(char16_t c) const;
    void RecuperationMorceauCourant();
    void Change();
    void DoEnter();
    void DoExit();
    // True when the key was dealt with and goes no further.
    bool KeyDown(QKeyEvent* e);
    bool KeyPress(QKeyEvent* e);
    void AssemblerTexte(TStringList* into);
    void DefinirTexte(const UnicodeString& text);
    int CaretPosition() const { return cursorPosition(); }
    void ControleEmail();

    // The position of the typed character in the element; the key is then forgotten.
    int PositionFrappee();
    UnicodeString FormatagePrenom(const UnicodeString& element);
    UnicodeString FormatageNom(const UnicodeString& element);
    UnicodeString FormatageNom2(const UnicodeString& element);
    UnicodeString FormatageLieu(const UnicodeString& element);
    UnicodeString FormatageProfession(const UnicodeString& element);
    UnicodeString FormatageText(const UnicodeString& element);
    void ChoisirFormateur();

    // Completion steps.
    TFormListes* Fenetre() const;
    void PrendreFenetre();
    void EntreeListes();
    void SortieListes();
    bool NavigationListes(bool down);
    // Visits the recent elements, then the global ones, until the visit answers true.
    using TVisiteElement = std::function<bool(bool mru, int index, const UnicodeString& text, const UnicodeString& a,
                                              const UnicodeString& b, const UnicodeString& c)>;
    bool ParcourirListes(bool extras, const TVisiteElement& visite);
    void RechercheApresFrappe();
    void ChoisirPageSelonMorceau();
    void AjustePosEditButton();
    void RedimensionDemandee();
    void MasquerBulle();
    void SelectionnerEtCentrer(QListWidget* list, int row) const;

    TypeEditDivers typeEdit_ = tedAucun;
    int styleFormatageNom_ = 1;
    bool modeRecherche_ = false;
    TGestionListe* gestionListe_ = nullptr;
    TFormateur formateur_ = nullptr;
    int posFrappe_ = -1;
    bool shiftEnfonce_ = false;
    bool alerteMajuscules_ = false;
    bool selectionPartielle_ = false;
    bool enChangement_ = false;
    QString toolTipSauve_;
    // The field lost its window's activation to the value-list window and gets it back.
    bool activationRendue_ = false;
    QLabel* bulle_ = nullptr;
    QTimer* timerConseil_ = nullptr;
    QTimer* timerListes_ = nullptr;
    QTimer* timerRecherche_ = nullptr;
};
