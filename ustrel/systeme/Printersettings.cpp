#include "ustrel/systeme/Printersettings.h"

#include <QPageLayout>
#include <QPrinter>

#include <cmath>

namespace {
double MillimetresEntiers(int points, int dpi) { return std::floor(points / static_cast<double>(dpi) * 25.4 + 0.4); }
}  // namespace

TMarginsTypes CalculMargesImprimante(const TMesuresImprimante& m)
{
    TMarginsTypes marges;
    marges.Top = MillimetresEntiers(m.OffsetY, m.DpiY);
    marges.Left = MillimetresEntiers(m.OffsetX, m.DpiX);
    marges.Bottom = MillimetresEntiers(m.PageHeight - m.PrintableHeight - m.OffsetY, m.DpiY);
    marges.Right = MillimetresEntiers(m.PageWidth - m.PrintableWidth - m.OffsetX, m.DpiX);
    return marges;
}

void GetPrinterMargins(TMarginsTypes& margins)
{
    QPrinter imprimante(QPrinter::HighResolution);
    QPageLayout page = imprimante.pageLayout();
    // The printable area is the page less the margins the printer cannot print on.
    page.setMode(QPageLayout::StandardMode);
    page.setMargins(page.minimumMargins());
    const int dpi = imprimante.resolution();
    const QRect papier = page.fullRectPixels(dpi);
    const QRect imprimable = page.paintRectPixels(dpi);
    TMesuresImprimante mesures;
    mesures.DpiX = mesures.DpiY = dpi;
    mesures.PageWidth = papier.width();
    mesures.PageHeight = papier.height();
    mesures.OffsetX = imprimable.left() - papier.left();
    mesures.OffsetY = imprimable.top() - papier.top();
    mesures.PrintableWidth = imprimable.width();
    mesures.PrintableHeight = imprimable.height();
    margins = CalculMargesImprimante(mesures);
}

float InchToMm(float inches) { return inches * 25.4f; }
