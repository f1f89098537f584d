/*
 * Shows a patient's stored status check values as a grid of items against dates, with a selection
 * panel, a preview and a tool bar. Ticked templates, dates and view are read by Rebuild, which
 * makes a new TStatusTableLayout, and ShowLayout copies that into the grid. The selected cell is
 * kept as m_selCol and m_selRow, with 0 for no item, and both the preview and the buttons work
 * from it. Refreshes and data row notifications go through btnUpdateClick, so the whole table is
 * built again rather than patched.
 */
#include "Status_Table.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "FrozenEdges.h"
#include "MessageDialogs.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "StatusCheckFacade.h"
#include "StatusSettings.h"
#include "StatusTablePrint.h"
#include "Status_Data.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

using statustable::TTSGroupRowRecord;
using statustable::TTSItemRec;

namespace {

namespace status = StatusCheckFacade;

constexpr int kSlidePanelWidth = 185;
// Keys by which UpdateToolBar asks the computed tool bar state for each button.
enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5 };

// What a grid cell shows, for the cell painter.
enum TCellKind { ckCorner, ckDate, ckHeading, ckItemName, ckValue };
// CellOf sets KindRole on the cells it makes. The other roles are set just for value cells that
// hold an item; elsewhere they are unset and read as false in the painter.
enum TCellRole {
    KindRole = Qt::UserRole,
    RemarkRole,
    OtherCasebookRole,
    SeveralRole,
    CommentMarkRole,
};

QString Text(const DataSet& data, const QString& field)
{
    return data.FieldByName(field).AsString();
}

int Integer(const DataSet& data, const QString& field)
{
    return data.FieldByName(field).AsInteger();
}

// Null when there is no frame data; callers then fall back on the widget's palette.
const TZVDivWorkSpaceColor* WorkspaceColors()
{
    TZVFrameData* frameData = FrameData();
    return frameData ? &frameData->FramesetColor().GetDivWorkSpaceColor() : nullptr;
}

QColor HighlightColor(const QPalette& palette)
{
    const TZVDivWorkSpaceColor* colors = WorkspaceColors();
    return colors ? colors->GetHighlightTextColor() : palette.color(QPalette::Highlight);
}

// Draws the cells as the table shows them: header and heading colours, the remark, other-casebook,
// several-checks and comment marks of the values.
class TStatusCellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the whole cell without calling the base class, so the usual selection background does
    // not appear; a value cell shows focus by a frame instead. Pen, brush and font changes are
    // undone by the save and restore around the switch, and a new case must leave the switch by
    // break to reach the restore.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect rect = option.rect;
        const QPalette& palette = option.palette;
        const TZVDivWorkSpaceColor* colors = WorkspaceColors();
        const QString text = index.data(Qt::DisplayRole).toString();
        painter->save();
        // An index without data gives 0 here, which is ckCorner, so ckCorner has to stay the first
        // kind.
        switch (TCellKind(index.data(KindRole).toInt())) {
        case ckCorner:
        case ckDate:
            painter->fillRect(rect, colors ? colors->GetGroupRowColor() : palette.color(QPalette::Button));
            painter->drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, text);
            break;
        case ckHeading: {
            painter->fillRect(rect, palette.color(QPalette::Button));
            QFont bold = option.font;
            bold.setBold(true);
            painter->setFont(bold);
            painter->drawText(rect.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
            break;
        }
        case ckItemName:
            painter->fillRect(rect, colors ? colors->GetInfoColor() : palette.color(QPalette::ToolTipBase));
            painter->drawText(rect.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
            break;
        case ckValue:
            PaintValue(*painter, option, index);
            break;
        }
        painter->restore();
    }

