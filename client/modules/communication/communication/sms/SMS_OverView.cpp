/*
 * Lists SMS records in a tree with one group for sent and one for unsent messages, and renders the
 * selected one in a slide-out preview. Reload is the central path: LoadRecords picks the facade
 * call from the party and the date filter, the records are sorted, and Fill turns them into rows.
 * Each row carries its record id, patient id and sent mark as cell text, and the toolbar, the
 * preview and the commands read their input from those cells through SelectedText. Most commands
 * only send a command text to the application; deleting is done here and followed by a reload.
 * UpdateToolBar has to run after anything that can change the selection, because some commands
 * rely on the button states.
 */
#include "SMS_OverView.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "GroupedList.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "SMS_Commands.h"
#include "SMS_Data.h"
#include "ZVApplicationEvents.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZVSlidePanel.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "ZVCustomcxTreeList.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kHelpContext = 132001;
// Text of the colSent cell for a sent record; an unsent one has an empty cell. Fill writes it, and
// UpdateToolBar and ViewSMS compare with it.
const QString kSentMark = QStringLiteral("X");

// Records sorted by Created, the newest first unless ascending.
void SortByCreated(DataSet& records, bool ascending)
{
    records.SetSort(ascending ? QStringLiteral("Created ASC") : QStringLiteral("Created DESC"));
}

} // namespace

TfrmSMSOverView::TfrmSMSOverView(QWidget* owner, TZVBusDispatcher& bus)
    : TZVSlideFrame(owner, bus), m_list(Named(new TZVTreeList(BackPanel()), QStringLiteral("TreeList"))),
      m_preview(new TfrmPreViewRich(this))
{
    KeepPreviewState();
    SetCaption(tr("SMS"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(false);
    SetCanRefresh(true);
    QToolBar& toolBar = *ToolBar();
    AddCloseButton(toolBar, QStringLiteral("btnClose"), tr("Close"));
    QToolButton* btnNew = AddTextToolButton(toolBar, QStringLiteral("btnNew"), tr("&New"));
    m_btnEdit = AddTextToolButton(toolBar, QStringLiteral("btnEdit"), tr("&Edit"));
    m_btnCopy = AddTextToolButton(toolBar, QStringLiteral("btnCopy"), tr("&Copy"));
    m_btnView = AddTextToolButton(toolBar, QStringLiteral("btnView"), tr("&View"));
    m_btnDelete = AddTextToolButton(toolBar, QStringLiteral("btnDelete"), tr("&Delete"));
    m_btnOpenCasebook = AddTextToolButton(toolBar, QStringLiteral("btnOpenCasebook"), tr("Open Casebook"));

    // The order must match TColumn, since cells are filled and read by those indexes. The last
    // three columns have no caption and no width: they carry the patient id, the record id and the
    // sent mark for the commands.
    const TListColumnSpec columns[kColumnCount] = {
        {tr("Date"), 100},     {tr("Time"), 80},      {tr("Phone number"), 120},
        {tr("To"), 120},       {tr("Patient"), 200},  {tr("Comment"), 120, true, true},
        {QString(), 0, false}, {QString(), 0, false}, {QString(), 0, false},
    };
    SetUpListColumns(*m_list, columns);
    m_list->SetOptions(tgoChecked);
    m_list->GetGrid().SetSelectRowTimer(true);
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_list);
    WorkSpace()->setWidgetResizable(true);
    (new QVBoxLayout(SlidePanel()->Client()))->addWidget(BuildOptions());
    PreViewSlide()->SetContent(m_preview);

    // Wraps a member command for use as a click handler, so that an exception is reported here and
    // does not escape through Qt's signal delivery, which does not support that.
    const auto guarded = [this](void (TfrmSMSOverView::*command)()) {
        return [this, command] { RunReportingErrors([this, command] { (this->*command)(); }); };
    };
    connect(btnNew, &QToolButton::clicked, this, guarded(&TfrmSMSOverView::NewSMS));
    connect(m_btnEdit, &QToolButton::clicked, this, guarded(&TfrmSMSOverView::EditSMS));
    connect(m_btnCopy, &QToolButton::clicked, this, guarded(&TfrmSMSOverView::CopySMS));
    connect(m_btnView, &QToolButton::clicked, this, guarded(&TfrmSMSOverView::ViewSMS));
    connect(m_btnDelete, &QToolButton::clicked, this, guarded(&TfrmSMSOverView::DeleteSMS));
    connect(m_btnOpenCasebook, &QToolButton::clicked, this, guarded(&TfrmSMSOverView::OpenCasebook));
    // The selection can move by mouse or by keyboard, so both the click and the key-up handler
    // refresh the buttons. The preview follows the row selection through its own callback below.
    m_list->SetOnClick([this] { UpdateToolBar(); });
    m_list->SetOnDblClick([this] { RunReportingErrors([this] { ViewSMS(); }); });
    m_list->SetOnKeyDown([this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            RunReportingErrors([this] { ViewSMS(); });
            key = 0;
        }
    });
    m_list->SetOnKeyUp([this](int&, Qt::KeyboardModifiers) { UpdateToolBar(); });
    m_list->SetOnSelectRow([this](int) { RunReportingErrors([this] { UpdatePreview(); }); });
    connect(PreViewSlide(), &TZVPreViewSlide::OnChangeState, this,
            [this](TZVPreViewSlide*, bool miniMized) { PreviewStateChanged(miniMized); });
    // Links inside the preview carry command texts, so following one simply executes it.
    connect(m_preview, &TfrmPreViewRich::OnJump, this,
            [this](TfrmPreViewRich*, int, const QString& linkText, int) { ExecuteCommand(this, linkText); });
}

