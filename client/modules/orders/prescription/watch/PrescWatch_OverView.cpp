/*
 * Lists the waiting prescriptions and aid forms in a tree of groups, entries and lines, and lets
 * the user mark them called in, open them or preview them. Reload is the centre: it empties the
 * tree and m_entries, has Fill rebuild both from LoadWatchGroups, then restores selection, tool
 * bar and preview. Hidden cells on entry and line rows carry the ids, and the other methods read
 * the selected or checked rows back from them; group headings have none, which is how they are
 * told apart. Row messages on the bus and a new sort order reach Reload through RefreshData.
 */
#include "PrescWatch_OverView.h"

#include "BusPoster.h"
#include "DataRowLinks.h"
#include "NoteToolBar.h"
#include "OpenModuleCommand.h"
#include "PartyToolBars.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVParty.h"
#include "ZVdaModule.h"
#include "ControlHelpers.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "MacroCommand.h"
#include "MessageDialogs.h"
#include "PrescWatchHandling.h"
#include "PrescWatchList.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFrameData.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 115001;
// The tags the overview tool-bar rule knows the buttons by.
constexpr int kReadyTag = 2;
constexpr int kViewTag = 3;

bool IsWatchedModule(TModuleID module)
{
    return module == TModuleID::miPrescription || module == TModuleID::miAidProvisions;
}

// The frame's posts on the application bus.
class TFramePoster final : public IBusPoster {
public:
    explicit TFramePoster(TZVFrame& frame) : m_frame(frame) {}
    // Passes on signed and deleted messages and ignores others; lParam holds the data row id. The
    // sender argument is left unused, since the frame does the posting.
    void Post(quint32 message, int, qintptr lParam) override
    {
        if (message == WM_DATAROW_SIGNED)
            m_frame.PostDataRowSigned(int(lParam));
        else if (message == WM_DATAROW_DELETED)
            m_frame.PostDataRowDeleted(int(lParam));
    }

private:
    TZVFrame& m_frame;
};

} // namespace

