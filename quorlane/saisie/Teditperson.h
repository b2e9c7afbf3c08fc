#pragma once
// The compound control with which an entry dialog takes in one person in a single block:
// surname, first names, sex, birth and death (act, calendar, date, place), profession and the
// residences. Its owner reads and writes every field as a text by field number, so the control
// needs no person record.

#include "platform/UnicodeString.h"

#include <QScrollArea>

#include <functional>
#include <map>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class TEditDate;
class TEditDivers;
class TEditFormatDate;
class TEnveloppeFormListes;
class TGestionListe;

enum EEditLayout { elNone, elHorzAl, elVertAlMaxWidth, elCount };

enum EEditType {
    etName,
    etFirstName,
    etSex,
    etBirthActe,
    etBirthFormatDate,
    etBirthDate,
    etBirthPlace,
    etDeathActe,
    etDeathFormatDate,
    etDeathDate,
    etDeathPlace,
    etProfession,
    etListResidence,
    etResidenceActe,
    etResidenceFormatDate,
    etResidenceDate,
    etResidencePlace,
    etResidencePlaceBis,
    etCount
};

class TEditPerson : public QScrollArea {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;
    using TNotifySexChange = std::function<void(QObject* sender, int sex)>;

    explicit TEditPerson(QWidget* parent = nullptr);
    ~TEditPerson() override;

    // Puts the default content in place, as the first showing does, leaving the visibility as
    // it was asked for.
    void Loaded() { SetVisible(!isHidden()); }
    void SetVisible(bool visible);

    EEditLayout GetEditLayout() const { return editLayout_; }
    void SetEditLayout(EEditLayout layout);
    // An alignment set by hand leaves the control without a layout; the sex box stays on the left.
    Qt::Alignment GetAlignEdits() const { return alignEdits_; }
    void SetAlignEdits(Qt::Alignment alignment);
    Qt::Alignment GetAlignLabels() const { return alignLabels_; }
    void SetAlignLabels(Qt::Alignment alignment);
    bool GetFlatEdits() const { return flatEdits_; }
    void SetFlatEdits(bool flat);
    TEnveloppeFormListes* GetCompleteListCtrl() const { return enveloppe_; }
    void SetCompleteListCtrl(TEnveloppeFormListes* holder);
    QWidget* GetCtrl(int field) const;
    QWidget* Row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    QPushButton* ButtonOptions() const { return buttonOpt_; }
    QPushButton* ButtonChampsSupp() const { return buttonChpSupp_; }
    void OnClickChpSupp(QObject* sender);

    // An empty list gives the default acts; the entries are preceded by an empty one, selected.
    static void InitListActes(QComboBox* combo, const UnicodeString& list);

    void SetField(int field, const UnicodeString& text);
    UnicodeString GetField(int field) const;
    bool GetChangeField(int field) const;
    bool GetNameChange() const;
    bool GetFirstNameChange() const;
    bool GetSexChange() const;
    // Strict false: a surname that the owner put in does not count as entered.
    bool IsEmpty(bool strict) const;
    bool HasFocus() const;
    void Clear();
    void SetCompleteList(int field, TGestionListe* list);

    TNotifySexChange OnChangeSex;
    TNotifyEvent OnChangeName;
    TNotifyEvent OnEnterName;
    TNotifyEvent OnChangeFirstName;
    TNotifyEvent OnChangeBirthActe;
    TNotifyEvent OnChangeBirthFormatDate;
    TNotifyEvent OnChangeBirthDate;
    TNotifyEvent OnChangeBirthPlace;
    TNotifyEvent OnChangeDeathActe;
    TNotifyEvent OnChangeDeathFormatDate;
    TNotifyEvent OnChangeDeathDate;
    TNotifyEvent OnChangeDeathPlace;
    TNotifyEvent OnChangeProfession;
    TNotifySexChange OnChangeListResidence;
    TNotifyEvent OnChangeResidenceFormatDate;
    TNotifyEvent OnChangeResidenceActe;
    TNotifyEvent OnChangeResidenceDate;
    TNotifyEvent OnEnterResidenceDate;
    TNotifyEvent OnExitResidenceDate;
    TNotifyEvent OnChangeResidencePlace;
    TNotifyEvent OnChangeResidencePlaceBis;
    TNotifyEvent OnEditCurPerson;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Echelle(int pixels) const;
    QWidget* NouvelleRangee(const QString& name);
    QLabel* NouveauLibelle(QWidget* field, QWidget* row, const QString& caption);
    QWidget* Support(QWidget* field, QWidget* row);
    TEditDivers* NouvelEditDivers(int field, QWidget* row, int kind, bool oneElement);
    QComboBox* NouvelleListe(int field, QWidget* row, const QString& name);
    void RangeeDate(const QString& name, int first, const QString& dateCaption);
    void Allocate();
    void InitContent();
    void InitChangeAction();
    void ActivateChpSupp(bool show);
    void AlignerDansRangee(QWidget* field, QWidget* cell, Qt::Alignment alignment) const;
    void AjusterLibelles(bool sameWidth);
    void SetAppearanceButton(QPushButton* button) const;
    void ViderListeResidences(QComboBox* combo) const;
    void Placer(QWidget* row, QWidget* control) const;
    TEditDivers* Divers(int field) const;
    QComboBox* Combo(int field) const;

    std::map<int, QWidget*> fields_;
    std::vector<QWidget*> rows_;
    std::map<QWidget*, QLabel*> labels_;
    std::map<QWidget*, QWidget*> holders_;
    EEditLayout editLayout_ = elNone;
    bool flatEdits_ = false;
    Qt::Alignment alignEdits_;
    Qt::Alignment alignLabels_;
    TEnveloppeFormListes* enveloppe_ = nullptr;
    bool contentPending_ = true;
    UnicodeString rememberedName_;
    UnicodeString rememberedFirstName_;
    int rememberedSex_ = -1;
    QPushButton* buttonChpSupp_ = nullptr;
    QPushButton* buttonOpt_ = nullptr;
    bool chpSuppShown_ = false;
    QWidget* contenu_;
    QBoxLayout* disposition_;
};
