/*
 * Shows a party's lab results in a tree list, either one row per result or one row per sample with
 * the sender and the analyses beneath it. The list's cells are also the working store: loading
 * writes ids, version and order link into them, and the actions read these back as numbers through
 * CellInt. Buttons, menus and double-click lead to facade calls or to module commands, and
 * signing, deleting, linking and unlinking end in Reload, which fetches the list again and puts
 * the selection back. The two option groups decide view and sort order, so they must exist before
 * the columns are set up. The preview follows the selected row and remembers the id it shows,
 * which is set to -1 whenever it has to be filled again.
 */
#include "Lab_ResultOverView.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "ExamCodes.h"
#include "FacadeProxy.h"
#include "FrameViewLabResult.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "LabFacade.h"
#include "LabSettings.h"
#include "LabModeMenu.h"
#include "LabResultListPrint.h"
#include "Lab_Data.h"
#include "Lab_View.h"
#include "LincOrderFrame.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "SignState.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QGroupBox>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace LabFacade::Fields;
using Col = TfrmLabResultOverView::TColumn;

// Positions in the image set the list gets in the constructor. Cells use -1 where no image is to
// be shown.
constexpr int kUrgentImage = 2;
constexpr int kAttachmentImage = 1;
constexpr int kOrderImage = 20;
// Keys under which UpdateButtons looks up whether a button may be used. The link and unlink
// buttons have no tag of their own and go by tagEdit.
enum TTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5 };

// A null row gives an empty text, so the result of SelectedRow can be passed straight in when
// nothing is selected.
QString CellText(const TZVTreeListRow* row, int column)
{
    return row ? row->GetCell(column)->GetText() : QString();
}

// Falls back to the given value, -1 by default, for a null row and for text that is empty or not a
// number: "42" gives 42 and "" gives -1. Callers therefore test for a negative id or version
// instead of testing the row first.
int CellInt(const TZVTreeListRow* row, int column, int empty = -1)
{
    bool ok = false;
    const int value = CellText(row, column).toInt(&ok);
    return ok ? value : empty;
}

// A code without a name in the code list is shown as the trimmed code itself, so an unknown status
// stays visible.
QString StatusText(const QString& status)
{
    const QString code = status.trimmed();
    const QString text = CoExamCodes::GetReplyStatusCodes()->FindName(code);
    return text.isEmpty() ? code : text;
}

QString ShortDate(const QDateTime& moment)
{
    return DateToShortStr(false, moment);
}

} // namespace

TfrmLabResultOverView::TfrmLabResultOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList")))
{
    SetCaption(tr("Lab results"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    SetCanRefresh(true);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Close"));
    m_btnNew = AddTextToolButton(toolBar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEditSimple = AddTextToolButton(toolBar, QStringLiteral("btnEditSimple"), tr("&Edit"));
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&View"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnLinc = AddTextToolButton(toolBar, QStringLiteral("btnLinc"), tr("&Link to order..."));
    m_btnUnLink = AddTextToolButton(toolBar, QStringLiteral("btnUnLink"), tr("&Unlink"));
    m_btnDelete = AddTextToolButton(toolBar, QStringLiteral("btnDelete"), tr("&Delete"));
    m_btnTimeSerie = AddTextToolButton(toolBar, QStringLiteral("btnTimeSerie"), tr("T&ime Serie"));
    AddSettingsButton(tr("Se&ttings..."));
    // New and edit get their actions from these menus, which pass on whether the simple or the
    // full form was picked. That is why both buttons are absent from the action table below.
    AddLabModeMenu(*m_btnNew, QStringLiteral("popupNewResult"), QStringLiteral("mitNewSimple"), QStringLiteral("mitNewFull"),
                   [this](bool simple) { NewResult(simple); });
    AddLabModeMenu(*m_btnEditSimple, QStringLiteral("PopupEditResult"), QStringLiteral("mitSimple"), QStringLiteral("mitFull"),
                   [this](bool simple) { Edit(simple); });

    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_list);
    WorkSpace()->setWidgetResizable(true);
    (new QVBoxLayout(SlidePanel()->Client()))->addWidget(BuildOptions());
    m_list->SetOptions(tgoChecked);
    m_list->SetImages(ImageModule2().Common_Images16().Icons());
    // In the sample view a tick is allowed on analysis rows alone, not on the sample or its sender
    // row. In the result view any row can be ticked. Sign and Delete rely on this when they take
    // ticks in the sample view to mean analyses, not whole results.
    m_list->SetOnCanCheck(
        [this](TZVTreeListRow& row, bool& allow) { allow = !BySample() || CellText(&row, colIsAnalysis) == QLatin1String("1"); });
    // Has to come after BuildOptions, since the columns depend on BySample, which reads a radio
    // button created there.
    SetupColumns();

    const std::pair<QToolButton*, std::function<void()>> actions[] = {
        {m_btnView, [this] { View(true); }}, {m_btnSign, [this] { Sign(); }},     {m_btnLinc, [this] { LinkToOrder(); }},
        {m_btnUnLink, [this] { Unlink(); }}, {m_btnDelete, [this] { Delete(); }}, {m_btnTimeSerie, [this] { ShowTimeSerie(); }},
    };
    // The action is captured by value because the table is a local that is gone by the time a
    // button is clicked.
    for (const auto& [button, action] : actions)
        connect(button, &QToolButton::clicked, this, [action] { ReportingFailures(action); });
    m_list->SetOnClick([this] { UpdateButtons(); });
    m_list->SetOnKeyUp([this](int&, Qt::KeyboardModifiers) { UpdateButtons(); });
    m_list->SetOnDblClick([this] { ReportingFailures([this] { View(false); }); });
    // Analyses are fetched when a sample is first opened. A new sample row has the sender row as
    // its one child, so a count above one means the analyses are already there.
    m_list->SetOnExpanding([this](TZVTreeListRow& row, bool&) {
        if (row.GetChildCount() <= 1 && CellText(&row, colIsAnalysis).isEmpty() && BySample())
            ReportingFailures([this, &row] { LoadAnalyses(row); });
    });
    m_list->SetOnSelectRow([this](int) { ReportingFailures([this] { UpdatePreview(); }); });
    // Forgetting the shown id makes UpdatePreview fill the preview again even though the selected
    // row is the same as before.
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool) {
        m_previewDataRowId = -1;
        ReportingFailures([this] { UpdatePreview(); });
    });
}

