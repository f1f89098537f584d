/*
 * Connects the child care operations to the functions that read and write records and registers.
 * Centre registrations, admissions and care have the same seven operations, so one template
 * registers them for each kind, and a second one does the same for switching entries of the three
 * registers on and off. The remaining operations are registered one by one, through a lambda where
 * an argument has to be fixed, reordered or adjusted.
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
void RegisterRecordKind(Dispatcher& dispatcher, const ChildCareRecordKind& (*kind)(), const NewOp& newRows,
                        const GetOp& get, const VersionOp& version, const VersionsOp& versions, const SaveOp& save,
                        const DeleteOp& remove, const PatientOp& patientRows)
{
    // The lambdas hold a copy of the function pointer and call it on each request. They keep no
    // reference to this function's parameters, which are gone by the time a request arrives.
    dispatcher.Register(newRows, [kind](CallContext& context) { return NewRecordRows(context, kind()); });
    dispatcher.Register(get, [kind](CallContext& context, const QString& itemId) {
        return RecordRows(context, kind(), itemId);
    });
    dispatcher.Register(version, [kind](CallContext& context, const QString& itemId, int number) {
        return RecordVersionRows(context, kind(), itemId, number);
    });
    dispatcher.Register(versions, [kind](CallContext& context, const QString& itemId) {
        return RecordVersionsRows(context, kind(), itemId);
    });
    // The rows arrive in an owning pointer that stays with the caller; SaveRecord gets just a
    // reference to the data set.
    dispatcher.Register(save, [kind](CallContext& context, const std::unique_ptr<DataSet>& rows) {
        return SaveRecord(context, kind(), *rows);
    });
    dispatcher.Register(remove, [kind](CallContext& context, const QString& itemId) {
        DeleteRecord(context, kind(), itemId);
    });
    dispatcher.Register(patientRows, [kind](CallContext& context, int patientId) {
        return PatientRecordRows(context, kind(), patientId);
    });
}

// The register is fixed at registration, so the client sends an address id and the flag and cannot
// choose the register itself.
template <typename Op>
void RegisterActivation(Dispatcher& dispatcher, const Op& operation, ChildCareRegister kind)
{
    dispatcher.Register(operation, [kind](CallContext& context, int addressId, bool active) {
        SetRegisterActive(context, kind, addressId, active);
    });
}

// Goes through the ids in the order sent, giving each registration the same responsible; an empty
// array changes nothing.
void SetResponsible(CallContext& context, int responsibleId, const QCborArray& itemIds)
{
    for (const QCborValue& itemId : itemIds) {
        // An entry that is no string cannot be a record id and is answered as a missing record.
        // Without the test, toString would turn it into an empty id.
        if (!itemId.isString())
            throw FacadeError(ChildCareFacade::kRecordMissingCode);
        SetRegistrationResponsible(context, itemId.toString(), responsibleId);
    }
}

} // namespace

void RegisterChildCareFacade(Dispatcher& dispatcher)
{
    namespace facade = ChildCareFacade;
    // The operations must be listed in the order of the template's parameters: new, get, version,
    // versions, save, delete, patient. Get and versions have handlers with the same parameters, so
    // a mix-up of those two would not show in the handlers' types.
    RegisterRecordKind(dispatcher, CentreRegistrationKind, facade::NewCentreRegistration, facade::GetCentreRegistration,
                       facade::GetCentreRegistrationVersion, facade::GetCentreRegistrationVersions,
                       facade::SaveCentreRegistration, facade::DeleteCentreRegistration,
                       facade::GetPatientCentreRegistrations);
    RegisterRecordKind(dispatcher, AdmissionKind, facade::NewAdmission, facade::GetAdmission, facade::GetAdmissionVersion,
                       facade::GetAdmissionVersions, facade::SaveAdmission, facade::DeleteAdmission,
                       facade::GetPatientAdmissions);
    RegisterRecordKind(dispatcher, CareKind, facade::NewCare, facade::GetCare, facade::GetCareVersion,
                       facade::GetCareVersions, facade::SaveCare, facade::DeleteCare, facade::GetPatientCares);

    dispatcher.Register(facade::GetCentreChildren, [](CallContext& context, int centreId, const QDateTime& date) {
        return CentreChildrenRows(context, centreId, date);
    });
    // The operation sends the responsible first, while CentreChildrenRows takes it last, after the
    // centre and the date.
    dispatcher.Register(facade::GetResponsibleChildren,
                        [](CallContext& context, int responsibleId, int centreId, const QDateTime& date) {
                            // A negative id is raised to 0 and others pass unchanged: -1 becomes 0
                            // and 7 stays 7. The function therefore never receives a negative
                            // responsible from this operation.
                            return CentreChildrenRows(context, centreId, date, std::max(responsibleId, 0));
                        });
    dispatcher.Register(facade::GetCentreResponsibles, CentreResponsibleRows);
    // The first name is the operation, the second the function above. Reaching the operations
    // through the alias, with no using directive, keeps the two names apart.
    dispatcher.Register(facade::SetResponsible, SetResponsible);

    RegisterActivation(dispatcher, facade::SetCentreActive, ChildCareRegister::Centres);
    RegisterActivation(dispatcher, facade::SetSchoolActive, ChildCareRegister::Schools);
    RegisterActivation(dispatcher, facade::SetCarePlaceActive, ChildCareRegister::CarePlaces);
    // The three lists differ only in the register, which the lambdas fix since the operations take
    // no argument.
    dispatcher.Register(facade::GetCentres, [](CallContext& context) { return RegisterRows(context, ChildCareRegister::Centres); });
    dispatcher.Register(facade::GetSchools, [](CallContext& context) { return RegisterRows(context, ChildCareRegister::Schools); });
    dispatcher.Register(facade::GetCarePlaces,
                        [](CallContext& context) { return RegisterRows(context, ChildCareRegister::CarePlaces); });
    dispatcher.Register(facade::GetUnitCentres, UnitCentreRows);
    dispatcher.Register(facade::AddUnitChildCareCentre, AddUnitCentre);
    dispatcher.Register(facade::RemoveUnitChildCareCentre, RemoveUnitCentre);
    dispatcher.Register(facade::GetSchool, SchoolRows);
    dispatcher.Register(facade::GetPatientDetails, PatientDetailRows);
}

} // namespace qor
