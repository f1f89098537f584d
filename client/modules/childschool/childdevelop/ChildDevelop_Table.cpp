/*
 * Shows the examinations in one grid and keeps the preview and the buttons in step with the
 * selected cell. LoadExaminations builds a new TExaminationGrid from the server's rows, FillGrid
 * draws it with the grid's signals blocked, and SelectCell then places the cursor. Cursor moves by
 * key, mouse or code arrive in CellChanged, which accepts a cell with an item and sends the cursor
 * on from one without. Signing, preview and links work from m_selected, not from the grid's
 * current cell. Model and grid share the same coordinates, with row 0 for the titles and column 0
 * for the dates.
 */
#include "ChildDevelop_Table.h"

#include "ChildDevelop_Data.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "Error.h"
#include "FrozenEdges.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "NoteToolBar.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "SignState.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace ChildDevelopTable;

// Every row is one line of the grid's font high and this much more.
constexpr int kRowPadding = 4;
// Written by FillItemCell and read by the delegate; a cell without this data reads as false and
// gets no mark.
constexpr int kHasCommentRole = Qt::UserRole + 1;

// Item cells with a comment get a small triangle in their top right corner.
class TCommentMarkDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base paints first, as its background and text would otherwise cover the triangle.
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(kHasCommentRole).toBool())
            return;
        const QRect box = option.rect;
        // For a cell with right edge 100 and top 20 the points are (99, 24), (95, 20) and (99,
        // 20).
        const QPoint corner[] = {{box.right() - 1, box.top() + 4}, {box.right() - 5, box.top()}, {box.right() - 1, box.top()}};
        // The view paints its other cells with the same painter, so the pen and brush must be put
        // back.
        painter->save();
        const QColor mark = SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor();
        painter->setPen(mark);
        painter->setBrush(mark);
        painter->drawPolygon(corner, 3);
        painter->restore();
    }
};

// The hint of an item cell: the result, and the comment after an empty line.
QString HintOf(const TCDItem& item)
{
    return item.hasComment ? item.Text() + QStringLiteral("\r\n\r\n") + item.comment : item.Text();
}

// Gives nothing for a key that is no arrow; CellChanged then searches upwards.
std::optional<TStep> StepOfKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return TStep::Left;
    case Qt::Key_Up:
        return TStep::Up;
    case Qt::Key_Right:
        return TStep::Right;
    case Qt::Key_Down:
        return TStep::Down;
    default:
        return std::nullopt;
    }
}

// Indexed by column in FillGrid, so it needs an entry for each of the kColumnCount columns. The
// first one is a minimum: FillGrid widens column 0 to fit its texts.
const QList<int> kColumnWidths = {75, 150, 150, 150, 150, 55, 55, 55, 25, 25, 25};

} // namespace

TfrmChildDevelopTable::TfrmChildDevelopTable(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowOverviewBase(owner, TModuleID::miChildDevelop, tr("Child development"), QStringLiteral("btnClose"), bus),
      m_grid(Named(new QTableWidget, QStringLiteral("StrGrid"))),
      m_preview(Named(new TfrmDataRowPreViewRich, QStringLiteral("frmPreview"))), m_previewTimer(new QTimer(this))
{
    KeepPreviewState(QStringLiteral("TablePreView"));
    SetHelpContext(this, kHelpContext);
    AddSettingsButton(tr("Se&ttings..."));

    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setWordWrap(false);
    m_grid->setTextElideMode(Qt::ElideRight);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + kRowPadding);
    m_grid->setItemDelegate(new TCommentMarkDelegate(m_grid));
    m_edges = new TFrozenEdges(*m_grid);
    // The filter sees a key press before the grid handles it, so the direction is already in
    // m_keyStep when the grid reports its new current cell.
    m_grid->installEventFilter(this);
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_grid);
    WorkSpace()->setWidgetResizable(true);
    PlaceBelowSlideTop(*m_preview);
    PreViewSlide()->SetContent(m_preview);

    m_previewTimer->setObjectName(QStringLiteral("TimerNodeChange"));
    m_previewTimer->setSingleShot(true);
    m_previewTimer->setInterval(kPreviewDelayMs);
    connect(m_previewTimer, &QTimer::timeout, this, &TfrmChildDevelopTable::ShowCellPreview);
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int column, int, int) { CellChanged(row, column); });
    // Goes through the button, so that its enabled state decides for the double click too.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (ViewButton()->isEnabled())
            ViewButton()->click();
    });
    // A minimised slide needs no pending preview; one that is opened shows the selected item at
    // once, without the pause.
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool miniMized) {
        if (miniMized)
            m_previewTimer->stop();
        else
            ShowCellPreview();
    });
}

