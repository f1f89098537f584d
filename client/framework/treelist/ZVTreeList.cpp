/*
 * Wraps a row model, a grid and a cell delegate into one list widget and keeps the three in step.
 * Rows, columns and colours are stored in the model; its signals drive the header's widths, the
 * spans of heading rows and the widening of columns to their content. Key, mouse and menu events
 * are caught by an event filter on the grid and its viewport and handed to the handlers set by the
 * owner. Detail lists are whole lists placed as widgets in rows of the grid. BeginUpdate and
 * EndUpdate bracket bulk changes, putting off painting, widening and selection reports.
 */
#include "ZVTreeList.h"

#include "ZVFrameData.h"

#include "TreeListCellDelegate.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

TZVCustomTreeList::TZVCustomTreeList(QWidget* parent)
    : QFrame(parent), m_model(new TreeListModel(this)), m_grid(new TZVCustomcxTreeList(*m_model, this)),
      m_cells(new TreeListCellDelegate(m_grid))
{
    m_grid->setObjectName(QStringLiteral("cxTreeList"));
    m_grid->setItemDelegate(m_cells);
    m_grid->header()->setStretchLastSection(false);
    m_model->SetFont(font());
    m_model->SetDisabledFont(font());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);

    // Key events arrive at the grid itself, mouse and resize events at its viewport, so both are
    // watched.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    connect(m_model, &TreeListModel::columnLayoutChanged, this, &TZVCustomTreeList::ApplyColumnLayout);
    connect(m_grid->header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        TZVTreeListColumn* column = GetColumn(section);
        // Hiding a section reports size 0; storing that would lose the width the column needs when
        // it is shown again.
        if (!column || size <= 0)
            return;
        column->SetWidth(size);
        // The column may settle on another width than the one asked for; the header then follows
        // the column.
        if (column->GetWidth() != size)
            m_grid->header()->resizeSection(section, column->GetWidth());
    });
    connect(m_grid, &QTreeView::expanded, this, &TZVCustomTreeList::RowExpanded);
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& first, const QModelIndex& last) {
        // A changed cell can turn its row into a heading or back, but says nothing about the rows
        // below it, so children are left out.
        SpanHeadings(first.parent(), first.row(), last.row(), false);
        ContentChanged(first.column(), last.column());
    });
    // The view keeps the detail lists of rows below the removed ones until it lays out again.
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex& parent, int first, int last) {
        for (int position = first; position <= last; ++position)
            DropDetails(m_model->index(position, 0, parent));
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        // An inserted row may already have children, for which no signal of their own comes.
        SpanHeadings(parent, first, last, true);
        ContentChanged(0, GetColCount() - 1);
    });
    // The view drops every span on a reset; this runs after it.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TZVCustomTreeList::SpanAllHeadings);
    // Fonts, pictures and check boxes change every row's look at once.
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { ContentChanged(0, GetColCount() - 1); });
    // The connections above see only later changes, so the state the model already has is applied
    // by hand.
    ApplyColumnLayout(0);
    ApplyColors();
}

TZVCustomTreeList::~TZVCustomTreeList() = default;

void TZVCustomTreeList::SetColCount(int count)
{
    m_model->SetColCount(count);
}

int TZVCustomTreeList::GetColCount() const
{
    return m_model->GetColCount();
}

TZVTreeListColumn* TZVCustomTreeList::GetColumn(int index) const
{
    return m_model->GetColumn(index);
}

void TZVCustomTreeList::SetImages(const QList<QIcon>& images)
{
    m_model->SetImages(images);
}

const QList<QIcon>& TZVCustomTreeList::GetImages() const
{
    return m_model->GetImages();
}

void TZVCustomTreeList::SetOptions(unsigned options)
{
    m_options = options;
    // Only the check box option reaches the model; the other bits are just kept in m_options.
    m_model->SetChecksShown(options & tgoChecked);
}

const TZVTreeListColors& TZVCustomTreeList::GetColors() const
{
    return m_model->GetColors();
}

void TZVCustomTreeList::SetColors(const TZVTreeListColors& colors)
{
    m_model->SetColors(colors);
    // ApplyColors reads the colours back from the model, so they must be stored there first.
    ApplyColors();
}

void TZVCustomTreeList::SetDisabledFont(const QFont& font)
{
    m_model->SetDisabledFont(font);
}

