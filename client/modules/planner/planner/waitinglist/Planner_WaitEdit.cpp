/*
 * Edits one waiting list entry, new or existing, with its patients, dates, texts and linked
 * attachments. InitializeFrame reads the command parameters and fills the controls while m_loading
 * holds back change marks; after that each user change goes through MarkModified to
 * UpdateEditState, which decides what may be edited and saved. Save checks the controls, copies
 * them into the data sets in m_entry, stores these and then announces the result. The patient
 * cards, the attachment panel and the overview of appointments are kept in step through the
 * callbacks set in BuildControls.
 */
#include "Planner_WaitEdit.h"

#include "Clock.h"
#include "ControlHelpers.h"
#include "DataRowLinks.h"
#include "DateUtils.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PartyToolBars.h"
#include "PlannerAppointmentActions.h"
#include "PlannerIds.h"
#include "PlannerPatientOverView.h"
#include "TmWaitListFacade.h"
#include "WaitingListHost.h"
#include "ZVApplicationEvents.h"
#include "ZVAttatchmentTree.h"
#include "ZVAutoCorrection.h"
#include "ZVCustomSettings.h"
#include "ZVDateEdit.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFramesetColor.h"
#include "ZVParty.h"
#include "ZVFrameData.h"
#include "ZVPerson.h"
#include "ZVShadowPanel.h"
#include "frmVersionInfo.h"
#include "uframeAttatchment.h"
#include "ufrmPatientCards.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

// Key of the link list that PasteCauseFromLinks asks the frame data for.
constexpr int kLinkClipboard = 1;
constexpr int kBookBeforeDays = 30;
const QString kListParam = QStringLiteral("WLstID");
const QString kPatientParam = QStringLiteral("PatID");
const QString kPreviewKey = QStringLiteral("PreView");

// A text that is not a whole number gives nullopt rather than 0, so callers can tell an unusable
// parameter from a real id.
std::optional<int> IntegerParam(const TZVModuleParamCommand& command, const QString& name)
{
    bool ok = false;
    const int value = command.ParamList().GetParam(name).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString ShortDateText(const QDate& date)
{
    return DateToShortStr(false, date.startOfDay());
}

QDateEdit* DateEdit(QWidget* parent, const QString& name)
{
    auto* edit = Named(new TZVDateEdit(parent), name);
    edit->setCalendarPopup(true);
    edit->setDate(Today());
    return edit;
}

} // namespace

TfrmPlanerWaitEdit::TfrmPlanerWaitEdit(IWaitingListHost& host, QWidget* owner, TZVBusDispatcher& bus)
    : TZVToolFrame(owner, bus), m_host(host)
{
    setObjectName(QStringLiteral("frmPlanerWaitEdit"));
    SetCaption(tr("New place on waitinglist"));
    SetHelpContext(this, kHelpContext);
    BuildControls();
    // The overview widget is created in BuildControls, so its host can only be set afterwards.
    m_overview->SetHost(&host.PatientOverviewHost());
}

TfrmPlanerWaitEdit::~TfrmPlanerWaitEdit() = default;

