/*
 * Shows a patient's status checks as a list with a preview, a tool bar and a selection panel.
 * LoadList is the centre: it builds either a flat list of checks or, after Update with grouping
 * ticked, groups for one item of a template. Both ways go through RebuildRows, which keeps the
 * selection, and AddCheckRow, which writes the cells. Those cells, hidden ones included, are what
 * the actions later read their IDs and versions from. Messages about added, changed, signed or
 * deleted rows lead back to LoadList, and m_updateRequested carries the grouping from one load to
 * the next.
 */
#include "Status_OverView.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "FacadeProxy.h"
#include "FieldDefBuilders.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "StatusCheckFacade.h"
#include "Status_Data.h"
#include "TreeListSearch.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVCustomcxTreeList.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ZvTerm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

namespace status = StatusCheckFacade;
using Column = TfrmStatusOverView::TColumn;

constexpr int kGroupBand = 1;
// UpdateToolBar looks up the state of a button by these numbers, so they have to agree with the
// tags OverviewToolBarState uses. Sign and Table have no tag and are set by hand there.
enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagDelete = 5 };

// The fields shown as they stand, by column.
const std::pair<Column, const char*> kPlainFields[] = {
    {Column::colUnitID, "UnitID"},       {Column::colVersion, "Version"},
    {Column::colDeleted, "Deleted"},     {Column::colJournalTypeID, "JournalTypeID"},
    {Column::colCreatedBy, "CreatedBy"}, {Column::colOwnedBy, "OwnedBy"},
    {Column::colCreated, "Created"},     {Column::colSectionID, "SectionID"},
    {Column::colSignedBy, "SignedBy"},   {Column::colSignedDate, "SignedDate"},
    {Column::colDataRowID, "DataRowID"}, {Column::colPatientID, "PatientID"},
};

QString Text(const DataSet& data, const QString& field)
{
    return data.FieldByName(field).AsString();
}

// Typed values are grouped one group per value; multiple choices are not grouped at all.
bool GroupsEachValue(TermInputKind kind)
{
    // Single choice also gives false, because LoadGroupedList has already sent it to
    // AddValueGroups, which makes one group per possible value. The return after the switch covers
    // a value outside the enumeration.
    switch (kind) {
    case TermInputKind::None:
    case TermInputKind::Text:
    case TermInputKind::RegExp:
    case TermInputKind::Number:
    case TermInputKind::Date:
        return true;
    case TermInputKind::MultipleChoice:
    case TermInputKind::SingleChoice:
        return false;
    }
    return false;
}

} // namespace

TfrmStatusOverView::TfrmStatusOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich(this), QStringLiteral("frmPreview")))
{
    StartOverview(tr("Status check"), QStringLiteral("btnAvbryt"));
    SetModuleId(TModuleID::miStatus);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    SetCanCopyLink(true);
    // Has to come before anything that can call UpdateToolBar, since the button pointers are set
    // here.
    BuildToolBar();
    PreViewSlide()->SetAutoConstraints(60);
    PreViewSlide()->SetMaxAutoConstraints(80);
    PlaceBelowSlideTop(*m_preview);
    // BuildSelection also creates the check boxes, lists and radio buttons that the loading
    // methods read, so it must have run before the first LoadList.
    PlaceOverviewList(*m_list, BuildSelection(), m_preview);
    SetupColumns();
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateToolBar(); },
                                  .open =
                                      [this] {
                                          // A negative ID means that no check is focused.
                                          // Returning false tells the caller that nothing was
                                          // opened.
                                          if (FocusedDataRowID(*m_list, colDataRowID) < 0)
                                              return false;
                                          OpenFocused(TModuleCommand::mcView, TViewState::vsView);
                                          return true;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { RefreshPreview(); }); },
                                  .selection = TPreviewSelection::PauseWhileMinimised});
}

TfrmStatusOverView::~TfrmStatusOverView() = default;