private:
    // Paints in layers: background, focus frame, the several-checks sign, the text and last the
    // comment mark. The order matters, since the later parts are drawn over the earlier ones.
    static void PaintValue(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        const QRect rect = option.rect;
        painter.fillRect(rect.adjusted(0, 0, -1, -1), option.palette.color(QPalette::Base));
        if ((option.state & QStyle::State_HasFocus) != 0)
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        QString text = index.data(Qt::DisplayRole).toString();
        // An empty cell ends here, before the marks. A remark is not lost by this, because
        // ShowLayout puts a star before its value and the text is then not empty.
        if (text.isEmpty() && !index.data(SeveralRole).toBool())
            return;
        const QColor highlight = HighlightColor(option.palette);
        // A remark wins over the other-casebook colour when both apply.
        if (index.data(RemarkRole).toBool())
            painter.setPen(highlight);
        else if (index.data(OtherCasebookRole).toBool())
            painter.setPen(option.palette.color(QPalette::Disabled, QPalette::Text));
        QRect textRect = rect.adjusted(3, 0, -2, 0);
        // Two small overlapping sheets, the second moved by 2 pixels and filled with the base
        // colour so that it covers part of the first. The text gets three leading spaces to clear
        // them, and the saved pen brings back the colour chosen above.
        if (index.data(SeveralRole).toBool()) {
            const QPen pen = painter.pen();
            painter.setPen(Qt::gray);
            painter.setBrush(option.palette.color(QPalette::Base));
            const QPoint start(textRect.left() - 2, textRect.top() + 1);
            painter.drawRect(QRect(start, QSize(6, 8)));
            painter.drawRect(QRect(start + QPoint(2, 2), QSize(6, 8)));
            painter.setPen(pen);
            text = QStringLiteral("   ") + text;
        }
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                         option.fontMetrics.elidedText(text, Qt::ElideRight, textRect.width()));
        if (index.data(CommentMarkRole).toBool()) {
            painter.setPen(highlight);
            painter.setBrush(highlight);
            // A small filled triangle in the upper right corner: with right 100 and top 20 its
            // points are (99, 23), (95, 19) and (99, 19).
            const QPoint corner(rect.right(), rect.top());
            painter.drawPolygon(QPolygon({corner + QPoint(-1, 3), corner + QPoint(-5, -1), corner + QPoint(-1, -1)}));
        }
    }
};

// The cell has no owner until it is handed to the grid with setItem, which takes it over. Leaving
// out the editable flag keeps the text read-only.
QTableWidgetItem* CellOf(TCellKind kind, const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setData(KindRole, kind);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return cell;
}

// The header text of a date column.
QString ColumnHeader(const QDate& date)
{
    return DateToShortStr(date);
}

} // namespace

// Grid and preview are made in the initializer list, after the base class whose BackPanel the grid
// needs. BuildToolBar comes before the connections because their handlers use m_btnView. No data
// is loaded here; that waits for InitializeFrame.
TfrmStatusTable::TfrmStatusTable(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_grid(Named(new QTableWidget(BackPanel()), QStringLiteral("StrGrid"))),
      m_preview(Named(new TfrmDataRowPreViewRich(this), QStringLiteral("frmPreview")))
{
    SetCaption(tr("Statuscheck table"));
    SetModuleId(TModuleID::miStatus);
    SetCanPrint(true);
    SetCanRefresh(true);
    KeepPreviewState(QStringLiteral("TablePreView"));
    BuildToolBar();
    SlidePanel()->setFixedWidth(kSlidePanelWidth);
    SlidePanel()->SetPanelState(TPanelState::spFixed);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setShowGrid(true);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setItemDelegate(new TStatusCellPainter(m_grid));
    m_edges = new TFrozenEdges(*m_grid);
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_grid);
    WorkSpace()->setWidgetResizable(true);
    (new QVBoxLayout(SlidePanel()->Client()))->addWidget(BuildSelection());
    PlaceBelowSlideTop(*m_preview);
    PreViewSlide()->SetContent(m_preview);
    // RefreshPreview loads nothing while the preview is minimized, so opening it has to fetch the
    // selected check.
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool miniMized) {
        if (!miniMized)
            ReportingFailures([this] { RefreshPreview(); });
    });
    // Follows the user's moves through the grid. ShowLayout blocks this signal while it fills the
    // grid and calls SelectCell itself.
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int col) { ReportingFailures([this, row, col] { SelectCell(row, col); }); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_btnView->isEnabled())
            m_btnView->click();
    });
    // Lets eventFilter see Enter before the grid handles it.
    m_grid->installEventFilter(this);
    // The signal covers the whole application; WatchDateExits picks out the moves that leave one
    // of the date fields.
    connect(qApp, &QApplication::focusChanged, this, &TfrmStatusTable::WatchDateExits);
}

