/*
 * Shows links as a two-level tree, casebook nodes on top and linked rows below, with what is known
 * about a node stored in data roles on column 0 of its item. AddLink checks a link against the
 * patient filter and the nodes present before it creates anything. Callers address nodes by
 * absolute index, which ItemAt and IndexOf translate to and from items. Between BeginUpdate and
 * EndUpdate new nodes are only marked, and the outermost EndUpdate expands them. A click on a
 * row's icon ends in RequestPreview, whose OnPreview signal lets a receiver fill the pop-up before
 * it is shown.
 */
#include "ZVAttatchmentTree.h"

#include "Error.h"
#include "ImageList.h"
#include "ModuleAccessCache.h"
#include "ZVFrameData.h"
#include "ZVfrmPopUp.h"

#include <QMouseEvent>
#include <QStyle>

namespace qor {

namespace {

// roleDataRow and roleModule are set on row nodes only, roleAccess on casebook nodes only. roleNew
// exists just while an update is open.
enum NodeRole {
    roleKind = Qt::UserRole,
    roleJournalType,
    roleDataRow,
    roleModule,
    roleAccess,
    roleNew,
};

TZVAttNodeKind KindOf(const QTreeWidgetItem* item)
{
    // An item without roleKind yields 0 here, which is nkNone.
    return TZVAttNodeKind(item->data(0, roleKind).toInt());
}

// The casebook and module names and the access of the session.
class FrameDataLookup final : public IAttatchmentLookup {
public:
    QString CaseBookName(int journalTypeId) override { return SessionFrameData().GetCaseBookName(journalTypeId); }
    bool CanReadCaseBook(int journalTypeId) override
    {
        return (SessionFrameData().GetModuleAccess(journalTypeId) & kModuleReadAccess) != 0;
    }
    QString ModuleName(TModuleID moduleId) override { return SessionFrameData().GetModuleName(ModuleIDToInt(moduleId)); }
};

} // namespace

TZVAttatchmentTree::TZVAttatchmentTree(QWidget* parent) : QTreeWidget(parent), m_popUp(new TZVfrmPopUp(this, 1))
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setRootIsDecorated(true);
    setIconSize(QSize(16, 16));
    connect(m_popUp, &TZVfrmPopUp::OnPopHide, this, &TZVAttatchmentTree::OnPreviewClosed);
}

IAttatchmentLookup& TZVAttatchmentTree::Lookup() const
{
    // One stateless object serves every tree that has no lookup of its own; it is created on first
    // use.
    static FrameDataLookup session;
    return m_lookup ? *m_lookup : session;
}

void TZVAttatchmentTree::SetStateImages(const ImageList* images)
{
    // With nullptr the nodes keep the icons they have, because ApplyIcon then returns before
    // touching the item.
    m_images = images;
    ApplyIcons();
}

void TZVAttatchmentTree::SetCaseBookImageIndex(int index)
{
    m_caseBookImageIndex = index;
    ApplyIcons();
}

void TZVAttatchmentTree::SetRowImageIndex(int index)
{
    m_rowImageIndex = index;
    ApplyIcons();
}

void TZVAttatchmentTree::ApplyIcons()
{
    for (int index = 0; index < NodeCount(); ++index)
        ApplyIcon(ItemAt(index));
}

void TZVAttatchmentTree::ApplyIcon(QTreeWidgetItem* item) const
{
    if (!m_images)
        return;
    const int image = KindOf(item) == TZVAttNodeKind::nkCaseBook ? m_caseBookImageIndex : m_rowImageIndex;
    item->setIcon(0, m_images->GetIcon(image));
}

bool TZVAttatchmentTree::AddLink(const TZVDataRowLink& link)
{
    if (link.JournalTypeID == -1)
        return false;
    // Both sides must name a patient for the filter to refuse. With filter 7 a link of patient 8
    // is dropped, while one with PatientID -1 is taken.
    if (m_patientFilter >= 0 && link.PatientID >= 0 && link.PatientID != m_patientFilter)
        return false;
    QTreeWidgetItem* caseBook = FindCaseBook(link.JournalTypeID);
    if (link.GetKind() == TDataRowLinkKind::lkCasebook) {
        if (caseBook)
            return false;
        AddCaseBookNode(link.JournalTypeID);
        return true;
    }
    // Duplicates are refused before any node is created, so a refused link leaves the tree as it
    // was.
    if (caseBook && HasRow(caseBook, link))
        return false;
    // The caption is fetched before the casebook node is added; should the lookup throw, no empty
    // casebook node stays behind.
    const QString caption = RowCaption(link);
    if (!caseBook)
        caseBook = AddCaseBookNode(link.JournalTypeID);
    auto* row = new QTreeWidgetItem(caseBook, QStringList{caption});
    row->setData(0, roleKind, int(TZVAttNodeKind::nkDataRow));
    row->setData(0, roleJournalType, link.JournalTypeID);
    row->setData(0, roleDataRow, link.DataRowID);
    row->setData(0, roleModule, ModuleIDToInt(link.ModuleID));
    // ApplyIcon chooses the image by roleKind, so the role has to be set first.
    ApplyIcon(row);
    MarkNew(row);
    return true;
}

