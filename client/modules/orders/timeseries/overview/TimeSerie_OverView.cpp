/*
 * Shows a party's values as a grid of rows against dates, with a preview, printing and commands to
 * open a value or a graph. The user's settings are stored first and take effect in
 * InitializeFrame, which fills the template list and loads. Later changes, whether from a button,
 * the column mode or another module, run through Update, which clears the old grid before it reads
 * the new one. The frame owns m_grid while the model just points at it, so the model is detached
 * before m_grid is replaced. Selecting a cell records its position, which viewing and the preview
 * use to find the value.
 */
#include "TimeSerie_OverView.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "TemplateCheckList.h"
#include "TimeSerieFacade.h"
#include "TimeSerieGridLoader.h"
#include "TimeSerieGridModel.h"
#include "TimeSerieGridView.h"
#include "Timer.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVParty.h"
#include "ZVReportManager.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVdaModule.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr TBusFlags kTimeSerieMessageFlags = 0x17C;
constexpr int kPortraitColumns = 5;
constexpr int kLandscapeColumns = 9;

// The modules whose changed or added rows the grid shows.
bool IsValueModule(TModuleID module)
{
    return module == TModuleID::miLab || module == TModuleID::miBookMemo || module == TModuleID::miMeasurement ||
           module == TModuleID::miGrowth;
}

// ViewSelected passes a data row and no parameters; ShowGraph passes -1 as the row and puts its
// data into the parameters.
QString ModuleCommandText(TModuleID module, TModuleCommand kind, int dataRowId, const QString& params = {})
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(module));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(TViewState::vsView);
    command.ParamCommand().SetDataRowID(dataRowId);
    command.ParamCommand().SetParamsText(params);
    return command.ToString();
}

// Keys on the grid: Enter opens the selected value.
class TGridKeys : public QObject {
public:
    TGridKeys(QObject* parent, std::function<void()> onEnter) : QObject(parent), m_onEnter(std::move(onEnter)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_onEnter();
                // Consumes the key, so the table does not handle Enter as well.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onEnter;
};

} // namespace

// The option controls start as children of the frame and are moved into the slide panel by
// BuildOptions.
TfrmTimeSerieOverView::TfrmTimeSerieOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_templates(Named(new QListWidget(this), QStringLiteral("GroupChkListBox"))),
      m_from(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("ZVDropDownFrom"))),
      m_to(Named(new TZVDropDownMonthCalendar(this), QStringLiteral("ZVDropDownTo"))),
      m_colMode(Named(new QComboBox(this), QStringLiteral("cmbColMode"))),
      m_printOuts(Named(new QComboBox(this), QStringLiteral("cmbPrintOuts"))),
      m_strGrid(Named(new TTimeSerieGridView(BackPanel()), QStringLiteral("StrGrid"))), m_model(new TTimeSerieGridModel(this)),
      m_timer(Named(new Timer(this), QStringLiteral("Timer1")))
{
    KeepPreviewState();
    SetCaption(tr("Timeseries"));
    SetCanPrint(true);
    SetCanRefresh(true);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&View"));
    m_btnGraph = AddTextToolButton(toolBar, QStringLiteral("btnGraph1"), tr("Gra&ph"));
    QToolButton* btnSettings = AddTextToolButton(toolBar, QStringLiteral("btnSettings"), tr("Se&ttings..."));
    // Both stay off until there is something to act on: a selected value for the view, a loaded
    // grid for the graph.
    m_btnView->setEnabled(false);
    m_btnGraph->setEnabled(false);

    m_strGrid->setModel(m_model);
    m_strGrid->SetCellDelegate(new TTimeSerieGridDelegate(m_strGrid));
    m_strGrid->horizontalHeader()->hide();
    m_strGrid->verticalHeader()->hide();
    m_strGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_strGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_strGrid->verticalHeader()->setDefaultSectionSize(m_strGrid->fontMetrics().height() + 4);
    // Wide enough for a short date plus 16 pixels; LoadGrid widens or narrows the first column
    // separately.
    m_strGrid->horizontalHeader()->setDefaultSectionSize(m_strGrid->fontMetrics().horizontalAdvance(DateToShortStr(Today())) +
                                                         16);
    // The filter sits on the main table, because its overlays do not take the focus.
    m_strGrid->installEventFilter(new TGridKeys(this, [this] { ViewSelected(); }));
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_strGrid);
    WorkSpace()->setWidgetResizable(true);
    (new QVBoxLayout(SlidePanel()->Client()))->addWidget(BuildOptions());
    // Delays the preview after a selection, so that it is not built at the moment the cell is
    // selected.
    m_timer->SetInterval(kPreviewDelay);
    m_timer->SetSingleShot(true);

    connect(m_btnView, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ViewSelected(); }); });
    connect(m_btnGraph, &QToolButton::clicked, this, [this] { ReportingFailures([this] { ShowGraph(); }); });
    connect(btnSettings, &QToolButton::clicked, this,
            [this] { ShowSettings(QString::number(Party() ? Party()->JournalTypeID() : -1)); });
    // The activated signal comes from a user's choice, not from setCurrentIndex, so restoring the
    // settings does not start a load.
    connect(m_colMode, &QComboBox::activated, this, [this] { ReportingFailures([this] { Update(); }); });
    // Must come after setModel, which creates the selection model connected here.
    connect(m_strGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnCellSelected(current.column(), current.row()); });
    connect(m_strGrid, &QTableView::doubleClicked, this, [this] {
        // The click that selected the cell may have started the preview delay; it is not wanted
        // while the value itself opens.
        m_timer->Stop();
        ReportingFailures([this] { ViewSelected(); });
    });
    connect(m_timer, &Timer::timeout, this, [this] { ReportingFailures([this] { UpdatePreview(); }); });
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this,
            [this](TZVPreViewSlide*, bool) { ReportingFailures([this] { UpdatePreview(); }); });
}

