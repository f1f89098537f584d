/*
 * Runs the editor window for a sick-leave certificate: it fetches a stored row or starts a new
 * one, fills the form from the row's XML, and on save checks, rebuilds and stores it.
 * InitializeFrame() leads through ApplyOpenCommand() to LoadRow() or NewRow(); Save() goes back
 * through ValidateCertificate(), BuildCertificate() and the facade, then reloads what was stored.
 * These steps share m_row, m_dataRowId, m_rowVersion, m_sentState and m_extendMode, so the order
 * in which Save() changes them matters. The handlers for edits return early while IsIdle() is
 * false, so that filling the form does not count as typing.
 */
#include "SickListEdit2007.h"

#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "JournalRowFields.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "PartyToolBars.h"
#include "SickListCertificateCheck.h"
#include "SickListFacade.h"
#include "ZVAutoCorrection.h"
#include "SickListCertificateRow.h"
#include "SickListCertificateXml.h"
#include "SickListEditForm.h"
#include "ExtendSettings.h"
#include "SickListFrames.h"
#include "ToolButtonStates.h"
#include "ZVFrameData.h"
#include "ZVdaModule.h"
#include "PartyServices.h"
#include "ZVParty.h"
#include "ZVPerson.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVMonthCalendar.h"
#include "ZVShadowPanel.h"
#include "ZVReportManager.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QScrollArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Each tag is used twice, on the button in the constructor and as its key in UpdateButtons(); the
// two uses must stay the same for the computed state to reach the right button.
constexpr int kSaveTag = 7;
constexpr int kSignTag = 4;
constexpr QSize kHeadPictureSize(32, 32);
const DataRowOperations& kRows = SickListFacade::kDataRowOperations;

// The DataRowID the save answered; 0 when nothing was stored.
int StoredDataRowID(DataSet& saved)
{
    if (saved.IsEmpty())
        return 0;
    saved.First();
    return saved.FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

void Warn(const QString& message)
{
    ShowMessageDlg(message, MsgDlgType::mtWarning, mbOK);
}

void Fail(const QString& message)
{
    ShowMessageDlg(message, MsgDlgType::mtError, mbOK);
}

// The journal-row fields of a certificate not yet stored: the party's casebook, unit, care
// provider and working date; no signer, row or version.
void FillPrintJournalFields(DataSet& print, const TZVParty& party)
{
    IFrameDataServices* frameData = party.FrameData();
    const TZVPerson& owner = party.CareLiable();
    // Trimmed so that a title of blanks counts as none; otherwise the printed name would end in a
    // comma with nothing after it.
    const QString title = owner.Title().trimmed();
    print.FieldByName(QStringLiteral("JournalTypeName"))
        .SetAsString(frameData ? frameData->GetCaseBookName(party.JournalTypeID()) : QString());
    print.FieldByName(QStringLiteral("UnitName")).SetAsString(frameData ? frameData->UnitName() : QString());
    print.FieldByName(QStringLiteral("OwnedByName"))
        .SetAsString(title.isEmpty() ? owner.Name() : owner.Name() + QStringLiteral(", ") + title);
    print.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(owner.DataID());
    print.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(party.GetDataDate());
    // These have no value before a row is stored, so they are cleared rather than left to chance.
    for (const char* name : {"SignedBy", "SignedByName", "SignedDate", "DataRowId", "Version"})
        print.FieldByName(QLatin1String(name)).Clear();
}

} // namespace