// Creates the controls with their starting values, lays them out and connects the signals last, so
// that setting the starting values does not count as a change.
void TfrmPlanerWaitEdit::BuildControls()
{
    AddCloseButton(*ToolBar(), QStringLiteral("btnCancel"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    m_btnSave->setEnabled(false);
    QWidget* back = BackPanel();
    m_patients = Named(new TfrmPatientCards(back), QStringLiteral("frmPatientCards1"));
    m_cmbWaitList = Named(new QComboBox(back), QStringLiteral("cmbWaitList"));
    m_lblCategory = new QLabel(tr("Category:"), back);
    m_cmbCategory = Named(new QComboBox(back), QStringLiteral("cmbCategory"));
    m_cmbCategory->setEnabled(false);
    m_lblCategory->setEnabled(false);
    m_rbHigh = Named(new QRadioButton(tr("1. High"), back), QStringLiteral("rbHigh"));
    m_rbNormal = Named(new QRadioButton(tr("2. Normal"), back), QStringLiteral("rbNormal"));
    m_rbLow = Named(new QRadioButton(tr("3. Low"), back), QStringLiteral("rbLow"));
    m_rbNormal->setChecked(true);
    m_edtWaitedSince = Named(new QLineEdit(back), QStringLiteral("edtWaitedSince"));
    m_chkDuration = Named(new QCheckBox(tr("Duration"), back), QStringLiteral("chkDuration"));
    m_chkDuration->setChecked(true);
    m_edtDuration = Named(new QLineEdit(QString::number(kDefaultDuration), back), QStringLiteral("edtDuration"));
    // This field only mirrors the spin box beside it; the number is changed through the spin box
    // and shown here.
    m_edtDuration->setReadOnly(true);
    m_udDuration = Named(new QSpinBox(back), QStringLiteral("udDuration"));
    // From 1 minute to a full day of 1440 minutes, with the arrows moving 5 minutes at a time.
    m_udDuration->setRange(1, 24 * 60);
    m_udDuration->setSingleStep(5);
    m_udDuration->setValue(kDefaultDuration);
    m_dtBookFrom = DateEdit(back, QStringLiteral("dtBookFrom"));
    m_dtBookBefore = DateEdit(back, QStringLiteral("dtBookBefore"));
    m_chkCalled = Named(new QCheckBox(tr("Called"), back), QStringLiteral("chkCalled"));
    m_dtCalled = DateEdit(back, QStringLiteral("dtCalled"));
    // The date cannot be typed. It is set by SetCalled, either from the stored entry or as today
    // when the box is ticked.
    m_dtCalled->setReadOnly(true);
    m_dtCalled->setEnabled(false);
    m_chkBooked = Named(new QCheckBox(tr("Booked"), back), QStringLiteral("chkBooked"));
    m_lnkViewAppointment = Named(new QLabel(QStringLiteral("<a href=\"view\">%1</a>").arg(tr("View Appointment")), back),
                                 QStringLiteral("lnkViewAppointment"));
    // Stays hidden until LoadEntry finds a booked entry with a valid appointment id.
    m_lnkViewAppointment->setVisible(false);
    auto* tabs = Named(new QTabWidget(back), QStringLiteral("pgcInfo"));
    auto* information = new QWidget(tabs);
    m_memCause = Named(new QPlainTextEdit(information), QStringLiteral("memCause"));
    m_memToDo = Named(new QPlainTextEdit(information), QStringLiteral("memToDo"));
    auto* memos = new QFormLayout(information);
    memos->addRow(tr("Cause:"), m_memCause);
    memos->addRow(tr("Planned treatment:"), m_memToDo);
    tabs->addTab(information, tr("Information"));
    m_attachments = Named(new TfrmAttatchments(tabs), QStringLiteral("frmAttatchments1"));
    m_attachments->SetOwnerFrame(this);
    tabs->addTab(m_attachments, tr("Linked attachments"));
    for (QPlainTextEdit* memo : {m_memCause, m_memToDo})
        AutoCorrection().Attach(memo);
    m_lblPatientName = Named(new QLabel(back), QStringLiteral("lblPatientName"));
    QFont bold = m_lblPatientName->font();
    bold.setBold(true);
    m_lblPatientName->setFont(bold);
    m_overview = Named(new TPlannerPatientOverViewFrame(back), QStringLiteral("frmPatientOverView"));
    m_versionInfo = Named(new TfrmVersionInfo(back), QStringLiteral("frmVersionInfo"));
    m_versionInfo->SetFieldNames(QStringLiteral("TmWItemVersion"), QStringLiteral("CreatedBy"), QStringLiteral("Created"));
    m_versionInfo->SetDropButtonVisible(false);
    // A click on the strip focuses the frame.
    m_versionInfo->setFocusPolicy(Qt::ClickFocus);

    auto* priority = new QHBoxLayout;
    for (QRadioButton* button : {m_rbHigh, m_rbNormal, m_rbLow})
        priority->addWidget(button);
    auto* duration = new QHBoxLayout;
    duration->addWidget(m_chkDuration);
    duration->addWidget(m_edtDuration);
    duration->addWidget(m_udDuration);
    duration->addWidget(new QLabel(tr("minutes"), back));
    auto* called = new QHBoxLayout;
    called->addWidget(m_chkCalled);
    called->addWidget(m_dtCalled);
    auto* form = new QFormLayout;
    form->addRow(tr("Waitinglist:"), m_cmbWaitList);
    form->addRow(m_lblCategory, m_cmbCategory);
    form->addRow(tr("Priority"), priority);
    form->addRow(tr("Waited since:"), m_edtWaitedSince);
    form->addRow(duration);
    form->addRow(tr("Call/reserve from:"), m_dtBookFrom);
    form->addRow(tr("Book before:"), m_dtBookBefore);
    form->addRow(called);
    form->addRow(m_chkBooked, m_lnkViewAppointment);
    auto* entry = new QVBoxLayout;
    entry->addLayout(form);
    entry->addWidget(tabs, 1);
    auto* appointments = new QVBoxLayout;
    appointments->addWidget(m_lblPatientName);
    appointments->addWidget(m_overview, 1);
    auto* panels = new QHBoxLayout;
    panels->addWidget(m_patients);
    panels->addLayout(entry, 1);
    panels->addLayout(appointments, 1);
    auto* layout = new QVBoxLayout(back);
    layout->addLayout(panels, 1);
    layout->addWidget(m_versionInfo);

    // The frame closes only after a successful save. When a check refuses the entry or the save
    // fails with an exception, CloseFrame is not reached and the input stays on screen.
    connect(m_btnSave, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            if (Save())
                CloseFrame();
        });
    });
    // The signal activated comes from a choice by the user, not from setCurrentIndex, so
    // SelectList and the undo in WaitingListChosen do not raise the question about moving the
    // entry.
    connect(m_cmbWaitList, &QComboBox::activated, this,
            [this](int index) { ReportingFailures([this, index] { WaitingListChosen(index); }); });
    // The clicked signals below are not sent by setChecked, but dateChanged, valueChanged and
    // textChanged also fire when code sets a value. That is why MarkModified has to ignore calls
    // while m_loading is set.
    for (QRadioButton* button : {m_rbHigh, m_rbNormal, m_rbLow})
        connect(button, &QRadioButton::clicked, this, [this] { MarkModified(); });
    connect(m_cmbCategory, &QComboBox::activated, this, [this] { MarkModified(); });
    connect(m_chkBooked, &QCheckBox::clicked, this, [this] { MarkModified(); });
    for (QDateEdit* date : {m_dtBookFrom, m_dtBookBefore})
        connect(date, &QDateEdit::dateChanged, this, [this] { MarkModified(); });
    // The text is judged when Enter is pressed or the focus leaves, so a half-typed date is not
    // replaced during typing.
    connect(m_edtWaitedSince, &QLineEdit::editingFinished, this, &TfrmPlanerWaitEdit::WaitedSinceEdited);
    // Ticking the box brings back the default duration, not the value used before; unticking
    // leaves the entry without a duration.
    connect(m_chkDuration, &QCheckBox::clicked, this, [this](bool checked) {
        SetDuration(checked ? std::optional<int>(kDefaultDuration) : std::nullopt);
        MarkModified();
    });
    connect(m_udDuration, &QSpinBox::valueChanged, this, [this](int minutes) {
        m_edtDuration->setText(QString::number(minutes));
        MarkModified();
    });
    // Ticking stamps today as the day of the call, and an invalid date stands for not called.
    connect(m_chkCalled, &QCheckBox::clicked, this, [this](bool checked) {
        SetCalled(checked ? Today() : QDate());
        MarkModified();
    });
    for (QPlainTextEdit* memo : {m_memCause, m_memToDo})
        connect(memo, &QPlainTextEdit::textChanged, this, [this] { MarkModified(); });
    connect(m_lnkViewAppointment, &QLabel::linkActivated, this, [this] {
        if (IsPlannerIdentifier(m_appointmentId))
            m_host.Actions().ViewAppointment(*this, m_appointmentId);
    });
    // UpdateEditState is called here in its own right because MarkModified returns early during
    // loading and would then leave the buttons and attachments as they were.
    m_patients->SetOnPatientAdded([this](TfrmPatientCards&, int patientId) {
        MarkModified();
        m_attachments->SetPatientID(patientId);
        UpdateEditState();
    });
    // Only a negative id is taken as no patient being left. It empties the attachments and the
    // overview, after which UpdateEditState drops the change mark and disables saving if the cards
    // are empty.
    m_patients->SetOnPatientRemoved([this](TfrmPatientCards&, int patientId) {
        if (patientId >= 0)
            return;
        m_attachments->Clear();
        ShowPatient(-1);
        MarkModified();
        UpdateEditState();
    });
    m_patients->SetOnPatientShown(
        [this](TfrmPatientCards&, int patientId) { ReportingFailures([this, patientId] { ShowPatient(patientId); }); });
}

