#include "YellowNote_OverView.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "NoteFacade.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ReportRunner.h"
#include "YellowNote_Data.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

using namespace NoteFacade::Fields;

// The tool-bar rule's tags of the buttons that act on the selected note.
constexpr int kEditTag = 2;
constexpr int kViewTag = 3;
constexpr int kDeleteTag = 5;

QString IdText(const Field& field)
{
    return field.IsNull() ? QString() : QString::number(field.AsInteger());
}

// The note's text on one line: a CR becomes a blank, a LF is dropped.
QString OneLine(const QString& text)
{
    return QString(text).replace(QLatin1Char('\r'), QLatin1Char(' ')).remove(QLatin1Char('\n'));
}

} // namespace

TfrmYellowNoteOverView::TfrmYellowNoteOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    SetModuleId(TModuleID::miYellowNote);
    SetCanPrint(true);
    SetHelpContext(this, kHelpContext);
    BuildControls();
    SetUpColumns();
}

void TfrmYellowNoteOverView::BuildControls()
{
    StartOverview(tr("Yellow notes"), QStringLiteral("btnAvbryt"));
    QToolBar& bar = *ToolBar();
    m_btnNew = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    m_btnPopUp = AddTextToolButton(bar, QStringLiteral("btnPopUp"), tr("Popup..."));
    m_btnDelete = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    AddSettingsButton(tr("Se&ttings..."));
    connect(m_btnNew, &QToolButton::clicked, this, &TfrmYellowNoteOverView::OpenNew);
    connect(m_btnEdit, &QToolButton::clicked, this, [this] { OpenSelected(TViewState::vsEdit); });
    connect(m_btnView, &QToolButton::clicked, this, [this] { OpenSelected(TViewState::vsView); });
    connect(m_btnPopUp, &QToolButton::clicked, this, [this] {
        ExecuteCommand(this, QStringLiteral("miYellowNote;mcPopUp;vsNone:-1:\r\n") + TZVYellowNoteData::kForcePopUp);
    });
    connect(m_btnDelete, &QToolButton::clicked, this, &TfrmYellowNoteOverView::DeleteNotes);

    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    m_preview = Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("frmPreview"));
    PlaceOverviewList(*m_treeList, Named(new QWidget(SlidePanel()->Client()), QStringLiteral("pnlOptions")), m_preview);
    ConnectOverviewRows(*m_treeList, {.updateButtons = [this] { UpdateToolBar(); },
                                      .open = [this] { return OpenSelectedNote(); },
                                      .showPreview = [this] { ShowPreview(); },
                                      .selection = TPreviewSelection::TimerWhileOpen});
    m_treeList->SetOnContextPopup([this] { UpdateToolBar(); });
}

void TfrmYellowNoteOverView::SetUpColumns()
{
    m_treeList->SetColumns({{tr("Date"), 130},
                            {tr("Init"), 30},
                            {QString(), 30},
                            {tr("Text"), 100},
                            {QString(), 50, false},
                            {QString(), 50, false},
                            {QString(), 50, false},
                            {QString(), 50, false}});
    m_treeList->GetColumn(colScope)->SetImages(ImageModule2().Common_Images16().Icons());
    m_treeList->SetOptions(tgoChecked);
    m_treeList->GetGrid().SetKeyColumn(colNoteID);
}

void TfrmYellowNoteOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_treeList->ApplyWorkspaceColors();
    if (!LoadList()) {
        CloseFrame();
        return;
    }
    m_treeList->SelectFirstRow();
    UpdateToolBar();
    m_treeList->FitColumns();
}

bool TfrmYellowNoteOverView::LoadList()
{
    const TZVTreeListRow* selected = SelectedRow();
    const int selectedId = NoteIdOf(selected);
    const int selectedIndex = m_treeList->GetSelectedIndex();
    const TZVFrameBusyScope busy(*this);
    const TZVTreeListUpdate update(*m_treeList);
    m_treeList->Clear();
    FacadeDataSet notes = YellowNoteModule(*this).GetNotes();
    if (!notes)
        return false;
    notes->SetSort(QStringLiteral("CreatedDate DESC"));
    for (notes->First(); !notes->Eof(); notes->Next()) {
        TZVTreeListRow* row = m_treeList->AddRow(0, false, NoteDateText(notes->FieldByName(kCreatedDate).AsDateTime()));
        const Field& createdBy = notes->FieldByName(kCreatedBy);
        row->GetCell(colInit)->SetText(NoteWriterInitials(createdBy.AsInteger()));
        const bool unitNote = notes->FieldByName(kJournalTypeID).IsNull();
        row->GetCell(colScope)->SetImageIndex(unitNote ? TZVYellowNoteData::kUnitImageIndex
                                                       : TZVYellowNoteData::kCasebookImageIndex);
        row->GetCell(colText)->SetText(OneLine(notes->FieldByName(kText).AsString()));
        row->GetCell(colJournalTypeID)->SetText(IdText(notes->FieldByName(kJournalTypeID)));
        row->GetCell(colUnitID)->SetText(IdText(notes->FieldByName(kUnitID)));
        row->GetCell(colNoteID)->SetText(IdText(notes->FieldByName(kNoteID)));
        row->GetCell(colCreatedBy)->SetText(IdText(createdBy));
    }
    SelectRowOrIndex(*m_treeList, colNoteID, selectedId > 0 ? QString::number(selectedId) : QString(), selectedIndex);
    return true;
}

