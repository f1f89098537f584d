#include "PupilAbsence_Edit.h"

#include "AbsenceFacade.h"
#include "AbsenceRows.h"
#include "Absence_Data.h"
#include "ClassAdminFacade.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "FieldLabel.h"
#include "HelpService.h"
#include "MessageDialogs.h"
#include "ModuleParamCommand.h"
#include "NoteToolBar.h"
#include "PatientFinder.h"
#include "UZVAddressCard.h"
#include "ZVAutoCorrection.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"
#include "ZVShadowPanel.h"
#include "ZvTerm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>

namespace qor {

namespace {

using namespace AbsenceFacade::Fields;

constexpr int kSaveTag = 7;
constexpr int kNoTerm = -1;

// Calendar days of an attendance row; an empty end bounds nothing.
struct AttendanceDays {
    QDate starts;
    QDate ends;

    explicit AttendanceDays(const DataSet& attendance)
        : starts(attendance.FieldByName(kStartDate).AsDateTime().date()),
          ends(attendance.FieldByName(kEndDate).IsNull() ? QDate() : attendance.FieldByName(kEndDate).AsDateTime().date())
    {
    }
    bool Contains(const QDate& day) const { return day >= starts && (ends.isNull() || day <= ends); }
};

QString AttendanceText(const DataSet& attendance)
{
    return FromToText(attendance) + QStringLiteral("  (") +
           attendance.FieldByName(ClassAdminFacade::Fields::kAddressName).AsString() + u' ' +
           attendance.FieldByName(ClassAdminFacade::Fields::kName).AsString() + u')';
}

// The absence dataset's cell, set to the value or cleared for an invalid one.
void SetOrClear(DataSet& row, const QString& field, const QVariant& value)
{
    Field& cell = row.FieldByName(field);
    if (value.isValid())
        cell.SetValue(value);
    else
        cell.Clear();
}

} // namespace

TfrmPupilAbsenceEdit::TfrmPupilAbsenceEdit(QWidget* owner)
    : TZVButtonsToolFrame(owner), m_btnSave(nullptr), m_cboAttendances(Named(new QComboBox, QStringLiteral("cboAttendances"))),
      m_cboOrsak(Named(new QComboBox, QStringLiteral("cboOrsak"))),
      m_cboAnmalt(Named(new QComboBox, QStringLiteral("cboAnmalt"))),
      m_cboDatumFom(Named(new TZVDropDownMonthCalendar, QStringLiteral("cboDatumFom"))),
      m_cboDatumTom(Named(new TZVDropDownMonthCalendar, QStringLiteral("cboDatumTom"))),
      m_txtHours(Named(new QLineEdit, QStringLiteral("txtHours"))),
      m_memComment(Named(new QPlainTextEdit, QStringLiteral("memComment"))),
      m_patientCard(Named(new TZVPatientAddressCard, QStringLiteral("PatientCard1"))),
      m_btnSearch(Named(new QPushButton(tr("&Find...")), QStringLiteral("btnSearch")))
{
    SetCaption(tr("New PupilAbsence"));
    SetModuleId(TModuleID::miAbsence);
    SetHelpContext(this, kHelpContext);
    AddCloseButton(*ToolBar(), QStringLiteral("btnAvbryt"), tr("Cancel"));
    m_btnSave = AddTextToolButton(*ToolBar(), QStringLiteral("btnSave"), tr("&Save"));
    SetToolButtonTag(*m_btnSave, kSaveTag);
    m_btnSave->setEnabled(false);
    connect(m_btnSave, &QToolButton::clicked, this, [this] {
        ReportingFailures([this] {
            if (Save())
                CloseFrame();
        });
    });
    connect(m_btnSearch, &QPushButton::clicked, this, [this] { ReportingFailures([this] { btnSearchClick(); }); });
    (new QVBoxLayout(BackPanel()))->addWidget(CreateInputPanel());
    InitPatientAddressCard(*m_patientCard);
}

TfrmPupilAbsenceEdit::~TfrmPupilAbsenceEdit() = default;

QWidget* TfrmPupilAbsenceEdit::CreateInputPanel()
{
    auto* panel = Named(new QWidget(BackPanel()), QStringLiteral("pnlBack"));
    m_cboDatumTom->SetAllowEmpty(true);
    m_cboDatumTom->Clear();
    m_cboDatumFom->SetDate(Today());
    m_txtHours->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,3}")), m_txtHours));
    AutoCorrection().Attach(m_memComment);
    const auto changed = [this] {
        if (!m_loading)
            MarkModified();
    };
    connect(m_cboOrsak, &QComboBox::currentIndexChanged, this, changed);
    connect(m_cboAnmalt, &QComboBox::currentIndexChanged, this, changed);
    connect(m_cboDatumFom, &TZVDropDownMonthCalendar::OnChange, this, changed);
    connect(m_cboDatumTom, &TZVDropDownMonthCalendar::OnChange, this, changed);
    connect(m_txtHours, &QLineEdit::textChanged, this, changed);
    connect(m_memComment, &QPlainTextEdit::textChanged, this, changed);
    connect(m_cboAttendances, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_loading)
            return;
        m_chosenAttendance = index >= 0 ? m_cboAttendances->itemData(index).toInt() : 0;
        MarkModified();
        UpdateButtons();
    });

    auto* layout = new QGridLayout(panel);
    layout->addWidget(m_patientCard, 0, 0, 1, 2);
    layout->addWidget(m_btnSearch, 0, 2, Qt::AlignTop);
    const auto addLabelled = [&](int row, const char* name, const QString& text, QWidget* control) {
        auto* label = Named(NewFieldLabel(text, *control), QString::fromLatin1(name));
        layout->addWidget(label, row, 0);
        layout->addWidget(control, row, 1, 1, 2);
    };
    addLabelled(1, "lblSchoolAttendance", tr("School attendances:"), m_cboAttendances);
    addLabelled(2, "Label2", tr("Cause:"), m_cboOrsak);
    addLabelled(3, "Label3", tr("Reported by:"), m_cboAnmalt);
    addLabelled(4, "Label4", tr("From:"), m_cboDatumFom);
    addLabelled(5, "Label5", tr("To:"), m_cboDatumTom);
    addLabelled(6, "lblHours", tr("Hours:"), m_txtHours);
    addLabelled(7, "Label6", tr("Comment:"), m_memComment);
    return panel;
}