TfrmSMSOverView::~TfrmSMSOverView() = default;

QWidget* TfrmSMSOverView::BuildOptions()
{
    auto* panel = new QWidget(SlidePanel()->Client());
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    m_sortOrder = Named(new TZVSortOrderGroup(QStringLiteral("rbDateDescending"), QStringLiteral("rbDateAscending"), panel),
                        QStringLiteral("grpSortOrder"));

    m_grpFilter = Named(new QGroupBox(tr("Filter"), panel), QStringLiteral("grpFilter"));
    m_chkFilterByDate = Named(new QCheckBox(tr("Filter by date"), m_grpFilter), QStringLiteral("chkFilterByDate"));
    m_ddcalFrom = Named(new TZVDropDownMonthCalendar(m_grpFilter), QStringLiteral("ddcalFromDate"));
    m_ddcalTo = Named(new TZVDropDownMonthCalendar(m_grpFilter), QStringLiteral("ddcalToDate"));
    m_btnUpdate = Named(new QPushButton(tr("Update"), m_grpFilter), QStringLiteral("btnUpdate"));
    m_ddcalFrom->SetDate(Today());
    m_ddcalTo->SetDate(Today());
    auto* filterLayout = new QVBoxLayout(m_grpFilter);
    filterLayout->addWidget(m_chkFilterByDate);
    filterLayout->addWidget(new QLabel(tr("From date:"), m_grpFilter));
    filterLayout->addWidget(m_ddcalFrom);
    filterLayout->addWidget(new QLabel(tr("To date:"), m_grpFilter));
    filterLayout->addWidget(m_ddcalTo);
    filterLayout->addWidget(m_btnUpdate);
    layout->addWidget(m_sortOrder);
    layout->addWidget(m_grpFilter);
    layout->addStretch();

    connect(m_sortOrder, &TZVSortOrderGroup::OrderChanged, this, [this] { RunReportingErrors([this] { Reload(); }); });
    // Toggling the filter only enables or disables the dates; the list follows at the next reload,
    // normally through the Update button.
    connect(m_chkFilterByDate, &QCheckBox::toggled, this, [this](bool on) {
        m_ddcalFrom->setEnabled(on);
        m_ddcalTo->setEnabled(on);
    });
    connect(m_btnUpdate, &QPushButton::clicked, this, [this] { RunReportingErrors([this] { Reload(); }); });
    // This handler and the next keep the period in order by moving the other date along. With To
    // on 5 May, setting From to 10 May moves To to 10 May; the other handler then finds equal
    // dates and changes nothing, so the two cannot chase each other.
    connect(m_ddcalFrom, &TZVDropDownMonthCalendar::OnEditValueChanged, this, [this] {
        if (m_ddcalFrom->GetDate() > m_ddcalTo->GetDate())
            m_ddcalTo->SetDate(m_ddcalFrom->GetDate());
    });
    connect(m_ddcalTo, &TZVDropDownMonthCalendar::OnEditValueChanged, this, [this] {
        if (m_ddcalTo->GetDate() < m_ddcalFrom->GetDate())
            m_ddcalFrom->SetDate(m_ddcalTo->GetDate());
    });
    return panel;
}

