#include "quorlane/saisie/Teditperson.h"

#include "pramine/Editdate.h"
#include "quorlane/saisie/Editdivers.h"
#include "quorlane/saisie/Enveloppeformlistes.h"
#include "ustrel/systeme/Bo_gdi.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include <algorithm>

namespace {

const QString kAjouterResidence = QStringLiteral("Ajouter une résidence");
const char16_t* const kActesParDefaut =
    u"al  : Archive en ligne,p   : Photocopie,c   : copie,e   : extrait,ca  : environ,<   : avant, "
    u">   : après, rc  : recherche en cours, nt  : non trouvé";
const QString kSexes[] = {QStringLiteral("?"), QStringLiteral("M"), QStringLiteral("F")};

// The code that an act entry carries: its first two characters, blanks trimmed.
QString CodeActe(const QString& entry)
{
    return entry.size() > 2 ? entry.left(2).trimmed() : entry;
}

QLineEdit* Edit(QWidget* control)
{
    return qobject_cast<QLineEdit*>(control);
}

// An act list whose entries are wider than the box: the drop-down list opens wide enough for them.
class TListeActes : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override
    {
        ComboBox_AutoWidth(this);
        QComboBox::showPopup();
    }
};

}  // namespace

TEditPerson::TEditPerson(QWidget* parent)
    : QScrollArea(parent), contenu_(new QWidget), disposition_(new QBoxLayout(QBoxLayout::TopToBottom, contenu_))
{
    disposition_->setContentsMargins(0, 0, 0, 0);
    disposition_->setSpacing(0);
    setWidgetResizable(true);
    setWidget(contenu_);
    Allocate();
    for (const auto& [numero, control] : fields_) {
        control->show();
        control->installEventFilter(this);
    }
    for (QWidget* row : rows_) row->setFixedHeight(Echelle(25));
}

TEditPerson::~TEditPerson() = default;

int TEditPerson::Echelle(int pixels) const
{
    return pixels * logicalDpiX() / 96;
}

QWidget* TEditPerson::NouvelleRangee(const QString& name)
{
    auto* row = new QWidget(contenu_);
    row->setObjectName(name);
    auto* grille = new QGridLayout(row);
    grille->setContentsMargins(0, 0, 0, 0);
    disposition_->addWidget(row);
    rows_.push_back(row);
    return row;
}

void TEditPerson::Placer(QWidget* row, QWidget* control) const
{
    auto* grille = static_cast<QGridLayout*>(row->layout());
    grille->addWidget(control, 0, grille->count());
}

QLabel* TEditPerson::NouveauLibelle(QWidget* field, QWidget* row, const QString& caption)
{
    auto* label = new QLabel(caption, row);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    labels_[field] = label;
    Placer(row, label);
    return label;
}

QWidget* TEditPerson::Support(QWidget* field, QWidget* row)
{
    auto* holder = new QWidget(row);
    auto* boite = new QBoxLayout(QBoxLayout::LeftToRight, holder);
    boite->setContentsMargins(0, 0, 0, 0);
    boite->addWidget(field);
    holders_[field] = holder;
    Placer(row, holder);
    return holder;
}

TEditDivers* TEditPerson::NouvelEditDivers(int field, QWidget* row, int kind, bool oneElement)
{
    auto* edit = new TEditDivers(row);
    edit->SetiTypeEdit(kind);
    edit->UnSeulElement = oneElement;
    fields_[field] = edit;
    return edit;
}

QComboBox* TEditPerson::NouvelleListe(int field, QWidget* row, const QString& name)
{
    auto* combo = new TListeActes(row);
    combo->setObjectName(name);
    combo->setFixedHeight(Echelle(25));
    fields_[field] = combo;
    Placer(row, combo);
    return combo;
}

