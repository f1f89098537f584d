/*
 * Fills a two-level tree from the measurement facade and turns clicks on it into module commands,
 * signing, deletion and printing. FillList writes one row per measurement and keeps its ids and
 * version in cells of that row; LoadItems adds the item rows on expansion and copies the ids down
 * to them. Later steps read these cells back instead of a separate model, so the selected and
 * checked rows are the shared state. The radio buttons and m_nodesToExpand steer a fill, so they
 * must be set before it. Signing and deleting go through the module, post a message per
 * measurement and then reload the list.
 */
#include "Measurement_OverView.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MeasurementFacade.h"
#include "MeasurementItemTexts.h"
#include "MeasurementSettings.h"
#include "Measurement_Data.h"
#include "MessageDialogs.h"
#include "NoteToolBar.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ZVCustomcxTreeList.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QGroupBox>
#include <QDateTime>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace MeasurementFacade::Fields;
using Column = TfrmMeasurementOverView::TColumn;
// btnGrid and btnGraph are given tagView as well, so toolbar states applied by tag treat them like
// the View button.
enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5 };

const QString kOwnedBy = QStringLiteral("OwnedBy");
const QString kJournalTypeID = QStringLiteral("JournalTypeID");
// Sets an item's date in behind the date of its measurement. The blanks become part of the cell
// text, so whoever reads colDate of an item row gets them too.
const QString kItemDateIndent = QStringLiteral("   ");

// The comment on one line: CR removed, LF a blank.
QString OneLine(const QString& text)
{
    // Works on a copy, as remove and replace change the string in place. Dropping CR first makes a
    // CRLF pair one blank: "a\r\nb" becomes "a b".
    return QString(text).remove(u'\r').replace(u'\n', u' ');
}

// Bolds a copy of the row's font and gives it to this one cell, so the other cells of the row keep
// the normal weight.
void SetBoldText(TZVTreeListRow& row, int column, const QString& text)
{
    SetCellText(row, column, text);
    QFont bold = row.GetFont();
    bold.setBold(true);
    row.GetCell(column)->SetFont(bold);
}

} // namespace

TfrmMeasurementOverView::TfrmMeasurementOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmDataRowPreViewRich(this))
{
    StartOverview(tr("Measurement"), QStringLiteral("btnAvbryt"));
    SetModuleId(TModuleID::miMeasurement);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    SetCanRefresh(true);
    QToolBar& toolBar = *ToolBar();
    const auto add = [&toolBar](const char* name, const QString& caption, int tag) {
        QToolButton* button = AddTextToolButton(toolBar, QString::fromLatin1(name), caption);
        SetToolButtonTag(*button, tag);
        return button;
    };
    m_btnNew = add("btnNew", tr("&New"), tagNew);
    m_btnEdit = add("btnEdit", tr("&Edit"), tagEdit);
    m_btnView = add("btnView", tr("&View"), tagView);
    m_btnSign = add("btnSign", tr("Si&gn"), tagSign);
    m_btnGrid = add("btnGrid", tr("T&imeserie"), tagView);
    m_btnGraph = add("btnGraph", tr("&Graph"), tagView);
    m_btnDelete = add("btnDelete", tr("&Delete"), tagDelete);
    AddSettingsButton(tr("Se&ttings..."));
    PlaceOverviewList(*m_list, BuildSortOrders(), m_preview);
    SetupColumns();

    // New needs no row and passes -1 as the id. The handlers below that call the facade themselves
    // run inside ReportingFailures, because an exception must not escape from a Qt slot.
    connect(m_btnNew, &QToolButton::clicked, this, [this] { Run(TModuleCommand::mcNew, TViewState::vsNew, -1); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { OpenSelected(TModuleCommand::mcEdit, TViewState::vsEdit); });
    connect(m_btnView, &QToolButton::clicked, this, [this] { OpenSelected(TModuleCommand::mcView, TViewState::vsView); });
    connect(m_btnGraph, &QToolButton::clicked, this, [this] { OpenGraph(); });
    connect(m_btnGrid, &QToolButton::clicked, this, [this] { ReportingFailures([this] { OpenTimeSerie(); }); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignRows(); }); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteRows(); }); });
    // Items are read here, when a row opens, and not in FillList; a long list therefore costs one
    // facade call plus one per expanded measurement.
    m_list->SetOnExpanding([this](TZVTreeListRow& row, bool&) { ReportingFailures([this, &row] { LoadItems(row); }); });
    m_list->SetOnContextPopup([this] { UpdateToolBar(); });
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateToolBar(); },
                                  .open =
                                      [this] {
                                          // Without a data row id there is nothing to open; true
                                          // is returned only after the view command was handed on.
                                          if (SelectedDataRowID() < 0)
                                              return false;
                                          OpenSelected(TModuleCommand::mcView, TViewState::vsView);
                                          return true;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { ShowPreview(); }); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
}