TfrmTimeSerieOverView::~TfrmTimeSerieOverView() = default;

QWidget* TfrmTimeSerieOverView::BuildOptions()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_templates->setParent(panel);
    layout->addWidget(m_templates, 1);
    // QT_TR_NOOP just marks the captions for translation; the tr call in the loop translates them.
    const std::pair<const char*, QWidget*> fields[] = {{QT_TR_NOOP("From:"), m_from},
                                                       {QT_TR_NOOP("To:"), m_to},
                                                       {QT_TR_NOOP("Columns:"), m_colMode},
                                                       {QT_TR_NOOP("Printouts:"), m_printOuts}};
    int labelNumber = 0;
    for (const auto& [caption, control] : fields) {
        auto* label = Named(new QLabel(tr(caption), panel), QStringLiteral("Label%1").arg(++labelNumber));
        label->setBuddy(control);
        control->setParent(panel);
        layout->addWidget(label);
        layout->addWidget(control);
    }
    // An empty "From" means no lower limit; LoadGrid turns it into a null date.
    m_from->SetAllowEmpty(true);
    m_to->SetDate(Today());
    // The index is cast to TColMode, so the order of these entries must follow that enumeration.
    m_colMode->addItems({tr("All"), tr("Date"), tr("Time")});
    // Print compares the index with poLandscape, so this order matters too.
    m_printOuts->addItems({tr("Portrait"), tr("Landscape")});
    auto* btnUpdate = Named(new QPushButton(tr("Update"), panel), QStringLiteral("btnUpdate"));
    layout->addWidget(btnUpdate);
    connect(btnUpdate, &QPushButton::clicked, this, [this] { ReportingFailures([this] { Update(); }); });
    return panel;
}

// Needed before InitializeFrame, which applies the months and the stored templates kept here. The
// template choice is stored per casebook type, with -1 when there is no party.
void TfrmTimeSerieOverView::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    const TZVTimeSerieSettings settings(&item);
    m_colMode->setCurrentIndex(settings.GetDefaColMode());
    m_monthsBack = settings.GetGridStartFrom();
    m_printOuts->setCurrentIndex(settings.GetDefaPrintOut());
    m_storedTemplates = settings.GetTemplatesPrechoosen(Party() ? Party()->JournalTypeID() : -1);
}

void TfrmTimeSerieOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    SetMessageFlags(kTimeSerieMessageFlags);
    // Zero leaves the field as it is. Six months back from 31 August is the last day of February,
    // since addMonths falls back to a day that exists.
    if (m_monthsBack != 0)
        m_from->SetDate(Today().addMonths(-m_monthsBack));
    // Read once and passed to each load, so it has to be there before the first Update.
    m_rowSources = FacadeProxy::Call(TimeSerieSession(Party()), TimeSerieFacade::GetRowSources);
    TZVModuleParamCommand command(Params());
    // Trimmed, so that a parameter of blanks counts as no ad-hoc request.
    m_fromLab = command.ParamList().GetParam(QStringLiteral("FromLab")).trimmed();
    m_fromMeas = command.ParamList().GetParam(QStringLiteral("FromMeas")).trimmed();
    FillTemplateList();
    Update();
}

void TfrmTimeSerieOverView::FillTemplateList()
{
    m_templates->clear();
    // An ad-hoc request starts with just its own entries checked. Without one, "All Analyses" and
    // the stored templates are checked instead.
    const bool adHoc = !m_fromLab.isEmpty() || !m_fromMeas.isEmpty();
    if (!m_fromLab.isEmpty())
        AddTemplateCheckItem(*m_templates, tr("Ad Hoc, Lab"), kAdHocLabGroupId, true);
    if (!m_fromMeas.isEmpty())
        AddTemplateCheckItem(*m_templates, tr("Ad Hoc, Measurement"), kAdHocMeasurementGroupId, true);
    AddTemplateCheckItem(*m_templates, tr("All Analyses"), kAllAnalysesGroupId, !adHoc);
    const FacadeDataSet templates = FacadeProxy::Call(TimeSerieSession(Party()), TimeSerieFacade::GetTemplates,
                                                      Party()->JournalTypeID());
    for (templates->First(); !templates->Eof(); templates->Next()) {
        const int groupId = templates->FieldByName(TimeSerieFacade::Fields::kGroupId).AsInteger();
        AddTemplateCheckItem(*m_templates, templates->FieldByName(TimeSerieFacade::Fields::kName).AsString(), groupId,
                             !adHoc && m_storedTemplates.contains(groupId));
    }
}

// Keeps the order of the list, which becomes the order of the templates in the grid. The id is
// read from the item's user data.
QList<TCheckedTemplate> TfrmTimeSerieOverView::CheckedTemplates() const
{
    QList<TCheckedTemplate> checked;
    for (int row = 0; row < m_templates->count(); ++row)
        if (const QListWidgetItem* item = m_templates->item(row); item->checkState() == Qt::Checked)
            checked.append({item->data(Qt::UserRole).toInt(), item->text()});
    return checked;
}

void TfrmTimeSerieOverView::Update()
{
    // An ad-hoc text leads to a load even when nothing is checked.
    if (!CheckedTemplates().isEmpty() || !m_fromLab.isEmpty() || !m_fromMeas.isEmpty())
        LoadGrid();
    else
        ClearGrid();
}

void TfrmTimeSerieOverView::ClearGrid()
{
    // Detaches the model before m_grid is emptied, so no view can ask for cells that are gone.
    m_model->SetGrid(nullptr, TZVTimeSerieSettings::TColMode(m_colMode->currentIndex()));
    m_grid = {};
    // Reset by hand, because a selection model emits no currentChanged when its model is reset.
    m_selectedCol = m_selectedRow = -1;
    m_btnView->setEnabled(false);
    m_btnGraph->setEnabled(false);
    DropPreview();
}

