/*
 * Holds and changes the working context of an economy view: module, cash register, cash session
 * and the paying parties. Commands fill in the module and register, OpenSession then joins or
 * starts the register's session, and LoadPatient fills the patient together with rebates, codes
 * and default payer. The setters build on state left by earlier calls: SetRelative needs
 * Patient.PatientID, OpenSession needs EcCashRegID, and rebates and codes are fetched only when
 * EcModuleID is set. Records are cleared before they are refilled, so values of a previous party
 * do not mix with the new ones.
 */
#include "ThisEcSession.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "DateUtils.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"
#include "AddressFacade.h"
#include "EditPatientFacade.h"
#include "MessageDialogs.h"
#include "OpenModuleCommand.h"
#include "PatientAddressFields.h"
#include "PartyServices.h"

#include <QCoreApplication>

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

// These values are written to the event type field of session events, and HasLogOnEvent finds
// stored events by them, so they must keep matching the stored data.
constexpr int kOpeningEvent = 1;
constexpr int kBalanceEvent = 2;
constexpr int kLogOnEvent = 8;
constexpr int kStartUpChangeEvent = 101;

std::unique_ptr<DataSet> EmptyDataSet()
{
    return std::make_unique<DataSet>();
}

// The parameter as a number; nothing when it is absent or no number.
std::optional<int> NumberParam(const TZVOpenModuleCommand& command, const QString& name)
{
    const TZVParamList& params = command.ParamCommand().ParamList();
    if (params.IndexOfParam(name) < 0)
        return std::nullopt;
    bool ok = false;
    // " 12 " gives 12, while "12a", an empty text or a number too large for an int gives nothing.
    const int value = params.GetParam(name).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Whole years from the birth date to the day, counted by year of birth or in mean-length years.
int AgeAt(const QDate& birthDate, const QDate& day, bool byYearOfBirth)
{
    // Someone born on 31 December 2010 counts as 14 throughout 2024 this way, although the 14th
    // birthday is still to come for most of that year.
    if (byYearOfBirth)
        return day.year() - birthDate.year();
    return WholeMeanYears(double(birthDate.daysTo(day)));
}

// With childAge 17 and elderlyAge 65, age 17 gives 1, 18 gives 0 and 65 gives 2. The elderly test
// comes last and wins where both limits apply.
quint8 AgeStatusOf(int age, int childAge, int elderlyAge)
{
    quint8 status = 0;
    if (childAge > 0 && childAge >= age)
        status = 1;
    if (elderlyAge > 0 && age >= elderlyAge)
        status = 2;
    return status;
}

// Walks the events from the start and stops at the first match, so the dataset's position is
// changed.
bool HasLogOnEvent(DataSet& events, int userId)
{
    for (events.First(); !events.Eof(); events.Next())
        if (events.FieldByName(kEventType).AsInteger() == kLogOnEvent && events.FieldByName(kUserID).AsInteger() == userId)
            return true;
    return false;
}

} // namespace

// The three datasets start as empty objects rather than null because the accessors dereference
// them unchecked. The frame data is kept by reference and must outlive the session.
TThisEcSession::TThisEcSession(IFrameDataServices& frameData)
    : m_frameData(frameData), m_patientRebates(EmptyDataSet()), m_patientCodes(EmptyDataSet()), m_moduleCodeRules(EmptyDataSet())
{
}

// Defined here, where DataSet is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TThisEcSession::~TThisEcSession() = default;

FacadeSession TThisEcSession::Facade() const
{
    return m_frameData.Facade();
}

void TThisEcSession::SetModuleCodeRules(std::unique_ptr<DataSet> rules)
{
    // The old dataset is destroyed here, so references obtained from ModuleCodeRules before become
    // invalid. The new one must not be null.
    m_moduleCodeRules = std::move(rules);
}

void TThisEcSession::SetPatientRebates(std::unique_ptr<DataSet> rebates)
{
    m_patientRebates = std::move(rebates);
}

