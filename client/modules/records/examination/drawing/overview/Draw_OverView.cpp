/*
 * Lists a patient's drawings as a tree of drawing, image and object rows beside a preview, and
 * runs the commands on them. Fill loads the drawing rows; the rows below them come from
 * LoadDetails, at once for the first few drawings and otherwise when a row is expanded. The rows
 * carry their ids and versions as cell text, and the commands read them back from there. Signing
 * and deleting go through the module and end in Refresh, which fills the list anew and brings
 * preview and buttons in line. m_shownDataRowID holds the drawing in the preview, or -1, so that
 * moving within one drawing loads nothing.
 */
#include "Draw_OverView.h"

#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataRowListRows.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DocumentFacade.h"
#include "DrawDisplayLine.h"
#include "DrawFacade.h"
#include "DrawSettings.h"
#include "Draw_Data.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MessageDialogs.h"
#include "NoteToolBar.h"
#include "OverviewRows.h"
#include "PartyToolBars.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVParty.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QToolBar>
#include <QToolButton>

#include <set>

namespace qor {

namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;

// Stands in the image id cell of a drawing row, where an image row has its own id. LoadImages
// tells the two apart by it.
const QString kDrawingRowMark = QStringLiteral("0");

QString Number(const DataSet& rows, const QString& field)
{
    return QString::number(rows.FieldByName(field).AsInteger());
}

// Keeps a comment on one line of the list. Only the pair of carriage return and line feed is
// replaced; a single line feed stays. The copy is needed because replace changes the string it is
// called on.
QString OneLine(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}

// Starts from the row's own font, so the cell differs from its neighbours in weight only.
void SetBold(TZVTreeListRow& row, int column)
{
    QFont bold = row.GetFont();
    bold.setBold(true);
    row.GetCell(column)->SetFont(bold);
}

// Climbs from an object or image row to the drawing at the top; a drawing row gives itself.
// Callers need it because the version in a lower row is that of the image or object, and object
// rows have no journal type.
const TZVTreeListRow& DrawingRowOf(const TZVTreeListRow& row)
{
    const TZVTreeListRow* drawing = &row;
    while (drawing->GetParent())
        drawing = drawing->GetParent();
    return *drawing;
}

} // namespace

// Builds the toolbar, the columns and the connections but loads no rows; that waits for
// InitializeFrame.
TfrmDrawOverView::TfrmDrawOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList, QStringLiteral("TreeList"))),
      m_preview(Named(new TfrmDataRowPreViewRich, QStringLiteral("frmPreview"))),
      m_sortOrder(new TZVSortOrderGroup(QStringLiteral("rdoDescending"), QStringLiteral("rdoAscending")))
{
    StartOverview(tr("Draw"), QStringLiteral("btnAvbryt"));
    SetModuleId(TModuleID::miDraw);
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    const struct {
        const char* name;
        QString caption;
        int tag;
        void (TfrmDrawOverView::*click)();
    } buttons[] = {{"btnNew", tr("&New"), 1, &TfrmDrawOverView::btnNewClick},
                   {"btnEdit", tr("&Edit"), 2, &TfrmDrawOverView::btnEditClick},
                   {"btnView", tr("&View"), 3, &TfrmDrawOverView::btnViewClick},
                   {"btnSign", tr("Si&gn"), 4, &TfrmDrawOverView::btnSignClick},
                   {"btnDelete", tr("&Delete"), 5, &TfrmDrawOverView::btnDeleteClick}};
    for (const auto& button : buttons) {
        QToolButton* made = AddTextToolButton(*ToolBar(), QString::fromLatin1(button.name), button.caption);
        SetToolButtonTag(*made, button.tag);
        // The member pointer is copied into the handler, because the table of buttons is gone once
        // the constructor returns.
        connect(made, &QToolButton::clicked, this, [this, click = button.click] { (this->*click)(); });
    }
    AddSettingsButton(tr("Se&ttings..."));

    TZVTreeList& list = *m_list;
    list.SetOptions(tgoChecked);
    // The order has to agree with the col constants, by which the code addresses the cells. A
    // column put in between shifts those after it.
    list.SetColumns({{tr("Date"), 87},
                     {QString(), 0, false},
                     {QString(), 0, false},
                     {QString(), 0, false},
                     {tr("Name"), 100, false},
                     {QString(), 20, false},
                     {tr("Drawing/Image/Objects"), 150},
                     {tr("Data"), 300},
                     {tr("Init"), 30},
                     {tr("Sign"), 30},
                     {QString(), 30, false},
                     {tr("Comment"), 120}});
    list.GetColumn(colComment)->SetAutoWidth(true);
    list.GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    // The flag is left alone, so this handler never stops a row from expanding; it only sees to it
    // that the child rows are there.
    list.SetOnExpanding([this](TZVTreeListRow& row, bool&) { Expanding(row); });
    list.SetOnCanCheck([this](TZVTreeListRow&, bool& allow) { allow = SelectedDataRowID() >= 0; });
    // Forgetting the id when the preview is minimized makes the next SelectionChanged load it
    // again, even if the same drawing is still selected.
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool miniMized) {
        if (miniMized)
            m_shownDataRowID = -1;
    });
    PlaceBelowSlideTop(*m_preview);
    PlaceOverviewList(list, m_sortOrder, m_preview);
    ConnectOverviewRows(list, {.updateButtons = [this] { UpdateButtons(); },
                               .open = [this] { return Open(TModuleCommand::mcView, TViewState::vsView); },
                               .showPreview = [this] { SelectionChanged(); },
                               .selection = TPreviewSelection::TimerWhileOpen});
    connect(m_sortOrder, &TZVSortOrderGroup::OrderChanged, this, [this] { Refresh(); });
}

