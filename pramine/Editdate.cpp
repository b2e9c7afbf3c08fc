#include "pramine/Editdate.h"

#include "platform/Codepage.h"
#include "platform/StringTable.h"
#include "ustrel/dates/Analysedate.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

TFormDateBase* FormDate = nullptr;

TFormDateBase::TFormDateBase(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormDateBase"));
    setWindowTitle(QStringLiteral("FormDateBase"));
    resize(236, 205);
    QFont police(QStringLiteral("Tahoma"));
    police.setPixelSize(11);
    setFont(police);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

namespace {

// The date messages are Ustrel's, numbered 2150 + the parser's code.
constexpr int kMessagesDates = 2150;

// ASCII letters only: a typed accented letter stays as it is, as the parser reads it.
QChar Majuscule(QChar c)
{
    return c >= u'a' && c <= u'z' ? QChar(c.unicode() - u'a' + u'A') : c;
}

bool EstLettreOuChiffre(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

}  // namespace

TEditDate::TEditDate(QWidget* parent, TEditFormatDate* editFormatDate)
    : TJvEdit(parent), EditFormatDate(editFormatDate), bulle_(new QLabel(this))
{
    bulle_->setObjectName(QStringLiteral("BulleConseil"));
    bulle_->setWindowFlags(Qt::ToolTip);
    bulle_->setWordWrap(true);
    bulle_->setMaximumWidth(150);
    bulle_->setFrameShape(QFrame::Box);
    bulle_->setBackgroundRole(QPalette::ToolTipBase);
    bulle_->setAutoFillBackground(true);
    minuterie_.setInterval(5000);
    connect(&minuterie_, &QTimer::timeout, this, [this] { FTimer(this); });
    connect(this, &QLineEdit::textChanged, this, &TEditDate::Change);
    if (editFormatDate) editFormatDate->EditDate = this;
    clear();
}

TEditDate::~TEditDate()
{
    disconnect(this, &QLineEdit::textChanged, this, &TEditDate::Change);
    if (!FormDate) return;
    if (repriseInstallee_) FormDate->OnReprendreFocus = nullptr;
    FormDate->HideFormDate();
}

void TEditDate::Loaded()
{
    clear();
}

void TEditDate::SetConseil(const AnsiString& conseil)
{
    conseil_ = conseil;
    if (OnChangeConseil) OnChangeConseil(conseil_);
}

AnsiString TEditDate::Calendrier() const
{
    return EditFormatDate ? ToAnsi(EditFormatDate->text()) : AnsiString("G");
}

int TEditDate::Analyser(AnsiString& conseil) const
{
    return AnalyseDate(conseil, ToAnsi(text()), Calendrier(), NotationFrancaise);
}

void TEditDate::AfficherBulle(const AnsiString& texte)
{
    bulle_->setText(ToUnicode(texte));
    bulle_->adjustSize();
    bulle_->move(mapToGlobal(QPoint(10, height())));
    bulle_->show();
    minuterie_.start();
}

void TEditDate::CacherBulle()
{
    bulle_->hide();
    minuterie_.stop();
}

void TEditDate::Change()
{
    // Text set by code puts the caret at the start, so that entering the box selects it all.
    if (!auClavier_) setCursorPosition(0);
    if (EditFormatDate && EditFormatDate->text().isEmpty()) EditFormatDate->setText(QStringLiteral("G"));
    AnsiString conseil;
    resultat_ = Analyser(conseil);
    if (silence_) {
        SetConseil(AnsiString());
    } else {
        silence_ = true;
        if (text().isEmpty()) {
            CacherBulle();
            SetConseil(AnsiString());
        } else if (!conseil.IsEmpty()) {
            AfficherBulle(conseil);
            SetConseil(conseil);
        } else if (resultat_ == -1) {
            CacherBulle();
            SetConseil(AnsiString());
        } else {
            const AnsiString message = LoadStrAFrom(u"ustrel", kMessagesDates + resultat_);
            AfficherBulle(message);
            SetConseil(message);
        }
    }
    if (OnChange) OnChange(this);
    if (isEnabled() && ShowForm && FormDate && FormDate->isEnabled() && FormDate->isVisible() && resultat_ == -1)
        FormDate->SetFormatDate(EditFormatDate, this);
}

void TEditDate::MontrerFormDate()
{
    FormDate->OnReprendreFocus = [this](QObject* Sender) { ReprendreFocus(Sender); };
    repriseInstallee_ = true;
    FormDate->PositionnerFormDate(this, 0);
    FormDate->ShowFormDate(EditFormatDate, this);
    FormDate->SetAccessible(!isReadOnly());
}

void TEditDate::focusInEvent(QFocusEvent* event)
{
    const int caret = cursorPosition();
    TJvEdit::focusInEvent(event);
    showHintSauve_ = ShowHint;
    ShowHint = false;
    if (EditFormatDate && ShowForm && FormDate && FormDate->GetAfficheAuto()) MontrerFormDate();
    // The box selects its text itself, only when the caret is at the start.
    setCursorPosition(caret);
    if (caret == 0) selectAll();
}

void TEditDate::mouseDoubleClickEvent(QMouseEvent* event)
{
    TJvEdit::mouseDoubleClickEvent(event);
    if (ShowForm && FormDate) MontrerFormDate();
}

void TEditDate::focusOutEvent(QFocusEvent* event)
{
    ShowHint = showHintSauve_;
    CheckDate();
    CacherBulle();
    TJvEdit::focusOutEvent(event);
    if (FormDate) {
        FormDate->OnReprendreFocus = nullptr;
        repriseInstallee_ = false;
        FormDate->HideFormDate();
    }
}

bool TEditDate::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && !ShowHint) {
        e->ignore();
        return true;
    }
    return TJvEdit::event(e);
}

