/*
 * Presents the user's mails as a grouped tree list with a preview and runs the commands on them.
 * The constructor builds toolbar, list, preview and filter panel; InitializeFrame then loads the
 * rows. Later changes mostly pass through Refresh, which rebuilds the list with LoadList and then
 * updates preview and buttons. The mail id in the hidden last column ties a row to its mail, and
 * nearly all commands start from it. A row's tag holds its unread state, which the preview clears.
 * Opening, editing and creating mails is not done here but sent out as command text by RunCommand.
 */
#include "Mail_OverView.h"

#include "BusFlags.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "HelpService.h"
#include "ImageModules.h"
#include "Mail_Data.h"
#include "MessageDialogs.h"
#include "ModuleDataExchange.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ReportRunner.h"
#include "ZVCustomcxTreeList.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ufrmMailFolders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace MailFacade::Fields;

// Each button carries its tag as a property and is paired with the same tag again in
// UpdateButtons, so a new button needs both entries.
constexpr int kNewTag = 1;
constexpr int kEditTag = 2;
constexpr int kViewTag = 3;
constexpr int kDeleteTag = 5;
// Positions in the shared 16 pixel image list that SetUpColumns gives to the patient and
// attachment columns; a cell set to -1 gets neither of them.
constexpr int kPatientImage = 0;
constexpr int kPaperClipImage = 1;
// The tag of a row written in the marking colour.
constexpr int kUnreadTag = 1;

} // namespace

TfrmMailOverView::TfrmMailOverView(QWidget* owner, TZVBusDispatcher& bus) : TZVSlideFrame(owner, bus)
{
    SetModuleId(TModuleID::miMail);
    SetCanPrint(true);
    SetCanRefresh(true);
    SetHelpContext(this, kHelpContext);
    // BuildControls has to run before SetUpColumns, which configures the tree list created there.
    BuildControls();
    SetUpColumns();
}

void TfrmMailOverView::BuildControls()
{
    StartOverview(tr("Messages"), QStringLiteral("btnClose"));
    QToolBar& bar = *ToolBar();
    m_btnNew = AddTextToolButton(bar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(bar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnView = AddTextToolButton(bar, QStringLiteral("btnView"), tr("&View"));
    m_btnDelete = AddTextToolButton(bar, QStringLiteral("btnDelete"), tr("&Delete"));
    m_btnMove = AddTextToolButton(bar, QStringLiteral("btnMoveToFolder"), tr("Move to folder.."));
    m_btnNew->setProperty("tag", kNewTag);
    m_btnEdit->setProperty("tag", kEditTag);
    m_btnView->setProperty("tag", kViewTag);
    m_btnDelete->setProperty("tag", kDeleteTag);
    AddSettingsButton(tr("Se&ttings..."));
    // A new mail has no id yet, so -1 is passed; the handlers for existing mails run only with an
    // id above 0.
    connect(m_btnNew, &QToolButton::clicked, this, [this] { RunCommand(TModuleCommand::mcNew, TViewState::vsNew, -1); });
    connect(m_btnEdit, &QToolButton::clicked, this, [this] {
        if (SelectedMailID() > 0)
            RunCommand(TModuleCommand::mcEdit, TViewState::vsEdit, SelectedMailID());
    });
    connect(m_btnView, &QToolButton::clicked, this, [this] {
        if (SelectedMailID() > 0)
            RunCommand(TModuleCommand::mcView, TViewState::vsView, SelectedMailID());
    });
    connect(m_btnDelete, &QToolButton::clicked, this, &TfrmMailOverView::DeleteMails);
    connect(m_btnMove, &QToolButton::clicked, this, &TfrmMailOverView::MoveToFolder);

    m_treeList = Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"));
    m_preview = Named(new TfrmPreViewRich(PreViewSlide()), QStringLiteral("frmPreview"));
    // A jump in the preview arrives as finished command text and is executed as it is, without
    // passing through RunCommand.
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& command, int) { ExecuteCommand(this, command); });
    // The panel is built while the arguments are evaluated. This creates the patient box, sort
    // order and sent check box, which LoadList and PatientCondition read without a null check, so
    // no load may come before this call.
    PlaceOverviewList(*m_treeList, BuildSelectionPanel(), m_preview);
    ConnectOverviewRows(*m_treeList, {.updateButtons = [this] { UpdateButtons(); },
                                      .open =
                                          [this] {
                                              // Read before OpenSelected runs, so the answer
                                              // describes the row the command was started for,
                                              // whatever the command does to the list or its
                                              // selection.
                                              const bool opens = SelectedMailID() > 0;
                                              OpenSelected();
                                              return opens;
                                          },
                                      .showPreview = [this] { ShowPreview(); },
                                      .selection = TPreviewSelection::TimerWhileOpen});
    m_treeList->SetOnContextPopup([this] { UpdateButtons(); });
}

