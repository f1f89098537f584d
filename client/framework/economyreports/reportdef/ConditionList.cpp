/*
 * Mirrors the row and column conditions of a report document in two grids and carries additions,
 * renames and deletions back to it. Setup has to run first, because the other operations
 * dereference the stored document. Grid and document are matched by condition ID, not by position,
 * as the grids are sorted and the document lists need not be. Selecting and deleting are passed on
 * to the owner through the two callbacks. Grid signals are blocked while code fills a grid, so
 * that the handlers react to the user and not to the filling.
 */
#include "ConditionList.h"

#include "ConditionGrid.h"
#include "EcReportFacade.h"
#include "MessageDialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

// Starts from 0, so an empty list gives 0 and the first condition added gets order 1; negative
// orders do not count.
int HighestSortOrder(const TXMLConditionTypeList& conditions)
{
    int highest = 0;
    for (int i = 0; i < conditions.Count(); ++i)
        highest = std::max(highest, conditions.Item(i).SortOrder());
    return highest;
}

int HighestID(const TXMLConditionTypeList& conditions)
{
    int highest = 0;
    // Conditions without an ID are skipped, so ID() is read only where there is one.
    for (int i = 0; i < conditions.Count(); ++i)
        if (conditions.Item(i).HasID())
            highest = std::max(highest, conditions.Item(i).ID());
    return highest;
}

} // namespace

// Writes through the condition handed in, and the caller answers for an ID that is free in both
// lists. With includeAll false only the "no refund or cancellation" flag is set and the four
// others are cleared explicitly.
void InitReportCondition(TXMLConditionType condition, int sortOrder, int id, bool includeAll)
{
    TXMLRefundCancelFilter filter = condition.RefundCancelFilter();
    filter.SetAllNoRefundCancel(true);
    filter.SetRefunded(includeAll);
    filter.SetRefunds(includeAll);
    filter.SetCanceled(includeAll);
    filter.SetCancellations(includeAll);
    condition.SetID(id);
    condition.SetSortOrder(sortOrder);
}

TFrameConditionList::TFrameConditionList(QWidget* parent)
    : QWidget(parent),
      m_head(new TDefinitionHead(
          {tr("Report name:"), QStringLiteral("EditReportName"), QString::fromLatin1(EcReportFacade::kReportItem), true}, this)),
      m_pages(new QTabWidget(this)), m_rowGrid(new TConditionGrid), m_columnGrid(new TConditionGrid),
      m_new(new QPushButton(QStringLiteral("New"), this)), m_delete(new QPushButton(QStringLiteral("Delete"), this))
{
    setObjectName(QStringLiteral("FrameConditionList"));
    m_pages->setObjectName(QStringLiteral("PageControlConditionList"));
    m_rowGrid->setObjectName(QStringLiteral("cxGridRowCondition"));
    m_columnGrid->setObjectName(QStringLiteral("cxGridColCondition"));
    m_new->setObjectName(QStringLiteral("ButtonNew"));
    m_delete->setObjectName(QStringLiteral("ButtonDelete"));
    // The page control is as wide as its three captions.
    m_pages->setUsesScrollButtons(false);
    // The tabs must be added in the order of TPage, because the button handlers compare the
    // current index with pgRows, pgColumns and pgOutput.
    m_pages->addTab(m_rowGrid, tr("Row condtions"));
    m_pages->addTab(m_columnGrid, tr("Column conditions"));
    m_pages->addTab(new QWidget, tr("Report output"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_new);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_head);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    connect(m_new, &QPushButton::clicked, this, &TFrameConditionList::ButtonNewClick);
    connect(m_delete, &QPushButton::clicked, this, &TFrameConditionList::ButtonDeleteClick);
    connect(m_rowGrid, &TConditionGrid::FocusedRecordChanged, this, &TFrameConditionList::SelectRowCondition);
    connect(m_rowGrid, &TConditionGrid::Entered, this, &TFrameConditionList::SelectRowCondition);
    connect(m_columnGrid, &TConditionGrid::FocusedRecordChanged, this, &TFrameConditionList::SelectColumnCondition);
    connect(m_rowGrid, &TConditionGrid::RecordChanged, this, [this] { Rename(*m_rowGrid); });
    connect(m_columnGrid, &TConditionGrid::RecordChanged, this, [this] { Rename(*m_columnGrid); });
}

void TFrameConditionList::Setup(const FacadeSession& facade, const TXMLEcReport& document, const DataSet& states,
                                int printDefinitionID, const QString& name)
{
    m_document = document;
    m_head->Setup(facade, document, states, printDefinitionID, name);
    RefreshGrids();
}

// Rebuilds both grids from the document, which drops their focused records. IDs are assigned first
// because each record carries its condition's ID as the only link back.
void TFrameConditionList::RefreshGrids()
{
    AssignEcReportConditionIDs(*m_document);
    const std::pair<TConditionGrid*, TXMLConditionTypeList> lists[] = {{m_rowGrid, m_document->RowCond()},
                                                                       {m_columnGrid, m_document->ColCond()}};
    for (const auto& [grid, conditions] : lists) {
        // Keeps clearing and filling from running the selection and rename handlers on half-filled
        // grids. AddRecord blocks signals too, but its blocker restores the state it found, so the
        // grid stays blocked until this one ends.
        const QSignalBlocker quiet(grid);
        grid->Clear();
        for (int i = 0; i < conditions.Count(); ++i) {
            const TXMLConditionType condition = conditions.Item(i);
            grid->AddRecord(condition.Name(), condition.SortOrder(), condition.ID());
        }
    }
    // Reports a row condition to the owner after the rebuild; without row conditions nothing is
    // reported, even if there are column conditions.
    if (m_document->RowCond().Count() > 0)
        SelectRowCondition();
}