void TEditDate::keyPressEvent(QKeyEvent* event)
{
    const QScopedValueRollback<bool> auClavier(auClavier_, true);
    silence_ = false;
    if (EditFormatDate) {
        EditFormatDate->dateSauvee_ = AnsiString();
        EditFormatDate->lettreSauvee_ = 0;
    }
    const int debut = hasSelectedText() ? selectionStart() : cursorPosition();
    if (event->key() == Qt::Key_Backspace && debut == 0) {
        clear();
        return;
    }
    const QString saisi = event->text();
    if (saisi.size() != 1 || saisi.front().unicode() < 32) {
        TJvEdit::keyPressEvent(event);
        return;
    }
    const QChar c = Majuscule(saisi.front());
    const QString texte = text();
    const int caret = cursorPosition();
    if (EstLettreOuChiffre(c) && caret < texte.size() && texte[caret] == u'.' && !hasSelectedText()) {
        static const QString separateurs = QStringLiteral(" -|_,;:/*+");
        const bool separe = std::any_of(separateurs.begin(), separateurs.end(), [&](QChar s) { return texte.contains(s); });
        if (separe) {
            silence_ = true;
            setText(QString(texte).remove(caret, 1));
            setCursorPosition(caret);
            silence_ = false;
        }
    }
    QKeyEvent majuscule(event->type(), event->key(), event->modifiers(), QString(c), event->isAutoRepeat(),
                        static_cast<quint16>(event->count()));
    TJvEdit::keyPressEvent(&majuscule);
    event->setAccepted(majuscule.isAccepted());
}

bool TEditDate::ConseilAuCalendrier(const AnsiString& date) const
{
    const char lettre = EditFormatDate ? EditFormatDate->RecupFormat() : 0;
    if (DateFormatGregorien(date) && (!EditFormatDate || lettre == 'G' || lettre == 'A')) return true;
    if (DateFormatRepublicain(date) && lettre == 'R') return true;
    if (DateFormatHebraique(date) && lettre == 'H') return true;
    return DateFormatFourchette(date);
}

