#pragma once

#include "DataSetTypes.h"

#include <QHash>
#include <QList>
#include <QVariant>

#include <limits>
#include <memory>

namespace qor {

class CallContext;
class DataSet;

// The casebook's current warnings the caller may read: the newest version of each warning row,
// neither deleted nor discontinued, newest DataDate first, at most maxRows (>= 0). Rights are the
// data-row engine's (15 without read access to the journal type).
std::unique_ptr<DataSet> CurrentWarnings(CallContext& context, int patientId, int journalTypeId,
                                         int maxRows = std::numeric_limits<int>::max());

// Another reader's own fields of a warning. Each field takes the warning field of its name, or of
// the name warningFieldOf gives it, or the value fixed gives it where the warning rows keep none.
struct WarningAnswer {
    QList<FieldDef> fields;
    QHash<QString, QString> warningFieldOf = {};
    QVariantHash fixed = {};
};

// The current warnings as CurrentWarnings reads them, in the reader's own fields.
std::unique_ptr<DataSet> CurrentWarnings(CallContext& context, int patientId, int journalTypeId, const WarningAnswer& answer);

} // namespace qor
