#include "corvane/index/FormUpdateFile.h"

#include "platform/MessageBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

QFont PoliceGrasse(int hauteurPixels)
{
    QFont police(QStringLiteral("Tahoma"));
    police.setPixelSize(hauteurPixels);
    police.setBold(true);
    return police;
}

}  // namespace

TFormUpdateFile::TFormUpdateFile(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormUpdateFile"));
    setWindowTitle(QStringLiteral("Evolution de votre base de données"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(554, 203);

    PanelTitle = new QFrame(this);
    PanelTitle->setObjectName(QStringLiteral("PanelTitle"));
    PanelTitle->setStyleSheet(QStringLiteral("QFrame#PanelTitle { background: white; }"));
    LbTitle = new QLabel(QStringLiteral("Mise à jour des événements partagés"), PanelTitle);
    LbTitle->setObjectName(QStringLiteral("LbTitle"));
    LbTitle->setAlignment(Qt::AlignCenter);
    LbTitle->setFont(PoliceGrasse(20));
    auto* haut = new QVBoxLayout(PanelTitle);
    haut->addWidget(LbTitle);

    LbMsg = new QLabel(QStringLiteral("Phase 1 : Insertion des pers citée..."), this);
    LbMsg->setObjectName(QStringLiteral("LbMsg"));
    LbMsg->setFont(PoliceGrasse(15));
    LbMsg->setWordWrap(true);
    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setValue(0);

    PanelB = new QFrame(this);
    PanelB->setObjectName(QStringLiteral("PanelB"));
    const std::tuple<QPushButton**, const char16_t*, const char16_t*, int> boutons[] = {
        {&BtYes, u"BtYes", u"Oui", mrYes}, {&BtNo, u"BtNo", u"Non", mrNo}, {&BtClose, u"BtClose", u"Annuler", mrCancel}};
    auto* bas = new QHBoxLayout(PanelB);
    bas->addStretch();
    for (const auto& [membre, nom, libelle, resultat] : boutons) {
        auto* bouton = new QPushButton(QString::fromUtf16(libelle), PanelB);
        bouton->setObjectName(QString::fromUtf16(nom));
        bouton->setAutoDefault(false);
        connect(bouton, &QPushButton::clicked, this, [this, r = resultat] { done(r); });
        bas->addWidget(bouton);
        *membre = bouton;
    }
    BtYes->setDefault(true);

    auto* colonne = new QVBoxLayout(this);
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->addWidget(PanelTitle);
    auto* corps = new QVBoxLayout;
    corps->setContentsMargins(12, 6, 12, 6);
    corps->addWidget(LbMsg);
    corps->addWidget(pb);
    colonne->addLayout(corps, 1);
    colonne->addWidget(PanelB);
}

void TFormUpdateFile::SetTitreFenetre(const UnicodeString& titre) { setWindowTitle(titre.q()); }

void TFormUpdateFile::SetTitre(const UnicodeString& titre) { LbTitle->setText(titre.q()); }

void TFormUpdateFile::SetMessage(const UnicodeString& message) { LbMsg->setText(message.q()); }

void TFormUpdateFile::reject() { done(mrCancel); }
