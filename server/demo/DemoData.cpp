/*
 * Fills a database with demo units, casebook types, access rights, users and access levels in one
 * transaction. The tables at the top refer to each other by name; EnsureUnits and
 * EnsureJournalTypes turn names into ids, which the later steps look up, so they run first. Access
 * levels come last because their members must exist as users. Each step looks for its rows before
 * inserting, so another run adds only what is not there, and one DemoWriter counts the rows.
 */
#include "DemoData.h"

#include "Passwords.h"
#include "ServerSettings.h"
#include "SqlQuery.h"
#include "Transaction.h"

#include <QHash>
#include <QVariant>
#include <iterator>
#include <optional>

namespace qor {

namespace {

struct DemoUnit {
    const char* name;
    const char* country;
};

// Both names must be spelled as in kUnits and kJournalTypes: they are looked up in maps of ids,
// where an unknown name gives 0 instead of an error.
struct DemoAccess {
    const char* unit;
    const char* journalType;
    int level;
};

// The user's rights in one unit. In kUsers each user has exactly one membership marked as default.
struct DemoMembership {
    const char* unit;
    bool unitAdmin;
    bool defaultUnit;
};

struct DemoUser {
    const char* loginName;
    const char* name;
    const char* title;
    const char* initial;
    bool systemAdmin;
    QList<DemoMembership> units;
};

// These names serve as keys between the tables and in the database, so changing one makes the next
// run create a new unit beside the old. They are UTF-8 and must be read as such.
const char* const kNorrby = "Vårdcentralen Norrby";
const char* const kOesterby = "Lægehuset Østerby";
const char* const kRiga = "Rīgas ģimenes ārstu prakse";

const DemoUnit kUnits[] = {{kNorrby, "SE"}, {kOesterby, "DK"}, {kRiga, "LV"}};

// Each unit has a general casebook type of its own; the child and school health ones are shared.
const char* const kJournalTypes[] = {kSwedishGeneralCasebook, "Child health", "School health", kDanishGeneralCasebook,
                                     kLatvianGeneralCasebook};

// A pair of unit and type should occur once, since EnsureAccess skips a pair that is already
// stored and would ignore the second level.
const DemoAccess kAccess[] = {
    {kNorrby, kSwedishGeneralCasebook, 3},
    {kNorrby, "Child health", 3},
    {kNorrby, "School health", 1},
    {kOesterby, kDanishGeneralCasebook, 3},
    {kOesterby, "Child health", 3},
    {kRiga, kLatvianGeneralCasebook, 3},
    {kRiga, "Child health", 3},
    {kRiga, "School health", 2},
};

const QList<DemoUser> kUsers = {
    {"admin",
     "System Administrator",
     "System administrator",
     "SA",
     true,
     {{kNorrby, true, true}, {kOesterby, true, false}, {kRiga, true, false}}},
    {"anna", "Anna Lindqvist", "Distriktsläkare", "AL", false, {{kNorrby, false, true}, {kRiga, false, false}}},
    {"mads", "Mads Kjærgaard", "Praktiserende læge", "MK", false, {{kOesterby, false, true}}},
};

struct DemoLevelAccess {
    const char* journalType;
    int accessType; // 1 read, 2 delegated write, 3 write
};

// Rights to casebook types given to chosen users, stored apart from the access of their units. The
// name identifies the level on later runs.
struct DemoAccessLevel {
    const char* name;
    QList<DemoLevelAccess> access;
    QList<const char*> members; // login names
};

// Østerby links Child health with full access; its doctors' level lets them write there but not
// sign (delegated write). Norrby reads School health; its school health team writes there.
const DemoAccessLevel kAccessLevels[] = {
    {"Læger, Østerby", {{kDanishGeneralCasebook, 3}, {"Child health", 2}}, {"mads"}},
    {"Skolhälsovård, Norrby", {{"School health", 3}}, {"anna"}},
};

const auto kCustomerInfo = QStringLiteral("Qor demo installation");

// Adds rows and counts them.
class DemoWriter {
public:
    explicit DemoWriter(Database& database) : m_database(database) {}

    int CreatedRows() const { return m_created; }

    // The id of the row the select finds, inserting it first when there is none.
    int EnsureRow(const QString& select, const QString& insert, const QVariantHash& values)
    {
        // Both statements are given all the values, though the select may use only its key, as
        // with the name of a unit beside its country.
        if (const QVariant id = Run(select, values).ExecScalar(); !id.isNull())
            return id.toInt();
        Run(insert, values).Exec();
        ++m_created;
        // The id is read back with the same select, so the select must match on values that the
        // insert has just stored.
        return Run(select, values).ExecScalar().toInt();
    }

