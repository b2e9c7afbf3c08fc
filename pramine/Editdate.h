#pragma once
// Typing genealogical dates: TEditDate checks its text with the free-text date parser while the
// user types, shows the normalised date or the parser's message in a small hint under the box,
// and on leaving puts the normalised date in place or erases a text that is no date.
// TEditFormatDate beside it holds the calendar letter ("G", "A" before Christ, "R" Republican,
// "H" Hebrew) and converts the date when the letter changes. Both drive the date pop-up only
// through FormDate, and skip it while none is installed.

#include "pramine/Jvedit.h"

#include "platform/AnsiString.h"
#include "ustrel/dates/Bo_jours.h"
#include "ustrel/systeme/Bo_menu.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class TEditDate;
class TEditFormatDate;

// The date pop-up: the genealogy database library implements it; the main program makes the one
// instance and installs it in FormDate.
class TFormDateBase : public QWidget {
    Q_OBJECT
public:
    explicit TFormDateBase(QWidget* parent = nullptr);

    TNotifyEvent OnReprendreFocus;
    std::function<void(TDateZK)> OnChangeDateNaissance;

    virtual void SetAfficheAuto(bool afficheAuto) = 0;
    virtual bool GetAfficheAuto() = 0;
    virtual void ShowFormDate(TEditFormatDate* editFormatDate, TEditDate* editDate) = 0;
    virtual void HideFormDate() = 0;
    virtual void SetFormatDate(TEditFormatDate* editFormatDate, TEditDate* editDate) = 0;
    virtual void PositionnerFormDate(QWidget* controle, int decalage) = 0;
    virtual void SetAccessible(bool accessible) = 0;
    virtual void DpiChange(QObject* Sender, int ancienDpi, int nouveauDpi) = 0;
};

// The one pop-up of the process, none until the main program installs it; main thread only.
extern TFormDateBase* FormDate;

class TEditDate : public TJvEdit {
    Q_OBJECT
public:
    using TChangeConseil = std::function<void(const AnsiString& asConseil)>;

    explicit TEditDate(QWidget* parent = nullptr, TEditFormatDate* editFormatDate = nullptr);
    ~TEditDate() override;

    const AnsiString& Conseil() const { return conseil_; }
    virtual void SetConseil(const AnsiString& conseil);
    bool GetHasError() const { return resultat_ != -1; }
    void CheckDate();
    void ReprendreFocus(QObject* Sender);
    void FTimer(QObject* Sender);
    void Loaded();

    bool NotationFrancaise = true;
    bool ShowForm = true;
    TChangeConseil OnChangeConseil;
    TNotifyEvent OnChange;
    // Whether the box shows its tool tip; off while it has the focus.
    bool ShowHint = true;
    // May be set directly, without the reverse link.
    QPointer<TEditFormatDate> EditFormatDate;

    // Read and set by the date pop-up, filled by the windows that host the box.
    bool DateEstNaissance = false;
    AnsiString CalendrierNaissancePersonne;
    TDateZK DateNaissancePersonne;
    TDateZK DateDecesPersonne;
    TDateZK DateReferenceAge;
    AnsiString TexteEstimationNaissance;
    AnsiString TexteEstimationEvenement;
    bool AEstimationNaissance = false;
    bool AEstimationEvenement = false;
    int UniteAge = 0;  // 0 years, 1 months, 2 days

    // The hint under the box and its timer.
    QLabel* Bulle() const { return bulle_; }
    const QTimer& Minuterie() const { return minuterie_; }

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Change();
    AnsiString Calendrier() const;
    int Analyser(AnsiString& conseil) const;
    void AfficherBulle(const AnsiString& texte);
    void CacherBulle();
    void MontrerFormDate();
    bool ConseilAuCalendrier(const AnsiString& date) const;

    AnsiString conseil_;
    int resultat_ = -1;
    bool silence_ = true;
    bool showHintSauve_ = true;
    bool repriseInstallee_ = false;
    bool auClavier_ = false;
    QLabel* bulle_;
    QTimer minuterie_;
};

class TEditFormatDate : public TJvEdit {
    Q_OBJECT
public:
    explicit TEditFormatDate(QWidget* parent = nullptr);

    // The first character of the text, "G" for an empty text.
    char RecupFormat() const;
    void Loaded();

    QPointer<TEditDate> EditDate;
    TNotifyEvent OnChange;

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Change();
    AnsiString Convertir(const AnsiString& date, char vers) const;

    char courant_ = 'G';
    AnsiString dateSauvee_;
    char lettreSauvee_ = 0;
    bool dedans_ = false;

    friend class TEditDate;
};
