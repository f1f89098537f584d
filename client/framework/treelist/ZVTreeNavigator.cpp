/*
 * Builds and runs a tree of groups and module items, where activating an item triggers its
 * overview action. Groups are found by id over the whole tree, so an id stands for one group
 * wherever it hangs, and a group has to exist before module items can be added to it. Modules
 * listed as hidden are diverted to a group of their own at the moment they are added, so that list
 * must be set before the items. Sorting, deleting and searching walk the tree recursively from a
 * parent whose own node is left out.
 */
#include "ZVTreeNavigator.h"

#include "Error.h"

#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace qor {

namespace {

constexpr std::pair<int, const char*> kGroupCaptions[] = {
    {ngAdministration, "Administration"},
    {ngLinks, "Links"},
    {ngOverviews, "Overviews"},
    {ngCommon, "Common"},
    {ngPrivate, "Private"},
    {ngPatientAdministration, "Patientadministration"},
    {ngCasebook, "Casebook"},
    {ngOther, "Other"},
    {ngCommunication, "Communication"},
    {ngTracking, "Tracking"},
    {ngHidden, "Hidden"},
};

TZVNavigatorItem* AsNavigatorItem(QTreeWidgetItem* item)
{
    return dynamic_cast<TZVNavigatorItem*>(item);
}

TZVNavigatorItem* FindGroupBelow(QTreeWidgetItem* parent, int groupId)
{
    // Depth first: the sub-groups of an earlier child are searched before the next sibling. The
    // parent itself is not tested.
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* child = parent->child(i);
        TZVNavigatorItem* item = AsNavigatorItem(child);
        if (item && item->IsGroup() && item->GetGroupID() == groupId)
            return item;
        if (TZVNavigatorItem* found = FindGroupBelow(child, groupId))
            return found;
    }
    return nullptr;
}

void DeleteModuleItemsBelow(QTreeWidgetItem* parent, int moduleId)
{
    // Runs backwards because deleting a child takes it out of its parent and moves the later ones
    // down: with 1 deleted, the former 2 becomes 1, which has already been visited. A deleted item
    // takes its whole subtree with it, so the recursion enters just the children that stay.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* child = parent->child(i);
        const TZVNavigatorItem* item = AsNavigatorItem(child);
        if (item && !item->IsGroup() && item->GetModuleID() == moduleId)
            delete child;
        else
            DeleteModuleItemsBelow(child, moduleId);
    }
}

void SortBelow(QTreeWidgetItem* parent)
{
    // Orders the children through TZVNavigatorItem::operator<, so sub-groups and module items are
    // mixed by caption.
    parent->sortChildren(0, Qt::AscendingOrder);
    for (int i = 0; i < parent->childCount(); ++i)
        SortBelow(parent->child(i));
}

QString ActionCaption(const QAction* action)
{
    return action ? action->iconText() : QString();
}

} // namespace

TZVNavigatorItem::TZVNavigatorItem(int groupId, const QString& caption)
    : QTreeWidgetItem(QStringList{caption}), m_isGroup(true), m_groupId(groupId)
{
}

TZVNavigatorItem::TZVNavigatorItem(int groupId, int moduleId, const QString& caption, QAction* overviewAction, int tag,
                                   QAction* newAction)
    : QTreeWidgetItem(QStringList{caption}), m_isGroup(false), m_groupId(groupId), m_moduleId(moduleId), m_tag(tag),
      m_overviewAction(overviewAction), m_newAction(newAction)
{
    if (overviewAction)
        setIcon(0, overviewAction->icon());
}

void TZVNavigatorItem::AddLinkedModule(int moduleId)
{
    if (!m_linkedModules.contains(moduleId))
        m_linkedModules.append(moduleId);
}

bool TZVNavigatorItem::operator<(const QTreeWidgetItem& other) const
{
    return text(0).compare(other.text(0), Qt::CaseInsensitive) < 0;
}

TZVCustomTreeNavigator::TZVCustomTreeNavigator(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { ExecuteOverview(AsNavigatorItem(item)); });
    // Without this policy Qt does not emit customContextMenuRequested.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        if (!m_popupMenu)
            return;
        // A click on the empty area keeps the current item and still opens the menu.
        if (QTreeWidgetItem* item = itemAt(position))
            setCurrentItem(item);
        m_popupMenu->popup(viewport()->mapToGlobal(position));
    });
}

QString TZVCustomTreeNavigator::GroupCaption(int groupId)
{
    for (const auto& [id, caption] : kGroupCaptions) {
        if (id == groupId)
            return QString::fromLatin1(caption);
    }
    return {};
}

TZVNavigatorItem* TZVCustomTreeNavigator::AddGroup(int groupId)
{
    // The caption doubles as the test for a known id, and it comes before the search, so an id
    // outside the table throws even if a sub-group carries it.
    const QString caption = GroupCaption(groupId);
    if (caption.isEmpty())
        throw Exception(QStringLiteral("Unknown navigator group: %1").arg(groupId));
    if (TZVNavigatorItem* existing = FindGroup(groupId))
        return existing;
    auto* group = new TZVNavigatorItem(groupId, caption);
    addTopLevelItem(group);
    return group;
}

