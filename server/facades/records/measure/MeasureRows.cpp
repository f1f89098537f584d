/*
 * Serves the procedure registers: the lists of a casebook type, a single list, the items of a list
 * and a search among them, each returned as a data set. The query functions in the unnamed
 * namespace are registered with the dispatcher, and three of them can also be reached by other
 * server code through small wrappers. The migration for the register tables and the shared engine
 * of the measure module are provided here as well.
 */
#include "MeasureRows.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "LayoutRows.h"
#include "MeasureFacade.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace MeasureFacade;

// The order matters, as the link and item tables refer to measure_lists, and journal_types must
// already exist. A top-level item has a null parent, while code is never null, so an item without
// one has an empty text.
const QStringList kMeasureTables = {
    QStringLiteral("CREATE TABLE measure_lists (measure_list_id {id}, name VARCHAR(100) NOT NULL, "
                   "active BOOLEAN NOT NULL)"),
    QStringLiteral("CREATE TABLE measure_list_journal_types (measure_list_id INTEGER NOT NULL "
                   "REFERENCES measure_lists (measure_list_id), journal_type_id INTEGER NOT NULL "
                   "REFERENCES journal_types (journal_type_id), PRIMARY KEY (measure_list_id, journal_type_id))"),
    QStringLiteral("CREATE TABLE measure_items (measure_item_id {id}, measure_list_id INTEGER NOT NULL "
                   "REFERENCES measure_lists (measure_list_id), parent_item_id INTEGER "
                   "REFERENCES measure_items (measure_item_id), name VARCHAR(500) NOT NULL, "
                   "code VARCHAR(10) NOT NULL DEFAULT '', description TEXT, folder BOOLEAN NOT NULL)"),
    QStringLiteral("CREATE INDEX measure_items_by_list ON measure_items (measure_list_id)"),
};

// Shared by Lists and List so that both fit ListFieldDefs. A query using it must give
// measure_lists the alias l.
const QString kListColumns = QStringLiteral("l.measure_list_id AS measurelistid, l.name, l.active AS Active");

FacadeDataSet Lists(CallContext& context, int journalTypeId)
{
    // Inactive lists are returned too, with their state in the Active column. The id settles the
    // order of lists with the same name.
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM measure_lists l JOIN measure_list_journal_types t "
                                                "ON t.measure_list_id = l.measure_list_id WHERE t.journal_type_id = :type "
                                                "ORDER BY l.name, l.measure_list_id")
                                     .arg(kListColumns));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, ListFieldDefs());
}

FacadeDataSet List(CallContext& context, int measureListId)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM measure_lists l WHERE l.measure_list_id = :list").arg(kListColumns));
    query.Bind(QStringLiteral("list"), measureListId);
    return ExecToDataSet(query, ListFieldDefs());
}

// Ids grow with insertion, so ordering by id lists every parent before its children.
FacadeDataSet Items(CallContext& context, int measureListId)
{
    // A null parent becomes kTopLevel in the result, so each row carries a parent number. An item
    // moved under a parent with a higher id would break the order described above.
    SqlQuery query(context.Db(), QStringLiteral("SELECT measure_item_id AS MeasureItemId, COALESCE(parent_item_id, %1) AS "
                                                "ParentMeasureItemId, name AS Name, code AS Code, description AS Description, "
                                                "folder AS Folder, measure_list_id AS MeasureListId FROM measure_items "
                                                "WHERE measure_list_id = :list ORDER BY measure_item_id")
                                     .arg(kTopLevel));
    query.Bind(QStringLiteral("list"), measureListId);
    return ExecToDataSet(query, ItemFieldDefs());
}

// A code text decides alone, and the name is then ignored: "qb" matches QB001 and not QT020.
// Without a code text, "wound" finds "Suture of wound" only with fullText, since the plain search
// compares from the start of the name.
bool Matches(const QString& code, const QString& name, const QString& codeText, const QString& nameText, bool fullText)
{
    if (!codeText.isEmpty())
        return code.startsWith(codeText, Qt::CaseInsensitive);
    // Qt treats an empty text as a prefix of any string, so without this check an empty search
    // would return the whole list.
    if (nameText.isEmpty())
        return false;
    return fullText ? name.contains(nameText, Qt::CaseInsensitive) : name.startsWith(nameText, Qt::CaseInsensitive);
}