void TThisEcSession::ClearCompany()
{
    // Resetting the record would also reset the flag, so it is carried across.
    const bool isPreset = Company.IsPreset;
    Company = {};
    Company.IsPreset = isPreset;
}

void TThisEcSession::ClearRelative()
{
    Relative = {};
}

void TThisEcSession::ClearPatient()
{
    Patient = {};
    GroupRegistration = false;
    m_patientRebates = EmptyDataSet();
    m_patientCodes = EmptyDataSet();
    ClearRelative();
    // A company set with isPreset false was not derived from the patient and survives the change
    // of patient.
    if (Company.IsPreset)
        ClearCompany();
}

// The module fields are left alone, so another register of the same module can be chosen
// afterwards.
void TThisEcSession::ClearCashRegister()
{
    EcCashRegID = 0;
    EcCashRegName.clear();
    TrSessionID = 0;
    IsOpen = false;
}

QDate TThisEcSession::GetWorkDate() const
{
    return WorkDate.isValid() ? WorkDate.date() : CurrentClock().Now().date();
}

bool TThisEcSession::ReadCommandParams(const TZVOpenModuleCommand& command)
{
    const TZVParamList& params = command.ParamCommand().ParamList();
    // An absent or unreadable number leaves the member as it was, so values set earlier in the
    // session stay in force.
    if (const auto addressId = NumberParam(command, QStringLiteral("AddressID")))
        Company.AddressID = *addressId;
    if (const auto moduleId = NumberParam(command, QStringLiteral("EcModuleID")))
        EcModuleID = qint16(*moduleId);
    EcModuleName = params.GetParam(QStringLiteral("EcModuleName"));
    if (params.IndexOfParam(QStringLiteral("AddressName")) >= 0)
        Company.Name = params.GetParam(QStringLiteral("AddressName"));
    if (const auto cashRegId = NumberParam(command, QStringLiteral("EcCashRegID")))
        EcCashRegID = *cashRegId;
    EcCashRegName = params.GetParam(QStringLiteral("EcCashRegName"));
    if (const auto sessionId = NumberParam(command, QStringLiteral("SessionID")))
        TrSessionID = *sessionId;
    // The module may also stem from before this command. On false the values read above stay in
    // the session.
    if (EcModuleID <= 0)
        return false;
    m_moduleCodeRules = FacadeProxy::Call(Facade(), GetEcModuleCodeRules, int(EcModuleID));
    return true;
}