TfrmChildDevelopTable::~TfrmChildDevelopTable() = default;

TZVChildDevelopData& TfrmChildDevelopTable::ChildDevelopModule() const
{
    return ChildDevelopModuleOf(*this);
}

void TfrmChildDevelopTable::InitializeFrame()
{
    TZVDataRowOverviewBase::InitializeFrame();
    LoadExaminations();
}

void TfrmChildDevelopTable::RefreshData()
{
    LoadExaminations();
}

const TCDItem* TfrmChildDevelopTable::SelectedItem() const
{
    return m_model.Item(m_selected.x(), m_selected.y());
}

int TfrmChildDevelopTable::SelectedRowID() const
{
    const TCDItem* item = SelectedItem();
    return item && item->dataRowId > 0 ? item->dataRowId : -1;
}

void TfrmChildDevelopTable::LoadExaminations()
{
    // The pointer leads into m_model, which is replaced below, so what identifies the item is
    // copied first.
    const TCDItem* kept = SelectedItem();
    const int keptRowId = kept ? kept->dataRowId : 0;
    const QString keptName = kept ? kept->name : QString();
    const QString keptCaption = kept ? ColumnCaption(kept->column) : QString();
    const QPoint keptCell = m_selected;
    const std::unique_ptr<DataSet> examinations = ChildDevelopModule().GetExaminations();
    // The new model is complete before m_model is touched: an error while fetching or parsing
    // leaves the grid and the selection as they were.
    ChildDevelopTable::TExaminationGrid model = TExaminationGrid::Of(*examinations, [](int ownedBy) {
        return SessionFrameData().GetUserByDataID(ownedBy).Initial().trimmed();
    });
    {
        // Clearing and refilling can move the current cell, and CellChanged must not run against a
        // half-built grid. The selection is reset because its old position may no longer hold an
        // item.
        const QSignalBlocker quiet(m_grid);
        m_selected = QPoint();
        m_model = std::move(model);
        FillGrid();
    }
    // Row 1 is the first examination's heading, so (1, 2) is the first item cell of its content.
    // It stays selected if the previous item is not looked for or not found.
    if (m_model.Item(1, 2))
        SelectCell(QPoint(1, 2));
    if (!m_skipReselect && keptRowId > 0) {
        const TCDItem* same = m_model.Item(keptCell.x(), keptCell.y());
        // The old position is kept if it still belongs to the same examination; otherwise the item
        // is searched by row id, name and column. Find returns a null point when there is no
        // match, which SelectCell ignores.
        SelectCell(same && same->dataRowId == keptRowId ? keptCell : m_model.Find(keptRowId, keptName, keptCaption));
    }
    // The flag holds for one reload only.
    m_skipReselect = false;
    UpdateButtons();
}

