/*
 * Lists the cases of a unit in a tree of status headings, case-type headings and case rows, and
 * runs the toolbar's commands on the focused or checked rows. InitializeFrame fills the two
 * choices before LoadCases reads them; later choices, deletions and data-row events go through
 * RefreshCases, which rebuilds the whole tree. Each case row carries its case id, patient id and
 * journal type in untitled columns. The commands read these back as text through FocusedCell, so a
 * focused heading, or no focus, comes out as an empty string.
 */
#include "Case_MyWorkOverView.h"

#include "CodeNumberHandler.h"
#include "Case_Data.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ModuleParamCommand.h"
#include "JournalCommand.h"
#include "OpenModuleCommand.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "ZvTerm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;

constexpr int kViewTag = 3;

// A null date gives an empty cell, so a case without an end date shows nothing under "Ended".
QString ShortDate(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).IsNull() ? QString() : DateToShortStr(false, rows.FieldByName(field).AsDateTime());
}

} // namespace

TfrmCaseMyWorkOverView::TfrmCaseMyWorkOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    SetModuleId(TModuleID::micaseplan);
    SetCanPrint(true);
    SetCanRefresh(true);
    SetHelpContext(this, kHelpContext);
    KeepPreviewState();
    BuildControls();
}

void TfrmCaseMyWorkOverView::BuildControls()
{
    StartOverview(tr("Case"), QStringLiteral("btnCancel"));
    QToolBar& bar = *ToolBar();
    QToolButton* add = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("&New"));
    QToolButton* edit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    QToolButton* view = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    QToolButton* remove = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    QToolButton* casebook = AddTextToolButton(bar, QStringLiteral("btnOpenCasebook"), tr("Open casebook"));
    QToolButton* settings = AddSettingsButton(tr("Settings..."));
    view->setProperty("tag", kViewTag);
    connect(add, &QToolButton::clicked, this,
            [this] { CaseModule(*this).RunCaseCommand(*this, TModuleCommand::mcNew, TViewState::vsNew); });
    connect(edit, &QToolButton::clicked, this, [this] {
        if (!FocusedCell(colCaseId).isEmpty())
            CaseModule(*this).RunCaseCommand(*this, TModuleCommand::mcEdit, TViewState::vsEdit,
                                             {{QStringLiteral("CaseGUID"), FocusedCell(colCaseId)}});
    });
    connect(view, &QToolButton::clicked, this, &TfrmCaseMyWorkOverView::OpenSelectedCase);
    connect(remove, &QToolButton::clicked, this, &TfrmCaseMyWorkOverView::DeleteCases);
    connect(casebook, &QToolButton::clicked, this, &TfrmCaseMyWorkOverView::OpenCasebook);
    connect(settings, &QToolButton::clicked, this, [this] { ShowSettings(QString()); });

    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    m_preview = Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("frmPreview"));
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& command, int) { ExecuteCommand(this, command); });
    PlaceOverviewList(*m_treeList, BuildSelectionPanel(), m_preview);
    ConnectOverviewRows(*m_treeList, {.updateButtons = [this] { UpdateToolButtons(); },
                                      .open =
                                          [this] {
                                              // The answer is taken before OpenSelectedCase runs,
                                              // so it describes the row that was focused at the
                                              // call, whatever opening does to the focus.
                                              const bool opens = !FocusedCell(colCaseId).isEmpty();
                                              OpenSelectedCase();
                                              return opens;
                                          },
                                      .showPreview = [this] { ShowPreview(); },
                                      .selection = TPreviewSelection::TimerWhileOpen});
    QList<TZVTreeList::ColumnDef> columns = {{tr("Case types"), 70},     {tr("Patient ID"), 85}, {tr("Name"), 120},
                                             {tr("Case name"), 70},      {tr("Started"), 70},    {tr("Ended"), 70},
                                             {tr("Care provider"), 120}, {tr("Casebook"), 70},   {tr("Comment"), 100}};
    // The nine definitions above are filled up with untitled ones of width 0 to kColumnCount,
    // which is 13, so four are added, for colCaseId to colJournalType. The definitions must keep
    // the order of the Column enum, because the cells are addressed by its values.
    while (columns.size() < kColumnCount)
        columns.append({QString(), 0, false});
    m_treeList->SetColumns(columns);
    m_treeList->GetColumn(colComment)->SetAutoWidth(true);
    m_treeList->SetOptions(tgoChecked);
}

