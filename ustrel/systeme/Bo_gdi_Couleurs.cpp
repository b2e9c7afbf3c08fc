#include "ustrel/systeme/Bo_gdi.h"
#include "ustrel/systeme/Bo_gdi_Interne.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Channels are held in 0..255 so that an argument out of its range cannot spill into the
// neighbouring channel.
TColor Canaux(float r, float g, float b)
{
    const auto canal = [](float v) { return std::clamp(Tronque(v), 0, 255); };
    return RGB(canal(r), canal(g), canal(b));
}

double Luminance(TColor c)
{
    const auto lineaire = [](int v) {
        const double u = v / 255.0;
        return u <= 0.03928 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(GetRValue(c)) + 0.7152 * lineaire(GetGValue(c)) + 0.0722 * lineaire(GetBValue(c));
}

double RapportContraste(TColor a, TColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The application's look; main thread only.
std::unique_ptr<TStyleServices>& StyleActif()
{
    static std::unique_ptr<TStyleServices> style;
    return style;
}

// A named look other than the system's own.
const TStyleServices* StylePersonnalise()
{
    const TStyleServices* style = StyleServices();
    if (style == nullptr || style->Name.IsEmpty() || style->Name == UnicodeString(u"Windows")) return nullptr;
    return style;
}

}  // namespace

TColor EclaircirCouleur(TColor c, int garde)
{
    const float q = static_cast<float>(garde) / 10000.0f;
    const auto canal = [q](int v) { return (1.0f - q) * static_cast<float>(255 - v) + static_cast<float>(v); };
    return Canaux(canal(GetRValue(c)), canal(GetGValue(c)), canal(GetBValue(c)));
}

TColor DegradeCouleur(TColor depart, TColor arrivee, int pourcent)
{
    const auto canal = [pourcent](int d, int a) {
        return static_cast<float>(a - d) / 100.0f * static_cast<float>(pourcent) + static_cast<float>(d);
    };
    return Canaux(canal(GetRValue(depart), GetRValue(arrivee)), canal(GetGValue(depart), GetGValue(arrivee)),
                  canal(GetBValue(depart), GetBValue(arrivee)));
}

TColor GetColorContrastBackground(TColor fond, TColor couleur, double rapportMin)
{
    if (RapportContraste(fond, couleur) >= rapportMin) return couleur;
    return ~couleur & 0xFFFFFF;
}

TColor TStyleServices::GetStyleColor(TStyleColor element) const
{
    switch (element) {
    case scListBox: return FromQColor(Palette.color(QPalette::Base));
    case scButtonFocused: return FromQColor(Palette.color(QPalette::Midlight));
    default: return FromQColor(Palette.color(QPalette::Button));
    }
}

TColor TStyleServices::GetStyleFontColor(TStyleFont element) const
{
    return FromQColor(Palette.color(element == sfListItemTextSelected ? QPalette::HighlightedText : QPalette::Text));
}

TStyleServices* StyleServices()
{
    return StyleActif().get();
}

void SetStyleServices(std::unique_ptr<TStyleServices> style)
{
    StyleActif() = std::move(style);
}

TColor GetColorByStyle(TStyleColor element, TColor defaut)
{
    const TStyleServices* style = StylePersonnalise();
    return style ? style->GetStyleColor(element) : defaut;
}

TColor GetColorFontByStyle(TStyleFont element, TColor defaut)
{
    const TStyleServices* style = StylePersonnalise();
    return style ? style->GetStyleFontColor(element) : defaut;
}

bool IsDarkSkin()
{
    const TStyleServices* style = StyleServices();
    return style && style->Name.UpperCase().Pos(u"DARK") > 0;
}

void ComboBox_AutoWidth(QComboBox* boite)
{
    const QFontMetrics m = boite->fontMetrics();
    int w = 0;
    for (int i = 0; i < boite->count(); ++i) w = std::max(w, m.horizontalAdvance(boite->itemText(i)));
    w += 8;
    if (w <= boite->width()) return;
    if (boite->count() > boite->maxVisibleItems()) w += boite->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    boite->view()->setMinimumWidth(w);
}

void GrandePolice(QWidget*)
{
    // Qt lays every window out at the resolution of its screen by itself: no form is ever left
    // at another resolution than the screen's.
}

void ForceDpiChange(QWidget* fiche, int)
{
    // Qt follows a change of screen resolution by itself; what remains is to show again the
    // controls that stayed hidden and to redraw the whole window.
    if (fiche == nullptr) return;
    ReafficheControlesMasques(fiche);
    fiche->update();
    for (QWidget* enfant : fiche->findChildren<QWidget*>()) enfant->update();
}

void ReafficheControlesMasques(QWidget* parent)
{
    for (QWidget* enfant : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!enfant->isHidden() && parent->isVisible() && !enfant->isVisible()) {
            enfant->setVisible(false);
            enfant->setVisible(true);
        }
        ReafficheControlesMasques(enfant);
    }
}
