/*
 * Holds the state of an economy session: module, cash register, patient, company and the open
 * register session. ReadCommandParams fills it from the command that opens the module, and the
 * clearing methods reset one part each. OpenSession needs EcCashRegID to be set, then joins the
 * register's open session or starts a new one that carries over the sums of the last. Server calls
 * get their access data from the frame data through Facade.
 */
#include "ThisEcSession.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"
#include "OpenModuleCommand.h"
#include "PartyServices.h"

namespace qor {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

namespace {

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
    const int value = params.GetParam(name).trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Moves the dataset's cursor, which stays on the matching row when one is found.
bool HasLogOnEvent(DataSet& events, int userId)
{
    for (events.First(); !events.Eof(); events.Next())
        if (events.FieldByName(kEventType).AsInteger() == kLogOnEvent && events.FieldByName(kUserID).AsInteger() == userId)
            return true;
    return false;
}

} // namespace

// The datasets start out empty rather than null, so they can be read before anything is loaded.
TThisEcSession::TThisEcSession(IFrameDataServices& frameData)
    : m_frameData(frameData), m_patientRebates(EmptyDataSet()), m_patientCodes(EmptyDataSet()),
      m_moduleCodeRules(EmptyDataSet())
{
}

TThisEcSession::~TThisEcSession() = default;

// Built anew on each call from the frame data, so it carries the ticket and unit of that moment.
FacadeSession TThisEcSession::Facade() const
{
    return {m_frameData.ServerName(), m_frameData.Ticket(), m_frameData.UnitID()};
}

void TThisEcSession::SetModuleCodeRules(std::unique_ptr<DataSet> rules)
{
    m_moduleCodeRules = std::move(rules);
}

// The preset mark outlives the clearing, so ClearPatient will clear the company again the next
// time.
void TThisEcSession::ClearCompany()
{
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
    // A company that is not preset does not depend on the patient and is kept for the next one.
    if (Company.IsPreset)
        ClearCompany();
}

// The session id and open mark belong to the register and go with it. The module stays chosen.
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

// A number that is absent or unreadable leaves the present value alone. The result is false when
// no positive module id is known afterwards, in which case the code rules are not fetched and the
// earlier ones stay.
bool TThisEcSession::ReadCommandParams(const TZVOpenModuleCommand& command)
{
    const TZVParamList& params = command.ParamCommand().ParamList();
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
    if (EcModuleID <= 0)
        return false;
    m_moduleCodeRules = FacadeProxy::Call(Facade(), GetEcModuleCodeRules, int(EcModuleID));
    return true;
}

// One time stamp serves the session's start and all its events. Events are collected in a local
// dataset and saved in one call at the end of either path.
void TThisEcSession::OpenSession(int userId)
{
    const FacadeSession facade = Facade();
    const auto [openId, openStart] = FacadeProxy::Call(facade, GetOpenCashSession, EcCashRegID);
    const QDateTime now = CurrentClock().Now();
    const FacadeDataSet events = FacadeProxy::Call(facade, NewSessionEvents);
    // TrSessionID is captured by reference and read when an event is added, so it must hold the
    // right id before the first call.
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
        const FacadeDataSet stored = FacadeProxy::Call(facade, GetSessionEvents, openId);
        // Joining a session again adds no second log-on event for a user who already has one
        // there.
        if (!HasLogOnEvent(*stored, m_frameData.LoginUser().ID())) {
            appendEvent(kLogOnEvent, 0);
            FacadeProxy::Call(facade, SaveSessionEvents, *events);
        }
        IsOpen = true;
        return;
    }
    qint64 balance = 0;
    qint64 change = 0;
    // A register without an earlier session has no last id, and both sums stay 0.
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
    // The session is saved before its events because they need the id that the server returns.
    TrSessionID = FacadeProxy::Call(facade, SaveCashSession, *session);
    Start = now;
    appendEvent(kOpeningEvent, 0);
    // Zero sums get no event. A balance with no change gives the event types 1, 2 and 8, in that
    // order.
    if (balance != 0)
        appendEvent(kBalanceEvent, balance);
    if (change != 0)
        appendEvent(kStartUpChangeEvent, change);
    appendEvent(kLogOnEvent, 0);
    FacadeProxy::Call(facade, SaveSessionEvents, *events);
    IsOpen = true;
}

} // namespace qor