TZVNavigatorItem* TZVCustomTreeNavigator::AddSubGroup(TZVNavigatorItem* parent, const QString& caption, int groupId)
{
    // The search covers the whole tree, so a group of that id under another parent or with another
    // caption is returned unchanged.
    if (TZVNavigatorItem* existing = FindGroup(groupId))
        return existing;
    auto* group = new TZVNavigatorItem(groupId, caption);
    parent->addChild(group);
    return group;
}

TZVNavigatorItem* TZVCustomTreeNavigator::FindGroup(int groupId) const
{
    return FindGroupBelow(invisibleRootItem(), groupId);
}

TZVNavigatorItem* TZVCustomTreeNavigator::AddModuleItem(int groupId, int moduleId, const QString& caption,
                                                        QAction* overviewAction, int tag, QAction* newAction)
{
    TZVNavigatorItem* group = TargetGroup(groupId, moduleId);
    if (!group)
        return nullptr;
    // The item keeps the requested group id even when TargetGroup placed it under ngHidden.
    auto* item = new TZVNavigatorItem(groupId, moduleId, caption.isEmpty() ? ActionCaption(overviewAction) : caption,
                                      overviewAction, tag, newAction);
    group->addChild(item);
    return item;
}

TZVNavigatorItem* TZVCustomTreeNavigator::AddChildModuleItem(TZVNavigatorItem* parent, int groupId, int moduleId,
                                                             const QString& caption, QAction* overviewAction, int tag,
                                                             QAction* newAction)
{
    // A group item has module id 0, so it is refused as parent for any other module id.
    if (parent->GetModuleID() != moduleId)
        throw Exception(QStringLiteral("Error Can´t add child to item with different moduleid:") +
                        QStringLiteral(" %1 <> %2").arg(parent->GetModuleID()).arg(moduleId));
    auto* item = new TZVNavigatorItem(groupId, moduleId, caption.isEmpty() ? ActionCaption(overviewAction) : caption,
                                      overviewAction, tag, newAction);
    parent->addChild(item);
    return item;
}

void TZVCustomTreeNavigator::DeleteModuleItems(int moduleId, int groupId)
{
    // Searches below this one group. Items diverted by TargetGroup are found under ngHidden, not
    // under the group id they were added with.
    if (TZVNavigatorItem* group = FindGroup(groupId))
        DeleteModuleItemsBelow(group, moduleId);
}

void TZVCustomTreeNavigator::SortItems()
{
    // Starts below the top-level items, which is why the groups themselves stay in the order they
    // were added.
    for (int i = 0; i < topLevelItemCount(); ++i)
        SortBelow(topLevelItem(i));
}

TZVNavigatorItem* TZVCustomTreeNavigator::GetSelectedItem() const
{
    return AsNavigatorItem(currentItem());
}

int TZVCustomTreeNavigator::FullEntriesWidth() const
{
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    // The size hint is -1 when there is nothing to measure, hence the floor of 0. With a hint of
    // 150, a frame of 1 and a scroll bar of 17 the result is 150 + 2 + 17 = 169.
    return std::max(sizeHintForColumn(0), 0) + 2 * frameWidth() + scrollBar;
}

void TZVCustomTreeNavigator::FitWidthToEntries()
{
    // Measures the entries present now. Later ones do not widen the navigator until this is called
    // again or the font or style changes.
    m_fitsEntries = true;
    setMinimumWidth(FullEntriesWidth());
}

void TZVCustomTreeNavigator::changeEvent(QEvent* event)
{
    // The base class handles the change first, so that the width is measured afterwards.
    QTreeWidget::changeEvent(event);
    if (m_fitsEntries && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        setMinimumWidth(FullEntriesWidth());
}

void TZVCustomTreeNavigator::ExecuteOverview(TZVNavigatorItem* item)
{
    if (item)
        Execute(item->GetOverviewAction(), item->GetTag());
}

void TZVCustomTreeNavigator::ExecuteNew(TZVNavigatorItem* item)
{
    if (item)
        Execute(item->GetNewAction(), item->GetTag());
}

TZVNavigatorItem* TZVCustomTreeNavigator::TargetGroup(int groupId, int moduleId)
{
    // The hidden group is created on demand, while another missing group gives null, which
    // AddModuleItem passes on to its caller.
    if (m_hiddenModules.contains(moduleId))
        return AddGroup(ngHidden);
    return FindGroup(groupId);
}

void TZVCustomTreeNavigator::Execute(QAction* action, int tag)
{
    // The item holds its actions in guarded pointers, so an action deleted in the meantime also
    // arrives here as null.
    if (!action)
        return;
    // Set before the trigger because the action's handlers may read the tag from its data. A tag
    // of -1 leaves the data as it was.
    if (tag != -1)
        action->setData(tag);
    action->trigger();
}

} // namespace qor
