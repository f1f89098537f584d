#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

namespace qor {

class CallContext;
class DataSet;
class SqlQuery;

// What the console's log facades share: a page's first row checked, whole days bound, the
// users to filter by.

// FacadeProtocolError for a negative first row of a page.
void RequireFirstRow(int firstRow, const char* operation);
// Binds :from to the start of the first day and :to to the start of the day after the last.
void BindWholeDays(SqlQuery& query, const QDateTime& from, const QDateTime& to);
// UserID, Name (the newest) of every user, by name; only for a system administrator.
std::unique_ptr<DataSet> UsersByName(CallContext& context);

} // namespace qor