// Sets the check box, field and spin box together; nullopt greys out both number controls and
// empties the field. The spin box keeps its last number, which WriteEntry ignores while the box is
// unticked.
void TfrmPlanerWaitEdit::SetDuration(std::optional<int> minutes)
{
    m_chkDuration->setChecked(minutes.has_value());
    m_edtDuration->setEnabled(minutes.has_value());
    m_udDuration->setEnabled(minutes.has_value());
    if (minutes)
        m_udDuration->setValue(*minutes);
    // The text is written here too because the spin box sends no signal when the value stays the
    // same. Switching off and on again at the default value would otherwise leave the field empty.
    m_edtDuration->setText(minutes ? QString::number(*minutes) : QString());
}

// Keeps the remembered date and the shown text together, so WaitedSinceEdited has a valid state to
// fall back on. An invalid date shows as an empty field.
void TfrmPlanerWaitEdit::SetWaitedSince(const QDate& day)
{
    m_waitedSince = day;
    m_edtWaitedSince->setText(day.isValid() ? ShortDateText(day) : QString());
}

// A text that is no date gives way to the last date the edit held.
void TfrmPlanerWaitEdit::WaitedSinceEdited()
{
    // An empty field is accepted as it stands, which lets the user remove the date. The entry is
    // marked as changed in either case, also when the old date is put back.
    const QString text = m_edtWaitedSince->text();
    const QDate typed = StrToDateFlexible(text);
    if (text.isEmpty() || typed.isValid())
        m_waitedSince = typed;
    else
        SetWaitedSince(m_waitedSince);
    MarkModified();
}