// No party counts as the user's container, so the patient branch of LoadRecords runs only with a
// party present.
bool TfrmSMSOverView::InUserContainer() const
{
    return !Party() || Party()->GetContainerType() == ContainerType::ctUser;
}

void TfrmSMSOverView::CreateEvents()
{
    TZVSlideFrame::CreateEvents();
    Events().SetOnReceiveString([this](TModuleID sender, const QString&) {
        if (sender == TModuleID::miSMS)
            RunReportingErrors([this] { Reload(); });
    });
}

// The rows must be loaded before the columns are fitted and the first row is selected, and the
// toolbar comes after that because it reads the selection. The dates start disabled to match the
// unchecked filter box, whose toggled signal has not fired yet.
void TfrmSMSOverView::InitializeFrame()
{
    TZVSlideFrame::InitializeFrame();
    ApplyListSchemaColors(*m_list);
    // In a patient's container LoadRecords ignores the period, so the filter is not offered there.
    m_grpFilter->setVisible(InUserContainer());
    Reload();
    m_list->FitColumns();
    m_list->SelectFirstRow();
    UpdateToolBar();
    m_ddcalFrom->setEnabled(false);
    m_ddcalTo->setEnabled(false);
}

// The container is tested first: a patient's list is never narrowed by date, whatever the filter
// box holds. In the user's container the period applies only while the box is checked; otherwise
// the full list is fetched.
std::unique_ptr<DataSet> TfrmSMSOverView::LoadRecords()
{
    if (!InUserContainer())
        return CallSMS(SMSFacade::GetPatientSMS, PartyPatientID());
    // The period runs from the first moment of the From day to the last millisecond of the To day,
    // so equal dates cover one whole day.
    if (m_chkFilterByDate->isChecked())
        return CallSMS(SMSFacade::GetSMSByDate, QDateTime(m_ddcalFrom->GetDate(), QTime(0, 0)),
                       QDateTime(m_ddcalTo->GetDate(), QTime(23, 59, 59, 999)));
    return CallSMS(SMSFacade::GetSMSList);
}

// Rebuilds the list and puts the selection back by record id, as the old rows are gone after
// Clear. The inner block ends the busy state and the list update before the toolbar is refreshed
// from the finished list.
void TfrmSMSOverView::Reload()
{
    // A call that arrives while the frame is not idle is dropped, not postponed.
    if (!IsIdle())
        return;
    {
        const TZVFrameBusyScope busy(*this);
        // Must be taken before Clear, while the selected row still exists to supply its id.
        const TKeyedListSelection selection = RememberSelection(*m_list, colID);
        const TZVTreeListUpdate update(*m_list);
        m_list->Clear();
        std::unique_ptr<DataSet> records = LoadRecords();
        // Without a data set the list stays empty and no selection is restored.
        if (records) {
            SortByCreated(*records, m_sortOrder->Ascending());
            Fill(*records);
            m_list->ExpandMarkedRows();
            RestoreSelection(*m_list, colID, selection);
        }
    }
    UpdateToolBar();
}