TfrmStatusTable::~TfrmStatusTable() = default;

TZVStatusData& TfrmStatusTable::Module() const
{
    return StatusModuleOf(*this);
}

QString TfrmStatusTable::GetSettingsPrefix() const
{
    return QStringLiteral("Table");
}

void TfrmStatusTable::BuildToolBar()
{
    QToolBar& bar = *ToolBar();
    AddCloseButton(bar, QStringLiteral("btnClose"), tr("Close"));
    m_btnNew = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    m_btnSign = AddTextToolButton(bar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnDelete = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    QToolButton* settings = AddTextToolButton(bar, QStringLiteral("btnSettings"), tr("Se&ttings..."));
    // A new check has no row yet, hence -1 for the id. Edit and View take theirs from the selected
    // item through RunOnSelected.
    connect(m_btnNew, &QToolButton::clicked, this, [this] { Module().RunCommand(TModuleCommand::mcNew, TViewState::vsNew, -1); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { RunOnSelected(TModuleCommand::mcEdit, TViewState::vsEdit); });
    connect(m_btnView, &QToolButton::clicked, this, [this] { RunOnSelected(TModuleCommand::mcView, TViewState::vsView); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignSelected(); }); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteSelected(); }); });
    connect(settings, &QToolButton::clicked, this, [this] {
        if (Party())
            ShowSettings(QString::number(Party()->JournalTypeID()));
    });
}

// Builds the controls that Rebuild reads. Changing them does not reload the table by itself; the
// Update button does that through btnUpdateClick.
QWidget* TfrmStatusTable::BuildSelection()
{
    auto* panel = Named(new QWidget(SlidePanel()->Client()), QStringLiteral("SlideScrollBox"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_chkGrpTemplates = Named(new QListWidget(panel), QStringLiteral("chkGrpTemplates"));
    m_from = Named(new TZVDropDownMonthCalendar(panel), QStringLiteral("ZVDropDownFrom"));
    // Just the From field is told to allow an empty date. Rebuild takes an empty one as no lower
    // limit, while it uses the To date without such a check.
    m_from->SetAllowEmpty(true);
    m_to = Named(new TZVDropDownMonthCalendar(panel), QStringLiteral("ZVDropDownTo"));
    m_cmbView = Named(new QComboBox(panel), QStringLiteral("cmbView"));
    // The order must match the values of TStatusTableView, as Rebuild casts the index to it: 0 is
    // OnePerDate, 1 is AllRegistrations.
    m_cmbView->addItems({tr("One registration/date"), tr("All registrations")});
    m_cmbView->setCurrentIndex(0);
    auto* update = Named(new QPushButton(tr("Update"), panel), QStringLiteral("btnUpdate"));
    layout->addWidget(new QLabel(tr("Selection"), panel));
    layout->addWidget(m_chkGrpTemplates, 1);
    layout->addWidget(new QLabel(tr("From:"), panel));
    layout->addWidget(m_from);
    layout->addWidget(new QLabel(tr("To:"), panel));
    layout->addWidget(m_to);
    layout->addWidget(new QLabel(tr("View:"), panel));
    layout->addWidget(m_cmbView);
    layout->addWidget(update);
    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { btnUpdateClick(); }); });
    return panel;
}

// The number of months is applied to the From field in InitializeFrame, so it has to be loaded
// before that runs.
void TfrmStatusTable::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    m_monthsBack = TZVStatusSettings(&item).GetGridStartFrom();
}

// A missing or unknown value leaves the panel state as it is, which after construction is spFixed.
void TfrmStatusTable::LoadLocalSettings(TRegItem& item)
{
    TZVSlideFrame::LoadLocalSettings(item);
    const QString slide = TZVCustomSettings(&item).ReadString(QStringLiteral("TableSlidePanel"), QString());
    if (slide == QLatin1StringView("spSlide"))
        SlidePanel()->SetPanelState(TPanelState::spSlide);
    else if (slide == QLatin1StringView("spFixed"))
        SlidePanel()->SetPanelState(TPanelState::spFixed);
}