// An invalid day clears the tick and disables the date field, which keeps its old date. The tick
// alone therefore decides whether WriteEntry stores a date.
void TfrmPlanerWaitEdit::SetCalled(const QDate& day)
{
    m_chkCalled->setChecked(day.isValid());
    m_dtCalled->setEnabled(day.isValid());
    if (day.isValid())
        m_dtCalled->setDate(day);
}

// Gives 0 when no list is chosen, which ValidateEntry rejects.
int TfrmPlanerWaitEdit::ChosenListId() const
{
    return m_cmbWaitList->currentIndex() >= 0 ? m_cmbWaitList->currentData().toInt() : 0;
}

// Prepares the frame from its command parameters. The waiting lists come first because nothing can
// be entered without them; the controls are then filled with m_loading set, and the change mark is
// settled at the end.
void TfrmPlanerWaitEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    if (!FillEditWaitingListChoice()) {
        ShowMessageDlg(tr("You dont have access to any waitlists, so you can´t make new!"), MsgDlgType::mtInformation, mbOK);
        CloseFrame();
        return;
    }
    m_overview->SetPreviewVisible(true);
    m_overview->SetShowHistory(false);
    // Without frame data the overview keeps the colours it has.
    if (TZVFrameData* frameData = FrameData())
        m_overview->ApplyColors(frameData->FramesetColor().GetDivWorkSpaceColor());
    const TZVFrameBusyScope busy(*this);
    // From here until the flag is cleared, signals from the controls being filled do not mark the
    // entry as changed.
    m_loading = true;
    TZVModuleParamCommand command(Params());
    SetViewState(command.ViewState());
    if (const std::optional<int> patient = IntegerParam(command, kPatientParam))
        AddEntryPatient(*patient);
    // A list named by the command is chosen first; failing that, a sole available list is chosen
    // by itself. With several lists and no parameter the box stays empty and the user has to
    // choose. For an existing entry LoadEntry sets the list again from the stored row.
    if (const std::optional<int> list = IntegerParam(command, kListParam)) {
        m_commandListId = *list;
        SelectList(*list);
    } else if (m_cmbWaitList->count() == 1) {
        SelectList(m_cmbWaitList->itemData(0).toInt());
    }
    if (Params().contains(QLatin1String("PasteLink")))
        PasteCauseFromLinks();
    m_versionInfo->SetParty(Party());
    m_versionInfo->setVisible(ViewState() == TViewState::vsEdit);
    if (ViewState() == TViewState::vsEdit) {
        LoadEntry(command.ParamList().GetParam(QStringLiteral("TmWaitingID")));
        SetCaption(tr("Edit place on waitinglist"));
    } else {
        // A new entry may be booked from today, the starting value of the other date field, until
        // 30 days later: 1 March gives 31 March.
        m_dtBookBefore->setDate(Today().addDays(kBookBeforeDays));
        SetWaitedSince(Today());
        NewEntry();
        // A new entry has no appointment yet, so the booked box and its link are left out.
        m_chkBooked->setVisible(false);
        m_lnkViewAppointment->setVisible(false);
    }
    if (m_overview->PatientID() >= 0)
        m_overview->Reload();
    // The flag must be cleared before the calls below, since MarkModified does nothing while it is
    // set.
    m_loading = false;
    ClearModified();
    // A new entry that already got a patient from the command counts as changed before the user
    // has typed anything. An existing entry starts as unchanged.
    if (m_patients->PatientCount() > 0 && ViewState() == TViewState::vsNew)
        MarkModified();
    UpdateEditState();
}

