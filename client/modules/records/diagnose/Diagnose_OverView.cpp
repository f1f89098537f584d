/*
 * Shows a patient's diagnoses as a grouped list with a preview, and starts the actions on them:
 * new, repeat, edit, view, sign, discontinue, delete and print. LoadList fetches the diagnoses and
 * their complements through the facade and writes what the actions later need (row id, version,
 * journal type, chronic flag) into list cells, several of them in hidden columns. The actions read
 * those cells back, call the facade or run a module command, and announce changes with the
 * PostDataRow calls. Complement rows carry the id of the diagnosis above them plus a mark, so code
 * that acts on a row has to test the mark before it trusts the id. The list must be reloaded after
 * a write, because cells keep the values of the last load.
 */
#include "Diagnose_OverView.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DiagnoseFacade.h"
#include "DiagnoseListRows.h"
#include "DiagnoseRowTexts.h"
#include "Diagnose_Data.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "NoteToolBar.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ReportRunner.h"
#include "ZVCustomSettings.h"
#include "ZVCustomcxTreeList.h"
#include "ZVParty.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "uCancelDiagnose.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DiagnoseFacade::Fields;
using Column = TfrmDiagnoseOverView::TColumn;

// Repeat and Edit are both given tagEdit in BuildToolBar, so the tag alone does not tell these two
// buttons apart.
enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5, tagDiscontinue = 6 };

const QString kSortOrderSetting = QStringLiteral("SortOrder");
// Cell text in colComplement that sets a complement row apart; AddDiagnose leaves that cell unset.
// It is an internal mark, so it must not be translated.
const QString kComplementMark = QStringLiteral("YES");

struct ColumnDef {
    const char* caption;
    int width;
    bool shown;
};

// An entry's position is its column number, since SetupColumns applies entry n to column n; a new
// column must be put at the same place here and in TColumn. The captions are only marked for
// translation here and are translated when SetupColumns runs. Entries with shown set to false hold
// data for the code, not for the user.
const ColumnDef kColumns[TfrmDiagnoseOverView::kColumnCount] = {
    {QT_TRANSLATE_NOOP("TfrmDiagnoseOverView", "Date"), 100, true},
    {QT_TRANSLATE_NOOP("TfrmDiagnoseOverView", "Code"), 40, true},
    {QT_TRANSLATE_NOOP("TfrmDiagnoseOverView", "Diagnoses overview"), 300, true},
    {"", 124, true},
    {"", 20, false},
    {"", 20, false},
    {"", 20, false},
    {"", 60, false},
    {QT_TRANSLATE_NOOP("TfrmDiagnoseOverView", "Init"), 30, true},
    {QT_TRANSLATE_NOOP("TfrmDiagnoseOverView", "Sign"), 32, true},
    {"", 0, false},
    {QT_TRANSLATE_NOOP("TfrmDiagnoseOverView", "Comment"), 400, true},
    {"", 70, false},
    {"", 70, false},
    {"", 70, false},
    {"", 0, false},
    {"", 0, false},
    {"", 0, false},
    {"", 0, false},
};

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

bool IsComplementRow(const TZVTreeListRow& row)
{
    return CellText(&row, Column::colComplement) == kComplementMark;
}

// Empty or non-numeric text gives 0, not an error, so a missing version reads as version 0.
int Number(const TZVTreeListRow& row, Column column)
{
    return CellText(&row, column).toInt();
}

} // namespace

// One group of the list: which diagnoses it holds, its caption, whether it starts open and the
// kind text of its rows.
struct TfrmDiagnoseOverView::TPass {
    // A diagnosis belongs to the group only if both flags match: a chronic one that is
    // discontinued fails {true, false} and is taken by {true, true}.
    bool chronic;
    bool discontinued;
    const char* caption;
    bool expanded;
    // Reads the record the data set currently stands on, so it must be called while AddPass is at
    // the diagnosis in question.
    QString (*kindText)(const DataSet& diagnose);
};

