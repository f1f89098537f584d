/*
 * Edits a sick-leave certificate in three modes: new, existing, or an extension that starts from a
 * loaded row and is stored as a new one. The constructor builds and connects the controls, ShowRow
 * fills them and StoreRow writes them back. Form, reason and work status are kept in fields beside
 * their radio buttons, so code that checks a button must update the field too. The date pickers
 * limit one another, with flags and signal blockers keeping their handlers from answering each
 * other. Save chooses employers, validates, stores and then prints.
 */
#include "SickLeaveLv_Edit.h"

#include "CertificateChoiceDialogs.h"
#include "CertificateDiagnosisFrame.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "PatientDiagnosesSource.h"
#include "SickLeaveLvFrames.h"
#include "SickLeaveLvSave.h"
#include "SickLeaveLvSettings.h"
#include "SickLeaveLvTexts.h"
#include "SickLeaveLv_Data.h"
#include "StrUtils.h"
#include "ZVAutoCorrection.h"
#include "ZVDRFacade.h"
#include "ZVDiagnosPicker.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVMonthCalendar.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "frmNotatInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;

// The parameter text that, together with a new view state, makes InitializeFrame start an
// extension.
const QString kExtendParameter = QStringLiteral("Extend");
const QString kFormA = QStringLiteral("A");
const QString kFormB = QStringLiteral("B");
// Reasons from this tag up can be picked on form B alone. It must stay one above kCauseOther, the
// highest reason PeriodProblem accepts on form A.
constexpr int kFirstFormBReason = 9;
constexpr int kReasonCount = 12;
// These two limits stand in for an open side of a date range, since the calendar needs two valid
// dates.
const QDate kEarliestDate(1900, 1, 1);
const QDate kLatestDate(9999, 12, 31);

QString Text(const DataSet& row, const QString& field)
{
    return row.FieldByName(field).AsString();
}

// A null field becomes an invalid QDate, which the range and period rules read as "no date".
QDate DateOf(const DataSet& row, const QString& field)
{
    const Field& date = row.FieldByName(field);
    return date.IsNull() ? QDate() : date.AsDateTime().date();
}

// A text field written as it stands, cleared when empty.
void SetText(DataSet& row, const QString& field, const QString& text)
{
    if (text.isEmpty())
        row.FieldByName(field).Clear();
    else
        row.FieldByName(field).SetAsString(text);
}

// The counterpart of DateOf: an invalid date clears the field, a valid one is stored as the start
// of that day.
void SetDate(DataSet& row, const QString& field, const QDate& date)
{
    if (date.isValid())
        row.FieldByName(field).SetAsDateTime(date.startOfDay());
    else
        row.FieldByName(field).Clear();
}

// The form letter of an extended or continued form: "A" for "A", "B" otherwise.
QString FormLetter(const QString& formType)
{
    return formType == kFormA ? kFormA : kFormB;
}

// An empty form type selects nothing; any other text goes through FormLetter, so whatever is not
// "A" selects "B".
void SelectForm(QComboBox& combo, const QString& formType)
{
    combo.setCurrentIndex(formType.isEmpty() ? -1 : combo.findText(FormLetter(formType)));
}

// Stores the number that the row uses for this choice on the button itself, and returns the button
// so that the call can be nested in Named.
QRadioButton* Tagged(QRadioButton* radio, int tag)
{
    radio->setProperty("Tag", tag);
    return radio;
}

// A control without the property gives 0, which no radio button here uses as its tag.
int TagOf(const QObject* control)
{
    return control->property("Tag").toInt();
}

// setChecked does not emit clicked, so the handlers from ConnectModifying do not run and the
// caller has to set the matching field itself. A tag that no button has leaves the selection as it
// was.
void CheckTagged(const QList<QRadioButton*>& radios, int tag)
{
    for (QRadioButton* radio : radios)
        if (TagOf(radio) == tag)
            radio->setChecked(true);
}

} // namespace

TfrmSickLeaveLvEdit::TfrmSickLeaveLvEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TZVDataRowEditFrame(owner, TModuleID::miSickLeaveLv, tr("New SickLeave (LV)"), tr("Edit SickLeave (LV)"), bus)
{
    SetHelpContext(this, kHelpContext);
    // The controls must exist before ConnectModifying, which connects them through the member
    // pointers.
    BuildControls();
    ConnectModifying();
}

TfrmSickLeaveLvEdit::~TfrmSickLeaveLvEdit() = default;

// Creates the groups and places them on the back panel in a two-column grid. The object names
// matter beyond this method: InitializeFrame looks one of the groups up by name.
void TfrmSickLeaveLvEdit::BuildControls()
{
    m_cbPrint = Named(new QCheckBox(tr("Print")), QStringLiteral("cbPrint"));
    ToolBar()->addWidget(m_cbPrint);

    // The group has no parent yet; adding it to the back panel's grid below gives it one, and with
    // that an owner.
    auto* preliminary = Named(new QGroupBox(tr("Preliniminary &diagnosis")), QStringLiteral("GroupDiagnosesPreliminary"));
    m_frameDiagnosis1 = Named(new TFrameCertificateDiagnosis(preliminary), QStringLiteral("FrameDiagnosis1"));
    (new QVBoxLayout(preliminary))->addWidget(m_frameDiagnosis1);
    auto* final = Named(new QGroupBox(tr("Final diagnosis")), QStringLiteral("GroupDiagnosisFinal"));
    m_frameDiagnosis2 = Named(new TFrameCertificateDiagnosis(final), QStringLiteral("FrameDiagnosis2"));
    (new QVBoxLayout(final))->addWidget(m_frameDiagnosis2);

    auto* comment = Named(new QGroupBox(tr("Comment")), QStringLiteral("GroupComment"));
    m_cxMemoComment = Named(new QPlainTextEdit(comment), QStringLiteral("cxMemoComment"));
    AutoCorrection().Attach(m_cxMemoComment);
    (new QVBoxLayout(comment))->addWidget(m_cxMemoComment);

    m_labelRecno = Named(new QLabel(tr("SeqID:")), QStringLiteral("LabelRecno"));
    m_labelRecnoValue = Named(new QLabel, QStringLiteral("LabelRecnoValue"));
    auto* recno = new QHBoxLayout;
    recno->addWidget(m_labelRecno);
    recno->addWidget(m_labelRecnoValue);
    recno->addStretch();

    auto* paper = new QGridLayout(BackPanel());
    paper->addWidget(BuildFormGroup(), 0, 0);
    paper->addWidget(BuildReizeGroup(), 1, 0);
    paper->addLayout(recno, 2, 0);
    paper->addWidget(BuildWorkStatusGroup(), 3, 0);
    paper->addWidget(BuildPeriodGroup(), 4, 0);
    // The reason list is the tallest group, so it spans rows 0 to 4 beside the five smaller items
    // on the left.
    paper->addWidget(BuildReasonGroup(), 0, 1, 5, 1);
    paper->addWidget(preliminary, 5, 0);
    paper->addWidget(final, 5, 1);
    paper->addWidget(BuildReferralGroup(), 6, 0);
    paper->addWidget(comment, 6, 1);
    // Row 7 holds nothing and takes the spare height, which keeps the groups together at the top.
    paper->setRowStretch(7, 1);
}