TfrmMeasurementOverView::~TfrmMeasurementOverView() = default;

TZVMeasurementData& TfrmMeasurementOverView::Module() const
{
    return MeasurementModuleOf(*this);
}

// Creates the radio buttons that FillList, LoadItems and the settings methods use without a null
// check, so the constructor must call it before any of them can run.
QWidget* TfrmMeasurementOverView::BuildSortOrders()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // Builds one titled box of radio buttons and stores each button through its member's address.
    // The two lists are walked in step, so names needs an entry for every button. Having a box as
    // parent keeps the exclusive choice within it: picking an item order leaves the measurement
    // order alone.
    const auto group = [this, panel, layout](const QString& caption, std::initializer_list<QRadioButton**> buttons,
                                             std::initializer_list<std::pair<const char*, QString>> names) {
        auto* box = new QGroupBox(caption, panel);
        auto* boxLayout = new QVBoxLayout(box);
        auto name = names.begin();
        for (QRadioButton** button : buttons) {
            *button = Named(new QRadioButton(name->second, box), QString::fromLatin1(name->first));
            boxLayout->addWidget(*button);
            // clicked follows a user's click but not setChecked, so the defaults below and the
            // stored settings can be applied without reading the list again.
            connect(*button, &QRadioButton::clicked, this, [this] { ReportingFailures([this] { Reload(); }); });
            ++name;
        }
        layout->addWidget(box);
    };
    group(tr("Measurement sort order"), {&m_rdoMDateDesc, &m_rdoMDateAscending},
          {{"rdoMDateDesc", tr("Date descending")}, {"rdoMDateAscending", tr("Date ascending")}});
    group(tr("Item sort order"), {&m_rdoIDateDescending, &m_rdoIDateAscending, &m_rdoISortOrder},
          {{"rdoIDateDescending", tr("Date descending")},
           {"rdoIDateAscending", tr("Date ascending")},
           {"rdoISortOrder", tr("Creation order")}});
    layout->addStretch();
    // These defaults remain in force when a stored order is out of range, since LoadUserSettings
    // then checks nothing.
    m_rdoMDateDesc->setChecked(true);
    m_rdoIDateDescending->setChecked(true);
    return panel;
}

void TfrmMeasurementOverView::SetupColumns()
{
    // The entries stand in the order of TColumn and must stay so, since every cell is addressed by
    // that enum. The last four have no caption: they hold the data row, journal type, owner and
    // term ids that other methods read back.
    m_list->SetColumns({{tr("Name"), 130, true},
                        {tr("Value"), 200, true},
                        {tr("Unit"), 70, false},
                        {tr("Date"), 72, true},
                        {tr("Time"), 34, true},
                        {tr("Init"), 30, true},
                        {tr("Sign"), 30, true},
                        {QString(), 30, false},
                        {tr("Comment"), 230, true},
                        {QString(), 100, false},
                        {QString(), 100, false},
                        {QString(), 100, false},
                        {QString(), 100, false}});
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colDate)->SetWidensToContent(true);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
    m_list->GetGrid().SetKeyColumn(colDataRowID);
}

// Selects and measures the columns only after a successful fill, as both need rows to work on. The
// early return keeps the rest from running on a frame that is being closed.
void TfrmMeasurementOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    if (!FillList()) {
        CloseFrame();
        return;
    }
    m_list->SelectFirstRow();
    UpdateToolBar();
    m_list->FitColumns();
}