void TZVCustomTreeList::SetMinimumRowHeight(int height)
{
    m_cells->SetMinimumRowHeight(height);
    // The delegate decides the height, and the grid does not notice that it changed.
    m_grid->RowHeightsChanged();
}

TZVTreeListRow* TZVCustomTreeList::AddRow(int level, bool expanded, const QString& text)
{
    TZVTreeListRow* row = m_model->AppendRowAtLevel(level, text);
    // This marks the row; ExpandMarkedRows later opens the marked rows in the grid.
    row->SetExpanded(expanded);
    return row;
}

TZVTreeListRow* TZVCustomTreeList::AddRowGetNode(int level, bool expanded, const QString& text, QModelIndex& node)
{
    TZVTreeListRow* row = AddRow(level, expanded, text);
    // A plain model index holds only until the model next changes. A caller that keeps it longer
    // needs a persistent one.
    node = m_model->IndexOf(*row);
    return row;
}

TZVTreeListRow* TZVCustomTreeList::AddRowAtLevel(int level, const QString& text)
{
    return m_model->AppendRowAtLevel(level, text);
}

TZVTreeList& TZVCustomTreeList::AddDetail(TZVTreeListRow& master)
{
    // A master has at most one detail list; a second call returns the first.
    if (TZVTreeList* existing = GetDetail(master))
        return *existing;
    // With uniform heights the view would give every row the height of the first, and the detail
    // list would be cut. The setting stays off from here on.
    m_grid->setUniformRowHeights(false);
    const TZVTreeListRow& holder = *m_model->AppendDetailRow(master);
    auto* detail = new TZVTreeList;
    detail->setObjectName(QStringLiteral("Detail"));
    // Makes the list's size hint follow its rows, which is what lets the holder row grow and
    // shrink with them.
    detail->SetHeightFitsRows(true);
    // The colours are copied at this moment; a later SetColors on this list does not pass them on.
    detail->SetColors(GetColors());
    // The row follows the detail's height.
    const auto resized = [this, detail] {
        detail->updateGeometry();
        m_grid->RowHeightsChanged();
    };
    TreeListModel& rows = detail->GetModel();
    // The detail is the context object of these connections, so they end with it.
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&rows, signal, detail, resized);
    connect(&rows, &QAbstractItemModel::modelReset, detail, resized);
    connect(&detail->GetGrid(), &QTreeView::expanded, detail, resized);
    connect(&detail->GetGrid(), &QTreeView::collapsed, detail, resized);
    // The grid takes ownership and makes its viewport the parent of the widget, which is how
    // eventFilter recognises a detail.
    m_grid->setIndexWidget(m_model->IndexOf(holder), detail);
    detail->installEventFilter(this);
    return *detail;
}

TZVTreeList* TZVCustomTreeList::GetDetail(const TZVTreeListRow& master) const
{
    for (int index = 0; index < master.GetChildCount(); ++index) {
        if (const TZVTreeListRow* child = master.GetChild(index); child->GetIsDetail())
            return qobject_cast<TZVTreeList*>(m_grid->indexWidget(m_model->IndexOf(*child)));
    }
    return nullptr;
}

void TZVCustomTreeList::DropDetails(const QModelIndex& node)
{
    // Runs while the rows are still in the model, because the widget can be reached only through a
    // valid index. Setting nullptr makes the view let go of the widget and delete it; the
    // recursion reaches details at any depth below the row.
    const TZVTreeListRow* row = m_model->RowOf(node);
    if (row && row->GetIsDetail())
        m_grid->setIndexWidget(node, nullptr);
    for (int child = 0; child < m_model->rowCount(node); ++child)
        DropDetails(m_model->index(child, 0, node));
}

