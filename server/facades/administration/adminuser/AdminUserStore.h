#pragma once

#include "DataSet.h"
#include "Migrations.h"

#include <QList>
#include <QString>
#include <memory>

namespace qor {

class CallContext;
class Database;
class Dispatcher;

inline constexpr auto kAdminUserSchemaArea = QLatin1StringView("adminuser");

// The table user_properties: a user's contact data and login marks beside the core's users.
QList<Migration> AdminUserMigrations();
// The contact data of the demo clinicians.
void AddAdminUserDemoData(Database& database);

// Where an administrator's reach ends (AdminUserFacade.h): 197 without an admin level; a unit
// administrator reaches his login unit (Rights.h RequireUnitAdministered, 1029 for another) and
// the users of it or of no unit (1029 for others), never a system administrator (1027). 1023
// for an unknown user. Notes the check of rights (CallContext::NoteRightsChecked) when it passes.
void RequireUserInReach(const CallContext& context, int userId);

namespace AdminUsers {
std::unique_ptr<DataSet> All(CallContext& context);
std::unique_ptr<DataSet> One(CallContext& context, int userId);
std::unique_ptr<DataSet> Empty(CallContext& context);
// The unit's members, or only its administrators.
std::unique_ptr<DataSet> OfUnit(CallContext& context, int unitId, bool administratorsOnly);
std::unique_ptr<DataSet> OfAccessLevel(CallContext& context, int accessLevelId);
int Save(CallContext& context, DataSet& user);
void SetPassword(CallContext& context, int userId, const QString& password);
int IdByUserName(CallContext& context, const QString& userName);
// The user's newest name; 1023 for an unknown user.
QString NameOf(CallContext& context, int userId);
// Marks the user inactive.
void Deactivate(CallContext& context, int userId);
// The users the condition after the select picks (UserID, Name, Title, Initial, UserName,
// Active and the other user fields), its values bound by name.
std::unique_ptr<DataSet> Where(CallContext& context, const QString& condition,
                               const QList<std::pair<QString, QVariant>>& bindings = {});
} // namespace AdminUsers

namespace AdminUserUnits {
std::unique_ptr<DataSet> Units(CallContext& context);
void AddMember(CallContext& context, int userId, int unitId);
void RemoveMember(CallContext& context, int userId, int unitId);
void SetAdmin(CallContext& context, int userId, int unitId, bool admin);
} // namespace AdminUserUnits

// The co-class "AdminUser" (shares/facades/administration/AdminUserFacade.h).
void RegisterAdminUserFacade(Dispatcher& dispatcher);
// The private planner operations of the co-class "AdminTmAccess" (shares/facades/administration/AdminTmFacades.h).
void RegisterAdminTmAccessFacade(Dispatcher& dispatcher);

} // namespace qor