TfrmLabResultOverView::~TfrmLabResultOverView() = default;

// Builds the two choices of the slide panel, view and sort order. The radio buttons of a group
// share a group box as parent, which keeps the two choices independent of each other.
QWidget* TfrmLabResultOverView::BuildOptions()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    const auto group = [panel, layout](const QString& caption, QRadioButton*& first, const char* firstName,
                                       const QString& firstCaption, QRadioButton*& second, const char* secondName,
                                       const QString& secondCaption) {
        auto* box = new QGroupBox(caption, panel);
        auto* boxLayout = new QVBoxLayout(box);
        first = Named(new QRadioButton(firstCaption, box), QString::fromLatin1(firstName));
        second = Named(new QRadioButton(secondCaption, box), QString::fromLatin1(secondName));
        boxLayout->addWidget(first);
        boxLayout->addWidget(second);
        // The first button of a group is the starting choice: the result view, with the newest
        // date on top.
        first->setChecked(true);
        layout->addWidget(box);
    };
    group(tr("View"), m_rdoResult, "rdoResult", tr("Results"), m_rdoSample, "rdoSample", tr("Results by sample"));
    group(tr("Sort order"), m_rdoDateDesc, "rdoDateDesc", tr("Date descending"), m_rdoDateAscending, "rdoDateAscending",
          tr("Date ascending"));
    layout->addStretch();
    // The clicked signal comes from the user's click and not from setChecked, so SetBySample can
    // change the view without starting a reload.
    for (QRadioButton* radio : {m_rdoResult, m_rdoSample, m_rdoDateDesc, m_rdoDateAscending})
        connect(radio, &QRadioButton::clicked, this, [this] { ReportingFailures([this] { Reload(); }); });
    return panel;
}

// Runs in the constructor and again on each load, because captions, widths and visible columns
// differ between the two views. The date column, for example, is 80 wide as "Date" and 90 as
// "Sample date".
void TfrmLabResultOverView::SetupColumns()
{
    m_list->SetColCount(kColumnCount);
    const bool bySample = BySample();
    const std::tuple<int, QString, int, bool> columns[] = {
        {colDate, bySample ? tr("Sample date") : tr("Date"), bySample ? 90 : 80, true},
        {colPrio, tr("Prio"), 25, true},
        {colName, bySample ? tr("Specimen, location, examination") : tr("Result from"), bySample ? 175 : 200, true},
        {colStatus, tr("Status"), 80, !bySample},
        {colValue, tr("Value"), 100, bySample},
        {colReference, tr("Reference"), 60, bySample},
        {colAttachment, QString(), 22, bySample},
        {colOrd, tr("Ord"), 25, true},
        {colInit, tr("Init"), 30, true},
        {colSign, tr("Sign"), 27, true},
        {colComment, tr("Comment"), 150, true},
    };
    // Columns from colVersion on are hidden, except the comment. Hidden cells can still be read,
    // which is how row data reaches the actions without being shown.
    for (int column = colVersion; column < kColumnCount; ++column)
        m_list->GetColumn(column)->SetVisible(column == colComment);
    for (const auto& [index, caption, width, visible] : columns) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(caption);
        column.SetWidth(width);
        column.SetVisible(visible);
    }
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    // The comment takes the width the other columns leave.
    m_list->GetColumn(colComment)->SetAutoWidth(true);
}

