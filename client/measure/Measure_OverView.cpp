/*
 * Shows the party's procedures in a sortable list with a preview, and starts the commands that
 * work on them. LoadList fills the list from the module's facade, and the row's ids and version
 * are kept as cell texts, from which toolbar, preview, signing and printing read them back.
 * Changes made here or announced by other frames end in Refresh, which reloads the list and then
 * the toolbar state. Opening, editing and repeating are handed to the module as commands.
 */
#include "Measure_OverView.h"

#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MeasureFacade.h"
#include "MeasureSettings.h"
#include "Measure_Data.h"
#include "MessageDialogs.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace MeasureFacade::Fields;

// Keys used to ask the toolbar state which buttons are enabled.
enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5 };

} // namespace

TfrmMeasureOverView::TfrmMeasureOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus),
      m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich(this), QStringLiteral("frmPreview")))
{
    StartOverview(tr("Procedures"), QStringLiteral("btnAvbryt"));
    SetModuleId(TModuleID::miMeasure);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    // The toolbar and the sort buttons are created here in the constructor because LoadList,
    // UpdateToolBar and the settings methods use them without checking for null.
    BuildToolBar();
    PlaceBelowSlideTop(*m_preview);
    PlaceOverviewList(*m_list, BuildSortOrder(), m_preview);
    SetupColumns();
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateToolBar(); },
                                  .open =
                                      [this] {
                                          // A negative id means that no data row is focused. The
                                          // result tells the caller whether anything was opened.
                                          const int id = FocusedDataRowID(*m_list, colDataRowID);
                                          if (id >= 0)
                                              Module().RunModuleCommand(TModuleCommand::mcView, TViewState::vsView, id);
                                          return id >= 0;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { UpdatePreview(); }); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
}

TfrmMeasureOverView::~TfrmMeasureOverView() = default;

TZVMeasureData& TfrmMeasureOverView::Module() const
{
    return MeasureModuleOf(*this);
}

void TfrmMeasureOverView::BuildToolBar()
{
    QToolBar& bar = *ToolBar();
    m_btnNew = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("&New"));
    m_btnCopy = AddTextToolButton(bar, QStringLiteral("btnCopy"), tr("&Repeat"));
    m_btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    m_btnSign = AddTextToolButton(bar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnDelete = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    AddSettingsButton(tr("&Settings..."));
    // Builds a click handler for one command. It looks up the focused row at the click, not when
    // connected, and does nothing without one. Command and view state are captured by value, as
    // they are gone once this function returns.
    const auto onFocused = [this](TModuleCommand command, TViewState viewState) {
        return [this, command, viewState] {
            if (const int id = FocusedDataRowID(*m_list, colDataRowID); id >= 0)
                Module().RunModuleCommand(command, viewState, id);
        };
    };
    connect(m_btnNew, &QToolButton::clicked, this,
            [this] { Module().RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew); });
    connect(m_btnCopy, &QToolButton::clicked, this, &TfrmMeasureOverView::RepeatRows);
    connect(m_btnEdit, &QToolButton::clicked, this, onFocused(TModuleCommand::mcEdit, TViewState::vsEdit));
    connect(m_btnView, &QToolButton::clicked, this, onFocused(TModuleCommand::mcView, TViewState::vsView));
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignRows(); }); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteRows(); }); });
}

QWidget* TfrmMeasureOverView::BuildSortOrder()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rdoDescending = Named(new QRadioButton(tr("Date descending"), panel), QStringLiteral("rdoDescending"));
    m_rdoAscending = Named(new QRadioButton(tr("Date ascending"), panel), QStringLiteral("rdoAscending"));
    // The order used unless LoadUserSettings sets another.
    m_rdoAscending->setChecked(true);
    layout->addWidget(new QLabel(tr("Sort order"), panel));
    layout->addWidget(m_rdoDescending);
    layout->addWidget(m_rdoAscending);
    layout->addStretch();
    // Connected to clicked, which Qt emits for user action but not for setChecked, so restoring
    // the saved order does not load the list.
    for (QRadioButton* order : {m_rdoDescending, m_rdoAscending})
        connect(order, &QRadioButton::clicked, this, [this] { ReportingFailures([this] { LoadList(); }); });
    return panel;
}

void TfrmMeasureOverView::SetupColumns()
{
    // Columns are addressed by index through the col constants, so the order here must agree with
    // them. The untitled column takes the unit's name, and the last three hold raw ids for the
    // code to read back.
    m_list->SetColumns({{tr("Date"), 130}, {tr("Code"), 50}, {tr("Name"), 300}, {tr("Init"), 30}, {tr("Sign"), 32},
                        {tr("Ver"), 28, false}, {tr("Comment"), 400}, {QString(), 100, false},
                        {QStringLiteral("OwnedBy"), 100, false}, {QStringLiteral("DataRowID"), 100, false},
                        {QStringLiteral("JournalTypeID"), 100, false}});
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
}