void TEditPerson::RangeeDate(const QString& name, int first, const QString& dateCaption)
{
    QWidget* row = NouvelleRangee(name);
    auto* format = new TEditFormatDate(row);
    // Only the date knows its calendar box, so that a calendar letter set by the owner does not
    // convert the date it sets beside it.
    auto* date = new TEditDate(row);
    date->EditFormatDate = format;
    fields_[first + 1] = format;
    fields_[first + 2] = date;
    NouveauLibelle(date, row, dateCaption);
    QComboBox* acte = NouvelleListe(first, row, first == etBirthActe ? QStringLiteral("etBirthActe")
                                                                          : QStringLiteral("etDeathActe"));
    Placer(row, format);
    format->setFixedWidth(Echelle(20));
    Placer(row, date);
    date->setFixedWidth(72);
    InitListActes(acte, UnicodeString());
    TEditDivers* lieu = NouvelEditDivers(first + 3, row, tedLieu, true);
    NouveauLibelle(lieu, row, QStringLiteral(" Lieu :"));
    Support(lieu, row);
}

void TEditPerson::Allocate()
{
    QWidget* row = NouvelleRangee(QStringLiteral("WinCtrlName"));
    TEditDivers* nom = NouvelEditDivers(etName, row, tedNom, false);
    NouveauLibelle(nom, row, QStringLiteral("Nom : "));
    Support(nom, row);
    TEditDivers* prenom = NouvelEditDivers(etFirstName, row, tedPrenom, false);
    NouveauLibelle(prenom, row, QStringLiteral("  Prénoms : "));
    Support(prenom, row);
    buttonOpt_ = new QPushButton(QStringLiteral("X"), row);
    buttonOpt_->setFixedSize(Echelle(40), Echelle(25));
    SetAppearanceButton(buttonOpt_);
    connect(buttonOpt_, &QPushButton::clicked, this, [this] {
        if (OnEditCurPerson) OnEditCurPerson(buttonOpt_);
    });
    Placer(row, buttonOpt_);

    row = NouvelleRangee(QStringLiteral("WinCtrlsex"));
    QComboBox* sexe = NouvelleListe(etSex, row, QStringLiteral("etSex"));
    sexe->setFixedWidth(Echelle(100));
    NouveauLibelle(sexe, row, QStringLiteral("Sexe : "));

    RangeeDate(QStringLiteral("WinCtrlBirth"), etBirthActe, QStringLiteral("Naissance, Date :"));
    RangeeDate(QStringLiteral("WinCtrlDeath"), etDeathActe, QStringLiteral("Décès, Date :"));

    row = NouvelleRangee(QStringLiteral("WinCtrlSupp"));
    buttonChpSupp_ = new QPushButton(QStringLiteral("+ Champs Supp."), row);
    buttonChpSupp_->setFixedSize(Echelle(100), Echelle(25));
    SetAppearanceButton(buttonChpSupp_);
    connect(buttonChpSupp_, &QPushButton::clicked, this, [this] { OnClickChpSupp(buttonChpSupp_); });
    Placer(row, buttonChpSupp_);

    row = NouvelleRangee(QStringLiteral("WinCtrlProfession"));
    TEditDivers* profession = NouvelEditDivers(etProfession, row, tedProfession, false);
    NouveauLibelle(profession, row, QStringLiteral("Profession : "));
    Placer(row, profession);

    row = NouvelleRangee(QStringLiteral("WinCtrlListeResidence"));
    auto* residences = new QComboBox(row);
    fields_[etListResidence] = residences;
    Placer(row, residences);
    NouveauLibelle(residences, row, QStringLiteral("Les résidences : "));

    row = NouvelleRangee(QStringLiteral("WinCtrlResidenceDate"));
    Placer(row, NouvelEditDivers(etResidenceActe, row, tedAucun, false));
    auto* format = new TEditFormatDate(row);
    auto* date = new TEditDate(row);
    date->EditFormatDate = format;
    fields_[etResidenceFormatDate] = format;
    fields_[etResidenceDate] = date;
    Placer(row, format);
    Placer(row, date);
    NouveauLibelle(date, row, QStringLiteral("Date : "));

    row = NouvelleRangee(QStringLiteral("WinCtrlResidenceP"));
    TEditDivers* lieu = NouvelEditDivers(etResidencePlace, row, tedLieu, true);
    NouveauLibelle(lieu, row, QStringLiteral("Lieu : "));
    Placer(row, lieu);

    row = NouvelleRangee(QStringLiteral("WinCtrlResidencePBis"));
    TEditDivers* lieuDit = NouvelEditDivers(etResidencePlaceBis, row, tedLieuDit, true);
    NouveauLibelle(lieuDit, row, QStringLiteral("Lieu-dit : "));
    Placer(row, lieuDit);
}

