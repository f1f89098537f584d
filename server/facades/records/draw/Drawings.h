#pragma once

#include "DrawFacade.h"

namespace qor {

class CallContext;
class DataSet;

// The drawing co-class's operations on drawings (DrawFacade.h); rights as the data row engine
// has them, a casebook's list for the readers of its type (15).
namespace Drawings {

DrawFacade::DrawingSet New();
DrawFacade::DrawingSet Get(CallContext& context, int dataRowId);
DrawFacade::DrawingSet GetVersion(CallContext& context, int dataRowId, int version);
// One transaction: the row (1000 unless one), its name (1001), its images (1002: not in the
// catalogue, or twice) and items (1003: on no image of the drawing, or without a document).
int Save(CallContext& context, const DataSet& drawing, DataSet& images, DataSet& items);
void Sign(CallContext& context, int dataRowId, int version);
FacadeDataSet List(CallContext& context, int patientId, int journalTypeId);
FacadeDataSet Preview(CallContext& context, int dataRowId);

} // namespace Drawings

} // namespace qor