void TfrmMeasureOverView::LoadUserSettings(TRegItem& item)
{
    // A stored value of true means descending, matching what SaveUserSettings writes.
    TZVSlideFrame::LoadUserSettings(item);
    (TZVMeasureSettings(&item).GetSortOrder() ? m_rdoDescending : m_rdoAscending)->setChecked(true);
}

void TfrmMeasureOverView::SaveUserSettings(TRegItem& item)
{
    TZVSlideFrame::SaveUserSettings(item);
    TZVMeasureSettings(&item).SetSortOrder(m_rdoDescending->isChecked());
}

void TfrmMeasureOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    // The order matters: a row can be selected only once the list is filled, the toolbar depends
    // on the selected row, and the columns are fitted to the loaded content.
    LoadList();
    m_list->SelectFirstRow();
    UpdateToolBar();
    m_list->FitColumns();
}

void TfrmMeasureOverView::LoadList()
{
    // Read before Clear() removes the rows. The selection is restored by DataRowID, not by
    // position: if row 42 moves from the first place to the eighth when the order is switched, it
    // is selected there.
    const int focusedId = FocusedDataRowID(*m_list, colDataRowID);
    // Both guards last until the function ends, so they also cover restoring the selection.
    // Refresh does nothing while the frame is not idle.
    const TZVFrameBusyScope busy(*this);
    const TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    const std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
    rows->SetSort(m_rdoDescending->isChecked() ? QStringLiteral("DataDate DESC") : QStringLiteral("DataDate ASC"));
    for (rows->First(); !rows->Eof(); rows->Next())
        AddMeasure(*rows);
    // If nothing was focused, or the row is no longer in the data, no selection is set here.
    if (const int found = focusedId >= 0 ? m_list->FindRow(colDataRowID, QString::number(focusedId)) : -1; found >= 0)
        m_list->SetSelectedIndex(found);
}

void TfrmMeasureOverView::AddMeasure(const DataSet& data)
{
    TZVTreeListRow& row = *m_list->AddRow(0, false, QString());
    SetCellText(row, colDate, TZVMeasureData::DateText(data));
    SetCellText(row, colCode, data.FieldByName(kCode).AsString().trimmed());
    // The name is edited in a multi-line field, so line breaks are removed for the list cell.
    SetCellText(row, colName, TZVMeasureData::OneLine(data.FieldByName(kName).AsString()));
    SetCellText(row, colInit, InitialsOfUser(data.FieldByName(QStringLiteral("OwnedBy")).AsInteger()));
    SetSignStateCell(row, colSign, data);
    SetCellText(row, colVersion, data.FieldByName(QStringLiteral("Version")).AsString());
    SetCellText(row, colComment, TZVMeasureData::OneLine(data.FieldByName(kComment).AsString()));
    SetCellText(row, colUnit, SessionFrameData().GetUnit(data.FieldByName(QStringLiteral("UnitID")).AsInteger()).name);
    // Kept as plain text; the row actions convert these cells back with toInt().
    for (const auto& [column, field] : {std::pair{colDataRowID, "DataRowID"}, std::pair{colJournalTypeID, "JournalTypeID"},
                                        std::pair{colOwnedBy, "OwnedBy"}})
        SetCellText(row, column, data.FieldByName(QString::fromLatin1(field)).AsString());
    // Rows from another journal type are listed but disabled, and UpdateToolBar takes that as not
    // editable. Needs a party.
    row.SetEnabled(data.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
}

void TfrmMeasureOverView::Refresh()
{
    // A call that arrives while the frame is busy is dropped, not queued.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    LoadList();
    UpdateToolBar();
}

void TfrmMeasureOverView::UpdatePreview()
{
    const int id = FocusedDataRowID(*m_list, colDataRowID);
    // With the preview minimised or no row focused, the panel is emptied without asking the facade
    // for the row.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        return;
    }
    Module().FillPreview(*m_preview, id, -1);
}

void TfrmMeasureOverView::UpdateToolBar()
{
    // Without a party there are no rights to judge by, so the buttons keep their state.
    if (!Party())
        return;
    const TZVTreeListRow* row = m_list->GetRow(m_list->GetSelectedIndex());
    const int id = m_list->GetRowCount() > 0 ? FocusedDataRowID(*m_list, colDataRowID) : -1;
    OverviewToolBarInput input;
    input.party = Party()->Rights();
    input.moduleId = TModuleID::miMeasure;
    // Needs a focused data row that is also enabled, that is, one of the party's own journal type.
    input.canEdit = id >= 0 && row && row->GetEnabled();
    input.rowId = id;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    // Repeat uses the same tag as Edit and so gets the same answer. Where the state has no answer
    // for a tag, value_or keeps the button as it is.
    for (auto [button, tag] : {std::pair{m_btnNew, tagNew}, std::pair{m_btnCopy, tagEdit}, std::pair{m_btnEdit, tagEdit},
                               std::pair{m_btnView, tagView}, std::pair{m_btnSign, tagSign},
                               std::pair{m_btnDelete, tagDelete}})
        button->setEnabled(state.Enabled(tag).value_or(button->isEnabled()));
    // Depends on the focused row alone, so a link can also be copied for a disabled row.
    SetCanCopyLink(id >= 0);
}