void TEditPerson::SetAppearanceButton(QPushButton* button) const
{
    QFont police(QStringLiteral("Segoe UI"));
    police.setPixelSize(13);
    button->setFont(police);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, QColor(0x66, 0x66, 0x66));
    button->setPalette(palette);
}

void TEditPerson::InitListActes(QComboBox* combo, const UnicodeString& list)
{
    const UnicodeString actes = list.IsEmpty() ? UnicodeString(kActesParDefaut) : list;
    const int nombre = static_cast<int>(actes.q().count(u',')) + 1;
    const QSignalBlocker bloqueur(combo);
    combo->clear();
    combo->addItem(QString());
    for (int i = 1; i <= nombre; ++i) combo->addItem(EltNo(i, actes, ',').Trim().q());
    combo->setCurrentIndex(0);
}

void TEditPerson::SetVisible(bool visible)
{
    setVisible(visible);
    if (!contentPending_) return;
    contentPending_ = false;
    InitContent();
}

void TEditPerson::InitContent()
{
    QComboBox* sexe = Combo(etSex);
    sexe->clear();
    sexe->addItems({QStringLiteral("Inconnu"), QStringLiteral("Masculin"), QStringLiteral("Féminin")});
    sexe->setCurrentIndex(0);
    connect(sexe, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (OnChangeSex) OnChangeSex(this, index);
    });
    for (int format : {etBirthFormatDate, etDeathFormatDate, etResidenceFormatDate}) {
        Edit(GetCtrl(format))->setText(QStringLiteral("G"));
    }
    QComboBox* residences = Combo(etListResidence);
    ViderListeResidences(residences);
    residences->setCurrentIndex(0);
    connect(residences, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (OnChangeListResidence) OnChangeListResidence(this, index);
    });
    Edit(GetCtrl(etResidenceActe))->setMaxLength(2);
    Edit(GetCtrl(etResidenceActe))->clear();
    InitChangeAction();
    ActivateChpSupp(false);
}

void TEditPerson::InitChangeAction()
{
    const std::pair<int, TNotifyEvent TEditPerson::*> liens[] = {
        {etName, &TEditPerson::OnChangeName},
        {etFirstName, &TEditPerson::OnChangeFirstName},
        {etBirthFormatDate, &TEditPerson::OnChangeBirthFormatDate},
        {etBirthDate, &TEditPerson::OnChangeBirthDate},
        {etBirthPlace, &TEditPerson::OnChangeBirthPlace},
        {etDeathFormatDate, &TEditPerson::OnChangeDeathFormatDate},
        {etDeathDate, &TEditPerson::OnChangeDeathDate},
        {etDeathPlace, &TEditPerson::OnChangeDeathPlace},
        {etProfession, &TEditPerson::OnChangeProfession},
        {etResidenceActe, &TEditPerson::OnChangeResidenceActe},
        {etResidenceFormatDate, &TEditPerson::OnChangeResidenceFormatDate},
        {etResidenceDate, &TEditPerson::OnChangeResidenceDate},
        {etResidencePlace, &TEditPerson::OnChangeResidencePlace},
        {etResidencePlaceBis, &TEditPerson::OnChangeResidencePlaceBis},
    };
    for (const auto& [numero, evenement] : liens) {
        connect(Edit(GetCtrl(numero)), &QLineEdit::textChanged, this, [this, evenement] {
            if (this->*evenement) (this->*evenement)(this);
        });
    }
    const std::pair<int, TNotifyEvent TEditPerson::*> actes[] = {
        {etBirthActe, &TEditPerson::OnChangeBirthActe}, {etDeathActe, &TEditPerson::OnChangeDeathActe}};
    for (const auto& [numero, evenement] : actes) {
        connect(Combo(numero), &QComboBox::currentIndexChanged, this, [this, evenement] {
            if (this->*evenement) (this->*evenement)(this);
        });
    }
}

