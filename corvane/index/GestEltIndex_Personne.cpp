// The rows of one person: found by number, the main one picked out, and taken out of the open
// search window when the person's keys go.

#include "corvane/index/GestEltIndex.h"
#include "corvane/index/ClefsIndex.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "ustrel/texte/Baseobjet.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

TObjectInt* ObjetDeLigne(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<TObjectInt*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

void AttacheObjet(QTreeWidgetItem* item, TObjectInt* objet)
{
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(objet)));
}

namespace {

// The item goes with the object it carries.
void SupprimeLigne(QTreeWidgetItem* item)
{
    delete ObjetDeLigne(item);
    delete item;
}

}  // namespace

std::vector<int32_t> TGestEltIndex::IdsDePersonne(int32_t noPers) const
{
    std::vector<int32_t> ids;
    if (TModuleBDD* m = Module())
        m->GetIndexPerson(noPers, ids);
    return ids;
}

int TGestEltIndex::ChercheClefPersNo(int32_t noPers, unsigned long minimum, TEltIndex*)
{
    std::vector<int32_t> ids = IdsDePersonne(noPers);
    std::sort(ids.begin(), ids.end());
    for (const int32_t id : ids)
        if (static_cast<unsigned long>(id) >= minimum)
            return id;
    return -1;
}

int TGestEltIndex::ChercheClefPersNo2(int32_t noPers, TEltIndex*)
{
    const std::vector<int32_t> ids = IdsDePersonne(noPers);
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        TEltIndex e;
        if (LitIndex(*id, e) && e.IsPrincipal())
            return *id;
    }
    return -1;
}

void TGestEltIndex::InitClefIndexOfNoPers(std::multimap<int, int>& clefs)
{
    ::InitClefIndexOfNoPers(*this, clefs);
}

int TGestEltIndex::FindClefIndexOfNoPers(const std::multimap<int, int>& clefs, int32_t noPers,
                                         bool nImporteLaquelle)
{
    return ::FindClefIndexOfNoPers(*this, clefs, noPers, nImporteLaquelle);
}

void TGestEltIndex::SupprimeClefPersNo(int32_t noPers)
{
    if (!VuesRecherche || !VuesRecherche->Fenetre)
        return;
    const std::vector<int32_t> ids = IdsDePersonne(noPers);
    if (ids.empty())
        return;
    RetireResultats(ids);
    RetireNoeud(noPers);
}

void TGestEltIndex::RetireResultats(const std::vector<int32_t>& ids)
{
    QTreeWidget* liste = VuesRecherche->Resultats;
    if (!liste)
        return;
    for (int i = 0; i < liste->topLevelItemCount();) {
        const TObjectInt* objet = ObjetDeLigne(liste->topLevelItem(i));
        if (objet && std::find(ids.begin(), ids.end(), objet->Valeur1) != ids.end())
            SupprimeLigne(liste->takeTopLevelItem(i));
        else
            ++i;
    }
}

void TGestEltIndex::RetireNoeud(int32_t noPers)
{
    QTreeWidget* arbre = VuesRecherche->Noms;
    if (!arbre)
        return;
    for (QTreeWidgetItemIterator it(arbre); *it; ++it) {
        QTreeWidgetItem* noeud = *it;
        TObjectInt* objet = ObjetDeLigne(noeud);
        if (!objet || objet->Valeur1 != noPers)
            continue;
        if (noeud->childCount() > 0) {
            // A node with children stays as the group of its initials.
            noeud->setText(0, noeud->text(0).left(3));
            objet->Valeur1 = 0;
        } else {
            QTreeWidgetItem* parent = noeud->parent();
            SupprimeLigne(noeud);
            if (parent && parent->childCount() == 0 && parent->text(0).size() < 4)
                SupprimeLigne(parent);
        }
        arbre->viewport()->update();
        return;
    }
}
