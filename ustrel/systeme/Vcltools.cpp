#include "ustrel/systeme/Vcltools.h"

#include <QPointer>
#include <QWidget>

namespace VORZ::VCLTools {
QWidget* ElderAncestor(const QWidget* control)
{
    QWidget* ancetre = control ? control->parentWidget() : nullptr;
    while (ancetre && ancetre->parentWidget()) ancetre = ancetre->parentWidget();
    return ancetre;
}
}  // namespace VORZ::VCLTools

namespace {
QPointer<QWidget>& FenetrePrincipale()
{
    static QPointer<QWidget> fenetre;
    return fenetre;
}
}  // namespace

QWidget* ApplicationMainForm() { return FenetrePrincipale().data(); }

void SetApplicationMainForm(QWidget* form) { FenetrePrincipale() = form; }