// Reports the grid's focused condition to the owner, focusing the first record if none is focused.
// That focusing is done with signals blocked, because FocusedRecordChanged would lead back here
// and report the condition twice. An empty grid, an unset callback or an ID the document does not
// know ends it silently.
void TFrameConditionList::Select(TConditionGrid& grid)
{
    if (grid.RecordCount() > 0 && grid.FocusedRecord() < 0) {
        const QSignalBlocker quiet(&grid);
        grid.FocusRecord(0);
    }
    if (grid.FocusedRecord() < 0 || !OnConditionSelected)
        return;
    if (const auto condition = FindReportCondition(*m_document, grid.RecordID(grid.FocusedRecord())))
        OnConditionSelected(*condition);
}

void TFrameConditionList::SelectRowCondition()
{
    Select(*m_rowGrid);
}

void TFrameConditionList::SelectColumnCondition()
{
    Select(*m_columnGrid);
}

// Works on the focused record and runs after an edit of either column; after an order edit it just
// writes the unchanged name again.
void TFrameConditionList::Rename(const TConditionGrid& grid)
{
    const int record = grid.FocusedRecord();
    if (record < 0)
        return;
    if (auto condition = FindReportCondition(*m_document, grid.RecordID(record)))
        condition->SetName(grid.Description(record));
}

int TFrameConditionList::NextConditionID() const
{
    // Takes both lists together, since FindReportCondition and the output cells refer to a
    // condition by ID. Row IDs 1 and 4 with column IDs 2 and 7 give 8; two empty lists give 1.
    return std::max(HighestID(m_document->RowCond()), HighestID(m_document->ColCond())) + 1;
}

void TFrameConditionList::Add(TConditionGrid& grid, TXMLConditionTypeList conditions)
{
    // ID and order are worked out before the condition is added, so the new one does not count
    // itself: orders 1, 2 and 5 in the document give 6.
    const int id = NextConditionID();
    const int order = HighestSortOrder(conditions) + 1;
    InitReportCondition(conditions.Add(), order, id, false);
    int record = 0;
    {
        // The blocked grid announces neither the record nor its focus, so Select below reports the
        // new condition once the record is in place.
        const QSignalBlocker quiet(&grid);
        record = grid.AddRecord(QString(), order, id);
        grid.FocusRecord(record);
    }
    grid.setFocus();
    Select(grid);
}

void TFrameConditionList::AddRowCondition()
{
    Add(*m_rowGrid, m_document->RowCond());
}

void TFrameConditionList::AddColumnCondition()
{
    Add(*m_columnGrid, m_document->ColCond());
}

void TFrameConditionList::Delete(TConditionGrid& grid, TXMLConditionTypeList conditions, bool row)
{
    const int record = grid.FocusedRecord();
    if (record < 0)
        return;
    const int id = grid.RecordID(record);
    int removed = -1;
    // Looks the condition up by ID because display and document positions can differ: with orders
    // 3 and 1 in the document, grid record 0 is document item 1. The callback comes before the
    // deletion, while the condition can still be read.
    for (int i = 0; i < conditions.Count() && removed < 0; ++i) {
        if (conditions.Item(i).HasID() && conditions.Item(i).ID() == id) {
            if (OnConditionDeleting)
                OnConditionDeleting(conditions.Item(i));
            conditions.Delete(i);
            removed = i;
        }
    }
    if (removed < 0)
        return;
    TXMLOutputCellList cells = m_document->OutputCell();
    // Removes the output cells that refer to the deleted condition. Going backwards, a deletion
    // shifts only cells already checked; going forwards, the cell after each deleted one would be
    // skipped.
    for (int i = cells.Count() - 1; i >= 0; --i)
        if ((row ? cells.Item(i).Row() : cells.Item(i).Col()) == id)
            cells.Delete(i);
    RefreshGrids();
}

void TFrameConditionList::DeleteRowCondition()
{
    Delete(*m_rowGrid, m_document->RowCond(), true);
}

void TFrameConditionList::DeleteColumnCondition()
{
    Delete(*m_columnGrid, m_document->ColCond(), false);
}

// Copies the orders of both grids into the document. The grids are only read, so the positions
// hold during the loop, and records whose ID is not found are passed over.
void TFrameConditionList::WriteSortOrders()
{
    for (const TConditionGrid* grid : {m_rowGrid, m_columnGrid})
        for (int record = 0; record < grid->RecordCount(); ++record)
            if (auto condition = FindReportCondition(*m_document, grid->RecordID(record)))
                condition->SetSortOrder(grid->Order(record));
}

// The output page has no conditions, so the button does nothing there.
void TFrameConditionList::ButtonNewClick()
{
    if (m_pages->currentIndex() == pgRows)
        AddRowCondition();
    else if (m_pages->currentIndex() == pgColumns)
        AddColumnCondition();
}

void TFrameConditionList::ButtonDeleteClick()
{
    const int page = m_pages->currentIndex();
    if (page == pgOutput)
        return;
    // The page is noted before the question is asked, so the texts shown and the deletion that
    // follows concern the same list.
    const bool rows = page == pgRows;
    const ModalResult answer = MessageDlgWithCaption(rows ? tr("Delete report row") : tr("Delete column"),
                                                     rows ? tr("Do you want to delete selected report row?")
                                                          : tr("Do you want to delete selected column row?"),
                                                     MsgDlgType::mtConfirmation, mbOKCancel, mbOK, 0);
    if (answer != mrOk)
        return;
    if (rows)
        DeleteRowCondition();
    else
        DeleteColumnCondition();
}

} // namespace qor
