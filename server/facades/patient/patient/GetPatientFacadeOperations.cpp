/*
 * Connects the operation names of GetPatient to the functions that answer them. The dispatcher
 * calls the patient searches and the code number types directly, while the wrappers here add what
 * those calls need besides: a membership check before unit data is read or written, or a reply put
 * off until the commit.
 */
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

// Asks the outside register only after the commit, so waiting for it doesn't keep the transaction
// open. The lambda copies the configuration and the code number because it runs when this function
// has already returned.
QCborArray GetRegisterPatientAttributes(CallContext& context, const QString& codeNumber)
{
    const std::optional<PersonRegisterConfig> config = ConfiguredPersonRegister(context.Db());
    // Without a register the reply is still one text, an empty one, not an empty array.
    if (!config)
        return {QString()};
    context.SetReplyAfterCommit(
        [config = *config, codeNumber] { return QCborArray{PersonRegisterClient(config).PatientAttributes(codeNumber)}; });
    // Only a placeholder: the lambda above makes the reply.
    return {};
}

} // namespace

// Tells that a configuration is stored; the register itself isn't contacted.
bool IsRegisterAvailable(CallContext& context)
{
    return ConfiguredPersonRegister(context.Db()).has_value();
}

void RegisterGetPatientFacade(Dispatcher& dispatcher)
{
    namespace facade = GetPatientFacade;
    // Finding a patient searches the register every unit shares; the lists are the unit's.
    dispatcher.Register(facade::GetJournalTypes, FacadeCaller::UnitData, GetJournalTypes);
    dispatcher.Register(facade::FindByCodeNumber, FacadeCaller::AnyUser, PatientsByCodeNumber);
    dispatcher.Register(facade::SearchPatientList, FacadeCaller::AnyUser, PatientsByName);
    dispatcher.Register(facade::FindByFormerCodeNumber, FacadeCaller::AnyUser, PatientsByFormerCodeNumber);
    dispatcher.Register(facade::FindByBirthDate, FacadeCaller::AnyUser, PatientsByBirthDate);
    dispatcher.Register(facade::GetCodeNumberTypes, FacadeCaller::AnyUser, CodeNumberTypesResult);
    dispatcher.Register(facade::GetRecentPatientList, FacadeCaller::UnitData, GetRecentPatientList);
    dispatcher.Register(facade::RegisterRecentPatient, FacadeCaller::UnitData, RegisterRecentPatient);
    dispatcher.Register(facade::IsRegisterAvailable, FacadeCaller::AnyUser, IsRegisterAvailable);
    dispatcher.Register(facade::GetRegisterPatientAttributes, FacadeCaller::AnyUser, GetRegisterPatientAttributes);
}

} // namespace qor
