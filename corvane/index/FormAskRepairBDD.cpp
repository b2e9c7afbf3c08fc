#include "corvane/index/FormAskRepairBDD.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TFormAskRepairBDD::TFormAskRepairBDD(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormAskRepairBDD"));
    setWindowTitle(QStringLiteral("Réparation de base de donnée"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(542, 252);
    Label1 = new QLabel(QStringLiteral("Une erreur s'est produite lors de l'nregistrement de la fiche en cours."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Code d'erreur : "), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    MsgError = new QLabel(this);
    MsgError->setObjectName(QStringLiteral("MsgError"));
    MsgError->setWordWrap(true);
    MsgError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MsgError->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    cbShow = new QCheckBox(QStringLiteral("Ne plus afficher le message"), this);
    cbShow->setObjectName(QStringLiteral("cbShow"));
    BtContinue = new QPushButton(QStringLiteral("Continuer"), this);
    BtContinue->setObjectName(QStringLiteral("BtContinue"));
    BtRestruc = new QPushButton(QStringLiteral("Restructurer"), this);
    BtRestruc->setObjectName(QStringLiteral("BtRestruc"));
    connect(BtContinue, &QPushButton::clicked, this, [this] { BtContinueClick(); });
    connect(BtRestruc, &QPushButton::clicked, this, [this] { BtRestrucClick(); });

    auto* grille = new QGridLayout(this);
    grille->addWidget(Label1, 0, 0, 1, 2);
    grille->addWidget(Label2, 1, 0, Qt::AlignTop);
    grille->addWidget(MsgError, 1, 1);
    grille->setRowStretch(1, 1);
    grille->setColumnStretch(1, 1);
    auto* bas = new QHBoxLayout;
    bas->addWidget(cbShow);
    bas->addStretch();
    bas->addWidget(BtContinue);
    bas->addWidget(BtRestruc);
    grille->addLayout(bas, 2, 0, 1, 2);
}

void TFormAskRepairBDD::BtContinueClick()
{
    Choix = 1;
    accept();
}

void TFormAskRepairBDD::BtRestrucClick()
{
    Choix = 2;
    accept();
}

int DemandeReparationBDD(const UnicodeString& message, bool offerRestructure, bool& dontAskAgain)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    TFormAskRepairBDD window(QApplication::activeWindow());
    window.MsgError->setText(message.q());
    window.BtRestruc->setVisible(offerRestructure);
    window.exec();
    dontAskAgain = window.cbShow->isChecked();
    return window.Choix;
}