QGroupBox* TfrmSickLeaveLvEdit::BuildFormGroup()
{
    auto* group = Named(new QGroupBox(tr("&Lapas tips")), QStringLiteral("GroupLapa"));
    group->setFocusPolicy(Qt::TabFocus);
    m_radioLapaA = Named(Tagged(new QRadioButton(tr("Lapa A"), group), 1), QStringLiteral("RadioLapaA"));
    m_radioLapaB = Named(Tagged(new QRadioButton(tr("Lapa B"), group), 2), QStringLiteral("RadioLapaB"));
    m_radioLapaA->setToolTip(kFormA);
    m_radioLapaB->setToolTip(kFormB);
    m_radioLapaA->setChecked(true);
    // Focus given to the group goes on to this button; InitializeFrame relies on it when it
    // focuses the group.
    group->setFocusProxy(m_radioLapaA);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(m_radioLapaA);
    layout->addWidget(m_radioLapaB);
    return group;
}

QGroupBox* TfrmSickLeaveLvEdit::BuildReizeGroup()
{
    auto* group = Named(new QGroupBox(tr("Reize")), QStringLiteral("GroupReize"));
    m_radioFirstSickLeave = Named(Tagged(new QRadioButton(tr("First sickleave"), group), 1),
                                  QStringLiteral("RadioFirstSickLeave"));
    m_radioContinuation = Named(Tagged(new QRadioButton(tr("Continuation"), group), 2), QStringLiteral("RadioContinuation"));
    m_radioFirstSickLeave->setChecked(true);
    m_cxMaskRegNumber = Named(new QLineEdit(group), QStringLiteral("cxMaskRegNumber"));
    m_cxComboContinueLapa = Named(new QComboBox(group), QStringLiteral("cxComboContinueLapa"));
    m_cxComboContinueLapa->addItems({kFormA, kFormB});
    m_cxComboContinueLapa->setCurrentIndex(-1);
    // Both boxes start disabled to match the checked "First sickleave"; UpdateReizeControls opens
    // them for a continuation.
    m_cxMaskRegNumber->setEnabled(false);
    m_cxComboContinueLapa->setEnabled(false);
    auto* layout = new QGridLayout(group);
    layout->addWidget(m_radioFirstSickLeave, 0, 0);
    layout->addWidget(m_radioContinuation, 1, 0);
    layout->addWidget(m_cxMaskRegNumber, 1, 1);
    layout->addWidget(m_cxComboContinueLapa, 1, 2);
    return group;
}

QGroupBox* TfrmSickLeaveLvEdit::BuildWorkStatusGroup()
{
    auto* group = Named(new QGroupBox(tr("Status")), QStringLiteral("GroupWorkStatus"));
    auto* layout = new QVBoxLayout(group);
    // The order is part of the data: a button's position gives the number stored as work status,
    // so new entries belong at the end.
    const std::pair<const char*, QString> radios[] = {{"RadioGotoWork", tr("Go to work")},
                                                      {"RadioDisabilityCont", tr("Disability continuos")},
                                                      {"RadioCannotDecide", tr("Cannot decide")}};
    for (const auto& [name, caption] : radios) {
        // The tag is the list size before the button is added, plus one, which gives 1, 2 and 3;
        // the third equals kWorkStatusCannotDecide.
        auto* radio = Named(Tagged(new QRadioButton(caption, group), int(m_workStatus.size()) + 1), QString::fromLatin1(name));
        m_workStatus << radio;
        layout->addWidget(radio);
    }
    CheckTagged(m_workStatus, kWorkStatusCannotDecide);
    return group;
}

QGroupBox* TfrmSickLeaveLvEdit::BuildReasonGroup()
{
    auto* group = Named(new QGroupBox(tr("&Reason for disability")), QStringLiteral("GroupReason"));
    auto* layout = new QGridLayout(group);
    // Tags 1 to 12 are the stored reason numbers and fill grid rows 0 to 11, so the child's
    // controls can follow in rows 12 and 13.
    for (int tag = 1; tag <= kReasonCount; ++tag) {
        // The form's own caption of the outpatient childcare reason.
        const QString caption = tag == kFirstFormBReason ? tr("Oupatient childcare") : SickLeaveCauseName(tag);
        auto* radio = Named(Tagged(new QRadioButton(caption, group), tag), QStringLiteral("RadioReason%1").arg(tag));
        // Form A is checked at first, so reasons 9 to 12 start disabled; SetFormType opens them
        // for form B.
        radio->setEnabled(tag < kFirstFormBReason);
        m_reasons << radio;
        layout->addWidget(radio, tag - 1, 0, 1, 3);
    }
    CheckTagged(m_reasons, kCauseOther);
    m_cxTextChildName = Named(new QLineEdit(group), QStringLiteral("cxTextChildName"));
    m_cxMaskChildNumber = Named(new QLineEdit(group), QStringLiteral("cxMaskChildNumber"));
    // Accepts a day from 01 to 31, a month from 01 to 12, two more digits, an optional hyphen and
    // five digits. It limits what is typed; setText, used when loading a row or taking a
    // relative's code, is not checked by it.
    m_cxMaskChildNumber->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("(0[1-9]|[12][0-9]|3[01])(0[1-9]|1[012])(\\d\\d)(-)?(\\d\\d\\d\\d\\d)")),
        m_cxMaskChildNumber));
    m_labelChildName = Named(NewFieldLabel(tr("Childs name:"), *m_cxTextChildName), QStringLiteral("LabelChildName"));
    m_labelChildNumber = Named(NewFieldLabel(tr("Childs securitynumber:"), *m_cxMaskChildNumber),
                               QStringLiteral("LabelChildNumber"));
    m_buttonGetChild = Named(new QPushButton(tr("Search"), group), QStringLiteral("ButtonGetChild"));
    connect(static_cast<QPushButton*>(m_buttonGetChild), &QPushButton::clicked, this,
            [this] { ReportingFailures([this] { ChooseChild(); }); });
    layout->addWidget(m_labelChildName, kReasonCount, 0);
    layout->addWidget(m_cxTextChildName, kReasonCount, 1, 1, 2);
    layout->addWidget(m_labelChildNumber, kReasonCount + 1, 0);
    layout->addWidget(m_cxMaskChildNumber, kReasonCount + 1, 1);
    layout->addWidget(m_buttonGetChild, kReasonCount + 1, 2);
    // The child's data belongs to form B, so these controls start disabled and follow SetFormType.
    for (QWidget* child : std::initializer_list<QWidget*>{m_labelChildName, m_cxTextChildName, m_labelChildNumber,
                                                          m_cxMaskChildNumber, m_buttonGetChild})
        child->setEnabled(false);
    return group;
}