QWidget* TfrmCaseMyWorkOverView::BuildSelectionPanel()
{
    auto* panel = Named(new QWidget(SlidePanel()->Client()), QStringLiteral("SlideScrollBox"));
    auto* selection = new QGroupBox(tr("Selection"), panel);
    m_cmbcareliables = Named(new QComboBox(selection), QStringLiteral("cmbcareliables"));
    m_cmbCaseTypes = Named(new QComboBox(selection), QStringLiteral("cmbCaseTypes"));
    auto* selectionLayout = new QVBoxLayout(selection);
    selectionLayout->addWidget(new QLabel(tr("Care provider:"), selection));
    selectionLayout->addWidget(m_cmbcareliables);
    selectionLayout->addWidget(new QLabel(tr("Case type:"), selection));
    selectionLayout->addWidget(m_cmbCaseTypes);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(selection);
    layout->addStretch();
    // activated is emitted for a choice by the user only, so the setCurrentIndex calls in
    // FillSelections start no reload.
    connect(m_cmbcareliables, &QComboBox::activated, this, [this](int index) {
        // Entry 0 is "Show all". From entry 1 on LoadCases asks for the cases of one care
        // provider. The flag has to be set before the reload that reads it.
        m_allCareliables = index <= 0;
        RefreshCases();
    });
    connect(m_cmbCaseTypes, &QComboBox::activated, this, &TfrmCaseMyWorkOverView::RefreshCases);
    return panel;
}

// Finds the button by its object name among the frame's descendants. An unknown name throws, so
// callers get a reference and need no null check.
QToolButton& TfrmCaseMyWorkOverView::Button(const QString& name) const
{
    auto* button = findChild<QToolButton*>(name);
    if (!button)
        throw Exception(QStringLiteral("The case overview has no button ") + name);
    return *button;
}

void TfrmCaseMyWorkOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_treeList->ApplyWorkspaceColors();
    // Goes together with FillSelections, which puts the combo box back on "Show all". LoadCases
    // picks its facade call by this flag and not by the combo box's index, so the two must agree.
    m_allCareliables = true;
    FillSelections();
    LoadCases();
    m_treeList->SelectFirstRow();
    m_treeList->FitColumns();
    UpdateToolButtons();
}

void TfrmCaseMyWorkOverView::FillSelections()
{
    const FacadeSession session = CaseModule(*this).Session();
    m_cmbcareliables->clear();
    m_cmbcareliables->addItem(tr("Show all"), 0);
    const FacadeDataSet careliables = FacadeProxy::Call(session, GetCareliables, SessionFrameData().UnitID());
    for (careliables->First(); !careliables->Eof(); careliables->Next())
        m_cmbcareliables->addItem(careliables->FieldByName(kName).AsString(), careliables->FieldByName(kUserID).AsInteger());
    m_cmbcareliables->setCurrentIndex(0);
    m_cmbCaseTypes->clear();
    // The item data 0 means no restriction: LoadCases filters by type only when the chosen id is
    // above 0.
    m_cmbCaseTypes->addItem(tr("Show all"), 0);
    const FacadeDataSet types = FacadeProxy::Call(session, GetCaseTypes);
    for (types->First(); !types->Eof(); types->Next())
        m_cmbCaseTypes->addItem(types->FieldByName(kTermName).AsString(), types->FieldByName(kTermID).AsInteger());
    m_cmbCaseTypes->setCurrentIndex(0);
}

TZVTreeListRow* TfrmCaseMyWorkOverView::AddHeading(int level, bool expanded, const QString& caption, bool coloured)
{
    TZVTreeListRow* heading = m_treeList->AddRow(level, expanded, caption);
    // The group mark is what keeps headings out of FocusedRow and CheckedCaseIds, and so out of
    // every command on cases.
    heading->SetIsGroup(true);
    QFont bold = heading->GetFont();
    bold.setBold(true);
    heading->SetFont(bold);
    if (coloured) {
        const TZVDivWorkSpaceColor& colors = SessionFrameData().FramesetColor().GetDivWorkSpaceColor();
        heading->SetColor(colors.GetGroupRowColor());
        heading->SetFontColor(colors.GetGroupRowTextColor());
    }
    return heading;
}

