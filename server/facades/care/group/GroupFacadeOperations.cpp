/*
 * Binds the remote operations of the group area to the functions that carry them out. A handler
 * whose parameters already suit the dispatcher is passed as it is; a lambda stands in where the
 * context goes unused, where rows must be handed on by reference, or where two operations share
 * one function. Registering reads and writes no group data: that happens when a call comes in with
 * its CallContext.
 */
#include "GroupFacadeOperations.h"

#include "CallContext.h"
#include "ContactRows.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "GroupAppointments.h"
#include "GroupFacade.h"
#include "GroupRecords.h"
#include "MeasureRows.h"

namespace qor {

void RegisterGroupFacade(Dispatcher& dispatcher)
{
    namespace facade = GroupFacade;
    using Rows = std::unique_ptr<DataSet>;
    // NewGroup takes no id and answers empty recordsets, so being a known user is enough.
    // NewGroupRecordsets needs no context, and the lambda drops it.
    dispatcher.Register(facade::NewGroup, FacadeCaller::AnyUser, [](CallContext&) { return NewGroupRecordsets(); });
    // GetGroup gets a group id and no unit, so GroupRecordsetsOf looks up the group's unit itself
    // before it tests membership.
    dispatcher.Register(facade::GetGroup, FacadeCaller::UnitData, GroupRecordsetsOf);
    dispatcher.Register(facade::GetActiveGroups, FacadeCaller::UnitData, ActiveGroupRecordsets);
    dispatcher.Register(facade::GetFinishedGroups, FacadeCaller::UnitData, FinishedGroupRecordsets);
    dispatcher.Register(facade::GetPatientGroups, FacadeCaller::UnitData, PatientGroupRecordsets);
    // A const reference to a unique_ptr still yields a DataSet that can be changed.
    // SaveGroupRecord needs that, since it moves the cursors of the three sets while it reads
    // them.
    dispatcher.Register(facade::SaveGroup, FacadeCaller::UnitData,
                        [](CallContext& context, const Rows& group, const Rows& patients, const Rows& users) {
                            return SaveGroupRecord(context, *group, *patients, *users);
                        });
    dispatcher.Register(facade::GetCategories, FacadeCaller::AnyUser, CategoryRows);
    dispatcher.Register(facade::GetCasebooks, FacadeCaller::UnitData, UnitCasebookRows);
    // Takes three ids, of which UserCasebookRows uses just the last one, the unit; the user comes
    // from the session.
    dispatcher.Register(facade::GetUserCasebooks, FacadeCaller::UnitData, UserCasebookRows);
    dispatcher.Register(facade::GetResources, FacadeCaller::UnitData, ResourceRows);

    dispatcher.Register(facade::NewAppointment, FacadeCaller::AnyUser, [](CallContext&) { return NewAppointmentRecordsets(); });
    dispatcher.Register(facade::GetAppointment, FacadeCaller::UnitData, AppointmentRecordsetsOf);
    dispatcher.Register(facade::SaveAppointment, FacadeCaller::UnitData,
                        [](CallContext& context, const Rows& links, const Rows& appointments, const Rows& patients, int groupId) {
                            return SaveAppointmentRecord(context, *links, *appointments, *patients, groupId);
                        });
    dispatcher.Register(facade::DeleteAppointment, FacadeCaller::UnitData, DeleteAppointmentRecord);
    dispatcher.Register(facade::GetGroupAppointments, FacadeCaller::UnitData, GroupAppointmentRows);
    dispatcher.Register(facade::GetBusyTimes, FacadeCaller::UnitData, BusyTimeRows);
    dispatcher.Register(facade::GetPatientAppointments, FacadeCaller::UnitData, PatientAppointmentRows);
    dispatcher.Register(facade::GetUserAppointments, FacadeCaller::UnitData, UserAppointmentRows);

    dispatcher.Register(facade::GetAttendance, FacadeCaller::UnitData, AttendanceRecordsetsOf);
    dispatcher.Register(facade::SaveAttendance, FacadeCaller::UnitData, SaveAttendanceRecord);
    dispatcher.Register(facade::NewContactRows, FacadeCaller::AnyUser,
                        [](CallContext&) { return ContactEngine().NewRecordset(); });
    dispatcher.Register(facade::NewMeasureRows, FacadeCaller::AnyUser,
                        [](CallContext&) { return MeasureEngine().NewRecordset(); });
    // Contacts and measures go through one function, told apart by engine and module id. The two
    // must belong together: the link table keys a written row by module id and row id, so a
    // contact saved under the measure module would be linked as the measure row of the same
    // number.
    dispatcher.Register(facade::SaveContactRows, FacadeCaller::UnitData,
                        [](CallContext& context, const Rows& rows, int appointmentId) {
                            SaveAppointmentDataRows(context, ContactEngine(), facade::kContactModuleId, *rows, appointmentId);
                        });
    dispatcher.Register(facade::SaveMeasureRows, FacadeCaller::UnitData,
                        [](CallContext& context, const Rows& rows, int appointmentId) {
                            SaveAppointmentDataRows(context, MeasureEngine(), facade::kMeasureModuleId, *rows, appointmentId);
                        });
    dispatcher.Register(facade::GetAppointmentDataRows, FacadeCaller::UnitData, AppointmentDataRowRows);

    dispatcher.Register(facade::GetContactTypes, FacadeCaller::AnyUser, ContactTypeRows);
    dispatcher.Register(facade::GetMeasureLists, FacadeCaller::AnyUser, MeasureListRows);
    dispatcher.Register(facade::GetMeasureItems, FacadeCaller::AnyUser, MeasureItemRows);
    dispatcher.Register(facade::FindMeasures, FacadeCaller::AnyUser, FindMeasureRows);
}

} // namespace qor