TfrmDrawOverView::~TfrmDrawOverView() = default;

TZVDrawData& TfrmDrawOverView::Module() const
{
    return DrawModuleOf(*this);
}

// The number read here is how many drawings Fill opens at once. It takes effect at the next Fill;
// a list already filled stays as it is.
void TfrmDrawOverView::LoadUserSettings(TRegItem& item)
{
    TZVSlideFrame::LoadUserSettings(item);
    m_nodesToExpand = TZVDrawSettings(&item).GetNodesToExpand();
}

void TfrmDrawOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    Fill();
    m_list->SelectFirstRow();
    UpdateButtons();
    // No drawing has the id -1, so the next selection change with a drawing selected loads its
    // preview.
    m_shownDataRowID = -1;
    m_list->FitColumns();
}

// Rebuilds the whole list. Without a party the old rows stay; if the call gives no rows, the list
// stays empty, since it has been cleared by then.
void TfrmDrawOverView::Fill()
{
    if (!Party())
        return;
    const TZVFrameBusyScope busy(*this);
    // Remembered by data row id before the list is cleared, because the rows are made anew and a
    // changed sort order moves them.
    const TListSelection selection = TListSelection::Of(*m_list, colDataRowID);
    std::unique_ptr<DataSet> rows;
    {
        const TZVTreeListUpdate update(*m_list);
        m_list->Clear();
        rows = FacadeProxy::Call(Module().Session(), GetDrawingList, PartyPatientID(), Party()->JournalTypeID());
        if (!rows)
            return;
        rows->SetSort(m_sortOrder->Ascending() ? QStringLiteral("DataDate ASC") : QStringLiteral("DataDate DESC"));
        for (rows->First(); !rows->Eof(); rows->Next()) {
            TZVTreeListRow& drawing = *m_list->AddRow(0, false, ShortDateOf(*rows, QStringLiteral("DataDate")));
            // Set before anyone knows whether the drawing has images, so that it can be expanded
            // at all. LoadDetails takes it back if there are none.
            drawing.SetHasChildren(true);
            SetBold(drawing, colDate);
            SetCellText(drawing, colDataRowID, Number(*rows, kDataRowID));
            SetCellText(drawing, colJournalTypeID, Number(*rows, kJournalTypeID));
            SetCellText(drawing, colOwnedBy, Number(*rows, QStringLiteral("OwnedBy")));
            SetCellText(drawing, colName, rows->FieldByName(kName).AsString());
            SetCellText(drawing, colImageID, kDrawingRowMark);
            SetCellText(drawing, colCaption, rows->FieldByName(kName).AsString());
            SetBold(drawing, colCaption);
            SetCellText(drawing, colInit, InitialsOfUser(rows->FieldByName(QStringLiteral("OwnedBy")).AsInteger()));
            SetSignStateCell(drawing, colSign, *rows);
            SetCellText(drawing, colVersion, Number(*rows, kVersion));
            SetCellText(drawing, colComment, OneLine(rows->FieldByName(kComment).AsString()));
            // A drawing of another journal type is listed but disabled, and UpdateButtons then
            // reports it as not editable.
            drawing.SetEnabled(rows->FieldByName(kJournalTypeID).AsInteger() == Party()->JournalTypeID());
        }
    }
    if (m_list->GetSelectedIndex() < 0 && m_list->GetRowCount() > 0)
        m_list->SetSelectedIndex(0);
    // Gathered before any row is expanded, while the list holds drawing rows only, so each index
    // names a drawing. With a setting of 3 and two drawings both are opened; with 0 none is.
    QList<TZVTreeListRow*> toExpand;
    for (int i = 0; i < m_list->GetRowCount() && toExpand.size() < m_nodesToExpand; ++i)
        toExpand << m_list->GetRow(i);
    for (TZVTreeListRow* drawing : std::as_const(toExpand)) {
        // Loaded before the row is expanded, so that its image rows exist and can be expanded in
        // the loop below.
        LoadDetails(*drawing);
        drawing->SetExpanded(true);
        for (int i = 0; i < drawing->GetChildCount(); ++i)
            drawing->GetChild(i)->SetExpanded(true);
    }
    m_list->ExpandMarkedRows();
    // The dates stand indented beside their check boxes.
    m_list->FitColumnToContent(colDate);
    // Comes last, after the expansion has added the image and object rows.
    selection.Restore(*m_list, colDataRowID);
}