// Both groups are added before any record is read, so they appear even when empty. Records keep
// their sorted order within each group, because each one goes to the end of its group as it is
// read.
void TfrmSMSOverView::Fill(DataSet& records)
{
    TZVTreeListRow* sent = AddGroupRow(*m_list, tr("Sent"), true);
    TZVTreeListRow* notSent = AddGroupRow(*m_list, tr("Not sent"), false);
    for (records.First(); !records.Eof(); records.Next()) {
        const QDateTime created = records.FieldByName(QStringLiteral("Created")).AsDateTime();
        const int patientId = records.FieldByName(QStringLiteral("PatientID")).AsInteger();
        const bool isSent = records.FieldByName(QStringLiteral("Sent")).AsBoolean();
        // The cell order follows TColumn. A record without a patient gets an empty patient name
        // but still keeps its number as text, for example "0", which OpenCasebook later turns back
        // into an integer.
        AddItemRow(isSent ? *sent : *notSent,
                   {DateToShortStr(false, created), TimeToLongStr(created.time()),
                    records.FieldByName(QStringLiteral("PhoneNumber")).AsString(), SMSReceiverText(records),
                    patientId >= 1 ? FormatSMSPatient(records) : QString(),
                    records.FieldByName(QStringLiteral("Comment")).AsString(), QString::number(patientId),
                    records.FieldByName(QStringLiteral("ID")).AsString(), isSent ? kSentMark : QString()});
    }
}

// Gives an empty text when there is no selected item row or the row lacks that cell, so callers
// can treat an empty id as "no record" without testing for null themselves.
QString TfrmSMSOverView::SelectedText(int column) const
{
    const TZVTreeListRow* row = SelectedItemRow(*m_list);
    return row && row->GetCell(column) ? row->GetCell(column)->GetText() : QString();
}

// Edit and Copy exclude each other: an unsent record can be edited, while a sent one can only be
// copied into a new message. EditSMS, CopySMS and OpenCasebook test these states again, so the
// rules set here also guard the commands themselves.
void TfrmSMSOverView::UpdateToolBar()
{
    const bool itemSelected = SelectedItemRow(*m_list) != nullptr;
    const bool isSent = SelectedText(colSent) == kSentMark;
    m_btnView->setEnabled(itemSelected);
    m_btnDelete->setEnabled(itemSelected);
    m_btnEdit->setEnabled(itemSelected && !isSent);
    m_btnCopy->setEnabled(itemSelected && isSent);
    m_btnOpenCasebook->setEnabled(itemSelected && InUserContainer());
}

// A minimised panel is cleared instead of rendered, which spares loading a record that nobody
// sees.
void TfrmSMSOverView::UpdatePreview()
{
    const QString id = SelectedText(colID);
    if (PreViewSlide()->IsMiniMized() || id.isEmpty())
        m_preview->Clear();
    else
        RenderSMSPreview(*m_preview, id);
}

// Selection reports are paused while the preview is minimised. The selection may have moved in the
// meantime, so opening the panel renders the current row explicitly instead of waiting for the
// next change.
void TfrmSMSOverView::PreviewStateChanged(bool miniMized)
{
    if (miniMized) {
        m_list->GetGrid().PauseSelectionReports();
        m_preview->Clear();
    } else {
        m_list->GetGrid().ResumeSelectionReports();
        RunReportingErrors([this] { UpdatePreview(); });
    }
}

void TfrmSMSOverView::TogglePreview()
{
    PreViewSlide()->Button()->SetMiniMized(!PreViewSlide()->IsMiniMized());
}

void TfrmSMSOverView::RefreshData()
{
    TZVSlideFrame::RefreshData();
    Reload();
}

void TfrmSMSOverView::DoDataRowChanged(TModuleID, int)
{
    Reload();
}

void TfrmSMSOverView::DoDataRowSigned(TModuleID, int)
{
    Reload();
}

void TfrmSMSOverView::DoDataRowAdded(TModuleID, int)
{
    Reload();
}

void TfrmSMSOverView::DoStyleChanged(TModuleID moduleID)
{
    TZVSlideFrame::DoStyleChanged(moduleID);
    UpdatePreview();
}

