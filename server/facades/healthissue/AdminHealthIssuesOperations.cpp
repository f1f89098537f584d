/*
 * Serves the administration of health issue registers, their items and the health issue types.
 * Reads are governed by the unit's access to a journal type, whereas the three store operations
 * require administrator rights before they touch the database. Registers and items are saved by
 * the same TUpkeep code, set up once for each table. Refusals raised here travel as a FacadeError
 * with a code telling what was wrong, and RegisterAdminHealthIssuesFacade connects it all to the
 * dispatcher.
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

namespace qor {

namespace {

using namespace AdminHealthIssuesFacade;

// Ends in a space so that a JOIN or WHERE clause can be appended directly; both use the alias r.
const QString kRegisterColumns = QStringLiteral("SELECT r.health_issues_list_id AS HealthIssuesListID, r.name AS Name, "
                                                "r.active AS Active FROM health_issue_registers r ");

// Without a journal type ("My work") the registers of every journal type the unit may read.
FacadeDataSet Registers(CallContext& context, int journalTypeId)
{
    // Here access works as a filter: journal types the unit can't read simply give no rows.
    // Sorting starts with the journal type because sort_order is counted separately within each
    // one.
    if (journalTypeId <= 0)
        return ReadRows(context,
                        kRegisterColumns +
                            QStringLiteral("JOIN journal_type_access a ON a.journal_type_id = r.journal_type_id "
                                           "WHERE a.unit_id = :unit AND a.access_level >= :read "
                                           "ORDER BY r.journal_type_id, r.sort_order, r.health_issues_list_id"),
                        RegisterFields(),
                        {{QStringLiteral("unit"), context.CurrentSession().unitId},
                         {QStringLiteral("read"), int(JournalAccess::Read)}});
    // A named journal type is checked up front instead, before its registers are read. Inactive
    // registers are included, with their Active flag.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    return ReadRows(context,
                    kRegisterColumns +
                        QStringLiteral("WHERE r.journal_type_id = :type ORDER BY r.sort_order, r.health_issues_list_id"),
                    RegisterFields(), {{QStringLiteral("type"), journalTypeId}});
}

// Null when no register has this id, which RegisterItems and StoreRegisterItem both use as the
// test for an unknown one. It checks no rights itself, so that is up to the caller.
QVariant RegisterJournalType(CallContext& context, int healthIssuesListId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT journal_type_id FROM health_issue_registers "
                                                 "WHERE health_issues_list_id = :list"))
        .Bind(QStringLiteral("list"), healthIssuesListId)
        .ExecScalar();
}

// Read access to the register's journal type; nothing for an unknown register.
FacadeDataSet RegisterItems(CallContext& context, int healthIssuesListId)
{
    const QVariant journalTypeId = RegisterJournalType(context, healthIssuesListId);
    if (!journalTypeId.isNull())
        RequireJournalTypeAccess(context, journalTypeId.toInt(), JournalAccess::Read);
    return ReadRows(context,
                    QStringLiteral("SELECT health_issues_item_id AS HealthIssuesItemId, name AS Name, active AS Active "
                                   "FROM health_issue_items WHERE health_issues_list_id = :list "
                                   "ORDER BY sort_order, health_issues_item_id"),
                    RegisterItemFields(), {{QStringLiteral("list"), healthIssuesListId}});
}

// Returns the trimmed name, which is what gets stored. The length is measured after trimming, so
// surrounding blanks don't count: "  Asthma " passes as 6 characters. A name of exactly kNameSize
// is still accepted.
QString RequireName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > kNameSize)
        throw FacadeError(kNameInvalidCode);
    return trimmed;
}

// A row of the table named by its id column: updated when id names one of the owner's (else
// unknownCode), added after the owner's others when id is 0 or less; its id.
struct TUpkeep {
    // The table and column names are put into the SQL text itself, as names can't be bound as
    // values. They come from the constants below, never from a caller's input.
    QString table;
    QString idColumn;
    QString ownerColumn;
    // Thrown when an update matches no row, so each table reports its own kind of unknown id.
    int unknownCode;

    int Save(CallContext& context, int id, int ownerId, const QString& name, bool active) const
    {
        Database& database = context.Db();
        if (id > 0) {
            // The owner is part of the condition, so a row can't be changed through another
            // owner's id, nor moved to one. The row's sort_order is left alone.
            SqlQuery update(database, QStringLiteral("UPDATE %1 SET name = :name, active = :active "
                                                     "WHERE %2 = :id AND %3 = :owner")
                                          .arg(table, idColumn, ownerColumn));
            update.Bind(QStringLiteral("name"), name)
                .Bind(QStringLiteral("active"), active)
                .Bind(QStringLiteral("id"), id)
                .Bind(QStringLiteral("owner"), ownerId);
            update.Exec();
            // Covers both an id that doesn't exist and one that belongs to a different owner; the
            // caller gets the same code for either.
            if (update.RowsAffected() == 0)
                throw FacadeError(unknownCode);
            return id;
        }
        // Numbering starts at 0 per owner, so the count is the next position: with rows at 0, 1
        // and 2 the new one gets 3. Inactive rows are counted too.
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
        return SqlQuery(database, QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = :owner").arg(idColumn, table, ownerColumn))
            .Bind(QStringLiteral("owner"), ownerId)
            .ExecScalar()
            .toInt();
    }
};

// Registers are owned by a journal type and items by a register, so health_issues_list_id is the
// id column here and the owner column in the next constant.
const TUpkeep kRegisterUpkeep{QStringLiteral("health_issue_registers"), QStringLiteral("health_issues_list_id"),
                              QStringLiteral("journal_type_id"), kRegisterUnknownCode};
const TUpkeep kItemUpkeep{QStringLiteral("health_issue_items"), QStringLiteral("health_issues_item_id"),
                          QStringLiteral("health_issues_list_id"), kRegisterItemUnknownCode};

// Rights are checked first, then the name, and only then is the table touched. For an existing
// register, journalTypeId must be the one it already belongs to, or it is reported as unknown.
int StoreRegister(CallContext& context, int healthIssuesListId, int journalTypeId, const QString& name, bool active)
{
    RequireAdminRights(context);
    return kRegisterUpkeep.Save(context, healthIssuesListId, journalTypeId, RequireName(name), active);
}

int StoreRegisterItem(CallContext& context, int healthIssuesItemId, int healthIssuesListId, const QString& name,
                     bool active)
{
    RequireAdminRights(context);
    // Without this check, updating an item under a missing register would be reported as an
    // unknown item rather than an unknown register.
    if (RegisterJournalType(context, healthIssuesListId).isNull())
        throw FacadeError(kRegisterUnknownCode);
    return kItemUpkeep.Save(context, healthIssuesItemId, healthIssuesListId, RequireName(name), active);
}

// Turns a term into an active or inactive health issue type. A term without a type row gets one
// even when active is false, so the choice is stored either way.
void StoreIssueType(CallContext& context, int termId, bool active)
{
    RequireAdminRights(context);
    Database& database = context.Db();
    // Tells an unknown term apart from a known one that has no type row yet; the update below
    // affects no rows in both cases.
    if (SqlQuery(database, QStringLiteral("SELECT term_id FROM terms WHERE term_id = :term"))
            .Bind(QStringLiteral("term"), termId)
            .ExecScalar()
            .isNull())
        throw FacadeError(kTermUnknownCode);
    SqlQuery update(database, QStringLiteral("UPDATE health_issue_types SET active = :active WHERE term_id = :term"));
    update.Bind(QStringLiteral("active"), active).Bind(QStringLiteral("term"), termId);
    update.Exec();
    // A type that already exists keeps its sort_order; only its active flag changes.
    if (update.RowsAffected() > 0)
        return;
    // COUNT(*) gives exactly one row even on an empty table, so the insert always has something to
    // add: the first type gets sort_order 0, and after five types the next gets 5.
    SqlQuery(database, QStringLiteral("INSERT INTO health_issue_types (term_id, sort_order, active) "
                                      "SELECT :term, COUNT(*), :active FROM health_issue_types"))
        .Bind(QStringLiteral("term"), termId)
        .Bind(QStringLiteral("active"), active)
        .Exec();
}

} // namespace

// The operation names come from the AdminHealthIssuesFacade namespace and the handlers from this
// file's unnamed one. The last call adds further upkeep operations to the same dispatcher.
void RegisterAdminHealthIssuesFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetRegisters, Registers);
    dispatcher.Register(GetRegisterItems, RegisterItems);
    dispatcher.Register(SaveRegister, StoreRegister);
    dispatcher.Register(SaveRegisterItem, StoreRegisterItem);
    dispatcher.Register(SetIssueType, StoreIssueType);
    RegisterHealthIssueRegisterUpkeep(dispatcher);
}

} // namespace qor
