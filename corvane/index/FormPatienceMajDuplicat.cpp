#include "corvane/index/FormPatienceMajDuplicat.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

constexpr int kMaxCourant = 1000;

template <class T>
T* Place(QWidget* parent, const char* nom, int x, int y, int largeur, int hauteur)
{
    auto* controle = new T(parent);
    controle->setObjectName(QString::fromLatin1(nom));
    controle->setGeometry(x, y, largeur, hauteur);
    return controle;
}

QLabel* Libelle(QWidget* parent, const char* nom, int y, const QString& texte)
{
    QLabel* libelle = Place<QLabel>(parent, nom, 16, y, 85, 16);
    libelle->setText(texte);
    return libelle;
}

QProgressBar* Barre(QWidget* parent, const char* nom, int x, int y, int largeur, int maximum)
{
    QProgressBar* barre = Place<QProgressBar>(parent, nom, x, y, largeur, 16);
    barre->setRange(0, maximum);
    barre->setValue(0);
    barre->setTextVisible(false);
    return barre;
}

}  // namespace

TFormPatienceMajDuplicat::TFormPatienceMajDuplicat(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormPatienceMajDuplicat"));
    setWindowTitle(QStringLiteral("Mise à jour des tables ..."));
    setFixedSize(400, 224);
    Label1 = Libelle(this, "Label1", 16, QStringLiteral("Personnes :"));
    Label2 = Libelle(this, "Label2", 48, QStringLiteral("Données simples :"));
    Label3 = Libelle(this, "Label3", 80, QStringLiteral("Evénements :"));
    Label4 = Libelle(this, "Label4", 112, QStringLiteral("Sources :"));
    pbPers = Barre(this, "pbPers", 104, 16, 281, 100);
    pbSimples = Barre(this, "pbSimples", 104, 48, 281, 100);
    pbEvens = Barre(this, "pbEvens", 104, 80, 281, 100);
    pbSources = Barre(this, "pbSources", 104, 112, 281, 100);
    pbCurrent = Barre(this, "pbCurrent", 16, 153, 369, kMaxCourant);
    bbCancel = Place<QPushButton>(this, "bbCancel", 158, 191, 85, 25);
    bbCancel->setText(QStringLiteral("&Abandon"));
    bbCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(bbCancel, &QPushButton::clicked, this, [this] { bbCancelClick(); });
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

bool TFormPatienceMajDuplicat::GetAbandon()
{
    QApplication::processEvents();
    return Abandon;
}

void TFormPatienceMajDuplicat::bbCancelClick()
{
    Abandon = true;
    bbCancel->setEnabled(false);
}

void TFormPatienceMajDuplicat::reject()
{
    if (bbCancel->isEnabled())
        bbCancelClick();
}