namespace {

// Gives the label, the date, two spaces and the initials of the user who discontinued. Without a
// date the label is dropped too, and the two spaces and the initials remain.
QString DiscontinuedText(const DataSet& diagnose)
{
    const QString date = ShortDateOf(diagnose, kCanceledDate);
    const QString discontinued = date.isEmpty()
                                     ? QString()
                                     : QCoreApplication::translate("TfrmDiagnoseOverView", "Discontinued:") + u' ' + date;
    return discontinued + QStringLiteral("  ") + InitialsOfUser(diagnose.FieldByName(kCanceledBy).AsInteger());
}

// The main flag is tested first, so a diagnosis flagged both main and secondary is shown as main.
// With neither flag the kind cell is empty.
QString ContactKindText(const DataSet& diagnose)
{
    if (diagnose.FieldByName(kMainDia).AsBoolean())
        return QCoreApplication::translate("TfrmDiagnoseOverView", "Main diagnosis");
    if (diagnose.FieldByName(kSecDia).AsBoolean())
        return QCoreApplication::translate("TfrmDiagnoseOverView", "Secondary diagnosis");
    return QString();
}

} // namespace

// BuildToolBar and BuildOptions set the button, combo box and radio button members that
// UpdateToolBar, LoadList and Print use, so both run before the list's callbacks are connected.
TfrmDiagnoseOverView::TfrmDiagnoseOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList, QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich(this), QStringLiteral("frmPreview")))
{
    StartOverview(tr("Diagnoses"), QStringLiteral("btnAvbryt"));
    SetModuleId(TModuleID::miDiagnose);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    BuildToolBar();
    PreViewSlide()->SetAutoConstraints(30);
    PreViewSlide()->SetMaxAutoConstraints(80);
    PlaceBelowSlideTop(*m_preview);
    PlaceOverviewList(*m_list, BuildOptions(), m_preview);
    SetupColumns();
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateToolBar(); },
                                  .open = [this] { return OpenView(); },
                                  .showPreview = [this] { ReportingFailures([this] { ShowPreview(); }); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
    m_list->SetOnContextPopup([this] { UpdateToolBar(); });
    // A complement shares its diagnosis's row id, so a checked complement would stand for the
    // whole diagnosis. Refusing the check keeps the checked rows to real diagnoses.
    m_list->SetOnCanCheck([](TZVTreeListRow& row, bool& allow) { allow = !IsComplementRow(row); });
}

TfrmDiagnoseOverView::~TfrmDiagnoseOverView() = default;

TZVDiagnoseData& TfrmDiagnoseOverView::Module() const
{
    return DiagnoseModuleOf(*this);
}

void TfrmDiagnoseOverView::BuildToolBar()
{
    QToolBar& bar = *ToolBar();
    // The reference to the tool bar is good only because this lambda is used within the method; it
    // must not be stored in a connection.
    const auto button = [&bar](const char* name, const QString& caption, int tag) {
        QToolButton* added = AddTextToolButton(bar, QString::fromLatin1(name), caption);
        SetToolButtonTag(*added, tag);
        return added;
    };
    QToolButton* btnNew = button("btnNew", tr("&New"), tagNew);
    QToolButton* btnCopy = button("btnCopy", tr("&Repeat"), tagEdit);
    QToolButton* btnEdit = button("btnEdit", tr("&Edit"), tagEdit);
    QToolButton* btnView = button("btnView", tr("&View"), tagView);
    QToolButton* btnSign = button("btnSign", tr("Si&gn"), tagSign);
    m_btnCancel = button("btnCancel", tr("Discontinue..."), tagDiscontinue);
    QToolButton* btnDelete = button("btnDelete", tr("&Delete"), tagDelete);
    AddSettingsButton(tr("Se&ttings..."));
    // Turns a method into a click handler that runs inside ReportingFailures. The inner lambda
    // captures by value because it outlives this method.
    const auto failing = [this](void (TfrmDiagnoseOverView::*action)()) {
        return [this, action] { ReportingFailures([this, action] { (this->*action)(); }); };
    };
    connect(btnNew, &QToolButton::clicked, this, [this] { NewDiagnose(false); });
    connect(btnCopy, &QToolButton::clicked, this, [this] { NewDiagnose(true); });
    connect(btnEdit, &QToolButton::clicked, this, [this] {
        // An id below 0 means that no data row is focused, and then no edit command is sent.
        if (const int id = SelectedDataRowID(); id >= 0)
            Run(TModuleCommand::mcEdit, TViewState::vsEdit, id);
    });
    connect(btnView, &QToolButton::clicked, this, [this] { OpenView(); });
    connect(btnSign, &QToolButton::clicked, this, failing(&TfrmDiagnoseOverView::SignRows));
    connect(m_btnCancel, &QToolButton::clicked, this, failing(&TfrmDiagnoseOverView::Discontinue));
    connect(btnDelete, &QToolButton::clicked, this, failing(&TfrmDiagnoseOverView::DeleteRows));
}

