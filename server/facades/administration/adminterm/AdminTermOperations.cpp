/*
 * Maps each term usage to one term list and lets administrators read and edit the terms in those
 * lists. Reads go from term_usage_lists through term_list_entries to terms. Writes take a client's
 * delta: usages are looked up first, then the terms are stored, then new terms are appended to
 * their lists. A term's input definition sits in columns of its own row, while its values are
 * links in term_values to other terms. The migration fills the usage table, so it must have run
 * before an operation can find a list.
 */
#include "AdminTermOperations.h"

#include "AdminTermFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "Database.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoreError.h"
#include "StoredLimits.h"

#include <optional>

namespace qor {

namespace {

namespace facade = AdminTermFacade;

// The usages whose terms the client reads from lists it already had; every other usage keeps
// its terms in the list of its own id.
struct UsageList {
    int usageId;
    int listId;
};
// Usage 2 maps to list 10404, while usage 37 is absent here and so gets list 37. The table's
// list_id is unique, so two usages must not end up on one list: usage 4 can take list 1 because
// usage 1 is moved to 10406.
const UsageList kUsageLists[] = {{1, 10406},  {2, 10404}, {3, 10403},  {4, 1},     {8, 10405}, {34, 2401}, {35, 2402},
                                 {38, 10402}, {40, 2411}, {41, 10401}, {46, 3101}, {47, 3102}, {49, 1330}};
constexpr int kLastNumberedUsage = 63;
constexpr int kKeywordUsage = 4;
constexpr int kKeywordValueUsage = 5;
const int kNamedUsages[] = {1001, 1002};

// Serves to build the migration's rows; the operations read the mapping from term_usage_lists
// instead.
int ListOfUsage(int usageId)
{
    for (const UsageList& usage : kUsageLists)
        if (usage.usageId == usageId)
            return usage.listId;
    return usageId;
}

QStringList UsageListRows()
{
    QList<int> usages;
    // Ids 1 to 63 plus the two named ones give 65 rows. An id without a row, such as 64, is
    // refused when a term is added to it.
    for (int id = 1; id <= kLastNumberedUsage; ++id)
        usages.append(id);
    for (int id : kNamedUsages)
        usages.append(id);
    QStringList statements;
    for (int id : usages)
        statements.append(
            QStringLiteral("INSERT INTO term_usage_lists (usage_id, list_id) VALUES (%1, %2)").arg(id).arg(ListOfUsage(id)));
    return statements;
}

// The columns input_type, reg_exp and unit are not listed here, so saving a term leaves them alone
// and SaveDefinition writes them with its own update.
const EditableTable kTerms = {QStringLiteral("terms"),
                              {
                                  {QStringLiteral("term_id"), IntegerField("TermID")},
                                  {QStringLiteral("term_name"), TextField("TermName", 200), {}, true},
                                  {QStringLiteral("description"), MemoField("Description"), QString()},
                                  {QStringLiteral("active"), BooleanField("Active"), true},
                              }};

const QList<FieldDef> kListedTermFields = {IntegerField("TermID"), TextField("TermName", 200), MemoField("Description")};
// TermUsageID is no column of terms. It is there so that a new row can carry its usage to
// SaveTerms, which turns it into a list entry.
const QList<FieldDef> kNewTermFields = {IntegerField("TermID"), TextField("TermName", 200), MemoField("Description"),
                                        IntegerField("TermUsageID"), BooleanField("Active")};
const QList<FieldDef> kDefinitionFields = {TextField("InputType", 1), TextField("RegExp", 200), TextField("Unit", 50)};
const QList<FieldDef> kValueFields = {IntegerField("ValueID"), TextField("TermName", 200), IntegerField("SortOrder")};

QCborArray UsageRows(CallContext& context)
{
    // A usage whose list is empty is left out. Inactive terms still count as entries, so a usage
    // that has nothing else is listed.
    SqlQuery query(context.Db(), QStringLiteral("SELECT u.usage_id AS TermUsageID FROM term_usage_lists u WHERE EXISTS "
                                                "(SELECT 1 FROM term_list_entries e WHERE e.list_id = u.list_id) "
                                                "ORDER BY u.usage_id"));
    return RowsResult(query, {IntegerField("TermUsageID")});
}

QCborArray UsageTerms(CallContext& context, int usageId, bool active)
{
    // A usage id without a mapping gives no rows here rather than an error, unlike
    // ListOfKnownUsage on the write path.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName, t.description AS Description "
                                  "FROM term_usage_lists u JOIN term_list_entries e ON e.list_id = u.list_id "
                                  "JOIN terms t ON t.term_id = e.term_id "
                                  "WHERE u.usage_id = :usage AND t.active = :active ORDER BY t.term_name"));
    query.Bind(QStringLiteral("usage"), usageId).Bind(QStringLiteral("active"), active);
    return RowsResult(query, kListedTermFields);
}

