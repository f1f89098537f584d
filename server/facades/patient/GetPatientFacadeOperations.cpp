#include "GetPatientFacadeOperations.h"

#include "CallContext.h"
#include "Clock.h"
#include "Dispatcher.h"
#include "GetPatientFacade.h"
#include "LookupRows.h"
#include "PatientSearch.h"
#include "PersonRegister.h"
#include "RecentPatients.h"
#include "Rights.h"
#include "SharedLookups.h"
#include "SqlQuery.h"

namespace qor {

namespace {

QCborArray GetJournalTypes(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    return UnitJournalTypesResult(context.Db(), unitId);
}

QCborArray FindByCodeNumber(CallContext& context, const QString& codeNumber)
{
    return PatientsByCodeNumber(context.Db(), codeNumber);
}

QCborArray SearchPatientList(CallContext& context, const QString& name, const QDate& birthDate, int maxHits)
{
    return PatientsByName(context.Db(), name, birthDate, maxHits);
}

QCborArray FindByFormerCodeNumber(CallContext& context, const QString& codeNumber)
{
    return PatientsByFormerCodeNumber(context.Db(), codeNumber);
}

QCborArray FindByBirthDate(CallContext& context, const QDate& birthDate)
{
    return PatientsByBirthDate(context.Db(), birthDate);
}

QCborArray GetCodeNumberTypes(CallContext& context)
{
    return CodeNumberTypesResult(context.Db());
}

QCborArray GetRecentPatientList(CallContext& context, int count, int unitId)
{
    RequireUnitMember(context, unitId);
    return RecentPatientsResult(context.Db(), unitId, count);
}

void RegisterRecentPatient(CallContext& context, int patientId, int unitId)
{
    RequireUnitMember(context, unitId);
    RecordRecentPatient(context.Db(), unitId, patientId, Now());
}

QCborArray GetRegisterPatientAttributes(CallContext& context, const QString& codeNumber)
{
    const std::optional<PersonRegisterConfig> config = ConfiguredPersonRegister(context.Db());
    if (!config)
        return {QString()};
    context.SetReplyAfterCommit(
        [config = *config, codeNumber] { return QCborArray{PersonRegisterClient(config).PatientAttributes(codeNumber)}; });
    return {};
}

} // namespace

bool IsRegisterAvailable(CallContext& context)
{
    return ConfiguredPersonRegister(context.Db()).has_value();
}

void RegisterGetPatientFacade(Dispatcher& dispatcher)
{
    namespace facade = GetPatientFacade;
    dispatcher.Register(facade::GetJournalTypes, GetJournalTypes);
    dispatcher.Register(facade::FindByCodeNumber, FindByCodeNumber);
    dispatcher.Register(facade::SearchPatientList, SearchPatientList);
    dispatcher.Register(facade::FindByFormerCodeNumber, FindByFormerCodeNumber);
    dispatcher.Register(facade::FindByBirthDate, FindByBirthDate);
    dispatcher.Register(facade::GetCodeNumberTypes, GetCodeNumberTypes);
    dispatcher.Register(facade::GetRecentPatientList, GetRecentPatientList);
    dispatcher.Register(facade::RegisterRecentPatient, RegisterRecentPatient);
    dispatcher.Register(facade::IsRegisterAvailable, IsRegisterAvailable);
    dispatcher.Register(facade::GetRegisterPatientAttributes, GetRegisterPatientAttributes);
}

} // namespace qor