TfrmSickListEdit2007::TfrmSickListEdit2007(QWidget* owner, TZVBusDispatcher& bus)
    : TZVButtonsToolFrame(owner, bus), m_strip(Named(new TfrmNotatInfo(this), QStringLiteral("frmNotatInfo1"))),
      m_form(new TSickListEditForm(BackPanel()))
{
    SetCaption(tr("New Sickleave (SV)"));
    SetHelpContext(this, kHelpContext);
    SetCanPrint(true);
    QToolBar& toolBar = *ToolBar();
    m_btnAvbryt = AddCloseButton(toolBar, QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(toolBar, QStringLiteral("btnSave"), tr("&Save"));
    m_btnSign = AddTextToolButton(toolBar, QStringLiteral("btnSign"), tr("Si&gn"));
    SetToolButtonTag(*m_btnSave, kSaveTag);
    SetToolButtonTag(*m_btnSign, kSignTag);
    m_btnSave->setEnabled(false);
    m_cbSend = Named(new QCheckBox(tr("Send")), QStringLiteral("cbSend"));
    m_cbSend->setEnabled(false);
    toolBar.addWidget(m_cbSend);

    WorkColumn().insertWidget(0, m_strip);
    // Hidden until ApplyOpenCommand() shows it for an edited row. UpdateButtons() reads this
    // hidden state to decide whether the strip takes part.
    m_strip->hide();
    m_strip->SetOnVersionSelected([this](QObject*) { ReportingFailures([this] { VersionSelected(); }); }, this);
    m_strip->SetOnChange([this](QObject*) { MarkModified(); }, this);
    auto* back = new QVBoxLayout(BackPanel());
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(m_form);
    WorkSpace()->setWidgetResizable(true);

    // The form has no busy state of its own; it asks the frame through this test before it reacts
    // to a ticked box.
    m_form->SetIdleTest([this] { return IsIdle(); });
    AutoCorrection().Attach(m_form->Comments());
    connect(m_form, &TSickListEditForm::Changed, this, &TfrmSickListEdit2007::ChangedData);
    connect(m_form, &TSickListEditForm::PeriodDateChanged, this, &TfrmSickListEdit2007::ChangedPeriod);
    connect(m_form, &TSickListEditForm::DatePopUpOpening, this, &TfrmSickListEdit2007::InitDatePopup);
    // Must come after the form has built its pages, since only the children that exist now get the
    // filter. A control added later would miss the Tab, Enter and length handling in
    // eventFilter().
    for (QWidget* control : m_form->findChildren<QWidget*>())
        control->installEventFilter(this);
    // A click beside the form's fields takes the focus to the frame itself.
    setFocusPolicy(Qt::ClickFocus);
    connect(m_btnSave, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SaveClicked(); }); });
    connect(m_btnSign, &QToolButton::clicked, this, [this] { ReportingFailures([this] { SignClicked(); }); });
}

TfrmSickListEdit2007::~TfrmSickListEdit2007() = default;

void TfrmSickListEdit2007::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    // The strip gets its party before ApplyOpenCommand(), which may load a row into it.
    m_strip->SetParty(Party());
    ApplyOpenCommand();
    if (DataModule())
        m_form->SetHeadPicture(DataModule()->GetCommandBitmap(QString(), kHeadPictureSize));
    m_form->setCurrentIndex(TSickListEditForm::kPage1);
    m_form->ShowAndFocus(QStringLiteral("memDiagnos"));
    m_cbSend->setEnabled(CanSendCertificate());
    // Set by LoadRow() when the extend dialog was cancelled. The close waits until here so that
    // the frame is fully set up before its Cancel button is clicked.
    if (m_closeAtOnce && m_btnAvbryt->isEnabled())
        m_btnAvbryt->click();
}

void TfrmSickListEdit2007::ApplyOpenCommand()
{
    TZVModuleParamCommand command(Params());
    // For an extension this is the ID of the earlier certificate, until Save() replaces it with
    // the ID of the new row.
    m_dataRowId = command.DataRowID();
    m_extendMode = command.GetParamsText() == QLatin1String("Extend");
    switch (ViewState()) {
    case TViewState::vsEdit:
        LoadRow(m_dataRowId, -1);
        SetCaption(tr("Edit Sickleave (SV)"));
        m_strip->show();
        break;
    case TViewState::vsNew:
        if (m_extendMode) {
            LoadRow(m_dataRowId, -1);
            SetCaption(tr("Extend Sickleave (SV)"));
        } else {
            NewRow();
        }
        break;
    // Other view states load no row and leave the buttons as they are.
    default:
        return;
    }
    UpdateButtons();
}