// Matched in code rather than by LIKE, so the user's text never carries a pattern.
FacadeDataSet Find(CallContext& context, int measureListId, const QString& codeText, const QString& nameText, bool fullText)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT name AS Name, code AS Code, measure_item_id AS MeasureItemId FROM measure_items "
                                  "WHERE measure_list_id = :list AND folder = :folder "
                                  "ORDER BY code, measure_item_id"));
    // Folders are left out, so a search gives only items that can be recorded. The remaining items
    // are read in code order, and the matches keep that order.
    query.Bind(QStringLiteral("list"), measureListId).Bind(QStringLiteral("folder"), false);
    const FacadeDataSet candidates = ExecToDataSet(query, {FieldDef{ItemFields::kName, FieldType::String, kNameSize},
                                                           FieldDef{ItemFields::kCode, FieldType::String, kCodeSize},
                                                           FieldDef{ItemFields::kMeasureItemId, FieldType::Integer, 0}});
    FacadeDataSet found = LayoutRowsToDataSet(SearchFieldDefs(), {});
    // Trimming makes a text of spaces count as empty, so it falls through to the name, or to no
    // match at all.
    const QString code = codeText.trimmed();
    const QString name = nameText.trimmed();
    for (candidates->First(); !candidates->Eof(); candidates->Next()) {
        const QString itemCode = candidates->FieldByName(ItemFields::kCode).AsString();
        const QString itemName = candidates->FieldByName(ItemFields::kName).AsString();
        if (!Matches(itemCode, itemName, code, name, fullText))
            continue;
        found->Append();
        found->FieldByName(ItemFields::kName).SetAsString(itemName);
        found->FieldByName(ItemFields::kCode).SetAsString(itemCode);
        // Not among the selected columns, as it is the same for each candidate; the argument
        // supplies it.
        found->FieldByName(ItemFields::kMeasureListId).SetAsInteger(measureListId);
        found->FieldByName(ItemFields::kMeasureItemId).SetValue(candidates->FieldByName(ItemFields::kMeasureItemId).Value());
        found->Post();
    }
    // Comes after the last Post, so that the matches are not handed on as pending inserts. First
    // then moves the cursor back from the last appended row.
    found->AcceptChanges();
    found->First();
    return found;
}

} // namespace

// Built on the first call and shared after that. C++ guards the initialization of a local static
// against concurrent first calls, and the reference stays valid until the program ends.
const DataRowEngine& MeasureEngine()
{
    static const DataRowEngine engine(MeasureModule());
    return engine;
}

QList<Migration> MeasureMigrations()
{
    // Creates the register tables only; measure_rows, where the recorded procedures are counted,
    // is not among them.
    return {{QStringLiteral("measure"), 1, QStringLiteral("measure lists, their casebook types and items"), kMeasureTables, {}}};
}

// This and the two wrappers below run the same queries as the facade calls, for code that already
// holds a CallContext.
FacadeDataSet MeasureListRows(CallContext& context, int journalTypeId)
{
    return Lists(context, journalTypeId);
}

FacadeDataSet MeasureItemRows(CallContext& context, int measureListId)
{
    return Items(context, measureListId);
}

FacadeDataSet FindMeasureRows(CallContext& context, int measureListId, const QString& codeText, const QString& nameText,
                              bool fullText)
{
    return Find(context, measureListId, codeText, nameText, fullText);
}

// The query functions are registered directly, so their parameters after the context are the
// arguments of the call. A changed signature therefore has to agree with the method declared in
// MeasureFacade.
void RegisterMeasureFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetMeasureLists, FacadeCaller::AnyUser, Lists);
    dispatcher.Register(GetMeasureListItems, FacadeCaller::AnyUser, Items);
    dispatcher.Register(FindMeasures, FacadeCaller::AnyUser, Find);
    dispatcher.Register(GetMeasureList, FacadeCaller::AnyUser, List);
}

} // namespace qor