QGroupBox* TfrmSickLeaveLvEdit::BuildPeriodGroup()
{
    auto* group = Named(new QGroupBox(tr("Period")), QStringLiteral("GroupPeriod"));
    auto* layout = new QGridLayout(group);
    // Each entry holds the address of a member pointer, so that the loop can create the picker and
    // store it in the right field.
    const std::tuple<TZVCustomDropDownMonthCalendar**, const char*, QString> pickers[] = {
        {&m_dateFirstDay, "DateFirstDay", tr("First day of disability")},
        {&m_dateStartDate, "DateStartDate", tr("Startdate")},
        {&m_dateEndDate, "DateEndDate", tr("&Enddate")}};
    int row = 0;
    // The frame becomes the event filter of these three pickers, which is how eventFilter sees the
    // keys that finish a relative date such as "+3". The row number is advanced after both label
    // and picker have used it.
    for (const auto& [picker, name, caption] : pickers) {
        *picker = Named(new TZVDropDownMonthCalendar(group), QString::fromLatin1(name));
        (*picker)->installEventFilter(this);
        layout->addWidget(Named(NewFieldLabel(caption, **picker), QStringLiteral("Label") + QString::fromLatin1(name)), row, 0);
        layout->addWidget(*picker, row++, 1);
    }
    return group;
}

QGroupBox* TfrmSickLeaveLvEdit::BuildReferralGroup()
{
    m_groupReferral = Named(new QGroupBox(tr("Referral")), QStringLiteral("GroupReferral"));
    m_dateForwardDate = Named(new TZVDropDownMonthCalendar(m_groupReferral), QStringLiteral("DateForwardDate"));
    // A referral is optional, so its date may stay empty; StoreRow then clears the field.
    m_dateForwardDate->SetAllowEmpty(true);
    m_cxMemoForward = Named(new QPlainTextEdit(m_groupReferral), QStringLiteral("cxMemoForward"));
    auto* layout = new QVBoxLayout(m_groupReferral);
    layout->addWidget(m_dateForwardDate);
    layout->addWidget(m_cxMemoForward);
    m_groupReferral->setEnabled(false);
    return m_groupReferral;
}

// Connects user input to the fields and to the modified mark. The radio buttons use clicked, which
// setChecked does not emit, so filling the frame from code does not run these handlers; the text
// and date signals also fire for changes from code and therefore need the idle check.
void TfrmSickLeaveLvEdit::ConnectModifying()
{
    // Changes made while the frame is busy filling itself are not the user's and must not mark it
    // as modified.
    const auto markIfIdle = [this] {
        if (IsIdle())
            MarkModified();
    };
    for (QRadioButton* radio : {m_radioLapaA, m_radioLapaB})
        connect(radio, &QRadioButton::clicked, this, [this, radio, markIfIdle] {
            SetFormType(radio == m_radioLapaB);
            markIfIdle();
        });
    for (QRadioButton* radio : m_reasons)
        connect(radio, &QRadioButton::clicked, this, [this, radio, markIfIdle] {
            // Passing true for `byUser` lets SetCause propose an end date for a pregnancy leave.
            SetCause(TagOf(radio), true);
            markIfIdle();
        });
    for (QRadioButton* radio : m_workStatus)
        connect(radio, &QRadioButton::clicked, this, [this, radio, markIfIdle] {
            m_workStatusValue = TagOf(radio);
            markIfIdle();
        });
    for (QRadioButton* radio : {m_radioFirstSickLeave, m_radioContinuation})
        connect(radio, &QRadioButton::clicked, this, [this, markIfIdle] {
            UpdateReizeControls();
            markIfIdle();
        });
    connect(m_dateFirstDay, &TZVCustomDropDownMonthCalendar::OnEditValueChanged, this, [this] {
        if (IsIdle())
            FirstDayChanged();
    });
    // Also skipped while SetFormType renews the ranges, so that a change of form is not taken for
    // a newly chosen start date.
    connect(m_dateStartDate, &TZVCustomDropDownMonthCalendar::OnEditValueChanged, this, [this] {
        if (IsIdle() && !m_switchingFormType)
            StartDateChanged();
    });
    // Runs without the idle check, so the preliminary diagnosis can be copied while a row is being
    // loaded too; ShowLoaded sets the final diagnosis afterwards for that reason.
    connect(m_frameDiagnosis1->ComboDiagnosis(), &QComboBox::currentTextChanged, this, [this] { PreliminaryDiagnosisChanged(); });
    for (TZVCustomDropDownMonthCalendar* picker : {m_dateEndDate, m_dateForwardDate})
        connect(picker, &TZVCustomDropDownMonthCalendar::OnEditValueChanged, this, markIfIdle);
    for (QLineEdit* edit : {m_cxMaskRegNumber, m_cxTextChildName, m_cxMaskChildNumber, m_frameDiagnosis1->EditDiagnosisCode(),
                            m_frameDiagnosis2->EditDiagnosisCode()})
        connect(edit, &QLineEdit::textChanged, this, markIfIdle);
    for (QComboBox* combo :
         {static_cast<QComboBox*>(m_cxComboContinueLapa), static_cast<QComboBox*>(m_frameDiagnosis1->ComboDiagnosis()),
          static_cast<QComboBox*>(m_frameDiagnosis2->ComboDiagnosis())})
        connect(combo, &QComboBox::currentTextChanged, this, markIfIdle);
    for (QPlainTextEdit* memo : {m_cxMemoForward, m_cxMemoComment})
        connect(memo, &QPlainTextEdit::textChanged, this, markIfIdle);
}