bool TfrmPlanerWaitEdit::FillEditWaitingListChoice()
{
    m_cmbWaitList->clear();
    for (const TWaitingListChoice& list : m_host.WaitingLists())
        m_cmbWaitList->addItem(list.name, list.id);
    // A combo box selects its first item by itself when it is filled. Clearing the choice makes
    // sure that no list is taken without being picked. The result tells the caller whether there
    // are lists at all.
    m_cmbWaitList->setCurrentIndex(-1);
    return m_cmbWaitList->count() > 0;
}

void TfrmPlanerWaitEdit::FillEditCategoryChoice(int listId)
{
    m_cmbCategory->clear();
    // The blank first item with id 0 stands for no category and becomes the current one after each
    // refill, so changing the list drops the earlier category.
    m_cmbCategory->addItem(QString(), 0);
    auto categories = FacadeProxy::Call(m_host.Session(), TmWaitListFacade::GetCategories, listId);
    for (categories->First(); !categories->Eof(); categories->Next())
        m_cmbCategory->addItem(categories->FieldByName(QStringLiteral("TermName")).AsString(),
                               categories->FieldByName(QStringLiteral("TermID")).AsInteger());
    m_cmbCategory->setEnabled(true);
    m_lblCategory->setEnabled(true);
}

// An id that is not among the offered lists gives index -1: the box is emptied, m_currentListId
// becomes 0 and the categories are left alone.
void TfrmPlanerWaitEdit::SelectList(int listId)
{
    const int index = m_cmbWaitList->findData(listId);
    m_cmbWaitList->setCurrentIndex(index);
    m_currentListId = index >= 0 ? listId : 0;
    if (index >= 0)
        FillEditCategoryChoice(listId);
}

void TfrmPlanerWaitEdit::WaitingListChosen(int index)
{
    // Only an existing entry asks before it is moved, with No as the default answer. Unless the
    // answer is Yes, the box goes back to m_currentListId, which still holds the list from before
    // the choice.
    if (ViewState() == TViewState::vsEdit && MessageDlgDefault(tr("Do you won’t to move this waitinglist entry to another list?"),
                                                               MsgDlgType::mtInformation, mbYesNo, mbNo, 0) != mrYes) {
        m_cmbWaitList->setCurrentIndex(m_cmbWaitList->findData(m_currentListId));
        return;
    }
    m_currentListId = m_cmbWaitList->itemData(index).toInt();
    FillEditCategoryChoice(m_currentListId);
    MarkModified();
    UpdateEditState();
}

void TfrmPlanerWaitEdit::NewEntry()
{
    NewWaitingEntry(m_host.Session(), m_entry);
    // Adds the single row that WriteEntry later looks up with First and fills in.
    m_entry.Items().Append();
}