TfrmPrescWatchOverView::TfrmPrescWatchOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList")))
{
    StartOverview(tr("Telephone prescriptions (SV)"), QStringLiteral("btnAvbryt"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    QToolBar& toolBar = *ToolBar();
    m_btnEdit = AddTaggedToolButton(toolBar, QStringLiteral("btnEdit"), tr("Ready / Sign"), kReadyTag);
    m_btnView = AddTaggedToolButton(toolBar, QStringLiteral("btnView"), tr("View"), kViewTag);

    auto* order = Named(new QGroupBox(tr("Sort order"), SlidePanel()->Client()), QStringLiteral("pnlOrder"));
    m_rdoPharmacy = Named(new QRadioButton(tr("Pharmacy"), order), QStringLiteral("rdoPharmacy"));
    m_rdoPatient = Named(new QRadioButton(tr("Patient"), order), QStringLiteral("rdoPatient"));
    // Set before toggled is connected below, so the choice at the start causes no refresh.
    m_rdoPharmacy->setChecked(true);
    auto* orderLayout = new QVBoxLayout(order);
    orderLayout->addWidget(m_rdoPharmacy);
    orderLayout->addWidget(m_rdoPatient);
    // The preview comes from the row's own module when a row is selected.
    PlaceOverviewList(*m_list, order, nullptr);
    SetupColumns();

    connect(m_btnEdit, &QToolButton::clicked, this, [this] { ReportingFailures([this] { MarkSelectedCalledIn(); }); });
    connect(m_btnView, &QToolButton::clicked, this, [this] { ReportingFailures([this] { OpenSelected(); }); });
    // The two buttons share a group box and exclude each other, so the pharmacy button toggles on
    // a change either way; connecting both would ask for two refreshes.
    connect(m_rdoPharmacy, &QRadioButton::toggled, this, [this] { RefreshData(); });
    m_list->SetOnClick([this] { UpdateToolBar(); });
    m_list->SetOnKeyUp([this](int&, Qt::KeyboardModifiers) { UpdateToolBar(); });
    // A group heading has no version, so a double click on it opens nothing.
    m_list->SetOnDblClick([this] {
        if (!Cell(m_list->GetRow(m_list->GetSelectedIndex()), colVersion).isEmpty())
            m_btnView->click();
    });
    // Only rows that carry a data row id can be checked, which leaves out the group headings.
    m_list->SetOnCanCheck([this](TZVTreeListRow& row, bool& allow) { allow = !Cell(&row, colDataRowID).isEmpty(); });
    m_list->SetOnSelectRow([this](int) { ReportingFailures([this] { ShowPreview(); }); });
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this, [this](TZVPreViewSlide*, bool miniMized) {
        m_list->GetGrid().SetSelectRowTimer(!miniMized);
        ReportingFailures([this] { ShowPreview(); });
    });
}

TfrmPrescWatchOverView::~TfrmPrescWatchOverView()
{
    FreePreview();
}

void TfrmPrescWatchOverView::SetupColumns()
{
    struct TColumnDef {
        int column;
        const char* caption;
        int width;
    };
    static constexpr TColumnDef kColumns[] = {
        {colDate, "Date", 120}, {colName, "Name", 180}, {colDosage, "Dosage", 50}, {colInit, "Init", 30}, {colSign, "Sign", 30},
    };
    m_list->SetColCount(kColumnCount);
    for (const TColumnDef& def : kColumns) {
        TZVTreeListColumn& column = *m_list->GetColumn(def.column);
        column.SetCaption(tr(def.caption));
        column.SetWidth(def.width);
    }
    m_list->GetColumn(colName)->SetAutoWidth(true);
    // Columns 5 to 11 hold the version and ids for the code, not for the user; 6 and 9 have no
    // name in TColumn and are not filled here.
    for (int hidden = colVersion; hidden < kColumnCount; ++hidden)
        m_list->GetColumn(hidden)->SetVisible(false);
    m_list->GetColumn(colSign)->SetImages(ImageModule2().Common_Sign14().Icons());
    m_list->SetOptions(tgoChecked);
}

void TfrmPrescWatchOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    m_list->ApplyWorkspaceColors();
    SetMessageFlags(kBusDeliverWhilePartyInactive | kBusAcceptOtherDeleted | kBusAcceptOtherAdded | kBusAcceptOtherChanged |
                    kBusAcceptOtherSigned);
    Reload();
    SelectFirstLineRow();
    UpdateToolBar();
}

void TfrmPrescWatchOverView::SelectFirstLineRow()
{
    m_list->SelectFirstRow();
    for (int index = 0; index < m_list->GetRowCount(); ++index)
        if (m_list->GetRow(index)->GetLevel() == kLineLevel) {
            m_list->SetSelectedIndex(index);
            return;
        }
}

// A refresh asked for before initialisation or while the frame is not idle is dropped, not queued.
void TfrmPrescWatchOverView::RefreshData()
{
    if (IsInitialized() && IsIdle())
        Reload();
}