void TfrmMeasurementOverView::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    const TZVMeasurementSettings settings(&item);
    // Takes effect at the next FillList: 0 leaves every measurement closed, and a number above the
    // row count opens them all.
    m_nodesToExpand = settings.GetNodesToExpand();
    // A stored order is the button's position in its list, and SaveUserSettings must number them
    // the same way. QList::value gives a null pointer for a position outside the list, so a
    // measurement order of 2 changes nothing.
    const QList<QRadioButton*> measurementOrders = {m_rdoMDateDesc, m_rdoMDateAscending};
    const QList<QRadioButton*> itemOrders = {m_rdoIDateDescending, m_rdoIDateAscending, m_rdoISortOrder};
    if (QRadioButton* order = measurementOrders.value(settings.GetMeasuremSortOrder()))
        order->setChecked(true);
    if (QRadioButton* order = itemOrders.value(settings.GetItemSortOrder()))
        order->setChecked(true);
}

void TfrmMeasurementOverView::SaveUserSettings(TRegItem& item)
{
    TZVSlideFrame::SaveUserSettings(item);
    TZVMeasurementSettings settings(&item);
    if (m_rdoMDateDesc->isChecked() || m_rdoMDateAscending->isChecked())
        settings.SetMeasuremSortOrder(m_rdoMDateDesc->isChecked() ? 0 : 1);
    const QList<QRadioButton*> itemOrders = {m_rdoIDateDescending, m_rdoIDateAscending, m_rdoISortOrder};
    // Stores the position of the checked button: 0 for descending, 1 for ascending, 2 for creation
    // order.
    for (int order = 0; order < itemOrders.size(); ++order)
        if (itemOrders[order]->isChecked())
            settings.SetItemSortOrder(order);
}

// Null when no row is selected, so callers test the result before they use the row.
TZVTreeListRow* TfrmMeasurementOverView::SelectedRow() const
{
    return m_list->GetRow(m_list->GetSelectedIndex());
}

// Works for item rows too, as they carry the id of their measurement. View, edit and preview
// therefore address the whole measurement whichever of its rows is selected.
int TfrmMeasurementOverView::SelectedDataRowID() const
{
    const QString id = CellText(SelectedRow(), colDataRowID);
    return id.isEmpty() ? -1 : id.toInt();
}