// The select of each kind of row; %1 is the condition, ":id" the term.
constexpr auto kNewTermSelect = "SELECT term_id AS TermID, term_name AS TermName, description AS Description, "
                                "0 AS TermUsageID, active AS Active FROM terms WHERE %1";
constexpr auto kDefinitionSelect = "SELECT input_type AS InputType, reg_exp AS RegExp, unit AS Unit FROM terms WHERE %1";
constexpr auto kValueSelect = "SELECT v.value_term_id AS ValueID, t.term_name AS TermName, v.sort_order AS SortOrder "
                              "FROM term_values v JOIN terms t ON t.term_id = v.value_term_id WHERE %1 ORDER BY v.sort_order";

// The rows of the select, or of none when termId is empty: the shape of a new row.
QCborArray SelectedRows(CallContext& context, const char* select, const QString& condition, std::optional<int> termId,
                        const QList<FieldDef>& fields)
{
    SqlQuery query(context.Db(), QString::fromLatin1(select).arg(termId ? condition : QStringLiteral("1 = 0")));
    // The text holds :id just when the condition was put in, so the id is bound under the same
    // test.
    if (termId)
        query.Bind(QStringLiteral("id"), *termId);
    return RowsResult(query, fields);
}

QCborArray DefinitionRows(CallContext& context, std::optional<int> termId)
{
    // A term without an input type yields no row, which is how a cleared definition reads back as
    // none.
    return SelectedRows(context, kDefinitionSelect, QStringLiteral("term_id = :id AND input_type <> ''"), termId,
                        kDefinitionFields);
}

QCborArray ValueRows(CallContext& context, std::optional<int> termId)
{
    return SelectedRows(context, kValueSelect, QStringLiteral("v.term_id = :id"), termId, kValueFields);
}

// Reads one cell of a delta row as a public value. With original set it takes the value from
// before the edit, which is needed to find the stored row when the row was deleted or its key was
// changed.
QVariant DeltaValue(const DataSet& rows, const DeltaRow& row, const QString& field, bool original = false)
{
    const Field& column = rows.FieldByName(field);
    return ToPublic(column.DataType(), (original ? row.originals : row.values)[column.Index()]);
}

int ListOfKnownUsage(CallContext& context, const QVariant& usageId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT list_id FROM term_usage_lists WHERE usage_id = :usage"));
    // A missing usage is looked up as 0, which the migration never maps, so it ends in the same
    // error as an unknown one.
    const QVariant listId = query.Bind(QStringLiteral("usage"), usageId.isValid() ? usageId.toInt() : 0).ExecScalar();
    if (!listId.isValid())
        throw FacadeError(facade::kTermUsageUnknownCode);
    return listId.toInt();
}

// A deleted term leaves its usage list and loses its own values first; anything else that still
// names it refuses the delete.
void ReleaseDeletedTerm(CallContext& context, qint64 termId)
{
    // Entries in lists that belong to no usage stay, and so do term_values rows that name this
    // term as a value of another. These are what make the later delete fail, which SaveTerms
    // reports as kTermInUseCode.
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM term_values WHERE term_id = :id"))
        .Bind(QStringLiteral("id"), termId)
        .Exec();
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM term_list_entries WHERE term_id = :id AND list_id IN "
                                          "(SELECT list_id FROM term_usage_lists)"))
        .Bind(QStringLiteral("id"), termId)
        .Exec();
}

void AppendToList(CallContext& context, int listId, qint64 termId)
{
    // The term goes last in its list: an empty list gives 0 + 1 = 1, and a list whose highest sort
    // order is 7 gives 8.
    SqlQuery(context.Db(),
             QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :id, "
                            "(SELECT COALESCE(MAX(sort_order), 0) + 1 FROM term_list_entries WHERE list_id = :list))"))
        .Bind(QStringLiteral("list"), listId)
        .Bind(QStringLiteral("id"), termId)
        .Exec();
}