QWidget* TfrmMailOverView::BuildSelectionPanel()
{
    auto* panel = Named(new QWidget(SlidePanel()->Client()), QStringLiteral("SlideScrollBox"));
    auto* selection = new QGroupBox(tr("Selection"), panel);
    m_lblPatient = Named(new QLabel(tr("Patient:"), selection), QStringLiteral("lblPatient"));
    m_cmbPatient = Named(new QComboBox(selection), QStringLiteral("cmbPatient"));
    auto* selectionLayout = new QVBoxLayout(selection);
    selectionLayout->addWidget(m_lblPatient);
    selectionLayout->addWidget(m_cmbPatient);
    m_sortOrder = new TZVSortOrderGroup(QStringLiteral("rdoDateDesc"), QStringLiteral("rdoDateAsc"), panel);
    m_chkShowSent = Named(new QCheckBox(tr("Show sent messages"), panel), QStringLiteral("chkShowSent"));
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(selection);
    layout->addWidget(m_sortOrder);
    layout->addWidget(m_chkShowSent);
    layout->addStretch();
    // QComboBox emits activated only when the user picks an entry. FillPatientFilter can therefore
    // clear and refill the box without starting a reload; currentIndexChanged would fire there
    // too. The toggled signal of the check box differs: it also fires when code changes the state.
    connect(m_cmbPatient, &QComboBox::activated, this, &TfrmMailOverView::Refresh);
    connect(m_sortOrder, &TZVSortOrderGroup::OrderChanged, this, &TfrmMailOverView::Refresh);
    connect(m_chkShowSent, &QCheckBox::toggled, this, &TfrmMailOverView::Refresh);
    return panel;
}

void TfrmMailOverView::SetUpColumns()
{
    // The entries must stand in the order of the Column enum, because cells and columns are
    // addressed by its values: colPatient is 3 and so means the fourth entry. A column added or
    // moved here needs the same change in the enum.
    m_treeList->SetColumns({{tr("From/To"), 150},
                            {QString(), 30},
                            {tr("Date"), 70},
                            {QString(), 30},
                            {QString(), 30},
                            {tr("Subject"), 150},
                            {QString(), 99, false}});
    const QList<QIcon>& images = ImageModule2().Common_Images16().Icons();
    for (const Column column : {colPatient, colAttachment})
        m_treeList->GetColumn(column)->SetImages(images);
    m_treeList->GetColumn(colFromTo)->SetCaptionAlignment(2);
    m_treeList->GetColumn(colImportance)->SetAlignment(2);
    m_treeList->GetColumn(colSubject)->SetAutoWidth(true);
    m_treeList->SetOptions(tgoChecked);
    // The mail id identifies a row, since positions change with sorting, filtering and grouping.
    // The column is kept out of sight but must be filled for every mail row.
    m_treeList->GetGrid().SetKeyColumn(colMailID);
}

// On the first run the patient box is still empty while LoadList runs, so "My work" starts
// unfiltered. FillPatientFilter then only adds the choices and does not reload. The first row is
// selected after loading, because the rows have to exist, and the buttons are updated last,
// because they depend on that selection.
void TfrmMailOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    if (InMyWork())
        SetMessageFlags(kBusDeliverWhilePartyInactive);
    m_treeList->ApplyWorkspaceColors();
    m_treeList->GetColumn(colPatient)->SetVisible(InMyWork());
    LoadList();
    FillPatientFilter();
    m_treeList->SelectFirstRow();
    UpdateButtons();
    m_treeList->FitColumns();
}