TZVStatusData& TfrmStatusOverView::Module() const
{
    return StatusModuleOf(*this);
}

void TfrmStatusOverView::BuildToolBar()
{
    QToolBar& bar = *ToolBar();
    m_btnNew = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    m_btnSign = AddTextToolButton(bar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnTable = AddTextToolButton(bar, QStringLiteral("btnTable"), tr("&Table"));
    m_btnDelete = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    QToolButton* settings = AddTextToolButton(bar, QStringLiteral("btnSettings"), tr("Se&ttings..."));
    // New and Table are not about an existing check, so they pass -1 as the row ID.
    connect(m_btnNew, &QToolButton::clicked, this, [this] { Run(TModuleCommand::mcNew, TViewState::vsNew, -1); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { OpenFocused(TModuleCommand::mcEdit, TViewState::vsEdit); });
    connect(m_btnView, &QToolButton::clicked, this, [this] { OpenFocused(TModuleCommand::mcView, TViewState::vsView); });
    connect(m_btnTable, &QToolButton::clicked, this, [this] { Run(TModuleCommand::mcCustom1, TViewState::vsCustom1, -1); });
    // Signing and deleting call the facade straight from the click, so their errors are reported
    // here.
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignRows(); }); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteRows(); }); });
    connect(settings, &QToolButton::clicked, this, [this] {
        // The settings are opened for the party's casebook type, so without a party the button
        // does nothing.
        if (Party())
            ShowSettings(QString::number(Party()->JournalTypeID()));
    });
}

QWidget* TfrmStatusOverView::BuildSelection()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_chkItemFilter = Named(new QCheckBox(tr("Group by item"), panel), QStringLiteral("chkItemFilter"));
    m_chkShowNoValue = Named(new QCheckBox(tr("Show items with no value"), panel), QStringLiteral("chkShowNoValue"));
    m_cmbTemplates = Named(new QComboBox(panel), QStringLiteral("cmbTemplates"));
    m_tlItemFilter = Named(new TZVTreeList(panel), QStringLiteral("tlItemFilter"));
    // The first column is hidden and holds the term ID that LoadGroupedList filters by; the second
    // shows the name. With no headings to show, the header is hidden too.
    m_tlItemFilter->SetColumns({{QString(), 0, false}, {QString(), 150}});
    m_tlItemFilter->GetGrid().header()->hide();
    new TTreeListSearch(*m_tlItemFilter, COL_ITEMNAME);
    m_rdoAscending = Named(new QRadioButton(tr("Date ascending"), panel), QStringLiteral("rdoAscending"));
    m_rdoDescending = Named(new QRadioButton(tr("Date descending"), panel), QStringLiteral("rdoDescending"));
    // The radio buttons have no handler of their own. LoadPlainList reads them, so a new order
    // shows at the next load, for instance after Update.
    m_rdoAscending->setChecked(true);
    auto* update = Named(new QPushButton(tr("Update"), panel), QStringLiteral("btnUpdate"));
    layout->addWidget(new QLabel(tr("Selection"), panel));
    layout->addWidget(m_chkItemFilter);
    layout->addWidget(m_chkShowNoValue);
    layout->addWidget(new QLabel(tr("Template:"), panel));
    layout->addWidget(m_cmbTemplates);
    layout->addWidget(new QLabel(tr("Item:"), panel));
    layout->addWidget(m_tlItemFilter, 1);
    layout->addWidget(new QLabel(tr("Sort order"), panel));
    layout->addWidget(m_rdoAscending);
    layout->addWidget(m_rdoDescending);
    layout->addWidget(update);
    // clicked is sent for the user's clicks only, so setting the box from code does not run the
    // handler.
    connect(m_chkItemFilter, &QCheckBox::clicked, this, [this] { ReportingFailures([this] { ItemFilterClicked(); }); });
    // The items belong to the chosen template and are needed only for grouping, so they are not
    // fetched while the box is unticked.
    connect(m_cmbTemplates, &QComboBox::currentIndexChanged, this, [this] {
        if (m_chkItemFilter->isChecked())
            ReportingFailures([this] { FillItemFilter(); });
    });
    connect(update, &QPushButton::clicked, this, [this] { ReportingFailures([this] { Update(); }); });
    return panel;
}