void TfrmPrescWatchOverView::Reload()
{
    const int selectedId = SelectedDataRowID();
    const int selectedIndex = m_list->GetSelectedIndex();
    {
        const TZVFrameBusyScope busy(*this);
        m_list->GetColumn(colName)->SetWidth(m_rdoPatient->isChecked() ? 330 : 180);
        m_list->BeginUpdate();
        m_list->Clear();
        m_entries.clear();
        // A facade failure in Fill must not leave the list between BeginUpdate and EndUpdate, so
        // the update is closed before the error passes on.
        try {
            Fill();
        } catch (...) {
            m_list->EndUpdate();
            throw;
        }
        m_list->EndUpdate();
        m_list->ExpandMarkedRows();
    }
    // The same data row is selected again if it is still listed. If not, the old position is kept
    // as near as possible: index 9 in a list that now has 8 rows becomes 7. With no earlier
    // selection none is set here.
    const int found = selectedId > 0 ? m_list->FindRow(colDataRowID, QString::number(selectedId)) : -1;
    if (found >= 0)
        m_list->SetSelectedIndex(found);
    else if (m_list->GetRowCount() > 0 && selectedIndex >= 0)
        m_list->SetSelectedIndex(std::min(selectedIndex, m_list->GetRowCount() - 1));
    m_list->FitColumns();
    UpdateToolBar();
    // Forgetting the previewed id makes ShowPreview build anew even for the same row, whose
    // content may have changed.
    m_previewRowId = -1;
    ShowPreview();
}

// Runs on row selection, on a change of the slide's state and after Reload. m_previewRowId
// remembers the row last tried, so moving between the heading and the lines of one entry, which
// share an id, does not rebuild the preview.
void TfrmPrescWatchOverView::ShowPreview()
{
    const int id = SelectedDataRowID();
    if (PreViewSlide()->IsMiniMized() || id <= 0) {
        m_previewRowId = -1;
        FreePreview();
        return;
    }
    if (id == m_previewRowId)
        return;
    const TZVFrameBusyScope busy(*this);
    m_previewRowId = id;
    FreePreview();
    const int moduleId = Cell(m_list->GetRow(m_list->GetSelectedIndex()), colModuleID).toInt();
    // Only the party's modules are asked; without a party there are none, and the slide gets no
    // new content.
    for (TZVdaModule* module : Party() ? Party()->GetModules() : QList<TZVdaModule*>()) {
        if (ModuleIDToInt(module->ModuleID()) != moduleId)
            continue;
        TZVOpenModuleCommand command;
        command.SetModuleID(moduleId);
        command.SetCommand(TModuleCommand::mcPreView);
        command.ParamCommand().SetDataRowID(id);
        QWidget* preview = nullptr;
        module->CreateFrameForCommand(nullptr, preview, command);
        if (preview) {
            // The loop does not stop at a match, so a preview from an earlier matching module is
            // freed before this one takes its place.
            FreePreview();
            m_previewControl = preview;
            PreViewSlide()->SetContent(preview);
        }
    }
}

// The QPointer is null if the widget is already gone, for instance with its Qt parent, and
// deleting null does nothing.
void TfrmPrescWatchOverView::FreePreview()
{
    delete m_previewControl.data();
    m_previewControl = nullptr;
}

void TfrmPrescWatchOverView::Fill()
{
    TZVFrameData& frameData = SessionFrameData();
    const bool patientOrder = m_rdoPatient->isChecked();
    const QList<TWatchGroup> groups =
        LoadWatchGroups(frameData.Facade(), patientOrder ? TWatchOrder::Patient : TWatchOrder::Pharmacy,
                        [&frameData](int dataId) { return frameData.GetUserByDataID(dataId).Initial(); });
    for (const TWatchGroup& group : groups) {
        AddHeadingRow(0, group.text)->SetIsGroup(true);
        for (const TWatchItem& item : group.items)
            AddEntryRows(item, patientOrder);
    }
}

TZVTreeListRow* TfrmPrescWatchOverView::AddHeadingRow(int level, const QString& text)
{
    TZVTreeListRow* row = m_list->AddRow(level, true, text);
    QFont bold = row->GetFont();
    bold.setBold(true);
    row->SetFont(bold);
    return row;
}