// A new party can change the container type, on which the Open Casebook button depends.
void TfrmSMSOverView::DoWorkForChanged(const TZVParty* party)
{
    TZVSlideFrame::DoWorkForChanged(party);
    UpdateToolBar();
}

void TfrmSMSOverView::NewSMS()
{
    ExecuteCommand(this, SMSCommandText(TModuleCommand::mcNew, TViewState::vsNew));
}

void TfrmSMSOverView::EditSMS()
{
    if (!m_btnEdit->isEnabled())
        return;
    ExecuteCommand(this, SMSCommandText(TModuleCommand::mcEdit, TViewState::vsEdit,
                                        {{QStringLiteral("SMSGUID"), SelectedText(colID)}}));
}

// Sends a "new" command, not an edit: NEWCOPY marks it as a copy and SMSGUID names the record to
// copy from, so the sent record itself stays as it is.
void TfrmSMSOverView::CopySMS()
{
    if (!m_btnCopy->isEnabled())
        return;
    ExecuteCommand(this, SMSCommandText(TModuleCommand::mcNew, TViewState::vsNew,
                                        {{QStringLiteral("NEWCOPY"), QStringLiteral("COPY")},
                                         {QStringLiteral("SMSGUID"), SelectedText(colID)}}));
}

// Double click and Enter come here without passing a button, so the empty id is the guard when no
// record is selected. The SENT parameter hands the state on to the viewer, which chooses between
// Edit and Copy by it.
void TfrmSMSOverView::ViewSMS()
{
    const QString id = SelectedText(colID);
    if (id.isEmpty())
        return;
    const QString sent = SelectedText(colSent) == kSentMark ? QStringLiteral("SENT") : QStringLiteral("NOTSENT");
    ExecuteCommand(this, SMSCommandText(TModuleCommand::mcView, TViewState::vsView,
                                        {{QStringLiteral("SMSGUID"), id}, {QStringLiteral("SENT"), sent}}));
}

// Checked rows take precedence over the selection: with three rows checked and a fourth selected,
// the question names 3 registrations and the selected one is kept. Only when nothing is checked
// does the selected record count, and with neither the method ends without asking.
void TfrmSMSOverView::DeleteSMS()
{
    QStringList ids;
    for (int index = 0; index < m_list->GetRowCount(); ++index) {
        const TZVTreeListRow* row = m_list->GetRow(index);
        // Group rows can be checked too but stand for no record, so they are passed over.
        if (row->GetChecked() && !row->GetIsGroup())
            ids << row->GetCell(colID)->GetText();
    }
    QString question = tr("Do you want to delete %1 registrations?").arg(ids.size());
    if (ids.isEmpty()) {
        const QString selected = SelectedText(colID);
        if (selected.isEmpty())
            return;
        ids << selected;
        question = tr("Do you want to delete selected registration?");
    }
    // Cancel is the default button, so a hasty Enter deletes nothing.
    if (MessageDlgDefault(question, MsgDlgType::mtConfirmation, mbOKCancel, mbCancel, 0) != mrOk)
        return;
    // The qualifier is needed: inside this class the plain name would find the member function,
    // which takes no id.
    for (const QString& id : std::as_const(ids))
        qor::DeleteSMS(id);
    // Tells other listeners, such as the small SMS grid, that records have changed; the handlers
    // in these frames look at the sender and disregard the text.
    Events().PostString(QString());
    Reload();
    // The previewed record may just have been deleted; if no record is selected after the reload,
    // this empties the preview.
    UpdatePreview();
}

// The patient id is 0 both for a record without a patient and when nothing is selected, since an
// empty text converts to 0; in either case no casebook is opened.
void TfrmSMSOverView::OpenCasebook()
{
    const int patientId = SelectedText(colPatientID).toInt();
    if (m_btnOpenCasebook->isEnabled() && patientId > 0)
        ExecuteCommand(this, OpenCasebookCommandText(patientId));
}

} // namespace qor