void TfrmMeasureOverView::RepeatRows()
{
    QList<int>& repeat = Module().RepeatRowIDs();
    // Drops ids left from an earlier request, so only the present choice is repeated.
    repeat.clear();
    for (const TZVTreeListRow* row : RowsToActOn(*m_list, colDataRowID))
        repeat << CellText(row, colDataRowID).toInt();
    // Done after the ids are collected, since removing the checks first could change which rows
    // are acted on.
    for (TZVTreeListRow* row : CheckedDataRows(*m_list, colDataRowID))
        row->SetChecked(false);
    // The ids must be in the module's list before the command runs, as the new frame takes them
    // from there.
    if (!repeat.isEmpty())
        Module().RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew);
}

void TfrmMeasureOverView::SignRows()
{
    const QList<const TZVTreeListRow*> rows = RowsToActOn(*m_list, colDataRowID);
    for (const TZVTreeListRow* row : rows) {
        const int id = CellText(row, colDataRowID).toInt();
        // Signs the version shown in the list, not whichever is newest at the time of the click.
        Module().Facade().SignDataRow(id, CellText(row, colVersion).toInt());
        PostDataRowSigned(id);
    }
    if (!rows.isEmpty())
        Refresh();
}

void TfrmMeasureOverView::DeleteRows()
{
    // An empty set means there is nothing to delete, and the facade is not called.
    const std::set<int> ids = ConfirmedRowsToDelete(*m_list, colDataRowID);
    if (ids.empty())
        return;
    const std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
    // The loop has no step of its own: Delete moves the cursor on to the following row, so Next is
    // called only for rows that stay. With rows 4, 5, 6 and id 5 chosen, the deletion leaves the
    // cursor on 6; an extra Next would skip it.
    for (rows->First(); !rows->Eof();) {
        if (ids.contains(rows->FieldByName(QStringLiteral("DataRowID")).AsInteger()))
            rows->Delete();
        else
            rows->Next();
    }
    // The deletions so far exist only in the local data set; this call sends them. The messages
    // follow it, so a failed save announces nothing.
    Module().Facade().SaveDataRows(*rows);
    for (const int id : ids)
        PostDataRowDeleted(id);
    Refresh();
    // The deleted row may have been the one in the preview.
    UpdatePreview();
}

void TfrmMeasureOverView::Print()
{
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colDataRowID);
    // With no row checked, the whole list is printed from freshly fetched rows, in the order the
    // facade delivers and not the order chosen on screen.
    if (checked.isEmpty()) {
        const std::unique_ptr<DataSet> rows = Module().Facade().GetDataRows();
        Module().PrintMeasures(kMeasureListReport, *rows, false);
        return;
    }
    // Checked rows are printed as separate cards, each fetched by its id. The callback passes on
    // whether the card was printed.
    PrintRowCards(checked, colDataRowID, [this](int dataRowId, bool directPrint) {
        const std::unique_ptr<DataSet> row = Module().Facade().GetDataRow(dataRowId);
        return Module().PrintMeasures(kMeasureCardReport, *row, directPrint);
    });
}

void TfrmMeasureOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    // Without a party the patient id is given as 0.
    AddRowLinks(links, *m_list, colDataRowID, colJournalTypeID, Party() ? Party()->Patient().ID() : 0);
}

void TfrmMeasureOverView::RefreshData()
{
    Refresh();
}

void TfrmMeasureOverView::DoDataRowChanged(TModuleID, int)
{
    // The changed row may be the one on display, so the preview is filled again as well. The
    // signed and added handlers reload only the list.
    Refresh();
    UpdatePreview();
}

void TfrmMeasureOverView::DoDataRowSigned(TModuleID, int)
{
    Refresh();
}

void TfrmMeasureOverView::DoDataRowAdded(TModuleID, int)
{
    Refresh();
}

void TfrmMeasureOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    // Fills the preview again after the style change; a failure to fetch the row is handled here
    // and does not leave the handler.
    ReportingFailures([this] { UpdatePreview(); });
}

void TfrmMeasureOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // The new party may bring other rights, so the buttons are judged again.
    UpdateToolBar();
}

} // namespace qor