// Two settings are kept for later: the number of samples LoadList opens by itself, and the view
// InitializeFrame starts in. A stored view of 0 means results, and any other value means results
// by sample.
void TfrmLabResultOverView::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    const TZVLabSettings settings(&item);
    m_nodesToExpand = settings.GetNodesToExp();
    m_defaultBySample = settings.GetDefaResView() != 0;
}

// Reaches the facade through the party's frame data, so a party must be set before anything here
// calls the server.
FacadeSession TfrmLabResultOverView::Session() const
{
    return Party()->FrameData()->Facade();
}

void TfrmLabResultOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    // The time series button is shown just when the main container holds that module. Without
    // frame data the flag stays false and the button is hidden.
    bool timeSerie = false;
    if (TZVFrameData* frameData = FrameData())
        for (TZVdaModule* module : frameData->GetMainContainerModules())
            timeSerie = timeSerie || module->ModuleID() == TModuleID::miTimeSerie;
    ShowOnToolBar(m_btnTimeSerie, timeSerie);
    m_list->ApplyWorkspaceColors();
    {
        // The starting view is set before the load below, as LoadList reads the radio buttons to
        // choose columns, sort field and kind of row.
        TZVFrameBusyScope busy(*this);
        SetBySample(m_defaultBySample);
    }
    ReportingFailures([this] {
        // Calls LoadList directly, so the first load does not depend on the idle test in Reload.
        LoadList();
        // In the result view LoadList only restores an earlier selection, and on the first load
        // there is none, so the first row is picked here.
        m_list->SelectFirstRow();
        UpdateButtons();
    });
}

bool TfrmLabResultOverView::BySample() const
{
    return m_rdoSample->isChecked();
}

void TfrmLabResultOverView::SetBySample(bool bySample)
{
    (bySample ? m_rdoSample : m_rdoResult)->setChecked(true);
}

// The common way to bring the list up to date after an action, a changed option or a message from
// elsewhere. A call made while the frame is busy is dropped, not queued.
void TfrmLabResultOverView::Reload()
{
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    LoadList();
    m_list->setFocus();
    UpdateButtons();
}

