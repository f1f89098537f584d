/*
 * Fills and drives a checkable tree of lab rows from one recordset that the frame keeps between
 * refreshes. A subclass adds its filters while it is constructed; InitializeFrame then runs the
 * first Fill, which calls the virtual Load and AddRows. Later clicks on the options and bus
 * messages lead to Refresh, which refilters the kept rows unless m_reload asks for a new read.
 * Four hidden cells of each data row carry its ids and version, and signing, opening, preview and
 * links take them from there, not from the recordset.
 */
#include "LabWatchFrame.h"

#include "NoteToolBar.h"
#include "CodeNumberHandler.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "LabFrames.h"
#include "Lab_Data.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "SignState.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVFramesetColor.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace LabFacade::Fields;

// AddButton puts these numbers on the tool buttons; tagView serves two of them, View and Open
// casebook.
enum TTag { tagEdit = 2, tagView = 3, tagSign = 4 };

// Offsets from TColumns::dataRowId, not column numbers: with dataRowId at 7, the version is in
// column 10. A list therefore has to reserve four columns from dataRowId on.
enum THiddenColumn { hidDataRowID = 0, hidJournalTypeID = 1, hidPatientID = 2, hidVersion = 3 };

bool IsLab(TModuleID module)
{
    return module == TModuleID::miLab;
}

} // namespace

// Load and AddRows are pure virtual here, so nothing in this constructor may fill the list; the
// first Fill waits for InitializeFrame. The selection box starts without a parent and gets one
// when BuildOptions adds it to its layout.
TLabWatchFrame::TLabWatchFrame(const QString& caption, int helpContext, const TColumns& columns, QWidget* owner,
                               TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_columns(columns), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich(), QStringLiteral("PreView"))),
      m_selection(Named(new QGroupBox(tr("Selection")), QStringLiteral("pnlSelection")))
{
    StartOverview(caption, QStringLiteral("btnCancel"));
    SetHelpContext(this, helpContext);
    SetCanPrint(false);
    AddButton(QStringLiteral("btnView"), tr("&View"), tagView, [this] { OpenRow(TModuleCommand::mcView); });
    AddButton(QStringLiteral("btnEdit"), tr("&Edit"), tagEdit, [this] { OpenRow(TModuleCommand::mcEdit); });
    AddButton(QStringLiteral("btnSign"), tr("Si&gn"), tagSign, [this] { SignRows(); });
    AddButton(QStringLiteral("btnOpenCaseBook"), tr("&Open casebook"), tagView, [this] { OpenCasebook(); });
    SetupColumns();
    PlaceOverviewList(*m_list, BuildOptions(), m_preview);
    PreViewSlide()->SetAutoConstraints(30);
    PreViewSlide()->SetMaxAutoConstraints(80);
    m_list->GetGrid().SetSelectRowTimer(false);
    // The text of a jump in the preview is run as a command, the same way as the macro strings
    // OpenRow builds.
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& text, int) { ExecuteCommand(this, text); });
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateButtons(); },
                                  .open =
                                      [this] {
                                          // This path does not go through AddButton, which wraps
                                          // its action in ReportingFailures, so the wrapping is
                                          // repeated here.
                                          ReportingFailures([this] { OpenRow(TModuleCommand::mcView); });
                                          return true;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { ShowPreview(); }); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
    m_list->SetOnContextPopup([this] { UpdateButtons(); });
}

TLabWatchFrame::~TLabWatchFrame() = default;

// Callers pass the bare action, because the wrapping in ReportingFailures happens here. The action
// is moved into the connection, which lasts as long as both the button and this frame.
QToolButton* TLabWatchFrame::AddButton(const QString& name, const QString& caption, int tag, std::function<void()> action)
{
    QToolButton* button = AddTextToolButton(*ToolBar(), name, caption);
    SetToolButtonTag(*button, tag);
    connect(button, &QToolButton::clicked, this, [action = std::move(action)] { ReportingFailures(action); });
    return button;
}