// Throws when the data module is absent or of another type, so callers can use the reference
// without a check.
TZVSickLeaveLvData& TfrmSickLeaveLvEdit::SickLeaveModule() const
{
    auto* module = qobject_cast<TZVSickLeaveLvData*>(DataModule());
    if (!module)
        throw Exception(QStringLiteral("The sick-leave editor has no sick-leave module"));
    return *module;
}

// The print default is applied in StartNew, and the two warning switches are read by
// ValidateSickLeave.
void TfrmSickLeaveLvEdit::LoadUserSettings(TRegItem& item)
{
    TZVDataRowEditFrame::LoadUserSettings(item);
    const TZVSickLeaveLvSettings settings = TZVSickLeaveLvSettings::InModuleItem(item);
    m_savePrint = settings.GetSavePrint();
    m_warnNoDiagnosis = settings.GetWarnNoDiagnosis();
    m_warnNoEmployer = settings.GetWarnNoEmployer();
}

void TfrmSickLeaveLvEdit::InitializeFrame()
{
    {
        // Filling the combo boxes changes their text, so the frame is kept busy for the time of
        // the load. The scope ends before the base class takes over.
        const TZVFrameBusyScope filling(*this);
        LoadDiagnosisLists();
    }
    TZVModuleParamCommand params(Params());
    // StartNew and ShowRow both branch on this flag, so it has to be settled before the base class
    // initializes the frame.
    m_extension = params.ViewState() == TViewState::vsNew && params.GetParamsText() == kExtendParameter;
    TZVDataRowEditFrame::InitializeFrame();
    const TZVFrameBusyScope busy(*this);
    // The group is found by the name that BuildFormGroup gives it, so the two names must agree.
    if (QWidget* group = findChild<QGroupBox*>(QStringLiteral("GroupLapa")); group->isEnabled())
        group->setFocus();
    // Set once more when the base class is done, so that the limits fit the form and dates now
    // shown. The start comes first because the end's range begins at the start date.
    UpdateStartDateRange();
    UpdateEndDateRange();
}

// Fetches the patient's contact and chronic diagnoses once and offers the same two lists in both
// diagnosis frames.
void TfrmSickLeaveLvEdit::LoadDiagnosisLists()
{
    const FacadeSession session = SickLeaveModule().Session();
    const int patientId = PartyPatientID();
    const int journalTypeId = Party()->JournalTypeID();
    const auto [contact, contactCodes] = FacadeProxy::Call(session, GetDiagnoses, patientId, journalTypeId,
                                                           PatientDiagnosesSource::kMaxRows,
                                                           PatientDiagnosesSource::kContactDiagnoses);
    const auto [chronic, chronicCodes] = FacadeProxy::Call(session, GetDiagnoses, patientId, journalTypeId,
                                                           PatientDiagnosesSource::kMaxRows,
                                                           PatientDiagnosesSource::kChronicDiagnoses);
    for (TFrameCertificateDiagnosis* frame : {m_frameDiagnosis1, m_frameDiagnosis2}) {
        frame->SetNoDateInCombo(true);
        // The data sets belong to this method, and the frames get plain pointers to them, so those
        // pointers must not be used after it returns.
        frame->FillDiagnoses({contact.get(), contactCodes.get()}, {chronic.get(), chronicCodes.get()});
    }
}

// A plain new certificate is left to the base class. An extension loads the certificate to be
// extended and then changes the caption and locks what must carry over.
void TfrmSickLeaveLvEdit::StartNew()
{
    m_labelRecno->hide();
    m_labelRecnoValue->hide();
    m_cbPrint->setChecked(m_savePrint);
    if (!m_extension) {
        TZVDataRowEditFrame::StartNew();
        return;
    }
    TZVModuleParamCommand params(Params());
    LoadRow(params.DataRowID(), -1);
    Strip()->hide();
    const QString caption = tr("Extend SickLeave (LV)");
    SetCaption(caption);
    // A form A chain that stays within its days goes on as form A from the same first day.
    const QDate firstDay = m_dateFirstDay->GetDate();
    // In an extension the end picker shows the day after the old end. With a first day of 1 March
    // and an old end of 5 March it holds 6 March, which is before 10 March, so the first day and
    // the continuation controls are locked.
    if (IsFormA() && m_dateEndDate->GetDate() < firstDay.addDays(kFormADays))
        for (QWidget* control : std::initializer_list<QWidget*>{m_radioFirstSickLeave, m_radioContinuation, m_cxMaskRegNumber,
                                                                m_cxComboContinueLapa, m_dateFirstDay})
            control->setEnabled(false);
}

// An extension has the new view state too, yet it must show the loaded certificate, hence the
// second condition.
void TfrmSickLeaveLvEdit::ShowRow(const DataSet& row)
{
    if (ViewState() == TViewState::vsNew && !m_extension)
        ShowNew();
    else
        ShowLoaded(row);
}

void TfrmSickLeaveLvEdit::ShowNew()
{
    // The default date comes from the party's data date and not from today's clock.
    const QDate workingDate = Party()->GetDataDate().date();
    for (TZVCustomDropDownMonthCalendar* picker : {m_dateFirstDay, m_dateStartDate, m_dateEndDate})
        picker->SetDate(workingDate);
    m_cxComboContinueLapa->setCurrentIndex(-1);
    m_cxMaskRegNumber->clear();
}