// Empties and refills the list while keeping the user's place. The order matters: the selection is
// read before the rows are cleared, the rows are added inside the update scope, and selecting and
// expanding wait until that scope has ended.
void TfrmLabResultOverView::LoadList()
{
    const int selectedId = SelectedRowID();
    const int selectedIndex = m_list->GetSelectedIndex();
    TZVFrameBusyScope busy(*this);
    {
        const TZVTreeListUpdate update(*m_list);
        m_list->Clear();
        SetupColumns();
        const FacadeDataSet results = FacadeProxy::Call(Session(), LabFacade::GetResults, PartyPatientID(),
                                                        Party()->JournalTypeID());
        const bool descending = m_rdoDateDesc->isChecked();
        const QString order = descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
        // DataRowID is the second sort key, in the same direction, so results with equal dates
        // keep a fixed order and records of one result stay together. With descending dates in the
        // sample view the text is "SampleTime DESC, DataRowID DESC".
        results->SetSort((BySample() ? QStringLiteral("SampleTime") : QStringLiteral("DataDate")) + order +
                         QStringLiteral(", DataRowID") + order);
        // A result can occupy several neighbouring records. The result view shows it once, so ids
        // 7, 7, 5 give two rows, while the sample view adds a sample for each of the three
        // records.
        int lastId = -1;
        for (results->First(); !results->Eof(); results->Next()) {
            if (BySample()) {
                AddSampleRows(*results);
            } else if (const int id = results->FieldByName(kDataRowID).AsInteger(); id != lastId) {
                AddResultRow(*results);
                lastId = id;
            }
        }
    }
    // Looks for the earlier result by id first, since its position may have changed. If it is
    // gone, as after a delete, the old position is used, capped at the last row: index 4 in a list
    // that now has 4 rows becomes 3.
    const int found = selectedId >= 0 ? m_list->FindRow(colDataRowID, QString::number(selectedId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (selectedIndex >= 0 && m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(std::min(selectedIndex, m_list->GetRowCount() - 1));
    if (BySample()) {
        if (m_list->GetSelectedIndex() < 0)
            m_list->SelectFirstRow();
        int expanded = 0;
        // Opens the first samples, up to the number in the user's settings; with 0 none are
        // opened. The row count is read anew on each pass because LoadAnalyses adds rows while the
        // loop runs, and the level test passes over the children so that they don't use up the
        // number.
        for (int index = 0; index < m_list->GetRowCount() && expanded < m_nodesToExpand; ++index) {
            TZVTreeListRow* row = m_list->GetRow(index);
            if (row->GetLevel() == 0) {
                LoadAnalyses(*row);
                row->SetExpanded(true);
                ++expanded;
            }
        }
    }
    m_list->FitColumnToContent(colDate);
    m_list->FitColumns();
}

// Fills the cells that result rows and sample rows have in common, both the visible marks and the
// ids and version that signing, linking and the data-row links read later.
void TfrmLabResultOverView::FillCommonCells(TZVTreeListRow& row, DataSet& results)
{
    row.GetCell(colPrio)->SetImageIndex(results.FieldByName(kPriority).AsString() == QLatin1String("S") ? kUrgentImage : -1);
    const Field& order = results.FieldByName(kOrderDataRowID);
    // A null order field leaves the image off here and the order id cell empty further down. That
    // empty cell is what UpdateButtons and LinkToOrder take to mean that no order is linked.
    row.GetCell(colOrd)->SetImageIndex(order.IsNull() ? -1 : kOrderImage);
    if (TZVFrameData* frameData = FrameData())
        row.GetCell(colInit)->SetText(
            frameData->GetUserByDataID(results.FieldByName(QStringLiteral("OwnedBy")).AsInteger()).Initial());
    const int sign = GetSignStateImageIndex(results.FieldByName(kVersion).AsInteger(),
                                            results.FieldByName(QStringLiteral("FirstSignedVersion")).AsInteger(),
                                            results.FieldByName(QStringLiteral("SignedBy")).AsInteger(), false);
    // A sign state index of 3 is shown as an empty cell, the others as their image.
    row.GetCell(colSign)->SetImageIndex(sign == 3 ? -1 : sign);
    row.GetCell(colVersion)->SetText(results.FieldByName(kVersion).AsString());
    row.GetCell(colDataRowID)->SetText(results.FieldByName(kDataRowID).AsString());
    const int journalType = results.FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
    row.GetCell(colJournalTypeID)->SetText(QString::number(journalType));
    row.GetCell(colOwnedBy)->SetText(results.FieldByName(QStringLiteral("OwnedBy")).AsString());
    row.GetCell(colGroupId)->SetText(results.FieldByName(kGroupID).AsString());
    row.GetCell(colOrderDataRowId)->SetText(order.IsNull() ? QString() : order.AsString());
    // Rows from another journal type than the party's current one are listed but disabled, and
    // UpdateButtons then reports them as not editable.
    row.SetEnabled(journalType == Party()->JournalTypeID());
}

void TfrmLabResultOverView::AddResultRow(DataSet& results)
{
    TZVTreeListRow& row = *m_list->AddRow(0, false, ShortDate(results.FieldByName(QStringLiteral("DataDate")).AsDateTime()));
    FillCommonCells(row, results);
    row.GetCell(colName)->SetText(results.FieldByName(kAddressName).AsString());
    row.GetCell(colStatus)->SetText(StatusText(results.FieldByName(kStatus).AsString()));
    row.GetCell(colComment)->SetText(results.FieldByName(kComment).AsString());
}

// Adds a bold top row for the sample and one child naming the sender. The analyses are left out
// here and come from LoadAnalyses, which saves a server call for samples that are never opened.
void TfrmLabResultOverView::AddSampleRows(DataSet& results)
{
    TZVTreeListRow& sample = *m_list->AddRow(0, false, ShortDate(results.FieldByName(kSampleTime).AsDateTime()));
    FillCommonCells(sample, results);
    QString name = results.FieldByName(kSpecimen).AsString();
    // The location is added only when it holds more than blanks, so "Blood" with location "Arm"
    // reads "Blood, Arm", and without one just "Blood".
    if (const QString location = results.FieldByName(kLocation).AsString(); !location.trimmed().isEmpty())
        name += QStringLiteral(", ") + location;
    sample.GetCell(colName)->SetText(name);
    sample.GetCell(colComment)->SetText(results.FieldByName(kGroupComment).AsString());
    QFont bold = sample.GetFont();
    bold.setBold(true);
    sample.SetFont(bold);
    TZVTreeListRow& sender = *sample.AddChildRow(QString());
    sender.GetCell(colName)->SetText(tr("Result from") + u' ' + results.FieldByName(kAddressName).AsString());
    sender.GetCell(colComment)->SetText(results.FieldByName(kObserversComment).AsString());
    // The child carries the sample's ids, so viewing, editing or linking works on the same result
    // whichever of the rows is selected. The version is not copied.
    for (int column : {int(colDataRowID), int(colJournalTypeID), int(colOrderDataRowId)})
        sender.GetCell(column)->SetText(sample.GetCell(column)->GetText());
    sample.SetHasChildren(true);
}

// Adds the analyses below a sample, once: more than one child means they are already loaded. A
// sample without analyses keeps its single sender child and is asked for again the next time.
void TfrmLabResultOverView::LoadAnalyses(TZVTreeListRow& sample)
{
    if (sample.GetChildCount() > 1)
        return;
    const int groupId = CellInt(&sample, colGroupId);
    const FacadeDataSet lines = FacadeProxy::Call(Session(), LabFacade::GetResultAnalyses, CellInt(&sample, colDataRowID));
    for (lines->First(); !lines->Eof(); lines->Next()) {
        // The call returns lines for the whole result, which may cover several samples, so those
        // of other groups are passed over.
        if (lines->FieldByName(kGroupID).AsInteger() != groupId)
            continue;
        const bool pathological = lines->FieldByName(kPathological).AsBoolean();
        TZVTreeListRow& row = *sample.AddChildRow(QString());
        // The blanks indent the name under its sample, and a star marks a pathological value.
        // ShowTimeSerie takes both away again to get back the plain name, so the two places must
        // agree.
        row.GetCell(colName)->SetText(QStringLiteral("   ") + (pathological ? QStringLiteral("*") : QString()) +
                                      lines->FieldByName(kAnalysis).AsString());
        row.GetCell(colValue)->SetText(lines->FieldByName(kResult).AsString() + u' ' + lines->FieldByName(kUnit).AsString());
        row.GetCell(colReference)->SetText(lines->FieldByName(kRange).AsString());
        row.GetCell(colAttachment)->SetImageIndex(lines->FieldByName(kResultExtID).IsNull() ? -1 : kAttachmentImage);
        row.GetCell(colComment)->SetText(lines->FieldByName(kAnalysisComment).AsString());
        for (int column : {int(colDataRowID), int(colJournalTypeID), int(colOrderDataRowId)})
            row.GetCell(column)->SetText(sample.GetCell(column)->GetText());
        // This mark tells analysis rows from sample and sender rows. The tick rule and the
        // expanding handler in the constructor both test it.
        row.GetCell(colIsAnalysis)->SetText(QStringLiteral("1"));
        if (pathological) {
            // Kept apart from the star in the name, so that ShowTimeSerie can tell an added star
            // from one that belongs to the analysis name.
            row.GetCell(colPathological)->SetText(QStringLiteral("*"));
            if (TZVFrameData* frameData = FrameData())
                row.SetFontColor(frameData->FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor());
        }
    }
}

// Null when nothing is selected; CellText and CellInt accept that.
TZVTreeListRow* TfrmLabResultOverView::SelectedRow() const
{
    const int index = m_list->GetSelectedIndex();
    return index >= 0 ? m_list->GetRow(index) : nullptr;
}

// The id of the result the selected row belongs to, also for sender and analysis rows, or -1 when
// nothing is selected.
int TfrmLabResultOverView::SelectedRowID() const
{
    return CellInt(SelectedRow(), colDataRowID);
}

// Ticked rows in list order. In the sample view several of them can carry the same result id,
// because analyses take over the id of their sample.
QList<TZVTreeListRow*> TfrmLabResultOverView::CheckedRows() const
{
    QList<TZVTreeListRow*> rows;
    for (int index = 0; index < m_list->GetRowCount(); ++index)
        if (TZVTreeListRow* row = m_list->GetRow(index); row->GetChecked())
            rows << row;
    return rows;
}

// The name must belong to an existing tool button, as a reference is returned and there is no way
// to answer "not found".
QToolButton& TfrmLabResultOverView::Button(const QString& name) const
{
    return *findChild<QToolButton*>(name);
}

// Asks the shared overview rules what the party and the selected row allow, then spreads the
// answer over the buttons. It runs after clicks, key presses and reloads, as each of these can
// change the selected row.
void TfrmLabResultOverView::UpdateButtons()
{
    const TZVTreeListRow* row = SelectedRow();
    OverviewToolBarInput input;
    input.party = {Party()->AllowNew(), Party()->AllowEdit()};
    input.moduleId = TModuleID::miLab;
    input.canEdit = row && row->GetEnabled();
    input.rowId = SelectedRowID();
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    const std::pair<QToolButton*, int> tagged[] = {{m_btnNew, tagNew},      {m_btnEditSimple, tagEdit}, {m_btnView, tagView},
                                                   {m_btnSign, tagSign},    {m_btnLinc, tagEdit},       {m_btnUnLink, tagEdit},
                                                   {m_btnDelete, tagDelete}};
    // Where the state has no answer for a tag, the button stays as it was.
    for (const auto& [button, tag] : tagged)
        button->setEnabled(state.Enabled(tag).value_or(button->isEnabled()));
    // Must follow the loop, which may have enabled unlinking along with editing. With no row
    // selected the text is empty as well, so the button is disabled then too.
    if (CellText(row, colOrderDataRowId).isEmpty())
        m_btnUnLink->setEnabled(false);
    m_btnTimeSerie->setEnabled(m_list->GetRowCount() > 0);
}

// Brings the preview in line with the selected row and the slide's state. When the slide is
// minimised or nothing is selected, the preview is deleted and built again on the next need.
void TfrmLabResultOverView::UpdatePreview()
{
    const int dataRowId = SelectedRowID();
    if (PreViewSlide()->IsMiniMized() || dataRowId < 0) {
        delete m_preview;
        m_preview = nullptr;
        m_previewDataRowId = -1;
        return;
    }
    // Saves a refill when the selection moves between rows of the same result, such as a sample
    // and its analyses. Whoever needs a refill for the same id sets m_previewDataRowId to -1
    // first.
    if (dataRowId == m_previewDataRowId)
        return;
    auto* module = qobject_cast<TZVLabData*>(DataModule());
    if (!module)
        return;
    TZVFrameBusyScope busy(*this);
    if (!m_preview) {
        m_preview = new TfrmDataRowPreViewRich(PreViewSlide());
        PlaceBelowSlideTop(*m_preview);
        PreViewSlide()->SetContent(m_preview);
    }
    module->FillPreview(*m_preview, dataRowId);
    // Remembered after the fill, so a fill that fails with an exception is tried again on the next
    // call.
    m_previewDataRowId = dataRowId;
}

// Signs the ticked results, or the selected one when none are ticked. In the sample view ticks
// stand for analyses, which are not signed one by one, so nothing happens then.
void TfrmLabResultOverView::Sign()
{
    const QList<TZVTreeListRow*> checked = CheckedRows();
    if (!checked.isEmpty() && BySample())
        return;
    const QList<const TZVTreeListRow*> rows = checked.isEmpty() ? QList<const TZVTreeListRow*>{SelectedRow()}
                                                                : QList<const TZVTreeListRow*>(checked.begin(), checked.end());
    for (const TZVTreeListRow* row : rows) {
        const int version = CellInt(row, colVersion);
        // Skips the null entry that comes from having no selection, and rows without a version,
        // such as sender and analysis rows.
        if (!row || version < 0)
            continue;
        FacadeProxy::Call(Session(), LabFacade::SignResult, CellInt(row, colDataRowID), version);
        PostDataRowSigned(CellInt(row, colDataRowID));
    }
    Reload();
}

// Deletes the ticked results, or the selected one when none are ticked, after a question whose
// default answer is cancel. As in Sign, ticks in the sample view end the method at once.
void TfrmLabResultOverView::Delete()
{
    const QList<TZVTreeListRow*> checked = CheckedRows();
    if (!checked.isEmpty() && BySample())
        return;
    // The ids are copied out of the rows first, so the loop that deletes does not depend on rows
    // still being in the list.
    QList<int> ids;
    for (const TZVTreeListRow* row : checked)
        ids << CellInt(row, colDataRowID);
    if (checked.isEmpty() && SelectedRowID() >= 0)
        ids << SelectedRowID();
    if (ids.isEmpty())
        return;
    const QString question = checked.isEmpty() ? tr("Do you want to delete selected registration?")
                                               : tr("Do you want to delete %1 registrations?").arg(ids.size());
    if (MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbOK | mbCancel, mbCancel, 0) != mrOk)
        return;
    for (const int id : ids) {
        // Deletion goes through the ordinary save: the full result is fetched, its main record is
        // marked as deleted in the data set, and all six sets are handed back to SaveResult.
        auto [result, groups, lines, labAddress, medication, copyTo] = FacadeProxy::Call(Session(), LabFacade::GetResult, id);
        result->First();
        result->Delete();
        FacadeProxy::Call(Session(), LabFacade::SaveResult, *result, *groups, *lines, *labAddress, *medication, *copyTo);
        PostDataRowDeleted(id);
    }
    Reload();
    // The selection has moved to another row or is gone, so the preview is brought up to date
    // without relying on the remembered id.
    m_previewDataRowId = -1;
    UpdatePreview();
}

// Lets the user choose an order for the selected result. If the row already has an order id, the
// user is asked first, since going on may replace that link.
void TfrmLabResultOverView::LinkToOrder()
{
    const TZVTreeListRow* row = SelectedRow();
    const int resultId = CellInt(row, colDataRowID);
    if (resultId < 0)
        return;
    if (!CellText(row, colOrderDataRowId).isEmpty() &&
        MessageDlgWithCaption(tr("Link to order"),
                              tr("The result is already linked to an order.") + u'\n' + tr("Do you wish to continue?"),
                              MsgDlgType::mtConfirmation, mbYesNo, mbYes, 0) != mrYes) {
        m_list->setFocus();
        return;
    }
    TZVOrderLinc dialog(this);
    dialog.SetParty(Party());
    dialog.SetLabData(qobject_cast<TZVLabData*>(DataModule()));
    dialog.Load();
    // The link is written only if the dialog was accepted and an order was really chosen; a
    // negative id means none was.
    if (dialog.exec() == QDialog::Accepted && dialog.ChosenOrderID() >= 0)
        FacadeProxy::Call(Session(), LabFacade::LinkResultToOrder, dialog.ChosenOrderID(), resultId);
    PostDataRowChanged(resultId);
    Reload();
}

void TfrmLabResultOverView::Unlink()
{
    const int resultId = SelectedRowID();
    if (resultId < 0)
        return;
    if (MessageDlgWithCaption(tr("Unlink"), tr("Do you wish to unlink the result?"), MsgDlgType::mtConfirmation, mbYesNo, mbYes,
                              0) != mrYes) {
        m_list->setFocus();
        return;
    }
    // Removing a link uses the same call as making one, with 0 in place of the order id.
    FacadeProxy::Call(Session(), LabFacade::LinkResultToOrder, 0, resultId);
    PostDataRowChanged(resultId);
    Reload();
}

// Names of the analyses in the whole result, across its samples, since lines are not filtered by
// group as in LoadAnalyses. They come straight from the data, without indent or star.
QStringList TfrmLabResultOverView::AnalysesOf(int dataRowId) const
{
    QStringList analyses;
    const FacadeDataSet lines = FacadeProxy::Call(Session(), LabFacade::GetResultAnalyses, dataRowId);
    for (lines->First(); !lines->Eof(); lines->Next())
        analyses << lines->FieldByName(kAnalysis).AsString();
    return analyses;
}

// Collects analysis names from one of three sources: the selected result when nothing is ticked,
// the ticked analyses themselves in the sample view, or the analyses of each ticked result in the
// result view.
void TfrmLabResultOverView::ShowTimeSerie()
{
    const QList<TZVTreeListRow*> checked = CheckedRows();
    QStringList analyses;
    if (checked.isEmpty()) {
        if (SelectedRowID() >= 0)
            analyses = AnalysesOf(SelectedRowID());
    } else if (BySample()) {
        for (const TZVTreeListRow* row : checked) {
            // Undoes the display form made in LoadAnalyses: "   *Glucose" is trimmed to "*Glucose"
            // and becomes "Glucose". The star is removed only if the row is marked pathological,
            // so a name that has a star of its own keeps it.
            QString name = CellText(row, colName).trimmed();
            if (!CellText(row, colPathological).isEmpty() && name.startsWith(u'*'))
                name.remove(0, 1);
            analyses << name;
        }
    } else {
        for (const TZVTreeListRow* row : checked)
            analyses += AnalysesOf(CellInt(row, colDataRowID));
    }
    const QString command = TimeSerieFromLabCommand(analyses);
    // Without a command text there is nothing to open, and the click has no effect.
    if (!command.isEmpty())
        ExecuteCommand(this, command);
}

// Common end of view, edit and new: builds a command for the lab module and runs it in text form.
// The flags are sent as parameters with the value "True"; one that doesn't apply is left out, not
// sent as false.
void TfrmLabResultOverView::RunLabCommand(TModuleCommand kind, TViewState viewState, int dataRowId, const QStringList& flags)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miLab));
    command.SetCommand(kind);
    command.ParamCommand().SetViewState(viewState);
    command.ParamCommand().SetDataRowID(dataRowId);
    TZVParamList& params = command.ParamCommand().ParamList();
    for (const QString& flag : flags)
        params.AddParam(flag, QStringLiteral("True"));
    ExecuteCommand(this, command.ToString());
}