// The first match is enough: AddLink creates a casebook node only when this search finds none,
// which keeps journal types unique at the top level.
QTreeWidgetItem* TZVAttatchmentTree::FindCaseBook(int journalTypeId) const
{
    for (int index = 0; index < topLevelItemCount(); ++index) {
        QTreeWidgetItem* item = topLevelItem(index);
        if (item->data(0, roleJournalType).toInt() == journalTypeId)
            return item;
    }
    return nullptr;
}

QTreeWidgetItem* TZVAttatchmentTree::AddCaseBookNode(int journalTypeId)
{
    // Access is asked once and stored with the node. A later SetLookup or a change of rights does
    // not reach nodes already in the tree.
    const bool access = Lookup().CanReadCaseBook(journalTypeId);
    QString caption = Lookup().CaseBookName(journalTypeId);
    if (!access)
        caption += QStringLiteral(" (No access)");
    auto* node = new QTreeWidgetItem(this, QStringList{caption});
    node->setData(0, roleKind, int(TZVAttNodeKind::nkCaseBook));
    node->setData(0, roleJournalType, journalTypeId);
    node->setData(0, roleAccess, access);
    ApplyIcon(node);
    MarkNew(node);
    return node;
}

bool TZVAttatchmentTree::HasRow(const QTreeWidgetItem* caseBook, const TZVDataRowLink& link) const
{
    for (int index = 0; index < caseBook->childCount(); ++index) {
        const QTreeWidgetItem* row = caseBook->child(index);
        // Row ids are compared together with the module: row 12 of one module and row 12 of
        // another are two different links.
        if (row->data(0, roleDataRow).toInt() == link.DataRowID &&
            row->data(0, roleModule).toInt() == ModuleIDToInt(link.ModuleID))
            return true;
    }
    return false;
}

QString TZVAttatchmentTree::RowCaption(const TZVDataRowLink& link)
{
    const QString text = link.GetDisplayText();
    if (!text.isEmpty())
        return text;
    return link.ModuleCaption.isEmpty() ? Lookup().ModuleName(link.ModuleID) : link.ModuleCaption;
}

void TZVAttatchmentTree::MarkNew(QTreeWidgetItem* item)
{
    // During an update the node is only marked, and ExpandNewNodes does the expanding. Outside one
    // the mark is never set, and a casebook the user had collapsed opens again when a row is added
    // to it.
    if (m_updateCount > 0) {
        item->setData(0, roleNew, true);
        return;
    }
    if (QTreeWidgetItem* caseBook = item->parent())
        caseBook->setExpanded(true);
    item->setExpanded(true);
}

void TZVAttatchmentTree::DeleteSelected()
{
    const int index = GetSelectedIndex();
    if (index < 0)
        return;
    QTreeWidgetItem* item = ItemAt(index);
    QTreeWidgetItem* caseBook = item->parent();
    // A row that is its casebook's only child takes the casebook along; with two rows only the
    // selected one goes. The count must be read before the delete.
    if (caseBook && caseBook->childCount() == 1 && !m_singleLevel)
        item = caseBook;
    // Deleting an item detaches it from the tree and deletes its children. Qt may then make a
    // neighbour current, hence the explicit clearing below.
    delete item;
    clearSelection();
    setCurrentItem(nullptr);
}

bool TZVAttatchmentTree::SelectedHasAccess() const
{
    const int index = GetSelectedIndex();
    // The index test comes first because GetNodeInfo throws for -1.
    return index >= 0 && GetNodeInfo(index).Access;
}

int TZVAttatchmentTree::GetSelectedIndex() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : IndexOf(selected.first());
}

void TZVAttatchmentTree::SelectIndex(int index)
{
    QTreeWidgetItem* item = ItemAt(index);
    clearSelection();
    setCurrentItem(item);
    if (item)
        item->setSelected(true);
}

int TZVAttatchmentTree::NodeCount() const
{
    int count = topLevelItemCount();
    for (int index = 0; index < topLevelItemCount(); ++index)
        count += topLevelItem(index)->childCount();
    return count;
}

int TZVAttatchmentTree::NodeLevel(int index) const
{
    const QTreeWidgetItem* item = ItemAt(index);
    if (!item)
        return -1;
    return item->parent() ? 1 : 0;
}

bool TZVAttatchmentTree::NodeHasChildren(int index) const
{
    const QTreeWidgetItem* item = ItemAt(index);
    return item && item->childCount() > 0;
}

