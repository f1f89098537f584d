#include "ModuleMenuMerge.h"

#include "ZVdaModule.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace qor {

QMenu* GroupMenuOf(const QMenuBar& bar, int groupIndex)
{
    for (QAction* entry : bar.actions()) {
        const QVariant group = entry->property(kMenuGroupIndexProperty);
        if (entry->menu() && group.isValid() && group.toInt() == groupIndex)
            return entry->menu();
    }
    return nullptr;
}

std::optional<TModuleID> MergedModuleOf(const QAction& entry)
{
    const QVariant module = entry.property(kMergedModuleProperty);
    if (!module.isValid())
        return std::nullopt;
    return TModuleID(module.toInt());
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
        for (QAction* entry : itemMenu->actions())
            Add(*into, *entry, module);
        PlacePositionedEntries(*into);
    }
}

void TModuleMenuMerge::PlacePositionedEntries(QMenu& menu)
{
    QList<std::pair<int, QAction*>> positioned;
    for (QAction* entry : menu.actions()) {
        const QVariant index = entry->property(kMenuItemIndexProperty);
        if (index.isValid())
            positioned.append({index.toInt(), entry});
    }
    std::stable_sort(positioned.begin(), positioned.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, entry] : positioned)
        menu.removeAction(entry);
    for (const auto& [index, entry] : positioned) {
        const QList<QAction*> entries = menu.actions();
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
    for (const Entry& entry : m_entries) {
        if (entry.into && entry.action)
            entry.into->removeAction(entry.action);
    }
    m_entries.clear();
}

QStringList TModuleMenuMerge::Describe() const
{
    QStringList lines;
    for (const Entry& entry : m_entries) {
        if (!entry.into || !entry.action)
            continue;
        const auto* menu = qobject_cast<const QMenu*>(entry.into.data());
        lines.append((menu ? menu->title() : QStringLiteral("(bar)")) + QLatin1String(": ") + entry.action->objectName()
                     + QLatin1String(" \"") + entry.action->text() + u'"');
    }
    return lines;
}

} // namespace qor
