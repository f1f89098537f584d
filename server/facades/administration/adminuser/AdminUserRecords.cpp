/*
 * Reads and stores the user records that administrators manage, spread over users, user_data and
 * user_properties. All, One, OfUnit and OfAccessLevel add a condition to one shared select and run
 * it through Where, which checks the admin rights and builds the data set. Save turns a data set
 * of one row into UserValues, runs its checks and then writes the three tables, with a changed
 * name added to user_data as a new version. The password is no part of Save; SetPassword checks
 * and stores it.
 */
#include "AdminUserFacade.h"
#include "AdminUserLoginMarks.h"
#include "AdminUserStore.h"
#include "CallContext.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "PasswordPolicy.h"
#include "Passwords.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace AdminUserFacade;
using namespace AdminUserFacade::Fields;

// Every user with the newest name, title and initial; a user without properties has the
// defaults of their columns.
const QString kUserSelect = QStringLiteral(
    "SELECT u.user_id AS UserID, COALESCE(d.name, '') AS Name, COALESCE(d.title, '') AS Title, "
    "COALESCE(d.initial, '') AS Initial, COALESCE(p.phone_number, '') AS PhoneNumber, "
    "COALESCE(p.mobile_phone, '') AS MobilePhone, COALESCE(p.email, '') AS Email, COALESCE(p.pager, '') AS Pager, "
    "u.login_name AS UserName, u.active AS Active, u.system_admin AS SystemAdmin, "
    "COALESCE(p.win_user, FALSE) AS WinUser, COALESCE(p.pw_never_expires, FALSE) AS PwNeverExpires, "
    "COALESCE(p.pw_must_change, FALSE) AS PwMustChange, COALESCE(p.sso, FALSE) AS SSO FROM users u "
    "LEFT JOIN user_data d ON d.user_data_id = (SELECT MAX(n.user_data_id) FROM user_data n WHERE n.user_id = u.user_id) "
    "LEFT JOIN user_properties p ON p.user_id = u.user_id ");

// The values of the user row a save stores.
struct UserValues {
    int userId = 0; // 0 for a new user
    QString name, title, initial, userName;
    QString phoneNumber, mobilePhone, email, pager;
    bool active = true, systemAdmin = false, winUser = false, pwNeverExpires = false, pwMustChange = false, sso = false;
};

// Refuses a text that is too long instead of cutting it, so a client never finds a shortened value
// stored. A text of exactly the given size passes. QString counts UTF-16 units, so a character
// outside the basic plane counts as two.
QString TextOf(const DataSet& user, const QString& field, int size)
{
    const QString text = user.FieldByName(field).AsString();
    if (text.size() > size)
        throw FacadeProtocolError(QStringLiteral("%1 takes at most %2 characters").arg(field).arg(size));
    return text;
}

// Reads the current row, so the caller must have placed the cursor on it first.
UserValues ValuesOf(const DataSet& user)
{
    const auto flag = [&](const QString& field) { return user.FieldByName(field).AsBoolean(); };
    // A negative UserID becomes 0 and so means a new user: -5 gives 0, while 12 stays 12.
    // Designated initializers must follow the order in which UserValues declares its members.
    return {.userId = std::max(0, user.FieldByName(kUserID).AsInteger()),
            .name = TextOf(user, kName, kNameSize),
            .title = TextOf(user, kTitle, kTitleSize),
            .initial = TextOf(user, kInitial, kInitialSize),
            .userName = TextOf(user, kUserName, kUserNameSize),
            .phoneNumber = TextOf(user, kPhoneNumber, kContactSize),
            .mobilePhone = TextOf(user, kMobilePhone, kContactSize),
            .email = TextOf(user, kEmail, kContactSize),
            .pager = TextOf(user, kPager, kContactSize),
            .active = flag(kActive),
            .systemAdmin = flag(kSystemAdmin),
            .winUser = flag(kWinUser),
            .pwNeverExpires = flag(kPwNeverExpires),
            .pwMustChange = flag(kPwMustChange),
            .sso = flag(kSSO)};
}

// Returns the id the database generated, which Save needs for the rows in user_data and
// user_properties.
int InsertUser(CallContext& context, const UserValues& values)
{
    // No password until one is set: an empty hash matches none.
    return SqlQuery(context.Db(), QStringLiteral("INSERT INTO users (login_name, password_hash, system_admin, active) "
                                                 "VALUES (:login, '', :admin, :active) RETURNING user_id"))
        .Bind(QStringLiteral("login"), values.userName)
        .Bind(QStringLiteral("admin"), values.systemAdmin)
        .Bind(QStringLiteral("active"), values.active)
        .ExecScalar()
        .toInt();
}