    void Insert(const QString& insert, const QVariantHash& values)
    {
        Run(insert, values).Exec();
        ++m_created;
    }

    // Looks at the first column of the first row, so the select must yield something that is not
    // null there, such as an id or the constant 1.
    bool Exists(const QString& select, const QVariantHash& values) { return !Run(select, values).ExecScalar().isNull(); }

private:
    // Returns the one query the writer holds. The next call replaces it, so a result must be read
    // before Run is called again, as the callers do by executing at once.
    SqlQuery& Run(const QString& statement, const QVariantHash& values)
    {
        m_query.emplace(m_database, statement);
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            m_query->Bind(value.key(), value.value());
        return *m_query;
    }

    Database& m_database;
    std::optional<SqlQuery> m_query;
    int m_created = 0;
};

// Returns ids for units found as well as created, so the later steps work on a repeated run too. A
// unit that is already there keeps its country.
QHash<QString, int> EnsureUnits(DemoWriter& writer)
{
    QHash<QString, int> ids;
    for (const DemoUnit& unit : kUnits) {
        const QString name = QString::fromUtf8(unit.name);
        ids.insert(name, writer.EnsureRow(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                          QStringLiteral("INSERT INTO units (name, country) VALUES (:name, :country)"),
                                          {{QStringLiteral("name"), name},
                                           {QStringLiteral("country"), QString::fromLatin1(unit.country)}}));
    }
    return ids;
}

QHash<QString, int> EnsureJournalTypes(DemoWriter& writer)
{
    QHash<QString, int> ids;
    for (const char* journalType : kJournalTypes) {
        const QString name = QString::fromUtf8(journalType);
        ids.insert(name, writer.EnsureRow(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"),
                                          QStringLiteral("INSERT INTO journal_types (name) VALUES (:name)"),
                                          {{QStringLiteral("name"), name}}));
    }
    return ids;
}

void EnsureAccess(DemoWriter& writer, const QHash<QString, int>& units, const QHash<QString, int>& journalTypes)
{
    for (const DemoAccess& access : kAccess) {
        // The pair alone decides whether the row is there; the level is added only for the insert,
        // so a level changed since the first run stays as it is.
        const QVariantHash key = {{QStringLiteral("unit"), units.value(QString::fromUtf8(access.unit))},
                                  {QStringLiteral("type"), journalTypes.value(QString::fromUtf8(access.journalType))}};
        if (writer.Exists(QStringLiteral("SELECT 1 FROM journal_type_access WHERE unit_id = :unit AND journal_type_id = :type"),
                          key))
            continue;
        QVariantHash row = key;
        row.insert(QStringLiteral("level"), access.level);
        writer.Insert(QStringLiteral("INSERT INTO journal_type_access (unit_id, journal_type_id, access_level) "
                                     "VALUES (:unit, :type, :level)"),
                      row);
    }
}

// Creates the user with its data and memberships; false when the login name is taken.
bool CreateUser(DemoWriter& writer, const DemoUser& user, const QString& password, const QHash<QString, int>& units)
{
    const QVariantHash login = {{QStringLiteral("login"), QString::fromUtf8(user.loginName)}};
    const QString selectUser = QStringLiteral("SELECT user_id FROM users WHERE login_name = :login");
    // A taken login name leaves that account entirely alone: its password, data and memberships
    // are not touched, even where they differ from the table.
    if (writer.Exists(selectUser, login))
        return false;
    QVariantHash account = login;
    account.insert(QStringLiteral("hash"), HashPassword(password));
    account.insert(QStringLiteral("admin"), user.systemAdmin);
    // The check above found no such login, so this inserts the account. EnsureRow is used rather
    // than Insert because the rows below need the new id.
    const int userId = writer.EnsureRow(selectUser,
                                        QStringLiteral("INSERT INTO users (login_name, password_hash, system_admin) "
                                                       "VALUES (:login, :hash, :admin)"),
                                        account);
    writer.Insert(QStringLiteral("INSERT INTO user_data (user_id, name, title, initial) VALUES (:user, :name, :title, :initial)"),
                  {{QStringLiteral("user"), userId},
                   {QStringLiteral("name"), QString::fromUtf8(user.name)},
                   {QStringLiteral("title"), QString::fromUtf8(user.title)},
                   {QStringLiteral("initial"), QString::fromUtf8(user.initial)}});
    for (const DemoMembership& membership : user.units) {
        writer.Insert(QStringLiteral("INSERT INTO user_units (user_id, unit_id, unit_admin, default_unit) "
                                     "VALUES (:user, :unit, :admin, :default)"),
                      {{QStringLiteral("user"), userId},
                       {QStringLiteral("unit"), units.value(QString::fromUtf8(membership.unit))},
                       {QStringLiteral("admin"), membership.unitAdmin},
                       {QStringLiteral("default"), membership.defaultUnit}});
    }
    return true;
}

// Creates each level that is not there by name, with its access and members.
void EnsureAccessLevels(DemoWriter& writer, const QHash<QString, int>& journalTypes)
{
    for (const DemoAccessLevel& level : kAccessLevels) {
        const QVariantHash name = {{QStringLiteral("name"), QString::fromUtf8(level.name)}};
        const QString select = QStringLiteral("SELECT access_level_id FROM access_levels WHERE name = :name");
        // A level found by name is skipped whole, with its access and members, so removals made
        // there since are not undone.
        if (writer.Exists(select, name))
            continue;
        const int levelId = writer.EnsureRow(select, QStringLiteral("INSERT INTO access_levels (name) VALUES (:name)"), name);
        for (const DemoLevelAccess& access : level.access)
            writer.Insert(QStringLiteral("INSERT INTO access_level_journal_types (access_level_id, journal_type_id, "
                                         "access_type) VALUES (:level, :type, :access)"),
                          {{QStringLiteral("level"), levelId},
                           {QStringLiteral("type"), journalTypes.value(QString::fromUtf8(access.journalType))},
                           {QStringLiteral("access"), access.accessType}});
        // The user's id is looked up by login name within the insert, as no map of user ids is
        // kept. The cast gives the level's parameter a type, which a bare parameter in a select
        // list has no column to take from.
        for (const char* member : level.members)
            writer.Insert(QStringLiteral("INSERT INTO access_level_users (access_level_id, user_id) "
                                         "SELECT CAST(:level AS INTEGER), user_id FROM users WHERE login_name = :login"),
                          {{QStringLiteral("level"), levelId}, {QStringLiteral("login"), QString::fromUtf8(member)}});
    }
}

} // namespace

// The ids of the types that stand behind one name: the Swedish general casebook stands for all of
// kGeneralCasebooks, any other name for itself. Names without a row are left out, so the list can
// be shorter than the names, or empty.
QList<QVariant> CasebookIdsServedBy(Database& database, const char* journalType)
{
    // Compares the characters, so a caller's own copy of the name matches too.
    const QList<const char*> served = qstrcmp(journalType, kSwedishGeneralCasebook) == 0
                                          ? QList<const char*>(std::begin(kGeneralCasebooks), std::end(kGeneralCasebooks))
                                          : QList<const char*>{journalType};
    QList<QVariant> ids;
    for (const char* name : served) {
        const QVariant id = SqlQuery(database, QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"))
                                .Bind(QStringLiteral("name"), QString::fromUtf8(name))
                                .ExecScalar();
        if (!id.isNull())
            ids.append(id);
    }
    return ids;
}

DemoResult InitDemo(Database& database, const DemoOptions& options)
{
    // Opened before the first read, so that the checks and inserts of all steps belong together
    // and are stored only by the commit at the end.
    Transaction transaction(database);
    DemoWriter writer(database);
    const QHash<QString, int> units = EnsureUnits(writer);
    const QHash<QString, int> journalTypes = EnsureJournalTypes(writer);
    EnsureAccess(writer, units, journalTypes);

    DemoResult result;
    for (const DemoUser& user : kUsers) {
        // Without a given password each user gets a different one. It is also generated for a
        // login that is taken, but then dropped.
        const QString password = options.password.isEmpty() ? GeneratePassword() : options.password;
        // Only accounts created now are reported, with the plain password; the database holds just
        // its hash, so the result is where a generated one can be read.
        if (CreateUser(writer, user, password, units))
            result.createdAccounts.append({QString::fromUtf8(user.loginName), password});
    }
    EnsureAccessLevels(writer, journalTypes);
    // Customer information already set is kept.
    if (ServerSetting(database, QString(kCustomerInfoSetting)).isEmpty())
        SetServerSetting(database, QString(kCustomerInfoSetting), kCustomerInfo);
    // Where none of the demo rows exist yet this gives 35: 3 units, 5 types, 8 access rows, 12 for
    // the users (5, 4 and 3) and 7 for the levels (4 and 3). The customer information is not
    // counted, as it does not go through the writer.
    result.createdRows = writer.CreatedRows();
    transaction.Commit();
    return result;
}

} // namespace qor
