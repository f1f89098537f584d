#pragma once

#include "GroupFacade.h"

#include <QDateTime>

namespace qor {

class CallContext;
class DataSet;

// Groups with their patient and user members.
GroupFacade::GroupRecordsets NewGroupRecordsets();
GroupFacade::GroupRecordsets GroupRecordsetsOf(CallContext& context, int groupId);
// Groups that are not deleted and have not ended before the date's day (a group that has not
// started yet is among them, so that appointments can be planned for it).
GroupFacade::GroupRecordsets ActiveGroupRecordsets(CallContext& context, int unitId, const QDateTime& date);
// Groups that are not deleted and ended before the date's day.
GroupFacade::GroupRecordsets FinishedGroupRecordsets(CallContext& context, int unitId, const QDateTime& date);
// The unit's groups with the patient among their members, finished and deleted ones too.
GroupFacade::GroupRecordsets PatientGroupRecordsets(CallContext& context, int unitId, int patientId);
// Stores the one group row (a new group when GrGroupId is null) and replaces its members;
// answers the group id.
int SaveGroupRecord(CallContext& context, DataSet& group, DataSet& patients, DataSet& users);

// The group categories, the unit's casebooks (read access), the casebooks attendance rows may be
// written in (write access), the unit's planner resources.
FacadeDataSet CategoryRows(CallContext& context);
FacadeDataSet UnitCasebookRows(CallContext& context, int unitId);
FacadeDataSet UserCasebookRows(CallContext& context, int careLiableId, int userId, int unitId);
FacadeDataSet ResourceRows(CallContext& context, int unitId);

} // namespace qor
