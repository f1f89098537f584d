/*
 * Binds the operations of the group facade to the functions that carry them out, covering groups,
 * appointments, attendance, contact and measure rows, and lookups. RegisterGroupFacade is called
 * with a dispatcher and holds no state of its own. Most operations go straight to a function,
 * while small lambdas adapt those whose signature differs from what the dispatcher is given.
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

// Contacts and measures share one save routine and differ just in the engine and module id passed
// to it, so the two must be kept as a matching pair.
void RegisterGroupFacade(Dispatcher& dispatcher)
{
    namespace facade = GroupFacade;
    using Rows = std::unique_ptr<DataSet>;
    // The lambda takes the call context and drops it, since NewGroupRecordsets needs no argument.
    dispatcher.Register(facade::NewGroup, [](CallContext&) { return NewGroupRecordsets(); });
    dispatcher.Register(facade::GetGroup, GroupRecordsetsOf);
    dispatcher.Register(facade::GetActiveGroups, ActiveGroupRecordsets);
    dispatcher.Register(facade::GetFinishedGroups, FinishedGroupRecordsets);
    dispatcher.Register(facade::GetPatientGroups, PatientGroupRecordsets);
    // The recordsets arrive as unique pointers held by const reference. The lambda dereferences
    // them for the call and takes no ownership; their order is group, patients, users.
    dispatcher.Register(facade::SaveGroup, [](CallContext& context, const Rows& group, const Rows& patients, const Rows& users) {
        return SaveGroupRecord(context, *group, *patients, *users);
    });
    dispatcher.Register(facade::GetCategories, CategoryRows);
    dispatcher.Register(facade::GetCasebooks, UnitCasebookRows);
    dispatcher.Register(facade::GetUserCasebooks, UserCasebookRows);
    dispatcher.Register(facade::GetResources, ResourceRows);

    dispatcher.Register(facade::NewAppointment, [](CallContext&) { return NewAppointmentRecordsets(); });
    dispatcher.Register(facade::GetAppointment, AppointmentRecordsetsOf);
    // Links come before appointments here, and both have the same type, so swapping them would
    // still compile.
    dispatcher.Register(facade::SaveAppointment, [](CallContext& context, const Rows& links, const Rows& appointments,
                                                    const Rows& patients, int groupId) {
        return SaveAppointmentRecord(context, *links, *appointments, *patients, groupId);
    });
    dispatcher.Register(facade::DeleteAppointment, DeleteAppointmentRecord);
    dispatcher.Register(facade::GetGroupAppointments, GroupAppointmentRows);
    dispatcher.Register(facade::GetBusyTimes, BusyTimeRows);
    dispatcher.Register(facade::GetPatientAppointments, PatientAppointmentRows);
    dispatcher.Register(facade::GetUserAppointments, UserAppointmentRows);

    dispatcher.Register(facade::GetAttendance, AttendanceRecordsetsOf);
    dispatcher.Register(facade::SaveAttendance, SaveAttendanceRecord);
    dispatcher.Register(facade::NewContactRows, [](CallContext&) { return ContactEngine().NewRecordset(); });
    dispatcher.Register(facade::NewMeasureRows, [](CallContext&) { return MeasureEngine().NewRecordset(); });
    // Returns nothing to the caller. The appointment id goes along so that the saved rows can be
    // tied to their appointment.
    dispatcher.Register(facade::SaveContactRows, [](CallContext& context, const Rows& rows, int appointmentId) {
        SaveAppointmentDataRows(context, ContactEngine(), facade::kContactModuleId, *rows, appointmentId);
    });
    // Same path as the contacts, with the measure engine and kMeasureModuleId.
    dispatcher.Register(facade::SaveMeasureRows, [](CallContext& context, const Rows& rows, int appointmentId) {
        SaveAppointmentDataRows(context, MeasureEngine(), facade::kMeasureModuleId, *rows, appointmentId);
    });
    dispatcher.Register(facade::GetAppointmentDataRows, AppointmentDataRowRows);

    dispatcher.Register(facade::GetContactTypes, ContactTypeRows);
    dispatcher.Register(facade::GetMeasureLists, MeasureListRows);
    dispatcher.Register(facade::GetMeasureItems, MeasureItemRows);
    dispatcher.Register(facade::FindMeasures, FindMeasureRows);
}

} // namespace qor