// Adds the entry heading at level 1 and its lines at kLineLevel. All of them get the same ids, so
// checking or selecting a line acts on the whole entry.
void TfrmPrescWatchOverView::AddEntryRows(const TWatchItem& item, bool patientOrder)
{
    const auto fillIds = [&item](TZVTreeListRow& row) {
        row.GetCell(colVersion)->SetText(QString::number(item.entry.version));
        row.GetCell(colDataRowID)->SetText(QString::number(item.entry.dataRowId));
        row.GetCell(colJournalTypeID)->SetText(QString::number(item.journalTypeId));
        row.GetCell(colPatientID)->SetText(QString::number(item.patientId));
        row.GetCell(colModuleID)->SetText(QString::number(item.entry.moduleId));
    };
    TZVTreeListRow* entry = AddHeadingRow(1, item.text);
    if (patientOrder) {
        const TZVDivWorkSpaceColor& colors = SessionFrameData().FramesetColor().GetDivWorkSpaceColor();
        entry->SetColor(colors.GetInfoColor());
        entry->SetFontColor(colors.GetInfoTextColor());
    }
    fillIds(*entry);
    m_entries.insert(item.entry.dataRowId, item.entry);
    bool first = true;
    for (const TWatchLine& line : item.lines) {
        TZVTreeListRow* row = m_list->AddRow(kLineLevel, false, line.date);
        row->GetCell(colName)->SetText(line.text);
        row->GetCell(colDosage)->SetText(line.dosage);
        // Initials and signing image belong to the entry and stand on its first line only; an
        // entry without lines shows neither.
        if (first) {
            row->GetCell(colInit)->SetText(item.initials);
            row->GetCell(colSign)->SetImageIndex(item.signImage);
            first = false;
        }
        fillIds(*row);
    }
}

// Accepts a null row or cell and answers with an empty string, so callers can ask about a
// selection that does not exist.
QString TfrmPrescWatchOverView::Cell(const TZVTreeListRow* row, int column) const
{
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

int TfrmPrescWatchOverView::SelectedDataRowID() const
{
    const QString id = Cell(m_list->GetRow(m_list->GetSelectedIndex()), colDataRowID);
    return id.isEmpty() ? -1 : id.toInt();
}

bool TfrmPrescWatchOverView::IsRowListed(int dataRowId) const
{
    return m_list->FindRow(colDataRowID, QString::number(dataRowId)) >= 0;
}

// Checked rows go before the selected one, which counts only when nothing is checked. The ids then
// lead to the entries kept in m_entries, which are handed to MarkCalledIn in rising id order.
void TfrmPrescWatchOverView::MarkSelectedCalledIn()
{
    QList<int> ids;
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_list->GetRow(index);
        if (row->GetChecked() && !Cell(row, colDataRowID).isEmpty())
            ids << Cell(row, colDataRowID).toInt();
    }
    if (ids.isEmpty() && SelectedDataRowID() > 0)
        ids << SelectedDataRowID();
    if (ids.isEmpty())
        return;
    // A heading and its lines checked together give the same id several times. std::unique drops
    // only equal neighbours, so the sort must come first: 31, 12, 12 becomes 12, 31.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QList<TWatchEntry> entries;
    for (const int id : ids)
        entries << m_entries.value(id);
    TZVFrameData& frameData = SessionFrameData();
    TFramePoster poster(*this);
    MarkCalledIn(frameData.Facade(), entries, poster);
    // Handled rows have left the watch list, so it is read anew; the rebuilt rows also start
    // without the old check marks.
    Reload();
}

void TfrmPrescWatchOverView::OpenSelected()
{
    const TZVTreeListRow* row = m_list->GetRow(m_list->GetSelectedIndex());
    // The version is empty for a group heading and for no selection, and then nothing opens. The
    // macro names journal type and patient as well as the module, so the row opens in the casebook
    // of its patient.
    if (Cell(row, colVersion).isEmpty())
        return;
    TZVMacroCommand macro;
    macro.Journal().SetJournalTypeID(Cell(row, colJournalTypeID).toInt());
    macro.Journal().SetPatientID(Cell(row, colPatientID).toInt());
    macro.Journal().SetShowPopUps(false);
    macro.Module().SetModuleID(Cell(row, colModuleID).toInt());
    macro.Module().SetCommand(TModuleCommand::mcView);
    macro.Module().ParamCommand().SetViewState(TViewState::vsView);
    macro.Module().ParamCommand().SetDataRowID(Cell(row, colDataRowID).toInt());
    ExecuteCommand(this, macro.ToString());
}

