#include "MainWindow.h"

#include "JournalModule.h"
#include "ModuleMenuMerge.h"
#include "ZVFramesetContainer.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"
#include "ZVdaModule.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>

namespace qor {

namespace {

using ItemAction = QAction* (TZVNavigatorItem::*)() const;

// The module items under a navigator item, children of module items included, in navigator order.
void CollectModuleItems(QTreeWidgetItem& parent, QList<TZVNavigatorItem*>& items)
{
    for (int index = 0; index < parent.childCount(); ++index) {
        auto* item = static_cast<TZVNavigatorItem*>(parent.child(index));
        if (!item->IsGroup())
            items.append(item);
        CollectModuleItems(*item, items);
    }
}

// An entry running the item's action with the item's tag, as the navigator would; its data is the
// item's module id. The entry holds no pointer to the item, which a navigator refresh deletes.
void AddItemEntry(QMenu& menu, const TZVNavigatorItem& item, QAction& action)
{
    auto* entry = menu.addAction(action.icon(), item.text(0));
    entry->setObjectName(action.objectName() + QLatin1String("_Menu"));
    entry->setData(item.GetModuleID());
    QObject::connect(entry, &QAction::triggered, &action, [target = QPointer<QAction>(&action), tag = item.GetTag()] {
        if (!target)
            return;
        if (tag != -1)
            target->setData(tag);
        target->trigger();
    });
}

// The modules whose own menus have entries in the menu or the bar, their category submenus
// included.
QSet<int> ModulesMergedInto(const QWidget& menu)
{
    QSet<int> modules;
    for (const QAction* entry : menu.actions()) {
        if (const std::optional<TModuleID> module = MergedModuleOf(*entry))
            modules.insert(int(*module));
        else if (IsMergedCategory(*entry))
            modules += ModulesMergedInto(*entry->menu());
    }
    return modules;
}

QAction* FirstMergedEntry(const QMenu& menu)
{
    for (QAction* entry : menu.actions()) {
        if (MergedModuleOf(*entry) || IsMergedCategory(*entry))
            return entry;
    }
    return nullptr;
}

// The category submenu the modules' menus merged in under that title; the navigator's group of
// the same caption joins it.
QMenu* MergedCategoryTitled(const QMenu& menu, const QString& title)
{
    for (const QAction* entry : menu.actions()) {
        if (IsMergedCategory(*entry) && entry->text() == title)
            return entry->menu();
    }
    return nullptr;
}

// One sub-menu per navigator group that has items with that action, before the entries the
// modules' own menus merged in; a module offering its own entries there, or a menu of its own in
// the bar, is not offered twice.
void FillFromNavigator(QMenu& menu, const QMenuBar& bar, const TZVCustomTreeNavigator& navigator, ItemAction actionOf)
{
    const QSet<int> merged = ModulesMergedInto(menu) + ModulesMergedInto(bar);
    QAction* before = FirstMergedEntry(menu);
    for (int group = 0; group < navigator.topLevelItemCount(); ++group) {
        QTreeWidgetItem& groupItem = *navigator.topLevelItem(group);
        QList<TZVNavigatorItem*> items;
        CollectModuleItems(groupItem, items);
        QMenu* groupMenu = nullptr;
        for (TZVNavigatorItem* item : items) {
            QAction* action = (item->*actionOf)();
            if (!action || merged.contains(item->GetModuleID()))
                continue;
            if (!groupMenu)
                groupMenu = MergedCategoryTitled(menu, groupItem.text(0));
            if (!groupMenu) {
                groupMenu = new QMenu(groupItem.text(0), &menu);
                menu.insertMenu(before, groupMenu);
            }
            AddItemEntry(*groupMenu, *item, *action);
        }
    }
}

// Takes out the entries the navigator gave, in the merged category submenus too; those merged
// from the modules' menus are the container's.
void ClearNavigatorEntries(QMenu& menu)
{
    for (QAction* entry : menu.actions()) {
        if (MergedModuleOf(*entry))
            continue;
        if (IsMergedCategory(*entry)) {
            ClearNavigatorEntries(*entry->menu());
            continue;
        }
        menu.removeAction(entry);
        if (entry->parent() == &menu)
            delete entry;
    }
    for (QMenu* subMenu : menu.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        delete subMenu;
}

struct ModuleEntry {
    QAction* entry;
    TModuleID module;
};

// Every entry of the menu and of its navigator sub-menus that runs a module's command, with the
// module; an entry merged from a module's menu counts as one, its sub-menu included.
QList<ModuleEntry> ModuleEntries(const QMenu& menu)
{
    QList<ModuleEntry> entries;
    for (QAction* entry : menu.actions()) {
        if (const std::optional<TModuleID> module = MergedModuleOf(*entry))
            entries.append({entry, *module});
        else if (QMenu* subMenu = entry->menu())
            entries += ModuleEntries(*subMenu);
        else if (!entry->isSeparator())
            entries.append({entry, TModuleID(entry->data().toInt())});
    }
    return entries;
}

} // namespace

void TfrmMain::BuildNavigatorPopupMenu()
{
    m_popNew = m_navigatorPopupMenu->addAction(QStringLiteral("New"));
    m_popNew->setObjectName(QStringLiteral("PopNew"));
    connect(m_popNew, &QAction::triggered, this, [this] {
        if (TZVNavigatorItem* item = SelectedNavigatorItem())
            ActiveContainer()->Navigator().ExecuteNew(item);
    });
    m_popOverview = m_navigatorPopupMenu->addAction(QStringLiteral("Overview"));
    m_popOverview->setObjectName(QStringLiteral("PopOverview"));
    connect(m_popOverview, &QAction::triggered, this, [this] {
        if (TZVNavigatorItem* item = SelectedNavigatorItem())
            ActiveContainer()->Navigator().ExecuteOverview(item);
    });
    connect(m_navigatorPopupMenu, &QMenu::aboutToShow, this, &TfrmMain::NavigatorPopupMenuPopup);
}

TZVNavigatorItem* TfrmMain::SelectedNavigatorItem() const
{
    TZVFramesetContainer* active = IsLoggedIn() ? ActiveContainer() : nullptr;
    return active ? active->Navigator().GetSelectedItem() : nullptr;
}

// "New" and "Overview" of the selected item, and the entries its module adds; a group shows
// neither.
void TfrmMain::NavigatorPopupMenuPopup()
{
    TZVNavigatorItem* item = SelectedNavigatorItem();
    if (item && item->childCount() > 0) {
        m_popNew->setVisible(false);
        m_popOverview->setVisible(false);
        RemoveMergedItems(*m_navigatorPopupMenu);
        return;
    }
    QAction* newAction = item ? item->GetNewAction() : nullptr;
    QAction* overviewAction = item ? item->GetOverviewAction() : nullptr;
    m_popNew->setVisible(true);
    m_popOverview->setVisible(true);
    m_popNew->setEnabled(newAction != nullptr);
    m_popOverview->setEnabled(overviewAction != nullptr);
    m_popNew->setIcon(newAction ? newAction->icon() : QIcon());
    m_popOverview->setIcon(overviewAction ? overviewAction->icon() : QIcon());
    RemoveMergedItems(*m_navigatorPopupMenu);
    if (!item)
        return;
    TZVFramesetContainer& active = *ActiveContainer();
    if (IsJournalModule(TModuleID(item->GetModuleID())) && !active.Party().AllowNew())
        m_popNew->setEnabled(false);
    bool showOwnItems = true;
    QMenu* moduleMenu = nullptr;
    for (TZVdaModule* module : active.GetModules()) {
        if (int(module->ModuleID()) == item->GetModuleID()) {
            moduleMenu = module->GetNavigatorPopup(item, showOwnItems);
            break;
        }
    }
    MergeModuleMenu(*m_navigatorPopupMenu, moduleMenu, showOwnItems);
}

// The shown container's new-item and overview commands: those of the navigator grouped as it
// groups them, then those the modules' menus merged in.
void TfrmMain::BuildModuleMenus()
{
    ClearNavigatorEntries(*m_newMenu);
    ClearNavigatorEntries(*m_overviewsMenu);
    TZVFramesetContainer* active = IsLoggedIn() ? ActiveContainer() : nullptr;
    if (!active)
        return;
    FillFromNavigator(*m_newMenu, *menuBar(), active->Navigator(), &TZVNavigatorItem::GetNewAction);
    FillFromNavigator(*m_overviewsMenu, *menuBar(), active->Navigator(), &TZVNavigatorItem::GetOverviewAction);
}

// A journal module's new item needs a party that allows new entries; every entry needs the
// workspace shown.
void TfrmMain::EnableJournalModuleActions(bool allowNew)
{
    for (const ModuleEntry& item : ModuleEntries(*m_newMenu))
        item.entry->setEnabled(!m_workspaceHidden && (allowNew || !IsJournalModule(item.module)));
}

void TfrmMain::SetOverviewMenuEnabled(bool enabled)
{
    for (const ModuleEntry& item : ModuleEntries(*m_overviewsMenu))
        item.entry->setEnabled(enabled);
}

} // namespace qor