// An empty result means no restriction by patient. Outside "My work" the party's patient decides
// and the box is ignored. In "My work" the box decides: index 0 is "All" and index -1 an empty
// box, and both give an empty result, while an entry holding patient 12 gives 12.
std::optional<int> TfrmMailOverView::PatientCondition() const
{
    if (!Party())
        return std::nullopt;
    if (!InMyWork())
        return PartyPatientID();
    const int chosen = m_cmbPatient->currentData().toInt();
    return m_cmbPatient->currentIndex() > 0 && chosen > 0 ? std::optional(chosen) : std::nullopt;
}

// Turns the current record of the data set into one row and does not move the cursor, which
// belongs to the loop in LoadList.
void TfrmMailOverView::AddMailRow(const DataSet& mails)
{
    const QString location = mails.FieldByName(kLocation).AsString();
    // Added at level 1, the row falls under the group row added last, so the group must be in the
    // list before its mails.
    TZVTreeListRow* row = m_treeList->AddRow(1, false, QString());
    QString fromTo;
    // For drafts and sent mails the other party is the receiver, so the receiver text is shown.
    // Otherwise it is the sender: the user's name if there is a sender id, or the text stored with
    // the mail if that id is null.
    if (location == MailFacade::kDraft || location == MailFacade::kSent)
        fromTo = mails.FieldByName(kReceiverAsText).AsString();
    else if (mails.FieldByName(kSender).IsNull())
        fromTo = mails.FieldByName(kSenderAsText).AsString();
    else
        fromTo = SessionFrameData().GetUserByUserID(mails.FieldByName(kSender).AsInteger()).Name();
    row->GetCell(colFromTo)->SetText(fromTo);
    const QString importance = mails.FieldByName(kImportance).AsString();
    TZVTreeListCell* importanceCell = row->GetCell(colImportance);
    importanceCell->SetText(importance == u"H" ? QStringLiteral("!") : importance == u"L" ? QStringLiteral("-") : QString());
    if (importance == u"H")
        importanceCell->SetFontColor(MarkingColor());
    row->GetCell(colDate)->SetText(DateToShortStr(false, mails.FieldByName(kSendDate).AsDateTime()));
    const int patientId = mails.FieldByName(kPatientID).AsInteger();
    row->GetCell(colPatient)->SetImageIndex(patientId > 0 ? kPatientImage : -1);
    row->GetCell(colAttachment)->SetImageIndex(mails.FieldByName(kAttachmentCount).AsInteger() > 0 ? kPaperClipImage : -1);
    QString subject = mails.FieldByName(kSubject).AsString();
    // Only "My work" mixes the mails of several patients, so only there does the subject also tell
    // which patient is meant.
    if (InMyWork() && patientId > 0)
        subject = SubjectWithPatient(mails, subject);
    row->GetCell(colSubject)->SetText(subject);
    row->GetCell(colMailID)->SetText(mails.FieldByName(kMailID).AsString());
    // A mail without a read date counts as unread, except a draft. Colour and tag are set
    // together: the colour is for the eye, while CountUnreadRows and ShowPreview test the tag
    // alone.
    if (mails.FieldByName(kReadDate).IsNull() && location != MailFacade::kDraft) {
        row->SetFontColor(MarkingColor());
        row->SetTag(kUnreadTag);
    }
}

