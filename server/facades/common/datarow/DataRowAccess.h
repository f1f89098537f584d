#pragma once

#include "DataRowTable.h"

namespace qor {

class CallContext;
class FacadeError;
struct Session;

constexpr int Col(DataRowColumn column)
{
    return int(column);
}

inline int IntOf(const DataRowValues& values, DataRowColumn column)
{
    return values[Col(column)].toInt();
}

inline bool FlagOf(const DataRowValues& values, DataRowColumn column)
{
    return values[Col(column)].toBool();
}

// 250 "Data row not found".
FacadeError DataRowNotFound();

// A private row is the business of its own unit only.
bool MayView(const Session& session, const DataRowValues& row);
// 15 unless the session's unit may read the row's journal type and see the row.
void RequireReadable(const CallContext& context, const DataRowValues& row);
// RequireReadable of each row, each journal type asked once; none to check for no rows.
void RequireAllReadable(const CallContext& context, const QList<DataRowValues>& rows);

} // namespace qor