// Any panel state other than spSlide is stored as spFixed, so these two are the texts
// LoadLocalSettings has to know.
void TfrmStatusTable::SaveLocalSettings(TRegItem& item)
{
    TZVSlideFrame::SaveLocalSettings(item);
    TZVCustomSettings(&item).WriteString(QStringLiteral("TableSlidePanel"), SlidePanel()->PanelState() == TPanelState::spSlide
                                                                                ? QStringLiteral("spSlide")
                                                                                : QStringLiteral("spFixed"));
}

// The order counts: btnUpdateClick at the end reads the From date and the ticked templates, and
// ShowLayout beneath it uses the line height and date column width measured here.
void TfrmStatusTable::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    // 0 months means no lower limit. Otherwise the date goes back by calendar months and is held
    // to the month's last day: 3 months before 31 May is 28 February, or 29 in a leap year.
    if (m_monthsBack == 0)
        m_from->Clear();
    else
        m_from->SetDate(Today().addMonths(-m_monthsBack));
    const QFontMetrics metrics = m_grid->fontMetrics();
    m_lineHeight = metrics.height() + 4;
    m_dateColWidth = metrics.horizontalAdvance(ColumnHeader(Today())) + 16;
    FillTemplates();
    btnUpdateClick();
}

// Fills the list anew for the party's journal type. Ticks come from the stored preselection, so
// those the user has changed are lost if this runs again. Needs a party, which it uses without a
// check.
void TfrmStatusTable::FillTemplates()
{
    m_chkGrpTemplates->clear();
    const TZVStatusSettings settings(StatusSettingsRoot(*SessionFrameData().Settings()));
    const QList<int> chosen = settings.GetTemplatesPrechoosen(Party()->JournalTypeID());
    const std::unique_ptr<DataSet> templates = Module().Templates(Party()->JournalTypeID());
    templates->SetSort(QStringLiteral("TermName ASC"));
    for (templates->First(); !templates->Eof(); templates->Next()) {
        const int id = Integer(*templates, status::TemplateFields::kTermID);
        bool listed = false;
        // A template id can come more than once in the data; the first one in name order is listed
        // and the rest are skipped. Without this Rebuild would add the same heading and items
        // twice.
        for (int row = 0; row < m_chkGrpTemplates->count() && !listed; ++row)
            listed = m_chkGrpTemplates->item(row)->data(Qt::UserRole).toInt() == id;
        if (listed)
            continue;
        auto* entry = new QListWidgetItem(Text(*templates, status::TemplateFields::kTermName), m_chkGrpTemplates);
        entry->setData(Qt::UserRole, id);
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        entry->setCheckState(chosen.contains(id) ? Qt::Checked : Qt::Unchecked);
    }
}

// The common way to reload the table. The buttons are updated here as well because ShowLayout
// returns before SelectCell when there is nothing to show, and they would otherwise keep the state
// of the former selection.
void TfrmStatusTable::btnUpdateClick()
{
    Rebuild();
    if (m_grid->isEnabled())
        m_grid->setFocus();
    UpdateToolBar();
}

