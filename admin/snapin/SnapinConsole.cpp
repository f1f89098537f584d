/*
 * Mirrors the snap-in's tree of nodes in a tree widget and shows the selected node's content
 * beside it, as rows or as a view control. The snap-in data reports additions, removals, changes
 * and resets to this window, which updates the matching tree items through m_treeItems; user
 * actions go the other way, to the callbacks the nodes carry. Tree items and rows hold plain
 * addresses of nodes and result rows, so they have to be dropped or rebuilt when those go.
 * m_shownItem names the node in the result pane and decides which notifications redraw it.
 * Commands run through RunShowingFailure, so that an exception ends in a message box.
 */
#include "SnapinConsole.h"

#include "ActionImage.h"
#include "AdminViewLoader.h"
#include "ShownFailures.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

// The scope and result roles can share one number because they are used in different trees. The
// child role must differ, since both kinds of row occur in the result list and the role tells them
// apart.
constexpr int kScopeItemRole = Qt::UserRole;
constexpr int kResultItemRole = Qt::UserRole;
constexpr int kChildItemRole = Qt::UserRole + 1; // a child node listed in the result pane

// The address is kept as a number in column 0. A role that was not set yields 0 and so a null
// pointer, which lets callers ask a row for either kind. T must be the type that was stored under
// that role, as nothing checks it.
template <typename T>
T* PointerIn(const QTreeWidgetItem* treeItem, int role)
{
    return treeItem ? reinterpret_cast<T*>(treeItem->data(0, role).value<quintptr>()) : nullptr;
}

void AlignByColumns(QTreeWidgetItem& row, const QList<TResultColumn>& columns)
{
    for (int i = 0; i < columns.size(); ++i)
        row.setTextAlignment(i, columns.at(i).Alignment | Qt::AlignVCenter);
}

} // namespace

TSnapinConsole::TSnapinConsole(TSnapinData& snapin, TAdminViewLoader& views, QWidget* parent)
    : QMainWindow(parent), m_snapin(snapin), m_views(views)
{
    // The controls must exist before the console is registered, because notifications write to the
    // trees at once. The reset then brings in the nodes that are already there.
    BuildControls();
    m_snapin.SetConsole(this);
    ScopeItemsReset(nullptr);
}

TSnapinConsole::~TSnapinConsole()
{
    // Another console may have been registered since; its registration is left alone.
    if (m_snapin.Console() == this)
        m_snapin.SetConsole(nullptr);
}