QWidget* TfrmDiagnoseOverView::BuildOptions()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto heading = [panel, layout](const QString& text, const char* name) {
        layout->addWidget(Named(new QLabel(text, panel), QString::fromLatin1(name)));
        auto* bevel = new QFrame(panel);
        bevel->setFrameShape(QFrame::HLine);
        bevel->setFrameShadow(QFrame::Sunken);
        layout->addWidget(bevel);
    };
    heading(tr("Printouts"), "Label1");
    m_cbxPrints = Named(new QComboBox(panel), QStringLiteral("cbxPrints"));
    // The print kind travels as item data and Print reads it from there, so the entries can be
    // reordered or translated without changing which report is chosen.
    m_cbxPrints->addItem(tr("All diagnoses"), int(TDiagnosePrintKind::AllRows));
    m_cbxPrints->addItem(tr("Chronic diagnoses"), int(TDiagnosePrintKind::Chronic));
    m_cbxPrints->addItem(tr("Contact diagnoses"), int(TDiagnosePrintKind::Contact));
    m_cbxPrints->setCurrentIndex(0);
    layout->addWidget(m_cbxPrints);
    heading(tr("Sort order "), "Label2");
    m_rdoDescending = Named(new QRadioButton(tr("Date descending"), panel), QStringLiteral("rdoDescending"));
    m_rdoAscending = Named(new QRadioButton(tr("Date ascending"), panel), QStringLiteral("rdoAscending"));
    for (QRadioButton* order : {m_rdoDescending, m_rdoAscending}) {
        layout->addWidget(order);
        // clicked is emitted for a user's click but not by setChecked, so restoring the saved
        // order in LoadUserSettings does not reload the list through this connection.
        connect(order, &QRadioButton::clicked, this, [this] { ReportingFailures([this] { Refresh(); }); });
    }
    layout->addStretch();
    return panel;
}

void TfrmDiagnoseOverView::SetupColumns()
{
    m_list->SetColCount(kColumnCount);
    for (int index = 0; index < kColumnCount; ++index) {
        TZVTreeListColumn& column = *m_list->GetColumn(index);
        column.SetCaption(tr(kColumns[index].caption));
        column.SetWidth(kColumns[index].width);
        column.SetVisible(kColumns[index].shown);
    }
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
}

void TfrmDiagnoseOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    // LoadList fails without a party or when the facade returns no data sets. There is nothing to
    // show then, so the frame closes before any selection or tool bar work.
    if (!LoadList()) {
        CloseFrame();
        return;
    }
    m_list->SelectFirstRow();
    UpdateToolBar();
    m_list->FitColumns();
}

void TfrmDiagnoseOverView::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    const TZVFrameBusyScope busy(*this);
    // Ascending is the default when no order has been saved.
    const bool descending = TZVCustomSettings(&item).ReadBool(kSortOrderSetting, false);
    (descending ? m_rdoDescending : m_rdoAscending)->setChecked(true);
}

