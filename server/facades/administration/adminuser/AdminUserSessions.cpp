/*
 * Lists the sessions now in use and ends those of a user in a given client program, both for
 * system administrators only. The list comes straight from the sessions table, joined with each
 * user's newest name, while ending them is left to the session store.
 */
#include "AdminUserSessions.h"

#include "AdminUserFacade.h"
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SessionStore.h"
#include "SqlQuery.h"

namespace qor::AdminUserSessions {

FacadeDataSet LoggedIn(CallContext& context)
{
    RequireSystemAdmin(context);
    const qint64 idleMs = std::chrono::milliseconds(context.Sessions().IdleTimeout()).count();
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT s.user_id, d.name, d.initial, u.login_name, d.title, s.created_at, "
                                  "s.client_type FROM sessions s JOIN users u ON u.user_id = s.user_id "
                                  "LEFT JOIN user_data d ON d.user_data_id = (SELECT MAX(n.user_data_id) FROM user_data n "
                                  "WHERE n.user_id = s.user_id) "
                                  "WHERE s.ended_at IS NULL AND s.last_used_at >= :since "
                                  "ORDER BY d.name, s.created_at"));
    // A session that went idle may still have no end time, so its last use decides too. With a
    // timeout of 30 minutes, idleMs is 1800000 and a session last used 31 minutes ago is left out.
    query.Bind(QStringLiteral("since"), Now().toMSecsSinceEpoch() - idleMs).Exec();
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field :
         {IntegerField("UserID"), TextField("Name", 200), TextField("Initial", 20), TextField("UserName", 100),
          TextField("Title", 100), DateTimeField("LoginDateTime"), TextField("Application", 20)})
        rows->AddFieldDef(field);
    while (query.Next()) {
        rows->Append();
        // Select columns and fields share their positions, so both lists must change together.
        // Column 5, the login time, is left out here because it needs converting first.
        for (const int column : {0, 1, 2, 3, 4, 6})
            rows->Fields().at(column)->SetValue(query.Value(column));
        // Session times are kept since the epoch; the view shows the local time.
        rows->FieldByName(QStringLiteral("LoginDateTime"))
            .SetAsDateTime(QDateTime::fromMSecsSinceEpoch(query.Value(5).toLongLong()).toLocalTime());
        rows->Post();
    }
    rows->AcceptChanges();
    return rows;
}

void Logout(CallContext& context, int userId, const QString& application)
{
    RequireSystemAdmin(context);
    const std::optional<ClientType> client = ClientTypeFromName(application);
    // An unknown program name is refused here, so an empty optional never reaches EndAllOf.
    if (!client)
        throw FacadeError(AdminUserFacade::kUnknownClientProgramCode);
    context.Sessions().EndAllOf(context.Db(), userId, client);
}

} // namespace qor::AdminUserSessions
