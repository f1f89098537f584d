/*
 * Stores who may sign for whom, in what period and in which of two ways, and answers the console's
 * lists of these users. A setting is identified by its pair of user and signed-for user, which is
 * also the table's primary key. Saving therefore works by pairs: SaveSignSettings removes the pair
 * a row had when it was read and InsertSetting writes the pair it has now. Names and titles aren't
 * stored with a setting but joined from each user's newest user data when read.
 */
#include "AdminSignOperations.h"

#include "AdminSignFacade.h"
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DemoWriter.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// The name and title of a user's newest user data, joined as n.
const auto kNewestUserData = QLatin1StringView("JOIN user_data n ON n.user_data_id = "
                                               "(SELECT MAX(d.user_data_id) FROM user_data d WHERE d.user_id = %1)");

// In the same order as the columns of kSettingColumns, so a field added to one needs its place in
// the other.
QList<FieldDef> SettingFields()
{
    return {IntegerField(QString(kSignUserIdField)), IntegerField(QString(kSignForIdField)),
            DateTimeField(QString(kSignFromDateField)), DateTimeField(QString(kSignToDateField)),
            TextField(QString(kSignDelegateTypeField), 1)};
}

QList<FieldDef> UserFields()
{
    return {IntegerField(QString(kSignUserIdField)), TextField(QString(kSignNameField), 200),
            TextField(QString(kSignTitleField), 100)};
}

const auto kSettingColumns = QLatin1StringView("s.user_id AS UserID, s.sign_for_id AS SignForID, s.from_date AS FromDate, "
                                               "s.to_date AS ToDate, s.delegate_type AS DelegateType");

// The pair is the primary key, so the answer has one record, or none when no such delegation
// exists.
QCborArray SignSetting(CallContext& context, int userId, int signForId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM sign_delegations s WHERE s.user_id = :user "
                                                "AND s.sign_for_id = :signFor")
                                     .arg(kSettingColumns));
    query.Bind(QStringLiteral("user"), userId).Bind(QStringLiteral("signFor"), signForId);
    return RowsResult(query, SettingFields());
}

// EXISTS names a user once however many delegations he has, where a join with sign_delegations
// would repeat him. The join with the user data leaves out a user who has none.
QCborArray SignUsers(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT u.user_id AS UserID, n.name AS Name, n.title AS Title FROM users u %1 "
                                                "WHERE EXISTS (SELECT 1 FROM sign_delegations s WHERE s.user_id = u.user_id) "
                                                "ORDER BY n.name, u.user_id")
                                     .arg(QString(kNewestUserData).arg(QStringLiteral("u.user_id"))));
    return RowsResult(query, UserFields());
}

// The name and title are those of the person signed for, not of `userId`: the newest user data is
// joined on sign_for_id here. The two extra fields follow the setting's own, as in the SELECT.
QCborArray SignForUsers(CallContext& context, int userId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1, n.name AS Name, n.title AS Title FROM sign_delegations s %2 "
                                                "WHERE s.user_id = :user ORDER BY n.name, s.sign_for_id")
                                     .arg(kSettingColumns, QString(kNewestUserData).arg(QStringLiteral("s.sign_for_id"))));
    query.Bind(QStringLiteral("user"), userId);
    return RowsResult(query, SettingFields() + QList<FieldDef>{TextField(QString(kSignNameField), 200),
                                                               TextField(QString(kSignTitleField), 100)});
}

// Answers for any user with user data, whether or not he has delegations; an unknown id gives an
// empty result.
QCborArray User(CallContext& context, int userId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT u.user_id AS UserID, n.name AS Name, n.title AS Title FROM users u %1 "
                                                "WHERE u.user_id = :user")
                                     .arg(QString(kNewestUserData).arg(QStringLiteral("u.user_id"))));
    query.Bind(QStringLiteral("user"), userId);
    return RowsResult(query, UserFields());
}

// The values of a delta row by field name.
class SettingValues {
public:
    // Keeps references to the data set and the value list, so it must not outlive the delta row it
    // was made from. It is given either the original or the current values, and the reader needn't
    // know which.
    SettingValues(const DataSet& delta, const QList<QVariant>& values) : m_delta(delta), m_values(values) {}
    // value() gives a null QVariant when the list is shorter than the field's position, so a
    // missing value reads as null.
    QVariant operator[](QLatin1StringView field) const { return m_values.value(m_delta.FieldByName(QString(field)).Index()); }

private:
    const DataSet& m_delta;
    const QList<QVariant>& m_values;
};

void RequireUser(Database& database, const QVariant& userId)
{
    const QVariant found = SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM users WHERE user_id = :user"))
                               .Bind(QStringLiteral("user"), userId)
                               .ExecScalar();
    // In SQL a comparison with NULL matches no row, so a null id counts 0 users as well and gets
    // the same code as an unknown one.
    if (userId.isNull() || found.toInt() == 0)
        throw FacadeError(kSignUserNotFoundCode);
}

// Deleting a pair that isn't stored affects no row and is no error, which InsertSetting relies on
// for a new pair.
void DeletePair(Database& database, const SettingValues& row)
{
    SqlQuery(database, QStringLiteral("DELETE FROM sign_delegations WHERE user_id = :user AND sign_for_id = :signFor"))
        .Bind(QStringLiteral("user"), row[kSignUserIdField])
        .Bind(QStringLiteral("signFor"), row[kSignForIdField])
        .Exec();
}