// Rebuilds the whole list from freshly fetched mails. Selected id and index are noted first,
// because clearing the list loses both. The result is true on every path.
bool TfrmMailOverView::LoadList()
{
    const int selectedId = SelectedMailID();
    const int selectedIndex = m_treeList->GetSelectedIndex();
    TZVMailData& module = MailModule(*this);
    FacadeDataSet mails = m_chkShowSent->isChecked() ? module.GetSentMail() : module.GetMailList();
    // Folders are fetched only for the normal view, as the view of sent messages has a single
    // group.
    const QList<TMailFolderEntry> folders = m_chkShowSent->isChecked() ? QList<TMailFolderEntry>() : module.ListFolders();
    mails->SetSort(QStringLiteral("CreatedDate ") + (m_sortOrder->Ascending() ? QStringLiteral("ASC") : QStringLiteral("DESC")));
    const std::optional<int> patient = PatientCondition();
    // The matching rows below the group added last.
    const auto rowsWhere = [&](const std::function<bool(const DataSet&)>& belongs) {
        // All groups are drawn from the same data set, so each pass starts again at the first
        // record, wherever the pass before it stopped. The sort order set above thus holds within
        // each group.
        for (mails->First(); !mails->Eof(); mails->Next())
            if (belongs(*mails) && (!patient || mails->FieldByName(kPatientID).AsInteger() == *patient))
                AddMailRow(*mails);
    };
    const auto at = [](QLatin1StringView location) {
        // The location is captured by value because the returned lambda runs after the parameter
        // of the outer one is gone.
        return [location](const DataSet& row) { return row.FieldByName(kLocation).AsString() == location; };
    };
    {
        // The update scope also covers expanding and selecting below, whereas the busy scope ends
        // as soon as the rows are in.
        const TZVTreeListUpdate update(*m_treeList);
        {
            const TZVFrameBusyScope busy(*this);
            m_treeList->Clear();
            // The old group row goes with the cleared list, so the pointer must not outlive it. In
            // the view of sent messages it stays null, and DoDataRowChanged then treats no group
            // as the drafts.
            m_draftGroup = nullptr;
            if (m_chkShowSent->isChecked()) {
                AddGroupRow(*m_treeList, tr("Sent messages"), true);
                rowsWhere([](const DataSet&) { return true; });
            } else {
                AddGroupRow(*m_treeList, tr("Inbox"), true);
                rowsWhere(at(MailFacade::kInbox));
                m_draftGroup = AddGroupRow(*m_treeList, tr("Draft"), true);
                rowsWhere(at(MailFacade::kDraft));
                for (const TMailFolderEntry& folder : folders) {
                    const auto inFolder = [&folder](const DataSet& row) {
                        return row.FieldByName(kLocation).AsString() == MailFacade::kFiled &&
                               row.FieldByName(kFolderID).AsInteger() == folder.id;
                    };
                    bool holds = false;
                    // Looks ahead for one match so that a folder without listed mails gets no
                    // group, while "Inbox" and "Draft" appear even when empty. If folder 7 holds
                    // two mails but neither concerns the filtered patient, it is left out. The
                    // test has to match the one in rowsWhere, or an empty group could appear or a
                    // filled one be missing.
                    for (mails->First(); !mails->Eof() && !holds; mails->Next())
                        holds = inFolder(*mails) && (!patient || mails->FieldByName(kPatientID).AsInteger() == *patient);
                    if (holds) {
                        AddGroupRow(*m_treeList, folder.name, false);
                        rowsWhere(inFolder);
                    }
                }
            }
        }
        m_treeList->ExpandMarkedRows();
        // The mail selected before is looked for by id, as its row may have moved; the old index
        // is passed along for the case that it is no longer listed.
        SelectRowOrIndex(*m_treeList, colMailID, selectedId > 0 ? QString::number(selectedId) : QString(), selectedIndex);
    }
    m_treeList->GetColumn(colImportance)->SetAlignment(2);
    m_treeList->WidenColumnsToContent({colDate});
    m_treeList->FitColumns();
    return true;
}

// Reloads the list and brings everything that depends on the selection up to date. A call that
// comes while the frame is not idle is dropped, not postponed. ShowPreview runs after LoadList
// because it reads the newly selected row.
void TfrmMailOverView::Refresh()
{
    if (!IsIdle())
        return;
    m_treeList->GetGrid().ResetLastSelection();
    LoadList();
    if (m_treeList->isEnabled())
        m_treeList->setFocus();
    ShowPreview();
    UpdateButtons();
}

void TfrmMailOverView::FillPatientFilter()
{
    // 0 for "All"; patients have positive ids.
    const int current = m_cmbPatient->currentIndex() > 0 ? m_cmbPatient->currentData().toInt() : 0;
    m_cmbPatient->clear();
    m_cmbPatient->addItem(tr("All"), 0);
    TZVFrameData& frameData = SessionFrameData();
    for (const OpenPatient& patient : frameData.GetOpenPatients())
        if (m_cmbPatient->findData(patient.patientId) < 0)
            m_cmbPatient->addItem(patient.name, patient.patientId);
    if (current > 0) {
        // Keeps a chosen patient who is no longer open, so that the box still matches the filtered
        // list. With 12 chosen and only 5 and 9 open, the entries become "All", 5, 9 and 12, and
        // 12 is selected again.
        if (m_cmbPatient->findData(current) < 0)
            m_cmbPatient->addItem(frameData.GetPatientPerson(current).Name(), current);
        m_cmbPatient->setCurrentIndex(m_cmbPatient->findData(current));
    }
    // "All" is always present, so a count of 1 means there is no patient to choose.
    const bool choosable = InMyWork() && m_cmbPatient->count() > 1;
    m_cmbPatient->setEnabled(choosable);
    m_lblPatient->setEnabled(choosable);
}

