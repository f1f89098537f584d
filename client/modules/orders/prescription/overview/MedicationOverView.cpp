/*
 * Runs the prescription overviews: a tree list with a toolbar, sort and printout choices, and a
 * preview of the focused row. The first class holds what does not depend on forms; the second adds
 * form lines loaded on demand, signing, deletion and discontinuation. Opening, editing and viewing
 * are sent as text commands, while signing, deleting and discontinuing use the medication module's
 * session, post messages about the rows and then refill. A refill replaces the rows, so no row
 * pointer may be kept across it. The buttons have to be added before the connecting methods run.
 */
#include "MedicationOverView.h"

#include "ControlHelpers.h"
#include "CopyPrescList.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "Error.h"
#include "FacadeSession.h"
#include "MedicationModule.h"
#include "FormCancelDrug.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "PrescSVFacade.h"
#include "PrescriptionOverviewCells.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace qor {

// The column numbers come from the derived overview, so the shared code can read row IDs and
// journal types without knowing the rest of the list's layout.
TfrmMedicationOverView::TfrmMedicationOverView(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId, int idColumn,
                                               int journalTypeColumn)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmDataRowPreViewRich(this)), m_moduleId(moduleId), m_idColumn(idColumn),
      m_journalTypeColumn(journalTypeColumn)
{
}

void TfrmMedicationOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Refill();
}

void TfrmMedicationOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    AddRowLinks(links, *m_list, m_idColumn, m_journalTypeColumn, PartyPatientID());
}

// The arguments go unused because the list is refilled as a whole, whichever row the message
// names. Signed and added rows are handled the same way.
void TfrmMedicationOverView::DoDataRowChanged(TModuleID, int)
{
    Refill();
}

void TfrmMedicationOverView::DoDataRowSigned(TModuleID, int)
{
    Refill();
}

void TfrmMedicationOverView::DoDataRowAdded(TModuleID, int)
{
    Refill();
}

// The button states depend on the party's rights, so they are worked out again once the base class
// has dealt with the party.
void TfrmMedicationOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

// Packs the module, command, view state, row ID and free parameters into one command text and
// executes it. Callers pass -1 when the command concerns no existing row.
void TfrmMedicationOverView::Run(TModuleCommand command, TViewState viewState, int dataRowId, const QString& params)
{
    TZVOpenModuleCommand text;
    text.SetModuleID(ModuleIDToInt(m_moduleId));
    text.SetCommand(command);
    text.ParamCommand().SetViewState(viewState);
    text.ParamCommand().SetDataRowID(dataRowId);
    text.ParamCommand().SetParamsText(params);
    ExecuteCommand(this, text.ToString());
}

const TZVTreeListRow* TfrmMedicationOverView::FocusedRow() const
{
    return m_list->GetRow(m_list->GetSelectedIndex());
}

QList<const TZVTreeListRow*> TfrmMedicationOverView::RowsToActOn() const
{
    return qor::RowsToActOn(*m_list, m_idColumn);
}

OverviewToolBarState TfrmMedicationOverView::FocusedRowToolBarState() const
{
    const TZVTreeListRow* row = FocusedRow();
    const bool hasRows = m_list->GetRowCount() > 0;
    OverviewToolBarInput input;
    // Without a party the rights keep the default of the input type.
    if (Party())
        input.party = Party()->Rights();
    input.moduleId = m_moduleId;
    // An empty list gives no editing and the ID -1. A focused but disabled row still passes on its
    // ID, only without the right to edit.
    input.canEdit = hasRows && row && row->GetEnabled();
    input.rowId = hasRows ? FocusedDataRowID(*m_list, m_idColumn) : -1;
    return UpdateOverviewToolBar(input);
}

void TfrmMedicationOverView::ApplySharedButtons(const OverviewToolBarState& state)
{
    // The values are the keys by which the state is asked, so they must agree with the tags used
    // there. Both button groups must exist by now, since the loop dereferences each pointer.
    enum TSharedTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5 };
    for (auto [button, tag] : {std::pair{m_btnNew, tagNew}, std::pair{m_btnEdit, tagEdit}, std::pair{m_btnView, tagView},
                               std::pair{m_btnSign, tagSign}, std::pair{m_btnDelete, tagDelete}})
        ApplyToolBarTag(*button, state, tag);
}

void TfrmMedicationOverView::ApplyToolBarTag(QToolButton& button, const OverviewToolBarState& state, int tag)
{
    // A tag for which the state has no answer leaves the button as it is.
    button.setEnabled(state.Enabled(tag).value_or(button.isEnabled()));
}