void TSnapinConsole::BuildControls()
{
    auto* splitter = new QSplitter(this);
    m_scopeTree = new QTreeWidget(splitter);
    m_scopeTree->setObjectName(QStringLiteral("ScopeTree"));
    m_scopeTree->setHeaderHidden(true);
    m_scopeTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // A double click is handled by OpenNode. With the tree's own handling left on, the node would
    // be toggled twice and end up as it was.
    m_scopeTree->setExpandsOnDoubleClick(false);
    m_resultPane = new QStackedWidget(splitter);
    m_resultList = new QTreeWidget(m_resultPane);
    m_resultList->setObjectName(QStringLiteral("ResultList"));
    m_resultList->setRootIsDecorated(false);
    m_resultList->setContextMenuPolicy(Qt::CustomContextMenu);
    m_resultList->header()->setStretchLastSection(true);
    m_viewPage = new QWidget(m_resultPane);
    m_viewPage->setObjectName(QStringLiteral("ResultView"));
    auto* viewLayout = new QVBoxLayout(m_viewPage);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    m_viewMessage = new QLabel(m_viewPage);
    m_viewMessage->setObjectName(QStringLiteral("ResultViewMessage"));
    m_viewMessage->setAlignment(Qt::AlignCenter);
    m_viewMessage->setWordWrap(true);
    viewLayout->addWidget(m_viewMessage);
    m_resultPane->addWidget(m_resultList);
    m_resultPane->addWidget(m_viewPage);
    // The first argument is the pane's index, the second its factor: the result pane takes the
    // extra width when the window grows. The start widths of 260 and 540 add up to the window's
    // 800.
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({260, 540});
    setCentralWidget(splitter);
    resize(800, 560);

    QMenu* helpMenu = menuBar()->addMenu(tr("&Help"));
    QAction* help = helpMenu->addAction(tr("Help &Topics"));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, &TSnapinConsole::AskHelp);

    // Connected directly, so the node's children are filled in as part of the expansion, before
    // the queued measuring of the column below.
    connect(m_scopeTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* treeItem) {
        if (TScopeItem* item = ScopeItemOf(treeItem))
            ExpandNode(*item);
    });
    // Measured once the expansion is over: nodes are added while the tree lays itself out.
    connect(m_scopeTree, &QTreeWidget::itemExpanded, this, &TSnapinConsole::FitScopeColumn, Qt::QueuedConnection);
    connect(m_scopeTree, &QTreeWidget::itemCollapsed, this, &TSnapinConsole::FitScopeColumn, Qt::QueuedConnection);
    // Selection drives the result pane: code that wants a node shown sets the current tree item
    // and leaves the rest to this signal.
    connect(m_scopeTree, &QTreeWidget::currentItemChanged, this, [this] { ShowResultPane(); });
    connect(m_scopeTree, &QWidget::customContextMenuRequested, this, &TSnapinConsole::ShowScopeMenu);
    connect(m_resultList, &QWidget::customContextMenuRequested, this, &TSnapinConsole::ShowResultMenu);
    connect(m_resultList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* row) { RunResultProperties(row); });
    connect(m_scopeTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* treeItem) {
        if (TScopeItem* item = ScopeItemOf(treeItem))
            OpenNode(*item);
    });
}

QString TSnapinConsole::ResultViewMessage() const
{
    // The label keeps its last text while it is hidden, so the text counts only when the view page
    // is in front and holds no view.
    return m_resultPane->currentWidget() == m_viewPage && !ResultView() ? m_viewMessage->text() : QString();
}

IAdminViewControl* TSnapinConsole::ResultView() const
{
    // m_view is a plain pointer and would not notice its widget being destroyed. The QPointer
    // does, so it decides whether m_view may be handed out.
    return m_viewWidget ? m_view : nullptr;
}

TScopeItem* TSnapinConsole::ScopeItemOf(const QTreeWidgetItem* treeItem)
{
    return PointerIn<TScopeItem>(treeItem, kScopeItemRole);
}

TScopeItem* TSnapinConsole::SelectedScopeItem() const
{
    return ScopeItemOf(m_scopeTree->currentItem());
}

QTreeWidgetItem* TSnapinConsole::TreeItemOf(const TScopeItem& item) const
{
    // Null for a node that has no tree item, which callers have to expect: notifications can come
    // for nodes not shown yet.
    return m_treeItems.value(&item);
}