// The id of the last new or changed term, 0 when the delta only deleted.
int SaveTerms(CallContext& context, const DataSet& terms)
{
    // Holds one list per new row, in delta order. The loop after the save pairs it with newIds by
    // position, so ApplyEditedRows has to return the ids in that same order. Looking the usages up
    // here means that an unknown one throws before ApplyEditedRows stores a term.
    QList<int> newLists;
    int savedId = 0;
    for (const DeltaRow& row : terms.DeltaRows()) {
        if (row.status == RowStatus::Deleted)
            ReleaseDeletedTerm(context, DeltaValue(terms, row, QStringLiteral("TermID"), true).toLongLong());
        else if (row.status == RowStatus::New)
            newLists.append(ListOfKnownUsage(context, DeltaValue(terms, row, QStringLiteral("TermUsageID"))));
        else
            savedId = DeltaValue(terms, row, QStringLiteral("TermID")).toInt();
    }
    QList<qint64> newIds;
    try {
        newIds = ApplyEditedRows(context.Db(), kTerms, terms);
    } catch (const StoreError& error) {
        // Just a constraint failure is reported as a term in use; other store errors pass on
        // unchanged.
        if (error.Kind() != StoreErrorKind::Constraint)
            throw;
        throw FacadeError(facade::kTermInUseCode);
    }
    for (qsizetype index = 0; index < newIds.size(); ++index) {
        AppendToList(context, newLists[index], newIds[index]);
        // New rows win over changed ones: a delta that changes term 12 and adds a term stored as
        // 40 returns 40.
        savedId = int(newIds[index]);
    }
    return savedId;
}

void SaveDefinition(CallContext& context, int termId, const DataSet& definition)
{
    // Every row writes the same terms row, so the last one in the delta decides. When a client
    // deletes the old definition and appends a new one, the deletion has to come first or it would
    // clear the new values.
    for (const DeltaRow& row : definition.DeltaRows()) {
        const bool kept = row.status != RowStatus::Deleted;
        if (kept)
            RequireStoredWithinLimits({DeltaValue(definition, row, QStringLiteral("RegExp"))});
        // A deleted definition is stored by emptying the three columns, since the term's row
        // itself has to stay.
        SqlQuery(context.Db(), QStringLiteral("UPDATE terms SET input_type = :type, reg_exp = :expression, unit = :unit "
                                              "WHERE term_id = :id"))
            .Bind(QStringLiteral("type"), kept ? DeltaValue(definition, row, QStringLiteral("InputType")).toString() : QString())
            .Bind(QStringLiteral("expression"),
                  kept ? DeltaValue(definition, row, QStringLiteral("RegExp")).toString() : QString())
            .Bind(QStringLiteral("unit"), kept ? DeltaValue(definition, row, QStringLiteral("Unit")).toString() : QString())
            .Bind(QStringLiteral("id"), termId)
            .Exec();
    }
}

void RequireValueTerm(CallContext& context, int termId, const QVariant& valueId)
{
    // Refuses a missing id, the term itself and an id not in terms. The tests run in that order,
    // so for term 7 the value 7 is refused without a query.
    SqlQuery found(context.Db(), QStringLiteral("SELECT 1 FROM terms WHERE term_id = :value"));
    if (!valueId.isValid() || valueId.toInt() == termId ||
        !found.Bind(QStringLiteral("value"), valueId.toInt()).ExecScalar().isValid())
        throw FacadeError(facade::kTermValueInvalidCode);
}

// Deleted and changed values leave first, so that a list may reorder and swap its values.
void SaveValues(CallContext& context, int termId, const DataSet& values)
{
    // Two passes are needed because a term may hold a value once. If the rows naming 5 and 6 are
    // changed to name 6 and 5, inserting 6 while the old row for 6 was still stored would collide.
    const QList<DeltaRow> rows = values.DeltaRows();
    for (const DeltaRow& row : rows) {
        if (row.status == RowStatus::New)
            continue;
        // The original ValueID is used because a changed row may name another value by now.
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM term_values WHERE term_id = :id AND value_term_id = :value"))
            .Bind(QStringLiteral("id"), termId)
            .Bind(QStringLiteral("value"), DeltaValue(values, row, QStringLiteral("ValueID"), true))
            .Exec();
    }
    for (const DeltaRow& row : rows) {
        if (row.status == RowStatus::Deleted)
            continue;
        const QVariant valueId = DeltaValue(values, row, QStringLiteral("ValueID"));
        RequireValueTerm(context, termId, valueId);
        // A row without a sort order is stored with 0.
        const QVariant order = DeltaValue(values, row, QStringLiteral("SortOrder"));
        try {
            SqlQuery(context.Db(), QStringLiteral("INSERT INTO term_values (term_id, value_term_id, sort_order) "
                                                  "VALUES (:id, :value, :order)"))
                .Bind(QStringLiteral("id"), termId)
                .Bind(QStringLiteral("value"), valueId.toInt())
                .Bind(QStringLiteral("order"), order.isValid() ? order.toInt() : 0)
                .Exec();
        } catch (const StoreError& error) {
            // A unique failure means that the term already has this value, so a duplicate gives
            // the same error as an invalid value.
            if (error.Kind() != StoreErrorKind::Unique)
                throw;
            throw FacadeError(facade::kTermValueInvalidCode);
        }
    }
}