// Reads the stored entry into m_entry and spreads it over the controls. It relies on
// InitializeFrame having set m_loading, as several of the setters below send change signals.
void TfrmPlanerWaitEdit::LoadEntry(const QString& entryId)
{
    GetWaitingEntry(m_host.Session(), entryId, -1, m_entry);
    DataSet& entry = m_entry.Items();
    entry.First();
    m_versionInfo->LoadFromRow(entry);
    m_entryId = entry.FieldByName(QStringLiteral("TmWItemID")).AsString();
    // The list must be selected before the category is looked up further down, because selecting
    // it refills the category box.
    SelectList(entry.FieldByName(QStringLiteral("TmWaitListID")).AsInteger());
    const QString priority = entry.FieldByName(QStringLiteral("Priority")).AsString();
    (priority == u"H" ? m_rbHigh : priority == u"N" ? m_rbNormal : m_rbLow)->setChecked(true);
    m_chkBooked->setChecked(entry.FieldByName(QStringLiteral("Booked")).AsBoolean());
    // The appointment id is kept only for a booked entry; otherwise it is empty and the link stays
    // hidden.
    m_appointmentId = m_chkBooked->isChecked() ? entry.FieldByName(QStringLiteral("TmItemID")).AsString() : QString();
    m_lnkViewAppointment->setVisible(IsPlannerIdentifier(m_appointmentId));
    const Field& duration = entry.FieldByName(QStringLiteral("Duration"));
    // A null duration means that none was set and unticks the box, which keeps it apart from a
    // stored number.
    SetDuration(duration.IsNull() ? std::nullopt : std::optional<int>(duration.AsInteger()));
    m_memToDo->setPlainText(entry.FieldByName(QStringLiteral("ToDo")).AsString());
    m_memCause->setPlainText(entry.FieldByName(QStringLiteral("Why")).AsString());
    m_cmbCategory->setCurrentIndex(m_cmbCategory->findData(entry.FieldByName(QStringLiteral("CategoryID")).AsInteger()));
    const QDateTime waited = entry.FieldByName(QStringLiteral("WaitedSince")).AsDateTime();
    SetWaitedSince(waited.date());
    m_dtBookFrom->setDate(entry.FieldByName(QStringLiteral("BookFrom")).AsDateTime().date());
    m_dtBookBefore->setDate(entry.FieldByName(QStringLiteral("BookBefore")).AsDateTime().date());
    SetCalled(entry.FieldByName(QStringLiteral("Called")).AsDateTime().date());
    // The patients go in before the links, since each link below is given a patient id according
    // to how many patients there are.
    DataSet& patients = *m_entry.patients;
    for (patients.First(); !patients.Eof(); patients.Next())
        AddEntryPatient(patients.FieldByName(QStringLiteral("PatientID")).AsInteger());
    DataSet& links = *m_entry.links;
    {
        const TAttatchmentsUpdate update(*m_attachments);
        for (links.First(); !links.Eof(); links.Next()) {
            TZVDataRowLink link;
            link.JournalTypeID = links.FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
            link.ModuleID = IntToModuleID(links.FieldByName(QStringLiteral("ModuleID")).AsInteger());
            if (!links.FieldByName(QStringLiteral("DataRowID")).IsNull())
                link.DataRowID = links.FieldByName(QStringLiteral("DataRowID")).AsInteger();
            // A link can be tied to a patient only when the entry has exactly one; with none or
            // several it gets -1.
            link.PatientID = m_patients->PatientCount() == 1 ? m_patients->PatientIDAt(0) : -1;
            m_attachments->Tree().AddLink(link);
        }
    }
}

void TfrmPlanerWaitEdit::AddEntryPatient(int patientId)
{
    m_patients->AddPatient(patientId, QString());
}

// A negative id means that no patient is shown: the name is blanked and the overview emptied
// instead of loaded.
void TfrmPlanerWaitEdit::ShowPatient(int patientId)
{
    m_lblPatientName->setText(patientId >= 0 ? m_patients->GetShownPatientName() : QString());
    m_overview->SetPatientID(patientId);
    if (patientId >= 0)
        m_overview->Load();
    else
        m_overview->Clear();
}

// The mark may be gone again on return, because UpdateEditState removes it when there is no
// patient or the version strip forbids editing. The result is still the answer of the base class.
bool TfrmPlanerWaitEdit::MarkModified()
{
    if (m_loading)
        return false;
    const bool marked = TZVToolFrame::MarkModified();
    UpdateEditState();
    return marked;
}

void TfrmPlanerWaitEdit::ClearModified()
{
    TZVToolFrame::ClearModified();
    UpdateEditState();
}

// Brings buttons, attachments and change mark into line with the number of patients and the right
// to edit. It must run after anything that alters one of these, and it can be repeated without
// harm to the entered data.
void TfrmPlanerWaitEdit::UpdateEditState()
{
    const int patients = m_patients->PatientCount();
    // An entry without patients cannot be saved, so it does not count as changed. The base class
    // method is called directly because the override in this class would lead back into this one.
    if (IsModified() && patients == 0)
        TZVToolFrame::ClearModified();
    // Attachments belong to one patient, so they are locked with two or more, and further down no
    // patient can be added once an attachment is linked. An entry with one patient and one link
    // thus has to lose the link before a second patient can join.
    m_attachments->SetReadOnly(patients > 1);
    if (patients == 1)
        m_attachments->SetPatientID(m_patients->PatientIDAt(0));
    else if (m_attachments->Tree().NodeCount() == 0)
        m_attachments->Clear();
    m_attachments->UpdateButtons();
    m_patients->SetCanAdd(m_attachments->Tree().NodeCount() == 0);
    m_patients->UpdateButtons();
    if (IsModified() && !m_versionInfo->CanEdit())
        TZVToolFrame::ClearModified();
    // Saving depends on having a patient and the right to edit, not on the change mark, so an
    // unchanged existing entry can be saved too.
    m_btnSave->setEnabled(patients > 0 && m_versionInfo->CanEdit());
}

void TfrmPlanerWaitEdit::DoWorkForChanged(const TZVParty* party)
{
    TZVToolFrame::DoWorkForChanged(party);
    // A change of party can affect whether the entry may be edited, so the save button and the
    // change mark are worked out again.
    UpdateEditState();
}