void TfrmStatusOverView::SetupColumns()
{
    // The order must be that of TColumn, because cells are written and read by column number. The
    // hidden columns are not just ballast: signing takes the version from them, and selecting,
    // opening and deleting take the DataRowID.
    m_list->SetColumns({{tr("Date"), 100},
                        {tr("Template"), 140},
                        {QStringLiteral("UnitID"), 100, false},
                        {tr("Init"), 30},
                        {tr("Sign"), 30},
                        {QString(), 45, false},
                        {tr("Comment"), 160},
                        {QStringLiteral("Deleted"), 100, false},
                        {QStringLiteral("JournalTypeID"), 100, false},
                        {QStringLiteral("CreatedBy"), 100, false},
                        {QStringLiteral("OwnedBy"), 100, false},
                        {QStringLiteral("Created"), 100, false},
                        {QStringLiteral("SectionID"), 100, false},
                        {QStringLiteral("SignedBy"), 100, false},
                        {QStringLiteral("SignedDate"), 100, false},
                        {QStringLiteral("DataRowID"), 100, false},
                        {QStringLiteral("PatientID"), 100, false}});
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
}

void TfrmStatusOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    LoadList();
    m_list->SelectFirstRow();
    UpdateToolBar();
    m_chkShowNoValue->setChecked(false);
    // The first entry added selects itself. Without the blocker that would run the change handler
    // while the box is still being filled.
    const QSignalBlocker quiet(m_cmbTemplates);
    m_cmbTemplates->clear();
    const std::unique_ptr<DataSet> templates = Module().Templates(Party()->JournalTypeID());
    for (templates->First(); !templates->Eof(); templates->Next())
        m_cmbTemplates->addItem(Text(*templates, status::TemplateFields::kTermName),
                                templates->FieldByName(status::TemplateFields::kTermID).AsInteger());
    // These three matter only for grouping and stay disabled until ItemFilterClicked enables them.
    for (QWidget* filter : std::initializer_list<QWidget*>{m_tlItemFilter, m_cmbTemplates, m_chkShowNoValue})
        filter->setEnabled(false);
    m_updateRequested = false;
    m_list->FitColumns();
}

void TfrmStatusOverView::LoadList()
{
    // Ticking the box is not enough, the grouping has to be asked for with Update as well. If the
    // box is ticked and a check changes before Update is clicked, the list is still loaded flat.
    if (m_updateRequested && m_chkItemFilter->isChecked())
        LoadGroupedList();
    else
        LoadPlainList();
}

void TfrmStatusOverView::RebuildRows(const std::function<void()>& fill)
{
    // ID and position must be read before Clear, which takes the selection away. They let Reselect
    // find the same check again, or the nearest place if it is gone.
    const int focusedId = FocusedDataRowID(*m_list, colDataRowID);
    const int focusedIndex = m_list->GetSelectedIndex();
    // Both scopes end when the method is left, also when fill throws, so the frame cannot stay
    // busy. Reselect still runs inside them.
    const TZVFrameBusyScope busy(*this);
    const TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    fill();
    Reselect(focusedId, focusedIndex);
}

void TfrmStatusOverView::LoadPlainList()
{
    // The list includes deleted checks, while Print asks for the checks without them.
    RebuildRows([this] {
        const FacadeDataSet checks = FacadeProxy::Call(Module().Session(), status::GetPatientStatusChecksWithDeleted,
                                                       PartyPatientID(), Party()->JournalTypeID());
        checks->SetSort(m_rdoDescending->isChecked() ? QStringLiteral("DataDate DESC") : QStringLiteral("DataDate ASC"));
        for (checks->First(); !checks->Eof(); checks->Next())
            AddCheckRow(nullptr, *checks);
    });
    // The rebuilt list can have another check focused, or none, so the preview is brought in line
    // after the selection is restored.
    RefreshPreview();
    m_updateRequested = false;
}