// The password hash is not among the columns set, so saving a user's other values leaves his
// password as it was.
void UpdateUser(CallContext& context, const UserValues& values)
{
    SqlQuery(context.Db(), QStringLiteral("UPDATE users SET login_name = :login, system_admin = :admin, active = :active "
                                          "WHERE user_id = :user"))
        .Bind(QStringLiteral("login"), values.userName)
        .Bind(QStringLiteral("admin"), values.systemAdmin)
        .Bind(QStringLiteral("active"), values.active)
        .Bind(QStringLiteral("user"), values.userId)
        .Exec();
}

// A new version of the name, title and initial when they differ from the newest one.
void StoreUserData(CallContext& context, int userId, const UserValues& values)
{
    SqlQuery newest(context.Db(), QStringLiteral("SELECT name, title, initial FROM user_data WHERE user_data_id = "
                                                 "(SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user)"));
    newest.Bind(QStringLiteral("user"), userId).Exec();
    // A user without any version makes Next return false, so a new user gets a first row even when
    // all three texts are empty. Only the newest version is compared: changing a name from A to B
    // and back to A leaves three rows.
    if (newest.Next() && newest.Value(0).toString() == values.name && newest.Value(1).toString() == values.title &&
        newest.Value(2).toString() == values.initial)
        return;
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO user_data (user_id, name, title, initial) "
                                          "VALUES (:user, :name, :title, :initial)"))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("name"), values.name)
        .Bind(QStringLiteral("title"), values.title)
        .Bind(QStringLiteral("initial"), values.initial)
        .Exec();
}

void StoreProperties(CallContext& context, int userId, const UserValues& values)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM user_properties WHERE user_id = :user"))
        .Bind(QStringLiteral("user"), userId)
        .Exec();
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO user_properties (user_id, phone_number, mobile_phone, email, pager, "
                                          "win_user, pw_never_expires, pw_must_change, sso) VALUES (:user, :phone, "
                                          ":mobile, :email, :pager, :win, :never, :must, :sso)"))
        .Bind(QStringLiteral("user"), userId)
        .Bind(QStringLiteral("phone"), values.phoneNumber)
        .Bind(QStringLiteral("mobile"), values.mobilePhone)
        .Bind(QStringLiteral("email"), values.email)
        .Bind(QStringLiteral("pager"), values.pager)
        .Bind(QStringLiteral("win"), values.winUser)
        .Bind(QStringLiteral("never"), values.pwNeverExpires)
        .Bind(QStringLiteral("must"), values.pwMustChange)
        .Bind(QStringLiteral("sso"), values.sso)
        .Exec();
}

// Holds the checks on the values themselves, as opposed to the caller's reach. Save runs it before
// its first write.
void RequireStorable(CallContext& context, const UserValues& values)
{
    // Trimming serves the test only, so a name of blanks counts as missing while other names are
    // stored as they were sent.
    if (values.userName.trimmed().isEmpty())
        throw FacadeError(kUserNameMissingCode);
    // The reach check looks at the stored mark; this one looks at the new mark, so that a unit
    // administrator cannot make a user in his reach, or a new one, a system administrator.
    if (values.systemAdmin && context.CurrentSession().adminLevel < kSystemAdminLevel)
        throw FacadeError(kSystemAdminOnlyCode);
    const int holder = AdminUsers::IdByUserName(context, values.userName);
    // A holder of 0 means the name is free. User 7 may keep his own name, since holder and userId
    // are both 7; holder 9 refuses him. A new user has userId 0, so any holder refuses him.
    if (holder != 0 && holder != values.userId)
        throw FacadeError(kUserNameTakenCode);
}

} // namespace

// The rights check here covers the readers that call this method, which is why they have none of
// their own. The condition follows the joins of the select, so it may start with a further JOIN, a
// WHERE or an ORDER BY. It becomes part of the SQL text; values belong in the bindings.
std::unique_ptr<DataSet> AdminUsers::Where(CallContext& context, const QString& condition,
                                           const QList<std::pair<QString, QVariant>>& bindings)
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), kUserSelect + condition);
    for (const auto& [name, value] : bindings)
        query.Bind(name, value);
    return ExecToDataSet(query, UserFields());
}

std::unique_ptr<DataSet> AdminUsers::All(CallContext& context)
{
    // The id settles the order of users with equal names, so repeated reads list them alike.
    return Where(context, QStringLiteral("ORDER BY Name, u.user_id"));
}