void TfrmMedicationOverView::FitDateColumn(int column)
{
    m_list->FitColumnToContent(column);
    m_list->FitColumns();
}

// Deletes only the first row, so the wanted row has to be loaded there. The result is false, and
// store is not called, when nothing was loaded; otherwise store runs after the deletion and so
// works on the changed rows.
bool TfrmMedicationOverView::DeleteLoadedRow(DataSet& rows, const std::function<void()>& store)
{
    if (rows.IsEmpty())
        return false;
    rows.First();
    rows.Delete();
    store();
    return true;
}

void TfrmMedicationOverView::ReselectRow(int dataRowId, int index)
{
    // The ID is tried first because the row may have moved. Failing that, the old position is
    // used, limited to the last row: after the last of five rows is deleted, index 4 becomes
    // min(4, 3) = 3. With neither an ID match nor an index of zero or more, the selection is left
    // alone.
    const int found = dataRowId >= 0 ? m_list->FindRow(m_idColumn, QString::number(dataRowId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (index >= 0 && m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(std::min(index, m_list->GetRowCount() - 1));
}

void TfrmMedicationOverView::AddOpenButtons()
{
    QToolBar& toolBar = *ToolBar();
    m_btnNew = AddTextToolButton(toolBar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&View"));
}

void TfrmMedicationOverView::AddRowButtons(const TRowButtonCaptions& captions)
{
    QToolBar& toolBar = *ToolBar();
    m_btnDoseCh = AddTextToolButton(toolBar, QStringLiteral("btnDoseCh"), captions.doseChange);
    m_btnDiscont = AddTextToolButton(toolBar, QStringLiteral("btnDiscont"), captions.discontinue);
    m_btnGraph = AddTextToolButton(toolBar, QStringLiteral("btnGraph"), captions.graph);
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnDelete = AddTextToolButton(toolBar, QStringLiteral("btnDelete"), captions.remove);
}

void TfrmMedicationOverView::ConnectOpenCommands()
{
    // Wraps an action so that the row ID is read at the click and not when the signal is
    // connected. With no ID of zero or more, the action does not run.
    const auto withFocused = [this](auto run) {
        return [this, run] {
            if (const int id = FocusedDataRowID(*m_list, m_idColumn); id >= 0)
                run(id);
        };
    };
    // Kept in a variable because the View button and the opening of a row share it.
    const auto view = withFocused([this](int id) { Run(TModuleCommand::mcView, TViewState::vsView, id); });
    connect(m_btnNew, &QToolButton::clicked, this, [this] { Run(TModuleCommand::mcNew, TViewState::vsNew, -1); });
    connect(m_btnEdit, &QToolButton::clicked, this,
            withFocused([this](int id) { Run(TModuleCommand::mcEdit, TViewState::vsEdit, id, QStringLiteral("Edit")); }));
    connect(m_btnView, &QToolButton::clicked, this, view);
    // A dose change combines the edit command with the view state for new, and the text "DoseCh"
    // tells it apart from a plain edit. The ID is that of the focused row.
    connect(m_btnDoseCh, &QToolButton::clicked, this,
            withFocused([this](int id) { Run(TModuleCommand::mcEdit, TViewState::vsNew, id, QStringLiteral("DoseCh")); }));
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [view] {
                                          view();
                                          return true;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { UpdatePreview(); }); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
}

QWidget* TfrmMedicationOverView::BuildSortAndPrintouts(const TOptionNames& names, const QString& allReport,
                                                       const QString& currentReport)
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* sort = new QGroupBox(tr("Sort order"), panel);
    auto* descending = Named(new QRadioButton(tr("Date descending"), sort), names.descending);
    m_sortAscending = Named(new QRadioButton(tr("Date ascending"), sort), names.ascending);
    descending->setChecked(true);
    auto* sortLayout = new QVBoxLayout(sort);
    sortLayout->addWidget(descending);
    sortLayout->addWidget(m_sortAscending);
    auto* printouts = new QGroupBox(tr("Printouts"), panel);
    m_printouts = Named(new QComboBox(printouts), names.printouts);
    // The report is stored as item data, which ChosenPrintout returns in place of the translated
    // caption.
    m_printouts->addItem(tr("All prescriptions"), allReport);
    m_printouts->addItem(tr("Current prescriptions"), currentReport);
    m_printouts->setCurrentIndex(0);
    (new QVBoxLayout(printouts))->addWidget(m_printouts);
    // The flag changes only the order of the two groups, not what they contain.
    layout->addWidget(names.printoutsFirst ? printouts : sort);
    layout->addWidget(names.printoutsFirst ? sort : printouts);
    layout->addStretch();
    // setChecked does not emit clicked, so the default choice above starts no refill.
    for (QRadioButton* order : {descending, m_sortAscending})
        connect(order, &QRadioButton::clicked, this, [this] { ReportingFailures([this] { Refill(); }); });
    return panel;
}

bool TfrmMedicationOverView::SortAscending() const
{
    // A null button counts as descending, which is also what the panel starts with.
    return m_sortAscending && m_sortAscending->isChecked();
}

QString TfrmMedicationOverView::ChosenPrintout() const
{
    return m_printouts ? m_printouts->currentData().toString() : QString();
}

TfrmMedicationFormsOverView::TfrmMedicationFormsOverView(QWidget* owner, TZVBusDispatcher& bus, TModuleID moduleId,
                                                         const TFormColumns& columns)
    : TfrmMedicationOverView(owner, bus, moduleId, columns.id, columns.journalType), m_columns(columns)
{
}

TZVMedicationModule& TfrmMedicationFormsOverView::MedicationModule() const
{
    return RequireDataModule<TZVMedicationModule>(*this);
}

// The extra button is added between the two shared groups, which is why those are separate
// methods.
void TfrmMedicationFormsOverView::AddFormButtons(const TRowButtonCaptions& captions)
{
    AddOpenButtons();
    m_btnNewForm = AddTextToolButton(*ToolBar(), QStringLiteral("btnNewForm"), tr("New form/Copy"));
    AddRowButtons(captions);
}

// Starts with the shared commands and then connects the buttons that need the forms overview.
// AddFormButtons must have run, because the connections use the button pointers.
void TfrmMedicationFormsOverView::ConnectFormCommands(const QString& graphCommand)
{
    ConnectOpenCommands();
    connect(m_btnGraph, &QToolButton::clicked, this, [this, graphCommand] {
        if (SelectedRowID() >= 0)
            ExecuteCommand(this, graphCommand);
    });
    connect(m_btnNewForm, &QToolButton::clicked, this, [this] { NewFormCopy(); });
    connect(m_btnDiscont, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DiscontinueSelected(); }); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignRows(); }); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteRows(); }); });
    m_list->SetOnExpanding([this](TZVTreeListRow& row, bool&) {
        // Form lines are loaded when their group is first opened. The child count keeps lines that
        // are already there from being loaded again.
        if (row.GetChildCount() == 0 && CellText(&row, m_columns.kind) == kFormsGroupKind)
            ReportingFailures([this, &row] { LoadFormLines(row); });
    });
}

void TfrmMedicationFormsOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    // FillList is called directly, since Refill would return early in a busy frame and would also
    // take the focus.
    FillList();
    m_list->SelectFirstRow();
    UpdateButtons();
    m_list->FitColumns();
}

void TfrmMedicationFormsOverView::FillList()
{
    const TZVFrameBusyScope busy(*this);
    // The selection and the state of the forms group must be read before Clear() removes the rows.
    // The group's pointer is not used after that, only the flag taken from it.
    const int selectedId = SelectedRowID();
    const int selectedIndex = m_list->GetSelectedIndex();
    const TZVTreeListRow* forms = FormsGroup();
    const bool formsOpen = forms && forms->GetExpanded() && forms->GetChildCount() > 0;
    const TZVTreeListUpdate update(*m_list);
    // Forgetting the previewed ID makes the next UpdatePreview load again, even if the same row
    // ends up selected.
    m_previewRowId = -1;
    m_list->Clear();
    TZVTreeListRow& formsGroup = FillMedications();
    SetCellText(formsGroup, m_columns.kind, kFormsGroupKind);
    // Marks the group as having children although none are loaded yet, so that it can be opened
    // and the expanding handler can fetch them.
    formsGroup.SetHasChildren(true);
    // A group that was open gets its lines back before ReselectRow runs; otherwise a selected form
    // line could not be found by its ID.
    if (formsOpen) {
        LoadFormLines(formsGroup);
        formsGroup.SetExpanded(true);
    }
    m_list->ExpandMarkedRows();
    ReselectRow(selectedId, selectedIndex);
    FitDateColumn(m_columns.date);
}

void TfrmMedicationFormsOverView::Refill()
{
    // A refill asked for while the frame is busy is dropped here, not postponed.
    if (!IsIdle())
        return;
    FillList();
    m_list->GetGrid().ResetLastSelection();
    UpdatePreview();
    m_list->setFocus();
    UpdateButtons();
}

int TfrmMedicationFormsOverView::SelectedRowID() const
{
    return FocusedDataRowID(*m_list, m_columns.id);
}