// Works from the current selection each time, so it has to be called after a change of rows,
// selection or party. An empty list passes -1 as row id and cannot be edited.
void TfrmPrescWatchOverView::UpdateToolBar()
{
    const TZVTreeListRow* selected = m_list->GetRow(m_list->GetSelectedIndex());
    const bool hasRows = m_list->GetRowCount() > 0;
    const int id = SelectedDataRowID();
    const OverviewToolBarState state = UpdateOverviewToolBar({.party = Party() ? Party()->Rights() : PartyRights{},
                                                              .canEdit = hasRows && selected && selected->GetEnabled(),
                                                              .rowId = hasRows ? id : -1,
                                                              .moduleId = ModuleId()});
    ApplyToolButtonStates(*ToolBar(), state);
    SetCanCopyLink(hasRows && id > 0);
}

// Changes to rows that are not in the list are ignored, which saves a reload.
void TfrmPrescWatchOverView::DoDataRowChanged(TModuleID senderModuleID, int dataRowID)
{
    if (IsWatchedModule(senderModuleID) && IsRowListed(dataRowID))
        RefreshData();
}

void TfrmPrescWatchOverView::DoDataRowSigned(TModuleID senderModuleID, int dataRowID)
{
    DoDataRowChanged(senderModuleID, dataRowID);
}

void TfrmPrescWatchOverView::DoDataRowDeleted(TModuleID senderModuleID, int dataRowID)
{
    TZVSlideFrame::DoDataRowDeleted(senderModuleID, dataRowID);
    DoDataRowChanged(senderModuleID, dataRowID);
}

// A new row cannot be in the list yet, so unlike a changed one it is not looked up: each row added
// by the two modules asks for a refresh.
void TfrmPrescWatchOverView::DoDataRowAdded(TModuleID senderModuleID, int)
{
    if (IsWatchedModule(senderModuleID))
        RefreshData();
}

void TfrmPrescWatchOverView::DoStyleChanged(TModuleID moduleId)
{
    TZVSlideFrame::DoStyleChanged(moduleId);
    // The cast gives null for no preview or one of another kind, and then nothing is reformatted.
    if (auto* preview = qobject_cast<TfrmPreViewRich*>(m_previewControl.data()))
        preview->Reformat();
}

// The pointers belong to the list and hold only until the next Reload clears it; GetDataRowLinks
// uses them at once.
QList<const TZVTreeListRow*> TfrmPrescWatchOverView::RowsToLink() const
{
    QList<const TZVTreeListRow*> rows;
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_list->GetRow(index);
        if (row->GetChecked() && !Cell(row, colDataRowID).isEmpty())
            rows << row;
    }
    if (rows.isEmpty() && SelectedDataRowID() > 0)
        rows << m_list->GetRow(m_list->GetSelectedIndex());
    return rows;
}

void TfrmPrescWatchOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    TZVSlideFrame::GetDataRowLinks(links, param);
    for (const TZVTreeListRow* row : RowsToLink()) {
        TZVDataRowLink& link = links.AddLink();
        link.DataRowID = Cell(row, colDataRowID).toInt();
        link.JournalTypeID = Cell(row, colJournalTypeID).toInt();
        link.PatientID = Cell(row, colPatientID).toInt();
        link.ModuleID = IntToModuleID(Cell(row, colModuleID).toInt());
        link.Caption = SessionFrameData().GetModuleName(ModuleIDToInt(link.ModuleID));
    }
}

// The rights behind the buttons come from the party, so the button states are worked out again
// when it changes.
void TfrmPrescWatchOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

} // namespace qor