TZVTreeListRow* TfrmMailOverView::SelectedRow() const
{
    return FocusedDataRow(*m_treeList);
}

int TfrmMailOverView::MailIdOf(const TZVTreeListRow* row)
{
    return DataRowIdOf(row, colMailID);
}

int TfrmMailOverView::SelectedMailID() const
{
    return MailIdOf(SelectedRow());
}

QList<int> TfrmMailOverView::CheckedIds() const
{
    return CheckedDataRowIds(*m_treeList, colMailID);
}

// Counts the rows in the list, so mails left out by the patient filter do not contribute.
int TfrmMailOverView::CountUnreadRows() const
{
    int unread = 0;
    for (int index = 0; index < m_treeList->GetRowCount(); ++index)
        if (m_treeList->GetRow(index)->GetTag() == kUnreadTag)
            ++unread;
    return unread;
}

void TfrmMailOverView::UpdateButtons()
{
    const TZVTreeListRow* row = SelectedRow();
    const int mailId = MailIdOf(row);
    // The row may be null when no data row has the focus, so it is tested before it is asked
    // whether it is enabled.
    ApplyOverviewToolBar(Party(), ModuleId(), row && row->GetEnabled(), mailId,
                         {{m_btnNew, kNewTag}, {m_btnEdit, kEditTag}, {m_btnView, kViewTag}, {m_btnDelete, kDeleteTag}});
    m_btnMove->setEnabled(mailId > 0);
    // Only switches the filter off. Switching it on is left to FillPatientFilter, which knows
    // whether there are patients to choose from.
    if (!InMyWork()) {
        m_cmbPatient->setEnabled(false);
        m_lblPatient->setEnabled(false);
    }
    SetCanCopyLink(mailId > 0);
}

// Changes only what the list shows and writes nothing to the mail itself. With the tag at 0, the
// row drops out of CountUnreadRows and is not announced a second time by ShowPreview.
void TfrmMailOverView::MarkRowRead(TZVTreeListRow& row)
{
    row.SetFontColor(palette().color(QPalette::WindowText));
    row.SetTag(0);
    m_treeList->update();
}

void TfrmMailOverView::ShowPreview()
{
    const int mailId = SelectedMailID();
    // A group row has no mail id and so clears the preview, just as a minimized preview does. An
    // unread mail therefore stays marked while the preview is minimized.
    if (PreViewSlide()->IsMiniMized() || mailId <= 0) {
        m_preview->Clear();
        return;
    }
    // The count is taken before the row is marked, so it includes the mail about to be shown: with
    // three unread rows, one of them selected, 3 is passed, and 2 for the next unread one.
    MailModule(*this).RenderMailPreview(*m_preview, mailId, CountUnreadRows());
    // The notification is posted only when a row turns from unread to read; going through mails
    // already read posts nothing.
    if (TZVTreeListRow* row = SelectedRow(); row && row->GetTag() == kUnreadTag) {
        MarkRowRead(*row);
        PostModuleNotify(TZVMailData::kSettingsChanged);
    }
}

void TfrmMailOverView::RunCommand(TModuleCommand command, TViewState viewState, int mailId,
                                  const QList<std::pair<QString, QString>>& params)
{
    ExecuteCommand(this, ModuleCommandText(TModuleID::miMail, command, viewState, mailId, params));
}

void TfrmMailOverView::OpenSelected()
{
    // Opening a row combines the edit command with the view state, unlike the Edit button, which
    // passes vsEdit, and the View button, which sends mcView.
    if (const int mailId = SelectedMailID(); mailId > 0)
        RunCommand(TModuleCommand::mcEdit, TViewState::vsView, mailId);
}