void TfrmDiagnoseOverView::SaveUserSettings(TRegItem& item)
{
    TZVSlideFrame::SaveUserSettings(item);
    TZVCustomSettings(&item).WriteBool(kSortOrderSetting, m_rdoDescending->isChecked());
}

// Can be null when no row is focused; callers test the pointer, or first make sure that a valid
// row id is selected.
const TZVTreeListRow* TfrmDiagnoseOverView::FocusedRow() const
{
    return m_list->GetRow(m_list->GetSelectedIndex());
}

int TfrmDiagnoseOverView::SelectedDataRowID() const
{
    return FocusedDataRowID(*m_list, colDataRowID);
}

// Needs an enabled row, meaning one of the party's own journal type, and a filled journal type
// cell. Complement rows have that cell filled as well, so they pass this test.
bool TfrmDiagnoseOverView::SelectedRowEditable() const
{
    const TZVTreeListRow* row = FocusedRow();
    return row && row->GetEnabled() && !CellText(row, colJournalTypeID).isEmpty();
}

// Rebuilds the whole list and then restores the selection. Returns false if there is no party,
// which leaves the old rows in place, or if a data set is missing, which leaves the list empty
// because it has been cleared by then.
bool TfrmDiagnoseOverView::LoadList()
{
    if (!Party())
        return false;
    const TZVFrameBusyScope busy(*this);
    m_list->BeginUpdate();
    // Ends the update on each way out, including the early return below and an exception from the
    // facade call. Without it the list would stay in its update state.
    struct EndUpdate {
        TZVTreeList& list;
        ~EndUpdate() { list.EndUpdate(); }
    } endUpdate{*m_list};
    // Id and index have to be read before Clear, which removes the row they come from.
    const int selectedID = SelectedDataRowID();
    const int selectedIndex = m_list->GetSelectedIndex();
    m_list->Clear();
    auto [diagnoses, complements] = FacadeProxy::Call(Module().Session(), DiagnoseFacade::GetPatientDiagnoses, PartyPatientID(),
                                                      Party()->JournalTypeID());
    if (!diagnoses || !complements)
        return false;
    // With neither button checked the rows keep the order in which the facade delivered them.
    // Sorting the data set once is enough, as each pass walks it in that order.
    if (m_rdoAscending->isChecked() || m_rdoDescending->isChecked())
        diagnoses->SetSort(m_rdoDescending->isChecked() ? QStringLiteral("DataDate DESC") : QStringLiteral("DataDate ASC"));
    // The order here is the order of the groups in the list. Discontinued chronic diagnoses start
    // collapsed, the other two groups open.
    static const TPass kPasses[] = {
        {true, false, QT_TRANSLATE_NOOP("TfrmDiagnoseOverView", "Chronic diagnoses"), true, &DiagnoseListRows::SinceText},
        {true, true, QT_TRANSLATE_NOOP("TfrmDiagnoseOverView", "Discontinued chronic diagnoses"), false, &DiscontinuedText},
        {false, false, QT_TRANSLATE_NOOP("TfrmDiagnoseOverView", "Contact diagnoses"), true, &ContactKindText},
    };
    for (const TPass& pass : kPasses)
        AddPass(pass, *diagnoses, *complements);
    m_list->FitColumnToContent(colDate);
    // Complement codes run longer than the column's width.
    m_list->WidenColumnsToContent({colCode});
    m_list->ExpandMarkedRows();
    // The same diagnosis is selected again if it is still listed. Otherwise the old position is
    // used, limited to the last row: with index 7 and 5 rows left, row 4 is selected.
    const int found = selectedID >= 0 ? m_list->FindRow(colDataRowID, QString::number(selectedID)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (selectedIndex >= 0 && m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(std::min(selectedIndex, m_list->GetRowCount() - 1));
    return true;
}

// Walks all diagnoses and adds those that match the pass. Complements are added directly after
// their diagnosis, in the same group and at the same level; Discontinue relies on this order to
// collect them.
void TfrmDiagnoseOverView::AddPass(const TPass& pass, DataSet& diagnoses, DataSet& complements)
{
    TZVTreeListRow* group = nullptr;
    for (diagnoses.First(); !diagnoses.Eof(); diagnoses.Next()) {
        if (DiagnoseListRows::IsChronic(diagnoses) != pass.chronic ||
            DiagnoseRowTexts::IsDiscontinued(diagnoses) != pass.discontinued)
            continue;
        // The caption row is created at the first match, so a pass without diagnoses leaves no
        // empty group behind.
        if (!group)
            group = AddGroupRow(*m_list, nullptr, tr(pass.caption), 0, pass.expanded);
        AddDiagnose(*group, pass, diagnoses);
        DiagnoseListRows::ForEachComplement(complements, DiagnoseListRows::DataRowID(diagnoses), [&](const DataSet& complement) {
            AddComplement(*group, diagnoses, complement);
            return true;
        });
    }
}

// Fills the visible cells and also the hidden ones that the actions read later. A cell left out
// here does not fail at once but reads as empty text, or as 0 through Number.
void TfrmDiagnoseOverView::AddDiagnose(TZVTreeListRow& group, const TPass& pass, const DataSet& diagnose)
{
    TZVTreeListRow& row = *group.AddChildRow(ShortDateOf(diagnose, QStringLiteral("DataDate")));
    SetCellText(row, colCode, Text(diagnose, kCode).trimmed());
    SetCellText(row, colName, Text(diagnose, kName).trimmed());
    SetCellText(row, colKind, pass.kindText(diagnose));
    SetCellText(row, colChronic, DiagnoseListRows::IsChronic(diagnose) ? QStringLiteral("1") : QStringLiteral("0"));
    SetCellText(row, colChronicYear, Text(diagnose, kChronicYear));
    const int owner = diagnose.FieldByName(QStringLiteral("OwnedBy")).AsInteger();
    SetCellText(row, colInit, InitialsOfUser(owner));
    SetSignStateCell(row, colSign, diagnose);
    SetCellText(row, colVersion, Text(diagnose, QStringLiteral("Version")));
    SetCellText(row, colComment, DiagnoseListRows::OneLineComment(diagnose));
    // The stored comment with its line breaks, for the discontinue dialog.
    row.SetData(Text(diagnose, kComment));
    SetCellText(row, colDataRowID, QString::number(DiagnoseListRows::DataRowID(diagnose)));
    const int journalTypeID = diagnose.FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
    SetCellText(row, colJournalTypeID, QString::number(journalTypeID));
    SetCellText(row, colOwnedBy, QString::number(owner));
    // UpdateToolBar takes text in this cell as a sign that the diagnosis is already discontinued,
    // and then disables the Discontinue button.
    if (DiagnoseRowTexts::IsDiscontinued(diagnose))
        SetCellText(row, colCancelDataRowID, Text(diagnose, kCancelDataRowID));
    SetCellText(row, colCanceledBy, Text(diagnose, kCanceledBy));
    SetCellText(row, colCanceledDate, Text(diagnose, kCanceledDate));
    // Rows from another journal type stay visible but disabled, which also makes
    // SelectedRowEditable return false for them.
    row.SetEnabled(journalTypeID == Party()->JournalTypeID());
}

// Code and name come from the complement, but row id and journal type from the diagnosis, so
// opening or previewing this row leads to the diagnosis. The date, kind and version cells are not
// set here.
void TfrmDiagnoseOverView::AddComplement(TZVTreeListRow& group, const DataSet& diagnose, const DataSet& complement)
{
    TZVTreeListRow& row = *group.AddChildRow(QString());
    SetCellText(row, colCode, Text(complement, kCode).trimmed());
    SetCellText(row, colName, Text(complement, kName).trimmed());
    // With "0" here UpdateToolBar disables Discontinue on complement rows, even when their
    // diagnosis is chronic.
    SetCellText(row, colChronic, QStringLiteral("0"));
    SetCellText(row, colDataRowID, QString::number(DiagnoseListRows::DataRowID(diagnose)));
    const int journalTypeID = diagnose.FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
    SetCellText(row, colJournalTypeID, QString::number(journalTypeID));
    SetCellText(row, colComplement, kComplementMark);
    row.SetEnabled(journalTypeID == Party()->JournalTypeID());
}

void TfrmDiagnoseOverView::Refresh()
{
    // While the frame is not idle the request is dropped, not queued.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    LoadList();
    if (m_list->GetGrid().isEnabled())
        m_list->setFocus();
    UpdateToolBar();
}

void TfrmDiagnoseOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Refresh();
}

void TfrmDiagnoseOverView::DoDataRowChanged(TModuleID, int)
{
    // The changed diagnosis may be the one already in the preview. Forgetting its id makes
    // ShowPreview fill the preview again instead of returning early.
    m_lastPreviewID = -1;
    Refresh();
    ShowPreview();
}

void TfrmDiagnoseOverView::DoDataRowSigned(TModuleID, int)
{
    Refresh();
}

void TfrmDiagnoseOverView::DoDataRowAdded(TModuleID, int)
{
    Refresh();
}

void TfrmDiagnoseOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmDiagnoseOverView::UpdateToolBar()
{
    if (!Party())
        return;
    const bool rows = m_list->GetRowCount() > 0;
    const int id = rows ? SelectedDataRowID() : -1;
    // With an empty list the row id is -1 and canEdit is false, so the states are worked out as
    // for no selected row.
    const OverviewToolBarState states = UpdateOverviewToolBar(
        {.party = Party()->Rights(), .canEdit = rows && SelectedRowEditable(), .rowId = id, .moduleId = TModuleID::miDiagnose});
    ApplyToolButtonStates(*ToolBar(), states);
    const TZVTreeListRow* focused = FocusedRow();
    // Must follow ApplyToolButtonStates, since it narrows the state set there: it can only switch
    // the button off. A row with "1" in colChronic and an empty colCancelDataRowID keeps the state
    // it was given. Testing id first also avoids reading cells when no data row is focused.
    if (id >= 0 && (CellText(focused, colChronic) != QStringLiteral("1") || !CellText(focused, colCancelDataRowID).isEmpty()))
        m_btnCancel->setEnabled(false);
    // Complement rows have no version text, so no link can be copied while one is focused.
    SetCanCopyLink(id >= 0 && !CellText(focused, colVersion).isEmpty());
}

// The preview is filled only when another diagnosis is selected. Moving from a diagnosis to its
// own complement keeps the same id, so nothing is loaded again.
void TfrmDiagnoseOverView::ShowPreview()
{
    const int id = SelectedDataRowID();
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        // Forgetting the id here ensures that the same diagnosis is loaded afresh once the preview
        // is opened again.
        m_lastPreviewID = -1;
        return;
    }
    if (id == m_lastPreviewID)
        return;
    const TZVFrameBusyScope busy(*this);
    m_lastPreviewID = id;
    Module().FillPreview(*m_preview, id, -1);
}