// Fills fields and controls from the row. The order matters: the form goes first because it
// switches controls on and off, the dates are set under open ranges, and the ranges are narrowed
// at the very end.
void TfrmSickLeaveLvEdit::ShowLoaded(const DataSet& row)
{
    // Employer and origin have no control in this frame; they are kept here so that StoreRow can
    // carry them into an extension.
    m_employerId = row.FieldByName(kEmployerID).AsInteger();
    m_employerName = Text(row, kEmployerName);
    m_originDataRowId = row.FieldByName(kOriginDataRowID).AsInteger();
    const bool formB = Text(row, kFormType) == kFormB;
    (formB ? m_radioLapaB : m_radioLapaA)->setChecked(true);
    // Needed because setChecked above does not run the click handler. The first switch to form B
    // also checks "Continuation", which the row's own value corrects further down.
    SetFormType(formB);

    m_sequence = row.FieldByName(kSequence).AsInteger();
    m_workStatusValue = row.FieldByName(kWorkStatus).AsInteger();
    // Passing false keeps a stored pregnancy leave from having its end date recalculated.
    SetCause(row.FieldByName(kCauseOfDisability).AsInteger(), false);
    // The stored dates stand as they are until the ranges follow them.
    for (TZVCustomDropDownMonthCalendar* picker : {m_dateFirstDay, m_dateStartDate, m_dateEndDate})
        ApplyRange(*picker, TDateRange{});
    const QDate firstDay = DateOf(row, kFirstDisabilityDate);
    const QDate end = DateOf(row, kEndDate);
    m_dateFirstDay->SetDate(firstDay);
    if (m_extension) {
        // The extension begins on the day after the old end: an end of 5 March gives 6 March for
        // both start and end.
        m_dateStartDate->SetDate(end.addDays(1));
        m_dateEndDate->SetDate(end.addDays(1));
    } else {
        m_dateStartDate->SetDate(DateOf(row, kStartDate));
        // Without a stored end date the picker is left alone, as for an open delivery leave.
        if (end.isValid())
            m_dateEndDate->SetDate(end);
    }

    m_dateForwardDate->SetDate(DateOf(row, kForwardDate));
    m_cxMemoForward->setPlainText(Text(row, kForwardTo));
    m_cxMaskChildNumber->setText(Text(row, kChildCodeNumber));
    m_cxTextChildName->setText(Text(row, kChildName));
    // The code goes in before the text, because a change of the preliminary text can copy both
    // into an empty final diagnosis. The final fields are set after that, so the row's values win
    // over the copy.
    m_frameDiagnosis1->EditDiagnosisCode()->setText(Text(row, kPreliminaryCode));
    m_frameDiagnosis1->ComboDiagnosis()->SetText(Text(row, kPreliminaryDiagnose));
    m_frameDiagnosis2->EditDiagnosisCode()->setText(Text(row, kSecondaryCode));
    m_frameDiagnosis2->ComboDiagnosis()->SetText(Text(row, kSecondaryDiagnose));
    m_cxMemoComment->setPlainText(Text(row, kComment));
    m_cxMaskRegNumber->setText(Text(row, kExtensionSeqID));

    SelectForm(*m_cxComboContinueLapa, Text(row, kExtensionType));
    // Whether the certificate is a continuation is not read from a flag; a stored sequence id
    // decides it.
    const bool continuation = !Text(row, kExtensionSeqID).isEmpty();
    (continuation ? m_radioContinuation : m_radioFirstSickLeave)->setChecked(true);
    m_cxMaskRegNumber->setEnabled(continuation);
    m_cxComboContinueLapa->setEnabled(continuation);

    TZVFrameData* frameData = FrameData();
    m_ownerIsCareProvider = frameData &&
                            frameData->GetUserByDataID(row.FieldByName(QStringLiteral("OwnedBy")).AsInteger()).ID() ==
                                Party()->CareLiable().ID();
    // When somebody else owns the extended certificate, the boxes show that certificate's own
    // number and form instead of the one it continued.
    if (m_extension && !m_ownerIsCareProvider) {
        m_cxMaskRegNumber->setText(QString::number(m_sequence));
        SelectForm(*m_cxComboContinueLapa, Text(row, kFormType));
    }
    // Comes after the continuation boxes are filled, because it may switch to form B and write
    // them again.
    if (m_extension)
        ApplyExtensionRules(row);

    // The fields were set without touching the buttons, so the buttons are brought in line here,
    // after the extension rules had their say.
    CheckTagged(m_workStatus, m_workStatusValue);
    CheckTagged(m_reasons, m_cause);
    m_labelRecnoValue->setText(QString::asprintf("%d", m_sequence));
    // During an extension the number at hand is that of the old certificate, so it is shown for
    // editing alone.
    const bool editing = ViewState() == TViewState::vsEdit;
    m_labelRecno->setVisible(editing);
    m_labelRecnoValue->setVisible(editing);
    // The ranges depend on the form and on both dates, so they are renewed once these are final.
    UpdateStartDateRange();
    UpdateEndDateRange();
}

// Moves an extension to form B when the old certificate has used up the form A days. With a first
// day of 1 March, an old end of 9 March returns early and stays on form A, while 10 March or later
// switches.
void TfrmSickLeaveLvEdit::ApplyExtensionRules(const DataSet& row)
{
    if (!IsFormA() || DateOf(row, kEndDate) < DateOf(row, kFirstDisabilityDate).addDays(kFormADays))
        return;
    ShowMessageDlg(tr("Only possible to make continuation as Lapa B"), MsgDlgType::mtWarning, mbOK);
    m_radioLapaB->setChecked(true);
    SetFormType(true);
    // With this button disabled the user cannot go back to form A, whose days are spent.
    m_radioLapaA->setEnabled(false);
    // SetFormType may have gone through UpdateReizeControls, which disables both boxes in an
    // extension and can preselect form "A". Enabling and filling them must therefore come after
    // it.
    m_cxMaskRegNumber->setEnabled(true);
    m_cxComboContinueLapa->setEnabled(true);
    m_cxMaskRegNumber->setText(Text(row, kExtensionSeqID));
    SelectForm(*m_cxComboContinueLapa, Text(row, kExtensionType));
}

// Brings everything that depends on the form in line, without touching the two form buttons. A
// reason of 9 or above that was already selected stays selected when the form goes back to A;
// PeriodProblem refuses it on saving.
void TfrmSickLeaveLvEdit::SetFormType(bool formB)
{
    m_formType = formB ? kFormB : kFormA;
    for (QRadioButton* reason : m_reasons)
        if (TagOf(reason) >= kFirstFormBReason)
            reason->setEnabled(formB);
    for (QWidget* child : std::initializer_list<QWidget*>{m_labelChildName, m_cxTextChildName, m_labelChildNumber,
                                                          m_cxMaskChildNumber, m_buttonGetChild, m_groupReferral})
        child->setEnabled(formB);
    {
        // The flag returns to its former value when the block is left, also through an exception.
        // While it is set, the date handlers do not take the new ranges for user input.
        const QScopedValueRollback switching(m_switchingFormType, true);
        UpdateStartDateRange();
        UpdateEndDateRange();
    }
    // The first switch to form B proposes a continuation. Later switches leave the user's choice
    // between first and continued certificate as it is.
    if (formB && !m_formBChosenBefore) {
        m_formBChosenBefore = true;
        m_radioContinuation->setChecked(true);
        // Called by hand, since checking the button from code does not emit clicked.
        UpdateReizeControls();
    }
}

