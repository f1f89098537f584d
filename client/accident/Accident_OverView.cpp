/*
 * Loads a patient's accidents from the server into a checkable list and acts on them from a
 * toolbar. AddAccident writes the id and version of an accident into cells of its row, and the
 * buttons, the preview and the links read them back from there, so the list is the state they
 * share. New, Edit and View go out as module commands, while Sign and Delete call the server here
 * and announce the rows they handled. Notices about changed, signed or added rows end in Refresh,
 * which loads the list again and then sets the buttons for the new selection.
 */
#include "Accident_OverView.h"

#include "AccidentFacade.h"
#include "Accident_Data.h"
#include "ControlHelpers.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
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

using namespace AccidentFacade;
using namespace AccidentFacade::Fields;

// Keys under which UpdateOverviewToolBar answers for a button. UpdateToolBar pairs them with the
// button members, so a new button needs a tag here and a pair there.
enum TButtonTag { tagNew = 1, tagEdit = 2, tagView = 3, tagSign = 4, tagDelete = 5 };


QString DateTimeText(const DataSet& data, const QString& field)
{
    return QLocale().toString(data.FieldByName(field).AsDateTime(), QLocale::ShortFormat);
}

} // namespace

TfrmAccidentOverView::TfrmAccidentOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus),
      m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich(this), QStringLiteral("frmPreview")))
{
    StartOverview(tr("Accident"), QStringLiteral("btnAvbryt"));
    SetModuleId(TModuleID::miAccident);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    BuildToolBar();
    PreViewSlide()->SetAutoConstraints(30);
    PreViewSlide()->SetMaxAutoConstraints(80);
    PlaceBelowSlideTop(*m_preview);
    // BuildSortOrder creates the radio buttons that LoadList reads for its sort, so it has to run
    // before the first load.
    PlaceOverviewList(*m_list, BuildSortOrder(), m_preview);
    SetupColumns();
    // Opening a row reports whether there was one: without a focused accident FocusedDataRowID is
    // negative, no command runs and the callback returns false. Filling the preview asks the
    // server, so its failures are reported inside the callback and do not escape into the list's
    // event handling.
    ConnectOverviewRows(*m_list, {.updateButtons = [this] { UpdateToolBar(); },
                                  .open =
                                      [this] {
                                          const int id = FocusedDataRowID(*m_list, colDataRowID);
                                          if (id >= 0)
                                              Run(TModuleCommand::mcView, TViewState::vsView, id);
                                          return id >= 0;
                                      },
                                  .showPreview = [this] { ReportingFailures([this] { UpdatePreview(); }); },
                                  .selection = TPreviewSelection::TimerWhileOpen});
}

TfrmAccidentOverView::~TfrmAccidentOverView() = default;

TZVAccidentData& TfrmAccidentOverView::Module() const
{
    return AccidentModuleOf(*this);
}

void TfrmAccidentOverView::BuildToolBar()
{
    QToolBar& bar = *ToolBar();
    m_btnNew = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    m_btnSign = AddTextToolButton(bar, QStringLiteral("btnSign"), tr("Si&gn"));
    m_btnDelete = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    // The settings button is created and hidden at once; no handler is connected to it.
    AddSettingsButton(tr("Se&ttings"))->setVisible(false);
    // Makes a click handler for a command that needs an accident. The focused row is looked up at
    // the time of the click, not when the handler is connected, and without one the click does
    // nothing.
    const auto onFocused = [this](TModuleCommand command, TViewState viewState) {
        return [this, command, viewState] {
            if (const int id = FocusedDataRowID(*m_list, colDataRowID); id >= 0)
                Run(command, viewState, id);
        };
    };
    // A new accident has no row yet, which the id -1 stands for.
    connect(m_btnNew, &QToolButton::clicked, this, [this] { Run(TModuleCommand::mcNew, TViewState::vsNew, -1); });
    connect(m_btnEdit, &QToolButton::clicked, this, onFocused(TModuleCommand::mcEdit, TViewState::vsEdit));
    connect(m_btnView, &QToolButton::clicked, this, onFocused(TModuleCommand::mcView, TViewState::vsView));
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignRows(); }); });
    connect(m_btnDelete, &QToolButton::clicked, this, [this] { ReportingFailures([this] { DeleteRows(); }); });
}

QWidget* TfrmAccidentOverView::BuildSortOrder()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_btnDateDesc = Named(new QRadioButton(tr("Date descending"), panel), QStringLiteral("btnDateDesc"));
    m_btnDateAsc = Named(new QRadioButton(tr("Date ascending"), panel), QStringLiteral("btnDateAsc"));
    // Must agree with the oldest-first default: LoadList sorts ascending whenever "Date
    // descending" is not checked.
    m_btnDateAsc->setChecked(true);
    layout->addWidget(new QLabel(tr("Sort order"), panel));
    layout->addWidget(m_btnDateDesc);
    layout->addWidget(m_btnDateAsc);
    layout->addStretch();
    // The clicked signal comes from the user's click and not from setChecked, so the default set
    // above loads nothing; the first load is left to InitializeFrame.
    for (QRadioButton* order : {m_btnDateDesc, m_btnDateAsc})
        connect(order, &QRadioButton::clicked, this, [this] { ReportingFailures([this] { LoadList(); }); });
    return panel;
}

