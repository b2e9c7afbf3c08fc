#include "ustrel/systeme/Baseregistre.h"

#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/systeme/Vcltools.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>
#include <QTreeView>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// ---------------------------------------------------------------------------------------------
// Windows

constexpr int EtatNormal = 0;
constexpr int EtatMinimise = 1;
constexpr int EtatMaximise = 2;

int EtatFenetre(const QWidget& fenetre)
{
    if (fenetre.isMinimized()) return EtatMinimise;
    return fenetre.isMaximized() ? EtatMaximise : EtatNormal;
}

int NumeroEcran(const QWidget& fenetre)
{
    return static_cast<int>(QGuiApplication::screens().indexOf(fenetre.screen()));
}

// a * b / c rounded, as the system's MulDiv; -1 for a zero divisor.
int MulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

TRegistryPtr Rend(TRegistryPtr registre, bool keepOpen) { return keepOpen ? std::move(registre) : nullptr; }

bool Ouvre(TRegistry& registre, const UnicodeString& cle, bool creer)
{
    try {
        return registre.OpenKey(cle, creer);
    } catch (const Exception&) {
        return false;
    }
}

// Stored coordinates and sizes are applied as they are; the stored resolution only scales the
// fallback left margin of 10 pixels.
void AppliquePosition(const TRegistry& registre, QWidget& fiche, bool restoreSize, bool maximiseByDefault)
{
    const QScreen* primaire = QGuiApplication::primaryScreen();
    const QRect bureau = primaire->virtualGeometry();
    const int largeurEcran = primaire->geometry().width();
    const int ppi = fiche.logicalDpiX();
    int dpi = 96;
    int gauche = 10;
    int haut = 10;
    int ecranFiche = -1;
    const auto gaucheParDefaut = [&] { return MulDiv(10, ppi, dpi); };
    try {
        if (registre.ValueExists(u"dpi ecran")) dpi = registre.ReadInteger(u"dpi ecran");
        if (registre.ValueExists(u"Left")) {
            gauche = registre.ReadInteger(u"Left");
            if (gauche < bureau.left() || gauche > bureau.left() + bureau.width()) gauche = gaucheParDefaut();
        }
        if (registre.ValueExists(u"Top")) {
            haut = registre.ReadInteger(u"Top");
            if (haut < bureau.top() || haut > bureau.top() + bureau.height()) haut = 10;
        }
        if (registre.ValueExists(u"MonitorForm")) ecranFiche = registre.ReadInteger(u"MonitorForm");
        const QList<QScreen*> ecrans = QGuiApplication::screens();
        if (ecranFiche >= 0 && ecranFiche < ecrans.size()) {
            if (gauche > ecrans.at(ecranFiche)->geometry().width() + largeurEcran) gauche = gaucheParDefaut();
        } else if (gauche > largeurEcran) {
            gauche = gaucheParDefaut();
        }
    } catch (const Exception&) {
    }

    int largeur = fiche.width();
    int hauteur = fiche.height();
    if (restoreSize) {
        try {
            if (registre.ValueExists(u"Height")) hauteur = registre.ReadInteger(u"Height");
            if (registre.ValueExists(u"Width")) largeur = registre.ReadInteger(u"Width");
        } catch (const Exception&) {
            largeur = fiche.width();
            hauteur = fiche.height();
        }
    }
    int etat = EtatFenetre(fiche);
    bool etatLu = false;
    try {
        if (registre.ValueExists(u"WindowState")) {
            const int stocke = registre.ReadInteger(u"WindowState") & 0xFF;
            etatLu = true;
            if (stocke <= EtatMaximise) etat = stocke;
        }
    } catch (const Exception&) {
    }
    if (!etatLu && maximiseByDefault) etat = EtatMaximise;

    if (etat == EtatNormal) {
        if (EtatFenetre(fiche) != EtatNormal)
            fiche.setWindowState(fiche.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        fiche.move(gauche, haut);
        fiche.resize(largeur, hauteur);
    } else if (etat == EtatMaximise) {
        fiche.setWindowState(fiche.windowState() | Qt::WindowMaximized);
    }
}

void PlaceSansCle(QWidget& fiche, bool maximiseByDefault)
{
    if (maximiseByDefault) {
        fiche.setWindowState(fiche.windowState() | Qt::WindowMaximized);
        return;
    }
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    int gauche;
    int haut;
    if (ecran.width() < fiche.width()) {
        fiche.resize(ecran.width() - 20, fiche.height());
        gauche = MulDiv(10, fiche.logicalDpiX(), 96);
    } else {
        gauche = (ecran.width() - fiche.width()) / 2;
    }
    if (ecran.height() < fiche.height()) {
        fiche.resize(fiche.width(), ecran.height() - 20);
        haut = 10;
    } else {
        haut = (ecran.height() - fiche.height()) / 2;
    }
    fiche.move(ecran.left() + gauche, ecran.top() + haut);
}

// Moves the window wholly inside the work area of the screen it lies on (mostly), the top-left
// corner winning when it is larger.
void RendEntierementVisible(QWidget& fiche)
{
    if (fiche.isMaximized()) return;
    const QRect cadre = fiche.frameGeometry();
    const QScreen* ecran = QGuiApplication::screenAt(cadre.center());
    if (!ecran) ecran = QGuiApplication::primaryScreen();
    const QRect zone = ecran->availableGeometry();
    int gauche = cadre.left();
    int haut = cadre.top();
    if (gauche + cadre.width() > zone.left() + zone.width()) gauche = zone.left() + zone.width() - cadre.width();
    if (haut + cadre.height() > zone.top() + zone.height()) haut = zone.top() + zone.height() - cadre.height();
    gauche = std::max(gauche, zone.left());
    haut = std::max(haut, zone.top());
    if (gauche != cadre.left() || haut != cadre.top()) fiche.move(gauche, haut);
}

// ---------------------------------------------------------------------------------------------
// Toolbars and dockable panels

struct TEtatAncrage {
    bool Flottant = false;
    int LargeurFlottante = 0;  // 0 leaves the width as it is
    int DernierDock = -1;
    QPoint PositionFlottante;
    int DockCourant = -1;
    int DockPos = 0;
    int DockRow = 0;
};

// The area flags of the sides top, bottom, left and right (the same for toolbars and panels).
constexpr int ZonesParCote[] = {Qt::TopToolBarArea, Qt::BottomToolBarArea, Qt::LeftToolBarArea, Qt::RightToolBarArea};

int CoteDeZone(int zone)
{
    const auto trouve = std::find(std::begin(ZonesParCote), std::end(ZonesParCote), zone);
    return trouve == std::end(ZonesParCote) ? -1 : static_cast<int>(trouve - std::begin(ZonesParCote));
}

bool EstCote(int cote) { return cote >= dpTop && cote <= dpRight; }

AnsiString TexteDePoint(QPoint p) { return IntToStr(p.x()) + " " + IntToStr(p.y()); }

// "X Y"; a text without blank gives Y equal to X.
QPoint PointDeTexte(const AnsiString& texte)
{
    const int x = ToIntInString(texte, 1);
    const int blanc = texte.Pos(" ");
    return {x, blanc == 0 ? x : ToIntInString(texte.SubString(blanc + 1, texte.Length()), 1)};
}

int ProprieteEntiere(const QWidget& fenetre, const char* nom, int defaut)
{
    const QVariant valeur = fenetre.property(nom);
    return valeur.isValid() ? valeur.toInt() : defaut;
}

QMainWindow* FenetreDe(const QWidget& fenetre) { return qobject_cast<QMainWindow*>(fenetre.parentWidget()); }

// The row of a docked toolbar: how many distinct lines of its area lie before its own.
int RangeeDe(const QMainWindow& principale, const QToolBar& barre, int cote)
{
    const bool horizontale = cote == dpTop || cote == dpBottom;
    const auto ligne = [horizontale](const QToolBar* b) { return horizontale ? b->y() : b->x(); };
    std::set<int> lignes;
    for (const QToolBar* autre : principale.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (!autre->isFloating() && principale.toolBarArea(autre) == principale.toolBarArea(&barre))
            lignes.insert(ligne(autre));
    const bool ordreInverse = cote == dpBottom || cote == dpRight;
    const auto avant = ordreInverse ? std::distance(lignes.upper_bound(ligne(&barre)), lignes.end())
                                    : std::distance(lignes.begin(), lignes.lower_bound(ligne(&barre)));
    return static_cast<int>(avant);
}

TEtatAncrage EtatActuel(const QWidget& fenetre)
{
    const QMainWindow* principale = FenetreDe(fenetre);
    const auto* barre = qobject_cast<const QToolBar*>(&fenetre);
    const auto* panneau = qobject_cast<const QDockWidget*>(&fenetre);
    int zone = 0;
    if (principale && barre) zone = principale->toolBarArea(barre);
    if (principale && panneau) zone = principale->dockWidgetArea(const_cast<QDockWidget*>(panneau));
    TEtatAncrage e;
    e.Flottant = barre ? barre->isFloating() : panneau ? panneau->isFloating() : fenetre.isWindow();
    e.DernierDock = CoteDeZone(zone);
    e.DockCourant = e.Flottant ? -1 : e.DernierDock;
    const QVariant position = fenetre.property("FloatingPosition");
    e.LargeurFlottante = e.Flottant ? fenetre.width() : ProprieteEntiere(fenetre, "FloatingWidth", fenetre.width());
    e.PositionFlottante = e.Flottant || !position.isValid() ? fenetre.pos() : position.toPoint();
    e.DockPos = ProprieteEntiere(fenetre, "DockPos", 0);
    e.DockRow = ProprieteEntiere(fenetre, "DockRow", 0);
    if (EstCote(e.DockCourant) && barre) {
        const bool horizontale = e.DockCourant == dpTop || e.DockCourant == dpBottom;
        e.DockPos = horizontale ? fenetre.x() : fenetre.y();
        e.DockRow = RangeeDe(*principale, *barre, e.DockCourant);
    }
    return e;
}

void PlaceBarre(QMainWindow& cible, QToolBar& barre, int cote, int rangee)
{
    const auto zone = static_cast<Qt::ToolBarArea>(ZonesParCote[cote]);
    bool occupee = false;
    int derniereRangee = -1;
    for (const QToolBar* autre : cible.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (autre == &barre || autre->isFloating() || cible.toolBarArea(autre) != zone) continue;
        occupee = true;
        derniereRangee = std::max(derniereRangee, ProprieteEntiere(*autre, "DockRow", 0));
    }
    // Toolbars come back one by one: a later row starts a new line of the area.
    if (occupee && rangee > derniereRangee) cible.addToolBarBreak(zone);
    cible.addToolBar(zone, &barre);
}

void Applique(QMainWindow* cible, QWidget& fenetre, const TEtatAncrage& e)
{
    if (e.LargeurFlottante > 0) fenetre.setProperty("FloatingWidth", e.LargeurFlottante);
    fenetre.setProperty("FloatingPosition", e.PositionFlottante);
    fenetre.setProperty("DockPos", e.DockPos);
    fenetre.setProperty("DockRow", e.DockRow);
    const int cote = EstCote(e.DockCourant) ? e.DockCourant : e.DernierDock;
    if (auto* barre = qobject_cast<QToolBar*>(&fenetre)) {
        if (cible && EstCote(cote)) PlaceBarre(*cible, *barre, cote, e.DockRow);
    } else if (auto* panneau = qobject_cast<QDockWidget*>(&fenetre)) {
        if (cible && EstCote(cote)) cible->addDockWidget(static_cast<Qt::DockWidgetArea>(ZonesParCote[cote]), panneau);
        panneau->setFloating(e.Flottant);
        if (e.Flottant) {
            panneau->move(e.PositionFlottante);
            if (e.LargeurFlottante > 0) panneau->resize(e.LargeurFlottante, panneau->height());
        }
    }
}

TRegistryPtr SauvegardeAncrage(const UnicodeString& cle, const QMainWindow* premiere, bool ecrireF1, QWidget* fenetre,
                               bool keepOpen)
{
    if (!fenetre) return nullptr;
    auto registre = std::make_unique<TRegistry>();
    if (!Ouvre(*registre, cle, true)) return Rend(std::move(registre), keepOpen);
    const TEtatAncrage e = EtatActuel(*fenetre);
    try {
        registre->WriteBool(u"f", e.Flottant);
        registre->WriteInteger(u"flw", e.LargeurFlottante);
        registre->WriteInteger(u"ldp", e.DernierDock);
        registre->WriteString(u"fp", ToUnicode(TexteDePoint(e.PositionFlottante)));
        registre->WriteInteger(u"cdp", e.DockCourant);
        registre->WriteInteger(u"dp", e.DockPos);
        registre->WriteInteger(u"dr", e.DockRow);
        if (ecrireF1) registre->WriteBool(u"f1", EstCote(e.DernierDock) && premiere && FenetreDe(*fenetre) == premiere);
    } catch (const Exception&) {
    }
    return Rend(std::move(registre), keepOpen);
}

struct TDefautsAncrage {
    int LargeurFlottante;
    AnsiString PositionFlottante;
    int DockPos;
    int DockRow;
    TTBDockPosition Cote;
};

TRegistryPtr RestaureAncrage(const UnicodeString& cle, QMainWindow* premiere, QMainWindow* seconde, bool lireF1,
                             bool surPremiere, QWidget* fenetre, bool keepOpen, const TDefautsAncrage& defauts)
{
    auto registre = std::make_unique<TRegistry>();
    const bool ouverte = Ouvre(*registre, cle, false);
    if (!fenetre) return Rend(ouverte ? std::move(registre) : nullptr, keepOpen);
    QMainWindow* cible = surPremiere ? premiere : seconde;
    TEtatAncrage e;
    bool complet = false;
    if (ouverte) {
        try {
            if (lireF1) cible = registre->ReadBool(u"f1") ? premiere : seconde;
            e.Flottant = registre->ReadBool(u"f");
            e.LargeurFlottante = registre->ReadInteger(u"flw");
            const int dernier = registre->ReadInteger(u"ldp");
            e.DernierDock = cible && EstCote(dernier) ? dernier : -1;
            if (!registre->ValueExists(u"fp")) throw ERegistryException(u"fp");
            e.PositionFlottante = PointDeTexte(ToAnsi(registre->ReadString(u"fp")));
            const int courant = registre->ReadInteger(u"cdp");
            if (cible && EstCote(courant)) {
                e.DockCourant = courant;
            } else if (ProprieteEntiere(*fenetre, "Tag", 0) != 0) {
                e.DockCourant = ProprieteEntiere(*fenetre, "DefaultDock", -1);
                e.Flottant = e.Flottant || !EstCote(e.DockCourant);
            } else {
                e.DockCourant = -1;
                e.Flottant = true;
            }
            e.DockPos = registre->ReadInteger(u"dp");
            e.DockRow = registre->ReadInteger(u"dr");
            complet = true;
        } catch (const Exception&) {
        }
    }
    if (!complet) {
        if (defauts.LargeurFlottante != 0) e.LargeurFlottante = defauts.LargeurFlottante;
        e.DernierDock = cible ? defauts.Cote : -1;
        e.PositionFlottante = PointDeTexte(defauts.PositionFlottante);
        e.DockCourant = e.DernierDock;
        e.Flottant = !EstCote(e.DockCourant);
        e.DockPos = defauts.DockPos;
        e.DockRow = defauts.DockRow;
    }
    Applique(cible, *fenetre, e);
    return Rend(ouverte ? std::move(registre) : nullptr, keepOpen);
}

const UnicodeString ValeurModeSimple = u"Mode simple activé";

AnsiString ValeurMachine(const char* sousCle, const UnicodeString& nom)
{
    try {
        TRegistry registre(KEY_READ);
        registre.SetRootKey(HKEY_LOCAL_MACHINE);
        if (!registre.OpenKeyReadOnly(ToUnicode(AnsiString(sousCle)))) return {};
        if (registre.GetDataType(nom) != rdString) return {};
        return ToAnsi(registre.ReadString(nom));
    } catch (const Exception&) {
        return {};
    }
}

}  // namespace

TRegistryPtr EnregPositFenetre(const UnicodeString& key, QWidget* form, bool saveSize, bool keepOpen)
{
    auto registre = std::make_unique<TRegistry>();
    Ouvre(*registre, key, true);
    if (!form) return Rend(std::move(registre), keepOpen);
    try {
        const int etat = EtatFenetre(*form);
        if (etat != EtatMinimise) registre->WriteInteger(u"WindowState", etat);
        registre->WriteInteger(u"Left", form->x());
        registre->WriteInteger(u"Top", form->y());
        if (saveSize) {
            registre->WriteInteger(u"Width", form->width());
            registre->WriteInteger(u"Height", form->height());
        }
        registre->WriteInteger(u"MonitorForm", NumeroEcran(*form));
        if (const QWidget* principale = ApplicationMainForm())
            registre->WriteInteger(u"MonitorMainForm", NumeroEcran(*principale));
        registre->WriteInteger(u"dpi ecran", form->logicalDpiX());
    } catch (const Exception&) {
    }
    return Rend(std::move(registre), keepOpen);
}

TRegistryPtr LecturePositFenetre(const UnicodeString& key, QWidget* form, bool restoreSize, bool keepOpen,
                                 bool maximiseByDefault)
{
    auto registre = std::make_unique<TRegistry>();
    const bool ouverte = Ouvre(*registre, key, false);
    if (form) {
        if (ouverte)
            AppliquePosition(*registre, *form, restoreSize, maximiseByDefault);
        else
            PlaceSansCle(*form, maximiseByDefault);
        RendEntierementVisible(*form);
    }
    return Rend(std::move(registre), keepOpen);
}

TRegistryPtr SauvegardePositionToolbar(const UnicodeString& key, QMainWindow* firstForm, QMainWindow*,
                                       QWidget* window, bool keepOpen)
{
    return SauvegardeAncrage(key, firstForm, true, window, keepOpen);
}

TRegistryPtr RestaurePositionToolbar(const UnicodeString& key, QMainWindow* firstForm, QMainWindow* secondForm,
                                     QWidget* window, bool keepOpen, int defaultFloatingWidth,
                                     const AnsiString& defaultFloatingPosition, int defaultDockPos,
                                     int defaultDockRow, TTBDockPosition defaultSide, bool defaultOnFirstForm)
{
    return RestaureAncrage(key, firstForm, secondForm, true, defaultOnFirstForm, window, keepOpen,
                           {defaultFloatingWidth, defaultFloatingPosition, defaultDockPos, defaultDockRow, defaultSide});
}

TRegistryPtr SauvegardePositionTTBXDkPPalete(const UnicodeString& key, QDockWidget* panel, bool keepOpen)
{
    return SauvegardeAncrage(key, nullptr, false, panel, keepOpen);
}

TRegistryPtr RestaurePositionTTBXDkPPalete(const UnicodeString& key, QMainWindow* form, QDockWidget* panel,
                                           bool keepOpen, int defaultFloatingClientWidth,
                                           const AnsiString& defaultFloatingPosition, int defaultDockPos,
                                           int defaultDockRow, TTBDockPosition defaultSide)
{
    return RestaureAncrage(key, form, form, false, true, panel, keepOpen,
                           {defaultFloatingClientWidth, defaultFloatingPosition, defaultDockPos, defaultDockRow,
                            defaultSide});
}

TRegistryPtr EnregWidColsLiView(const UnicodeString& key, QTreeView* listView, int columnCount, bool keepOpen)
{
    if (!listView) return nullptr;
    auto registre = std::make_unique<TRegistry>();
    if (Ouvre(*registre, key, true)) {
        try {
            const int colonnes = std::min(columnCount, listView->header()->count());
            for (int i = 0; i < colonnes; ++i)
                registre->WriteInteger(u"S" + UnicodeString::IntToStr(i), listView->columnWidth(i));
        } catch (const Exception&) {
        }
    }
    return Rend(std::move(registre), keepOpen);
}

TRegistryPtr LectureWidColsLiView(const UnicodeString& key, QTreeView* listView, int columnCount, bool keepOpen)
{
    if (!listView) return nullptr;
    auto registre = std::make_unique<TRegistry>();
    if (Ouvre(*registre, key, false)) {
        try {
            const int colonnes = std::min(columnCount, listView->header()->count());
            for (int i = 0; i < colonnes; ++i)
                listView->setColumnWidth(i, registre->ReadInteger(u"S" + UnicodeString::IntToStr(i)));
        } catch (const Exception&) {
        }
    }
    return Rend(std::move(registre), keepOpen);
}

bool RegReadBool(const TRegistry& registry, const UnicodeString& name, bool defaultValue)
{
    try {
        return registry.ValueExists(name) ? registry.ReadBool(name) : defaultValue;
    } catch (const Exception&) {
        return defaultValue;
    }
}

int RegReadInteger(const TRegistry& registry, const UnicodeString& name, int defaultValue)
{
    try {
        return registry.ValueExists(name) ? registry.ReadInteger(name) : defaultValue;
    } catch (const Exception&) {
        return defaultValue;
    }
}

UnicodeString RegReadString(const TRegistry& registry, const UnicodeString& name, const UnicodeString& defaultValue,
                            bool keepEmpty)
{
    try {
        if (registry.GetDataType(name) != rdString) return defaultValue;
        const UnicodeString valeur = registry.ReadString(name);
        return valeur.IsEmpty() && !keepEmpty ? defaultValue : valeur;
    } catch (const Exception&) {
        return defaultValue;
    }
}

bool ReadModeSimple(const UnicodeString& key)
{
    TRegistry registre;
    if (!Ouvre(registre, key, true)) return true;
    return RegReadBool(registre, ValeurModeSimple, true);
}

void WriteModeSimple(const UnicodeString& key, bool simple)
{
    TRegistry registre;
    if (!Ouvre(registre, key, true)) return;
    try {
        registre.WriteBool(ValeurModeSimple, simple);
    } catch (const Exception&) {
    }
}

AnsiString LC(const char* subKey) { return ValeurMachine(subKey, u"ProductId"); }

AnsiString LC2(const char* subKey) { return ValeurMachine(subKey, u"MachineGuid"); }