// Collects rows and items for the ticked templates and makes the layout from them. The rows go in
// as a heading followed by its items, an order that both the grid and StatusTablePrintRows depend
// on. Items without stored values still get a row, whereas a date without values gets no column.
void TfrmStatusTable::Rebuild()
{
    m_toDate = m_to->GetDate().endOfDay();
    m_fromDate = m_from->IsDateEmpty() ? std::nullopt : std::optional(m_from->GetDate().startOfDay());
    // The upper limit is the start of the following day and is itself left out. With a To date of
    // 10 March, a check at 23:59 that day is shown and one at 00:00 on 11 March is not.
    const QDateTime before = m_to->GetDate().addDays(1).startOfDay();
    std::vector<TTSGroupRowRecord> rows;
    std::vector<TTSItemRec> items;
    for (int index = 0; index < m_chkGrpTemplates->count(); ++index) {
        const QListWidgetItem& entry = *m_chkGrpTemplates->item(index);
        if (entry.checkState() != Qt::Checked)
            continue;
        const int templateId = entry.data(Qt::UserRole).toInt();
        rows.push_back({.TemplateID = templateId, .Name = entry.text(), .IsGroup = true});
        const FacadeDataSet templateItems = FacadeProxy::Call(Module().Session(), status::GetTemplateItems, templateId);
        templateItems->SetSort(QStringLiteral("SortOrder ASC"));
        // Read once per ticked template, then narrowed by the filter to one item at a time.
        const FacadeDataSet stored = FacadeProxy::Call(Module().Session(), status::GetPatientStatusItems, PartyPatientID(),
                                                       Party()->JournalTypeID());
        stored->SetSort(QStringLiteral("DataDate ASC"));
        for (templateItems->First(); !templateItems->Eof(); templateItems->Next()) {
            const int termId = Integer(*templateItems, status::TemplateFields::kTermID);
            // The filter refers to the termId of this round. It is switched off at the end of the
            // round and replaced before it is switched on again, so it does not run with an id
            // that is gone.
            stored->SetFilter([&](const Record& record) {
                const QDateTime date = record[QStringLiteral("DataDate")].AsDateTime();
                return record[status::Fields::kSectionID].AsInteger() == templateId &&
                       record[status::ItemFields::kItemID].AsInteger() == termId && (!m_fromDate || date >= *m_fromDate) &&
                       date < before;
            });
            stored->SetFiltered(true);
            rows.push_back({.TermID = termId,
                            .TemplateID = templateId,
                            .Name = Text(*templateItems, status::TemplateFields::kTermName),
                            .SortOrder = Integer(*templateItems, status::TemplateFields::kSortOrder)});
            for (stored->First(); !stored->Eof(); stored->Next()) {
                const QString comment = Text(*stored, status::ItemFields::kComment);
                // Col, Row and Several keep their defaults for TStatusTableLayout to set. DataDate
                // loses its time of day, so checks at 8:00 and 15:00 count as the same date and
                // share a column in the OnePerDate view.
                items.push_back({.ItemName = Text(*stored, status::ItemFields::kItemName),
                                 .HasComment = !comment.isEmpty(),
                                 .Remark = stored->FieldByName(status::ItemFields::kRemark).AsBoolean(),
                                 .ItemValue = Text(*stored, status::ItemFields::kItemValue),
                                 .TemplateID = templateId,
                                 .ItemID = termId,
                                 .Version = Integer(*stored, status::ItemFields::kVersion),
                                 .DataDate = stored->FieldByName(QStringLiteral("DataDate")).AsDateTime().date(),
                                 .DataRowID = Integer(*stored, status::ItemFields::kDataRowID),
                                 .SortOrder = Integer(*stored, status::ItemFields::kSortOrder),
                                 .ItemComment = comment,
                                 .JournalTypeID = Integer(*stored, QStringLiteral("JournalTypeID")),
                                 .SectionComment = Text(*stored, status::Fields::kSectionComment)});
            }
            stored->SetFiltered(false);
        }
    }
    // A combo box without a selection gives -1, which is raised to 0 and so means OnePerDate.
    const auto view = TStatusTableView(std::max(0, m_cmbView->currentIndex()));
    // The former layout is destroyed here, and with it the items that earlier SelectedItem results
    // point to. The selection still holds old coordinates until ShowLayout resets it.
    m_layout = std::make_unique<TStatusTableLayout>(std::move(rows), std::move(items), view);
    ShowLayout();
}