// Fetches a row and fills strip and form from it. A version of -1 asks for the current row, as
// does picking the latest version in the strip; otherwise that older version is fetched. The order
// counts: the strip is loaded before its version is used for the sent state, and the extend dialog
// comes before the XML is read, because its flags decide which points are copied.
void TfrmSickListEdit2007::LoadRow(int dataRowId, int version)
{
    const FacadeSession session = SessionFrameData().Facade();
    m_row = version == -1 || m_strip->IsLatestVersion() ? FacadeProxy::Call(session, kRows.GetDataRow, dataRowId)
                                                        : FacadeProxy::Call(session, kRows.GetDataRowVersion, dataRowId, version);
    // Held until the function returns, so the controls are filled while the frame is busy and the
    // change handlers do not mark the certificate as modified.
    const TZVFrameBusyScope busy(*this);
    // Without a row only the certificate fields are refilled; the strip, m_rowVersion and
    // m_sentState keep their values.
    if (m_row->IsEmpty()) {
        LoadCertificate(QString());
        return;
    }
    m_strip->LoadFromRow(*m_row);
    // Asked for edited rows only. An extension becomes a new row, so what was sent of the earlier
    // certificate does not concern it and m_sentState stays 0.
    if (ViewState() == TViewState::vsEdit) {
        m_sentState = GetSentVersionState(dataRowId, m_strip->GetVersion());
        if (m_sentState == 2)
            Warn(tr("This sickleave has been sent."));
    }
    // Kept for SignRow(), which signs exactly the version that was loaded.
    m_rowVersion = m_row->FieldByName(QStringLiteral("Version")).AsInteger();
    if (ViewState() == TViewState::vsNew && m_extendMode && !AskExtendSections()) {
        m_closeAtOnce = true;
        return;
    }
    LoadCertificate(m_row->FieldByName(QStringLiteral("XMLData")).AsString());
    // The comment is taken over in an extension too, whatever copy flags were chosen.
    m_form->SetComment(m_row->FieldByName(QStringLiteral("Comment")).AsString());
    // The form's own handlers were held back during the load, so the date fields are enabled here
    // to match the boxes just ticked.
    m_form->EnableDateControls();
}

void TfrmSickListEdit2007::NewRow()
{
    m_row = FacadeProxy::Call(SessionFrameData().Facade(), kRows.NewRecordset);
    m_row->Append();
}

bool TfrmSickListEdit2007::AskExtendSections()
{
    TfrmExtendSettings dialog(this);
    dialog.SetCopyFlags(m_copyFlags);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_copyFlags = dialog.GetCopyFlags();
    return true;
}

void TfrmSickListEdit2007::VersionSelected()
{
    LoadRow(m_dataRowId, m_strip->GetVersion());
    UpdateButtons();
}

// Reads into fresh fields, so a text that does not read shows its error and then leaves an empty
// form instead of the points of the row shown before. The copy flags are passed for an extension
// only; without them the whole certificate is read.
void TfrmSickListEdit2007::LoadCertificate(const QString& xmlData)
{
    TSickListCertificateFields fields;
    const std::optional<TSickListFlags> copy = m_extendMode ? std::optional(m_copyFlags) : std::nullopt;
    if (const std::optional<QString> error = ReadCertificateXml(xmlData, fields, copy))
        Fail(*error);
    m_form->SetFields(fields);
}

// An empty result means the document could not be built and the user has been told why; Save()
// stops on it.
QString TfrmSickListEdit2007::BuildCertificate()
{
    try {
        return BuildCertificateXml(m_form->Fields());
    } catch (const std::exception& error) {
        Fail(QString::fromUtf8(error.what()));
        return {};
    }
}