void InsertSetting(Database& database, const SettingValues& row)
{
    const QString type = row[kSignDelegateTypeField].toString();
    // Exactly these two types are stored; an empty or missing type is refused as well.
    if (type != kCounterSignType && type != kDelegatedType)
        throw FacadeError(kSignTypeInvalidCode);
    RequireUser(database, row[kSignUserIdField]);
    RequireUser(database, row[kSignForIdField]);
    // A row already stored for this pair would break the primary key, so it is removed first: a
    // new setting for an existing pair replaces the old one.
    DeletePair(database, row);
    // The dates are passed on as they come, and a null date is stored as NULL, which leaves that
    // end of the period open.
    SqlQuery(database, QStringLiteral("INSERT INTO sign_delegations (user_id, sign_for_id, from_date, to_date, delegate_type) "
                                      "VALUES (:user, :signFor, :fromDate, :toDate, :type)"))
        .Bind(QStringLiteral("user"), row[kSignUserIdField])
        .Bind(QStringLiteral("signFor"), row[kSignForIdField])
        .Bind(QStringLiteral("fromDate"), row[kSignFromDateField])
        .Bind(QStringLiteral("toDate"), row[kSignToDateField])
        .Bind(QStringLiteral("type"), type)
        .Exec();
}

// A changed row leaves its pair as read; its new pair then takes the row.
void SaveSignSettings(CallContext& context, const FacadeDataSet& settings)
{
    Database& database = context.Db();
    for (const DeltaRow& row : settings->DeltaRows()) {
        // Uses the values as read, because the user may have changed the pair itself. Changing 5
        // signing for 7 into 5 signing for 9 deletes (5, 7) here and then stores (5, 9); with the
        // current values the row (5, 7) would remain.
        if (row.status != RowStatus::New)
            DeletePair(database, SettingValues(*settings, row.originals));
        // A new row takes just this step, a deleted one just the step above and a changed one
        // both, in this order.
        if (row.status != RowStatus::Deleted)
            InsertSetting(database, SettingValues(*settings, row.values));
    }
}

} // namespace

// Two users can have one setting per direction, not one of each type, since delegate_type is not
// part of the primary key. The users table must exist before this runs.
QList<Migration> AdminSignMigrations()
{
    return {{QString(kAdminSignSchemaArea),
             1,
             QStringLiteral("signing delegation"),
             {QStringLiteral("CREATE TABLE sign_delegations (user_id INTEGER NOT NULL REFERENCES users (user_id), "
                             "sign_for_id INTEGER NOT NULL REFERENCES users (user_id), from_date BIGINT, to_date BIGINT, "
                             "delegate_type VARCHAR(1) NOT NULL, PRIMARY KEY (user_id, sign_for_id))")},
             {}}};
}

void AddAdminSignDemoData(Database& database)
{
    struct DemoDelegation {
        const char* user;
        const char* signFor;
        bool dated; // from a week ago to a month ahead, else open
        const char* type;
    };
    // The users are found by login name; when either is missing, the insert selects no row and
    // adds nothing. The two entries are opposite directions and so two separate pairs.
    static constexpr DemoDelegation kDelegations[] = {
        {"anna", "mads", false, "C"},
        {"mads", "anna", true, "D"},
    };
    // Taken once, so that both ends of a period count from the same day: on 15 March it runs from
    // 8 March to 15 April.
    const QDate today = Now().date();
    DemoWriter rows(database);
    for (const DemoDelegation& delegation : kDelegations) {
        // The casts give the two dates a type, as a parameter in a select list doesn't take it
        // from the target column; this matters most when the value is null.
        rows.Ensure(QStringLiteral(
                        "SELECT s.user_id FROM sign_delegations s JOIN users u ON u.user_id = s.user_id "
                        "JOIN users f ON f.user_id = s.sign_for_id WHERE u.login_name = :user AND f.login_name = :signFor"),
                    QStringLiteral("INSERT INTO sign_delegations (user_id, sign_for_id, from_date, to_date, delegate_type) "
                                   "SELECT u.user_id, f.user_id, CAST(:fromDate AS BIGINT), CAST(:toDate AS BIGINT), :type "
                                   "FROM users u, users f WHERE u.login_name = :user AND f.login_name = :signFor"),
                    {{QStringLiteral("user"), QString::fromLatin1(delegation.user)},
                     {QStringLiteral("signFor"), QString::fromLatin1(delegation.signFor)},
                     {QStringLiteral("fromDate"), delegation.dated ? QVariant(today.addDays(-7)) : QVariant()},
                     {QStringLiteral("toDate"), delegation.dated ? QVariant(today.addMonths(1)) : QVariant()},
                     {QStringLiteral("type"), QString::fromLatin1(delegation.type)}});
    }
}

// The functions above check no rights themselves, so the caller level given here decides who may
// call them, and a new operation needs its own.
void RegisterAdminSignFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(AdminSignFacade::GetSignSetting, FacadeCaller::SystemAdministrator, SignSetting);
    dispatcher.Register(AdminSignFacade::SaveSignSettings, FacadeCaller::SystemAdministrator, SaveSignSettings);
    dispatcher.Register(AdminSignFacade::GetSignUsers, FacadeCaller::SystemAdministrator, SignUsers);
    dispatcher.Register(AdminSignFacade::GetSignForUsers, FacadeCaller::SystemAdministrator, SignForUsers);
    dispatcher.Register(AdminSignFacade::GetUser, FacadeCaller::SystemAdministrator, User);
}

} // namespace qor
