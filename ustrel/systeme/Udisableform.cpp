#include "ustrel/systeme/Udisableform.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString NomCouverture = u"DisableFrame"_qs;
// The scroll-bar policies a window had before it was covered, kept on its cover.
constexpr const char* PolitiqueHorizontale = "PolitiqueHorizontale";
constexpr const char* PolitiqueVerticale = "PolitiqueVerticale";

uint8_t Octet(double valeur) { return static_cast<uint8_t>(std::clamp(std::nearbyint(valeur), 0.0, 255.0)); }

QFrame* Couverture(QWidget* form)
{
    return form->findChild<QFrame*>(NomCouverture, Qt::FindDirectChildrenOnly);
}

std::vector<QPointer<QWidget>> FenetresAGriser(const QDialog* form, TFormToDisable windows)
{
    std::vector<QPointer<QWidget>> fenetres;
    if (windows == FdCurrentWindow) {
        if (QWidget* active = QApplication::activeWindow(); active && active != form) fenetres.emplace_back(active);
        return fenetres;
    }
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = fenetre->windowType();
        if (fenetre != form && fenetre->isVisible() && (type == Qt::Window || type == Qt::Dialog))
            fenetres.emplace_back(fenetre);
    }
    return fenetres;
}

}  // namespace

void ChangerCouleursPixels(RGBTRIPLE& pixel, TDisableMethod method, int percentage)
{
    uint8_t* canaux[] = {&pixel.rgbtBlue, &pixel.rgbtGreen, &pixel.rgbtRed};
    switch (method) {
    case DmGrayscaleForm: {
        const auto gris = static_cast<uint8_t>((pixel.rgbtRed + pixel.rgbtGreen + pixel.rgbtBlue) / 3);
        for (uint8_t* c : canaux) *c = gris;
        break;
    }
    case DmDarkForm:
        for (uint8_t* c : canaux) *c = Octet(percentage * *c / 100.0);
        break;
    case DmLightForm: {
        const double versBlanc = std::nearbyint(255 - percentage / 100.0 * 255);
        for (uint8_t* c : canaux) *c = Octet(std::nearbyint(percentage * *c / 100.0) + versBlanc);
        break;
    }
    }
}

void GriserFenetre(QWidget* form, TDisableMethod method, int percentage)
{
    if (!form || Couverture(form)) return;
    auto* couverture = new QFrame(form);
    couverture->hide();
    couverture->setObjectName(NomCouverture);
    if (auto* defilante = qobject_cast<QAbstractScrollArea*>(form)) {
        couverture->setProperty(PolitiqueHorizontale, static_cast<int>(defilante->horizontalScrollBarPolicy()));
        couverture->setProperty(PolitiqueVerticale, static_cast<int>(defilante->verticalScrollBarPolicy()));
        defilante->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        defilante->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    QImage image = form->grab().toImage().convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        uchar* ligne = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            uchar* p = ligne + 3 * x;
            RGBTRIPLE pixel{p[2], p[1], p[0]};
            ChangerCouleursPixels(pixel, method, percentage);
            p[0] = pixel.rgbtRed;
            p[1] = pixel.rgbtGreen;
            p[2] = pixel.rgbtBlue;
        }
    }
    couverture->setGeometry(0, 0, form->width(), form->height());
    auto* disposition = new QVBoxLayout(couverture);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto* photo = new QLabel(couverture);
    photo->setPixmap(QPixmap::fromImage(image));
    disposition->addWidget(photo);
    couverture->raise();
    couverture->show();
}

void ReactiverFenetreNormal(QWidget* form)
{
    QFrame* couverture = form ? Couverture(form) : nullptr;
    if (!couverture) return;
    if (auto* defilante = qobject_cast<QAbstractScrollArea*>(form)) {
        defilante->setHorizontalScrollBarPolicy(
            static_cast<Qt::ScrollBarPolicy>(couverture->property(PolitiqueHorizontale).toInt()));
        defilante->setVerticalScrollBarPolicy(
            static_cast<Qt::ScrollBarPolicy>(couverture->property(PolitiqueVerticale).toInt()));
    }
    delete couverture;
}

int CustomShowModal(QDialog* form, TFormToDisable windows, TDisableMethod method, int percentage)
{
    if (!form) return 0;
    // The windows dimmed are the ones brought back, even if another became active meanwhile.
    const std::vector<QPointer<QWidget>> fenetres = FenetresAGriser(form, windows);
    for (const QPointer<QWidget>& f : fenetres) GriserFenetre(f, method, percentage);
    const int resultat = form->exec();
    for (const QPointer<QWidget>& f : fenetres) ReactiverFenetreNormal(f);
    return resultat;
}