bool TEditPerson::eventFilter(QObject* watched, QEvent* event)
{
    const bool entree = event->type() == QEvent::FocusIn;
    if (entree || event->type() == QEvent::FocusOut) {
        if (entree && (watched == GetCtrl(etName) || watched == GetCtrl(etFirstName))) {
            if (OnEnterName) OnEnterName(this);
        } else if (watched == GetCtrl(etResidenceDate)) {
            const TNotifyEvent& evenement = entree ? OnEnterResidenceDate : OnExitResidenceDate;
            if (evenement) evenement(this);
        }
    }
    return QScrollArea::eventFilter(watched, event);
}

void TEditPerson::OnClickChpSupp(QObject*)
{
    chpSuppShown_ = !chpSuppShown_;
    ActivateChpSupp(chpSuppShown_);
}

void TEditPerson::ActivateChpSupp(bool show)
{
    chpSuppShown_ = show;
    for (QWidget* row : rows_) {
        if (QStringLiteral("WinCtrlProfession ; WinCtrlResidenceP ; WinCtrlResidencePBis ; "
                           "WinCtrlListeResidence ; WinCtrlResidenceDate")
                .contains(row->objectName())) {
            row->setVisible(show);
        }
    }
    buttonChpSupp_->setText(show ? QStringLiteral("- Champs Supp.") : QStringLiteral("+ Champs Supp."));
}