void TEditDate::CheckDate()
{
    AnsiString conseil = ToAnsi(text()).Trim();
    resultat_ = Analyser(conseil);
    if (!conseil_.IsEmpty() && ConseilAuCalendrier(conseil_)) {
        setText(ToUnicode(conseil_));
    } else if (conseil.IsEmpty() || resultat_ != -1) {
        clear();
    } else {
        const char lettre = EditFormatDate ? EditFormatDate->RecupFormat() : 0;
        const bool garde = (DateFormatGregorien(conseil) && (!EditFormatDate || lettre == 'G' || lettre == 'A')) ||
                           (DateFormatRepublicain(conseil) && (!EditFormatDate || lettre == 'R')) ||
                           (DateFormatHebraique(conseil) && (!EditFormatDate || lettre == 'H')) ||
                           DateFormatFourchette(conseil);
        if (!garde) clear();
    }
    SetConseil(AnsiString());
}

void TEditDate::ReprendreFocus(QObject*)
{
    setFocus(Qt::OtherFocusReason);
}

void TEditDate::FTimer(QObject*)
{
    CacherBulle();
}

// ---------------------------------------------------------------------------------------------

TEditFormatDate::TEditFormatDate(QWidget* parent) : TJvEdit(parent)
{
    setMaxLength(1);
    setText(QStringLiteral("G"));
    connect(this, &QLineEdit::textChanged, this, &TEditFormatDate::Change);
}

char TEditFormatDate::RecupFormat() const
{
    const AnsiString texte = ToAnsi(text());
    return texte.IsEmpty() ? 'G' : texte[1];
}

void TEditFormatDate::Loaded()
{
    if (EditDate && !EditDate->EditFormatDate) EditDate->EditFormatDate = this;
}

AnsiString TEditFormatDate::Convertir(const AnsiString& date, char vers) const
{
    switch (vers) {
    case 'G':
        if (courant_ == 'H') return ConvHebraiqueGregorien(date);
        if (courant_ == 'R') return ConvRepublicainGregorien2(date);
        break;
    case 'H':
        if (courant_ == 'G') return ConvGregorienHebraique(date);
        if (courant_ == 'R') return ConvGregorienHebraique(ConvRepublicainGregorien2(date));
        break;
    case 'R':
        if (courant_ == 'G') return ConvGregorienRepublicain(date);
        if (courant_ == 'H') return ConvGregorienRepublicain(ConvHebraiqueGregorien(date));
        break;
    default:
        break;
    }
    return {};
}

void TEditFormatDate::Change()
{
    if (dedans_) return;
    dedans_ = true;
    const QString texte = text();
    if (!texte.isEmpty()) {
        const QChar c = Majuscule(texte.front());
        const QString normal = texte.size() == 1 && QStringLiteral("AGHR").contains(c) ? QString(c) : QStringLiteral("G");
        if (normal != texte) setText(normal);
    }
    const char lettre = RecupFormat();
    if (lettre != courant_ && EditDate) {
        const AnsiString date = ToAnsi(EditDate->text());
        if (!date.IsEmpty()) {
            const AnsiString converti = Convertir(date, lettre);
            if (converti.IsEmpty()) {
                dateSauvee_ = date;
                lettreSauvee_ = courant_;
                EditDate->clear();
            } else {
                EditDate->setText(ToUnicode(converti));
            }
        } else if (!dateSauvee_.IsEmpty() && lettre == lettreSauvee_) {
            EditDate->setText(ToUnicode(dateSauvee_));
        }
    }
    if (!text().isEmpty()) courant_ = RecupFormat();
    if (OnChange) OnChange(this);
    dedans_ = false;
}

void TEditFormatDate::keyPressEvent(QKeyEvent* event)
{
    const QString saisi = event->text();
    if (saisi.size() == 1 && ((saisi.front() >= u'A' && saisi.front() <= u'Z') || (saisi.front() >= u'a' && saisi.front() <= u'z')))
        setText(saisi);
    TJvEdit::keyPressEvent(event);
}

void TEditFormatDate::focusOutEvent(QFocusEvent* event)
{
    if (text().isEmpty()) setText(QStringLiteral("G"));
    TJvEdit::focusOutEvent(event);
}

void TEditFormatDate::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}
