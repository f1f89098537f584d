/*
 * Serves the health issue registers and their items to units, and lets system administrators
 * change them and the issue types. The link between a register and a casebook type is the offer
 * pair in health_issue_register_journal_types: reads decide access through it, and StoreRegister
 * accepts a change only for a type that has the pair. New registers and items both go through
 * TUpkeep, which numbers them within their owner. Refusals leave as FacadeError codes, raised
 * before the write they guard or when an update matches no row.
 */
#include "AdminHealthIssuesOperations.h"

#include "AdminHealthIssuesFacade.h"
#include "CallContext.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "HealthIssueQueries.h"
#include "HealthIssueRegisterUpkeep.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <optional>

namespace qor {

namespace {

using namespace AdminHealthIssuesFacade;

// Ends in a space, as kPairs does, because the queries append the next clause directly.
const QString kRegisterColumns = QStringLiteral("SELECT r.health_issues_list_id AS HealthIssuesListID, r.name AS Name, "
                                                "r.active AS Active FROM health_issue_registers r ");

// Gives one row for each pair of register and casebook type, and so leaves out registers offered
// to no type.
const QString kPairs = QStringLiteral("JOIN health_issue_register_journal_types p "
                                      "ON p.health_issues_list_id = r.health_issues_list_id ");

// Without a journal type ("My work") the registers of every journal type the unit may read.
FacadeDataSet Registers(CallContext& context, int journalTypeId)
{
    if (journalTypeId <= 0)
        return ReadRows(context,
                        kRegisterColumns + kPairs +
                            QStringLiteral("JOIN journal_type_access a ON a.journal_type_id = p.journal_type_id "
                                           "WHERE a.unit_id = :unit AND a.access_level >= :read "
                                           "ORDER BY p.journal_type_id, r.sort_order, r.health_issues_list_id"),
                        RegisterFields(),
                        {{QStringLiteral("unit"), context.ScopeUnitId()}, {QStringLiteral("read"), int(JournalAccess::Read)}});
    // Must come before the query, which filters on the type alone and does not look at the unit's
    // access.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    return ReadRows(context,
                    kRegisterColumns + kPairs +
                        QStringLiteral("WHERE p.journal_type_id = :type ORDER BY r.sort_order, r.health_issues_list_id"),
                    RegisterFields(), {{QStringLiteral("type"), journalTypeId}});
}

bool RegisterExists(CallContext& context, int healthIssuesListId)
{
    // The selected column is the one matched in the WHERE clause, so it is never null in a found
    // row and a null result means there is no row. IsOffered relies on the same.
    return !SqlQuery(context.Db(), QStringLiteral("SELECT health_issues_list_id FROM health_issue_registers "
                                                  "WHERE health_issues_list_id = :list"))
                .Bind(QStringLiteral("list"), healthIssuesListId)
                .ExecScalar()
                .isNull();
}

bool IsOffered(CallContext& context, int healthIssuesListId, int journalTypeId)
{
    return !SqlQuery(context.Db(), QStringLiteral("SELECT journal_type_id FROM health_issue_register_journal_types "
                                                  "WHERE health_issues_list_id = :list AND journal_type_id = :type"))
                .Bind(QStringLiteral("list"), healthIssuesListId)
                .Bind(QStringLiteral("type"), journalTypeId)
                .ExecScalar()
                .isNull();
}

// A register offered to casebook types is read by the session's unit when it reads one of them;
// the first refusal is told when it reads none. A register offered to none is the console's
// alone: no casebook reads it.
bool IsRegisterReadable(CallContext& context, int healthIssuesListId)
{
    const int unitId = context.ScopeUnitId();
    SqlQuery types(context.Db(), QStringLiteral("SELECT journal_type_id FROM health_issue_register_journal_types "
                                                "WHERE health_issues_list_id = :list ORDER BY journal_type_id"));
    // Sorted by type id, so the refusal reported is the one for the lowest id.
    types.Bind(QStringLiteral("list"), healthIssuesListId).Exec();
    // Offered to types 2 and 5 with access to 5 only, the loop notes 2 as refused and then returns
    // true at 5. With access to neither, 2 is the type the refusal is raised for.
    std::optional<int> refused;
    while (types.Next()) {
        const int journalTypeId = types.Value(0).toInt();
        if (JournalTypeAccessLevel(context.Db(), unitId, journalTypeId) >= int(JournalAccess::Read))
            return true;
        if (!refused)
            refused = journalTypeId;
    }
    // Repeats the check that just failed, this time through the call that reports it to the
    // caller.
    if (refused)
        RequireJournalTypeAccess(context, *refused, JournalAccess::Read);
    return false;
}

// Nothing for an unknown register or one no casebook type is offered.
FacadeDataSet RegisterItems(CallContext& context, int healthIssuesListId)
{
    const bool readable = IsRegisterReadable(context, healthIssuesListId);
    // An unreadable register binds null, and a comparison with null matches no row in SQL. The
    // caller then gets an empty set with the usual fields instead of an error.
    return ReadRows(context,
                    QStringLiteral("SELECT health_issues_item_id AS HealthIssuesItemId, name AS Name, active AS Active "
                                   "FROM health_issue_items WHERE health_issues_list_id = :list "
                                   "ORDER BY sort_order, health_issues_item_id"),
                    RegisterItemFields(), {{QStringLiteral("list"), readable ? QVariant(healthIssuesListId) : QVariant()}});
}

QString RequireName(const QString& name)
{
    // The length is measured after trimming, so surrounding blanks do not count towards kNameSize;
    // a name of blanks alone is refused like an empty one. Callers must store the returned text,
    // not their argument.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > kNameSize)
        throw FacadeError(kNameInvalidCode);
    return trimmed;
}

// A row of the table named by its id column: updated when id names one of the owner's (else
// unknownCode), added after the owner's others when id is 0 or less; its id.
struct TUpkeep {
    // Table and column names cannot be bound as SQL parameters, so they are put into the statement
    // text. They come from the constants below; values from a caller are bound instead.
    QString table;
    QString idColumn;
    QString ownerColumn;
    int unknownCode;