bool TfrmSickListEdit2007::SendRequested() const
{
    // The user's settings can tick the box while it is disabled for want of receivers, so the tick
    // alone is not enough.
    return m_cbSend->isEnabled() && m_cbSend->isChecked();
}

// The limits of the work capacity memo are tested first and the outcome is handed to
// CheckCertificate(), which yields at most one refusal. Whether sending is requested is part of
// the check, so the same fields can pass without the Send tick and be refused with it.
bool TfrmSickListEdit2007::ValidateCertificate()
{
    const bool capacityWithinLimits = CheckMemoLimits(*m_form->WorkCapacity());
    const std::optional<TCertificateRefusal> refusal = CheckCertificate(m_form->Fields(), m_mandatoryFlags, SendRequested(),
                                                                        capacityWithinLimits);
    if (!refusal)
        return true;
    Warn(refusal->message);
    m_form->ShowAndFocus(refusal->control);
    return false;
}

bool TfrmSickListEdit2007::Save()
{
    if (!ValidateCertificate())
        return false;
    const QString xml = BuildCertificate();
    if (xml.isEmpty())
        return false;
    // A new certificate waits for the working date to be confirmed.
    if (!TZVToolFrame::Save())
        return false;
    // Both values are read before the state changes further down: SetViewState() makes the frame
    // an editing one, and isNew still has to choose the right notice.
    const bool sendWanted = SendRequested();
    const bool isNew = ViewState() == TViewState::vsNew;
    // An extension is written to a fresh recordset, because m_row still holds the earlier
    // certificate and editing it would overwrite that one.
    if (m_extendMode)
        NewRow();
    else
        m_row->Edit();
    WriteCertificateRow(*m_row, {m_form->Fields(), xml, m_form->Comment(), m_form->SmLCaption(), m_extendMode,
                                 m_signOnSave ? std::optional(Party()->CareLiable().DataID()) : std::nullopt});
    WritePartyFields();
    m_row->Post();
    // The question is put before the row is stored, but a No only drops the sending; the
    // certificate is saved either way. A new row has no sent version to ask about.
    const bool send = sendWanted && (isNew || ConfirmSend());
    const FacadeSession session = SessionFrameData().Facade();
    const FacadeDataSet saved = FacadeProxy::Call(session, kRows.SaveRecordset, *m_row);
    const int stored = StoredDataRowID(*saved);
    if (stored == 0)
        return false;
    // Settled before sending, so a failed send leaves a stored row that a second save updates.
    m_dataRowId = stored;
    if (isNew)
        PostDataRowAdded();
    else
        PostDataRowChanged(m_dataRowId);
    // The stored row may carry another version than the one loaded, so the version is taken from
    // the answer before SignRow() uses it.
    if (m_signOnSave) {
        m_rowVersion = saved->FieldByName(QStringLiteral("Version")).AsInteger();
        SignRow();
    }
    // View state and extend mode change before the reload. Otherwise LoadRow() would take the
    // stored row for an extension, open the dialog again and copy only the chosen points.
    SetViewState(TViewState::vsEdit);
    m_extendMode = false;
    ClearModified();
    LoadRow(m_dataRowId, -1);
    if (send)
        ReportingFailures([this] {
            if (DataModule())
                DataModule()->SendDataRow(m_dataRowId);
        });
    return true;
}

