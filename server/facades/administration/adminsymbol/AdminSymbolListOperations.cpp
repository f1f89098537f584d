/*
 * Serves the symbol catalogue to administrators and saves the changes of system administrators.
 * The reading operations share SymbolRows and differ only in the end of the SQL statement. A save
 * checks the whole delta before it writes, then removes the links of deleted symbols and applies
 * the rows. Rights are demanded at registration and again inside the functions.
 */
#include "AdminSymbolListOperations.h"

#include "AdminSymbolListFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

namespace qor {

namespace {

namespace facade = AdminSymbolListFacade;

// Ties each column to its data set field. The SELECT list, the served fields and the saving of
// edits all take it from here, so a change of a column affects the three together.
const EditableTable kSymbols = {QStringLiteral("symbol_catalogue"),
                                {
                                    {QStringLiteral("symbol_id"), IntegerField("SymbolID")},
                                    {QStringLiteral("name"), TextField("Name", 50), {}, true},
                                    {QStringLiteral("description"), MemoField("Description"), QString()},
                                    {QStringLiteral("image"), BlobField("Image")},
                                }};

// The condition is put into the statement as it stands, so it must be fixed text from this file. A
// value belongs in symbolId, which is bound only when given and needs an :id in the condition.
FacadeDataSet SymbolRows(CallContext& context, const QString& condition, const QVariant& symbolId = {})
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM symbol_catalogue %2").arg(kSymbols.SelectList(), condition));
    if (symbolId.isValid())
        query.Bind(QStringLiteral("id"), symbolId);
    return ExecToDataSet(query, kSymbols.Fields());
}

// Delta rows hold their values by position, hence the index looked up first. Blanks alone count as
// no name, and deleted rows are exempt since nothing of them is stored.
void RequireNames(const DataSet& symbols)
{
    const int name = symbols.FieldByName(QStringLiteral("Name")).Index();
    for (const DeltaRow& row : symbols.DeltaRows())
        if (row.status != RowStatus::Deleted && row.values.value(name).toString().trimmed().isEmpty())
            throw FacadeError(facade::kSymbolNameMissingCode);
}

// A deleted symbol is no longer offered by the journal types that used it.
void UnbindDeleted(Database& database, const DataSet& symbols)
{
    for (const qint64 symbolId : DeletedKeysOf(symbols, QStringLiteral("SymbolID")))
        SqlQuery(database, QStringLiteral("DELETE FROM journal_type_symbols WHERE symbol_id = :id"))
            .Bind(QStringLiteral("id"), symbolId)
            .Exec();
}

// Returns the number of changed rows: one deleted and one edited symbol give 2. Both checks on the
// content come before the first write, so a refused delta changes nothing.
int UpdateSymbols(CallContext& context, const DataSet& symbols)
{
    RequireSystemAdmin(context);
    RequireNames(symbols);
    RequireDeltaWithinLimit(symbols, QStringLiteral("Image"), kDrawPictureLimit);
    // The links go before the symbols, so that no link is left pointing at a symbol that is gone.
    UnbindDeleted(context.Db(), symbols);
    ApplyEditedRows(context.Db(), kSymbols, symbols);
    return static_cast<int>(symbols.DeltaRows().size());
}

// Names the journal types that offer a symbol; a symbol used by none gives an empty set. The id as
// second sort key keeps types of the same name in a fixed order.
FacadeDataSet SymbolJournalTypes(CallContext& context, int symbolId)
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), QStringLiteral("SELECT j.name AS Name FROM journal_types j "
                                                "JOIN journal_type_symbols t ON t.journal_type_id = j.journal_type_id "
                                                "WHERE t.symbol_id = :id ORDER BY j.name, j.journal_type_id"));
    query.Bind(QStringLiteral("id"), symbolId);
    return ExecToDataSet(query, {TextField(QStringLiteral("Name"), 200)});
}

} // namespace

void RegisterAdminSymbolListFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetSymbol, FacadeCaller::Administrator, [](CallContext& context, int symbolId) {
        return SymbolRows(context, QStringLiteral("WHERE symbol_id = :id"), symbolId);
    });
    // The condition is never true, so this returns the fields without rows: an empty set to which
    // new symbols can be added and sent back. ReadSymbols below is the one that lists the
    // catalogue.
    dispatcher.Register(facade::GetSymbols, FacadeCaller::Administrator,
                        [](CallContext& context) { return SymbolRows(context, QStringLiteral("WHERE 1 = 0")); });
    dispatcher.Register(facade::ReadSymbols, FacadeCaller::Administrator,
                        [](CallContext& context) { return SymbolRows(context, QStringLiteral("ORDER BY name, symbol_id")); });
    dispatcher.Register(facade::UpdateSymbols, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return UpdateSymbols(context, *rows); });
    dispatcher.Register(facade::GetSymbolJournalTypes, FacadeCaller::Administrator, SymbolJournalTypes);
}

} // namespace qor
