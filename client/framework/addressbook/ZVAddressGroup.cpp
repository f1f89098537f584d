/*
 * Builds and runs the tree of address groups. BuildTree creates the fixed top nodes, LoadGroups
 * hangs the stored groups below them, and each node carries its kind and group id as item data,
 * from which the other methods work. Focus changes are held back while an update bracket is open
 * and otherwise go to the owner through OnGroupChanged. The search text and accepted drops leave
 * by callbacks too, so the tree itself never touches addresses.
 */
#include "ZVAddressGroup.h"

#include "AddressRegister.h"
#include "DataSet.h"
#include "ImageModules.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

using namespace AddressFacade::Fields;

namespace {

// The tree's update bracket, closed however the scope is left.
class TreeUpdateScope {
public:
    // The brackets may nest, since BeginTreeUpdate counts. Closing in the destructor keeps the
    // wait state and the painting balanced even when a read throws.
    explicit TreeUpdateScope(TZVAddressGroup& tree) : m_tree(tree) { m_tree.BeginTreeUpdate(); }
    ~TreeUpdateScope() { m_tree.EndTreeUpdate(); }
    TreeUpdateScope(const TreeUpdateScope&) = delete;
    TreeUpdateScope& operator=(const TreeUpdateScope&) = delete;

private:
    TZVAddressGroup& m_tree;
};

// Each node must carry both values: a missing one would read as 0, which is the kind Find.
constexpr int kKindRole = Qt::UserRole;
constexpr int kGroupIdRole = Qt::UserRole + 1;

// The node pictures of the common images, by node kind.
constexpr int kFindPicture = 17;
constexpr int kSystemGroupsPicture = 16;
constexpr int kUnitGroupsPicture = 6;
constexpr int kPersonalGroupsPicture = 18;
constexpr int kGroupPicture = 4;
constexpr int kSelectedGroupPicture = 19;

// The node's picture, another one while it is selected.
QIcon NodeIcon(int picture, int selectedPicture)
{
    const ImageList& common = ImageModule2().Common_Images16();
    QIcon icon(common.GetPixmap(picture));
    // The second picture is for the selected state only; top nodes pass the same one twice and so
    // do not change.
    icon.addPixmap(common.GetPixmap(selectedPicture), QIcon::Selected);
    return icon;
}

QIcon TopNodeIcon(AddressNodeKind kind)
{
    switch (kind) {
    case AddressNodeKind::Find:
        return NodeIcon(kFindPicture, kFindPicture);
    case AddressNodeKind::System:
        return NodeIcon(kSystemGroupsPicture, kSystemGroupsPicture);
    case AddressNodeKind::Unit:
        return NodeIcon(kUnitGroupsPicture, kUnitGroupsPicture);
    case AddressNodeKind::Personal:
        return NodeIcon(kPersonalGroupsPicture, kPersonalGroupsPicture);
    default:
        return {};
    }
}

int AdminLevel()
{
    return SessionFrameData().AdminLevel();
}

} // namespace

// Level 1 may change unit and personal groups, level 2 system groups as well, and any other level
// personal groups only. Group itself falls to false, which is why callers pass the kind of the
// parent node.
bool MayEditAddressGroupKind(int adminLevel, AddressNodeKind kind)
{
    switch (kind) {
    case AddressNodeKind::System:
        return adminLevel == 2;
    case AddressNodeKind::Unit:
        return adminLevel == 1 || adminLevel == 2;
    case AddressNodeKind::Personal:
        return true;
    default:
        return false;
    }
}

TZVAddressGroup::TZVAddressGroup(QWidget* owner) : QWidget(owner), m_tree(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("ZVAddressGroup1"));
    m_tree->setObjectName(QStringLiteral("cxTreeGroup"));
    m_tree->setHeaderLabels({tr("Address groups")});
    m_tree->setRootIsDecorated(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { FocusedNodeChanged(); });
    m_tree->setAcceptDrops(true);
    m_tree->viewport()->setAcceptDrops(true);
    // Drag events of a scroll area arrive at its viewport, so the filter sits there and not on the
    // tree.
    m_tree->viewport()->installEventFilter(this);
}

bool TZVAddressGroup::AcceptsDropOn(const QTreeWidgetItem* node) const
{
    return MayEditNodeGroup(node);
}