// Adds the case under the recordset's cursor at level 2, below its status (0) and type (1)
// headings. It must not move the cursor, because LoadCases is still looping over the same
// recordset.
void TfrmCaseMyWorkOverView::AddCaseRow(const DataSet& cases)
{
    TZVFrameData& frameData = SessionFrameData();
    TZVTreeListRow* row = m_treeList->AddRow(2, false, QString());
    // Two texts are changed on their way into the cells. The care provider text loses its last
    // character, "A,B," becoming "A,B"; taking the smaller of 1 and the length keeps an empty text
    // within what chopped accepts. In the comment a CR LF pair becomes one space, so that it fits
    // on one line.
    const auto set = [row](Column column, const QString& text) { row->GetCell(column)->SetText(text); };
    set(colPatientID, FormatCodeNumber(cases.FieldByName(kCodeNumber).AsString(), cases.FieldByName(kCodeNumberType).AsString(),
                                       cases.FieldByName(kBirthDate).AsDateTime()));
    set(colName, cases.FieldByName(kPatientName).AsString());
    set(colCaseName, cases.FieldByName(kName).AsString());
    set(colStarted, ShortDate(cases, kStartDate));
    set(colEnded, ShortDate(cases, kEndDate));
    set(colCareProvider, cases.FieldByName(kCareliable)
                             .AsString()
                             .chopped(std::min<qsizetype>(1, cases.FieldByName(kCareliable).AsString().size())));
    set(colCasebook, frameData.GetCaseBookName(cases.FieldByName(kJournalTypeID).AsInteger()));
    set(colComment,
        QString(cases.FieldByName(kComment).AsString()).remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    set(colCaseId, cases.FieldByName(kCaseId).AsString());
    set(colPatient, cases.FieldByName(kPatientID).AsString());
    set(colJournalType, cases.FieldByName(kJournalTypeID).AsString());
}

void TfrmCaseMyWorkOverView::LoadCases()
{
    const TZVFrameBusyScope busy(*this);
    m_treeList->BeginUpdate();
    m_treeList->Clear();
    // EndUpdate has to follow BeginUpdate also when a facade call throws, or the list would be
    // left in the middle of its update. The exception still reaches the caller.
    try {
        const FacadeSession session = CaseModule(*this).Session();
        const int unitId = SessionFrameData().UnitID();
        FacadeDataSet cases = m_allCareliables ? FacadeProxy::Call(session, GetUnitCases, unitId, 0)
                                               : FacadeProxy::Call(session, GetCareliableCases, unitId, 0,
                                                                   m_cmbcareliables->currentData().toInt());
        // The loops below add rows in the order of the recordset, so this sort decides the order
        // of the cases under each type heading.
        cases->SetSort(QStringLiteral("StartDate ASC"));
        const int chosenType = m_cmbCaseTypes->currentData().toInt();
        const std::pair<int, QString> statuses[] = {{csActive, tr("Active")}, {csPending, tr("Pending")}, {csEnded, tr("Ended")}};
        for (const auto& [status, caption] : statuses) {
            // All three status headings are added, even without cases below them; only "Active" is
            // added as expanded.
            AddHeading(0, status == csActive, caption, true);
            // Type headings in the order of their ids, the cases without a type last.
            QList<int> types;
            bool untyped = false;
            for (cases->First(); !cases->Eof(); cases->Next()) {
                const int type = cases->FieldByName(kType).AsInteger();
                // With type 7 chosen, a case of type 3 and a case without a type are both passed
                // over; with 0 chosen the type is not looked at.
                if (cases->FieldByName(kStatus).AsInteger() != status || (chosenType > 0 && type != chosenType))
                    continue;
                if (type <= 0)
                    untyped = true;
                else if (!types.contains(type))
                    types.append(type);
            }
            std::sort(types.begin(), types.end());
            // The 0 is added after sorting, as it would otherwise come first: the types 7 and 3
            // and an untyped case give the order 3, 7, 0.
            if (untyped)
                types.append(0);
            for (const int type : types) {
                // A case without a type, or with a type for which no term is found, gets a heading
                // with an empty caption.
                const TzvTerm* term = type > 0 ? SessionFrameData().GetTerm(type) : nullptr;
                AddHeading(1, true, term ? term->termName : QString(), false);
                // Runs through the recordset once more for each type heading, since it is sorted
                // by start date and not by type.
                for (cases->First(); !cases->Eof(); cases->Next())
                    if (cases->FieldByName(kStatus).AsInteger() == status && cases->FieldByName(kType).AsInteger() == type)
                        AddCaseRow(*cases);
            }
        }
    } catch (...) {
        m_treeList->EndUpdate();
        throw;
    }
    m_treeList->ExpandMarkedRows();
    m_treeList->EndUpdate();
    // The cases stand under two headings' indentation.
    m_treeList->WidenColumnsToContent({colPatientID, colStarted, colEnded});
}

void TfrmCaseMyWorkOverView::RefreshCases()
{
    // A refresh asked for while the frame is not idle is dropped, not queued for later.
    if (!IsIdle())
        return;
    m_treeList->GetGrid().ResetLastSelection();
    LoadCases();
    if (m_treeList->isEnabled())
        m_treeList->setFocus();
    UpdateToolButtons();
}

// Null both for a heading and for no selection, so callers have one test for "no case focused".
TZVTreeListRow* TfrmCaseMyWorkOverView::FocusedRow() const
{
    TZVTreeListRow* row = m_treeList->GetRow(m_treeList->GetSelectedIndex());
    return row && !row->GetIsGroup() ? row : nullptr;
}

QString TfrmCaseMyWorkOverView::FocusedCell(Column column) const
{
    const TZVTreeListRow* row = FocusedRow();
    const TZVTreeListCell* cell = row ? row->GetCell(column) : nullptr;
    return cell ? cell->GetText() : QString();
}

// Gives the ids in the order of the list. A checked heading adds nothing itself, nor does it bring
// in the cases below it.
QList<QString> TfrmCaseMyWorkOverView::CheckedCaseIds() const
{
    QList<QString> ids;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_treeList->GetRow(index);
        if (row->GetChecked() && !row->GetIsGroup() && !row->GetCell(colCaseId)->GetText().isEmpty())
            ids << row->GetCell(colCaseId)->GetText();
    }
    return ids;
}