void TfrmTimeSerieOverView::LoadGrid()
{
    const TTimeSerieQuery query{PartyPatientID(),
                                Party()->JournalTypeID(),
                                m_from->IsDateEmpty() ? QDate() : m_from->GetDate(),
                                m_to->GetDate(),
                                m_fromLab,
                                m_fromMeas};
    // Cleared before reading, so a load that fails leaves an empty grid rather than old values
    // under new settings.
    ClearGrid();
    TZVFrameBusyScope busy(*this);
    m_grid = LoadTimeSerieGrid(TimeSerieSession(Party()), query, CheckedTemplates(), *m_rowSources);
    if (!m_grid.HasRows())
        return;
    const auto mode = TZVTimeSerieSettings::TColMode(m_colMode->currentIndex());
    // The grid is laid out before the model shows it, because the views ask for its rows and
    // columns during the reset.
    m_grid.LayOut(mode);
    // Set ahead of the grid, so the first paint already compares values with the right casebook
    // type.
    m_model->SetJournalTypeId(Party()->JournalTypeID());
    m_model->SetGrid(&m_grid, mode);
    // Starts at 1 because row 0 holds the dates. A template's caption stretches over all columns.
    for (int row = 1; row < m_grid.RowCount(); ++row)
        if (m_grid.RecordOf(row)->IsHeader)
            m_strGrid->setSpan(row, 0, 1, m_grid.ColCount());
    // Two lines high unless the mode is date only, as DateText may add the time on a second line.
    m_strGrid->setRowHeight(0,
                            m_strGrid->verticalHeader()->defaultSectionSize() * (mode == TZVTimeSerieSettings::cmDate ? 1 : 2));
    // Without a row below the dates and a column beside the names there is nothing to select.
    if (m_grid.RowCount() < 2 || m_grid.ColCount() < 2)
        return;
    m_strGrid->setColumnWidth(0, kFirstColumnWidth);
    // Row 1 is the first template's header, so the selection starts at row 2 in the last column;
    // with two rows in all it falls back to row 1. This runs OnCellSelected, which may start the
    // preview delay.
    m_strGrid->setCurrentIndex(m_model->index(std::min(2, m_grid.RowCount() - 1), m_grid.ColCount() - 1));
    m_btnGraph->setEnabled(true);
    m_strGrid->setFocus();
}

// Column and row are -1 when there is no current cell. A value starts the preview delay and leaves
// the old preview up meanwhile; any other cell drops it at once.
void TfrmTimeSerieOverView::OnCellSelected(int col, int row)
{
    m_selectedCol = col;
    m_selectedRow = row;
    const bool isValue = m_grid.ValueAt(col, row) != nullptr;
    m_btnView->setEnabled(isValue);
    if (isValue)
        m_timer->Start();
    else
        DropPreview();
}

void TfrmTimeSerieOverView::ViewSelected()
{
    const TTSItemRec* value = m_grid.ValueAt(m_selectedCol, m_selectedRow);
    // Enter and double-click get here from cells without a value too, where the disabled button
    // does not help.
    if (!value)
        return;
    ExecuteCommand(this, ModuleCommandText(TimeSerieTypeModule(value->Type), TModuleCommand::mcView, value->DataRowId));
}

void TfrmTimeSerieOverView::ShowGraph()
{
    const TTSGroupRowRecord* record = m_grid.RecordOf(m_strGrid->currentIndex().row());
    // Template headers have no series of their own to draw.
    if (!record || record->IsHeader)
        return;
    TZVParamList params;
    params.AddParam(QStringLiteral("GroupId"), QString::number(record->GroupId));
    params.AddParam(QStringLiteral("RowId"), QString::number(record->RowId));
    // The row's data travels inside the command as XML, next to the ids of its group and row.
    params.AddParam(QStringLiteral("XMLData"), m_grid.GraphDataText(m_strGrid->currentIndex().row()));
    ExecuteCommand(this, ModuleCommandText(TModuleID::miTimeSerie, TModuleCommand::mcCustom1, -1, params.GetText()));
}

