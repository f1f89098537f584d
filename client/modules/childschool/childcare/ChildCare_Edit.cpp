/*
 * Edits one child's registration at a child care centre: patient, centre, responsible, dates and
 * comment. The base class drives the sequence: at initialization it calls NewRecord() or
 * LoadControls(), then FillEntryList() and AfterInitialize(), and later the entry hooks and
 * UpdateOwnToolBar(). The centre id kept by the base decides which centre is chosen and whose
 * responsibles are fetched, so it has to be set before either list is filled. Saving copies the
 * controls into the base's row, posts it locally and sends it through the facade, whose refusals
 * become messages.
 */
#include "ChildCare_Edit.h"

#include "ChildCareFacade.h"
#include "ChildCare_Data.h"
#include "ControlHelpers.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "PatientFinder.h"
#include "UZVAddressCard.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

namespace qor {

namespace {

using namespace ChildCareFacade::Fields;
namespace facade = ChildCareFacade;

// The values match the members of TEditTexts by position, and all but the help context are
// strings, so two swapped ones would still compile.
TfrmChildCareEditBase::TEditTexts RegistrationTexts()
{
    return {QObject::tr("New child care centre"),
            QObject::tr("Edit child care centre"),
            TfrmChildCareEdit::kHelpContext,
            QStringLiteral("ButtonNew"),
            QStringLiteral("ButtonRemove"),
            QStringLiteral("cboChildCareCenter"),
            QObject::tr("Do you want to inactivate the selected child care centre?")};
}

} // namespace

TfrmChildCareEdit::TfrmChildCareEdit(QWidget* owner, TZVBusDispatcher& bus)
    : TfrmChildCareEditBase(TChildCareKind::ckCentreRegistration, RegistrationTexts(), owner, bus)
{
    m_patientCard = Named(new TZVPatientAddressCard(this), QStringLiteral("PatientAddressCard"));
    InitPatientAddressCard(*m_patientCard);
    m_patientCard->setMinimumHeight(100);
    m_btnPatient = Named(new QPushButton(tr("&Find..."), this), QStringLiteral("btnPatient"));
    AddFormRow(QString(), m_btnPatient);
    AddFormRow(QString(), m_patientCard);
    // The base has created the date fields without placing them; the order of these calls is the
    // order of the rows on the form.
    AddFormRow(tr("From:"), &FromDate());
    AddFormRow(tr("To:"), &ToDate());
    AddEntryRow(tr("Child care centre:"));
    m_cboResponsible = Named(new QComboBox(this), QStringLiteral("cboResponsible"));
    AddFormRow(tr("Responsible(s):"), m_cboResponsible);
    AddCommentRow(tr("Comment:"));
    connect(m_btnPatient, &QPushButton::clicked, this, &TfrmChildCareEdit::FindPatient);
    // Needs the list that AddEntryRow() has just created. The two conditions keep refills and
    // initialization from counting as a choice of the user.
    connect(&EntryList(), &QComboBox::currentIndexChanged, this, [this] {
        if (IsIdle() && Initialized())
            CentreChosen();
    });
    connect(m_cboResponsible, &QComboBox::currentIndexChanged, this, [this] { ChangedData(); });
}

// Without a patient in the party m_cardPatientId stays 0, and UpdateOwnToolBar() keeps Save
// disabled until FindPatient() supplies one.
void TfrmChildCareEdit::NewRecord()
{
    ReplaceRowData(FacadeProxy::Call(Module().Session(), facade::NewCentreRegistration));
    if (PartyPatientID() > 0)
        SetPatient(PartyPatientID());
}

// The centre id comes first because FillResponsibles() asks for the responsibles of EntryID(). The
// name is kept for FillEntryList(), which runs later and may need it for a centre missing from its
// data.
void TfrmChildCareEdit::LoadControls(const DataSet& row)
{
    SetEntryID(row.FieldByName(kChildCareCentralID).AsInteger());
    m_centreName = row.FieldByName(kChildCareCentralName).AsString();
    SetPatient(row.FieldByName(kPatientID).AsInteger());
    m_rowPersonId = row.FieldByName(kPersonID).AsInteger();
    FillResponsibles(m_rowPersonId);
}

void TfrmChildCareEdit::AfterInitialize()
{
    // The patient can be searched for only in a user container and only for a new registration;
    // otherwise the button is hidden and the focus goes to the centre list.
    const bool find = Party() && Party()->GetContainerType() == ContainerType::ctUser && ViewState() == TViewState::vsNew;
    m_btnPatient->setVisible(find);
    if (find && m_btnPatient->isEnabled())
        m_btnPatient->setFocus();
    else if (EntryList().isEnabled())
        EntryList().setFocus();
}

void TfrmChildCareEdit::FillEntryList()
{
    const TZVFrameBusyScope busy(*this);
    QComboBox& list = EntryList();
    list.clear();
    const FacadeSession session = Module().Session();
    std::unique_ptr<DataSet> centres = FacadeProxy::Call(session, facade::GetUnitCentres, session.unitId);
    // A unit without centres of its own is offered the whole register.
    if (centres->IsEmpty())
        centres = Register();
    centres->SetSort(QStringLiteral("Name ASC"));
    bool listed = false;
    for (centres->First(); !centres->Eof(); centres->Next()) {
        const int id = centres->FieldByName(kAddressId).AsInteger();
        const bool own = id == EntryID();
        // An inactive centre is listed only while editing the registration that uses it. With
        // EntryID() 12 and both 12 and 15 inactive, vsEdit lists 12 and leaves out 15.
        if (centres->FieldByName(kActive).AsBoolean() || (ViewState() == TViewState::vsEdit && own)) {
            list.addItem(centres->FieldByName(kName).AsString(), id);
            listed = listed || own;
        }
    }
    // Guarantees that ChooseEntry() finds the current centre; it would otherwise fall back to the
    // first entry and silently change the registration.
    if (EntryID() > 0 && !listed)
        list.addItem(m_centreName, EntryID());
    // Qt selects the first item added to an empty combo box, so without this a new registration
    // would open with a centre nobody chose.
    list.setCurrentIndex(-1);
    if (EntryID() < 1) {
        m_cboResponsible->clear();
        return;
    }
    ChooseEntry(EntryID());
    ShowAddress();
}

// The row's own responsible is asked for again, so that returning to the centre where that person
// is listed selects the person once more.
void TfrmChildCareEdit::CentreChosen()
{
    m_cboResponsible->clear();
    SetEntryID(ChosenEntryID());
    ShowAddress();
    const Field* person = RowData() && !RowData()->IsEmpty() ? &RowData()->FieldByName(kPersonID) : nullptr;
    FillResponsibles(person ? person->AsInteger() : 0);
    MarkModified();
}

void TfrmChildCareEdit::FillResponsibles(int personId)
{
    const TZVFrameBusyScope busy(*this);
    m_cboResponsible->clear();
    // The blank entry carries id 0, which SaveRow() stores as null, just as it does when nothing
    // is selected.
    m_cboResponsible->addItem(QString(), 0);
    if (EntryID() > 0) {
        const std::unique_ptr<DataSet> responsibles = FacadeProxy::Call(Module().Session(), facade::GetCentreResponsibles,
                                                                        EntryID());
        for (responsibles->First(); !responsibles->Eof(); responsibles->Next()) {
            const int id = responsibles->FieldByName(kPersonID).AsInteger();
            // An inactive responsible stays selectable only when it is the person asked for.
            if (responsibles->FieldByName(kActive).AsBoolean() || id == personId)
                m_cboResponsible->addItem(responsibles->FieldByName(kName).AsString(), id);
        }
    }
    // Id 0 is not looked up, since it would match the blank entry. Nothing is selected then, nor
    // when the person does not belong to this centre.
    const int chosen = personId > 0 ? m_cboResponsible->findData(personId) : -1;
    m_cboResponsible->setCurrentIndex(chosen);
}

// Only withdraws the permission the common rules may have given; it does not enable Save itself.
void TfrmChildCareEdit::UpdateOwnToolBar()
{
    if (EntryList().currentText().isEmpty() || m_cardPatientId < 1)
        SaveButton().setEnabled(false);
}

// The base has already stored the new id. CentreChosen() is called directly because the refill is
// not taken as a choice, and the address and responsibles must follow the new centre.
void TfrmChildCareEdit::EntryAdded(int, const QString& name)
{
    m_centreName = name;
    FillEntryList();
    CentreChosen();
    UpdateButtons();
}

void TfrmChildCareEdit::EntryRemoved()
{
    // With the id at 0 the refill selects nothing and empties the responsibles. An id left in
    // place would bring the removed centre back by its name.
    SetEntryID(0);
    FillEntryList();
    MarkModified();
    UpdateButtons();
}

void TfrmChildCareEdit::SetPatient(int patientId)
{
    m_cardPatientId = patientId;
    FillPatientAddressCard(*m_patientCard, SessionFrameData().GetPatient(patientId));
}

void TfrmChildCareEdit::FindPatient()
{
    // A result of 0 means no patient was chosen and keeps the present one.
    const int patientId = ChooseOnePatientID(true);
    if (!patientId)
        return;
    SetPatient(patientId);
    ChangedData();
}

bool TfrmChildCareEdit::Save()
{
    // Runs on each way out of the method, including the early returns below.
    const auto cleared = qScopeGuard([this] { ClearModified(); });
    if (m_cardPatientId < 1) {
        MessageDlgDefault(tr("No patient selected"), MsgDlgType::mtConfirmation, mbOK, mbOK, 0);
        if (m_btnPatient->isVisible() && m_btnPatient->isEnabled())
            m_btnPatient->setFocus();
        return false;
    }
    if (EntryList().currentIndex() < 0) {
        MessageDlgDefault(tr("No child care center entered"), MsgDlgType::mtConfirmation, mbOK, mbOK, 0);
        return false;
    }
    TZVToolFrame::Save();
    return SaveRow();
}

bool TfrmChildCareEdit::SaveRow()
{
    DataSet& row = EditedRow();
    row.FieldByName(kPatientID).SetAsInteger(m_cardPatientId);
    row.FieldByName(kStartDate).SetAsDateTime(FromDate().GetDate().startOfDay());
    const int personId = m_cboResponsible->currentIndex() >= 0 ? m_cboResponsible->currentData().toInt() : 0;
    row.FieldByName(kPersonID).SetValue(personId > 0 ? QVariant(personId) : QVariant());
    row.FieldByName(kEndDate).SetValue(ToDate().IsDateEmpty() ? QVariant() : QVariant(ToDate().GetDate().startOfDay()));
    row.FieldByName(kChildCareCentralID).SetAsInteger(ChosenEntryID());
    row.FieldByName(kComment).SetAsString(Comment().toPlainText());
    // The row is posted before the facade call, so after a refusal it still holds the values, and
    // the next attempt edits it instead of appending a second one.
    row.Post();
    try {
        FacadeProxy::Call(Module().Session(), facade::SaveCentreRegistration, row);
    } catch (const EOleException& error) {
        // Two refusals get a text of their own; other codes show the server's message. Exceptions
        // of other types pass on to the caller.
        const int code = FacadeErrorCode(error.ErrorCode());
        if (code == facade::kOverlappingRegistrationCode)
            MessageDlgDefault(tr("Start/end date overlapps a previous child care center registration"),
                              MsgDlgType::mtConfirmation, mbOK, mbOK, 0);
        else if (code == facade::kStartAfterEndCode)
            MessageDlgDefault(tr("Start date can not be later then end date"), MsgDlgType::mtConfirmation, mbOK, mbOK, 0);
        else
            MessageDlgDefault(tr("An error occured while saving: ") + error.Message(), MsgDlgType::mtError, mbOK, mbOK, 0);
        return false;
    }
    AnnounceSaved();
    return true;
}

} // namespace qor