// The term's row is the one row of terms, changed or not.
int SaveTermWithValues(CallContext& context, DataSet& terms, const DataSet& definition, const DataSet& values)
{
    int termId = SaveTerms(context, terms);
    // An unchanged term is not in the delta, so SaveTerms returns 0. The id is then read from the
    // single row that the client sent along.
    if (termId == 0 && terms.RecordCount() == 1) {
        terms.First();
        termId = terms.FieldByName(QStringLiteral("TermID")).AsInteger();
    }
    // With no term known, as after a delete, there is no row to hang the definition and values on,
    // so both are left unsaved.
    if (termId == 0)
        return 0;
    SaveDefinition(context, termId, definition);
    SaveValues(context, termId, values);
    return termId;
}

} // namespace

QList<Migration> AdminTermMigrations()
{
    // The table has to be created first, as the inserts that follow in the same migration fill it.
    QStringList statements = {QStringLiteral("CREATE TABLE term_usage_lists (usage_id INTEGER PRIMARY KEY, "
                                             "list_id INTEGER NOT NULL UNIQUE)")};
    statements += UsageListRows();
    return {{QString(kAdminTermSchemaArea), 1, QStringLiteral("the term list of each term usage"), statements, {}}};
}

void AddAdminTermDemoData(Database& database)
{
    // Finds the values of the terms on the keyword usage's list and adds those not yet on the
    // value usage's list. DISTINCT matters when keywords share a value: if 10 and 11 both have
    // value 20, one entry for 20 is added, with 20 as its sort order too. NOT EXISTS keeps a
    // second run from adding entries again.
    SqlQuery(database, QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                      "SELECT DISTINCT vl.list_id, v.value_term_id, v.value_term_id FROM term_values v "
                                      "JOIN term_list_entries k ON k.term_id = v.term_id "
                                      "JOIN term_usage_lists kl ON kl.list_id = k.list_id AND kl.usage_id = :keywords "
                                      "JOIN term_usage_lists vl ON vl.usage_id = :values "
                                      "WHERE NOT EXISTS (SELECT 1 FROM term_list_entries e "
                                      "WHERE e.list_id = vl.list_id AND e.term_id = v.value_term_id)"))
        .Bind(QStringLiteral("keywords"), kKeywordUsage)
        .Bind(QStringLiteral("values"), kKeywordValueUsage)
        .Exec();
}

void RegisterAdminTermAdministration(Dispatcher& dispatcher)
{
    // Reading, and fetching the empty sets for new rows, takes an administrator; the two updates
    // take a system administrator.
    dispatcher.Register(facade::GetTermUsages, FacadeCaller::Administrator, UsageRows);
    dispatcher.Register(facade::GetTerms, FacadeCaller::Administrator,
                        [](CallContext& context, int usageId) { return UsageTerms(context, usageId, true); });
    dispatcher.Register(facade::GetInactiveTerms, FacadeCaller::Administrator,
                        [](CallContext& context, int usageId) { return UsageTerms(context, usageId, false); });
    dispatcher.Register(facade::NewTerm, FacadeCaller::Administrator, [](CallContext& context) {
        // The condition can stay empty, because SelectedRows uses one that matches nothing when
        // there is no term id.
        return SelectedRows(context, kNewTermSelect, QString(), std::nullopt, kNewTermFields);
    });
    dispatcher.Register(facade::UpdateTerms, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& terms) { return SaveTerms(context, *terms); });
    dispatcher.Register(facade::UpdateTermWithValues, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& terms, const FacadeDataSet& definition,
                           const FacadeDataSet& values) { return SaveTermWithValues(context, *terms, *definition, *values); });
    dispatcher.Register(facade::GetTermKeyValid, FacadeCaller::Administrator,
                        [](CallContext& context, int termId) { return DefinitionRows(context, termId); });
    dispatcher.Register(facade::GetTermKeyValues, FacadeCaller::Administrator,
                        [](CallContext& context, int termId) { return ValueRows(context, termId); });
    dispatcher.Register(facade::NewTermKeyValid, FacadeCaller::Administrator,
                        [](CallContext& context) { return DefinitionRows(context, std::nullopt); });
    dispatcher.Register(facade::NewTermKeyValues, FacadeCaller::Administrator,
                        [](CallContext& context) { return ValueRows(context, std::nullopt); });
}

} // namespace qor