// Checked mails take precedence over the selected one: with 4 and 8 checked and 5 selected, only 4
// and 8 are deleted. A deletion message is posted for each id, after the module has deleted the
// mails. If the user declines, or there is nothing to delete, the method returns without a reload.
void TfrmMailOverView::DeleteMails()
{
    const QList<int> checked = CheckedIds();
    TZVMailData& module = MailModule(*this);
    if (!checked.isEmpty()) {
        if (!ConfirmDeleting(int(checked.size())))
            return;
        QStringList ids;
        for (const int id : checked)
            ids << QString::number(id);
        module.DeleteMails(ids);
        for (const int id : checked)
            PostDataRowDeleted(id);
    } else if (const int selected = SelectedMailID(); selected > 0) {
        if (!ConfirmDeleting(0))
            return;
        module.DeleteMail(selected);
        PostDataRowDeleted(selected);
    } else {
        return;
    }
    Refresh();
}

void TfrmMailOverView::MoveToFolder()
{
    TfrmMailFolders folders(this);
    folders.Fill(MailModule(*this));
    if (folders.exec() != QDialog::Accepted)
        return;
    // The ids are collected after the dialog is accepted, so they reflect the list as it is then.
    // As in DeleteMails, the selected mail counts only if nothing is checked.
    QList<int> ids = CheckedIds();
    if (ids.isEmpty() && SelectedMailID() > 0)
        ids << SelectedMailID();
    MailModule(*this).MoveToFolder(folders.SelectedFolderID(), ids);
    Refresh();
}

void TfrmMailOverView::Print()
{
    TZVMailData& module = MailModule(*this);
    const QList<int> checked = CheckedIds();
    // Without checked mails one list report is printed from newly fetched mails, not from the rows
    // on screen. With checked mails, each is fetched by its id and printed as a card of its own.
    if (checked.isEmpty()) {
        FacadeDataSet mails = module.GetMailList();
        module.PrintMails(QString(TZVMailData::kListReport), *mails, false);
        return;
    }
    PrintCards(checked, [&module](int id, bool directPrint) {
        auto [mail, attachments, receivers] = module.GetMail(id);
        return module.PrintMails(QString(TZVMailData::kCardReport), *mail, directPrint);
    });
}

void TfrmMailOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Refresh();
    // Polling comes after the list has been rebuilt and also happens when Refresh returned early
    // because the frame was not idle.
    MailModule(*this).PollNow();
}

// Avoids a reload where it can: a listed mail outside the drafts is only marked as read, so a
// message for mail 42 in the inbox just changes that row. A draft may have new text or receivers,
// so it needs the full Refresh, as do a negative id and a mail that is not in the list.
void TfrmMailOverView::DoDataRowChanged(TModuleID, int dataRowID)
{
    const int found = dataRowID >= 0 ? m_treeList->FindRow(colMailID, QString::number(dataRowID)) : -1;
    TZVTreeListRow* row = found >= 0 ? m_treeList->GetRow(found) : nullptr;
    if (row && row->GetParent() != m_draftGroup) {
        MarkRowRead(*row);
        return;
    }
    Refresh();
}

void TfrmMailOverView::DoDataRowAdded(TModuleID, int)
{
    Refresh();
}

void TfrmMailOverView::DoWorkForChanged(const TZVParty*)
{
    UpdateButtons();
}

void TfrmMailOverView::DoPartyActivated(const TZVParty*)
{
    // Brings the choices in line with the patients open now. The list itself is not reloaded,
    // since filling the box does not emit activated.
    if (InMyWork())
        FillPatientFilter();
}

bool TfrmMailOverView::CanCopy(bool& decided)
{
    // The flag tells the caller whether the question is for this list at all, which is so only
    // while the list has the focus; the return value counts only then.
    decided = ListHasFocus(*m_treeList, *this);
    return decided && SelectedMailID() > 0;
}

bool TfrmMailOverView::CanPaste(bool& decided)
{
    decided = ListHasFocus(*m_treeList, *this);
    return decided && CanPasteRows();
}