// `byUser` tells a click from the loading of a row. A delivery leave is the one reason for which
// the end date may stay empty.
void TfrmSickLeaveLvEdit::SetCause(int cause, bool byUser)
{
    m_cause = cause;
    const bool delivery = cause == kCauseDelivery;
    if (m_dateEndDate->AllowEmpty() != delivery)
        m_dateEndDate->SetAllowEmpty(delivery);
    // A proposal for new certificates, which the user can still change: a start of 1 March gives
    // an end of 10 May, 70 days later.
    if (byUser && cause == kCausePregnancy && ViewState() == TViewState::vsNew)
        m_dateEndDate->SetDate(m_dateStartDate->GetDate().addDays(kPregnancyDays));
}

void TfrmSickLeaveLvEdit::UpdateReizeControls()
{
    const bool continuation = m_radioContinuation->isChecked();
    // In an extension the boxes follow from the extended certificate and stay closed here.
    const bool enabled = continuation && !m_extension;
    m_cxMaskRegNumber->setEnabled(enabled);
    m_cxComboContinueLapa->setEnabled(enabled);
    // Without a number yet, form "A" is preselected; once a number is there, the chosen form is
    // kept.
    if (continuation && m_cxMaskRegNumber->text().isEmpty())
        m_cxComboContinueLapa->setCurrentIndex(m_cxComboContinueLapa->findText(kFormA));
}

// On a new form A certificate that is not a continuation, the start date follows the first day. In
// the other cases the first day moves the limits and leaves the start to the ranges.
void TfrmSickLeaveLvEdit::FirstDayChanged()
{
    {
        // Setting the start date below can call StartDateChanged; the flag tells it not to write
        // the first day back.
        const QScopedValueRollback applying(m_applyingFirstDay, true);
        if (ViewState() == TViewState::vsNew && IsFormA() && !m_radioContinuation->isChecked() && !m_switchingFormType)
            m_dateStartDate->SetDate(m_dateFirstDay->GetDate());
        UpdateStartDateRange();
        // Goes second, because the end's range begins at the start date.
        UpdateEndDateRange();
    }
    MarkModified();
}

// The reverse of FirstDayChanged, under the same conditions: the first day follows a start date
// that the user picks.
void TfrmSickLeaveLvEdit::StartDateChanged()
{
    if (!m_applyingFirstDay && ViewState() == TViewState::vsNew && IsFormA() && !m_radioContinuation->isChecked()) {
        // With the first day's signals blocked, FirstDayChanged does not run, so the start range
        // has to be renewed here. A start of 5 March makes 5 March the first day and allows 5 to
        // 14 March.
        const QSignalBlocker quiet(m_dateFirstDay);
        m_dateFirstDay->SetDate(m_dateStartDate->GetDate());
        UpdateStartDateRange();
    }
    UpdateEndDateRange();
    MarkModified();
}

// Offers the preliminary diagnosis as the final one as long as the final one has neither text nor
// code. Once either is there it is not overwritten.
void TfrmSickLeaveLvEdit::PreliminaryDiagnosisChanged()
{
    QLineEdit& finalCode = *m_frameDiagnosis2->EditDiagnosisCode();
    TZVDiagnosPicker& finalText = *m_frameDiagnosis2->ComboDiagnosis();
    if (!finalText.Text().isEmpty() || !finalCode.text().isEmpty())
        return;
    finalText.SetText(m_frameDiagnosis1->ComboDiagnosis()->Text());
    finalCode.setText(m_frameDiagnosis1->EditDiagnosisCode()->text());
}

void TfrmSickLeaveLvEdit::UpdateStartDateRange()
{
    ApplyRange(*m_dateStartDate, StartDateRange(IsFormA(), m_dateFirstDay->GetDate()));
}

void TfrmSickLeaveLvEdit::UpdateEndDateRange()
{
    ApplyRange(*m_dateEndDate, EndDateRange(IsFormA(), m_dateFirstDay->GetDate(), m_dateStartDate->GetDate()));
}

// Sets limits and bold days on a picker's calendar. An invalid side of the range becomes one of
// the two outer dates.
void TfrmSickLeaveLvEdit::ApplyRange(TZVCustomDropDownMonthCalendar& picker, const TDateRange& range)
{
    // Narrowing the range may move the date; with signals blocked this neither starts the date
    // handlers nor marks the frame as modified.
    const QSignalBlocker quiet(&picker);
    TZVCustomMonthCalendar& calendar = *picker.Calendar();
    calendar.setDateRange(range.min.isValid() ? range.min : kEarliestDate, range.max.isValid() ? range.max : kLatestDate);
    // Takes the range as given and not the outer dates, so an open range has no bold days instead
    // of running on to the year 9999.
    calendar.SetBoldDays(BoldDays(IsFormA(), range));
    // The date is set again under the new limits. An empty picker is left out, so that an open end
    // stays open.
    if (!picker.IsDateEmpty())
        picker.SetDate(picker.GetDate());
}

// Turns a typed "+3" or "-2" into a date. The result is true when the key must be swallowed
// because a message was shown, and false when it may go on to the picker.
bool TfrmSickLeaveLvEdit::TakeRelativeDate(TZVCustomDropDownMonthCalendar& picker)
{
    bool isNumber = false;
    const std::optional<int> days = RelativeDays(picker.text(), isNumber);
    if (!days)
        return false;
    if (!isNumber) {
        ShowMessageDlg(tr("'%1' is not a valid integer value").arg(picker.text().trimmed()), MsgDlgType::mtError, mbOK);
        return true;
    }
    const TZVCustomMonthCalendar& calendar = *picker.Calendar();
    // Counts from the calendar's selected date, not from today: with 10 March selected, "+3" gives
    // 13 March.
    const QDate current = calendar.selectedDate();
    const QDate target = current.addDays(*days);
    // The calendar's own limits are used, which ApplyRange has set, so a relative date obeys the
    // same rules as a clicked one. Outside them the former date is put back in place of the typed
    // text.
    if (target < calendar.minimumDate() || target > calendar.maximumDate()) {
        ShowMessageDlg(tr("Entered date is outside allowed range."), MsgDlgType::mtWarning, mbOK);
        picker.SetDate(current);
        return true;
    }
    picker.SetDate(target);
    return false;
}