void TfrmAccidentOverView::SetupColumns()
{
    // The order must match TColumn, because cells are written and read by those indexes. A column
    // put in the middle of one list alone would, for example, make colDataRowID read another
    // column and send wrong ids to the server.
    m_list->SetColumns({{tr("Date of accident"), 80}, {tr("Event"), 150}, {tr("Body part"), 150}, {tr("Init"), 30},
                        {tr("Sign"), 30}, {QString(), 30, false}, {tr("Comment"), 200}, {tr("Date"), 100, false},
                        {QStringLiteral("DataRowID"), 100, false}, {QStringLiteral("JournalTypeID"), 100, false},
                        {QStringLiteral("OwnedBy"), 100, false}});
    m_list->GetColumn(colComment)->SetAutoWidth(true);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    // The check boxes let Sign, Delete and Print work on several accidents at once.
    m_list->SetOptions(tgoChecked);
}

void TfrmAccidentOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    // The order matters: the first load finds no earlier selection to restore, so the first row is
    // selected afterwards, the toolbar is then set for that row, and the columns are fitted once
    // the cells have their text.
    LoadList();
    m_list->SelectFirstRow();
    UpdateToolBar();
    m_list->FitColumns();
}

// Fills the list anew and keeps the user's place. The selection follows the accident's id, so it
// stays on the same accident when the sort order changes; if that accident is gone, the row now at
// the old position is selected instead.
void TfrmAccidentOverView::LoadList()
{
    // Both are read before Clear, which takes the selection and the id cells with it.
    const int focusedId = FocusedDataRowID(*m_list, colDataRowID);
    const int focusedIndex = m_list->GetSelectedIndex();
    const TZVFrameBusyScope busy(*this);
    const TZVTreeListUpdate update(*m_list);
    m_list->Clear();
    const FacadeDataSet rows =
        FacadeProxy::Call(Module().Session(), GetAccidents, Party()->Patient().ID(), Party()->JournalTypeID());
    rows->SetSort(m_btnDateDesc->isChecked() ? QStringLiteral("DateOfAccident DESC") : QStringLiteral("DateOfAccident ASC"));
    for (rows->First(); !rows->Eof(); rows->Next())
        AddAccident(*rows);
    const int found = focusedId >= 0 ? m_list->FindRow(colDataRowID, QString::number(focusedId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (focusedIndex >= 0)
        m_list->SetSelectedIndex(std::min(focusedIndex, m_list->GetRowCount() - 1));
}

void TfrmAccidentOverView::AddAccident(const DataSet& data)
{
    TZVTreeListRow& row = *m_list->AddRow(0, false, QString());
    SetCellText(row, colDateOfAccident, DateTimeText(data, kDateOfAccident));
    SetCellText(row, colEvent, data.FieldByName(kEventText).AsString());
    SetCellText(row, colBodyPart, TZVAccidentData::ListedBodyParts(data));
    SetCellText(row, colInit, InitialsOfUser(data.FieldByName(QStringLiteral("OwnedBy")).AsInteger()));
    SetSignStateCell(row, colSign, data);
    SetCellText(row, colVersion, data.FieldByName(QStringLiteral("Version")).AsString());
    // A row shows the comment on one line: carriage returns are dropped and line feeds become
    // spaces, so a Windows line break leaves one space and not two.
    SetCellText(row, colComment,
                data.FieldByName(kComment).AsString().remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    SetCellText(row, colDate, DateTimeText(data, QStringLiteral("DataDate")));
    for (const auto& [column, field] : {std::pair{colDataRowID, "DataRowID"}, std::pair{colJournalTypeID, "JournalTypeID"},
                                        std::pair{colOwnedBy, "OwnedBy"}})
        SetCellText(row, column, data.FieldByName(QString::fromLatin1(field)).AsString());
    // The enabled state is also read by UpdateToolBar, where a disabled row counts as not
    // editable.
    row.SetEnabled(data.FieldByName(QStringLiteral("JournalTypeID")).AsInteger() == Party()->JournalTypeID());
}

void TfrmAccidentOverView::Refresh()
{
    // A busy frame skips the reload altogether; nothing is queued for later.
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    LoadList();
    // A disabled list cannot take the focus.
    if (m_list->isEnabled())
        m_list->setFocus();
    UpdateToolBar();
}

// Shows the focused accident. With the preview minimised or no accident focused it is emptied,
// which also saves a call to the server and leaves no earlier accident's text behind.
void TfrmAccidentOverView::UpdatePreview()
{
    const int id = FocusedDataRowID(*m_list, colDataRowID);
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        return;
    }
    // Version -1 asks for the latest version.
    Module().BuildPreview(*m_preview, id, -1);
}

// Sets the buttons from the party's rights and the selected row. It is called after loads,
// selection changes and party changes, as each of these can alter the answer.
void TfrmAccidentOverView::UpdateToolBar()
{
    // The rights come from the party, so without one the buttons stay as they are.
    if (!Party())
        return;
    const TZVTreeListRow* row = m_list->GetRow(m_list->GetSelectedIndex());
    const int id = m_list->GetRowCount() > 0 ? FocusedDataRowID(*m_list, colDataRowID) : -1;
    OverviewToolBarInput input;
    input.party = Party()->Rights();
    input.moduleId = TModuleID::miAccident;
    // Editing needs an accident in the row and a row of the party's own casebook type, which
    // AddAccident marked as enabled.
    input.canEdit = id >= 0 && row && row->GetEnabled();
    input.rowId = id;
    const OverviewToolBarState state = UpdateOverviewToolBar(input);
    for (auto [button, tag] : {std::pair{m_btnNew, tagNew}, std::pair{m_btnEdit, tagEdit}, std::pair{m_btnView, tagView},
                               std::pair{m_btnSign, tagSign}, std::pair{m_btnDelete, tagDelete}})
        button->setEnabled(state.Enabled(tag).value_or(button->isEnabled()));
    SetCanCopyLink(id >= 0);
}

void TfrmAccidentOverView::Run(TModuleCommand command, TViewState viewState, int dataRowId)
{
    Module().RunModuleCommand(command, viewState, dataRowId);
}

void TfrmAccidentOverView::SignRows()
{
    const QList<const TZVTreeListRow*> rows = RowsToActOn(*m_list, colDataRowID);
    for (const TZVTreeListRow* row : rows) {
        const int id = CellText(row, colDataRowID).toInt();
        // The version signed is the one in the list's cell, the one the user has in view, and it
        // is not looked up again before signing.
        FacadeProxy::Call(Module().Session(), SignAccident, id, CellText(row, colVersion).toInt());
        PostDataRowSigned(id);
    }
    if (!rows.isEmpty())
        Refresh();
}

// Deletes by way of the normal save: the accident is fetched with its body parts, its row is
// marked deleted in the data set, and SaveAccident sends that change. With ids 3, 5 and 8, where 5
// no longer exists, 3 and 8 are saved and announced and 5 is passed over.
void TfrmAccidentOverView::DeleteRows()
{
    const std::set<int> ids = ConfirmedRowsToDelete(*m_list, colDataRowID);
    for (const int id : ids) {
        auto [row, bodyParts] = Module().Accident(id);
        // The accident may have gone since the list was loaded; there is then nothing to save or
        // announce.
        if (row->IsEmpty())
            continue;
        row->First();
        row->Delete();
        FacadeProxy::Call(Module().Session(), SaveAccident, *row, *bodyParts);
        PostDataRowDeleted(id);
    }
    // No ids means nothing was chosen or confirmed, so the list is left alone.
    if (ids.empty())
        return;
    Refresh();
    // The preview may still show a deleted accident, so it is drawn again for the row now
    // selected.
    UpdatePreview();
}

void TfrmAccidentOverView::Print()
{
    const QList<TZVTreeListRow*> checked = CheckedDataRows(*m_list, colDataRowID);
    if (checked.isEmpty()) {
        // The list report fetches its accidents afresh and does not use what the list on screen
        // holds.
        const FacadeDataSet rows =
            FacadeProxy::Call(Module().Session(), GetAccidents, Party()->Patient().ID(), Party()->JournalTypeID());
        Module().PrintAccidents(kAccidentListReport, false, *rows);
        return;
    }
    // An accident is fetched when its card is due. The returned result tells PrintRowCards whether
    // to go on with the next card.
    PrintRowCards(checked, colDataRowID, [this](int dataRowId, bool directPrint) {
        auto [row, bodyParts] = Module().Accident(dataRowId);
        return Module().PrintAccidents(kAccidentCardReport, directPrint, *row);
    });
}

void TfrmAccidentOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    // Without a party the links are made with patient id 0.
    AddRowLinks(links, *m_list, colDataRowID, colJournalTypeID, Party() ? Party()->Patient().ID() : 0);
}

void TfrmAccidentOverView::RefreshData()
{
    Refresh();
}

// The changed accident may be the one in the preview, and reloading the list can leave the same
// row selected, so the preview is filled again as well.
void TfrmAccidentOverView::DoDataRowChanged(TModuleID, int)
{
    Refresh();
    UpdatePreview();
}

void TfrmAccidentOverView::DoDataRowSigned(TModuleID, int)
{
    Refresh();
}

void TfrmAccidentOverView::DoDataRowAdded(TModuleID, int)
{
    Refresh();
}

// The preview's text is laid out when it is built, so a new style needs it built again.
void TfrmAccidentOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    ReportingFailures([this] { UpdatePreview(); });
}

void TfrmAccidentOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    // The rights behind the buttons belong to the party.
    UpdateToolBar();
}

} // namespace qor