TZVAbsenceData& TfrmPupilAbsenceEdit::Module() const
{
    return AbsenceModuleOf(*this);
}

void TfrmPupilAbsenceEdit::InitializeFrame()
{
    TZVToolFrame::InitializeFrame();
    ApplyCommand();
}

void TfrmPupilAbsenceEdit::ApplyCommand()
{
    TZVModuleParamCommand params(Params());
    m_loading = true;
    if (ViewState() == TViewState::vsEdit) {
        m_absenceId = params.DataRowID();
        ParamDate(params.ParamList().GetDecodedLine(0));
        LoadTermLists();
        LoadAbsence(m_absenceId);
        SetCaption(tr("Edit PupilAbsence"));
        m_patientCard->setEnabled(false);
        m_btnSearch->setEnabled(false);
    } else if (ViewState() == TViewState::vsNew) {
        m_absenceId = 0;
        const ContainerType kind = Party() ? Party()->GetContainerType() : ContainerType::ctNone;
        if (kind == ContainerType::ctCasebook || kind == ContainerType::ctPatientAdm) {
            // A new absence from the mini panel carries no pupil: the casebook's patient it is.
            LoadAttendances(params.DataRowID() > 0 ? params.DataRowID() : PartyPatientID());
            m_btnSearch->setEnabled(false);
        }
        NewAbsence();
        LoadTermLists();
    }
    m_loading = false;
    UpdateButtons();
}