void TZVCustomTreeList::SetHeightFitsRows(bool fits)
{
    m_heightFitsRows = fits;
    // A list as tall as its rows has nothing to scroll vertically.
    m_grid->setVerticalScrollBarPolicy(fits ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    updateGeometry();
}

QSize TZVCustomTreeList::sizeHint() const
{
    const QSize own = QFrame::sizeHint();
    if (!m_heightFitsRows)
        return own;
    int height = m_grid->RowsHeight() + 2 * m_grid->frameWidth();
    // The horizontal scroll bar takes its height from the rows, so it is added when the columns
    // are wider than the viewport. Rows of 120, a frame of 1 and a bar of 15 give 120 + 2 + 15 =
    // 137.
    if (m_grid->header()->length() > m_grid->viewport()->width())
        height += m_grid->horizontalScrollBar()->sizeHint().height();
    return {own.width(), height};
}

void TZVCustomTreeList::DeleteRow(int index)
{
    if (TZVTreeListRow* row = m_model->GetRow(index))
        m_model->DeleteRow(*row);
}

void TZVCustomTreeList::Clear()
{
    m_model->Clear();
}

int TZVCustomTreeList::GetRowCount() const
{
    return m_model->GetRowCount();
}

TZVTreeListRow* TZVCustomTreeList::GetRow(int index) const
{
    return m_model->GetRow(index);
}

namespace {

// A group row that shows nothing beyond its first cell; hidden columns may hold its keys.
bool IsHeading(const TZVTreeListRow& row, const TreeListModel& model)
{
    if (!row.GetIsGroup())
        return false;
    // Column 0 is the cell that gets spanned, so only the others are tested. A group row with "5"
    // in a shown column 2 is no heading; with that column hidden it is one, which is why
    // ApplyColumnLayout checks the spans again.
    for (int column = 1; column < model.GetColCount(); ++column) {
        const TZVTreeListCell* cell = row.GetCell(column);
        const bool shown = model.GetColumn(column)->GetVisible();
        if (shown && cell && (!cell->GetText().isEmpty() || cell->GetImageIndex() >= 0))
            return false;
    }
    return true;
}

} // namespace

// Goes through the rows first to last under parent and, if asked, all their descendants. A row
// without children calls it with last = -1, which ends the recursion.
void TZVCustomTreeList::SpanHeadings(const QModelIndex& parent, int first, int last, bool withChildren)
{
    for (int position = first; position <= last; ++position) {
        const QModelIndex node = m_model->index(position, 0, parent);
        const TZVTreeListRow* row = m_model->RowOf(node);
        if (!row)
            continue;
        // Only a change is passed on: setting a span lays the view out.
        const bool across = row->GetIsDetail() || IsHeading(*row, *m_model);
        if (m_grid->isFirstColumnSpanned(position, parent) != across)
            m_grid->setFirstColumnSpanned(position, parent, across);
        if (withChildren)
            SpanHeadings(node, 0, m_model->rowCount(node) - 1, true);
    }
}

void TZVCustomTreeList::SpanAllHeadings()
{
    SpanHeadings({}, 0, m_model->rowCount() - 1, true);
}

TZVTreeListCell* TZVCustomTreeList::GetCell(int col, int row) const
{
    const TZVTreeListRow* found = m_model->GetRow(row);
    return found ? found->GetCell(col) : nullptr;
}

int TZVCustomTreeList::GetCheckedCount() const
{
    int count = 0;
    for (int i = 0; i < GetRowCount(); ++i)
        count += GetRow(i)->GetChecked() ? 1 : 0;
    return count;
}

int TZVCustomTreeList::GetSelectedIndex() const
{
    return m_grid->CurrentRowIndex();
}

void TZVCustomTreeList::SetSelectedIndex(int index)
{
    const TZVTreeListRow* row = m_model->GetRow(index);
    // An index without a row leaves the present selection alone.
    if (!row)
        return;
    const QModelIndex node = m_model->IndexOf(*row);
    m_grid->setCurrentIndex(node);
    m_grid->scrollTo(node);
}

int TZVCustomTreeList::FindRow(int col, const QString& text) const
{
    for (int i = 0; i < GetRowCount(); ++i) {
        const TZVTreeListCell* cell = GetRow(i)->GetCell(col);
        // The text must match exactly, including case. The first hit in absolute order wins, and
        // rows under collapsed nodes are searched too.
        if (cell && cell->GetText() == text)
            return i;
    }
    return -1;
}

void TZVCustomTreeList::SelectFirstRow()
{
    if (GetRowCount() == 0)
        return;
    int first = 0;
    while (first < GetRowCount() && GetRow(first)->GetIsGroup())
        ++first;
    // Group rows are passed over: with groups at 0 and 1, row 2 is selected. When there are only
    // groups, the loop runs to the end and row 0 is taken instead.
    SetSelectedIndex(first < GetRowCount() ? first : 0);
    m_grid->setFocus();
}

void TZVCustomTreeList::ExpandMarkedRows()
{
    // The count is read anew each round because expanding a row can run m_onExpanding, and that
    // handler may add rows.
    for (int i = 0; i < GetRowCount(); ++i) {
        const TZVTreeListRow* row = GetRow(i);
        if (row->GetExpanded())
            m_grid->expand(m_model->IndexOf(*row));
    }
}

void TZVCustomTreeList::ExpandAll()
{
    m_grid->expandAll();
}

void TZVCustomTreeList::FitColumnToContent(int column)
{
    if (TZVTreeListColumn* found = GetColumn(column))
        found->SetWidth(std::max(m_grid->ContentWidth(column), m_grid->header()->sectionSizeHint(column)));
}

void TZVCustomTreeList::WidenColumnsToContent(std::initializer_list<int> columns)
{
    for (const int column : columns) {
        if (TZVTreeListColumn* found = GetColumn(column))
            found->SetWidth(
                std::max({found->GetWidth(), m_grid->ContentWidth(column), m_grid->header()->sectionSizeHint(column)}));
    }
}

QList<int> TZVCustomTreeList::ColumnsFollowingContent() const
{
    QList<int> columns;
    const int firstShown = m_model->FirstShownColumn();
    for (int index = 0; index < GetColCount(); ++index) {
        const TZVTreeListColumn* column = GetColumn(index);
        // The first shown column always follows its content, the others only when set to.
        // Auto-width columns are left out because FitColumns gives them their width.
        if (!column->GetAutoWidth() && (index == firstShown || column->GetWidensToContent()))
            columns.append(index);
    }
    return columns;
}

void TZVCustomTreeList::ContentChanged(int firstColumn, int lastColumn)
{
    // One flag stands for any number of changes: inserting 500 rows one after another leads to a
    // single measuring.
    if (m_contentToFollow)
        return;
    const QList<int> following = ColumnsFollowingContent();
    // Changes outside the columns that follow their content cost nothing more; if only column 0
    // follows, a change in columns 2 to 3 stops here.
    if (std::none_of(following.begin(), following.end(),
                     [&](int column) { return column >= firstColumn && column <= lastColumn; }))
        return;
    m_contentToFollow = true;
    // The queued call measures once control is back in the event loop, after the current run of
    // changes. During an update nothing is queued, as EndUpdate does the widening.
    if (!IsUpdating())
        QMetaObject::invokeMethod(this, &TZVCustomTreeList::WidenColumnsFollowingContent, Qt::QueuedConnection);
}

void TZVCustomTreeList::WidenColumnsFollowingContent()
{
    // Reached both from the queue and from EndUpdate. A queued call that arrives during an update
    // leaves the flag set for EndUpdate; one that comes after the work is done finds it cleared.
    if (!m_contentToFollow || IsUpdating())
        return;
    m_contentToFollow = false;
    bool widened = false;
    for (const int column : ColumnsFollowingContent()) {
        const int before = GetColumn(column)->GetWidth();
        WidenColumnsToContent({column});
        widened = widened || GetColumn(column)->GetWidth() != before;
    }
    // The auto-width columns give back what the widened ones took.
    if (widened && HasAutoWidthColumn())
        FitColumns();
}

// Gives the shown columns without auto width their own widths first and splits what is left of the
// viewport among the auto-width ones. Hidden columns take no part, and without a shown auto-width
// column nothing is changed.
void TZVCustomTreeList::FitColumns()
{
    QList<TZVTreeListColumn*> shown;
    QList<std::pair<TZVTreeListColumn*, int>> autoColumns; // with their captions' widths
    for (int i = 0; i < GetColCount(); ++i) {
        TZVTreeListColumn* column = GetColumn(i);
        if (!column->GetVisible())
            continue;
        if (column->GetAutoWidth())
            autoColumns.append({column, m_grid->header()->sectionSizeHint(i)});
        else
            shown.append(column);
    }
    if (autoColumns.isEmpty())
        return;
    const int minimum = m_grid->header()->minimumSectionSize();
    int fixedWidth = 0;
    for (TZVTreeListColumn* column : shown) {
        // The header shows no section narrower than its minimum; the column says so too.
        column->SetWidth(std::max(column->GetWidth(), minimum));
        // Read back from the column, so the sum holds the width it really took.
        fixedWidth += column->GetWidth();
    }
    // Fixed columns wider than the viewport leave 0, and the auto-width columns then fall back to
    // their minimum or caption width.
    const int free = std::max(m_grid->viewport()->width() - fixedWidth, 0);
    const int count = int(autoColumns.size());
    for (int i = 0; i < count; ++i) {
        // The last column gets the pixels the division drops. With a viewport of 500 and fixed
        // columns of 220, three auto-width columns share 280 as 93, 93 and 94. A caption that
        // needs 120 gets 120, and the columns together then exceed the viewport.
        const int remainder = i == count - 1 ? free % count : 0;
        // A share of the free width, never so narrow that it cuts the column's caption.
        const auto [column, captionWidth] = autoColumns[i];
        column->SetWidth(std::max({free / count + remainder, minimum, captionWidth}));
    }
}

void TZVCustomTreeList::BeginUpdate()
{
    if (m_updateCount++ == 0) {
        // Nested updates only raise the count; reports and painting are stopped once, by the
        // outermost call.
        m_grid->PauseSelectionReports();
        m_grid->setUpdatesEnabled(false);
    }
}

void TZVCustomTreeList::EndUpdate()
{
    if (m_updateCount == 0 || --m_updateCount > 0)
        return;
    // The order matters: columns are widened while painting is still off, so the first repaint
    // shows their final widths. Selection reports come last because they may run the owner's
    // handler, which should meet a finished list.
    WidenColumnsFollowingContent();
    m_grid->setUpdatesEnabled(true);
    m_grid->ResumeSelectionReports();
}

void TZVCustomTreeList::SetOnCanCheck(RowQuery handler)
{
    m_model->SetOnCanCheck(std::move(handler));
}

void TZVCustomTreeList::SetOnChecked(RowHandler handler)
{
    m_model->SetOnChecked(std::move(handler));
}

void TZVCustomTreeList::SetOnSelectRow(SelectRowHandler handler)
{
    m_grid->SetOnSelectRow(std::move(handler));
}

// Watches three kinds of objects: the grid for keys, its viewport for mouse and size, and the
// detail lists for their width. Only a key that HandleKey consumed is kept from the grid here;
// clicks and menu events go on after their handler ran.
bool TZVCustomTreeList::eventFilter(QObject* watched, QEvent* event)
{
    // A detail's height follows its width: its columns may or may not need a scroll bar.
    if (event->type() == QEvent::Resize && watched->parent() == m_grid->viewport()) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        // Changes of height alone are ignored, since they result from the very layout that would
        // be requested here.
        if (resize->size().width() != resize->oldSize().width())
            m_grid->RowHeightsChanged();
    }
    // A mouse's menu event that the rows leave goes on to the grid; it counts at the rows only.
    if (event->type() == QEvent::ContextMenu && m_onContextPopup &&
        (watched == m_grid->viewport() ||
         (watched == m_grid && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)))
        m_onContextPopup();
    if (watched == m_grid)
        return HandleKey(event) || QFrame::eventFilter(watched, event);
    if (watched == m_grid->viewport()) {
        // The viewport's width is what the columns share; on a first show it settles after the frame's.
        if (event->type() == QEvent::Resize && HasAutoWidthColumn())
            FitColumns();
        return HandleMouse(event) || QFrame::eventFilter(watched, event);
    }
    return QFrame::eventFilter(watched, event);
}