void TfrmCaseMyWorkOverView::OpenSelectedCase()
{
    // CaseType 0 is the kind that TfrmCaseOverView uses for a case row, as against 1 for an
    // occasion and 2 for an activity. This list has case rows only.
    CaseModule(*this).ViewCase(*this, FocusedCell(colCaseId), {{QStringLiteral("CaseType"), QStringLiteral("0")}});
}

void TfrmCaseMyWorkOverView::DeleteCases()
{
    // Both the checked ids and the focused one are handed to the confirmation. An empty result
    // ends the command before anything is deleted or reloaded.
    const QList<QString> cases = ConfirmedCaseDeletion(CheckedCaseIds(), FocusedCell(colCaseId));
    if (cases.isEmpty())
        return;
    CaseModule(*this).DeleteCases(cases);
    RefreshCases();
}

void TfrmCaseMyWorkOverView::OpenCasebook()
{
    const QString patient = FocusedCell(colPatient);
    if (patient.isEmpty())
        return;
    TZVOpenJournalCommand journal;
    // The journal type is taken from the case's own row, so cases of one patient from different
    // casebooks each open their own.
    journal.SetJournalTypeID(FocusedCell(colJournalType).toInt());
    journal.SetPatientID(patient.toInt());
    journal.SetShowPopUps(false);
    journal.SetRunDefaultMacro(true);
    ExecuteCommand(this, journal.ToString());
}

// Has to run after each change of focus or content. "New" and "Settings" need no case and are left
// alone.
void TfrmCaseMyWorkOverView::UpdateToolButtons()
{
    const bool row = FocusedRow() != nullptr;
    for (const char* name : {"btnView", "btnEdit", "btnDelete", "btnOpenCasebook"})
        Button(QString::fromLatin1(name)).setEnabled(row);
}

void TfrmCaseMyWorkOverView::ShowPreview()
{
    const QString caseId = FocusedCell(colCaseId);
    // A minimized preview fetches no case. Clearing it keeps the text of an earlier case from
    // standing there beside another focused row.
    if (PreViewSlide()->IsMiniMized() || caseId.isEmpty()) {
        m_preview->Clear();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    CaseModule(*this).ShowCasePreview(*m_preview, caseId, -1, -1, -1, TCasePart::Case);
}

void TfrmCaseMyWorkOverView::Print()
{
    // Only the checked cases are handed over; unlike in DeleteCases the focused one is not passed
    // along.
    CaseModule(*this).PrintOverviewCases(CheckedCaseIds());
}

} // namespace qor