void TfrmPupilAbsenceEdit::LoadTermLists()
{
    const FacadeSession session = Module().Session();
    const auto fill = [](QComboBox& list, DataSet& terms) {
        list.clear();
        list.addItem(QString(), kNoTerm);
        for (terms.First(); !terms.Eof(); terms.Next())
            list.addItem(terms.FieldByName(kTermName).AsString(), terms.FieldByName(kTermId).AsInteger());
        list.setCurrentIndex(-1);
    };
    fill(*m_cboOrsak, *FacadeProxy::Call(session, AbsenceFacade::GetCauseTerms));
    fill(*m_cboAnmalt, *FacadeProxy::Call(session, AbsenceFacade::GetReportedByTerms));
}

void TfrmPupilAbsenceEdit::NewAbsence()
{
    m_absence = FacadeProxy::Call(Module().Session(), AbsenceFacade::NewAbsence);
    m_absence->First();
    if (m_absence->IsEmpty())
        m_absence->Append();
    else
        m_absence->Edit();
}

void TfrmPupilAbsenceEdit::LoadAbsence(int absenceId)
{
    const TZVFrameBusyScope busy(*this);
    m_absence = FacadeProxy::Call(Module().Session(), AbsenceFacade::GetAbsence, absenceId);
    m_absence->First();
    if (m_absence->IsEmpty())
        return;
    m_chosenAttendance = m_absence->FieldByName(kSaid).AsInteger();
    m_cboDatumFom->SetDate(m_absence->FieldByName(kStartDate).AsDateTime().date());
    if (const Field& ends = m_absence->FieldByName(kEndDate); !ends.IsNull())
        m_cboDatumTom->SetDate(ends.AsDateTime().date());
    SelectTerm(*m_cboOrsak, m_absence->FieldByName(kCause).Value());
    SelectTerm(*m_cboAnmalt, m_absence->FieldByName(kReportedBy).Value());
    m_memComment->setPlainText(m_absence->FieldByName(kComment).AsString());
    m_txtHours->setText(m_absence->FieldByName(kHours).AsString());
    LoadAttendances(m_absence->FieldByName(kPatientId).AsInteger());
}

// A stored term no longer offered is added from the session's term cache, so that saving keeps it.
void TfrmPupilAbsenceEdit::SelectTerm(QComboBox& list, const QVariant& termId)
{
    const int id = termId.isValid() ? termId.toInt() : 0;
    if (id <= 0)
        return;
    int index = -1;
    for (int i = 0; i < list.count(); ++i)
        if (list.itemData(i).toInt() == id)
            index = i;
    if (index < 0) {
        const TzvTerm* term = SessionFrameData().GetTerm(id);
        list.addItem(term ? term->termName : QString(), id);
        index = list.count() - 1;
    }
    list.setCurrentIndex(index);
}