bool TfrmMeasurementOverView::FillList()
{
    // Both are read before Clear, which takes the selection away: the id finds the same
    // measurement again, the index serves when that one is gone.
    const int selectedId = SelectedDataRowID();
    const int selectedIndex = m_list->GetSelectedIndex();
    {
        const TZVFrameBusyScope busy(*this);
        m_list->BeginUpdate();
        // Ends the update on every way out of the block, including the early return and an
        // exception from the facade call; otherwise the list would stay in its update state.
        struct EndUpdate {
            TZVTreeList& list;
            ~EndUpdate() { list.EndUpdate(); }
        } endUpdate{*m_list};
        m_list->Clear();
        const FacadeDataSet rows = FacadeProxy::Call(Module().Session(), MeasurementFacade::GetMeasurementList, PartyPatientID(),
                                                     Party()->JournalTypeID());
        // The list is already cleared here, so a failed read leaves it empty. InitializeFrame
        // closes the frame on false, while Reload goes on with the empty list.
        if (!rows)
            return false;
        // The row id settles the order of measurements with the same date, so that a reload does
        // not shuffle them.
        rows->SetSort(m_rdoMDateAscending->isChecked() ? QStringLiteral("DataDate ASC, DataRowId ASC")
                                                       : QStringLiteral("DataDate DESC, DataRowId DESC"));
        for (rows->First(); !rows->Eof(); rows->Next())
            AddMeasurement(*m_list->AddRow(0, false, QString()), *rows);
    }
    // A selection must exist before the rows are expanded, because LoadItems returns at once when
    // nothing is selected.
    if (m_list->GetSelectedIndex() < 0 && m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(0);
    // Expanding inserts item rows, so the row count is read anew on each turn and rows below level
    // 0 are passed over. With m_nodesToExpand at 1 and two measurements, the first is opened,
    // expanded becomes 1 and the loop ends before the second.
    for (int index = 0, expanded = 0; index < m_list->GetRowCount() && expanded < m_nodesToExpand; ++index)
        if (TZVTreeListRow* row = m_list->GetRow(index); row->GetLevel() == 0) {
            row->SetExpanded(true);
            ++expanded;
        }
    m_list->ExpandMarkedRows();
    // Item rows share the id of their measurement, so this looks for the measurement and not for
    // the exact item row that was selected before.
    const int found = selectedId >= 0 ? m_list->FindRow(colDataRowID, QString::number(selectedId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (selectedIndex >= 0)
        m_list->SetSelectedIndex(std::min(selectedIndex, m_list->GetRowCount() - 1));
    return true;
}

// Fills a measurement row. Its cells are the only place where the version and the ids are kept for
// signing, deleting and the commands, so a cell left out here breaks those methods.
void TfrmMeasurementOverView::AddMeasurement(TZVTreeListRow& row, const DataSet& data)
{
    SetBoldText(row, colName, data.FieldByName(kName).AsString());
    SetBoldText(row, colDate, ShortDateOf(data, kDataDate));
    SetCellText(row, colInit, InitialsOfUser(data.FieldByName(kOwnedBy).AsInteger()));
    SetSignStateCell(row, colSign, data);
    // Only measurement rows get a version. UpdateToolBar takes an empty version cell as the sign
    // of an item row and then disables Sign and Delete.
    SetCellText(row, colVersion, data.FieldByName(kVersion).AsString());
    SetCellText(row, colComment, OneLine(data.FieldByName(kComment).AsString()));
    SetCellText(row, colDataRowID, data.FieldByName(kDataRowID).AsString());
    SetCellText(row, colJournalTypeID, data.FieldByName(kJournalTypeID).AsString());
    SetCellText(row, colOwnedBy, data.FieldByName(kOwnedBy).AsString());
    row.SetEnabled(data.FieldByName(kJournalTypeID).AsInteger() == Party()->JournalTypeID());
    // Lets the row be expanded before its items are known; LoadItems takes the mark away again if
    // there are none.
    row.SetHasChildren(true);
}

void TfrmMeasurementOverView::LoadItems(TZVTreeListRow& measurement)
{
    // A row that already has children is left alone, so expanding it a second time neither reads
    // nor doubles the items. The selection test is why FillList selects a row before it expands
    // any.
    if (m_list->GetSelectedIndex() < 0 || measurement.GetChildCount() > 0)
        return;
    const QString id = CellText(&measurement, colDataRowID);
    if (id.isEmpty())
        return;
    // rows keeps the data sets alive until the method ends; items is only a reference into it.
    TMeasurementRows rows = Module().LoadMeasurement(id.toInt());
    DataSet& items = *rows.items;
    if (items.IsEmpty()) {
        measurement.SetHasChildren(false);
        return;
    }
    // SortOrder follows the date in the first two orders, so items with the same date and time
    // keep their creation order in both directions.
    if (m_rdoIDateDescending->isChecked())
        items.SetSort(QStringLiteral("ItemDate DESC, SortOrder ASC"));
    else if (m_rdoIDateAscending->isChecked())
        items.SetSort(QStringLiteral("ItemDate ASC, SortOrder ASC"));
    else
        items.SetSort(QStringLiteral("SortOrder ASC"));
    for (items.First(); !items.Eof(); items.Next())
        AddItem(*measurement.AddChildRow(QString()), items, *rows.values, measurement);
}

void TfrmMeasurementOverView::AddItem(TZVTreeListRow& row, const DataSet& item, DataSet& values,
                                      const TZVTreeListRow& measurement)
{
    const QDateTime itemDate = item.FieldByName(kItemDate).AsDateTime();
    SetCellText(row, colName, MeasurementItemTexts::MarkedTermName(item));
    SetCellText(row, colValue, MeasurementItemTexts::OverviewValue(item, values));
    SetCellText(row, colDate, kItemDateIndent + DateToShortStr(false, itemDate));
    SetCellText(row, colTime, MeasurementItemTexts::ShortTimeOf(itemDate));
    SetCellText(row, colComment, OneLine(item.FieldByName(kComment).AsString()));
    // Copied from the parent row so that code reading the selected row needs no step up to the
    // measurement. The version is left out on purpose of this list: an item cannot be signed or
    // deleted by itself.
    for (const Column inherited : {colDataRowID, colJournalTypeID, colOwnedBy})
        SetCellText(row, inherited, CellText(&measurement, inherited));
    // Set on item rows only. A measurement row has an empty term, and OpenGraph passes it on as
    // such.
    SetCellText(row, colTermID, item.FieldByName(kTermID).AsString());
    if (item.FieldByName(kDeviation).AsBoolean())
        row.SetFontColor(MeasurementItemTexts::DeviationColor());
    row.SetEnabled(CellText(&measurement, colJournalTypeID).toInt() == Party()->JournalTypeID());
}

void TfrmMeasurementOverView::Reload()
{
    // A request that comes while the frame is not idle is dropped, not kept for later.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    FillList();
    m_list->setFocus();
    UpdateToolBar();
}

void TfrmMeasurementOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Reload();
}

// Ignores which row changed and reads the whole list again. The preview is drawn afterwards, from
// the row that FillList has selected by then.
void TfrmMeasurementOverView::DoDataRowChanged(TModuleID, int)
{
    ReportingFailures([this] {
        Reload();
        ShowPreview();
    });
}

void TfrmMeasurementOverView::DoDataRowSigned(TModuleID, int)
{
    ReportingFailures([this] { Reload(); });
}

void TfrmMeasurementOverView::DoDataRowAdded(TModuleID, int)
{
    ReportingFailures([this] { Reload(); });
}

// Refreshes only the buttons, whose states depend on the party's rights; the rows are not read
// again.
void TfrmMeasurementOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

// Renders the preview again so that it takes on the new style; the list stays as it is.
void TfrmMeasurementOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    ReportingFailures([this] { ShowPreview(); });
}

void TfrmMeasurementOverView::UpdateToolBar()
{
    OverviewToolBarInput input;
    // Without a party the rights are the default ones. The edit flag and the row id are filled in
    // only when the list has rows, and a disabled row, one of another journal type, does not count
    // as editable.
    input.party = Party() ? Party()->Rights() : PartyRights{};
    input.moduleId = TModuleID::miMeasurement;
    const TZVTreeListRow* row = SelectedRow();
    if (m_list->GetRowCount() > 0) {
        input.canEdit = row && row->GetEnabled();
        input.rowId = SelectedDataRowID();
    }
    ApplyToolButtonStates(*ToolBar(), UpdateOverviewToolBar(input));
    // Must follow ApplyToolButtonStates, which would otherwise set these two buttons again. An
    // empty version means that an item row is selected.
    if (m_list->GetRowCount() > 0 && CellText(row, colVersion).isEmpty()) {
        m_btnSign->setEnabled(false);
        m_btnDelete->setEnabled(false);
    }
    SetCanCopyLink(m_list->GetRowCount() > 0);
}

void TfrmMeasurementOverView::ShowPreview()
{
    const int id = SelectedDataRowID();
    // A minimized panel is cleared without a call to the module, so nothing is loaded for a
    // preview that cannot be seen.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        return;
    }
    const TZVFrameBusyScope busy(*this);
    Module().RenderMeasurement(*m_preview, id, -1);
}