void TfrmStatusOverView::LoadGroupedList()
{
    const TZVTreeListRow* item = m_tlItemFilter->GetRow(m_tlItemFilter->GetSelectedIndex());
    // With no item chosen there is nothing to group by: the rows stay as they are and the request
    // is used up.
    if (!item) {
        RefreshPreview();
        m_updateRequested = false;
        return;
    }
    const int itemId = CellText(item, COL_ITEMID).toInt();
    const QString itemName = CellText(item, COL_ITEMNAME);
    const QString templateName = m_cmbTemplates->currentText();
    // Fetched before RebuildRows clears the list, so if the call fails the old rows are still
    // there.
    m_items = FacadeProxy::Call(Module().Session(), status::GetPatientStatusItems, PartyPatientID(), Party()->JournalTypeID());
    bool keepRequest = false;
    RebuildRows([&] {
        DataSet& items = *m_items;
        items.SetSort(QStringLiteral("SortOrder ASC"));
        // The item ID and template name are captured by value because the data set is a member and
        // keeps this filter after the method returns.
        items.SetFilter([itemId, templateName](const Record& record) {
            return record[status::ItemFields::kItemID].AsInteger() == itemId &&
                   record[status::Fields::kSectionName].AsString() == templateName;
        });
        items.SetFiltered(true);
        // A term that is not found, or one with multiple choice, adds no groups, and the list ends
        // up empty.
        TzvTerm* term = SessionFrameData().GetTerm(itemId);
        if (term && term->inputKind == TermInputKind::SingleChoice) {
            // The value groups stay the list's mode for later loads while "Group by item" stays checked.
            keepRequest = !items.IsEmpty();
            AddValueGroups(items, *term, itemName, templateName);
        } else if (term && GroupsEachValue(term->inputKind)) {
            AddRecordGroups(items, itemName);
        }
    });
    RefreshPreview();
    // Groups from AddRecordGroups do not keep the request: the next load that does not come from
    // Update is flat again.
    m_updateRequested = keepRequest;
}

void TfrmStatusOverView::AddValueGroups(DataSet& items, TzvTerm& term, const QString& itemName, const QString& templateName)
{
    // Replaces the caller's order, so the checks inside a group run from the oldest to the newest
    // whatever the radio buttons say.
    items.SetSort(QStringLiteral("DataDate ASC"));
    // All items are gone through once for each value of the term. With the item "Breath sounds"
    // and the values "Normal" and "Absent", the headings are "Breath sounds   Normal" and "Breath
    // sounds   Absent". An item whose text matches none of the values appears in no group.
    for (const TzvTerm& value : term.GetValues()) {
        const QString caption = itemName + QStringLiteral("   ") + value.termName;
        TZVTreeListRow* group = nullptr;
        for (items.First(); !items.Eof(); items.Next()) {
            if (Text(items, status::ItemFields::kItemValue) != value.termName ||
                Text(items, status::Fields::kSectionName) != templateName)
                continue;
            // The heading is made at the first match, so a value that no check holds gets none
            // here.
            if (!group)
                group = AddItemGroup(caption, true);
            AddCheckRow(group, items);
        }
        // A value without checks gets a bare heading only if the user asked for it, and it is not
        // marked for expanding since it has no children.
        if (!group && m_chkShowNoValue->isChecked())
            AddItemGroup(caption, false);
    }
    // A heading has no children yet when it is added. It is therefore only marked at that point,
    // and expanded here once its checks are in place.
    m_list->ExpandMarkedRows();
}