// Loads the details the first time a drawing is opened. A row that already has children was filled
// before and is not fetched again.
void TfrmDrawOverView::Expanding(TZVTreeListRow& row)
{
    if (m_list->GetSelectedIndex() < 0 || row.GetChildCount() > 0 || CellText(&row, colDataRowID).trimmed().isEmpty())
        return;
    LoadDetails(row);
}

// Fetches images and objects together in one call. A drawing without images loses its mark for
// children, so it no longer offers to expand.
void TfrmDrawOverView::LoadDetails(TZVTreeListRow& row)
{
    auto [drawing, images, items] = FacadeProxy::Call(Module().Session(), GetDrawingDetails,
                                                      CellText(&row, colDataRowID).toInt());
    if (images->IsEmpty())
        row.SetHasChildren(false);
    else
        LoadImages(*images, *items, row);
}

void TfrmDrawOverView::LoadImages(DataSet& images, DataSet& items, TZVTreeListRow& drawing)
{
    // An image row has its own id in this cell and so gets no images of its own, and a drawing
    // already filled doesn't get them twice.
    if (CellText(&drawing, colImageID) != kDrawingRowMark || drawing.GetChildCount() > 0)
        return;
    const int dataRowID = CellText(&drawing, colDataRowID).toInt();
    const TZVTreeListUpdate update(*m_list);
    items.SetSort(QStringLiteral("ImageID DESC"));
    for (images.First(); !images.Eof(); images.Next()) {
        if (images.FieldByName(kDataRowID).AsInteger() != dataRowID)
            continue;
        const int imageID = images.FieldByName(kImageID).AsInteger();
        TZVTreeListRow& image = *drawing.AddChildRow(images.FieldByName(kImageName).AsString());
        SetCellText(image, colImageID, QString::number(imageID));
        SetCellText(image, colDataRowID, QString::number(dataRowID));
        SetCellText(image, colVersion, Number(images, kVersion));
        SetCellText(image, colJournalTypeID, CellText(&drawing, colJournalTypeID));
        SetCellText(image, colOwnedBy, CellText(&drawing, colOwnedBy));
        image.SetIsGroup(true);
        // UpdateButtons asks the selected row itself whether it can be edited, so an image has to
        // take over the state of its drawing.
        image.SetEnabled(drawing.GetEnabled());
        bool hasItems = false;
        // The objects are walked from the start for each image, and those of another drawing or
        // image are passed over. Two images and ten objects make twenty steps.
        for (items.First(); !items.Eof(); items.Next()) {
            if (items.FieldByName(kDataRowID).AsInteger() != dataRowID || items.FieldByName(kImageID).AsInteger() != imageID)
                continue;
            hasItems = true;
            // The display text is split into a kind and its details, which fill two columns. An
            // object whose text can't be split, or has no details, gets no row.
            const std::optional<TDrawDisplayLine> line = SplitDrawDisplayLine(items.FieldByName(kDisplayStr).AsString());
            if (!line || line->details.isEmpty())
                continue;
            TZVTreeListRow& object = *image.AddChildRow(QString());
            // With the drawing's id in the object row too, selecting an object previews and opens
            // the drawing it belongs to.
            SetCellText(object, colDataRowID, Number(items, kDataRowID));
            SetCellText(object, colVersion, Number(items, kVersion));
            SetCellText(object, colCaption, line->kind);
            SetCellText(object, colData, line->details);
            SetCellText(object, colComment, OneLine(items.FieldByName(kComment).AsString()));
        }
        image.SetHasChildren(hasItems);
    }
}