// Copies m_layout into the grid and then selects a starting cell. Grid coordinates equal layout
// coordinates, with row 0 and column 0 for the headers, so a grid cell can be passed straight to
// ItemAt.
void TfrmStatusTable::ShowLayout()
{
    // Without this, changes of the current cell while the grid is being filled would run
    // SelectCell on a half-built table.
    const QSignalBlocker quiet(m_grid);
    const TStatusTableLayout& layout = *m_layout;
    m_grid->clear();
    // Clearing the contents does not remove spans, and headings of the new layout may stand in
    // other rows.
    m_grid->clearSpans();
    m_grid->setRowCount(layout.RowCount());
    m_grid->setColumnCount(layout.ColCount());
    m_grid->horizontalHeader()->setDefaultSectionSize(m_dateColWidth);
    m_grid->setRowHeight(0, layout.ColCount() > 1 ? m_lineHeight : 2 * m_lineHeight);
    m_grid->setItem(0, 0, CellOf(ckCorner, QString()));
    for (int col = 1; col < layout.ColCount(); ++col)
        m_grid->setItem(0, col, CellOf(ckDate, ColumnHeader(layout.ColumnDates()[col - 1])));
    const int partyJournalType = Party()->JournalTypeID();
    for (int row = 1; row < layout.RowCount(); ++row) {
        const TTSGroupRowRecord& record = *layout.RowAt(row);
        m_grid->setRowHeight(row, m_lineHeight);
        m_grid->setItem(row, 0, CellOf(record.IsGroup ? ckHeading : ckItemName, record.Name));
        // A heading stretches over all columns and gets no value cells. With just the name column
        // there is nothing to span.
        if (record.IsGroup) {
            if (layout.ColCount() > 1)
                m_grid->setSpan(row, 0, 1, layout.ColCount());
            continue;
        }
        for (int col = 1; col < layout.ColCount(); ++col) {
            const TTSItemRec* item = layout.ItemAt(col, row);
            QTableWidgetItem* cell = CellOf(ckValue, item ? item->ItemValue : QString());
            if (item) {
                cell->setData(RemarkRole, item->Remark);
                // The star is added to the shown text only; the item in the layout keeps its plain
                // value for the printout.
                if (item->Remark)
                    cell->setText(QStringLiteral("*") + item->ItemValue);
                // Marks a value stored under another journal type than the party's, which the
                // painter draws in the disabled text colour.
                cell->setData(OtherCasebookRole, item->JournalTypeID != partyJournalType);
                cell->setData(SeveralRole, item->Several);
                cell->setData(CommentMarkRole, item->HasComment);
                if (item->HasComment)
                    cell->setToolTip(item->ItemComment);
            }
            m_grid->setItem(row, col, cell);
        }
    }
    m_selCol = 0;
    m_selRow = 0;
    // Without a row below the header or a date column no value cell exists, so the frozen edges
    // are switched off, the preview is emptied and nothing is selected.
    if (layout.RowCount() < 2 || layout.ColCount() < 2) {
        m_edges->SetFrozen(false);
        m_grid->setColumnWidth(0, kEmptyNameColumnWidth);
        m_grid->setRowHeight(0, m_lineHeight);
        m_preview->Clear();
        return;
    }
    m_grid->setColumnWidth(0, kNameColumnWidth);
    m_edges->SetFrozen(true);
    // Starts in the last column, which is the latest date or the highest DataRowID depending on
    // the view. Row 1 is a heading, so row 2 is taken; if a lone heading is all there is, RowCount
    // is 2 and the minimum of 2 and 1 gives row 1.
    const int lastCol = layout.ColCount() - 1;
    const int firstRow = std::min(2, layout.RowCount() - 1);
    m_grid->setCurrentCell(firstRow, lastCol);
    m_grid->scrollToItem(m_grid->item(firstRow, lastCol));
    // Called directly because the grid's signals are still blocked. A cell without an item is
    // turned into no selection there.
    SelectCell(firstRow, lastCol);
}

// The pointer leads into m_layout and ends with it at the next Rebuild. Null means no layout, no
// selection or an empty cell.
const TTSItemRec* TfrmStatusTable::SelectedItem() const
{
    return m_layout && m_selCol > 0 && m_selRow > 0 ? m_layout->ItemAt(m_selCol, m_selRow) : nullptr;
}

// Stores the cell only if it holds an item. Headers, headings, empty cells and the -1 that the
// grid reports for no current cell all become 0, 0, so the other methods need not tell them apart.
void TfrmStatusTable::SelectCell(int row, int col)
{
    const bool holdsItem = m_layout && col > 0 && row > 0 && m_layout->ItemAt(col, row);
    m_selCol = holdsItem ? col : 0;
    m_selRow = holdsItem ? row : 0;
    if (holdsItem)
        RefreshPreview();
    else
        m_preview->Clear();
    UpdateToolBar();
}

// Derives the buttons from the party's rights and the selected item. Without a party they stay as
// they are.
void TfrmStatusTable::UpdateToolBar()
{
    if (!Party())
        return;
    const TTSItemRec* item = SelectedItem();
    OverviewToolBarInput input;
    input.party = Party()->Rights();
    input.moduleId = TModuleID::miStatus;
    input.canEdit = item != nullptr;
    // -1 stands for no stored row, also when an item is selected whose DataRowID is not positive.
    input.rowId = item && item->DataRowID > 0 ? item->DataRowID : -1;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    for (auto [button, tag] : {std::pair{m_btnNew, tagNew}, std::pair{m_btnEdit, tagEdit}, std::pair{m_btnView, tagView},
                               std::pair{m_btnSign, tagSign}, std::pair{m_btnDelete, tagDelete}})
        button->setEnabled(state.Enabled(tag).value_or(button->isEnabled()));
}

