#pragma once

#include "FacadeOp.h"

#include <QList>
#include <QVariantHash>

namespace qor {

class CallContext;

// The rows of the select in the fields given, its parameters bound by name.
FacadeDataSet ReadRows(CallContext& context, const QString& sql, const QList<FieldDef>& fields,
                       const QVariantHash& bindings = {});

// The session's unit when unitId names it; HealthIssueFacade::kNotSessionUnitCode otherwise.
int RequireSessionUnit(const CallContext& context, int unitId);

} // namespace qor