// Tab, Return and Enter finish the input in the three period pickers, so a relative date is worked
// out before the key takes effect. Everything else goes to the base class.
bool TfrmSickLeaveLvEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* picker = qobject_cast<TZVCustomDropDownMonthCalendar*>(watched);
        const bool takesKey = key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (picker && takesKey && (picker == m_dateFirstDay || picker == m_dateStartDate || picker == m_dateEndDate))
            return TakeRelativeDate(*picker);
    }
    return TZVDataRowEditFrame::eventFilter(watched, event);
}

void TfrmSickLeaveLvEdit::ChooseChild()
{
    const FacadeDataSet relatives = FacadeProxy::Call(SickLeaveModule().Session(), GetRelatives, PartyPatientID());
    TFormGetRelative dialog(this);
    dialog.FillRelatives(*relatives);
    // OK can be pressed without a focused line; the child's boxes then keep what they had, instead
    // of being emptied.
    if (dialog.exec() != QDialog::Accepted || !dialog.List()->currentItem())
        return;
    m_cxTextChildName->setText(dialog.FocusedName());
    m_cxMaskChildNumber->setText(dialog.FocusedCode());
}

// Returns -1 when the patient has no current employer, 0 when none was chosen, and otherwise the
// number put into `chosen`. The difference matters to ValidateSickLeave, which asks about a
// missing employer at 0 but not at -1.
int TfrmSickLeaveLvEdit::ChooseEmployers(QList<TCertificateEmployer>& chosen)
{
    const FacadeDataSet employers = FacadeProxy::Call(SickLeaveModule().Session(), GetEmployers, PartyPatientID());
    const QList<TCertificateEmployer> current = CurrentEmployers(*employers, CurrentClock().Now().date());
    if (current.isEmpty())
        return -1;
    // One main employer is taken without a dialog. A single employer that is not the main one
    // counts as not chosen, so `chosen` stays empty.
    if (current.size() == 1) {
        if (!current.first().main)
            return 0;
        chosen = current;
        return 1;
    }
    TFormSickLeaveGetEmployer dialog(this);
    dialog.FillEmployers(current);
    // Cancelling does not stop the save; it counts as choosing no employer.
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    chosen = dialog.CheckedEmployers();
    return int(chosen.size());
}

// "No" is the default button, and any answer other than "Yes" counts as no, so a save goes on
// after an explicit yes alone.
bool TfrmSickLeaveLvEdit::Ask(const QString& question) const
{
    return MessageDlgDefault(question, MsgDlgType::mtInformation, mbYesNo, mbNo, 0) == mrYes;
}

// Gathers the values now on screen for PeriodProblem, so that the rules need no access to the
// controls.
TCertificatePeriod TfrmSickLeaveLvEdit::Period() const
{
    return {.formA = IsFormA(),
            .cause = m_cause,
            .firstDay = m_dateFirstDay->GetDate(),
            .start = m_dateStartDate->GetDate(),
            .end = m_dateEndDate->GetDate(),
            .continuation = m_radioContinuation->isChecked(),
            .continuedSequence = m_cxMaskRegNumber->text(),
            .continuedForm = m_cxComboContinueLapa->currentText()};
}

// Returns false as soon as a question is declined or the period has a problem. Save calls it
// before it writes anything to the row.
bool TfrmSickLeaveLvEdit::ValidateSickLeave(int employerCount)
{
    // The final diagnosis is the one that counts here, and a code of nothing but spaces is treated
    // as missing.
    if (m_warnNoDiagnosis && m_frameDiagnosis2->EditDiagnosisCode()->text().trimmed().isEmpty() &&
        !Ask(tr("Diagnosis not stated. Save anyway?")))
        return false;
    if (m_warnNoEmployer && employerCount == 0 && !m_extension && !Ask(tr("Employer not selected. Save anyway?")))
        return false;
    if (const std::optional<QString> problem = PeriodProblem(Period())) {
        ShowMessageDlg(*problem, MsgDlgType::mtWarning, mbOK);
        return false;
    }
    return true;
}

// Writes the frame's values into a row that the caller has put into edit mode and posts
// afterwards.
void TfrmSickLeaveLvEdit::StoreRow(DataSet& row)
{
    row.FieldByName(kFormType).SetAsString(m_formType);
    row.FieldByName(kExtension).SetAsBoolean(m_extension);
    row.FieldByName(kWorkStatus).SetAsInteger(m_workStatusValue);
    row.FieldByName(kCauseOfDisability).SetAsInteger(m_cause);
    SetDate(row, kFirstDisabilityDate, m_dateFirstDay->GetDate());
    SetDate(row, kStartDate, m_dateStartDate->GetDate());
    // An open delivery leave keeps the end date it had.
    if (!m_dateEndDate->IsDateEmpty())
        SetDate(row, kEndDate, m_dateEndDate->GetDate());
    const bool continuation = m_radioContinuation->isChecked();
    // The boxes can still hold text after a change back to "First sickleave", so the button
    // decides whether it is stored or cleared.
    SetText(row, kExtensionSeqID, continuation ? m_cxMaskRegNumber->text() : QString());
    SetText(row, kExtensionType, continuation ? m_cxComboContinueLapa->currentText() : QString());
    SetDate(row, kForwardDate, m_dateForwardDate->GetDate());
    SetText(row, kForwardTo, m_cxMemoForward->toPlainText());
    // The child's boxes keep their text when form A disables them, so the fields are cleared by
    // form and not by what the boxes hold.
    SetText(row, kChildCodeNumber, IsFormA() ? QString() : m_cxMaskChildNumber->text());
    SetText(row, kChildName, IsFormA() ? QString() : m_cxTextChildName->text());
    SetText(row, kPreliminaryCode, m_frameDiagnosis1->EditDiagnosisCode()->text());
    SetText(row, kPreliminaryDiagnose, m_frameDiagnosis1->ComboDiagnosis()->Text());
    SetText(row, kSecondaryCode, m_frameDiagnosis2->EditDiagnosisCode()->text());
    SetText(row, kSecondaryDiagnose, m_frameDiagnosis2->ComboDiagnosis()->Text());
    SetText(row, kComment, NormalizeLineBreaks(m_cxMemoComment->toPlainText()));
    // The rest concerns an extension: its row is newly made, so origin and employer must come from
    // the values ShowLoaded kept. In the other modes the row's employer is not touched here.
    if (!m_extension)
        return;
    row.FieldByName(kOriginDataRowID).SetAsInteger(m_originDataRowId);
    if (m_employerId > 0) {
        row.FieldByName(kEmployerID).SetAsInteger(m_employerId);
        SetText(row, kEmployerName, m_employerName);
    }
}