// Sends the request as command text instead of opening a frame directly. A row id of -1 goes with
// mcNew, where no stored row exists yet.
void TfrmDiagnoseOverView::Run(TModuleCommand command, TViewState viewState, int dataRowID)
{
    TZVOpenModuleCommand text;
    text.SetModuleID(ModuleIDToInt(TModuleID::miDiagnose));
    text.SetCommand(command);
    text.ParamCommand().SetViewState(viewState);
    text.ParamCommand().SetDataRowID(dataRowID);
    ExecuteCommand(this, text.ToString());
}

// The result tells the caller whether there was a data row to open; on a group row or an empty
// list no command is sent.
bool TfrmDiagnoseOverView::OpenView()
{
    const int id = SelectedDataRowID();
    if (id < 0)
        return false;
    Run(TModuleCommand::mcView, TViewState::vsView, id);
    return true;
}

// Runs act for the diagnosis rows among those to act on. A complement row brings up the message
// instead and does not stop the rows after it.
void TfrmDiagnoseOverView::ForEachDiagnoseRow(const QString& complementMessage,
                                              const std::function<void(const TZVTreeListRow&)>& act)
{
    for (const TZVTreeListRow* row : RowsToActOn(*m_list, colDataRowID)) {
        if (IsComplementRow(*row))
            ShowMessageDlg(complementMessage, MsgDlgType::mtInformation, mbOK);
        else
            act(*row);
    }
}