// Works for rows of all three levels, since each holds its drawing's id. An empty cell gives -1,
// which callers take as no drawing.
int TfrmDrawOverView::SelectedDataRowID() const
{
    const QString text = CellText(m_list->GetRow(m_list->GetSelectedIndex()), colDataRowID).trimmed();
    return text.isEmpty() ? -1 : text.toInt();
}

// Has to run again after the rows or the selection change, since the button states come from the
// selected row. An empty list counts as id -1, which also turns off copying a link.
void TfrmDrawOverView::UpdateButtons()
{
    if (!Party())
        return;
    const bool hasRows = m_list->GetRowCount() > 0;
    const TZVTreeListRow* selected = m_list->GetRow(m_list->GetSelectedIndex());
    const int id = hasRows ? SelectedDataRowID() : -1;
    ApplyToolButtonStates(
        *ToolBar(),
        UpdateOverviewToolBar(
            {.party = Party()->Rights(), .canEdit = selected && selected->GetEnabled(), .rowId = id, .moduleId = ModuleId()}));
    SetCanCopyLink(hasRows && id >= 0);
}

// Does nothing while the frame is not idle.
void TfrmDrawOverView::Refresh()
{
    if (!IsIdle())
        return;
    m_list->GetGrid().ResetLastSelection();
    Fill();
    // Called directly and not through SelectionChanged: the same drawing may be selected as before
    // but with new contents, and the comparison of ids would skip it.
    ShowPreview();
    if (m_list->GetGrid().isEnabled())
        m_list->setFocus();
    UpdateButtons();
}

void TfrmDrawOverView::RefreshData()
{
    Refresh();
}

void TfrmDrawOverView::SelectionChanged()
{
    if (SelectedDataRowID() != m_shownDataRowID)
        ShowPreview();
}

void TfrmDrawOverView::ShowPreview()
{
    const int id = SelectedDataRowID();
    // With the preview minimized nothing is loaded. The id goes back to -1, so a later selection
    // change fills the preview.
    if (PreViewSlide()->IsMiniMized() || id < 0) {
        m_preview->Clear();
        m_shownDataRowID = -1;
        return;
    }
    Module().FillPreview(*m_preview, id);
    // Set only after the preview is filled. If FillPreview throws, the old id stays and the next
    // selection change tries again.
    m_shownDataRowID = id;
}

// Returns false if no drawing is selected, without running a command. The buttons ignore the
// result; the list's open callback passes it on.
bool TfrmDrawOverView::Open(TModuleCommand kind, TViewState viewState)
{
    const int id = SelectedDataRowID();
    if (m_list->GetSelectedIndex() < 0 || id < 0)
        return false;
    Module().RunModuleCommand(kind, viewState, id);
    return true;
}

void TfrmDrawOverView::btnNewClick()
{
    // There is no drawing yet, so -1 goes in place of an id, whatever row is selected.
    Module().RunModuleCommand(TModuleCommand::mcNew, TViewState::vsNew, -1);
}

void TfrmDrawOverView::btnEditClick()
{
    Open(TModuleCommand::mcEdit, TViewState::vsEdit);
}

void TfrmDrawOverView::btnViewClick()
{
    Open(TModuleCommand::mcView, TViewState::vsView);
}