// Steps over whole casebooks, each taking 1 + its row count. With casebook A holding two rows and
// B holding one, index 4 is beyond A's 2 rows, becomes 4 - 3 = 1 at B, and gives B's child 0.
QTreeWidgetItem* TZVAttatchmentTree::ItemAt(int index) const
{
    if (index < 0)
        return nullptr;
    for (int top = 0; top < topLevelItemCount(); ++top) {
        QTreeWidgetItem* caseBook = topLevelItem(top);
        if (index == 0)
            return caseBook;
        if (index <= caseBook->childCount())
            return caseBook->child(index - 1);
        index -= caseBook->childCount() + 1;
    }
    return nullptr;
}

// The inverse of ItemAt: for B's row in the same tree A adds 3, then 3 + 1 + 0 = 4. An item not in
// the tree, or nullptr, gives -1.
int TZVAttatchmentTree::IndexOf(const QTreeWidgetItem* item) const
{
    int index = 0;
    for (int top = 0; top < topLevelItemCount(); ++top) {
        const QTreeWidgetItem* caseBook = topLevelItem(top);
        if (caseBook == item)
            return index;
        const int child = caseBook->indexOfChild(const_cast<QTreeWidgetItem*>(item));
        if (child >= 0)
            return index + 1 + child;
        index += caseBook->childCount() + 1;
    }
    return -1;
}

TZVAttInfo TZVAttatchmentTree::GetNodeInfo(int index) const
{
    const QTreeWidgetItem* item = ItemAt(index);
    if (!item)
        throw Exception(QStringLiteral("The attachment tree has no node %1").arg(index));
    // Only casebook nodes carry roleAccess, so a row node reports its parent's.
    const QTreeWidgetItem* caseBook = item->parent() ? item->parent() : item;
    TZVAttInfo info;
    info.NodeKind = KindOf(item);
    info.JournalTypeID = item->data(0, roleJournalType).toInt();
    info.Access = caseBook->data(0, roleAccess).toBool();
    info.New = item->data(0, roleNew).toBool();
    if (info.NodeKind == TZVAttNodeKind::nkDataRow) {
        info.DataRowID = item->data(0, roleDataRow).toInt();
        info.ModuleID = IntToModuleID(item->data(0, roleModule).toInt());
    }
    return info;
}

void TZVAttatchmentTree::Clear()
{
    clear();
    // The filter goes with the nodes, so a caller that filters by patient must set it again before
    // the next AddLink. An open update stays open.
    m_patientFilter = -1;
}

void TZVAttatchmentTree::BeginUpdate()
{
    if (m_updateCount++ == 0)
        setUpdatesEnabled(false);
}

void TZVAttatchmentTree::EndUpdate()
{
    // A surplus EndUpdate is ignored. After two BeginUpdate calls the first EndUpdate lowers the
    // count to 1 and returns, the second reaches 0 and goes on.
    if (m_updateCount == 0 || --m_updateCount > 0)
        return;
    ExpandNewNodes();
    setUpdatesEnabled(true);
}

void TZVAttatchmentTree::ExpandNewNodes()
{
    for (int index = 0; index < NodeCount(); ++index) {
        QTreeWidgetItem* item = ItemAt(index);
        if (!item->data(0, roleNew).toBool())
            continue;
        // The mark is removed so that the next update does not reopen nodes the user has collapsed
        // since.
        item->setData(0, roleNew, QVariant());
        item->setExpanded(true);
        // The casebook may be older than this update and collapsed; it has no mark of its own, so
        // the new row opens it.
        if (QTreeWidgetItem* caseBook = item->parent())
            caseBook->setExpanded(true);
    }
}

void TZVAttatchmentTree::RequestPreview(int index)
{
    const QTreeWidgetItem* item = ItemAt(index);
    if (!item || KindOf(item) != TZVAttNodeKind::nkDataRow)
        return;
    // A directly connected receiver runs inside this emit and has to set the pop-up's content
    // there, since the content is tested right after.
    emit OnPreview(index);
    if (!m_popUp->Content())
        return;
    const QRect node = visualItemRect(item);
    m_popUp->ShowAt(viewport()->mapTo(this, node.bottomLeft()), 0);
}

bool TZVAttatchmentTree::IsOnIcon(const QTreeWidgetItem* item, QPoint viewportPos) const
{
    const QRect node = visualItemRect(item);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
    // With the node's left edge at 20, icons 16 wide and a margin of 2, clicks from x = 20 to 40
    // count as on the icon.
    const int iconRight = node.left() + iconSize().width() + 2 * margin;
    return node.contains(viewportPos) && viewportPos.x() <= iconRight;
}

void TZVAttatchmentTree::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so receivers of OnMouseDown already see the new selection. The
    // item is looked up only after the signal, so a receiver may change the nodes.
    QTreeWidget::mousePressEvent(event);
    emit OnMouseDown();
    const QPoint position = event->position().toPoint();
    const QTreeWidgetItem* item = itemAt(position);
    if (event->button() == Qt::LeftButton && item && IsOnIcon(item, position))
        RequestPreview(IndexOf(item));
}

} // namespace qor