// Uses the state from the last load: 1 when only another version was sent, 2 when the loaded
// version itself was sent. With 0 nothing has been sent, and the answer is yes without a question.
bool TfrmSickListEdit2007::ConfirmSend() const
{
    if (m_sentState == 1)
        return ShowMessageDlg(tr("Previous version has been sent.") + u'\n' + tr("Do you wish to resend this version ?"),
                              MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
    if (m_sentState == 2)
        return ShowMessageDlg(tr("Would you like to send modified sickleave?"), MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
    return true;
}

// A new row takes care provider, date and time use from the party, an existing one from the strip,
// and that only if the strip was changed. Patient, journal type, unit and privacy are written for
// new rows only, so editing does not move a certificate to the party's present unit or journal.
void TfrmSickListEdit2007::WritePartyFields()
{
    DataSet& row = *m_row;
    const bool newRow = row.State() == DataSetState::Insert || ViewState() == TViewState::vsNew;
    if (!newRow && !m_strip->IsChanged())
        return;
    // Read once here because the source differs between new and existing rows, as for the two
    // fields below.
    const bool useTime = newRow ? Party()->UseTime() : m_strip->UseTime();
    row.FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(newRow ? Party()->CareLiable().DataID() : m_strip->GetCareLiableID());
    row.FieldByName(QStringLiteral("DataDate")).SetAsDateTime(newRow ? Party()->GetDataDate() : m_strip->GetDataDate());
    row.FieldByName(QStringLiteral("UseTime")).SetAsBoolean(useTime);
    if (!newRow)
        return;
    row.FieldByName(QStringLiteral("PatientID")).SetAsInteger(PartyPatientID());
    row.FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(Party()->JournalTypeID());
    row.FieldByName(QStringLiteral("UnitID")).SetAsInteger(SessionFrameData().UnitID());
    row.FieldByName(QStringLiteral("Private")).SetAsBoolean(Party()->NewRowsPrivate());
}

void TfrmSickListEdit2007::SaveClicked()
{
    if (Save())
        CloseFrame();
}

void TfrmSickListEdit2007::SignClicked()
{
    // Read by Save(), which then writes the care provider as signer and calls SignRow() after
    // storing.
    m_signOnSave = true;
    if (IsModified())
        Save();
    else
        SignRow();
    CloseFrame();
}

// Needs m_dataRowId and m_rowVersion to describe the same stored row; LoadRow() and Save() set
// both before this is reached.
void TfrmSickListEdit2007::SignRow()
{
    FacadeProxy::Call(SessionFrameData().Facade(), kRows.SignDataRow, m_dataRowId, m_rowVersion);
    PostDataRowSigned(m_dataRowId);
}

// Prints what is on the screen, stored or not, from a one-row dataset built for the report. The
// fields must be added before the row is appended, and the row posted before the report gets the
// dataset.
void TfrmSickListEdit2007::Print()
{
    if (!ValidateCertificate())
        return;
    DataSet print;
    AddJournalRowFields(print);
    AddCertificatePrintFields(print);
    print.Append();
    FillPrintJournalFields(print, *Party());
    FillCertificatePrintFields(print, m_form->Fields());
    print.Post();
    TZVReportManager report;
    report.Party = Party();
    report.ReportName = QStringLiteral("SickList_Form1");
    report.AddXDataset(print, QStringLiteral("sida1"));
    report.SelectAndPrint();
}

void TfrmSickListEdit2007::LoadUserSettings(TRegItem& item)
{
    const TZVSickListSettings settings(&item);
    m_mandatoryFlags = settings.GetMandatory();
    m_copyFlags = settings.GetSettingsExtend();
    m_cbSend->setChecked(settings.GetSendToOutBox());
}

// Only the Send tick is written back. Copy flags chosen in the extend dialog last as long as this
// frame.
void TfrmSickListEdit2007::SaveUserSettings(TRegItem& item)
{
    TZVSickListSettings(&item).SetSendToOutBox(m_cbSend->isChecked());
}

void TfrmSickListEdit2007::HandleEscape(bool& handled)
{
    // An extension is left by its buttons only.
    handled = m_extendMode;
}

// Each change rechecks the limited memos, not just the one edited, and then tests whether the
// edited control has become full. The comment memo is not among the limited ones and gets the
// second test only.
void TfrmSickListEdit2007::ChangedData(QWidget* control)
{
    if (!IsIdle())
        return;
    MarkModified();
    for (TSickListMemo* memo : m_form->LimitedMemos())
        CheckMemoLimits(*memo);
    if (auto* memo = qobject_cast<TSickListMemo*>(control))
        CheckMemoLength(*memo);
    else if (auto* edit = qobject_cast<QLineEdit*>(control); edit && m_form->Edits().contains(edit))
        CheckEditLength(*edit);
}

void TfrmSickListEdit2007::InitDatePopup(TZVDropDownMonthCalendar* date)
{
    if (date->IsDateEmpty() && Party())
        date->Calendar()->setSelectedDate(Party()->GetDataDate().date());
}

void TfrmSickListEdit2007::ChangedPeriod(int index, bool toDate)
{
    if (!IsIdle())
        return;
    auto* date = m_form->PeriodDate(index, toDate);
    // Clearing a refused date below can bring the handler back here; the empty date ends that
    // round.
    if (date->IsDateEmpty())
        return;
    const std::optional<QString> error = CheckPeriodChange(m_form->Fields().periods, index,
                                                           toDate ? TPeriodEnd::To : TPeriodEnd::From);
    if (!error)
        return;
    Fail(*error);
    date->Clear();
    date->setFocus();
}

// True means the memo is within its limits, the opposite sense of CheckEditLength() and
// CheckMemoLength() below, where true means full. Surplus lines are cut here, yet the result is
// still false, so a save stops once and the user sees the shortened text before trying again.
bool TfrmSickListEdit2007::CheckMemoLimits(TSickListMemo& memo)
{
    const bool tooManyLines = memo.LineCount() > memo.MaxLines();
    if (!tooManyLines && memo.toPlainText().size() <= memo.MaxLength())
        return true;
    // Without this, cutting the text would emit textChanged and lead through ChangedData() back
    // into this check.
    const QSignalBlocker quiet(memo);
    Warn(QStringLiteral("%1 kan vara högst %2 rader eller %3 tecken.")
             .arg(memo.toolTip())
             .arg(memo.MaxLines())
             .arg(memo.MaxLength()));
    memo.setFocus();
    if (tooManyLines)
        memo.CutToMaxLines();
    return false;
}

// True when the edit is full, after a warning. With a maximum of 54, 53 characters pass and the
// 54th brings the message.
bool TfrmSickListEdit2007::CheckEditLength(QLineEdit& edit)
{
    if (edit.text().size() < edit.maxLength())
        return false;
    Warn(QStringLiteral("%1 kan innehålla högst %2 tecken.").arg(edit.toolTip()).arg(edit.maxLength()));
    edit.setFocus();
    return true;
}

// The memo cuts its own text to MaxLength() before the change is reported, so a full memo shows up
// as equal to the limit. That is why equality already warns here.
bool TfrmSickListEdit2007::CheckMemoLength(TSickListMemo& memo)
{
    if (memo.toPlainText().size() < memo.MaxLength())
        return false;
    Warn(QStringLiteral("%1 kan innehålla högst %2 tecken.").arg(memo.toolTip()).arg(memo.MaxLength()));
    memo.setFocus();
    return true;
}

bool TfrmSickListEdit2007::CanSendCertificate()
{
    m_receivers = FacadeProxy::Call(SessionFrameData().Facade(), SickListFacade::GetReceiverAddresses,
                                    QString(SickListFacade::kSickLeaveMessageType));
    return m_receivers && !m_receivers->IsEmpty();
}

// Returns 0 when nothing was sent for the row, 2 when this version was sent and 1 when only others
// were. If versions 1 and 2 were sent, version 2 gives 2 and version 3 gives 1.
int TfrmSickListEdit2007::GetSentVersionState(int dataRowId, int version)
{
    const FacadeDataSet sent = FacadeProxy::Call(SessionFrameData().Facade(), SickListFacade::GetSentMessages, dataRowId);
    if (!sent || sent->IsEmpty())
        return 0;
    return sent->Locate(QStringLiteral("Version"), version) ? 2 : 1;
}

void TfrmSickListEdit2007::UpdateButtons()
{
    if (!Party())
        return;
    // isHidden() is true only for a strip that was hidden explicitly. isVisible() would also be
    // false while the frame itself is not yet on the screen, and the strip would be left out on
    // opening.
    const std::optional<NoteStripInput> strip = m_strip->isHidden() ? std::nullopt : std::optional(m_strip->ToolBarInput());
    const NoteToolBarState state = UpdateNoteToolBar(NoteToolBarInputOf(Party(), strip, IsModified(), ViewState(), ModuleId()));
    ApplyToolButtonStates({{m_btnSave, kSaveTag}, {m_btnSign, kSignTag}}, state.buttons);
    m_strip->ApplyMode(state.stripMode);
}

// Returning true swallows the key before the control sees it; keys not handled here go on to the
// base class.
bool TfrmSickListEdit2007::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier, so both are accepted.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return TabKey(watched, key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier));
        // A full line edit drops further typing without a change signal, so ChangedData() would
        // stay silent; the warning is given here instead. Keys without text, such as the arrows,
        // pass.
        if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && m_form->ForeskriftEdits().contains(edit) &&
                                                            !key->text().isEmpty() && key->key() != Qt::Key_Return &&
                                                            key->key() != Qt::Key_Enter && key->key() != Qt::Key_Backspace)
            return CheckEditLength(*edit);
        // Enter is refused only when the memo is already over its limits. In a memo of three lines
        // with three filled, the fourth line is let in, and ChangedData() then warns and cuts it.
        if (auto* memo = qobject_cast<TSickListMemo*>(watched);
            memo && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_form->LimitedMemos().contains(memo))
            return memo->LineCount() > 1 && !CheckMemoLimits(*memo);
    }
    return TZVToolFrame::eventFilter(watched, event);
}

