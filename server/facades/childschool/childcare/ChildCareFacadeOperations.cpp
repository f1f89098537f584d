/*
 * Connects the child care operations to the functions that carry them out, each under the
 * FacadeCaller level it is registered with. The three record kinds share one set of handlers: a
 * template captures the function that returns the kind's descriptor and hands that descriptor on
 * with the arguments of the call. The handlers keep no data between calls; what they work on comes
 * from the CallContext and the arguments. Lists, registers and unit settings are registered one by
 * one, directly or through a small lambda.
 */
#include "ChildCareFacadeOperations.h"

#include "CallContext.h"
#include "ChildCareFacade.h"
#include "ChildCareRecords.h"
#include "ChildCareRegisters.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "FacadeError.h"

#include <QCborValue>

namespace qor {

namespace {

// The operations every record kind has, by the kind's descriptors.
template <typename NewOp, typename GetOp, typename VersionOp, typename VersionsOp, typename SaveOp, typename DeleteOp,
          typename PatientOp>
void RegisterRecordKind(Dispatcher& dispatcher, const ChildCareRecordKind& (*kind)(), const NewOp& newRows, const GetOp& get,
                        const VersionOp& version, const VersionsOp& versions, const SaveOp& save, const DeleteOp& remove,
                        const PatientOp& patientRows)
{
    // The lambdas hold the function pointer and not the descriptor, so the kind is fetched when a
    // call comes in and registering builds none. This operation reads no stored record, so it does
    // without the UnitData level of the others.
    dispatcher.Register(newRows, FacadeCaller::AnyUser, [kind](CallContext& context) { return NewRecordRows(context, kind()); });
    dispatcher.Register(get, FacadeCaller::UnitData,
                        [kind](CallContext& context, const QString& itemId) { return RecordRows(context, kind(), itemId); });
    dispatcher.Register(version, FacadeCaller::UnitData, [kind](CallContext& context, const QString& itemId, int number) {
        return RecordVersionRows(context, kind(), itemId, number);
    });
    dispatcher.Register(versions, FacadeCaller::UnitData, [kind](CallContext& context, const QString& itemId) {
        return RecordVersionsRows(context, kind(), itemId);
    });
    // SaveRecord moves the row cursor, so it needs the data set itself and not a const view. The
    // number returned is the version it stored.
    dispatcher.Register(save, FacadeCaller::UnitData, [kind](CallContext& context, const std::unique_ptr<DataSet>& rows) {
        return SaveRecord(context, kind(), *rows);
    });
    dispatcher.Register(remove, FacadeCaller::UnitData,
                        [kind](CallContext& context, const QString& itemId) { DeleteRecord(context, kind(), itemId); });
    dispatcher.Register(patientRows, FacadeCaller::UnitData,
                        [kind](CallContext& context, int patientId) { return PatientRecordRows(context, kind(), patientId); });
}

template <typename Op>
void RegisterActivation(Dispatcher& dispatcher, const Op& operation, ChildCareRegister kind)
{
    // The id is an address id whichever register is meant; only the captured kind tells centres,
    // schools and care places apart.
    dispatcher.Register(operation, FacadeCaller::Administrator, [kind](CallContext& context, int addressId, bool active) {
        SetRegisterActive(context, kind, addressId, active);
    });
}

// Gives each listed registration the same responsible, which adds one version per registration.
// The ids arrive as untyped CBOR values, so each one is tested before use.
void SetResponsible(CallContext& context, int responsibleId, const QCborArray& itemIds)
{
    // The access check sits in SetRegistrationResponsible, which an empty list never reaches, so
    // the rights are noted as dealt with here.
    if (itemIds.isEmpty())
        context.NoteRightsChecked(); // no registration to change
    for (const QCborValue& itemId : itemIds) {
        // A number or a null in the list is answered with the same code as an unknown key.
        if (!itemId.isString())
            throw FacadeError(ChildCareFacade::kRecordMissingCode);
        SetRegistrationResponsible(context, itemId.toString(), responsibleId);
    }
}

} // namespace

void RegisterChildCareFacade(Dispatcher& dispatcher)
{
    namespace facade = ChildCareFacade;
    // The operations must come in the template's order: new, get, version, versions, save, delete,
    // patient. The handlers of get and versions take the same arguments and both return rows, so
    // mixing up those two is easy to miss.
    RegisterRecordKind(dispatcher, CentreRegistrationKind, facade::NewCentreRegistration, facade::GetCentreRegistration,
                       facade::GetCentreRegistrationVersion, facade::GetCentreRegistrationVersions,
                       facade::SaveCentreRegistration, facade::DeleteCentreRegistration, facade::GetPatientCentreRegistrations);
    RegisterRecordKind(dispatcher, AdmissionKind, facade::NewAdmission, facade::GetAdmission, facade::GetAdmissionVersion,
                       facade::GetAdmissionVersions, facade::SaveAdmission, facade::DeleteAdmission,
                       facade::GetPatientAdmissions);
    RegisterRecordKind(dispatcher, CareKind, facade::NewCare, facade::GetCare, facade::GetCareVersion, facade::GetCareVersions,
                       facade::SaveCare, facade::DeleteCare, facade::GetPatientCares);

    dispatcher.Register(facade::GetCentreChildren, FacadeCaller::UnitData,
                        [](CallContext& context, int centreId, const QDateTime& date) {
                            return CentreChildrenRows(context, centreId, date);
                        });
    dispatcher.Register(facade::GetResponsibleChildren, FacadeCaller::UnitData,
                        [](CallContext& context, int responsibleId, int centreId, const QDateTime& date) {
                            // A negative responsible is passed on as 0, so -1 and 0 make the same
                            // query.
                            return CentreChildrenRows(context, centreId, date, std::max(responsibleId, 0));
                        });
    // Functions registered without a lambda receive the operation's arguments as they are, so
    // their parameters have to follow the operation's.
    dispatcher.Register(facade::GetCentreResponsibles, FacadeCaller::AnyUser, CentreResponsibleRows);
    // The qualified name is the operation, the plain one the handler above.
    dispatcher.Register(facade::SetResponsible, FacadeCaller::UnitData, SetResponsible);

    // Changing a register takes an administrator, while the lists below can be read by any user.
    RegisterActivation(dispatcher, facade::SetCentreActive, ChildCareRegister::Centres);
    RegisterActivation(dispatcher, facade::SetSchoolActive, ChildCareRegister::Schools);
    RegisterActivation(dispatcher, facade::SetCarePlaceActive, ChildCareRegister::CarePlaces);
    dispatcher.Register(facade::GetCentres, FacadeCaller::AnyUser,
                        [](CallContext& context) { return RegisterRows(context, ChildCareRegister::Centres); });
    dispatcher.Register(facade::GetSchools, FacadeCaller::AnyUser,
                        [](CallContext& context) { return RegisterRows(context, ChildCareRegister::Schools); });
    dispatcher.Register(facade::GetCarePlaces, FacadeCaller::AnyUser,
                        [](CallContext& context) { return RegisterRows(context, ChildCareRegister::CarePlaces); });
    dispatcher.Register(facade::GetUnitCentres, FacadeCaller::UnitData, UnitCentreRows);
    dispatcher.Register(facade::AddUnitChildCareCentre, FacadeCaller::UnitAdministrator, AddUnitCentre);
    dispatcher.Register(facade::RemoveUnitChildCareCentre, FacadeCaller::UnitAdministrator, RemoveUnitCentre);
    dispatcher.Register(facade::GetSchool, FacadeCaller::AnyUser, SchoolRows);
    dispatcher.Register(facade::GetPatientDetails, FacadeCaller::UnitData, PatientDetailRows);
}

} // namespace qor
