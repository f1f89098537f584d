#pragma once

#include "DataSetTypes.h"

#include <QList>

namespace qor {

class DataSet;
class Database;

// UserID, KeySequence, Substitute: a user's replacement of a typed key sequence.
const QList<FieldDef>& AutoCorrectionFields();

// Stores the delta of the user's autocorrections inside the open transaction and returns the
// number of rows it held. FacadeError 242 before anything is written when a row, as it is now
// or as it was read, belongs to another user; ConcurrencyError when a row changed since it was
// read.
int SaveOwnAutoCorrections(Database& database, int userId, const DataSet& delta);

} // namespace qor