// Loads the whole check of the selected item but shows just the selected value, with the check's
// own comment below it. While the preview is minimized it is emptied and the data is not fetched.
void TfrmStatusTable::RefreshPreview()
{
    const TTSItemRec* selected = SelectedItem();
    if (PreViewSlide()->IsMiniMized() || !selected) {
        m_preview->Clear();
        return;
    }
    TZVFrameData& frameData = SessionFrameData();
    frameData.BeginWait();
    // Ends the wait state when the method is left, also by an exception from loading the check.
    struct EndWait {
        TZVFrameData& frameData;
        ~EndWait() { frameData.EndWait(); }
    } endWait{frameData};
    const auto [row, items] = Module().StatusCheck(selected->DataRowID);
    m_preview->BeginLoad();
    m_preview->SetModuleImage(TZVStatusData::kImageIndex);
    m_preview->SetCaption(tr("Status check"));
    row->First();
    // The check may no longer be found. The header is then not loaded, and section name and
    // comment stay empty.
    if (!row->IsEmpty())
        m_preview->LoadHeaderFromDataSet(*row);
    const QString sectionName = row->IsEmpty() ? QString() : Text(*row, status::Fields::kSectionName);
    const QString rowComment = row->IsEmpty() ? QString() : Text(*row, status::Fields::kComment);
    const auto label = [](const QString& caption) { return caption + QStringLiteral(":"); };
    int next = 0;
    for (items->First(); !items->Eof(); items->Next()) {
        // The value is recognised within its check by SortOrder, the same field that Rebuild
        // stored in the item.
        if (Integer(*items, status::ItemFields::kSortOrder) != selected->SortOrder)
            continue;
        // The next free line is one past what SetTextRow returns, so the rows must be written in
        // the order they are to appear. Empty values and comments take no line.
        next = m_preview->SetTextRow(next, label(tr("Template")), sectionName) + 1;
        next = m_preview->SetTextRow(next, label(tr("Item name")), Text(*items, status::ItemFields::kItemName)) + 1;
        if (const QString value = Text(*items, status::ItemFields::kItemValue); !value.isEmpty())
            next = m_preview->SetTextRow(next, label(tr("Item value")), value) + 1;
        if (const QString comment = Text(*items, status::ItemFields::kComment); !comment.isEmpty())
            next = m_preview->SetTextRow(next, label(tr("Item comment")), comment) + 1;
        if (!rowComment.isEmpty()) {
            next = m_preview->SetTextRow(next, QStringLiteral(" "), QStringLiteral(" ")) + 1;
            next = m_preview->SetTextRow(next, label(tr("Comment")), rowComment) + 1;
        }
    }
    m_preview->EndLoad();
}

// Does nothing without a selected item, so the command does not start without a row id.
void TfrmStatusTable::RunOnSelected(TModuleCommand command, TViewState viewState)
{
    if (const TTSItemRec* item = SelectedItem())
        Module().RunCommand(command, viewState, item->DataRowID);
}

// Signs the whole status check the value belongs to, not the single value, and passes the Version
// read along with the item. The notice is posted after the call, so a failure that throws leaves
// the other views alone.
void TfrmStatusTable::SignSelected()
{
    const TTSItemRec* item = SelectedItem();
    if (!item)
        return;
    const int id = item->DataRowID;
    FacadeProxy::Call(Module().Session(), status::SignStatusCheck, id, item->Version);
    // Open overviews and views show the signing state too.
    PostDataRowSigned(id);
}