void TfrmChildDevelopTable::FillGrid()
{
    m_grid->clear();
    // Clearing the items does not remove the spans, which would otherwise stay at the rows of the
    // previous layout.
    m_grid->clearSpans();
    m_grid->setRowCount(m_model.RowCount());
    m_grid->setColumnCount(m_model.ColumnCount());
    // The edges stay unfrozen during the rebuild, and also afterwards if there are no
    // examinations.
    m_edges->SetFrozen(false);
    if (m_model.IsEmpty())
        return;
    const TZVDivWorkSpaceColor& colors = SessionFrameData().FramesetColor().GetDivWorkSpaceColor();
    for (int column = 0; column < kColumnCount; ++column) {
        auto* title = new QTableWidgetItem(ColumnCaption(column));
        title->setTextAlignment(Qt::AlignCenter);
        title->setBackground(colors.GetGroupRowColor());
        title->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(0, column, title);
        m_grid->setColumnWidth(column, kColumnWidths[column]);
    }
    for (int row = 1; row < m_model.RowCount(); ++row) {
        const TCDGroupRow& group = *m_model.GroupRow(row);
        auto* fixed = new QTableWidgetItem(m_model.FixedText(row));
        fixed->setFlags(Qt::ItemIsEnabled);
        QFont font = fixed->font();
        font.setBold(group.isHeading);
        fixed->setFont(font);
        fixed->setBackground(group.isHeading ? m_grid->palette().button() : QBrush(colors.GetInfoColor()));
        m_grid->setItem(row, 0, fixed);
        if (group.isHeading)
            m_grid->setSpan(row, 0, 1, kColumnCount);
        // The date cell covers the content rows of its examination, two for type 1 and three for
        // type 5. The plain rows below get a fixed item as well, but the span hides it.
        if (group.isDateRow)
            m_grid->setSpan(row, 0, ContentRowCount(group.examType), 1);
        for (int column = 1; column < kColumnCount && !group.isHeading; ++column)
            if (const TCDItem* item = m_model.Item(column, row))
                FillItemCell(column, row, *item);
    }
    // Column 0 stays in sight while the grid scrolls: a short date or a heading (which spans the
    // row) shows whole in it, also where they are wider than the column.
    const int gridLine = m_grid->showGrid() ? 1 : 0;
    // Starts from the configured 75 and grows to the widest hint. The hint leaves out the grid
    // line, so a heading of 120 needs 121 while the grid is shown.
    int fixedWidth = kColumnWidths[0];
    for (int row = 1; row < m_model.RowCount(); ++row)
        fixedWidth = qMax(fixedWidth, m_grid->sizeHintForIndex(m_grid->model()->index(row, 0)).width() + gridLine);
    m_grid->setColumnWidth(0, fixedWidth);
    m_edges->SetFrozen(true);
}

// The signing column gets an icon only, and only once there is a signed date. Other columns get
// text and hint; the remark colour takes precedence over the grey of items from another journal
// type, and without a party nothing is greyed.
void TfrmChildDevelopTable::FillItemCell(int column, int row, const TCDItem& item)
{
    auto* cell = new QTableWidgetItem;
    if (column == kSignColumn) {
        if (!item.signedDate.isEmpty())
            cell->setIcon(ImageModule2().Common_Sign14().Icons().value(
                GetSignStateImageIndex(item.version, item.firstSignedVersion, item.ownedBy, false)));
    } else {
        cell->setText(item.remark ? u'*' + item.Text() : item.Text());
        cell->setToolTip(HintOf(item));
        cell->setData(kHasCommentRole, item.hasComment);
        const TZVDivWorkSpaceColor& colors = SessionFrameData().FramesetColor().GetDivWorkSpaceColor();
        if (item.remark)
            cell->setForeground(colors.GetHighlightTextColor());
        else if (Party() && item.journalTypeId != Party()->JournalTypeID())
            cell->setForeground(m_grid->palette().color(QPalette::Disabled, QPalette::Text));
    }
    m_grid->setItem(row, column, cell);
}

void TfrmChildDevelopTable::SelectCell(QPoint cell)
{
    // (0, 0) stands for no cell, so the title corner cannot be selected this way.
    if (cell.isNull())
        return;
    if (m_grid->currentRow() == cell.y() && m_grid->currentColumn() == cell.x())
        CellChanged(cell.y(), cell.x()); // the grid reports no change of its current cell
    else
        m_grid->setCurrentCell(cell.y(), cell.x());
}