void TThisEcSession::OpenSession(int userId)
{
    const FacadeSession facade = Facade();
    // An id above 0 means that the register already has an open session, which is joined below.
    const auto [openId, openStart] = FacadeProxy::Call(facade, GetOpenCashSession, EcCashRegID);
    // The time is taken once, so a new session's start and its events carry the same stamp.
    const QDateTime now = CurrentClock().Now();
    const FacadeDataSet events = FacadeProxy::Call(facade, NewSessionEvents);
    // The lambda reads TrSessionID at the time of each call, so the member must hold the right
    // session id before an event is appended.
    const auto appendEvent = [&](int eventType, qint64 amount) {
        events->Append();
        events->FieldByName(kTrSessionID).SetValue(TrSessionID);
        events->FieldByName(kEcCashRegID).SetValue(EcCashRegID);
        events->FieldByName(kEventDate).SetValue(now);
        events->FieldByName(kEventType).SetValue(eventType);
        events->FieldByName(kUserID).SetValue(userId);
        events->FieldByName(kAmount).SetAsCurrencyRaw(amount);
        events->Post();
    };
    if (openId > 0) {
        TrSessionID = openId;
        Start = openStart;
        // The stored events are only searched. A new log-on goes into the separate events dataset,
        // so the save call receives that one row alone.
        const FacadeDataSet stored = FacadeProxy::Call(facade, GetSessionEvents, openId);
        if (!HasLogOnEvent(*stored, m_frameData.LoginUser().ID())) {
            appendEvent(kLogOnEvent, 0);
            FacadeProxy::Call(facade, SaveSessionEvents, *events);
        }
        IsOpen = true;
        return;
    }
    // Both amounts stay 0 when the register has no earlier session, and then neither is recorded.
    qint64 balance = 0;
    qint64 change = 0;
    if (const int last = FacadeProxy::Call(facade, GetLastCashSessionID, EcCashRegID); last > 0) {
        const FacadeDataSet previous = FacadeProxy::Call(facade, GetSessionEvents, last);
        balance = SumRegisterEvents(*previous);
        change = SumChangeEvents(*previous);
    }
    const FacadeDataSet session = FacadeProxy::Call(facade, NewCashSession);
    session->Append();
    session->FieldByName(kStart).SetValue(now);
    session->FieldByName(kEcCashRegID).SetValue(EcCashRegID);
    session->Post();
    // The session is saved before its events because the id returned by the server is what links
    // them to it.
    TrSessionID = FacadeProxy::Call(facade, SaveCashSession, *session);
    Start = now;
    appendEvent(kOpeningEvent, 0);
    // Zero amounts get no event. With a balance but no change fund, three events are saved:
    // opening, balance and log-on.
    if (balance != 0)
        appendEvent(kBalanceEvent, balance);
    if (change != 0)
        appendEvent(kStartUpChangeEvent, change);
    appendEvent(kLogOnEvent, 0);
    FacadeProxy::Call(facade, SaveSessionEvents, *events);
    // Set only after the events are saved; an error passed out of a facade call above skips it.
    IsOpen = true;
}

void TThisEcSession::SetCompany(int addressId, bool isPreset)
{
    // Returning before ClearCompany keeps the present company for an id of 0 or less. SetRelative
    // differs: it clears first.
    if (addressId <= 0)
        return;
    // An id the register does not know therefore ends with AddressID 0, which PrintedPayer uses to
    // detect a failed lookup.
    ClearCompany();
    const FacadeDataSet address = FacadeProxy::Call(Facade(), AddressFacade::GetAddress, addressId);
    address->First();
    if (address->IsEmpty())
        return;
    const auto text = [&address](QLatin1StringView field) { return address->FieldByName(QString(field)).AsString(); };
    namespace fields = AddressFacade::Fields;
    Company.AddressID = address->FieldByName(QString(fields::kAddressID)).AsInteger();
    Company.Name = text(fields::kName);
    Company.State = text(fields::kState);
    Company.Country = text(fields::kCountry);
    Company.City = text(fields::kCity);
    Company.ZipCode = text(fields::kZipCode);
    Company.Address1 = text(fields::kAddress1);
    Company.Address2 = text(fields::kAddress2);
    Company.PhoneNumber = text(fields::kPhoneNumber);
    Company.IsPreset = isPreset;
}

void TThisEcSession::SetRelative(int relativeId)
{
    ClearRelative();
    if (relativeId <= 0)
        return;
    // The list is fetched for Patient.PatientID, so that member must be set before this call. A
    // relative of another patient is not found and the record stays empty.
    const FacadeDataSet relatives = FacadeProxy::Call(Facade(), GetPatientRelatives, Patient.PatientID);
    if (!relatives->Locate(kRelativeID, relativeId))
        return;
    const auto text = [&relatives](const QString& field) { return relatives->FieldByName(field).AsString(); };
    // The values follow the member order of TRelativeRecord; after the id all are strings, so a
    // swapped pair would still compile.
    Relative = {relativeId,     text(kName),     text(kState),    text(kCountry),     text(kCity),
                text(kZipCode), text(kAddress1), text(kAddress2), text(kPhoneNumber), text(kCareOf)};
}