TZVTreeListRow* TfrmYellowNoteOverView::SelectedRow() const
{
    return FocusedDataRow(*m_treeList);
}

int TfrmYellowNoteOverView::NoteIdOf(const TZVTreeListRow* row)
{
    return DataRowIdOf(row, colNoteID);
}

QList<int> TfrmYellowNoteOverView::CheckedNoteIds() const
{
    return CheckedDataRowIds(*m_treeList, colNoteID);
}

void TfrmYellowNoteOverView::UpdateToolBar()
{
    const bool hasRows = m_treeList->GetRowCount() > 0;
    m_btnPopUp->setEnabled(hasRows);
    const TZVTreeListRow* row = SelectedRow();
    ApplyOverviewToolBar(Party(), ModuleId(), hasRows && row && row->GetEnabled(), hasRows ? NoteIdOf(row) : -1,
                         {{m_btnEdit, kEditTag}, {m_btnView, kViewTag}, {m_btnDelete, kDeleteTag}});
}

void TfrmYellowNoteOverView::RunCommand(TViewState viewState, int noteId)
{
    ExecuteCommand(this, ModuleCommandText(TModuleID::miYellowNote, TModuleCommand::mcEdit, viewState, noteId));
}

void TfrmYellowNoteOverView::OpenNew()
{
    RunCommand(TViewState::vsNew, -1);
}

void TfrmYellowNoteOverView::OpenSelected(TViewState viewState)
{
    if (const int noteId = NoteIdOf(SelectedRow()); noteId > 0)
        RunCommand(viewState, noteId);
}

bool TfrmYellowNoteOverView::OpenSelectedNote()
{
    const TZVTreeListRow* row = SelectedRow();
    const int noteId = NoteIdOf(row);
    if (noteId <= 0)
        return false;
    TZVFrameData& frameData = SessionFrameData();
    const int writer = frameData.GetCurrentUserDataID(row->GetCell(colCreatedBy)->GetText().toInt());
    RunCommand(writer == frameData.LoginUser().DataID() ? TViewState::vsEdit : TViewState::vsView, noteId);
    return true;
}

void TfrmYellowNoteOverView::DeleteNotes()
{
    TZVYellowNoteData& module = YellowNoteModule(*this);
    const QList<int> checked = CheckedNoteIds();
    if (!checked.isEmpty()) {
        if (!ConfirmDeleting(int(checked.size())))
            return;
        FacadeDataSet notes = module.GetNotes();
        for (const int noteId : checked) {
            if (!notes->Locate(kNoteID, noteId))
                continue;
            notes->Delete();
            PostDataRowDeleted(noteId);
        }
        module.SaveNotes(*notes);
    } else if (const int noteId = NoteIdOf(SelectedRow()); noteId > 0) {
        if (!ConfirmDeleting(0))
            return;
        module.DeleteNote(noteId);
        PostDataRowDeleted(noteId);
    } else {
        return;
    }
    Reload();
}

void TfrmYellowNoteOverView::ShowPreview()
{
    const int noteId = NoteIdOf(SelectedRow());
    if (PreViewSlide()->IsMiniMized() || noteId <= 0) {
        m_preview->Clear();
        return;
    }
    YellowNoteModule(*this).RenderPreview(*m_preview, noteId);
}

void TfrmYellowNoteOverView::Reload()
{
    if (!IsIdle())
        return;
    m_treeList->GetGrid().ResetLastSelection();
    LoadList();
    if (m_treeList->isEnabled() && m_treeList->GetRowCount() > 0)
        m_treeList->setFocus();
    else
        ShowPreview();
    UpdateToolBar();
}

void TfrmYellowNoteOverView::Print()
{
    TZVYellowNoteData& module = YellowNoteModule(*this);
    const QList<int> checked = CheckedNoteIds();
    if (checked.isEmpty()) {
        FacadeDataSet notes = module.GetNotes();
        module.PrintNotes(TZVYellowNoteData::kListReport, *notes, false);
        return;
    }
    PrintCards(checked, [&module](int noteId, bool directPrint) {
        FacadeDataSet note = module.GetNote(noteId);
        return module.PrintNotes(TZVYellowNoteData::kCardReport, *note, directPrint);
    });
}

void TfrmYellowNoteOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Reload();
}

void TfrmYellowNoteOverView::DoDataRowChanged(TModuleID, int)
{
    Reload();
}

void TfrmYellowNoteOverView::DoDataRowSigned(TModuleID, int)
{
    Reload();
}

void TfrmYellowNoteOverView::DoDataRowAdded(TModuleID, int)
{
    LoadList();
}

void TfrmYellowNoteOverView::DoWorkForChanged(const TZVParty*)
{
    UpdateToolBar();
}

} // namespace qor