// Takes the pending direction once and clears it; a move without one searches upwards. If Down
// leads to (3, 5) and that cell is empty, NextOverEmpty gives (3, 6) and the direction is stored
// again, because SelectCell leads back here and the nested call must go on downwards. The search
// ends at a cell with an item or when no step is left. The nested call also updates the buttons,
// hence the early returns.
void TfrmChildDevelopTable::CellChanged(int row, int column)
{
    const TStep step = m_keyStep.value_or(TStep::Up);
    m_keyStep.reset();
    if (column > 0 && row > 0 && m_model.Item(column, row)) {
        m_selected = QPoint(column, row);
        // Starting the running timer again restarts its pause, so a quick move over several cells
        // loads only the last one's preview.
        m_previewTimer->start();
    } else if (const std::optional<QPoint> next = m_model.NextOverEmpty(QPoint(column, row), step)) {
        m_keyStep = step;
        SelectCell(*next);
        return;
    } else if (!m_selected.isNull()) {
        // A move that finds no item on its way leaves the cursor where it was.
        SelectCell(m_selected);
        return;
    }
    UpdateButtons();
}

bool TfrmChildDevelopTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // A key that is no arrow clears the direction, so Home or Page Down count as moves without
        // one.
        m_keyStep = StepOfKey(key);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ViewButton()->isEnabled()) {
            ViewButton()->click();
            // The key is used up here, so the grid does not handle it as well.
            return true;
        }
    }
    return TZVDataRowOverviewBase::eventFilter(watched, event);
}

void TfrmChildDevelopTable::ShowCellPreview()
{
    // Also reached without the timer, when the slide opens; a pending timeout would then load the
    // same preview a second time.
    m_previewTimer->stop();
    const TCDItem* item = SelectedItem();
    if (PreViewSlide()->IsMiniMized() || !item || GetSelectedDataRowID() < 0) {
        m_preview->Clear();
        return;
    }
    // Without a value the line stays empty instead of showing the bare name.
    const QString result = item->value.isEmpty() ? QString() : item->value + u' ' + item->name;
    ChildDevelopModule().ShowCellPreview(
        *m_preview, item->dataRowId,
        {{{QStringLiteral("Undersökning"),
           item->name.isEmpty() ? QString() : TZVChildDevelopData::GetExamTypeName(item->examType)},
          {QStringLiteral("Kategori"), ColumnCaption(item->column)},
          {QStringLiteral("Värde"), result},
          {QStringLiteral("Kommentar"), item->comment}}});
}

void TfrmChildDevelopTable::btnSignClick()
{
    const TCDItem* item = SelectedItem();
    if (!item)
        return;
    // Copied because the item lies in m_model, which a reload replaces.
    const int id = item->dataRowId;
    ChildDevelopModule().SignExamination(id, item->version);
    PostDataRowSigned(id);
    LoadExaminations();
}

void TfrmChildDevelopTable::btnDeleteClick()
{
    const int id = GetSelectedDataRowID();
    if (id < 0 || !ConfirmDeleting(0))
        return;
    // Deletes in a freshly fetched data set; the deletion takes effect with SaveExamination, and
    // only then are others told and the grid reloaded.
    const std::unique_ptr<DataSet> row = ChildDevelopModule().GetExamination(id);
    row->First();
    row->Delete();
    ChildDevelopModule().SaveExamination(*row);
    PostDataRowChanged(id);
    ReloadWithoutReselect();
}

void TfrmChildDevelopTable::ReloadWithoutReselect()
{
    // Makes the next load skip the search for the previous item, so the cursor goes to the first
    // one.
    m_skipReselect = true;
    LoadExaminations();
}

void TfrmChildDevelopTable::Print()
{
    // Fetched anew, so the printout does not depend on what the grid last loaded.
    const std::unique_ptr<DataSet> examinations = ChildDevelopModule().GetExaminations();
    examinations->SetSort(QStringLiteral("ExamType ASC"));
    ChildDevelopModule().PrintExaminations(QStringLiteral("ChildDevelop_List1"), *examinations, false);
}

void TfrmChildDevelopTable::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVDataRowOverviewBase::GetDataRowLinks(links, param);
    const TCDItem* item = SelectedItem();
    if (!item)
        return;
    links.AddLink(item->dataRowId, item->journalTypeId, Party() ? Party()->Patient().ID() : -1);
}

void TfrmChildDevelopTable::DoDataRowAdded(TModuleID, int)
{
    ReloadWithoutReselect();
}

void TfrmChildDevelopTable::DoDataRowDeleted(TModuleID, int)
{
    ReloadWithoutReselect();
}

} // namespace qor