bool TZVAddressGroup::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != m_tree->viewport() || (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop))
        return QWidget::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    const bool ours = drop->mimeData()->hasFormat(QString::fromLatin1(kAddressDragFormat));
    QTreeWidgetItem* node = m_tree->itemAt(drop->position().toPoint());
    if (type == QEvent::DragEnter) {
        // Entering is accepted for our format wherever the pointer is, because Qt sends no move
        // events after a refused enter. The moves that follow then judge the node under the
        // pointer.
        drop->setAccepted(ours);
    } else if (type == QEvent::DragMove) {
        drop->setAccepted(ours && AcceptsDropOn(node));
    } else if (ours && AcceptsDropOn(node)) {
        drop->acceptProposedAction();
        // Only the group id is handed on; the owner knows which addresses are being dragged.
        if (OnDropOnGroup)
            OnDropOnGroup(node ? NodeGroupID(node) : 0);
    }
    // The three drag events end here in every case, so the tree's own drop handling never sees
    // them.
    return true;
}

QTreeWidgetItem* TZVAddressGroup::AddTopNode(AddressNodeKind kind, int groupId, const QString& caption)
{
    auto* node = new QTreeWidgetItem(m_tree, {caption});
    node->setData(0, kKindRole, int(kind));
    node->setData(0, kGroupIdRole, groupId);
    node->setIcon(0, TopNodeIcon(kind));
    // Keeps the expander visible on a top node that has no groups.
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

void TZVAddressGroup::BuildTree()
{
    // While the bracket is open, focus changes caused by clearing the tree are not reported.
    const TreeUpdateScope update(*this);
    m_tree->clear();
    // The editor belongs to the tree as an item widget and goes with the cleared items, so the
    // pointer is reset and OpenSearchEditor creates a new one.
    m_searchEditor = nullptr;
    if (m_showFind) {
        QTreeWidgetItem* find = AddTopNode(AddressNodeKind::Find, kFindNodeGroupId, tr("Find"));
        auto* search = new QTreeWidgetItem(find, {tr("Enter text to search for...")});
        search->setData(0, kKindRole, int(AddressNodeKind::Search));
        search->setData(0, kGroupIdRole, kSearchNodeGroupId);
    }
    // Fixed nodes have negative ids, here -1 to -3 beside the constants for Find and Search, so a
    // test for an id above 0 tells stored groups from them.
    if (m_showAllKinds || MayEditKind(AddressNodeKind::System))
        AddTopNode(AddressNodeKind::System, -1, tr("System groups"));
    TZVFrameData& frameData = SessionFrameData();
    if (m_showAllKinds || MayEditKind(AddressNodeKind::Unit))
        AddTopNode(AddressNodeKind::Unit, -2, frameData.UnitName());
    AddTopNode(AddressNodeKind::Personal, -3, frameData.LoginUser().Name());
    m_tree->expandAll();
}

QTreeWidgetItem* TZVAddressGroup::TopNode(AddressNodeKind kind) const
{
    for (int index = 0; index < m_tree->topLevelItemCount(); ++index)
        if (NodeKind(m_tree->topLevelItem(index)) == kind)
            return m_tree->topLevelItem(index);
    return nullptr;
}

// Only System, Unit and Personal may be passed, as every other kind would be read as the user's
// own groups.
void TZVAddressGroup::LoadGroups(AddressNodeKind kind)
{
    QTreeWidgetItem* top = TopNode(kind);
    if (!top)
        return;
    // takeChildren only detaches the old nodes; the caller then owns them and has to delete them.
    qDeleteAll(top->takeChildren());
    TZVFrameData& frameData = SessionFrameData();
    std::unique_ptr<DataSet> groups = kind == AddressNodeKind::System ? CallAddressRegister(AddressFacade::GetSystemGroups)
                                      : kind == AddressNodeKind::Unit
                                          ? CallAddressRegister(AddressFacade::GetUnitGroups, frameData.UnitID())
                                          : CallAddressRegister(AddressFacade::GetUserGroups, frameData.LoginUser().ID());
    const QIcon groupIcon = NodeIcon(kGroupPicture, kSelectedGroupPicture);
    for (groups->First(); !groups->Eof(); groups->Next()) {
        auto* node = new QTreeWidgetItem(top, {AddressFieldText(*groups, kGroupName)});
        node->setData(0, kKindRole, int(AddressNodeKind::Group));
        node->setData(0, kGroupIdRole, groups->FieldByName(kAddrGrpID).AsInteger());
        node->setIcon(0, groupIcon);
    }
}

void TZVAddressGroup::Refresh()
{
    const TreeUpdateScope update(*this);
    LoadGroups(AddressNodeKind::System);
    LoadGroups(AddressNodeKind::Unit);
    LoadGroups(AddressNodeKind::Personal);
    m_tree->expandAll();
}

void TZVAddressGroup::Rebuild()
{
    BuildTree();
    Refresh();
}

bool TZVAddressGroup::FocusGroup(int groupId)
{
    QTreeWidgetItem* found = nullptr;
    {
        // The bracket mutes the signal of setCurrentItem. The explicit call below then reports the
        // focus exactly once, even when the node was current already and Qt would send no signal.
        const TreeUpdateScope update(*this);
        for (QTreeWidgetItemIterator node(m_tree); *node && !found; ++node)
            if (NodeGroupID(*node) == groupId)
                found = *node;
        if (found)
            m_tree->setCurrentItem(found);
    }
    if (found)
        FocusedNodeChanged();
    return found != nullptr;
}

QTreeWidgetItem* TZVAddressGroup::FocusedNode() const
{
    return m_tree->currentItem();
}

AddressNodeKind TZVAddressGroup::NodeKind(const QTreeWidgetItem* node)
{
    return node ? AddressNodeKind(node->data(0, kKindRole).toInt()) : AddressNodeKind::None;
}

int TZVAddressGroup::NodeGroupID(const QTreeWidgetItem* node)
{
    // No node gives -1, which is also the id of the System node; use NodeKind where the two must
    // be told apart.
    return node ? node->data(0, kGroupIdRole).toInt() : -1;
}

QString TZVAddressGroup::NodeName(const QTreeWidgetItem* node)
{
    return node ? node->text(0) : QString();
}

AddressNodeKind TZVAddressGroup::OwnerKind(const QTreeWidgetItem* node)
{
    if (!node)
        return AddressNodeKind::None;
    return node->parent() ? NodeKind(node->parent()) : NodeKind(node);
}

bool TZVAddressGroup::MayEditKind(AddressNodeKind kind) const
{
    return MayEditAddressGroupKind(AdminLevel(), kind);
}

bool TZVAddressGroup::MayEditNodeGroup(const QTreeWidgetItem* node) const
{
    // The right depends on the parent's kind. The search node has a parent too, but that is Find,
    // which nobody may change.
    return node && node->parent() && MayEditKind(NodeKind(node->parent()));
}

void TZVAddressGroup::BeginTreeUpdate()
{
    // Only the outermost bracket switches painting off, and EndTreeUpdate switches it on again
    // when the count is back at 0. The wait calls are paired at every level.
    if (m_updates++ == 0)
        m_tree->setUpdatesEnabled(false);
    SessionFrameData().BeginWait();
}

void TZVAddressGroup::EndTreeUpdate()
{
    SessionFrameData().EndWait();
    if (--m_updates == 0)
        m_tree->setUpdatesEnabled(true);
}

void TZVAddressGroup::FocusedNodeChanged()
{
    QTreeWidgetItem* node = FocusedNode();
    if (m_updates > 0 || !node)
        return;
    // Set before the callback, so that a listener already gets the new id from FocusedGroupID.
    m_focusedGroupId = NodeGroupID(node);
    if (OnGroupChanged)
        OnGroupChanged(node);
    if (NodeKind(node) == AddressNodeKind::Search)
        OpenSearchEditor(node);
}

void TZVAddressGroup::OpenSearchEditor(QTreeWidgetItem* node)
{
    // Created on the first focus of the search node and reused until the tree is rebuilt, so typed
    // text survives a visit to another group.
    if (!m_searchEditor) {
        m_searchEditor = new QLineEdit(m_tree);
        m_searchEditor->setObjectName(QStringLiteral("edtSearch"));
        m_searchEditor->setPlaceholderText(node->text(0));
        m_searchEditor->setFrame(false);
        connect(m_searchEditor, &QLineEdit::textChanged, this, [this](const QString& text) {
            m_searchText = text;
            if (OnSearchTextChange)
                OnSearchTextChange(text);
        });
        // The tree takes ownership of the editor here.
        m_tree->setItemWidget(node, 0, m_searchEditor);
    }
    m_searchEditor->setFocus();
}

} // namespace qor