// Pages are separate tabs, so the step from one to the next is made by hand at their edge
// controls. False leaves the key to the normal focus order within the page.
bool TfrmSickListEdit2007::TabKey(QObject* watched, bool shift)
{
    const QString name = watched->objectName();
    const auto show = [this](int page, const QString& control) {
        m_form->setCurrentIndex(page);
        if (control.isEmpty())
            m_form->currentWidget()->setFocus();
        else
            m_form->ShowAndFocus(control);
        return true;
    };
    if (shift) {
        if (name == QLatin1String("memComment"))
            return show(TSickListEditForm::kPage2, QStringLiteral("memOtherInfo"));
        // Matches each of the four radio buttons of point 7, since any of them may hold the focus
        // as the first stop of page 2.
        if (name.startsWith(QLatin1String("rbtnRehab"))) {
            const bool textOpen = m_form->findChild<QLineEdit*>(QStringLiteral("edForeskrift7"))->isEnabled();
            return show(TSickListEditForm::kPage1, textOpen ? QStringLiteral("edForeskrift7") : QStringLiteral("chkForeskrift7"));
        }
        return false;
    }
    // The text of the last measure is disabled while its box is unticked; then the box itself is
    // the last stop on the page.
    const bool lastOfPage1 = name == QLatin1String("edForeskrift7") ||
                             (name == QLatin1String("chkForeskrift7") &&
                              !m_form->findChild<QLineEdit*>(QStringLiteral("edForeskrift7"))->isEnabled());
    if (lastOfPage1)
        return show(TSickListEditForm::kPage2, QString());
    if (name == QLatin1String("memOtherInfo"))
        return show(TSickListEditForm::kCommentPage, QString());
    return false;
}

bool RegisterSickListEditFrames()
{
    SickListFrameMakers::SetClass<TfrmSickListEdit2007>(TSickListFrame::Edit);
    return true;
}

} // namespace qor