void TfrmTimeSerieOverView::DropPreview()
{
    // Stopped first, or a pending timeout would build the preview again after it was dropped.
    m_timer->Stop();
    delete m_preview;
    m_preview = nullptr;
    // Forgetting the id makes the next UpdatePreview build afresh, even for the same data row.
    m_previewDataRowId = -1;
}

// Reached from the timer and from a change of the preview slide's state; a minimized slide holds
// no preview.
void TfrmTimeSerieOverView::UpdatePreview()
{
    m_timer->Stop();
    const TTSItemRec* value = m_grid.ValueAt(m_selectedCol, m_selectedRow);
    if (PreViewSlide()->IsMiniMized() || !value || !Party()) {
        DropPreview();
        return;
    }
    // Another cell with the same data row keeps the preview that is already shown.
    if (value->DataRowId == m_previewDataRowId)
        return;
    DropPreview();
    QWidget* frame = ModulePreview(*value);
    // Falls back to the hint text when no module supplies a frame.
    m_preview = frame ? frame : ValuePreview();
    PreViewSlide()->SetContent(m_preview);
    // Recorded last, so a failure while building leaves -1 and the next attempt is not skipped.
    m_previewDataRowId = value->DataRowId;
}

// The first of the party's modules with the matching id decides. The result is null when no module
// matches or the module leaves the frame unset.
QWidget* TfrmTimeSerieOverView::ModulePreview(const TTSItemRec& value)
{
    const TModuleID module = TimeSerieTypeModule(value.Type);
    for (TZVdaModule* dataModule : Party()->GetModules()) {
        if (dataModule->ModuleID() != module)
            continue;
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(module));
        command.SetCommand(TModuleCommand::mcPreView);
        command.ParamCommand().SetDataRowID(value.DataRowId);
        QWidget* frame = nullptr;
        dataModule->CreateFrameForCommand(PreViewSlide(), frame, command);
        return frame;
    }
    return nullptr;
}

QWidget* TfrmTimeSerieOverView::ValuePreview()
{
    auto* label = Named(new QLabel(m_grid.HintOf(m_selectedCol, m_selectedRow), PreViewSlide()),
                        QStringLiteral("lblValuePreview"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setMargin(kValuePreviewMargin);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void TfrmTimeSerieOverView::Print()
{
    const bool landscape = m_printOuts->currentIndex() == TZVTimeSerieSettings::poLandscape;
    // Prints the grid as loaded, without a new query. Landscape pairs 9 columns with
    // TimeSerie_Grid2, portrait 5 with TimeSerie_Grid1. The data set is held here until
    // SelectAndPrint returns.
    const std::unique_ptr<DataSet> printout = m_grid.PrintDataSet(landscape ? kLandscapeColumns : kPortraitColumns);
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = landscape ? QStringLiteral("TimeSerie_Grid2") : QStringLiteral("TimeSerie_Grid1");
    report.AddMainDataSet(*printout, QStringLiteral("TimeSerie"));
    report.SelectAndPrint();
}

void TfrmTimeSerieOverView::RefreshData()
{
    Update();
}

// Both row messages end here. The row id they carry is not used: a change in a value module
// reloads the whole grid, and other modules are ignored.
void TfrmTimeSerieOverView::ReloadFromModule(TModuleID senderModuleID)
{
    if (IsValueModule(senderModuleID))
        ReportingFailures([this] { Update(); });
}

void TfrmTimeSerieOverView::DoDataRowChanged(TModuleID senderModuleID, int)
{
    ReloadFromModule(senderModuleID);
}

void TfrmTimeSerieOverView::DoDataRowAdded(TModuleID senderModuleID, int)
{
    ReloadFromModule(senderModuleID);
}

void TfrmTimeSerieOverView::DoPartyFilterChanged()
{
    ReportingFailures([this] { Update(); });
}

// Recomputes the View button from the recorded selection and reads no data.
void TfrmTimeSerieOverView::DoWorkForChanged(const TZVParty*)
{
    m_btnView->setEnabled(m_grid.ValueAt(m_selectedCol, m_selectedRow) != nullptr);
}

} // namespace qor
