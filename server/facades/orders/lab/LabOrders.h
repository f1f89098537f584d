#pragma once

#include "LabFacade.h"

namespace qor {

class CallContext;
class DataSet;

// The lab orders: the order row with its analyses, additional information, laboratory,
// medication and copy-to receivers.
namespace LabOrders {

LabFacade::OrderSet New();
// Empty recordsets for a row that is no order.
LabFacade::OrderSet Get(CallContext& context, int dataRowId);
LabFacade::OrderSet GetVersion(CallContext& context, int dataRowId, int version);
// SaveSet (LabRows.h) with the order's rules: every analysis line names its analysis (545), the
// lines are numbered 1 upwards in SortOrder, a new row gets a new Tag and a changed one keeps
// its own.
int Save(CallContext& context, const DataSet& order, DataSet& items, DataSet& addInfo, DataSet& labAddress, DataSet& medication,
         DataSet& copyTo);
// The newest version of each order of the casebook the caller sees, newest first, with
// AddressName and ResultCount.
FacadeDataSet List(CallContext& context, int patientId, int journalTypeId);
// DataRowID of each result of the order, oldest first.
FacadeDataSet Results(CallContext& context, int orderDataRowId);
// Signs the newest version of an order or a result.
void Sign(CallContext& context, int dataRowId, int version);

} // namespace LabOrders

} // namespace qor