    int Save(CallContext& context, int id, int ownerId, const QString& name, bool active) const
    {
        Database& database = context.Db();
        if (id > 0) {
            // The owner is part of the condition, so an id that exists under another owner changes
            // nothing and ends in unknownCode, just like an id that does not exist.
            SqlQuery update(database, QStringLiteral("UPDATE %1 SET name = :name, active = :active "
                                                     "WHERE %2 = :id AND %3 = :owner")
                                          .arg(table, idColumn, ownerColumn));
            update.Bind(QStringLiteral("name"), name)
                .Bind(QStringLiteral("active"), active)
                .Bind(QStringLiteral("id"), id)
                .Bind(QStringLiteral("owner"), ownerId);
            update.Exec();
            if (update.RowsAffected() == 0)
                throw FacadeError(unknownCode);
            return id;
        }
        // Positions start at 0, so the count of the owner's rows is the next position: with three
        // rows at 0, 1 and 2 the new one gets 3.
        const int order = SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :owner").arg(table, ownerColumn))
                              .Bind(QStringLiteral("owner"), ownerId)
                              .ExecScalar()
                              .toInt();
        SqlQuery(database, QStringLiteral("INSERT INTO %1 (%2, sort_order, name, active) VALUES (:owner, :order, :name, "
                                          ":active)")
                               .arg(table, ownerColumn))
            .Bind(QStringLiteral("owner"), ownerId)
            .Bind(QStringLiteral("order"), order)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("active"), active)
            .Exec();
        // The insert names no id, so the database assigns it. Reading it back as the owner's
        // highest relies on ids that grow with each insert.
        return SqlQuery(database, QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = :owner").arg(idColumn, table, ownerColumn))
            .Bind(QStringLiteral("owner"), ownerId)
            .ExecScalar()
            .toInt();
    }
};

// Used here only to add registers: StoreRegister passes id 0 and handles changes itself, because a
// register can be offered to types other than the one in its journal_type_id column.
const TUpkeep kRegisterUpkeep{QStringLiteral("health_issue_registers"), QStringLiteral("health_issues_list_id"),
                              QStringLiteral("journal_type_id"), kRegisterUnknownCode};
// An item belongs to exactly one register, so the owner check in Save is enough for changes as
// well as additions.
const TUpkeep kItemUpkeep{QStringLiteral("health_issue_items"), QStringLiteral("health_issues_item_id"),
                          QStringLiteral("health_issues_list_id"), kRegisterItemUnknownCode};

// A register is the casebook type's when the type is offered it; a new one is offered to the type.
int StoreRegister(CallContext& context, int healthIssuesListId, int journalTypeId, const QString& name, bool active)
{
    // The name is checked before anything is looked up or written, for a new register and a
    // changed one alike.
    const QString trimmed = RequireName(name);
    if (healthIssuesListId > 0) {
        if (!IsOffered(context, healthIssuesListId, journalTypeId))
            throw FacadeError(kRegisterUnknownCode);
        // There is one row per register, so the new name and active flag show for each type it is
        // offered to, not just the one named in the call.
        SqlQuery(context.Db(), QStringLiteral("UPDATE health_issue_registers SET name = :name, active = :active "
                                              "WHERE health_issues_list_id = :list"))
            .Bind(QStringLiteral("name"), trimmed)
            .Bind(QStringLiteral("active"), active)
            .Bind(QStringLiteral("list"), healthIssuesListId)
            .Exec();
        return healthIssuesListId;
    }
    const int created = kRegisterUpkeep.Save(context, 0, journalTypeId, trimmed, active);
    // The pair needs the new register's id, hence the order. Without it Registers would not list
    // the register, and a later change would be refused as unknown.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO health_issue_register_journal_types (health_issues_list_id, "
                                          "journal_type_id) VALUES (:list, :type)"))
        .Bind(QStringLiteral("list"), created)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Exec();
    return created;
}