bool TfrmMailOverView::CanPasteRows()
{
    // Clipboard content is arbitrary, so a failure to read it simply means that there is nothing
    // to paste. PasteRows reports the same failure to the user, because there a paste was asked
    // for.
    try {
        const std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> document =
            TZVFrameData::GetExchangeDataFromClipboard();
        return document && document->HasChild(QStringLiteral("Datarow")) && document->Datarow().Count() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

void TfrmMailOverView::PasteRows()
{
    QString xml;
    try {
        // The clipboard is read again here, as it may have changed since CanPasteRows looked at
        // it.
        const std::optional<ModuleDataExchange::TXMLQorModuleDataExchange> document =
            TZVFrameData::GetExchangeDataFromClipboard();
        xml = document ? document->OwnerDocument().ToString() : QString();
    } catch (const std::exception& error) {
        return RefusePaste(QString::fromUtf8(error.what()));
    }
    if (xml.isEmpty())
        return;
    // The whole document travels as text in a parameter of the command for a new mail; no row is
    // added to this list directly.
    RunCommand(TModuleCommand::mcNew, TViewState::vsNew, -1, {{QStringLiteral("XMLstr"), xml}});
}

// Describes the selected mail by writing into the document; the return value carries none of it.
// Receivers are added before the patient is checked, so a mail without a patient still passes on
// its users, but no data rows and no patient.
QString TfrmMailOverView::FillModuleMessage(ModuleDataExchange::TXMLQorModuleDataExchange& document)
{
    const int mailId = SelectedMailID();
    if (mailId <= 0)
        return QString();
    auto [mail, attachments, receivers] = MailModule(*this).GetMail(mailId);
    mail->First();
    // The list may be older than the stored mails, so the selected mail can turn out to be gone
    // when it is fetched.
    if (mail->IsEmpty())
        return QString();
    TZVFrameData& frameData = SessionFrameData();
    for (receivers->First(); !receivers->Eof(); receivers->Next()) {
        ModuleDataExchange::TXMLQorUserType user = document.Users().Add();
        const int userId = receivers->FieldByName(kReceiver).AsInteger();
        user.SetID(userId);
        user.SetName(frameData.GetUserByUserID(userId).Name());
    }
    const int patientId = mail->FieldByName(kPatientID).AsInteger();
    if (patientId <= 0)
        return QString();
    for (attachments->First(); !attachments->Eof(); attachments->Next()) {
        // Attachments without a data row id refer to no row that could be passed on. The others
        // all get the patient of the mail, as the id is read from the mail and not from the
        // attachment.
        if (attachments->FieldByName(kDataRowID).IsNull())
            continue;
        ModuleDataExchange::TXMLQorDataRowType row = document.Datarow().Add();
        row.SetJournalID(attachments->FieldByName(kJournalTypeID).AsInteger());
        row.SetModuleID(attachments->FieldByName(kModuleID).AsInteger());
        row.SetPatientID(patientId);
        row.SetRowID(attachments->FieldByName(kDataRowID).AsInteger());
    }
    document.Party().Patient().SetID(patientId);
    return QString();
}

void TfrmMailOverView::GetDataRowLinks(TZVDataRowLinkList& links, int param)
{
    // The base class handles the links first; subject, text and stored links of the selected mail
    // are set afterwards.
    TZVSlideFrame::GetDataRowLinks(links, param);
    const int mailId = SelectedMailID();
    if (mailId <= 0)
        return;
    auto [mail, attachments, receivers] = MailModule(*this).GetMail(mailId);
    mail->First();
    if (mail->IsEmpty())
        return;
    TZVFrameData& frameData = SessionFrameData();
    links.Subject = mail->FieldByName(kSubject).AsString();
    // Follows the same rule as AddMailRow for received mails: the user's name if there is a sender
    // id, otherwise the stored text.
    const QString sender = mail->FieldByName(kSender).IsNull()
                               ? mail->FieldByName(kSenderAsText).AsString()
                               : frameData.GetUserByUserID(mail->FieldByName(kSender).AsInteger()).Name();
    links.Text = QStringLiteral("Messages from:") + sender + QStringLiteral(" - ") +
                 DateTimeToStr(mail->FieldByName(kSendDate).AsDateTime()) + QStringLiteral("\r\n") +
                 mail->FieldByName(kBody).AsString();
    AddStoredLinks(links, *attachments, mail->FieldByName(kPatientID).AsInteger(), frameData);
}

} // namespace qor