// Stops at the first problem, tells the user and, for a missing patient or list, puts the focus
// where it can be solved. Save calls it before anything is written to the data sets.
bool TfrmPlanerWaitEdit::ValidateEntry()
{
    if (m_patients->PatientCount() == 0) {
        ShowMessageDlg(tr("Patient is Missing"), MsgDlgType::mtInformation, mbOK);
        m_patients->FocusAddButton();
        return false;
    }
    if (ChosenListId() <= 0) {
        ShowMessageDlg(tr("Waitinglist is missing"), MsgDlgType::mtInformation, mbOK);
        m_cmbWaitList->setFocus();
        return false;
    }
    // Equal dates pass: from 1 March and before 1 March is accepted, while before 28 February is
    // refused.
    if (m_dtBookBefore->date() < m_dtBookFrom->date()) {
        ShowMessageDlg(tr("Book before has to be larger then call/reserve from."), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    return true;
}

// Copies the controls into the entry row and builds the patient and link rows anew. It expects
// m_entry to hold a row, which NewEntry appends and LoadEntry fetches.
void TfrmPlanerWaitEdit::WriteEntry()
{
    DataSet& entry = m_entry.Items();
    DataSet& patients = *m_entry.patients;
    DataSet& links = *m_entry.links;
    // All old rows are deleted from the end until the set is empty, so patients and attachments
    // removed on screen disappear from the entry and the others are not added twice.
    for (DataSet* rows : {&patients, &links})
        for (rows->Last(); !rows->IsEmpty(); rows->Last())
            rows->Delete();
    entry.First();
    entry.Edit();
    const auto set = [&entry](const char* name, const QVariant& value) {
        entry.FieldByName(QString::fromLatin1(name)).SetValue(value);
    };
    set("TmWaitListID", ChosenListId());
    set("Priority", m_rbHigh->isChecked()     ? QStringLiteral("H")
                    : m_rbNormal->isChecked() ? QStringLiteral("N")
                                              : QStringLiteral("L"));
    set("Booked", m_chkBooked->isChecked());
    set("Duration", m_chkDuration->isChecked() ? QVariant(m_udDuration->value()) : QVariant());
    set("ToDo", m_memToDo->toPlainText());
    set("Why", m_memCause->toPlainText());
    // Neither an empty box nor the blank item with id 0 is stored as a number; both give a null
    // category.
    const int category = m_cmbCategory->currentIndex() >= 0 ? m_cmbCategory->currentData().toInt() : 0;
    set("CategoryID", category > 0 ? QVariant(category) : QVariant());
    // The date is read from the text as it stands now, not from m_waitedSince. A text that gives
    // no date is stored as null.
    const QDate waited = StrToDateFlexible(m_edtWaitedSince->text());
    set("WaitedSince", waited.isValid() ? QVariant(waited.startOfDay()) : QVariant());
    set("BookFrom", m_dtBookFrom->date().startOfDay());
    set("BookBefore", m_dtBookBefore->date().startOfDay());
    set("Called", m_chkCalled->isChecked() ? QVariant(m_dtCalled->date().startOfDay()) : QVariant());
    // Each pass overwrites the description, so a single patient gives a space, the code number, a
    // space and the name. With two or more it is replaced by the fixed text after the loop.
    QString description;
    for (int index = 0; index < m_patients->PatientCount(); ++index) {
        const int patientId = m_patients->PatientIDAt(index);
        patients.Append();
        patients.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        patients.Post();
        const TZVPerson patient = SessionFrameData().GetPatientPerson(patientId);
        description = u' ' + patient.GetDisplayCodeNumber() + u' ' + patient.Name();
    }
    if (m_patients->PatientCount() > 1)
        description = u' ' + tr("Multiple patients");
    for (int index = 0; index < m_attachments->Tree().NodeCount(); ++index) {
        const TZVAttInfo info = m_attachments->Tree().GetNodeInfo(index);
        // Nodes without a data row id of at least 1 have no row to point to and are left out of
        // the stored links.
        if (info.DataRowID < 1)
            continue;
        links.Append();
        links.FieldByName(QStringLiteral("DataRowID")).SetAsInteger(info.DataRowID);
        links.FieldByName(QStringLiteral("ModuleID")).SetAsInteger(ModuleIDToInt(info.ModuleID));
        links.FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(info.JournalTypeID);
        links.Post();
    }
    set("Description", description);
    entry.Post();
}

bool TfrmPlanerWaitEdit::Save()
{
    if (!TZVToolFrame::Save() || !ValidateEntry())
        return false;
    WriteEntry();
    // The id returned by the save is kept before the strings are posted, because PostSavedStrings
    // builds it into its texts and a new entry has no id until now.
    m_entryId = SaveWaitingEntry(m_host.Session(), m_entry.Items(), *m_entry.patients, *m_entry.links);
    PostSavedStrings();
    ClearModified();
    PostDataRowAdded();
    return true;
}

// Tells listeners which waiting list was touched. Entry 42 added to list 7 posts
// New;Waiting;WLstID7;42.
void TfrmPlanerWaitEdit::PostSavedStrings()
{
    const auto text = [this](const char* kind, int listId) {
        return QStringLiteral("%1;Waiting;WLstID%2;%3").arg(QString::fromLatin1(kind)).arg(listId).arg(m_entryId);
    };
    if (ViewState() != TViewState::vsEdit) {
        Events().PostString(text("New", ChosenListId()));
        return;
    }
    // The first update goes to the list named in the opening command, the second to the chosen
    // list if it differs. An entry opened from list 3 and moved to list 5 therefore posts an
    // update for each of them.
    Events().PostString(text("Update", m_commandListId));
    if (ChosenListId() != m_commandListId)
        Events().PostString(text("Update", ChosenListId()));
}

void TfrmPlanerWaitEdit::PasteLinks()
{
    TZVToolFrame::PasteLinks();
    PasteCauseFromLinks();
}

// Hands the links to the attachment panel and uses their text as the cause, but only while the
// cause is empty, so that text already written is kept. Without frame data or a fitting link list
// the cause is left alone.
void TfrmPlanerWaitEdit::PasteCauseFromLinks()
{
    m_attachments->PasteLinks();
    const TZVFrameData* frameData = FrameData();
    const auto* links = frameData ? dynamic_cast<const TZVDataRowLinkList*>(frameData->GetLinkList(kLinkClipboard)) : nullptr;
    if (links && links->Count() > 0 && m_memCause->toPlainText().isEmpty())
        m_memCause->setPlainText(links->Text);
    UpdateEditState();
}

void TfrmPlanerWaitEdit::DoLinkClipboardChanged()
{
    m_attachments->UpdateButtons();
}

// Decides whether this open frame can take over a further command; false means it was not used
// here. With patient 12 and no links, a command for patient 15 adds that patient. With patient 12
// and links, only a command for patient 12 that pastes links is taken.
bool TfrmPlanerWaitEdit::TakeSameCommand(const QString& paramCommand)
{
    TZVModuleParamCommand command(paramCommand);
    if (command.ParamList().GetParam(QStringLiteral("EditType")) != u"eWaitingItem")
        return false;
    const bool linked = m_attachments->Tree().NodeCount() > 0;
    const std::optional<int> patient = IntegerParam(command, kPatientParam);
    // A command without a patient brings nothing to add. It is accepted as long as the entry has
    // no attachments.
    if (!patient)
        return !linked;
    bool taken = false;
    if (!linked) {
        AddEntryPatient(*patient);
        MarkModified();
        taken = true;
    }
    // Counted after the patient may have been added. Links are pasted only if the entry then has
    // no patient or just the one in the command, so they do not end up with somebody else or on an
    // entry with several patients.
    const int patients = m_patients->PatientCount();
    if (paramCommand.contains(QLatin1String("PasteLink")) &&
        (patients == 0 || (patients == 1 && m_patients->PatientIDAt(0) == *patient))) {
        PasteCauseFromLinks();
        taken = true;
    }
    return taken;
}

void TfrmPlanerWaitEdit::LoadLocalSettings(TRegItem& item)
{
    TZVToolFrame::LoadLocalSettings(item);
    // The stored value tells whether the preview is minimized: 0 means open and other text means
    // closed. When nothing is stored, the preview stays as it is.
    const QString minimized = TZVCustomSettings(&item, GetSettingsPrefix()).ReadString(kPreviewKey, QString());
    if (!minimized.isEmpty())
        m_overview->SetPreviewOpen(minimized == u"0");
}

void TfrmPlanerWaitEdit::SaveLocalSettings(TRegItem& item)
{
    TZVToolFrame::SaveLocalSettings(item);
    // Writes the same form that LoadLocalSettings reads: 0 for an open preview and -1 for a
    // minimized one.
    TZVCustomSettings(&item, GetSettingsPrefix())
        .WriteString(kPreviewKey, m_overview->IsPreviewOpen() ? QStringLiteral("0") : QStringLiteral("-1"));
}

} // namespace qor