void TZVCustomTreeList::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_model->SetFont(font());
}

void TZVCustomTreeList::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (HasAutoWidthColumn())
        FitColumns();
}

// Returns true when the key is used up and must not reach the grid. The owner's key handler comes
// before copy and paste and can suppress them.
bool TZVCustomTreeList::HandleKey(QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const bool pressed = event->type() == QEvent::KeyPress;
    int key = keyEvent->key();
    if (const KeyHandler& handler = pressed ? m_onKeyDown : m_onKeyUp) {
        handler(key, keyEvent->modifiers());
        // A handler swallows the key by setting it to 0. Another value has no effect, because the
        // tests below look at the original event.
        if (key == 0)
            return true;
    }
    if (!pressed)
        return false;
    if (m_onCopy && keyEvent->matches(QKeySequence::Copy)) {
        m_onCopy();
        return true;
    }
    if (m_onPaste && keyEvent->matches(QKeySequence::Paste)) {
        m_onPaste();
        return true;
    }
    return false;
}

bool TZVCustomTreeList::HandleMouse(QEvent* event)
{
    // Any button counts. A double click sends two releases, so m_onClick runs for both of them.
    if (event->type() == QEvent::MouseButtonRelease && m_onClick) {
        m_onClick();
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (m_onDblClick)
            m_onDblClick();
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The row is looked up after m_onDblClick, which may have changed the rows. A double click
        // beside the rows still runs m_onDblClick, but not the row handler.
        TZVTreeListRow* row = m_model->RowOf(m_grid->indexAt(at));
        if (row && m_onRowDblClick)
            m_onRowDblClick(*row);
    }
    // The event is never consumed, so the grid goes on selecting and expanding as usual.
    return false;
}

