#include "ustrel/systeme/Bo_menu.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QVariant>

namespace {
// The connection of FixeOnClick lives with this child of the action, so that the next call can
// end it without touching the connections the menu itself keeps on the action.
const QString NomGestionnaire = u"OnClick"_qs;
}  // namespace

void AjouteMnuSep(QMenu* menu) { menu->addSeparator(); }

void FixeOnClick(QMenu* menu, const TNotifyEvent& handler)
{
    for (QAction* action : menu->actions()) {
        delete action->findChild<QObject*>(NomGestionnaire, Qt::FindDirectChildrenOnly);
        auto* porteur = new QObject(action);
        porteur->setObjectName(NomGestionnaire);
        QObject::connect(action, &QAction::triggered, porteur, [action, handler] { handler(action); });
    }
}

void DeleteSubMenu(QMenu* menu)
{
    while (!menu->actions().isEmpty()) menu->removeAction(menu->actions().constFirst());
}

bool IsExistInTagMenu(const QMenu* menu, int tag)
{
    for (const QAction* action : menu->actions())
        if (action->property("Tag").toInt() == tag) return true;
    return false;
}

void AddToolBar(QWidget* parent, QToolBar* toolbar)
{
    const bool cachee = toolbar->isHidden() && toolbar->testAttribute(Qt::WA_WState_ExplicitShowHide);
    toolbar->setParent(parent);
    if (!cachee) toolbar->show();
}