std::unique_ptr<DataSet> AdminUsers::One(CallContext& context, int userId)
{
    return Where(context, QStringLiteral("WHERE u.user_id = :user"), {{QStringLiteral("user"), userId}});
}

std::unique_ptr<DataSet> AdminUsers::OfUnit(CallContext& context, int unitId, bool administratorsOnly)
{
    // The bound value "all" switches the administrator filter off: with administratorsOnly false
    // it is TRUE and every member of the unit matches; with true it is FALSE and unit_admin alone
    // decides.
    return Where(context,
                 QStringLiteral("JOIN user_units m ON m.user_id = u.user_id WHERE m.unit_id = :unit "
                                "AND (m.unit_admin = TRUE OR :all = TRUE) ORDER BY Name, u.user_id"),
                 {{QStringLiteral("unit"), unitId}, {QStringLiteral("all"), !administratorsOnly}});
}

std::unique_ptr<DataSet> AdminUsers::OfAccessLevel(CallContext& context, int accessLevelId)
{
    return Where(context,
                 QStringLiteral("JOIN access_level_users a ON a.user_id = u.user_id WHERE a.access_level_id = :level "
                                "ORDER BY Name, u.user_id"),
                 {{QStringLiteral("level"), accessLevelId}});
}

// Gives a data set with the same fields as the reads but no row. It does not go through Where, so
// it checks the rights itself.
std::unique_ptr<DataSet> AdminUsers::Empty(CallContext& context)
{
    RequireAdminRights(context);
    auto user = std::make_unique<DataSet>();
    for (const FieldDef& def : UserFields())
        user->AddFieldDef(def);
    return user;
}

// Returns the id of the stored user, which for a new user is the one just generated.
int AdminUsers::Save(CallContext& context, DataSet& user)
{
    RequireAdminRights(context);
    if (user.RecordCount() != 1)
        throw FacadeError(kOneUserAtATimeCode);
    // ValuesOf reads the row under the cursor, wherever the caller left it.
    user.First();
    const UserValues values = ValuesOf(user);
    // The reach check also throws for an id that no user has, so a wrong id is refused and does
    // not turn into an insert.
    if (values.userId)
        RequireUserInReach(context, values.userId);
    else
        context.NoteRightsChecked(); // a new user is of no unit yet, in every administrator's reach
    RequireStorable(context, values);
    // The users row has to come first, because the two store steps below need its id.
    const int userId = values.userId ? values.userId : InsertUser(context, values);
    // This tests values.userId, which is still 0 for a new user; the local userId is set by now in
    // both cases.
    if (values.userId)
        UpdateUser(context, values);
    StoreUserData(context, userId, values);
    StoreProperties(context, userId, values);
    return userId;
}

// Reach and password rules are both checked before the update, so a refusal keeps the old hash.
// Only the result of HashPassword goes into the table, not the password itself.
void AdminUsers::SetPassword(CallContext& context, int userId, const QString& password)
{
    RequireUserInReach(context, userId);
    RequireAcceptablePassword(context.Db(), password);
    SqlQuery(context.Db(), QStringLiteral("UPDATE users SET password_hash = :hash WHERE user_id = :user"))
        .Bind(QStringLiteral("hash"), HashPassword(password))
        .Bind(QStringLiteral("user"), userId)
        .Exec();
    RecordPasswordSet(context.Db(), userId);
}

// Gives 0 when no user has the name, because a missing scalar converts to 0; RequireStorable
// relies on that.
int AdminUsers::IdByUserName(CallContext& context, const QString& userName)
{
    RequireAdminRights(context);
    return SqlQuery(context.Db(), QStringLiteral("SELECT user_id FROM users WHERE login_name = :login"))
        .Bind(QStringLiteral("login"), userName)
        .ExecScalar()
        .toInt();
}

// Also serves as an existence check, since it throws for an unknown user. It reads through One and
// therefore needs admin rights too.
QString AdminUsers::NameOf(CallContext& context, int userId)
{
    const std::unique_ptr<DataSet> user = One(context, userId);
    if (user->IsEmpty())
        throw FacadeError(kUserNotFoundCode);
    user->First();
    return user->FieldByName(kName).AsString();
}

// The row in users stays, so references to the user's id remain valid, and a later Save can set
// him active again.
void AdminUsers::Deactivate(CallContext& context, int userId)
{
    RequireUserInReach(context, userId);
    SqlQuery(context.Db(), QStringLiteral("UPDATE users SET active = FALSE WHERE user_id = :user"))
        .Bind(QStringLiteral("user"), userId)
        .Exec();
}

} // namespace qor