void TfrmDiagnoseOverView::PrepareCopy()
{
    QList<int>& copies = Module().CopyDataRowIDs();
    // The list belongs to the module and outlives this call, so ids from an earlier Repeat must be
    // removed first.
    copies.clear();
    ForEachDiagnoseRow(tr("You cannot copy complementary diagnosis."),
                       [&copies](const TZVTreeListRow& row) { copies << Number(row, colDataRowID); });
    // The checks are removed after the ids have been taken, so the next action does not silently
    // work on the same rows again.
    for (TZVTreeListRow* checked : CheckedDataRows(*m_list, colDataRowID))
        checked->SetChecked(false);
}

void TfrmDiagnoseOverView::NewDiagnose(bool copy)
{
    if (copy) {
        PrepareCopy();
        // Nothing is left to copy if, for example, only a complement was selected; the user has
        // had the message, and no empty new diagnosis is opened.
        if (Module().CopyDataRowIDs().isEmpty())
            return;
    }
    // Repeat and New run the same command. What sets Repeat apart is the id list that PrepareCopy
    // has just filled in the module.
    Run(TModuleCommand::mcNew, TViewState::vsNew, -1);
}

void TfrmDiagnoseOverView::SignRows()
{
    const FacadeSession session = Module().Session();
    ForEachDiagnoseRow(tr("You cannot sign complementary diagnosis."), [&](const TZVTreeListRow& row) {
        const int id = Number(row, colDataRowID);
        // The version sent is the one from the list's last load, not one fetched now.
        FacadeProxy::Call(session, DiagnoseFacade::SignDiagnose, id, Number(row, colVersion));
        PostDataRowSigned(id);
    });
    Refresh();
}