// Used by the button and by double-click. The button adds the "Results" flag, while a double-click
// sends none.
void TfrmLabResultOverView::View(bool fromButton)
{
    if (SelectedRowID() >= 0)
        RunLabCommand(TModuleCommand::mcView, TViewState::vsView, SelectedRowID(),
                      fromButton ? QStringList{QStringLiteral("Results")} : QStringList());
}

void TfrmLabResultOverView::Edit(bool simple)
{
    if (SelectedRowID() < 0)
        return;
    QStringList flags = {QStringLiteral("Results")};
    if (simple)
        flags << QStringLiteral("Simple");
    RunLabCommand(TModuleCommand::mcEdit, TViewState::vsEdit, SelectedRowID(), flags);
}

void TfrmLabResultOverView::NewResult(bool simple)
{
    QStringList flags = {QStringLiteral("FromOverView"), QStringLiteral("Results")};
    if (simple)
        flags << QStringLiteral("Simple");
    // There is no result yet, so -1 is passed as the data row id.
    RunLabCommand(TModuleCommand::mcNew, TViewState::vsNew, -1, flags);
}

// Prints the ticked results in turn, or a list of the party's results when nothing is ticked.
void TfrmLabResultOverView::Print()
{
    if (CheckedRows().isEmpty()) {
        const FacadeDataSet results = FacadeProxy::Call(Session(), LabFacade::GetResults, PartyPatientID(),
                                                        Party()->JournalTypeID());
        const QString order = m_rdoDateDesc->isChecked() ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
        // The printed list is sorted by DataDate in both views; it shares the chosen direction
        // with the screen but not the sample order.
        results->SetSort(QStringLiteral("DataDate") + order + QStringLiteral(", DataRowID") + order);
        TLabResultList list = BuildLabResultList(Session(), *results);
        PrintLabResultList(Party(), list);
        return;
    }
    int lastId = -1;
    bool first = true;
    for (const TZVTreeListRow* row : CheckedRows()) {
        const int id = CellInt(row, colDataRowID);
        // Ticked analyses of one result follow each other in the list, so ids 7, 7, 5 print two
        // results instead of three.
        if (id == lastId)
            continue;
        lastId = id;
        TViewResult view;
        view.SetParty(Party());
        view.SetDataRowID(id);
        view.Load(true);
        // The argument is false for the first printed result and true for those after it.
        view.Print(!first);
        first = false;
    }
}