void TSnapinConsole::ShowItem(TScopeItem& item, QTreeWidgetItem& treeItem) const
{
    treeItem.setText(0, item.Text());
    // The open picture is used for an expanded node that has one; a negative index means the
    // closed picture serves both states.
    treeItem.setIcon(0, m_snapin.Images().NodeIcon(treeItem.isExpanded() && item.OpenImageIndex() >= 0 ? item.OpenImageIndex()
                                                                                                       : item.ImageIndex()));
    // The indicator is shown as soon as the node says it has children, even if none are in the
    // tree yet. Otherwise a node that is filled on expansion could not be expanded.
    treeItem.setChildIndicatorPolicy(item.HasChildren() ? QTreeWidgetItem::ShowIndicator
                                                        : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void TSnapinConsole::AddSubtree(TScopeItem& item, QTreeWidgetItem* parentItem)
{
    auto* treeItem = new QTreeWidgetItem();
    treeItem->setData(0, kScopeItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(&item)));
    m_treeItems.insert(&item, treeItem);
    ShowItem(item, *treeItem);
    // The tree item takes the node's position in its collection: the third node goes to index 2.
    // This relies on the earlier siblings being in the tree already, which the ascending loop
    // below ensures for children.
    const int index = item.Collection().IndexOf(item);
    if (parentItem)
        parentItem->insertChild(index, treeItem);
    else
        m_scopeTree->insertTopLevelItem(index, treeItem);
    for (int i = 0; i < item.ScopeItems().Count(); ++i)
        AddSubtree(item.ScopeItems().At(i), treeItem);
}

// Clears the bookkeeping of a tree item and all below it, and leaves deleting the item to the
// caller, who must do so afterwards because the node addresses are read from the items. The
// addresses serve only as keys and are not followed, so the nodes need not exist any more.
void TSnapinConsole::ForgetSubtree(QTreeWidgetItem* treeItem)
{
    for (int i = 0; i < treeItem->childCount(); ++i)
        ForgetSubtree(treeItem->child(i));
    TScopeItem* item = ScopeItemOf(treeItem);
    m_treeItems.remove(item);
    // Later notifications and menu requests would otherwise compare against or use a node that is
    // going away.
    if (item == m_shownItem)
        m_shownItem = nullptr;
}

// A node whose content could not be built (a login that did not happen) is shown closed again,
// so that expanding it once more tries again.
void TSnapinConsole::ExpandNode(TScopeItem& item)
{
    m_snapin.Expand(item);
    // Building the content may have removed the node itself, so its presence is checked before the
    // reference is used again.
    if (!m_snapin.Contains(&item) || item.ExpansionReported())
        return;
    if (QTreeWidgetItem* treeItem = TreeItemOf(item))
        treeItem->setExpanded(false);
}

void TSnapinConsole::ScopeItemAdded(TScopeItem& item)
{
    TScopeItem* parent = item.Parent();
    if (!parent) {
        AddSubtree(item, nullptr);
        return;
    }
    // A node made inside its parent's constructor is shown with the parent.
    if (QTreeWidgetItem* parentItem = TreeItemOf(*parent)) {
        AddSubtree(item, parentItem);
        // A first child can change whether the parent shows an expand indicator, so the parent is
        // drawn again too.
        ShowItem(*parent, *parentItem);
    }
    ShowChildRowsOf(*parent);
}

void TSnapinConsole::ScopeItemRemoving(TScopeItem& item)
{
    // Comes before the early return because the row in the result list has to go even when the
    // node has no tree item.
    RemoveChildRow(item);
    QTreeWidgetItem* treeItem = TreeItemOf(item);
    if (!treeItem)
        return;
    ForgetSubtree(treeItem);
    // Deleting a tree item also takes it out of the tree, together with its children, so
    // ForgetSubtree must have run by now.
    delete treeItem;
}

void TSnapinConsole::ScopeItemChanged(TScopeItem& item)
{
    if (QTreeWidgetItem* treeItem = TreeItemOf(item))
        ShowItem(item, *treeItem);
    // The shown node redraws its own rows. Any other node may itself be a row in its parent's
    // list, and that list is redrawn, provided the parent's collection already holds the node.
    if (&item == m_shownItem && item.ViewTypeObject.isEmpty())
        ShowRows(item);
    else if (TScopeItem* parent = item.Parent(); parent && parent->ScopeItems().IndexOf(item) >= 0)
        ShowChildRowsOf(*parent);
}

bool TSnapinConsole::ShowsChildRowsOf(const TScopeItem& item) const
{
    // Three conditions: the node is the shown one, it has no view control, and it has no result
    // rows. A single result row is enough to hide the children from the list.
    return &item == m_shownItem && item.ViewTypeObject.isEmpty() && item.ResultItems().Count() == 0;
}

void TSnapinConsole::ShowChildRowsOf(TScopeItem& parent)
{
    if (ShowsChildRowsOf(parent))
        ShowRows(parent);
}

// The node is still its parent's child while it is removed: only its row goes.
void TSnapinConsole::RemoveChildRow(const TScopeItem& item)
{
    const TScopeItem* parent = item.Parent();
    if (!parent || !ShowsChildRowsOf(*parent))
        return;
    // Runs backwards so that taking a row out does not shift the ones still to be checked.
    for (int i = m_resultList->topLevelItemCount() - 1; i >= 0; --i) {
        if (PointerIn<TScopeItem>(m_resultList->topLevelItem(i), kChildItemRole) == &item)
            delete m_resultList->takeTopLevelItem(i);
    }
}

void TSnapinConsole::ScopeItemsReset(TScopeItem* owner)
{
    // A null owner stands for the root level, whose tree items hang below the tree's invisible
    // root item.
    const TScopeItems& items = owner ? owner->ScopeItems() : m_snapin.Roots();
    QTreeWidgetItem* ownerItem = owner ? TreeItemOf(*owner) : m_scopeTree->invisibleRootItem();
    if (!ownerItem)
        return;
    // The map entries go first, then the items, from the last one up. Only then are the new nodes
    // added, so no old entry can overwrite or outlive a new one.
    while (ownerItem->childCount() > 0) {
        QTreeWidgetItem* child = ownerItem->child(ownerItem->childCount() - 1);
        ForgetSubtree(child);
        delete child;
    }
    // Root nodes are passed without a parent item, which makes AddSubtree insert them at the top
    // level.
    for (int i = 0; i < items.Count(); ++i)
        AddSubtree(items.At(i), owner ? ownerItem : nullptr);
    if (owner) {
        ShowItem(*owner, *ownerItem);
        ShowChildRowsOf(*owner);
    }
}

void TSnapinConsole::ResultItemsChanged(TScopeItem& item)
{
    // Rows of a node that is not shown need no work here: they are read afresh when the node is
    // selected.
    if (&item == m_shownItem && item.ViewTypeObject.isEmpty())
        ShowRows(item);
}

void TSnapinConsole::SelectScopeItem(TScopeItem& item)
{
    // Setting the current item raises currentItemChanged, which fills the result pane for the
    // node.
    if (QTreeWidgetItem* treeItem = TreeItemOf(item))
        m_scopeTree->setCurrentItem(treeItem);
}

void TSnapinConsole::SelectResultItem(TResultItem& row)
{
    // The list holds rows of the shown node alone, so a row of another node cannot be found in it.
    // Select the owner first.
    if (&row.Owner() != m_shownItem)
        return;
    for (int i = 0; i < m_resultList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* rowItem = m_resultList->topLevelItem(i);
        if (PointerIn<TResultItem>(rowItem, kResultItemRole) == &row) {
            m_resultList->setCurrentItem(rowItem);
            m_resultList->scrollToItem(rowItem);
            return;
        }
    }
}

QWidget* TSnapinConsole::MainWindow() const
{
    // The interface asks for a modifiable widget from a const method, hence the cast.
    return const_cast<TSnapinConsole*>(this);
}

void TSnapinConsole::closeEvent(QCloseEvent* event)
{
    // The base class decides first whether the event is accepted; Closed is sent only for a close
    // that really happens.
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

void TSnapinConsole::ShowResultPane()
{
    TScopeItem* item = SelectedScopeItem();
    // The old view goes before the new node is expanded. Deleting the widget empties the QPointer
    // by itself, while m_view has to be reset by hand.
    if (m_viewWidget)
        delete m_viewWidget.data();
    m_view = nullptr;
    // A node selected for the first time is expanded, so that its rows are there to show.
    if (item)
        m_snapin.Expand(*item);
    // Set only after the expansion: until then m_shownItem names the previous node, so rows the
    // newly selected node gains while expanding do not redraw the list, and ShowRows below draws
    // them once.
    m_shownItem = item;
    if (!item) {
        m_resultList->clear();
        m_resultPane->setCurrentWidget(m_resultList);
    } else if (item->ViewTypeObject.isEmpty()) {
        ShowRows(*item);
    } else {
        ShowView(*item);
    }
}

void TSnapinConsole::ShowRows(TScopeItem& item)
{
    m_resultPane->setCurrentWidget(m_resultList);
    // Clearing removes the row items and with them the addresses they hold. Everything is then
    // rebuilt from the node, so the list selection is lost on each call.
    m_resultList->clear();
    QStringList captions;
    for (const TResultColumn& column : item.Columns)
        captions.append(column.Caption);
    // A node without columns lists its children under the console's own column.
    if (captions.isEmpty())
        captions.append(tr("Name"));
    m_resultList->setColumnCount(captions.size());
    m_resultList->setHeaderLabels(captions);
    // Goes by the node's own columns, not the captions, so the console's stand-by "Name" column
    // keeps its default width and alignment.
    for (int i = 0; i < item.Columns.size(); ++i) {
        m_resultList->setColumnWidth(i, item.Columns.at(i).Width);
        m_resultList->headerItem()->setTextAlignment(i, item.Columns.at(i).Alignment | Qt::AlignVCenter);
    }
    m_resultList->setSelectionMode(item.MultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // A node shows its children as rows while it has no rows of its own.
    const TResultItems& rows = item.ResultItems();
    for (int i = 0; i < rows.Count(); ++i) {
        TResultItem& row = rows.At(i);
        // The row's text fills the first cell and its sub-items the following ones: text "A" with
        // sub-items "B" and "C" fills three columns.
        auto* rowItem = new QTreeWidgetItem(QStringList{row.Text()} + row.SubItems());
        rowItem->setIcon(0, m_snapin.Images().Icon(row.ImageIndex()));
        AlignByColumns(*rowItem, item.Columns);
        rowItem->setData(0, kResultItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(&row)));
        m_resultList->addTopLevelItem(rowItem);
    }
    // These rows carry the child role instead of the result role. SelectedRows therefore passes
    // over them, and a double click leads to the node.
    if (rows.Count() == 0) {
        for (int i = 0; i < item.ScopeItems().Count(); ++i) {
            const TScopeItem& child = item.ScopeItems().At(i);
            auto* childItem = new QTreeWidgetItem(QStringList{child.Text()} + child.SubItems());
            childItem->setIcon(0, m_snapin.Images().NodeIcon(child.ImageIndex()));
            AlignByColumns(*childItem, item.Columns);
            childItem->setData(0, kChildItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(&child)));
            m_resultList->addTopLevelItem(childItem);
        }
    }
    // Has to come last, since the width is measured from the rows now in the list.
    WidenToContent(item.Columns);
}

void TSnapinConsole::WidenToContent(const QList<TResultColumn>& columns)
{
    for (int i = 0; i < columns.size(); ++i) {
        if (!columns.at(i).WidensToContent)
            continue;
        m_resultList->resizeColumnToContents(i);
        // The column's own width is the lower limit: with a width of 100, content measuring 140
        // gives 140 and content measuring 60 gives 100.
        m_resultList->setColumnWidth(i, std::max(columns.at(i).Width, m_resultList->columnWidth(i)));
    }
}

void TSnapinConsole::ShowView(TScopeItem& item)
{
    m_resultPane->setCurrentWidget(m_viewPage);
    // The loader answers with either a control or a message saying why there is none. The message
    // case leaves m_view and m_viewWidget null, as ShowResultPane reset them.
    auto created = m_views.Create(item.ViewTypeObject, m_viewPage);
    if (const QString* message = std::get_if<QString>(&created)) {
        m_viewMessage->setText(*message);
        m_viewMessage->show();
        return;
    }
    m_view = std::get<IAdminViewControl*>(created);
    m_viewWidget = m_view->Widget();
    m_viewMessage->hide();
    m_viewPage->layout()->addWidget(m_viewWidget);
    if (!item.OnInitOCX)
        return;
    // The control is already in the layout when the node initialises it. If that throws, the
    // half-started control is deleted and the message takes its place, so ResultView answers null
    // and ResultViewMessage the text.
    try {
        item.OnInitOCX(*m_view);
    } catch (const std::exception& failure) {
        delete m_viewWidget.data();
        m_view = nullptr;
        m_viewMessage->setText(tr("The view could not be started."));
        m_viewMessage->show();
    }
}

void TSnapinConsole::AddVerbs(QMenu& menu, TScopeItem& item)
{
    // The separator divides the node's commands from the verbs, so it is added only when there are
    // both.
    if (!menu.isEmpty() && (item.OnScopeRefresh || item.OnScopeDelete || item.OnScopeProperties))
        menu.addSeparator();
    // The verbs hold the node by reference and look up its callback when clicked, so the menu must
    // not be used after the node is gone.
    if (item.OnScopeRefresh)
        connect(menu.addAction(tr("&Refresh")), &QAction::triggered, this, [&item] { RunShowingFailure(item.OnScopeRefresh); });
    if (item.OnScopeDelete)
        connect(menu.addAction(tr("&Delete")), &QAction::triggered, this, [this, &item] { DeleteScopeItem(item); });
    if (item.OnScopeProperties) {
        QAction* properties = menu.addAction(tr("P&roperties"));
        // The default action is drawn in bold and matches what a double click on the node does.
        menu.setDefaultAction(properties);
        connect(properties, &QAction::triggered, this, [&item] { RunShowingFailure(item.OnScopeProperties); });
    }
}

// The node's commands, each with the picture of the image list its image index names.
void TSnapinConsole::AddCommands(QMenu& menu, const QMenu& commands) const
{
    // The icon is set on the command itself, not on a copy. Adding an existing action to a menu
    // does not transfer its ownership, so the commands survive the short-lived menu they are shown
    // in.
    for (QAction* command : commands.actions()) {
        if (const int image = ActionImageIndex(*command); image >= 0)
            command->setIcon(m_snapin.Images().Icon(image));
        menu.addAction(command);
    }
}

std::unique_ptr<QMenu> TSnapinConsole::ScopeItemMenu(TScopeItem& item)
{
    auto menu = std::make_unique<QMenu>(this);
    if (item.ContextMenu) {
        // The tag gives the node's own menu its target, this node with no rows, and is set before
        // any command in it can be triggered.
        SetMenuTag(*item.ContextMenu, {&item, {}});
        AddCommands(*menu, *item.ContextMenu);
    }
    AddVerbs(*menu, item);
    return menu;
}

std::unique_ptr<QMenu> TSnapinConsole::ResultItemsMenu(TScopeItem& owner, const QList<TResultItem*>& rows)
{
    auto menu = std::make_unique<QMenu>(this);
    if (owner.ResultItemsContextMenu) {
        // The tag carries the selected rows along with their owner, so a command can work on
        // several at once.
        SetMenuTag(*owner.ResultItemsContextMenu, {&owner, rows});
        AddCommands(*menu, *owner.ResultItemsContextMenu);
    }
    // Delete and Properties act on one row, so with several selected only the node's commands are
    // offered, and no separator is needed.
    if ((owner.OnResultProperties || owner.OnResultDelete) && rows.size() == 1 && !menu->isEmpty())
        menu->addSeparator();
    if (owner.OnResultDelete && rows.size() == 1) {
        // The row's address is copied into the handler, because the list it came from may be gone
        // when the action is triggered.
        TResultItem* row = rows.first();
        connect(menu->addAction(tr("&Delete")), &QAction::triggered, this,
                [&owner, row] { RunShowingFailure([&] { owner.OnResultDelete(*row); }); });
    }
    if (owner.OnResultProperties && rows.size() == 1) {
        QAction* properties = menu->addAction(tr("P&roperties"));
        menu->setDefaultAction(properties);
        TResultItem* row = rows.first();
        connect(properties, &QAction::triggered, this,
                [&owner, row] { RunShowingFailure([&] { owner.OnResultProperties(*row); }); });
    }
    return menu;
}

void TSnapinConsole::DeleteScopeItem(TScopeItem& item)
{
    RunShowingFailure([&] {
        // The callback answers whether the node may go. It may also have removed the node itself,
        // for instance by refreshing the parent, so Contains is asked before the node is touched
        // again.
        if (item.OnScopeDelete() && m_snapin.Contains(&item))
            item.Collection().Remove(item);
    });
}

QList<TResultItem*> TSnapinConsole::SelectedRows() const
{
    QList<TResultItem*> rows;
    for (const QTreeWidgetItem* selected : m_resultList->selectedItems()) {
        // Rows that stand for child nodes have no result role and give null here, so they are left
        // out.
        if (auto* row = PointerIn<TResultItem>(selected, kResultItemRole))
            rows.append(row);
    }
    return rows;
}

void TSnapinConsole::ShowScopeMenu(const QPoint& position)
{
    TScopeItem* item = ScopeItemOf(m_scopeTree->itemAt(position));
    // A click on the empty area below the nodes hits no item.
    if (!item)
        return;
    // The node is selected first, so the result pane shows the node the menu is for.
    m_scopeTree->setCurrentItem(TreeItemOf(*item));
    const std::unique_ptr<QMenu> menu = ScopeItemMenu(*item);
    // exec returns when the menu closes, so the menu lives until then. The position is relative to
    // the viewport, not to the tree widget with its frame.
    if (!menu->isEmpty())
        menu->exec(m_scopeTree->viewport()->mapToGlobal(position));
}

void TSnapinConsole::ShowResultMenu(const QPoint& position)
{
    TScopeItem* owner = m_shownItem;
    const QList<TResultItem*> rows = SelectedRows();
    // Without a selected result row there is no menu; this includes a list that shows child nodes.
    if (!owner || rows.isEmpty())
        return;
    const std::unique_ptr<QMenu> menu = ResultItemsMenu(*owner, rows);
    if (!menu->isEmpty())
        menu->exec(m_resultList->viewport()->mapToGlobal(position));
}

void TSnapinConsole::RunResultProperties(QTreeWidgetItem* rowItem)
{
    // The child role is asked first, since a row carries one role or the other.
    if (TScopeItem* child = PointerIn<TScopeItem>(rowItem, kChildItemRole)) {
        // A child node listed as a row: its properties, or the node itself in the tree.
        if (child->OnScopeProperties)
            RunShowingFailure(child->OnScopeProperties);
        else if (QTreeWidgetItem* treeItem = TreeItemOf(*child))
            m_scopeTree->setCurrentItem(treeItem);
        return;
    }
    TResultItem* row = PointerIn<TResultItem>(rowItem, kResultItemRole);
    if (row && m_shownItem && m_shownItem->OnResultProperties)
        RunShowingFailure([&] { m_shownItem->OnResultProperties(*row); });
}

// Deep nodes keep their whole caption: the column, which fills the pane, is never narrower than
// its widest shown caption, and the tree scrolls sideways when that is wider than the pane.
void TSnapinConsole::FitScopeColumn()
{
    // QTreeView makes sizeHintForColumn protected, while the base class has it public, hence the
    // base class reference.
    const QAbstractItemView& view = *m_scopeTree;
    m_scopeTree->header()->setMinimumSectionSize(view.sizeHintForColumn(0));
}

// A double click on a node raises its properties when it has them, and else opens or closes it.
void TSnapinConsole::OpenNode(TScopeItem& item)
{
    // Properties win over expanding, so a node with both is opened by its indicator.
    if (item.OnScopeProperties) {
        RunShowingFailure(item.OnScopeProperties);
        return;
    }
    // Expanding here raises itemExpanded, so the node's content is built through ExpandNode just
    // as with a click on the indicator.
    if (QTreeWidgetItem* treeItem = TreeItemOf(item))
        treeItem->setExpanded(!treeItem->isExpanded());
}

void TSnapinConsole::AskHelp()
{
    // The selected node may be null when nothing is selected, so the help handler has to accept
    // that.
    if (m_snapin.OnHelp)
        m_snapin.OnHelp(SelectedScopeItem());
}

} // namespace qor
