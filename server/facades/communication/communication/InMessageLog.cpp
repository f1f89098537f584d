/*
 * Writes one log entry for a received message, on the database handle the caller passes; filing a
 * message and the inbox operations both log through it.
 */
#include "InMessageLog.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "SqlQuery.h"

namespace qor {

void AppendInLog(Database& database, int msgInId, std::optional<int> userDataId, const QString& code, const QString& comment)
{
    // Without a user a null of integer type is bound, so created_by stays null.
    SqlQuery(database, QStringLiteral("INSERT INTO in_message_log (msg_in_id, created, created_by, code, comment) "
                                      "VALUES (:message, :created, :by, :code, :comment)"))
        .Bind(QStringLiteral("message"), msgInId)
        .Bind(QStringLiteral("created"), WallClockMs(Now()))
        .Bind(QStringLiteral("by"), userDataId ? QVariant(*userDataId) : QVariant(QMetaType::fromType<int>()))
        .Bind(QStringLiteral("code"), code)
        .Bind(QStringLiteral("comment"), comment)
        .Exec();
}

} // namespace qor
