#pragma once

#include "MeasurementFacade.h"

namespace qor {

class CallContext;
class DataSet;

// The measurement co-class's operations on measurements (MeasurementFacade.h); rights as the
// data row engine has them, a casebook's lists for the readers of its type (15).
namespace Measurements {

MeasurementFacade::MeasurementSet New();
MeasurementFacade::MeasurementSet Get(CallContext& context, int dataRowId);
MeasurementFacade::MeasurementSet GetVersion(CallContext& context, int dataRowId, int version);
// One transaction: the row (720 unless one), its name (721), its items (722: a term the server
// does not know, an ItemID twice) and values (723: of no item, or no value of the item's term).
int Save(CallContext& context, const DataSet& measurement, DataSet& items, DataSet& values);
void Sign(CallContext& context, int dataRowId, int version);
FacadeDataSet List(CallContext& context, int patientId, int journalTypeId);
FacadeDataSet Latest(CallContext& context, int patientId, int journalTypeId, int maxCount);
MeasurementFacade::MeasurementSet All(CallContext& context, int patientId, int journalTypeId);
FacadeDataSet Series(CallContext& context, int patientId, int journalTypeId, const QDateTime& from, const QDateTime& to,
                     const QList<int>& termIds);

} // namespace Measurements

} // namespace qor