void TZVCustomTreeList::RowExpanded(const QModelIndex& index)
{
    TZVTreeListRow* row = m_model->RowOf(index);
    if (!row || !m_onExpanding)
        return;
    bool allow = true;
    m_onExpanding(*row, allow);
    // The grid reports a row only after opening it, so a refusal has to close it again.
    if (!allow)
        m_grid->collapse(index);
}

void TZVCustomTreeList::ApplyColumnLayout(int column)
{
    const TZVTreeListColumn* found = GetColumn(column);
    if (!found)
        return;
    // A section hidden at this moment remembers the width and takes it when it is shown.
    m_grid->header()->resizeSection(column, found->GetWidth());
    // True when the header disagrees with the column, for instance hidden there but visible here.
    // It has to be worked out before the next line makes the two agree.
    const bool shownChanged = m_grid->header()->isSectionHidden(column) == found->GetVisible();
    m_grid->header()->setSectionHidden(column, !found->GetVisible());
    if (shownChanged)
        SpanAllHeadings();
}

void TZVCustomTreeList::ApplyColors()
{
    const TZVTreeListColors& colors = m_model->GetColors();
    // Starts from the grid's own palette, so an invalid colour leaves the present entry in place.
    QPalette palette = m_grid->palette();
    if (colors.bandRow.isValid())
        palette.setColor(QPalette::AlternateBase, colors.bandRow);
    if (colors.highlight.isValid())
        palette.setColor(QPalette::Highlight, colors.highlight);
    m_grid->setPalette(palette);
    m_grid->setAlternatingRowColors(colors.bandedRows);
    m_cells->SetLineColor(colors.gridLine);
    m_cells->SetCheckMarkColor(colors.checkMark);
    // The line and check mark colours are kept in the delegate, so the repaint is requested
    // explicitly.
    m_grid->viewport()->update();
}