void TfrmDiagnoseOverView::DeleteRows()
{
    const TZVTreeListRow* focused = FocusedRow();
    // The focused row counts only when nothing is checked. With checked rows the deletion concerns
    // those, even if the focus is on a complement.
    if (CheckedDataRows(*m_list, colDataRowID).isEmpty() && focused && IsComplementRow(*focused)) {
        ShowMessageDlg(tr("You cannot delete complementary diagnosis."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // From here on the work uses ids, not row pointers, so it does not depend on rows that a
    // reload would replace.
    const TRowIds ids = ConfirmedRowsToDelete(*m_list, colDataRowID);
    if (ids.empty())
        return;
    for (const int id : ids)
        DeleteDiagnoseRow(id);
    Refresh();
    ShowPreview();
}

// Fetches the diagnosis with its complements, deletes them in the local data sets and hands both
// to SaveDiagnose in one call. If the diagnosis is not in the fetched data, the method returns
// without saving or announcing anything.
void TfrmDiagnoseOverView::DeleteDiagnoseRow(int dataRowID)
{
    const FacadeSession session = Module().Session();
    auto [diagnose, complements] = FacadeProxy::Call(session, DiagnoseFacade::GetDiagnose, dataRowID);
    if (!diagnose->Locate(QStringLiteral("DataRowId"), dataRowID))
        return;
    diagnose->Delete();
    // Delete leaves the data set on the record that followed, so Next is called only when nothing
    // was deleted; calling it in both cases would skip the record after each deletion.
    for (complements->First(); !complements->Eof();) {
        if (complements->FieldByName(kDataRowId).AsInteger() == dataRowID)
            complements->Delete();
        else
            complements->Next();
    }
    FacadeProxy::Call(session, DiagnoseFacade::SaveDiagnose, *diagnose, *complements);
    PostDataRowDeleted(dataRowID);
}

void TfrmDiagnoseOverView::Discontinue()
{
    const TZVTreeListRow* focused = FocusedRow();
    if (!focused || focused->GetIsGroup())
        return;
    if (IsComplementRow(*focused)) {
        ShowMessageDlg(tr("You cannot discontinue complementary diagnosis."), MsgDlgType::mtInformation, mbOK);
        return;
    }
    if (CellText(focused, colChronic) != QStringLiteral("1"))
        return;
    // Id and version are copied before the dialog opens, and the row itself is not read again
    // afterwards.
    const int id = Number(*focused, colDataRowID);
    const int version = Number(*focused, colVersion);
    TfrmCancelDia dialog(this);
    // Uses the comment stored with the row, which keeps its line breaks; the comment cell holds
    // the one-line form.
    dialog.SetComment(focused->GetData().toString().trimmed());
    dialog.SetCode(CellText(focused, colCode));
    dialog.SetDiagnosis(CellText(focused, colName));
    dialog.SetSince(CellText(focused, colChronicYear));
    // Complements stand right below their diagnosis and share its id. With the diagnosis in row 4,
    // its complements in 5 and 6 and another diagnosis in 7, the loop adds two complements and
    // stops at 7.
    for (int index = m_list->GetSelectedIndex() + 1; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* next = m_list->GetRow(index);
        if (!IsComplementRow(*next) || Number(*next, colDataRowID) != id)
            break;
        dialog.AddComplement(CellText(next, colCode), CellText(next, colName));
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    FacadeProxy::Call(Module().Session(), DiagnoseFacade::CancelDiagnose, id, version, Party()->CareLiable().ID(),
                      Party()->GetDataDate(), dialog.Comment());
    PostDataRowChanged(id);
    PostDataRowAdded();
    Refresh();
    ShowPreview();
}

void TfrmDiagnoseOverView::Print()
{
    const FacadeSession session = Module().Session();
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colDataRowID);
    // Without checked rows a whole list is printed, fetched anew and chosen by the combo box. With
    // checked rows the combo box is ignored and a card is printed for each diagnosis.
    if (checked.isEmpty()) {
        auto [diagnoses, complements] = FacadeProxy::Call(session, DiagnoseFacade::GetPatientDiagnoses, PartyPatientID(),
                                                          Party()->JournalTypeID());
        const auto kind = TDiagnosePrintKind(m_cbxPrints->currentData().toInt());
        // Any kind other than chronic or contact falls through to the report for all diagnoses.
        const QString report = kind == TDiagnosePrintKind::Chronic   ? kDiagnoseList2Report
                               : kind == TDiagnosePrintKind::Contact ? kDiagnoseList3Report
                                                                     : kDiagnoseList1Report;
        Module().PrintDiagnoses(report, kind, false, complements.get(), *diagnoses);
        return;
    }
    QList<int> ids;
    for (const TZVTreeListRow* row : checked)
        ids << Number(*row, colDataRowID);
    PrintCards(ids, [&](int id, bool directPrint) {
        auto [diagnose, complements] = FacadeProxy::Call(session, DiagnoseFacade::GetDiagnose, id);
        return Module().PrintDiagnoses(kDiagnoseCard1Report, TDiagnosePrintKind::Card, directPrint, complements.get(), *diagnose);
    });
}

void TfrmDiagnoseOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    const int patientID = PartyPatientID();
    // Complement rows give the message and no link, since their id would point to the diagnosis
    // instead of the complement.
    ForEachDiagnoseRow(tr("You cannot copy complementary diagnosis."), [&](const TZVTreeListRow& row) {
        TZVDataRowLink& link = links.AddLink();
        link.DataRowID = Number(row, colDataRowID);
        link.JournalTypeID = Number(row, colJournalTypeID);
        link.PatientID = patientID;
    });
}

} // namespace qor