void TLabWatchFrame::SetupColumns()
{
    m_list->SetColCount(m_columns.count);
    // Everything from dataRowId to the last column is hidden, so a list has to put its visible
    // columns before dataRowId: with dataRowId 7 and count 11, columns 7 to 10 disappear.
    for (int hidden = m_columns.dataRowId; hidden < m_columns.count; ++hidden)
        m_list->GetColumn(hidden)->SetVisible(false);
    const std::pair<int, int> widths[] = {{m_columns.priority, 30},
                                          {m_columns.laboratory, 200},
                                          {m_columns.patient, 200},
                                          {m_columns.init, 30},
                                          {m_columns.sign, 30}};
    for (const auto& [column, width] : widths)
        m_list->GetColumn(column)->SetWidth(width);
    m_list->GetColumn(0)->SetCaption(tr("Date"));
    m_list->GetColumn(0)->SetWidth(100);
    m_list->GetColumn(m_columns.laboratory)->SetCaption(tr("Laboratoy"));
    m_list->GetColumn(m_columns.patient)->SetCaption(tr("Patient"));
    m_list->GetColumn(m_columns.patient)->SetAutoWidth(true);
    m_list->GetColumn(m_columns.init)->SetCaption(tr("Init"));
    m_list->GetColumn(m_columns.sign)->SetCaption(tr("Sign"));
    m_list->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->GetColumn(m_columns.sign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->GetColumn(m_columns.priority)->SetImages(ImageModule2().Common_Images16().Icons());
    m_list->SetOptions(tgoChecked);
    // Group rows cannot be checked, so RowsToHandle can collect checked rows without testing for
    // groups.
    m_list->SetOnCanCheck([this](TZVTreeListRow& row, bool& allow) { allow = !row.GetIsGroup(); });
    // The same column that Reselect and IsRowListed search for a data row id.
    m_list->GetGrid().SetKeyColumn(m_columns.dataRowId + hidDataRowID);
}

// Also gives the selection box the form layout that AddFilter casts to, so it must run before a
// subclass adds its filters.
QWidget* TLabWatchFrame::BuildOptions()
{
    auto* options = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(options);
    // Captions above their fields: the panel is too narrow for both side by side.
    (new QFormLayout(m_selection))->setRowWrapPolicy(QFormLayout::WrapAllRows);
    layout->addWidget(m_selection);
    auto* sort = Named(new QGroupBox(tr("Sort order"), options), QStringLiteral("pnlSortOrder"));
    m_rbDesc = Named(new QRadioButton(tr("Date descending"), sort), QStringLiteral("rbDesc"));
    m_rbAsc = Named(new QRadioButton(tr("Date ascending"), sort), QStringLiteral("rbAsc"));
    // Setting the button from code emits no clicked signal, so neither this nor SetDescending
    // refills the list.
    m_rbDesc->setChecked(true);
    auto* sortLayout = new QVBoxLayout(sort);
    sortLayout->addWidget(m_rbDesc);
    sortLayout->addWidget(m_rbAsc);
    layout->addWidget(sort);
    m_buttonUpdate = Named(new QPushButton(tr("Update"), options), QStringLiteral("ButtonUpdate"));
    layout->addWidget(m_buttonUpdate);
    layout->addStretch();
    // These clicks reach Refresh without touching m_reload, so a new sort order or filter choice
    // is applied to the rows already held, unless a reload is pending.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_rbDesc), static_cast<QAbstractButton*>(m_rbAsc),
                                    static_cast<QAbstractButton*>(m_buttonUpdate)})
        connect(button, &QAbstractButton::clicked, this, [this] { ReportingFailures([this] { Refresh(); }); });
    return options;
}

// Adds the box to the form and remembers it for Fill and FillFilters. The box stays empty until
// the first load, and nothing is connected here, so a new choice takes effect at the next Fill,
// for instance through the Update button.
QComboBox* TLabWatchFrame::AddFilter(const QString& name, const QString& caption, const QString& idField, TFilterText textOf)
{
    auto* box = Named(new QComboBox(m_selection), name);
    box->setEditable(false);
    static_cast<QFormLayout*>(m_selection->layout())->addRow(caption, box);
    m_filters.append({box, idField, std::move(textOf)});
    return box;
}

