#include "corvane/conversion/FormProgress.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kIntervalleTick = 100;

QProgressBar* Barre(QWidget* parent, const QString& nom)
{
    auto* barre = new QProgressBar(parent);
    barre->setObjectName(nom);
    barre->setRange(0, 100);
    barre->setValue(0);
    barre->setTextVisible(false);
    return barre;
}

}  // namespace

TFormProgress::TFormProgress(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormProgress"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setMinimumWidth(420);
    labMessage = new QLabel(this);
    labMessage->setObjectName(QStringLiteral("labMessage"));
    labMessage->setWordWrap(true);
    ProgressBar1 = Barre(this, QStringLiteral("ProgressBar1"));
    ProgressBar2 = Barre(this, QStringLiteral("ProgressBar2"));
    ProgressBar2->hide();
    btCancel = new QPushButton(QStringLiteral("&Annuler"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->hide();
    connect(btCancel, &QPushButton::clicked, this, [this] { btCancelClick(); });

    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(btCancel);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(labMessage);
    colonne->addWidget(ProgressBar1);
    colonne->addWidget(ProgressBar2);
    colonne->addLayout(boutons);

    Timer.setInterval(kIntervalleTick);
    connect(&Timer, &QTimer::timeout, this, [this] {
        if (OnTick)
            OnTick();
    });
}

void TFormProgress::SetCaption(const UnicodeString& caption) { setWindowTitle(caption.q()); }

void TFormProgress::SetMessage(const UnicodeString& message) { labMessage->setText(message.q()); }

void TFormProgress::SetMax(int max) { ProgressBar1->setMaximum(max); }

void TFormProgress::SetPosition(int position) { ProgressBar1->setValue(position); }

void TFormProgress::SetCancelVisible(bool visible) { btCancel->setVisible(visible); }

void TFormProgress::Show() { show(); }

void TFormProgress::Close()
{
    Timer.stop();
    QDialog::done(QDialog::Accepted);
}

void TFormProgress::ProcessMessages() { QCoreApplication::processEvents(); }

int TFormProgress::Execute()
{
    Timer.start();
    QTimer::singleShot(0, this, [this] {
        if (OnStart)
            OnStart();
    });
    return exec();
}

void TFormProgress::btCancelClick()
{
    if (OnCancel) {
        OnCancel();
        return;
    }
    Abandon = true;
    Close();
}

void TFormProgress::reject() { btCancelClick(); }