void TfrmPupilAbsenceEdit::LoadAttendances(int patientId)
{
    const bool wasLoading = m_loading;
    m_loading = true;
    m_cboAttendances->clear();
    const std::unique_ptr<DataSet> attendances = FacadeProxy::Call(Module().Session(), ClassAdminFacade::GetPupilAttendances,
                                                                   patientId, 0);
    if (attendances->IsEmpty()) {
        m_loading = wasLoading;
        ShowMessageDlg(tr("This pupil has no school attendance"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    attendances->First();
    FillPatientAddressCard(*m_patientCard, SessionFrameData().GetPatient(
                                               attendances->FieldByName(ClassAdminFacade::Fields::kPatientId).AsInteger()));
    int current = -1;
    for (; !attendances->Eof(); attendances->Next()) {
        m_cboAttendances->addItem(AttendanceText(*attendances),
                                  attendances->FieldByName(ClassAdminFacade::Fields::kSAID).AsInteger());
        if (AttendanceDays(*attendances).Contains(Today()))
            current = m_cboAttendances->count() - 1;
    }
    const int index = ViewState() == TViewState::vsEdit ? m_cboAttendances->findData(m_chosenAttendance) : current;
    if (ViewState() == TViewState::vsEdit)
        m_btnSearch->hide();
    m_cboAttendances->setCurrentIndex(index);
    if (index >= 0)
        m_chosenAttendance = m_cboAttendances->itemData(index).toInt();
    m_loading = wasLoading;
    UpdateButtons();
}

void TfrmPupilAbsenceEdit::btnSearchClick()
{
    const int patientId = ChooseOnePatientID(true);
    if (!patientId)
        return;
    m_chosenAttendance = 0;
    LoadAttendances(patientId);
}

void TfrmPupilAbsenceEdit::WriteFields()
{
    DataSet& row = *m_absence;
    if (row.State() == DataSetState::Browse)
        row.Edit();
    row.FieldByName(kSaid).SetAsInteger(m_chosenAttendance);
    row.FieldByName(kStartDate).SetAsDateTime(m_cboDatumFom->GetDate().startOfDay());
    SetOrClear(row, kEndDate, m_cboDatumTom->IsDateEmpty() ? QVariant() : QVariant(m_cboDatumTom->GetDate().startOfDay()));
    const auto writeTerm = [&row](const QComboBox& list, const QString& idField, const QString& textField) {
        const bool none = list.currentIndex() < 1;
        SetOrClear(row, idField, none ? QVariant() : list.currentData());
        SetOrClear(row, textField, none ? QVariant() : QVariant(list.currentText()));
    };
    writeTerm(*m_cboOrsak, kCause, kCauseText);
    writeTerm(*m_cboAnmalt, kReportedBy, kReportedByText);
    row.FieldByName(kComment).SetAsString(m_memComment->toPlainText().trimmed());
    SetOrClear(row, kHours, m_txtHours->text().isEmpty() ? QVariant() : QVariant(m_txtHours->text().toInt()));
}

bool TfrmPupilAbsenceEdit::Refused(const QString& message)
{
    ShowMessageDlg(message, MsgDlgType::mtInformation, mbOK);
    return false;
}

bool TfrmPupilAbsenceEdit::Save()
{
    TZVToolFrame::Save();
    if (!m_absence || m_chosenAttendance <= 0)
        return false;
    if (m_cboDatumFom->GetDate().isNull())
        throw Exception(tr("'%1' is not a valid date").arg(m_cboDatumFom->text()));
    WriteFields();
    const QDate starts = m_cboDatumFom->GetDate();
    const QDate ends = m_cboDatumTom->IsDateEmpty() ? QDate() : m_cboDatumTom->GetDate();
    if (!ends.isNull() && starts > ends)
        return Refused(tr("Start date can not be greater then end date"));
    const FacadeSession session = Module().Session();
    const std::unique_ptr<DataSet> attendance = FacadeProxy::Call(session, ClassAdminFacade::GetPupilAttendance,
                                                                  m_chosenAttendance);
    attendance->First();
    if (!attendance->IsEmpty()) {
        const AttendanceDays days(*attendance);
        if (!days.Contains(starts))
            return Refused(tr("Start date is not within school attendance"));
        if (!ends.isNull() && !days.Contains(ends))
            return Refused(tr("End date is not within school attendance"));
    }
    const std::unique_ptr<DataSet> sameStart = FacadeProxy::Call(session, AbsenceFacade::GetAbsencesByStartDate,
                                                                 m_chosenAttendance, starts);
    sameStart->First();
    if (!sameStart->IsEmpty() && sameStart->FieldByName(kSchoolAbsenceId).AsInteger() != m_absenceId)
        return Refused(tr("Absence already entered with this start date"));
    m_absence->Post();
    FacadeProxy::Call(session, AbsenceFacade::SaveAbsence, *m_absence);
    m_absence->AcceptChanges();
    if (ViewState() == TViewState::vsEdit)
        PostDataRowChanged(m_absenceId);
    else
        PostDataRowAdded();
    ClearModified();
    return true;
}

void TfrmPupilAbsenceEdit::UpdateButtons()
{
    m_btnSave->setEnabled(m_chosenAttendance > 0);
}

} // namespace qor