// The laboratory's text comes from the row itself, the casebook's is looked up from its id; in
// both boxes the id is the value filtered on.
void TLabWatchFrame::AddLaboratoryAndCasebookFilters()
{
    AddFilter(QStringLiteral("cmbLab"), tr("Laboratory:"), kAddressID,
              [](const DataSet& row) { return row.FieldByName(kAddressName).AsString(); });
    AddFilter(QStringLiteral("cmbJType"), tr("Casebook:"), QStringLiteral("JournalTypeID"), [](const DataSet& row) {
        return SessionFrameData().GetCaseBookName(row.FieldByName(QStringLiteral("JournalTypeID")).AsInteger());
    });
}

// The field name is captured by value because the function outlives this call inside m_filters.
TLabWatchFrame::TFilterText TLabWatchFrame::UserOfUserID(const QString& field)
{
    return [field](const DataSet& row) { return SessionFrameData().GetUserByUserID(row.FieldByName(field).AsInteger()).Name(); };
}

TLabWatchFrame::TFilterText TLabWatchFrame::UserOfDataID(const QString& field)
{
    return [field](const DataSet& row) { return SessionFrameData().GetUserByDataID(row.FieldByName(field).AsInteger()).Name(); };
}

bool TLabWatchFrame::Descending() const
{
    return m_rbDesc->isChecked();
}

// The two radio buttons share a parent and so exclude each other: checking one unchecks the other,
// which is why Descending looks at one only.
void TLabWatchFrame::SetDescending(bool descending)
{
    (descending ? m_rbDesc : m_rbAsc)->setChecked(true);
}

FacadeSession TLabWatchFrame::Session() const
{
    TZVFrameData& frameData = SessionFrameData();
    return frameData.Facade();
}

// Calls Fill directly, since Refresh does nothing unless the frame is initialized and idle. The
// buttons depend on the selected row, so they are updated after the first row has been selected.
void TLabWatchFrame::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    SetMessageFlags(kLabTrackingBusFlags);
    m_list->ApplyWorkspaceColors();
    Fill();
    m_list->SelectFirstRow();
    UpdateButtons();
    m_list->FitColumns();
}

// The flag is set before Refresh, so when Refresh returns early because the frame is busy, the
// request is kept and the next fill reads the facade.
void TLabWatchFrame::RefreshData()
{
    m_reload = true;
    Refresh();
}

void TLabWatchFrame::Refresh()
{
    if (!IsInitialized() || !IsIdle())
        return;
    Fill();
    if (m_list->isEnabled())
        m_list->setFocus();
    // Fill may have moved the selection, so the buttons are worked out after it.
    UpdateButtons();
}

// Rebuilds the whole tree: loads if needed, filters, lets the subclass add its rows, then restores
// the selection and the preview.
void TLabWatchFrame::Fill()
{
    // Both values are read before Clear takes away the row they describe.
    const int selectedId = SelectedDataRowID();
    const int selectedIndex = m_list->GetSelectedIndex();
    {
        const TZVFrameBusyScope busy(*this);
        m_list->BeginUpdate();
        // Declared after the busy scope and so run before that scope ends, also when Load or
        // AddRows throws.
        const auto endUpdate = qScopeGuard([this] { m_list->EndUpdate(); });
        m_list->Clear();
        // Loading comes before the filter choices are read, because FillFilters rebuilds the boxes
        // and may put one back to "All". The flag is cleared only after LoadRows has returned, so
        // a load that throws is tried again at the next fill.
        if (m_reload || !m_rows) {
            LoadRows();
            m_reload = false;
        }
        QList<LabWatch::TFilterCondition> conditions;
        // Entry 0 is "All" and adds no condition; a box that is still empty has index -1 and adds
        // none either.
        for (const TFilter& filter : m_filters)
            if (filter.box->currentIndex() > 0)
                conditions.append({filter.idField, filter.box->currentData()});
        // FilterOf returns a null function when nothing is asked, and the recordset is then walked
        // unfiltered.
        if (RecordFilter filter = LabWatch::FilterOf(conditions, OnlyPathological())) {
            m_rows->SetFilter(std::move(filter));
            m_rows->SetFiltered(true);
        }
        AddRows(*m_rows);
        // A later fill with nothing to filter on sets no filter of its own, so without this line
        // it would still show the previous selection.
        m_rows->SetFiltered(false);
        m_list->ExpandAll();
    }
    m_list->FitColumnToContent(0);
    // Runs once the block has ended the list update and the busy scope; ShowPreview follows
    // because it depends on the row selected here.
    Reselect(selectedId, selectedIndex);
    ShowPreview();
}

