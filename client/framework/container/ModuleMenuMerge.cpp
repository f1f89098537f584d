/*
 * Lends the actions of module menus to a menu bar and takes them back. Merge walks a module menu
 * down to its entries and picks the receiving menu by group index; Add notes each loan, and
 * CategoryIn each submenu made on the way. Unmerge needs nothing but these two lists, held in
 * guarded pointers because the bar, a menu or a module may be gone by then.
 */
#include "ModuleMenuMerge.h"

#include "ZVdaModule.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace qor {

namespace {

// The submenu of the bar or menu whose entry carries the group index; nullptr when none does.
QMenu* SubmenuOfGroup(const QWidget& holder, int groupIndex)
{
    for (QAction* entry : holder.actions()) {
        const QVariant group = entry->property(kMenuGroupIndexProperty);
        // A missing property reads as 0, so without the validity check a plain submenu would pass
        // for group 0.
        if (entry->menu() && group.isValid() && group.toInt() == groupIndex)
            return entry->menu();
    }
    return nullptr;
}

} // namespace

QMenu* GroupMenuOf(const QMenuBar& bar, int groupIndex)
{
    return SubmenuOfGroup(bar, groupIndex);
}

std::optional<TModuleID> MergedModuleOf(const QAction& entry)
{
    const QVariant module = entry.property(kMergedModuleProperty);
    if (!module.isValid())
        return std::nullopt;
    return TModuleID(module.toInt());
}

bool IsMergedCategory(const QAction& entry)
{
    return entry.property(kMergedCategoryProperty).toBool();
}

void TModuleMenuMerge::Merge(QMenuBar& bar, QMenu& moduleMenu, TModuleID module)
{
    for (QAction* item : moduleMenu.actions()) {
        QMenu* itemMenu = item->menu();
        if (!itemMenu || itemMenu->isEmpty())
            continue;
        const QVariant group = item->property(kMenuGroupIndexProperty);
        QMenu* into = group.isValid() ? GroupMenuOf(bar, group.toInt()) : nullptr;
        if (!into) {
            Add(bar, *item, module);
            continue;
        }
        MergeEntries(*into, *itemMenu, module);
    }
}

void TModuleMenuMerge::MergeEntries(QMenu& into, const QMenu& entries, TModuleID module)
{
    for (QAction* entry : entries.actions()) {
        const QVariant group = entry->property(kMenuGroupIndexProperty);
        // A submenu without a group index is lent whole, like a plain entry.
        if (!entry->menu() || !group.isValid()) {
            Add(into, *entry, module);
            continue;
        }
        if (!entry->menu()->isEmpty())
            MergeEntries(CategoryIn(into, *entry, group.toInt()), *entry->menu(), module);
    }
    // Placed again after each merge, since an entry that stood last in a short menu may now have
    // room at its position.
    PlacePositionedEntries(into);
}

QMenu& TModuleMenuMerge::CategoryIn(QMenu& into, const QAction& category, int groupIndex)
{
    if (QMenu* existing = SubmenuOfGroup(into, groupIndex))
        return *existing;
    // Owned by the merge, not by the bar's menu, whose own submenus the shell rebuilds.
    auto* made = new QMenu(category.text());
    made->setObjectName(category.objectName());
    made->menuAction()->setObjectName(category.objectName());
    made->menuAction()->setProperty(kMenuGroupIndexProperty, groupIndex);
    made->menuAction()->setProperty(kMergedCategoryProperty, true);
    // addMenu leaves ownership with the caller, so the list below must record the menu for
    // deletion.
    into.addMenu(made);
    m_categories.append(made);
    return *made;
}

void TModuleMenuMerge::PlacePositionedEntries(QMenu& menu)
{
    QList<std::pair<int, QAction*>> positioned;
    for (QAction* entry : menu.actions()) {
        const QVariant index = entry->property(kMenuItemIndexProperty);
        if (index.isValid())
            positioned.append({index.toInt(), entry});
    }
    std::stable_sort(positioned.begin(), positioned.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // All come out before any goes back in rising order, so an insertion does not push an entry of
    // a lower position off its place. With A, B, P at 1 and Q at 0, Q goes in first, then P,
    // giving Q, P, A, B.
    for (const auto& [index, entry] : positioned)
        menu.removeAction(entry);
    for (const auto& [index, entry] : positioned) {
        const QList<QAction*> entries = menu.actions();
        // A negative position counts as 0; one past the end yields null, for which insertAction
        // appends.
        menu.insertAction(entries.value(std::max(index, 0), nullptr), entry);
    }
}

void TModuleMenuMerge::Add(QWidget& into, QAction& action, TModuleID module)
{
    action.setProperty(kMergedModuleProperty, int(module));
    into.addAction(&action);
    m_entries.append({&into, &action});
}

void TModuleMenuMerge::Unmerge()
{
    // Entries leave before the category menus holding them are deleted. Both lists are then
    // emptied, so a second call, as from the destructor, does nothing.
    for (const Entry& entry : m_entries) {
        if (entry.into && entry.action)
            entry.into->removeAction(entry.action);
    }
    m_entries.clear();
    for (const QPointer<QMenu>& category : std::as_const(m_categories))
        delete category.data();
    m_categories.clear();
}

QStringList TModuleMenuMerge::Describe() const
{
    QStringList lines;
    for (const Entry& entry : m_entries) {
        if (!entry.into || !entry.action)
            continue;
        const auto* menu = qobject_cast<const QMenu*>(entry.into.data());
        lines.append((menu ? menu->title() : QStringLiteral("(bar)")) + QLatin1String(": ") + entry.action->objectName() +
                     QLatin1String(" \"") + entry.action->text() + u'"');
    }
    return lines;
}

} // namespace qor
