#include "corvane/conversion/AvancementSelCujus.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TFormAvancementSelCujus* FormAvancementSelCujus = nullptr;

TFormAvancementSelCujus::TFormAvancementSelCujus(QWidget* owner)
    : QDialog(owner), ProgressBar1(new QProgressBar(this)), btAbandon(new QPushButton(QStringLiteral("&Abandon"), this))
{
    setObjectName(QStringLiteral("FormAvancementSelCujus"));
    setWindowTitle(QStringLiteral("Numérotation Sosa"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    btAbandon->setObjectName(QStringLiteral("btAbandon"));
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(ProgressBar1);
    disposition->addWidget(btAbandon);
    connect(btAbandon, &QPushButton::clicked, this, [this] { abandon_ = true; });
}

void TFormAvancementSelCujus::LetStart()
{
    abandon_ = false;
    ProgressBar1->setValue(50);
    show();
}

void TFormAvancementSelCujus::LetStop()
{
    ProgressBar1->setValue(100);
    hide();
}

void TFormAvancementSelCujus::Set(long n) { ProgressBar1->setValue(static_cast<int>(n % 100)); }

bool TFormAvancementSelCujus::GetAbandonDemande()
{
    QCoreApplication::processEvents();
    return abandon_;
}