TZVTreeListRow* TfrmMedicationFormsOverView::FormsGroup() const
{
    return RowOfKind(*m_list, m_columns.kind, kFormsGroupKind);
}

void TfrmMedicationFormsOverView::OpenForms()
{
    TZVTreeListRow* forms = FormsGroup();
    if (!forms)
        return;
    // Loading comes before expanding, so that the expanding handler finds the lines in place and
    // has no need to load them.
    if (forms->GetChildCount() == 0)
        LoadFormLines(*forms);
    forms->SetExpanded(true);
    m_list->ExpandMarkedRows();
}

// Loads the preview only when the focused row differs from the one already shown, so it can be
// called after any change of selection.
void TfrmMedicationFormsOverView::UpdatePreview()
{
    const int id = SelectedRowID();
    // Resetting the ID along with the content means that the same row is loaded again once the
    // preview is opened.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        m_previewRowId = -1;
        return;
    }
    if (id == m_previewRowId)
        return;
    // Noted before loading, so that a further call for the same row during the load returns at the
    // test above.
    m_previewRowId = id;
    const TZVFrameBusyScope busy(*this);
    LoadPreview(id);
}

void TfrmMedicationFormsOverView::ReloadPreview()
{
    // Without this, UpdatePreview would return early for the row it already shows.
    m_previewRowId = -1;
    UpdatePreview();
}

void TfrmMedicationFormsOverView::SignRows()
{
    const FacadeSession session = MedicationModule().Session();
    for (const TZVTreeListRow* row : RowsToActOn()) {
        const int version = CellText(row, m_columns.version).toInt();
        const int id = CellText(row, m_columns.id).toInt();
        // A cell without a number converts to 0, so rows that lack a stored ID or version are
        // passed over.
        if (id <= 0 || version <= 0)
            continue;
        FacadeProxy::Call(session, PrescSVFacade::SignDataRow, id, version);
        PostDataRowSigned(id);
    }
    // Waits until the loop has ended, because a refill replaces the rows the loop points to.
    Refill();
}

void TfrmMedicationFormsOverView::DeleteRows()
{
    // Plain IDs are collected instead of row pointers, so the deletion does not depend on the
    // list's rows. An empty result ends the method without a session or a refill.
    const TRowIds ids = ConfirmedRowsToDelete(*m_list, m_columns.id);
    if (ids.empty())
        return;
    const FacadeSession session = MedicationModule().Session();
    DeleteRowByRow(
        ids, [&](int id) { return DeleteDataRow(session, id); }, [this](int id) { PostDataRowDeleted(id); });
    Refill();
}

// Accepts whatever row it is given. DiscontinueSelected asks it before opening the dialog.
bool TfrmMedicationFormsOverView::MayDiscontinue(const TZVTreeListRow&) const
{
    return true;
}

void TfrmMedicationFormsOverView::DiscontinueSelected()
{
    const TZVTreeListRow* row = FocusedRow();
    const int id = SelectedRowID();
    // The ID is tested first: one of zero or more means that a row is focused, and only then is
    // the pointer dereferenced.
    if (id < 0 || !MayDiscontinue(*row))
        return;
    // Read before the dialog runs: a refill meanwhile replaces the rows.
    const int version = CellText(row, m_columns.version).toInt();
    TZVFormCancelDrug dialog(this, CancelDrugEdition());
    dialog.SetComment(CellText(row, m_columns.comment));
    dialog.SetMedication(CellText(row, m_columns.name), CellText(row, m_columns.dosage), CellText(row, m_columns.from));
    if (dialog.exec() != QDialog::Accepted)
        return;
    Discontinue(MedicationModule().Session(), id, version, DiscontinuingUserId(*Party()), Party()->GetDataDate(),
                dialog.Comment());
    // A discontinuation is announced twice: as a change of the row with this ID and as an added
    // row, for which no ID is given.
    PostDataRowChanged(id);
    PostDataRowAdded();
    Refill();
}

// The chosen rows travel in the module's copy list, and the command itself carries only the text
// "NewFormCopy" and the ID -1. The list must therefore be filled before Run, and an empty one
// sends no command.
void TfrmMedicationFormsOverView::NewFormCopy()
{
    TCopyPrescList& copies = MedicationModule().CopyList();
    FillCopyList(copies, *m_list, m_columns.id, m_columns.sortOrder, m_columns.kind);
    if (copies.Count() > 0)
        Run(TModuleCommand::mcNew, TViewState::vsNew, -1, QStringLiteral("NewFormCopy"));
}

} // namespace qor