void TfrmLabResultOverView::RefreshData()
{
    ReportingFailures([this] { Reload(); });
}

// Neither the module nor the id is looked at, so any reported change reloads the list. The
// preview's id is cleared first because the content may differ although the same result is still
// selected.
void TfrmLabResultOverView::DoDataRowChanged(TModuleID, int)
{
    m_previewDataRowId = -1;
    ReportingFailures([this] {
        Reload();
        UpdatePreview();
    });
}

void TfrmLabResultOverView::DoDataRowSigned(TModuleID, int)
{
    RefreshData();
}

void TfrmLabResultOverView::DoDataRowAdded(TModuleID, int)
{
    RefreshData();
}

void TfrmLabResultOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    // The preview was filled under the old style; clearing the id makes it fill again for the same
    // result.
    m_previewDataRowId = -1;
    ReportingFailures([this] { UpdatePreview(); });
}

// Adds links for the ticked rows, or for the selected row when none are ticked, to those the base
// class gives. Rows without an id are skipped, and the journal type comes from the row, not from
// the party, as the list can hold results from other types.
void TfrmLabResultOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    QList<TZVTreeListRow*> rows = CheckedRows();
    if (rows.isEmpty() && SelectedRow())
        rows << SelectedRow();
    for (const TZVTreeListRow* row : rows) {
        const int id = CellInt(row, colDataRowID);
        if (id < 0)
            continue;
        TZVDataRowLink& link = links.AddLink();
        link.DataRowID = id;
        link.JournalTypeID = CellInt(row, colJournalTypeID);
    }
}

} // namespace qor
