#pragma once

#include "FacadeOp.h"

namespace qor {

class CallContext;

// The catalogue side of the time series: casebook types, templates, their rows and the row sources.
namespace TimeSerieTemplates {

// 244 unless the caller is a member of the unit: the unit's casebook types the caller may read, by name.
FacadeDataSet CaseBooks(CallContext& context, int unitId);
// 15 unless the caller's unit may read the casebook type: its templates by name.
FacadeDataSet Templates(CallContext& context, int journalTypeId);
// The template's rows by SortOrder; no rows for an unknown template; 15 for a template of a
// casebook type the caller's unit may not read.
FacadeDataSet TemplateRows(CallContext& context, int groupId);
// Every row source by RowId.
FacadeDataSet RowSources(CallContext& context);

} // namespace TimeSerieTemplates

} // namespace qor
