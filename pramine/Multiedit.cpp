#include "pramine/Multiedit.h"

#include "platform/Codepage.h"

#include <algorithm>

TMultiEdit::TMultiEdit(QWidget* parent) : QWidget(parent), titre_(NouveauLibelle(this))
{
    resize(300, 21);
    SetNbMorceaux(1);
    SetTitre(AnsiString("Titre"));
}

TMultiEdit::~TMultiEdit() = default;

QLabel* TMultiEdit::NouveauLibelle(QWidget* parent)
{
    auto* libelle = new QLabel(parent);
    libelle->setWordWrap(false);
    libelle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    libelle->adjustSize();
    libelle->show();
    return libelle;
}

QLabel* TMultiEdit::Libelle(int i) const
{
    return i >= 0 && i < NombreMorceaux() ? libellesParties_[static_cast<size_t>(i)] : nullptr;
}

QLineEdit* TMultiEdit::Edit(int i) const
{
    return i >= 0 && i < NombreMorceaux() ? edits_[static_cast<size_t>(i)] : nullptr;
}

void TMultiEdit::SetNbMorceaux(int n)
{
    if (n <= 0) return;
    const int actuel = NombreMorceaux();
    tailles_.resize(static_cast<size_t>(n), 0);
    for (int i = actuel; i < n; ++i) {
        libellesParties_.push_back(NouveauLibelle(this));
        auto* edit = new QLineEdit(this);
        edit->show();
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditChange(edit); });
        edits_.push_back(edit);
        if (libelles_.Count() <= i) libelles_.Add(u"X");
    }
    // Parts dropped by a decrease are freed at once: a later increase makes new ones.
    for (int i = actuel - 1; i >= n; --i) {
        delete edits_.back();
        delete libellesParties_.back();
        edits_.pop_back();
        libellesParties_.pop_back();
    }
    AjustePosition();
}

void TMultiEdit::SetTailleMorceaux(int n, const int16_t* tailles)
{
    if (n != NombreMorceaux()) SetNbMorceaux(n);
    if (n != NombreMorceaux()) return;
    std::copy(tailles, tailles + n, tailles_.begin());
    AjustePosition();
}

AnsiString TMultiEdit::GetEdit(int i) const
{
    const QLineEdit* edit = Edit(i);
    return edit ? ToAnsi(edit->text()) : AnsiString();
}

void TMultiEdit::SetEdit(int i, const AnsiString& texte)
{
    if (QLineEdit* edit = Edit(i)) edit->setText(ToUnicode(texte));
}

AnsiString TMultiEdit::GetTitre() const
{
    return ToAnsi(titre_->text());
}

void TMultiEdit::SetTitre(const AnsiString& titre)
{
    titre_->setText(ToUnicode(titre));
    titre_->adjustSize();
    titre_->resize(titre_->width(), height());
    AjustePosition();
    update();
}

void TMultiEdit::SetLibellesChamps(const TStrings& libelles)
{
    libelles_.Clear();
    for (int i = 0; i < libelles.Count(); ++i) libelles_.Add(libelles.Strings(i));
    MajLibellesChamps(this);
}

void TMultiEdit::MajLibellesChamps(QObject*)
{
    const int n = std::min(libelles_.Count(), NombreMorceaux());
    for (int i = 0; i < n; ++i) {
        QLabel* libelle = libellesParties_[static_cast<size_t>(i)];
        libelle->setText(libelles_.Strings(i));
        libelle->adjustSize();
    }
    AjustePosition();
    update();
}

void TMultiEdit::AjustePosition()
{
    const int h = height();
    titre_->setGeometry(0, 0, titre_->width(), h);
    int x = titre_->x() + titre_->width() + kEcart;
    int libre = width() - x - kEcart;
    int total = 0;
    for (int i = 0; i < NombreMorceaux(); ++i) {
        libre -= libellesParties_[static_cast<size_t>(i)]->width() + 2 * kEcart;
        total += tailles_[static_cast<size_t>(i)];
    }
    if (total <= 0) total = 5;
    float ratio = static_cast<float>(libre) / static_cast<float>(total);
    if (ratio < 0.2f) ratio = 0.2f;
    for (int i = 0; i < NombreMorceaux(); ++i) {
        QLabel* libelle = libellesParties_[static_cast<size_t>(i)];
        libelle->setGeometry(x, 0, libelle->width(), h);
        x += libelle->width() + kEcart;
        QLineEdit* edit = edits_[static_cast<size_t>(i)];
        const int largeur = static_cast<int>(static_cast<float>(tailles_[static_cast<size_t>(i)]) * ratio);
        edit->setGeometry(x, 0, largeur, h);
        x += largeur + kEcart;
    }
}

void TMultiEdit::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AjustePosition();
}

void TMultiEdit::EditChange(QObject* Sender)
{
    if (OnChangeEdits) OnChangeEdits(Sender);
}