// Makes a fresh row and copies the values over by field name, so `values` must have every field of
// a new row. The copy is returned posted; a caller that changes it has to call Edit again.
std::unique_ptr<DataSet> TfrmSickLeaveLvEdit::NewCertificateLike(const DataSet& values) const
{
    std::unique_ptr<DataSet> certificate = SickLeaveModule().Facade().NewDataRow();
    certificate->First();
    certificate->Edit();
    for (Field* field : certificate->Fields())
        field->SetValue(values.FieldByName(field->FieldName()).Value());
    certificate->Post();
    return certificate;
}

// Saves one certificate and signs it if signing is on. A result of 0 means that it was not stored.
int TfrmSickLeaveLvEdit::Store(DataSet& certificate)
{
    const FacadeSession session = SickLeaveModule().Session();
    const int dataRowId = SaveCertificate(session, certificate);
    // The server signs as the session's user, never as a signer the row names.
    if (dataRowId != 0 && SignWhenSaving()) {
        // Signing needs the row's version, so the certificate is read back after saving instead of
        // using the version in the local row.
        const FacadeDataSet saved = FacadeProxy::Call(session, GetSickLeave, dataRowId);
        FacadeProxy::Call(session, SignSickLeave, dataRowId, saved->FieldByName(QStringLiteral("Version")).AsInteger());
    }
    return dataRowId;
}

// The employers are chosen first because validation needs their number, and nothing is written
// until validation has passed. Returns true when the last store succeeded.
bool TfrmSickLeaveLvEdit::Save()
{
    const bool isNew = ViewState() == TViewState::vsNew;
    // One certificate per employer is made for a new form A that is not an extension. In the other
    // cases a single row is stored.
    const bool perEmployer = isNew && IsFormA() && !m_extension;
    QList<TCertificateEmployer> employers;
    const int employerCount = perEmployer ? ChooseEmployers(employers) : 0;
    if (!ValidateSickLeave(employerCount) || !Row() || Row()->IsEmpty())
        return false;
    // An extension is a new certificate; the extended one stays as it is.
    std::unique_ptr<DataSet> extension = m_extension ? SickLeaveModule().Facade().NewDataRow() : nullptr;
    // From here on the same steps serve both rows: the new one of an extension or the one the
    // frame has loaded.
    DataSet& certificate = extension ? *extension : *Row();
    TZVNoteEditFrame::Save();
    certificate.First();
    // Stamping and StoreRow both write fields, so they stand between Edit and Post.
    certificate.Edit();
    StampSavedRow(certificate, *Party(), *Strip(), isNew);
    StoreRow(certificate);
    certificate.Post();

    const bool print = m_cbPrint->isChecked();
    QList<TSavedCertificate> saved;
    int dataRowId = 0;
    if (perEmployer && !employers.isEmpty()) {
        // The filled row serves as a template: every chosen employer gets a separate copy with its
        // own id and name.
        for (const TCertificateEmployer& employer : employers) {
            const std::unique_ptr<DataSet> copy = NewCertificateLike(certificate);
            // The copy comes back posted, so it is opened again for the employer's fields.
            copy->Edit();
            copy->FieldByName(kEmployerID).SetAsInteger(employer.employerId);
            SetText(*copy, kEmployerName, employer.name);
            copy->Post();
            dataRowId = Store(*copy);
            // With three employers and a failure at the second, the first certificate remains
            // stored, the third is not tried, and the method returns false because the id is 0.
            if (dataRowId == 0)
                break;
            if (print)
                saved << TSavedCertificate{employer.name, dataRowId};
        }
    } else {
        // Reached also when an employer could have been chosen but the list is empty; the
        // certificate is then stored once and printed without an employer name.
        dataRowId = Store(certificate);
        // A new certificate is noted by its id and printed later from the stored row; an edited
        // one is printed at once from the row in hand.
        if (dataRowId != 0 && print && isNew)
            saved << TSavedCertificate{perEmployer ? QString() : m_employerName, dataRowId};
        else if (dataRowId != 0 && print)
            SickLeaveModule().PrintForm(certificate, IsFormA() ? m_employerName : QString(), m_extension, true);
    }
    const bool stored = dataRowId != 0;
    if (stored) {
        // A new certificate or an extension is announced under the id it just received, and after
        // several employers that is the last one. An edited row keeps its own id.
        PostRowSaved(isNew ? dataRowId : DataRowID());
        // Cleared after a successful store alone, so that a failed save leaves the frame marked as
        // modified.
        ClearModified();
    }
    // Printing comes after the row is announced and the mark cleared. The list is empty when
    // nothing was noted for printing.
    PrintSaved(saved);
    return stored;
}

// Reads each noted certificate again by its id, so the print shows the row as it was stored. An id
// that gives no row is skipped.
void TfrmSickLeaveLvEdit::PrintSaved(const QList<TSavedCertificate>& saved)
{
    const FacadeSession session = SickLeaveModule().Session();
    for (const TSavedCertificate& certificate : saved) {
        const FacadeDataSet row = FacadeProxy::Call(session, GetSickLeave, certificate.dataRowId);
        row->First();
        if (!row->IsEmpty())
            SickLeaveModule().PrintForm(*row, certificate.employer, m_extension, true);
    }
}

// Registers this class as the maker of the module's Edit frame.
bool RegisterSickLeaveLvEditFrame()
{
    SickLeaveLvFrameMakers::SetClass<TfrmSickLeaveLvEdit>(TSickLeaveLvFrame::Edit);
    return true;
}

} // namespace qor