void TThisEcSession::LoadPatient(int patientId, int childAge, int elderlyAge, int codesRequired, bool ageByYearOfBirth)
{
    // Clearing first means that the refusal below leaves no data of the previous patient behind.
    ClearPatient();
    const FacadeSession facade = Facade();
    const FacadeDataSet addresses = FacadeProxy::Call(facade, EditPatientFacade::GetPatientAddresses, patientId);
    // Only domiciled addresses count, and the first of them supplies the patient's address and the
    // codes checked below.
    addresses->SetFilter([](const Record& row) { return row[PatientAddressFields::kPatientAddressesDomiciled].AsBoolean(); });
    addresses->SetFiltered(true);
    addresses->First();
    const auto address = [&addresses](const char* field) {
        return addresses->FieldByName(QString::fromLatin1(field)).AsString();
    };
    // The emptiness test must come first, since the address lambda reads the current row. Values
    // of codesRequired other than 1 skip the check.
    if (codesRequired == 1 && (addresses->IsEmpty() || address("StateCode").isEmpty() || address("DistrictCode").isEmpty())) {
        MessageDlgWithCaption(QCoreApplication::translate("Economy", "Get patient"),
                              QCoreApplication::translate("Economy", "Selected patient lacks the mandatory state code "
                                                                     "and/or district code"),
                              MsgDlgType::mtInformation, mbOK, mbOK, 0);
        return;
    }
    const FacadeDataSet patient = FacadeProxy::Call(facade, GetEcPatient, patientId);
    patient->First();
    // Without a module both datasets stay the empty ones set by ClearPatient.
    if (EcModuleID > 0) {
        m_patientRebates = FacadeProxy::Call(facade, GetPatientRebates, int(EcModuleID), patientId);
        m_patientCodes = FacadeProxy::Call(facade, GetPatientModuleCodes, int(EcModuleID), patientId);
    }
    if (!addresses->IsEmpty()) {
        Patient.Address1 = address("Address1");
        Patient.Address2 = address("Address2");
        Patient.ZipCode = address("ZipCode");
        Patient.City = address("City");
        Patient.State = address("State");
        Patient.District = address("District");
        Patient.CityCode = address("CityCode");
        Patient.StateCode = address("StateCode");
        Patient.DistrictCode = address("DistrictCode");
        Patient.CareOf = address("CareOf");
    }
    const FacadeDataSet payer = FacadeProxy::Call(facade, GetPatientDefaultPayer, patientId);
    // PatientID has to be filled before the default payer is handled, because SetRelative looks up
    // the relatives by it.
    Patient.PatientID = patient->FieldByName(kPatientID).AsInteger();
    Patient.Name = patient->FieldByName(kName).AsString();
    Patient.CodeNumberType = patient->FieldByName(kCodeNumberType).AsString();
    Patient.PhoneNumber = patient->FieldByName(kPhoneNumber).AsString();
    if (!payer->IsEmpty()) {
        payer->First();
        SetRelative(payer->FieldByName(kRelativeID).AsInteger());
        // The flag true marks the company as derived from this patient, so the next ClearPatient
        // removes it. A payer row without a company id leaves the company untouched.
        SetCompany(payer->FieldByName(kAddressID).AsInteger(), true);
    }
    const QDate birthDate = patient->FieldByName(kBirthDate).AsDateTime().date();
    // Type "C", in either case, identifies the patient by code number; other types use the birth
    // date. Without a valid birth date Identity stays empty for them.
    if (Patient.CodeNumberType.toUpper() == QStringLiteral("C"))
        Patient.Identity = patient->FieldByName(kCodeNumber).AsString();
    else if (birthDate.isValid())
        Patient.Identity = DateToShortStr(birthDate);
    // The age is taken on the clock's current date, not on WorkDate. Without a valid birth date
    // AgeStatus stays 0.
    if (birthDate.isValid())
        Patient.AgeStatus = AgeStatusOf(AgeAt(birthDate, CurrentClock().Now().date(), ageByYearOfBirth), childAge, elderlyAge);
}

} // namespace qor