void TfrmStatusOverView::AddRecordGroups(DataSet& items, const QString& itemName)
{
    // Each record gets a heading of its own, even if the value repeats: two checks with the rate
    // 16 give two groups named "Respiratory rate - 16".
    for (items.First(); !items.Eof(); items.Next())
        AddCheckRow(AddItemGroup(itemName + QStringLiteral(" - ") + Text(items, status::ItemFields::kItemValue), true), items);
    m_list->ExpandMarkedRows();
}

TZVTreeListRow* TfrmStatusOverView::AddItemGroup(const QString& caption, bool expanded)
{
    return AddGroupRow(*m_list, nullptr, caption, kGroupBand, expanded);
}

void TfrmStatusOverView::AddCheckRow(TZVTreeListRow* group, const DataSet& data)
{
    // Without a group the check becomes a top-level row, as in the flat list.
    TZVTreeListRow& row = group ? *group->AddChildRow(QString()) : *m_list->AddRow(0, false, QString());
    SetCellText(row, colDate, ShortDateOf(data, QStringLiteral("DataDate")));
    SetCellText(row, colTemplate, Text(data, status::Fields::kSectionName));
    // The data can be a set of checks or a set of items, depending on the load, so a field added
    // to kPlainFields has to exist in both.
    for (const auto& [column, field] : kPlainFields)
        SetCellText(row, column, Text(data, QString::fromLatin1(field)));
    SetCellText(row, colInit, InitialsOfUser(data.FieldByName(QStringLiteral("OwnedBy")).AsInteger()));
    SetSignStateCell(row, colSign, data);
    // A comment of several lines is put on one line for the list. Only the pair \r\n is replaced;
    // a single \n stays.
    SetCellText(row, colComment,
                Text(data, status::Fields::kSectionComment).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    // A check from another casebook type is shown but disabled, which UpdateToolBar later reads as
    // not editable.
    row.SetEnabled(data.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
}

void TfrmStatusOverView::Reselect(int dataRowID, int index)
{
    // The ID goes first, because the same check may have moved to another position. The old
    // position serves only when the check is no longer listed: if the last of five rows was
    // selected and is now gone, min(4, 3) selects the new last row. In an empty list this gives
    // -1.
    const int found = dataRowID >= 0 ? m_list->FindRow(colDataRowID, QString::number(dataRowID)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (index >= 0)
        m_list->SetSelectedIndex(std::min(index, m_list->GetRowCount() - 1));
}

void TfrmStatusOverView::RefreshPreview()
{
    const int id = FocusedDataRowID(*m_list, colDataRowID);
    // While the preview is minimised its content is not loaded, which saves the call for something
    // nobody sees.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        return;
    }
    Module().FillPreview(*m_preview, id, -1);
}

void TfrmStatusOverView::UpdateToolBar()
{
    if (!Party())
        return;
    const TZVTreeListRow* focused = m_list->GetRow(m_list->GetSelectedIndex());
    const bool hasRows = m_list->GetRowCount() > 0;
    OverviewToolBarInput input;
    input.party = Party()->Rights();
    input.moduleId = TModuleID::miStatus;
    // Editing needs a focused row that AddCheckRow left enabled, so a check of another casebook
    // type cannot be edited from here.
    input.canEdit = hasRows && focused && focused->GetEnabled();
    input.rowId = hasRows ? FocusedDataRowID(*m_list, colDataRowID) : -1;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    // If the state has no entry for a tag, the button keeps what it had.
    for (auto [button, tag] : {std::pair{m_btnNew, tagNew}, std::pair{m_btnEdit, tagEdit}, std::pair{m_btnView, tagView},
                               std::pair{m_btnDelete, tagDelete}})
        button->setEnabled(state.Enabled(tag).value_or(button->isEnabled()));
    m_btnTable->setEnabled(hasRows);
    if (!hasRows) {
        m_btnSign->setEnabled(false);
    } else if (focused) {
        // AddCheckRow fills the version cell and a group heading has none, which is how a check is
        // told from a heading.
        const bool isCheck = !CellText(focused, colVersion).isEmpty();
        m_btnSign->setEnabled(isCheck);
        m_btnDelete->setEnabled(isCheck);
    }
}

void TfrmStatusOverView::Run(TModuleCommand command, TViewState viewState, int dataRowID)
{
    Module().RunCommand(command, viewState, dataRowID);
}

void TfrmStatusOverView::OpenFocused(TModuleCommand command, TViewState viewState)
{
    // Nothing happens without a selected row, so Edit and View need no check of their own.
    if (m_list->GetSelectedIndex() >= 0)
        Run(command, viewState, FocusedDataRowID(*m_list, colDataRowID));
}

void TfrmStatusOverView::SignRows()
{
    // Rows are signed one at a time, each with the version the list was loaded with, and announced
    // directly after. If one call fails, the rows before it stay signed and announced, and those
    // after it are not touched.
    for (const TZVTreeListRow* row : RowsToActOn(*m_list, colDataRowID)) {
        const int id = CellText(row, colDataRowID).toInt();
        FacadeProxy::Call(Module().Session(), status::SignStatusCheck, id, CellText(row, colVersion).toInt());
        PostDataRowSigned(id);
    }
    // The rows are read again so that the sign column shows the new signatures.
    LoadList();
    UpdateToolBar();
}

void TfrmStatusOverView::DeleteRows()
{
    const TRowIds ids = ConfirmedRowsToDelete(*m_list, colDataRowID);
    DeleteRowByRow(
        ids,
        [this](int id) {
            // The check is fetched again by its ID, because saving needs the complete check with
            // its items and the list holds neither. An empty result means that it no longer
            // exists, and false reports that nothing was deleted.
            auto [row, items] = Module().StatusCheck(id);
            if (row->IsEmpty())
                return false;
            row->First();
            // Only removes the row from the local data set; the save below carries the deletion to
            // the facade.
            row->Delete();
            FacadeProxy::Call(Module().Session(), status::SaveStatusCheck, *row, *items, false);
            return true;
        },
        [this](int id) { PostDataRowDeleted(id); });
    // With nothing confirmed the list, the focus and the preview are left alone.
    if (ids.empty())
        return;
    LoadList();
    m_list->setFocus();
    UpdateToolBar();
    RefreshPreview();
}

void TfrmStatusOverView::Update()
{
    // Set before LoadList, which decides by it. With the box unticked it has no effect, and the
    // flat load clears it again.
    m_updateRequested = true;
    LoadList();
    UpdateToolBar();
    if (m_list->isEnabled())
        m_list->setFocus();
    RefreshPreview();
}

void TfrmStatusOverView::ItemFilterClicked()
{
    const bool grouped = m_chkItemFilter->isChecked();
    // Only the controls change here; the rows stay until the next load. The date order applies to
    // the flat list alone, so its buttons are enabled exactly when the grouping controls are not.
    m_tlItemFilter->setEnabled(grouped);
    m_cmbTemplates->setEnabled(grouped);
    m_rdoAscending->setEnabled(!grouped);
    m_rdoDescending->setEnabled(!grouped);
    m_chkShowNoValue->setEnabled(grouped);
    if (grouped)
        return;
    const QSignalBlocker quiet(m_cmbTemplates);
    // Back in the flat list, the template returns to the first entry, or to none if the box is
    // empty.
    m_cmbTemplates->setCurrentIndex(m_cmbTemplates->count() > 0 ? 0 : -1);
    m_tlItemFilter->Clear();
}

void TfrmStatusOverView::FillItemFilter()
{
    if (m_cmbTemplates->currentIndex() < 0)
        return;
    // The box keeps the template's ID as the data of each entry, put there by InitializeFrame.
    const FacadeDataSet items = FacadeProxy::Call(Module().Session(), status::GetTemplateItems,
                                                  m_cmbTemplates->currentData().toInt());
    items->SetSort(QStringLiteral("TermName ASC"));
    m_tlItemFilter->Clear();
    for (items->First(); !items->Eof(); items->Next()) {
        const QString termId = Text(*items, status::TemplateFields::kTermID);
        // A term that occurs more than once among the template's items is listed once, since
        // grouping goes by the term ID.
        if (m_tlItemFilter->FindRow(COL_ITEMID, termId) >= 0)
            continue;
        TZVTreeListRow& node = *m_tlItemFilter->AddRow(0, false, QString());
        SetCellText(node, COL_ITEMID, termId);
        SetCellText(node, COL_ITEMNAME, Text(*items, status::TemplateFields::kTermName));
    }
}

void TfrmStatusOverView::Print()
{
    TZVStatusData& module = Module();
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colDataRowID);
    // With no row checked, one list report of all the patient's checks is printed. Otherwise each
    // checked row gets a card of its own.
    if (checked.isEmpty()) {
        using namespace FieldDefBuilders;
        namespace item = status::ItemFields;
        // The items of all checks are gathered in one data set, because the list report takes a
        // single set of items beside the set of checks.
        DataSet items;
        for (const FieldDef& def :
             {Integer(item::kDataRowID), Integer(item::kVersion), Integer(item::kItemID), Text(item::kItemName, 50),
              Text(item::kItemValue, 50), Integer(item::kSortOrder), Memo(item::kComment), Flag(item::kRemark)})
            items.AddFieldDef(def);
        // The checks are fetched for the report and not taken from the list, so grouping and sort
        // order on screen do not affect it.
        const FacadeDataSet rows = FacadeProxy::Call(module.Session(), status::GetPatientStatusChecks, PartyPatientID(),
                                                     Party()->JournalTypeID());
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // Loads the checks one by one, so a long history means as many calls.
            const auto [row, checkItems] = module.StatusCheck(rows->FieldByName(QStringLiteral("DataRowID")).AsInteger());
            for (checkItems->First(); !checkItems->Eof(); checkItems->Next()) {
                items.Append();
                // Values are copied by field name, so each field defined above must also exist in
                // the items of a check.
                for (Field* field : items.Fields())
                    field->SetValue(checkItems->FieldByName(field->FieldName()).Value());
                items.Post();
            }
        }
        module.PrintStatusChecks(kStatusListReport, false, items, *rows);
        return;
    }
    PrintRowCards(checked, colDataRowID, [&module](int dataRowId, bool directPrint) {
        const auto [row, items] = module.StatusCheck(dataRowId);
        return module.PrintStatusChecks(kStatusCardReport, directPrint, *items, *row);
    });
}

void TfrmStatusOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    // The base class goes first, and the links of the rows are then added to the same list.
    TZVSlideFrame::GetDataRowLinks(links, param);
    AddRowLinks(links, *m_list, colDataRowID, colJournalTypeID, PartyPatientID());
}

void TfrmStatusOverView::RefreshData()
{
    LoadList();
}

void TfrmStatusOverView::DoDataRowChanged(TModuleID, int)
{
    // The arguments are not used: whichever row changed, the whole list is read again, and
    // RebuildRows keeps the selection.
    LoadList();
}

void TfrmStatusOverView::DoDataRowSigned(TModuleID, int)
{
    LoadList();
}

void TfrmStatusOverView::DoDataRowDeleted(TModuleID senderModuleID, int dataRowID)
{
    // The base class handles the message before the rows are read again.
    TZVSlideFrame::DoDataRowDeleted(senderModuleID, dataRowID);
    LoadList();
}

void TfrmStatusOverView::DoDataRowAdded(TModuleID, int)
{
    if (m_chkItemFilter->isChecked())
        FillItemFilter();
    LoadList();
}

void TfrmStatusOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    // The preview is filled anew after the base class has dealt with the style. An error is
    // reported here and does not reach the sender of the message.
    ReportingFailures([this] { RefreshPreview(); });
}

void TfrmStatusOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // The buttons depend on the party's rights, so they are worked out again for the new party.
    // Without a party UpdateToolBar leaves them as they are.
    UpdateToolBar();
}

} // namespace qor