void TfrmMeasurementOverView::Run(TModuleCommand command, TViewState viewState, int dataRowId, const QString& termId)
{
    QList<std::pair<QString, QString>> params;
    // The term goes along with mcCustom2 only, even when it is empty. Row 7 with term 3 ends in
    // "vsView:7:TermId|3", the other commands in "vsView:7:".
    if (command == TModuleCommand::mcCustom2)
        params.append({QStringLiteral("TermId"), termId});
    ExecuteCommand(this, ModuleCommandText(TModuleID::miMeasurement, command, viewState, dataRowId, params));
}

void TfrmMeasurementOverView::OpenSelected(TModuleCommand command, TViewState viewState)
{
    if (SelectedRow())
        Run(command, viewState, SelectedDataRowID());
}

void TfrmMeasurementOverView::OpenGraph()
{
    if (const TZVTreeListRow* row = SelectedRow())
        Run(TModuleCommand::mcCustom2, TViewState::vsView, SelectedDataRowID(), CellText(row, colTermID));
}

// Collects terms without filtering: two checked pulse items give the same term twice and a checked
// measurement row gives an empty text. As soon as one row is checked, the selection is not
// consulted; otherwise all items of the selected row's measurement are read afresh, so it need not
// be expanded.
QStringList TfrmMeasurementOverView::TimeSerieTerms() const
{
    QStringList terms;
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colDataRowID);
    if (!checked.isEmpty()) {
        for (const TZVTreeListRow* row : checked)
            terms << CellText(row, colTermID);
        return terms;
    }
    if (const int id = SelectedDataRowID(); id >= 0) {
        const TMeasurementRows rows = Module().LoadMeasurement(id);
        for (rows.items->First(); !rows.items->Eof(); rows.items->Next())
            terms << rows.items->FieldByName(kTermID).AsString();
    }
    return terms;
}