// The recordset has to be replaced first, since FillFilters walks it through m_rows.
void TLabWatchFrame::LoadRows()
{
    m_rows = Load(Session());
    FillFilters();
}

// Entries follow the first appearance of their ids: rows with ids 7, 9, 7 give "All" and two
// entries. The walk leaves the recordset at its end, so AddRows has to position it again.
void TLabWatchFrame::FillFilters()
{
    for (const TFilter& filter : m_filters) {
        // The choice is carried over by its label, which must be read before the box is cleared.
        const QString kept = filter.box->currentText();
        // Keeps the clearing and refilling from emitting the box's change signals.
        const QSignalBlocker blocker(filter.box);
        filter.box->clear();
        filter.box->addItem(tr("All"));
        QStringList ids;
        for (m_rows->First(); !m_rows->Eof(); m_rows->Next()) {
            const QVariant id = m_rows->FieldByName(filter.idField).Value();
            if (ids.contains(id.toString()))
                continue;
            ids << id.toString();
            filter.box->addItem(filter.textOf(*m_rows), id);
        }
        // findText gives -1 when the label is no longer there; the maximum with 0 then selects
        // "All".
        filter.box->setCurrentIndex(std::max(filter.box->findText(kept), 0));
    }
}

// Prefers the same data row. If that is gone, or a group row was selected, it takes the old
// position, limited to the last row: old index 5 in a list of 4 rows gives 3. With no earlier
// selection it changes nothing.
void TLabWatchFrame::Reselect(int dataRowId, int index)
{
    const int found = dataRowId > 0 ? m_list->FindRow(m_columns.dataRowId + hidDataRowID, QString::number(dataRowId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (index >= 0 && m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(std::min(index, m_list->GetRowCount() - 1));
}

// Leaves the hidden cells empty, which is how the rest of the code tells a group row from a data
// row: SelectedDataRowID gives -1 for it and HandleRows passes it over.
TZVTreeListRow* TLabWatchFrame::AddGroupRow(const QString& caption, int bandIndex)
{
    TZVTreeListRow* row = m_list->AddRow(0, true, caption);
    row->SetIsGroup(true);
    QFont bold = row->GetFont();
    bold.setBold(true);
    row->SetFont(bold);
    const TZVDivWorkSpaceColor& colors = SessionFrameData().FramesetColor().GetDivWorkSpaceColor();
    row->SetColor(colors.GetGroupRowBandColor(bandIndex));
    row->SetFontColor(colors.GetGroupRowTextColor());
    return row;
}

// Reads the current row of m_rows, so the caller must first have moved the recordset to the wanted
// row.
TZVTreeListRow* TLabWatchFrame::AddDataRow(TZVTreeListRow& group, const QString& firstCell, const QString& laboratory)
{
    TZVTreeListRow* row = group.AddChildRow(firstCell);
    DataSet& rows = *m_rows;
    const auto text = [&rows](const QString& field) { return rows.FieldByName(field).AsString(); };
    // Priority "R" goes without an image; every other value gets kUrgentImage.
    row->GetCell(m_columns.priority)->SetImageIndex(text(kPriority) == QLatin1String("R") ? -1 : kUrgentImage);
    row->GetCell(m_columns.laboratory)->SetText(laboratory);
    row->GetCell(m_columns.patient)
        ->SetText(FormatCodeNumber(text(kCodeNumber), text(kCodeNumberType), rows.FieldByName(kBirthDate).AsDateTime()) + u' ' +
                  text(kPatientName));
    TZVFrameData& frameData = SessionFrameData();
    row->GetCell(m_columns.init)
        ->SetText(frameData.GetUserByDataID(rows.FieldByName(QStringLiteral("OwnedBy")).AsInteger()).Initial());
    const int sign = GetSignStateImageIndex(rows.FieldByName(kVersion).AsInteger(),
                                            rows.FieldByName(QStringLiteral("FirstSignedVersion")).AsInteger(),
                                            rows.FieldByName(QStringLiteral("SignedBy")).AsInteger(), false);
    // State 3 is shown without an image; any other state is used directly as the image index.
    row->GetCell(m_columns.sign)->SetImageIndex(sign == 3 ? -1 : sign);
    const std::pair<int, QString> hidden[] = {{hidDataRowID, kDataRowID},
                                              {hidJournalTypeID, QStringLiteral("JournalTypeID")},
                                              {hidPatientID, kPatientID},
                                              {hidVersion, kVersion}};
    // The values are stored as text and turned back with toInt where they are used.
    for (const auto& [column, field] : hidden)
        row->GetCell(m_columns.dataRowId + column)->SetText(text(field));
    return row;
}

// Accepts a null row and a missing cell and gives an empty string for both, so callers can pass on
// the result of GetRow unchecked.
QString TLabWatchFrame::Cell(const TZVTreeListRow* row, int column) const
{
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

int TLabWatchFrame::SelectedDataRowID() const
{
    const QString id = Cell(m_list->GetRow(m_list->GetSelectedIndex()), m_columns.dataRowId + hidDataRowID);
    // The empty cell is tested first because toInt would turn it into 0, which UpdateButtons would
    // take for a data row.
    return id.isEmpty() ? -1 : id.toInt();
}

// Searches the tree, not the recordset, so a row that the filters leave out counts as not listed.
bool TLabWatchFrame::IsRowListed(int dataRowId) const
{
    return m_list->FindRow(m_columns.dataRowId + hidDataRowID, QString::number(dataRowId)) >= 0;
}

// The fallback to the selected row can return a group row, so callers have to skip rows whose
// hidden cells are empty.
QList<TZVTreeListRow*> TLabWatchFrame::RowsToHandle() const
{
    QList<TZVTreeListRow*> rows;
    for (int index = 0; index < m_list->GetRowCount(); ++index)
        if (TZVTreeListRow* row = m_list->GetRow(index); row->GetChecked())
            rows << row;
    if (rows.isEmpty() && m_list->GetSelectedIndex() >= 0)
        rows << m_list->GetRow(m_list->GetSelectedIndex());
    return rows;
}

// The flag is raised before the loop, so a handler that throws midway still leaves the next
// refresh reading the facade. Rows without a version are passed over, but the handler has to check
// the numbers it gets.
void TLabWatchFrame::HandleRows(const std::function<void(int dataRowId, int version)>& handle)
{
    m_reload = true;
    for (const TZVTreeListRow* row : RowsToHandle()) {
        const QString version = Cell(row, m_columns.dataRowId + hidVersion);
        if (!version.isEmpty())
            handle(Cell(row, m_columns.dataRowId + hidDataRowID).toInt(), version.toInt());
    }
    Refresh();
}

void TLabWatchFrame::SignRows()
{
    const FacadeSession session = Session();
    // The session can be captured by reference because HandleRows runs the handler before it
    // returns.
    HandleRows([this, &session](int dataRowId, int version) {
        if (dataRowId <= 0 || version <= 0)
            return;
        FacadeProxy::Call(session, LabFacade::SignDataRow, dataRowId, version);
        // Comes after the facade call, so a signing is announced only when that call has returned
        // normally.
        PostDataRowSigned(dataRowId);
    });
}

// Sends the selected row as a macro command string instead of opening a frame itself; with a group
// row or no selection it does nothing. View and Edit share this path and differ in the command,
// the view state, the popups and the parameters a subclass adds for Edit.
void TLabWatchFrame::OpenRow(TModuleCommand command)
{
    const TZVTreeListRow* row = m_list->GetRow(m_list->GetSelectedIndex());
    if (SelectedDataRowID() < 0)
        return;
    const bool edit = command == TModuleCommand::mcEdit;
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(Cell(row, m_columns.dataRowId + hidJournalTypeID).toInt());
    macro.Journal().SetPatientID(Cell(row, m_columns.dataRowId + hidPatientID).toInt());
    macro.Journal().SetShowPopUps(edit);
    macro.Module().SetModuleID(ModuleIDToInt(TModuleID::miLab));
    macro.Module().SetCommand(command);
    macro.Module().ParamCommand().SetViewState(edit ? TViewState::vsEdit : TViewState::vsView);
    macro.Module().ParamCommand().SetDataRowID(SelectedDataRowID());
    if (edit)
        AddEditParams(macro.Module().ParamCommand().ParamList());
    ExecuteCommand(this, macro.ToString());
}

// Names only the casebook and the patient and asks for the default macro, where OpenRow names a
// module and a data row.
void TLabWatchFrame::OpenCasebook()
{
    const TZVTreeListRow* row = m_list->GetRow(m_list->GetSelectedIndex());
    if (SelectedDataRowID() < 0)
        return;
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(Cell(row, m_columns.dataRowId + hidJournalTypeID).toInt());
    macro.Journal().SetPatientID(Cell(row, m_columns.dataRowId + hidPatientID).toInt());
    macro.Journal().SetShowPopUps(true);
    macro.Journal().SetRunDefaultMacro(true);
    ExecuteCommand(this, macro.ToString());
}

// The preview is cleared when the slide is minimized, when no data row is selected, or when the
// data module is not a TZVLabData and the cast gives null, so no earlier row's text stays behind.
void TLabWatchFrame::ShowPreview()
{
    const int dataRowId = SelectedDataRowID();
    auto* module = qobject_cast<TZVLabData*>(DataModule());
    if (PreViewSlide()->IsMiniMized() || dataRowId < 0 || !module) {
        m_preview->Clear();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    module->FillPreview(*m_preview, dataRowId);
}

void TLabWatchFrame::UpdateButtons()
{
    const int dataRowId = SelectedDataRowID();
    OverviewToolBarInput input;
    // Without a party the rights in the input keep their default values.
    if (const TZVParty* party = Party())
        input.party = {party->AllowNew(), party->AllowEdit()};
    input.moduleId = TModuleID::miLab;
    input.canEdit = dataRowId >= 0;
    input.rowId = dataRowId;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    ApplyToolButtonStates(*ToolBar(), state);
    SetCanCopyLink(m_list->GetRowCount() > 0 && dataRowId >= 0);
}

void TLabWatchFrame::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    for (const TZVTreeListRow* row : RowsToHandle()) {
        // The selected row may be a group row; without this test it would produce a link with the
        // id 0.
        if (Cell(row, m_columns.dataRowId + hidDataRowID).isEmpty())
            continue;
        TZVDataRowLink& link = links.AddLink();
        link.DataRowID = Cell(row, m_columns.dataRowId + hidDataRowID).toInt();
        link.JournalTypeID = Cell(row, m_columns.dataRowId + hidJournalTypeID).toInt();
        link.PatientID = Cell(row, m_columns.dataRowId + hidPatientID).toInt();
        link.ModuleID = TModuleID::miLab;
        link.Caption = SessionFrameData().GetModuleName(ModuleIDToInt(TModuleID::miLab));
    }
}

// Signing changes a row's version, so a listed row is read again before it can be handled with the
// old one.
void TLabWatchFrame::DoDataRowSigned(TModuleID senderModuleID, int dataRowID)
{
    if (IsLab(senderModuleID) && IsRowListed(dataRowID))
        RefreshData();
}

void TLabWatchFrame::DoDataRowChanged(TModuleID senderModuleID, int dataRowID)
{
    if (IsLab(senderModuleID) && IsRowListed(dataRowID))
        RefreshData();
}

// Goes on through the virtual DoDataRowChanged, so a subclass that overrides that method also
// decides what a deletion does to its list.
void TLabWatchFrame::DoDataRowDeleted(TModuleID senderModuleID, int dataRowID)
{
    TZVSlideFrame::DoDataRowDeleted(senderModuleID, dataRowID);
    DoDataRowChanged(senderModuleID, dataRowID);
}

// The listed test of the other handlers would not work here, since a new row cannot be in the tree
// yet; each added lab row therefore asks for a reload.
void TLabWatchFrame::DoDataRowAdded(TModuleID senderModuleID, int)
{
    if (IsLab(senderModuleID))
        RefreshData();
}

// The party's rights to add and edit feed the toolbar, so the buttons are worked out again.
void TLabWatchFrame::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

// Only the preview is laid out again here; the rows and m_reload stay as they are.
void TLabWatchFrame::DoStyleChanged(TModuleID moduleId)
{
    TZVSlideFrame::DoStyleChanged(moduleId);
    m_preview->Reformat();
}

} // namespace qor
