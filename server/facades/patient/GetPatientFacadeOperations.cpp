#include "GetPatientFacadeOperations.h"

#include "CallContext.h"
#include "Clock.h"
#include "Dispatcher.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "PatientSearch.h"
#include "PersonRegister.h"
#include "RecentPatients.h"
#include "Rights.h"
#include "SharedLookups.h"
#include "SqlQuery.h"

namespace qor {

namespace {

constexpr auto kCoClass = QLatin1StringView("GetPatient");

QDate ArgDate(const QCborArray& args, qsizetype index)
{
    return ArgDateTime(args, index).date();
}

QCborArray GetJournalTypes(CallContext& context, const QCborArray& args)
{
    const int unitId = ArgInt(args, 0);
    RequireUnitMember(context, unitId);
    return UnitJournalTypesResult(context.Db(), unitId);
}

QCborArray FindByCodeNumber(CallContext& context, const QCborArray& args)
{
    return PatientsByCodeNumber(context.Db(), ArgString(args, 0));
}

QCborArray SearchPatientList(CallContext& context, const QCborArray& args)
{
    return PatientsByName(context.Db(), ArgString(args, 0), ArgDate(args, 1), ArgInt(args, 2));
}

QCborArray FindByFormerCodeNumber(CallContext& context, const QCborArray& args)
{
    return PatientsByFormerCodeNumber(context.Db(), ArgString(args, 0));
}

QCborArray FindByBirthDate(CallContext& context, const QCborArray& args)
{
    return PatientsByBirthDate(context.Db(), ArgDate(args, 0));
}

QCborArray GetCodeNumberTypes(CallContext& context, const QCborArray&)
{
    return CodeNumberTypesResult(context.Db());
}

QCborArray GetRecentPatientList(CallContext& context, const QCborArray& args)
{
    const int count = ArgInt(args, 0);
    const int unitId = ArgInt(args, 1);
    RequireUnitMember(context, unitId);
    return RecentPatientsResult(context.Db(), unitId, count);
}

QCborArray RegisterRecentPatient(CallContext& context, const QCborArray& args)
{
    const int patientId = ArgInt(args, 0);
    const int unitId = ArgInt(args, 1);
    RequireUnitMember(context, unitId);
    RecordRecentPatient(context.Db(), unitId, patientId, Now());
    return {};
}

QCborArray IsRegisterAvailable(CallContext& context, const QCborArray&)
{
    return {ConfiguredPersonRegister(context.Db()).has_value()};
}

QCborArray GetRegisterPatientAttributes(CallContext& context, const QCborArray& args)
{
    const QString codeNumber = ArgString(args, 0);
    const std::optional<PersonRegisterConfig> config = ConfiguredPersonRegister(context.Db());
    if (!config)
        return {QString()};
    context.SetReplyAfterCommit(
        [config = *config, codeNumber] { return QCborArray{PersonRegisterClient(config).PatientAttributes(codeNumber)}; });
    return {};
}

} // namespace

void RegisterGetPatientFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(kCoClass, QStringLiteral("GetJournalTypes"), GetJournalTypes, TicketCheck::Required, FacadeAccess::Read);
    dispatcher.Register(kCoClass, QStringLiteral("FindByCodeNumber"), FindByCodeNumber, TicketCheck::Required, FacadeAccess::Read);
    dispatcher.Register(kCoClass, QStringLiteral("SearchPatientList"), SearchPatientList, TicketCheck::Required, FacadeAccess::Read);
    dispatcher.Register(kCoClass, QStringLiteral("FindByFormerCodeNumber"), FindByFormerCodeNumber, TicketCheck::Required, FacadeAccess::Read);
    dispatcher.Register(kCoClass, QStringLiteral("FindByBirthDate"), FindByBirthDate, TicketCheck::Required, FacadeAccess::Read);
    dispatcher.Register(kCoClass, QStringLiteral("GetCodeNumberTypes"), GetCodeNumberTypes, TicketCheck::Required, FacadeAccess::Read);
    dispatcher.Register(kCoClass, QStringLiteral("GetRecentPatientList"), GetRecentPatientList, TicketCheck::Required, FacadeAccess::Read);
    dispatcher.Register(kCoClass, QStringLiteral("RegisterRecentPatient"), RegisterRecentPatient);
    dispatcher.Register(kCoClass, QStringLiteral("IsRegisterAvailable"), IsRegisterAvailable);
    dispatcher.Register(kCoClass, QStringLiteral("GetRegisterPatientAttributes"), GetRegisterPatientAttributes);
}

} // namespace qor
