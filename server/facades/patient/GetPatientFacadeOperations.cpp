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
    dispatcher.Register(facade::FindByCodeNumber, PatientsByCodeNumber);
    dispatcher.Register(facade::SearchPatientList, PatientsByName);
    dispatcher.Register(facade::FindByFormerCodeNumber, PatientsByFormerCodeNumber);
    dispatcher.Register(facade::FindByBirthDate, PatientsByBirthDate);
    dispatcher.Register(facade::GetCodeNumberTypes, CodeNumberTypesResult);
    dispatcher.Register(facade::GetRecentPatientList, GetRecentPatientList);
    dispatcher.Register(facade::RegisterRecentPatient, RegisterRecentPatient);
    dispatcher.Register(facade::IsRegisterAvailable, IsRegisterAvailable);
    dispatcher.Register(facade::GetRegisterPatientAttributes, GetRegisterPatientAttributes);
}

} // namespace qor