bool TZVCustomTreeList::HasAutoWidthColumn() const
{
    for (int i = 0; i < GetColCount(); ++i) {
        // Hidden columns count as well; FitColumns returns early when none of the auto-width ones
        // is shown.
        if (GetColumn(i)->GetAutoWidth())
            return true;
    }
    return false;
}

void TZVCustomTreeList::SetColumns(const QList<ColumnDef>& columns)
{
    // Sets the count first so that a column exists for each definition. Only caption, width and
    // visibility are assigned; other column settings are not touched here.
    SetColCount(int(columns.size()));
    for (int index = 0; index < columns.size(); ++index) {
        TZVTreeListColumn& column = *GetColumn(index);
        column.SetCaption(columns[index].caption);
        column.SetWidth(columns[index].width);
        column.SetVisible(columns[index].visible);
    }
}

void TZVCustomTreeList::ApplyWorkspaceColors()
{
    TZVFrameData* frameData = FrameData();
    if (!frameData)
        return;
    const TZVDivWorkSpaceColor& schema = frameData->FramesetColor().GetDivWorkSpaceColor();
    // Works on a copy of the current colours, so those not assigned below, such as the highlight,
    // keep their values. Without frame data the list keeps all its colours.
    TZVTreeListColors colors = GetColors();
    colors.gridLine = schema.GetGridLineColor();
    colors.checkMark = schema.GetHighlightTextColor();
    colors.bandRow = schema.GetTabulatorColor();
    colors.bandedRows = schema.GetUseTableColor();
    colors.groupRow = schema.GetGroupRowColor();
    colors.groupRowText = schema.GetGroupRowTextColor();
    SetColors(colors);
}

} // namespace qor