void TfrmMeasurementOverView::OpenTimeSerie()
{
    if (m_list->GetRowCount() == 0)
        return;
    // An empty command means there is nothing to show, and no module is opened.
    if (const QString command = MeasurementItemTexts::TimeSerieCommand(TimeSerieTerms()); !command.isEmpty())
        ExecuteCommand(this, command);
}

QList<const TZVTreeListRow*> TfrmMeasurementOverView::CheckedMeasurements() const
{
    QList<const TZVTreeListRow*> rows;
    for (const TZVTreeListRow* row : CheckedDataRows(*m_list, colDataRowID))
        if (row->GetLevel() == 0)
            rows << row;
    return rows;
}

// The returned pointers belong to the list and last only until it is cleared, so use them before a
// Reload. The result is empty when an item row is selected and no measurement is checked.
QList<const TZVTreeListRow*> TfrmMeasurementOverView::MeasurementsToActOn() const
{
    const QList<const TZVTreeListRow*> checked = CheckedMeasurements();
    if (!checked.isEmpty())
        return checked;
    const TZVTreeListRow* selected = SelectedRow();
    if (selected && selected->GetLevel() == 0 && SelectedDataRowID() >= 0)
        return {selected};
    return {};
}

void TfrmMeasurementOverView::SignRows()
{
    for (const TZVTreeListRow* row : MeasurementsToActOn()) {
        const int id = CellText(row, colDataRowID).toInt();
        // Passes the version shown in the list along with the id, so the module learns which
        // version the user meant to sign.
        Module().SignMeasurement(id, CellText(row, colVersion).toInt());
        PostDataRowSigned(id);
    }
    Reload();
}

void TfrmMeasurementOverView::DeleteRows()
{
    const QList<const TZVTreeListRow*> rows = MeasurementsToActOn();
    // The count is that of the checked rows, so 0 stands for the selected row alone and gives the
    // dialog its singular text. With no rows to act on, the question is not asked.
    if (rows.isEmpty() || !ConfirmDeleting(int(CheckedMeasurements().size())))
        return;
    for (const TZVTreeListRow* row : rows) {
        const int id = CellText(row, colDataRowID).toInt();
        TMeasurementRows measurement = Module().LoadMeasurement(id);
        // A measurement that no longer exists is passed over, without a save or a message.
        if (measurement.measurement->IsEmpty())
            continue;
        measurement.measurement->First();
        // Removes the row from the local data set only; SaveMeasurement carries the deletion out,
        // and the message follows once that has succeeded.
        measurement.measurement->Delete();
        Module().SaveMeasurement(measurement);
        PostDataRowDeleted(id);
    }
    Reload();
    ShowPreview();
}

// Prints from a fresh read and not from the tree, so items of measurements that were never
// expanded are included.
void TfrmMeasurementOverView::Print()
{
    const MeasurementFacade::MeasurementSet all = FacadeProxy::Call(Module().Session(), MeasurementFacade::GetAllMeasurements,
                                                                    PartyPatientID(), Party()->JournalTypeID());
    const auto& [measurements, items, values] = all;
    if (measurements->IsEmpty())
        return;
    // Must run before printing: the chosen values lie in a data set of their own, and this puts
    // their texts into the items that the report gets.
    FillChoiceTermValues(*items, *values);
    Module().PrintMeasurements(kMeasurementListReport, *measurements, false, items.get());
}

void TfrmMeasurementOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    AddRowLinks(links, *m_list, colDataRowID, colJournalTypeID, PartyPatientID());
}

// Must have run before the overview is opened through the module; the result is always true.
bool RegisterMeasurementOverView()
{
    MeasurementFrameMakers::SetClass<TfrmMeasurementOverView>(TMeasurementFrame::OverView);
    return true;
}

} // namespace qor