void TfrmDrawOverView::btnSignClick()
{
    // Rows of one drawing (its image and object rows) sign it once.
    std::set<int> signedRows;
    for (const TZVTreeListRow* row : RowsToActOn(*m_list, colDataRowID)) {
        const TZVTreeListRow& drawing = DrawingRowOf(*row);
        const int id = CellText(&drawing, colDataRowID).toInt();
        // The insertion fails for an id already in the set. With an image and two objects of
        // drawing 12 to act on, the first row signs it and the other two are passed over.
        if (!signedRows.insert(id).second)
            continue;
        // The version comes from the drawing row, not from the row acted on. The message goes out
        // only after the signing has returned; an exception skips it, the remaining rows and the
        // Refresh.
        Module().SignDrawing(id, CellText(&drawing, colVersion).toInt());
        PostDataRowSigned(id);
    }
    Refresh();
}

void TfrmDrawOverView::btnDeleteClick()
{
    const TRowIds ids = ConfirmedRowsToDelete(*m_list, colDataRowID);
    if (ids.empty())
        return;
    // A drawing that could not be deleted is not announced, and the loop goes on with the next
    // one. The list is filled once, after them all.
    for (const int id : ids)
        if (DeleteDrawing(id))
            PostDataRowDeleted(id);
    Refresh();
}

// Loads the drawing, deletes its row in the data set and saves that; the deletion is not stored
// before SaveDrawing. Returns false for an id of 0 or less, a drawing no longer found, or one with
// linked documents.
bool TfrmDrawOverView::DeleteDrawing(int dataRowID)
{
    if (dataRowID <= 0)
        return false;
    TDrawingRows rows = Module().LoadDrawing(dataRowID);
    if (rows.drawing->IsEmpty())
        return false;
    rows.drawing->First();
    rows.drawing->Delete();
    try {
        Module().SaveDrawing(rows);
    } catch (const EOleException& error) {
        // Only the code for linked documents becomes a message to the user. Other errors are
        // thrown on unchanged and end the whole deletion in btnDeleteClick.
        if (FacadeErrorCode(error.ErrorCode()) != DocumentFacade::kLinkedDocumentsExistCode)
            throw;
        ShowMessageDlg(tr("Cannot delete documentet ,\r\nthere are linked documents."), MsgDlgType::mtError, mbOK);
        return false;
    }
    return true;
}

void TfrmDrawOverView::Print()
{
    // Works on the checked rows, not on the selection. The set keeps each drawing once, even if
    // several of its rows are checked.
    std::set<int> checked;
    for (const TZVTreeListRow* row : CheckedDataRows(*m_list, colDataRowID))
        checked.insert(CellText(row, colDataRowID).toInt());
    Module().PrintDrawings(checked);
}

// Adds one link for each drawing to those of the base class, however many of its rows are acted
// on. Without a party the patient id is -1.
void TfrmDrawOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    std::set<int> linked;
    for (const TZVTreeListRow* row : RowsToActOn(*m_list, colDataRowID)) {
        const TZVTreeListRow& drawing = DrawingRowOf(*row);
        const int id = CellText(&drawing, colDataRowID).toInt();
        if (!linked.insert(id).second)
            continue;
        TZVDataRowLink& link = links.AddLink();
        link.DataRowID = id;
        link.JournalTypeID = CellText(&drawing, colJournalTypeID).toInt();
        link.PatientID = Party() ? Party()->Patient().ID() : -1;
    }
}

// This handler and the next two ignore which row the message is about and rebuild the list, since
// a change can also move a drawing in the sort order.
void TfrmDrawOverView::DoDataRowChanged(TModuleID, int)
{
    Refresh();
}

void TfrmDrawOverView::DoDataRowSigned(TModuleID, int)
{
    Refresh();
}

void TfrmDrawOverView::DoDataRowAdded(TModuleID, int)
{
    Refresh();
}

// Only the buttons are brought up to date here, as they depend on the party's rights; the list is
// not filled again.
void TfrmDrawOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateButtons();
}

void TfrmDrawOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    m_preview->Reformat();
}

// Ties this class to TDrawFrame::OverView, so it has to run before a frame is asked for by that
// value.
bool RegisterDrawOverViewFrame()
{
    DrawFrameMakers::SetClass<TfrmDrawOverView>(TDrawFrame::OverView);
    return true;
}

} // namespace qor