int StoreRegisterItem(CallContext& context, int healthIssuesItemId, int healthIssuesListId, const QString& name, bool active)
{
    // Save does not check the owner when it adds a row, so a missing register has to be refused
    // here. This also means an unknown register is reported ahead of an invalid name.
    if (!RegisterExists(context, healthIssuesListId))
        throw FacadeError(kRegisterUnknownCode);
    return kItemUpkeep.Save(context, healthIssuesItemId, healthIssuesListId, RequireName(name), active);
}

void StoreIssueType(CallContext& context, int termId, bool active)
{
    Database& database = context.Db();
    // Only an existing term can become an issue type; the check comes first so that an unknown
    // term id leaves no row.
    if (SqlQuery(database, QStringLiteral("SELECT term_id FROM terms WHERE term_id = :term"))
            .Bind(QStringLiteral("term"), termId)
            .ExecScalar()
            .isNull())
        throw FacadeError(kTermUnknownCode);
    // Tries the change first and adds a row only when the term is not an issue type yet. An
    // existing type keeps its sort order.
    SqlQuery update(database, QStringLiteral("UPDATE health_issue_types SET active = :active WHERE term_id = :term"));
    update.Bind(QStringLiteral("active"), active).Bind(QStringLiteral("term"), termId);
    update.Exec();
    if (update.RowsAffected() > 0)
        return;
    // COUNT(*) without grouping yields one row even on an empty table, so the first type is
    // inserted at position 0 and a fifth one at 4.
    SqlQuery(database, QStringLiteral("INSERT INTO health_issue_types (term_id, sort_order, active) "
                                      "SELECT :term, COUNT(*), :active FROM health_issue_types"))
        .Bind(QStringLiteral("term"), termId)
        .Bind(QStringLiteral("active"), active)
        .Exec();
}

} // namespace

void RegisterAdminHealthIssuesFacade(Dispatcher& dispatcher)
{
    // Reading is open to callers with unit data, and the functions then check casebook access
    // themselves. The saving functions do no such check and rely on the administrator level given
    // here.
    dispatcher.Register(GetRegisters, FacadeCaller::UnitData, Registers);
    dispatcher.Register(GetRegisterItems, FacadeCaller::UnitData, RegisterItems);
    // The registers and issue types are every unit's casebooks'.
    dispatcher.Register(SaveRegister, FacadeCaller::SystemAdministrator, StoreRegister);
    dispatcher.Register(SaveRegisterItem, FacadeCaller::SystemAdministrator, StoreRegisterItem);
    dispatcher.Register(SetIssueType, FacadeCaller::SystemAdministrator, StoreIssueType);
    RegisterHealthIssueRegisterUpkeep(dispatcher);
}

} // namespace qor