void TEditPerson::SetEditLayout(EEditLayout layout)
{
    if (layout != editLayout_) {
        SetVisible(false);
        if (layout == elHorzAl || layout == elVertAlMaxWidth) {
            const bool horizontal = layout == elHorzAl;
            disposition_->setDirection(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
            for (QWidget* row : rows_) row->setFixedHeight(Echelle(horizontal ? 50 : 25));
            AjusterLibelles(!horizontal);
        }
        SetVisible(true);
    }
    editLayout_ = layout;
}

void TEditPerson::AjusterLibelles(bool sameWidth)
{
    int largeur = 0;
    for (const auto& [field, label] : labels_) largeur = std::max(largeur, label->sizeHint().width());
    for (const auto& [field, label] : labels_) label->setMinimumWidth(sameWidth ? largeur : 0);
}

void TEditPerson::AlignerDansRangee(QWidget* field, QWidget* cell, Qt::Alignment alignment) const
{
    // The sex box keeps to the left whatever the others do.
    if (field->objectName() == u"etSex") alignment = Qt::AlignLeft;
    cell->parentWidget()->layout()->setAlignment(cell, alignment);
}

void TEditPerson::SetAlignEdits(Qt::Alignment alignment)
{
    for (const auto& [numero, control] : fields_) {
        const auto holder = holders_.find(control);
        AlignerDansRangee(control, holder == holders_.end() ? control : holder->second, alignment);
    }
    alignEdits_ = alignment;
    SetEditLayout(elNone);
}

void TEditPerson::SetAlignLabels(Qt::Alignment alignment)
{
    for (const auto& [field, label] : labels_) AlignerDansRangee(field, label, alignment);
    alignLabels_ = alignment;
    SetEditLayout(elNone);
}

void TEditPerson::SetFlatEdits(bool flat)
{
    if (flat == flatEdits_) return;
    for (const auto& [numero, control] : fields_) {
        if (QLineEdit* edit = Edit(control)) edit->setFrame(!flat);
        if (QComboBox* combo = qobject_cast<QComboBox*>(control)) combo->setFrame(!flat);
    }
    flatEdits_ = flat;
}

void TEditPerson::SetCompleteListCtrl(TEnveloppeFormListes* holder)
{
    if (holder == enveloppe_) return;
    for (const auto& [numero, control] : fields_) {
        if (auto* edit = qobject_cast<TEditDivers*>(control)) edit->EnveloppeFenetreListes = holder;
    }
    enveloppe_ = holder;
}

QWidget* TEditPerson::GetCtrl(int field) const
{
    const auto trouve = fields_.find(field);
    return trouve == fields_.end() ? nullptr : trouve->second;
}

TEditDivers* TEditPerson::Divers(int field) const
{
    return qobject_cast<TEditDivers*>(GetCtrl(field));
}

QComboBox* TEditPerson::Combo(int field) const
{
    return qobject_cast<QComboBox*>(GetCtrl(field));
}

void TEditPerson::SetField(int field, const UnicodeString& text)
{
    QWidget* control = GetCtrl(field);
    if (!control) return;
    if (field == etName) rememberedName_ = text;
    if (field == etFirstName) rememberedFirstName_ = text;
    if (field == etSex) {
        QComboBox* sexe = Combo(etSex);
        // The handler below raises the event once, whether or not the entry changed.
        const QSignalBlocker bloqueur(sexe);
        for (int i = 0; i < 3; ++i) {
            if (text.q() == kSexes[i]) sexe->setCurrentIndex(i);
        }
        rememberedSex_ = sexe->currentIndex();
        if (OnChangeSex) OnChangeSex(this, rememberedSex_);
    } else if (field == etBirthActe || field == etDeathActe) {
        QComboBox* acte = Combo(field);
        for (int i = 0; i < acte->count(); ++i) {
            if (CodeActe(acte->itemText(i)) == text.q()) {
                acte->setCurrentIndex(i);
                break;
            }
        }
    } else if (QComboBox* combo = qobject_cast<QComboBox*>(control)) {
        const int index = combo->findText(text.q());
        if (index >= 0) combo->setCurrentIndex(index);
    } else {
        Edit(control)->setText(text.q());
    }
}

UnicodeString TEditPerson::GetField(int field) const
{
    QWidget* control = GetCtrl(field);
    if (!control) return UnicodeString();
    if (field == etSex) {
        const int index = Combo(etSex)->currentIndex();
        return index >= 0 && index < 3 ? kSexes[index] : QString();
    }
    if (field == etBirthActe || field == etDeathActe) return CodeActe(Combo(field)->currentText());
    if (QComboBox* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    if (auto* format = qobject_cast<TEditFormatDate*>(control)) {
        // The calendar that counts is the one the date box beside it reads.
        auto* date = qobject_cast<TEditDate*>(GetCtrl(field + 1));
        return date && date->EditFormatDate ? date->EditFormatDate->text() : format->text();
    }
    return Edit(control)->text();
}

bool TEditPerson::GetChangeField(int field) const
{
    switch (field) {
    case etName: return GetNameChange();
    case etFirstName: return GetFirstNameChange();
    case etSex: return GetSexChange();
    default: return false;
    }
}

bool TEditPerson::GetNameChange() const
{
    const TEditDivers* edit = Divers(etName);
    return edit && edit->text() != rememberedName_.q();
}

bool TEditPerson::GetFirstNameChange() const
{
    const TEditDivers* edit = Divers(etFirstName);
    return edit && edit->text() != rememberedFirstName_.q();
}

bool TEditPerson::GetSexChange() const
{
    const QComboBox* sexe = Combo(etSex);
    return sexe && sexe->currentIndex() != rememberedSex_;
}

bool TEditPerson::IsEmpty(bool strict) const
{
    const QLineEdit* exception = strict ? nullptr : Edit(GetCtrl(etName));
    for (const auto& [numero, control] : fields_) {
        const QLineEdit* edit = Edit(control);
        if (!edit || qobject_cast<const TEditFormatDate*>(control)) continue;
        const bool vide = edit->text().isEmpty() || (edit == exception && edit->text() == rememberedName_.q());
        if (!vide) return false;
    }
    return true;
}

bool TEditPerson::HasFocus() const
{
    for (const auto& [numero, control] : fields_) {
        if (control->hasFocus()) return true;
    }
    return false;
}

void TEditPerson::ViderListeResidences(QComboBox* combo) const
{
    // The item data goes with the entries, so nothing outlives the rebuilt list.
    combo->clear();
    combo->addItem(kAjouterResidence, QVariantList{-1, 0, 0, -1, 0});
}

void TEditPerson::Clear()
{
    for (const auto& [numero, control] : fields_) {
        if (qobject_cast<TEditFormatDate*>(control)) {
            Edit(control)->setText(QStringLiteral("G"));
        } else if (QLineEdit* edit = Edit(control)) {
            edit->clear();
        } else if (QComboBox* combo = qobject_cast<QComboBox*>(control)) {
            if (combo->objectName().isEmpty()) ViderListeResidences(combo);
            combo->setCurrentIndex(0);
        }
    }
}

void TEditPerson::SetCompleteList(int field, TGestionListe* list)
{
    if (TEditDivers* edit = Divers(field)) edit->SetGestionListe(list);
}