// Removes the whole status check the selected value belongs to, including its values in other rows
// of the table. Cancel is the default button, so pressing Enter at once does not delete.
void TfrmStatusTable::DeleteSelected()
{
    const TTSItemRec* item = SelectedItem();
    if (!item)
        return;
    if (MessageDlgDefault(tr("Do you want to delete selected registration?"), MsgDlgType::mtConfirmation, mbOKCancel, mbCancel,
                          0) != mrOk)
        return;
    const int id = item->DataRowID;
    // The check is read anew rather than taken from the table. If it is gone already, nothing is
    // saved or posted, but the table is still rebuilt below so that the stale value disappears.
    auto [row, items] = Module().StatusCheck(id);
    if (!row->IsEmpty()) {
        row->First();
        row->Delete();
        FacadeProxy::Call(Module().Session(), status::SaveStatusCheck, *row, *items, false);
        PostDataRowDeleted(id);
    }
    RefreshPreview();
    btnUpdateClick();
}

// Prints the table as last built, not the present state of the selection panel. Before the first
// build an empty layout stands in, which gives the report a data set with its fields and no
// records.
void TfrmStatusTable::Print()
{
    const TStatusTableLayout none({}, {}, TStatusTableView::OnePerDate);
    // Handed to the report by reference, so it has to live until RunReport has returned.
    const std::unique_ptr<DataSet> print = StatusTablePrintRows(m_layout ? *m_layout : none);
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = kStatusGridReport;
    report.AddMainDataSet(*print, QStringLiteral("Status"));
    Module().RunReport(report, false);
}

// Enter in the grid works like a double click and opens the view. The key is consumed only if the
// button is enabled; otherwise it goes on to the base class.
bool TfrmStatusTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_btnView->isEnabled()) {
            m_btnView->click();
            return true;
        }
    }
    return TZVSlideFrame::eventFilter(watched, event);
}

// An empty From date or two equal dates are in order. From 6 May to 5 May is not: Rebuild would
// look for dates from the start of 6 May and before that same moment, and find none.
bool TfrmStatusTable::FromAfterTo() const
{
    return !m_from->IsDateEmpty() && m_from->GetDate() > m_to->GetDate();
}

// Tells the user and puts the focus back, but leaves both dates as entered.
void TfrmStatusTable::ZVDropDownFromExit()
{
    if (!FromAfterTo())
        return;
    ShowMessageDlg(tr("From date cant be set later then to date"), MsgDlgType::mtInformation, mbOK);
    m_from->setFocus();
}

void TfrmStatusTable::ZVDropDownToExit()
{
    if (!FromAfterTo())
        return;
    ShowMessageDlg(tr("To date cant be set earlier then from date"), MsgDlgType::mtInformation, mbOK);
    m_to->setFocus();
}

// Reports leaving a date field as a whole. Focus may sit on a child of the field, so both widgets
// are tested for being the field or lying inside it; a move between its parts is no exit. A null
// new widget, as when the application loses focus, does count as one.
void TfrmStatusTable::WatchDateExits(QWidget* old, QWidget* now)
{
    const auto left = [old, now](QWidget* edit) {
        return old && (old == edit || edit->isAncestorOf(old)) && !(now && (now == edit || edit->isAncestorOf(now)));
    };
    if (left(m_from))
        ZVDropDownFromExit();
    else if (left(m_to))
        ZVDropDownToExit();
}

void TfrmStatusTable::RefreshData()
{
    TZVSlideFrame::RefreshData();
    btnUpdateClick();
}

// Reloads for any sender and row id, without checking whether the row is in the table. The
// handlers for signed, deleted and added rows do the same, each after its base class.
void TfrmStatusTable::DoDataRowChanged(TModuleID senderModuleID, int dataRowID)
{
    TZVSlideFrame::DoDataRowChanged(senderModuleID, dataRowID);
    btnUpdateClick();
}

void TfrmStatusTable::DoDataRowSigned(TModuleID senderModuleID, int dataRowID)
{
    TZVSlideFrame::DoDataRowSigned(senderModuleID, dataRowID);
    btnUpdateClick();
}

void TfrmStatusTable::DoDataRowDeleted(TModuleID senderModuleID, int dataRowID)
{
    TZVSlideFrame::DoDataRowDeleted(senderModuleID, dataRowID);
    btnUpdateClick();
}

void TfrmStatusTable::DoDataRowAdded(TModuleID senderModuleID, int dataRowID)
{
    TZVSlideFrame::DoDataRowAdded(senderModuleID, dataRowID);
    btnUpdateClick();
}

// Only the buttons are worked out again, since the party's rights go into them; the values are not
// reloaded here.
void TfrmStatusTable::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

} // namespace qor
