#pragma once

#include "FacadeOp.h"

#include <QStringList>

namespace qor {

class CallContext;

// The editor's catalogue: the measurement templates (of one casebook type, or of every type when
// it names none) with their terms in order, and the terms offered as measurement items.
namespace MeasurementCatalogs {

QStringList TableStatements();

// Readers of the casebook type only (15); by name.
FacadeDataSet Templates(CallContext& context, int journalTypeId);
FacadeDataSet TemplateItems(CallContext& context, int measurementTemplateId);
// By name.
FacadeDataSet ItemList(CallContext& context);

} // namespace MeasurementCatalogs

} // namespace qor
