/*
 * Lets administrators maintain time series: groups, the rows placed in them, the items of a row,
 * and the groups tied to a journal type. Reads fill a fixed select with a where clause and
 * bindings and return a data set. Writes check the client's delta first, remove what depends on
 * deleted records, and then store the rest. Placements in ts_group_rows link groups to rows and
 * carry the sort order that MoveMember changes. The keyword choices come from the term usage
 * tables, so those must be in place too.
 */
#include "AdminTimeSerieOperations.h"

#include "AdminOperations.h"
#include "AdminTimeSerieFacade.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "SqlQuery.h"

#include <algorithm>
#include <utility>

namespace qor {

namespace {

namespace facade = AdminTimeSerieFacade;

// KeywordTerms looks this usage up in term_usage_lists, which AdminTermMigrations creates and
// fills.
constexpr int kKeywordUsage = 4;

// Both the select in Groups and the saving in UpdateGroups are built from this definition, so a
// column added here reaches both.
const EditableTable kGroups = {QStringLiteral("ts_groups"),
                               {
                                   {QStringLiteral("group_id"), IntegerField("GroupID")},
                                   {QStringLiteral("name"), TextField("Name", facade::kGroupNameSize), QString()},
                                   {QStringLiteral("description"), MemoField("Description"), QString()},
                                   {QStringLiteral("active"), BooleanField("Active"), true},
                               }};

const EditableTable kRows = {QStringLiteral("ts_rows"),
                             {
                                 {QStringLiteral("row_id"), IntegerField("RowID")},
                                 {QStringLiteral("name"), TextField("Name", facade::kRowNameSize), QString()},
                                 {QStringLiteral("description"), MemoField("Description"), QString()},
                                 {QStringLiteral("row_type"), IntegerField("Type")},
                             }};

// RowItems writes its select by hand, so a column added here has to be added there as well.
const EditableTable kItems = {QStringLiteral("ts_row_items"),
                              {
                                  {QStringLiteral("item_id"), IntegerField("ItemID")},
                                  {QStringLiteral("row_id"), IntegerField("RowID")},
                                  {QStringLiteral("growth"), TextField("Growth", 1)},
                                  {QStringLiteral("measurement_item"), IntegerField("MeasurementItem")},
                                  {QStringLiteral("keyword_term_id"), IntegerField("KeyWord")},
                                  {QStringLiteral("analysis"), TextField("Analysis", facade::kAnalysisSize)},
                              }};

// RowName and RowDescription come from the joined row for display; UpdateMembers stores just the
// two ids and the sort order.
const QList<FieldDef> kMemberFields = {IntegerField("GroupID"), IntegerField("RowID"), IntegerField("SortOrder"),
                                       TextField("RowName", facade::kRowNameSize), MemoField("RowDescription")};
const QList<FieldDef> kTermFields = {IntegerField("TermID"), TextField("TermName", 200)};

// Ends in a space and without a condition, because Members appends the where clause and the
// ordering directly.
const QString kMemberSelect = QStringLiteral("SELECT m.group_id AS GroupID, m.row_id AS RowID, m.sort_order AS SortOrder, "
                                             "r.name AS RowName, r.description AS RowDescription FROM ts_group_rows m "
                                             "JOIN ts_rows r ON r.row_id = m.row_id ");

// Binds by name while walking a hash, whose order is not fixed, so the statements have to use
// named placeholders.
void Run(CallContext& context, const QString& sql, const QVariantHash& bindings)
{
    SqlQuery query(context.Db(), sql);
    for (auto binding = bindings.cbegin(); binding != bindings.cend(); ++binding)
        query.Bind(binding.key(), binding.value());
    query.Exec();
}

// The keys have to match the placeholders :group and :row in the statements that these bindings
// are used with.
QVariantHash Ids(int groupId, int rowId)
{
    return {{QStringLiteral("group"), groupId}, {QStringLiteral("row"), rowId}};
}

void RequireGroup(CallContext& context, int groupId)
{
    RequireRow(context, QStringLiteral("SELECT 1 FROM ts_groups WHERE group_id = :group"), {{QStringLiteral("group"), groupId}},
               facade::kGroupUnknownCode);
}

void RequireTimeSerieRow(CallContext& context, int rowId)
{
    RequireRow(context, QStringLiteral("SELECT 1 FROM ts_rows WHERE row_id = :row"), {{QStringLiteral("row"), rowId}},
               facade::kRowUnknownCode);
}

// The select has to call its column Found, because that is the field read from the result.
bool Exists(CallContext& context, const QString& sql, const QVariantHash& bindings)
{
    return !SelectRows(context, sql, {IntegerField("Found")}, bindings)->IsEmpty();
}

// The where clause goes into the text as it stands, so it should be a fixed clause of this code,
// with values passed through the bindings. Passing both arguments to one arg call fills %1 and %2
// in a single pass, so a percent sign in one is not taken for a placeholder. The id settles the
// order of groups with equal names.
FacadeDataSet Groups(CallContext& context, const QString& where, const QVariantHash& bindings)
{
    return SelectRows(context,
                      QStringLiteral("SELECT %1 FROM ts_groups %2 ORDER BY name, group_id").arg(kGroups.SelectList(), where),
                      kGroups.Fields(), bindings);
}

// A journal type without groups, or one that does not exist, gives an empty set and no error.
FacadeDataSet JournalTypeGroups(CallContext& context, int journalTypeId)
{
    return Groups(context,
                  QStringLiteral("WHERE group_id IN (SELECT group_id FROM ts_journal_type_groups WHERE journal_type_id = :type)"),
                  {{QStringLiteral("type"), journalTypeId}});
}

// Equal sort orders fall back to the row id, which keeps the order the same from read to read.
// MoveMember builds on this order when it picks a neighbour.
FacadeDataSet Members(CallContext& context, const QString& where, const QVariantHash& bindings)
{
    return SelectRows(context, kMemberSelect + where + QStringLiteral(" ORDER BY m.sort_order, m.row_id"), kMemberFields,
                      bindings);
}

FacadeDataSet Rows(CallContext& context, const QString& where, const QVariantHash& bindings)
{
    return SelectRows(context, QStringLiteral("SELECT %1 FROM ts_rows %2 ORDER BY name, row_id").arg(kRows.SelectList(), where),
                      kRows.Fields(), bindings);
}

// The left joins keep items that name no measurement or no keyword; the matching name is then
// null. The two name fields are not in kItems, so they are for display and are not stored by
// UpdateItems.
FacadeDataSet RowItems(CallContext& context, int rowId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT i.item_id AS ItemID, i.row_id AS RowID, i.growth AS Growth, "
                                     "i.measurement_item AS MeasurementItem, m.term_name AS MeasurementItemName, "
                                     "i.keyword_term_id AS KeyWord, k.term_name AS KeyWordName, i.analysis AS Analysis "
                                     "FROM ts_row_items i LEFT JOIN terms m ON m.term_id = i.measurement_item "
                                     "LEFT JOIN terms k ON k.term_id = i.keyword_term_id WHERE i.row_id = :row "
                                     "ORDER BY i.item_id"),
                      kItems.Fields() + QList<FieldDef>{TextField("MeasurementItemName", 200), TextField("KeyWordName", 200)},
                      {{QStringLiteral("row"), rowId}});
}

void DeleteGroup(CallContext& context, int groupId)
{
    // An unknown group is an error here, whereas a plain delete would quietly match nothing.
    RequireGroup(context, groupId);
    const QVariantHash group = {{QStringLiteral("group"), groupId}};
    // The links to rows and journal types go before the group they refer to. The rows themselves
    // stay in ts_rows, since other groups may use them.
    Run(context, QStringLiteral("DELETE FROM ts_group_rows WHERE group_id = :group"), group);
    Run(context, QStringLiteral("DELETE FROM ts_journal_type_groups WHERE group_id = :group"), group);
    Run(context, QStringLiteral("DELETE FROM ts_groups WHERE group_id = :group"), group);
}

void AddJournalTypeGroup(CallContext& context, int journalTypeId, int groupId)
{
    NameOf(context, kJournalTypeRecord, journalTypeId);
    RequireGroup(context, groupId);
    const QVariantHash pair = {{QStringLiteral("type"), journalTypeId}, {QStringLiteral("group"), groupId}};
    // A pair that is already stored is reported as kAlreadyThereCode instead of being inserted a
    // second time.
    if (Exists(context,
               QStringLiteral(
                   "SELECT 1 AS Found FROM ts_journal_type_groups WHERE journal_type_id = :type AND group_id = :group"),
               pair))
        throw FacadeError(facade::kAlreadyThereCode);
    Run(context, QStringLiteral("INSERT INTO ts_journal_type_groups (journal_type_id, group_id) VALUES (:type, :group)"), pair);
}

// Removing a pair that is not stored deletes nothing and raises no error.
void RemoveJournalTypeGroup(CallContext& context, int journalTypeId, int groupId)
{
    Run(context, QStringLiteral("DELETE FROM ts_journal_type_groups WHERE journal_type_id = :type AND group_id = :group"),
        {{QStringLiteral("type"), journalTypeId}, {QStringLiteral("group"), groupId}});
}

// The names of the rows the delta writes must not be empty.
void RequireNames(const DataSet& delta)
{
    // A name of blanks alone counts as empty because it is trimmed first. Deleted rows are passed
    // over, as their name is not written.
    for (const DeltaRow& row : delta.DeltaRows())
        if (row.status != RowStatus::Deleted && DeltaCell(delta, row, QStringLiteral("Name")).toString().trimmed().isEmpty())
            throw FacadeError(facade::kNameEmptyCode);
}

int UpdateGroups(CallContext& context, const DataSet& groups)
{
    // The names are checked before the first delete, so a bad delta is refused with nothing
    // touched.
    RequireNames(groups);
    // The placements and journal type links of deleted groups have to go first, since
    // ApplyEditedRows is given just the ts_groups table.
    for (const qint64 groupId : DeletedKeysOf(groups, QStringLiteral("GroupID"))) {
        const QVariantHash group = {{QStringLiteral("group"), groupId}};
        Run(context, QStringLiteral("DELETE FROM ts_group_rows WHERE group_id = :group"), group);
        Run(context, QStringLiteral("DELETE FROM ts_journal_type_groups WHERE group_id = :group"), group);
    }
    return LastSavedKey(groups, QStringLiteral("GroupID"), ApplyEditedRows(context.Db(), kGroups, groups));
}

void UpdateMembers(CallContext& context, const DataSet& members)
{
    // Changed placements are removed along with the deleted ones and inserted anew below. If the
    // rows of group 1 naming 5 and 6 are changed to name 6 and 5, neither old pair is left to
    // collide when the second pass runs.
    const QList<DeltaRow> rows = members.DeltaRows();
    for (const DeltaRow& row : rows)
        if (row.status != RowStatus::New)
            Run(context, QStringLiteral("DELETE FROM ts_group_rows WHERE group_id = :group AND row_id = :row"),
                Ids(DeltaCell(members, row, QStringLiteral("GroupID"), true).toInt(),
                    DeltaCell(members, row, QStringLiteral("RowID"), true).toInt()));
    for (const DeltaRow& row : rows) {
        if (row.status == RowStatus::Deleted)
            continue;
        const int groupId = DeltaCell(members, row, QStringLiteral("GroupID")).toInt();
        const int rowId = DeltaCell(members, row, QStringLiteral("RowID")).toInt();
        RequireGroup(context, groupId);
        RequireTimeSerieRow(context, rowId);
        // The old pairs of this delta are gone by now, so a match is either a stored placement
        // that the delta does not touch or one inserted earlier in this loop. Both are refused as
        // duplicates.
        if (Exists(context, QStringLiteral("SELECT 1 AS Found FROM ts_group_rows WHERE group_id = :group AND row_id = :row"),
                   Ids(groupId, rowId)))
            throw FacadeError(facade::kAlreadyThereCode);
        QVariantHash bindings = Ids(groupId, rowId);
        // A missing sort order becomes 0, which may tie with other places in the group; ties are
        // then ordered by row id.
        bindings.insert(QStringLiteral("position"), DeltaCell(members, row, QStringLiteral("SortOrder")).toInt());
        Run(context, QStringLiteral("INSERT INTO ts_group_rows (group_id, row_id, sort_order) VALUES (:group, :row, :position)"),
            bindings);
    }
}

// A row may have no type, but a given one has to be 1, 2 or 3, so 0 and 4 are refused.
void RequireRowTypes(const DataSet& rows)
{
    for (const DeltaRow& row : rows.DeltaRows()) {
        if (row.status == RowStatus::Deleted)
            continue;
        const QVariant type = DeltaCell(rows, row, QStringLiteral("Type"));
        if (!type.isNull() && (type.toInt() < 1 || type.toInt() > 3))
            throw FacadeError(facade::kRowTypeUnknownCode);
    }
}

int UpdateRows(CallContext& context, const DataSet& rows)
{
    // Both checks cover the whole delta before the first delete.
    RequireNames(rows);
    RequireRowTypes(rows);
    // A deleted row first leaves the groups it is placed in and loses its items, so neither table
    // keeps a reference to it.
    for (const qint64 rowId : DeletedKeysOf(rows, QStringLiteral("RowID"))) {
        const QVariantHash row = {{QStringLiteral("row"), rowId}};
        Run(context, QStringLiteral("DELETE FROM ts_group_rows WHERE row_id = :row"), row);
        Run(context, QStringLiteral("DELETE FROM ts_row_items WHERE row_id = :row"), row);
    }
    return LastSavedKey(rows, QStringLiteral("RowID"), ApplyEditedRows(context.Db(), kRows, rows));
}

// Text cells count as given when they hold at least one character, so a client may send an empty
// text for a kind that it does not use. The integer cells are tested for null instead.
bool Given(const QVariant& value)
{
    return !value.isNull() && !value.toString().isEmpty();
}

// One kind per item, each of a known growth letter or an existing term.
void RequireItem(CallContext& context, const DataSet& items, const DeltaRow& row)
{
    const QVariant growth = DeltaCell(items, row, QStringLiteral("Growth"));
    const QVariant measurement = DeltaCell(items, row, QStringLiteral("MeasurementItem"));
    const QVariant keyword = DeltaCell(items, row, QStringLiteral("KeyWord"));
    const QVariant analysis = DeltaCell(items, row, QStringLiteral("Analysis"));
    // Counts the kinds that are filled in, and the sum has to be 1. Growth L alone gives 1 + 0 + 0
    // + 0 = 1 and passes; growth L with a keyword gives 2 and is refused, as is an item with
    // nothing filled in, which gives 0.
    if (int(Given(growth)) + int(!measurement.isNull()) + int(!keyword.isNull()) + int(Given(analysis)) != 1)
        throw FacadeError(facade::kItemKindCode);
    // A missing RowID is read as 0 and looked up like any other id.
    RequireTimeSerieRow(context, DeltaCell(items, row, QStringLiteral("RowID")).toInt());
    // The comparison is case-sensitive, so a lower-case l is refused.
    if (Given(growth) && !QStringList({QStringLiteral("L"), QStringLiteral("W"), QStringLiteral("H"), QStringLiteral("B")})
                              .contains(growth.toString()))
        throw FacadeError(facade::kGrowthUnknownCode);
    // At most one of the two lookups below runs, since the count above let a single kind through.
    // They differ in the error code, which tells the client which field was wrong.
    const QString term = QStringLiteral("SELECT 1 FROM terms WHERE term_id = :term");
    if (!measurement.isNull())
        RequireRow(context, term, {{QStringLiteral("term"), measurement.toInt()}}, facade::kMeasurementTermUnknownCode);
    if (!keyword.isNull())
        RequireRow(context, term, {{QStringLiteral("term"), keyword.toInt()}}, facade::kKeywordTermUnknownCode);
}

int UpdateItems(CallContext& context, const DataSet& items)
{
    // The whole delta is checked before ApplyEditedRows stores a row, so one bad item at the end
    // keeps the good ones before it from being saved.
    for (const DeltaRow& row : items.DeltaRows())
        if (row.status != RowStatus::Deleted)
            RequireItem(context, items, row);
    return LastSavedKey(items, QStringLiteral("ItemID"), ApplyEditedRows(context.Db(), kItems, items));
}

// Unlike KeywordTerms, this does not filter on the active flag, so inactive terms stay on offer.
FacadeDataSet MeasurementItems(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM measurement_item_terms m "
                                     "JOIN terms t ON t.term_id = m.term_id ORDER BY t.term_name, t.term_id"),
                      kTermFields);
}

// Inactive keywords are not offered for new choices. An item that already names one still shows
// its name, because RowItems joins terms without that filter.
FacadeDataSet KeywordTerms(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM terms t "
                                     "WHERE t.active = TRUE AND t.term_id IN (SELECT e.term_id FROM term_usage_lists u "
                                     "JOIN term_list_entries e ON e.list_id = u.list_id WHERE u.usage_id = :usage) "
                                     "ORDER BY t.term_name, t.term_id"),
                      kTermFields, {{QStringLiteral("usage"), kKeywordUsage}});
}

FacadeDataSet AnalysisRegisters(CallContext& context)
{
    return SelectRows(context, QStringLiteral("SELECT cat_id AS CatID, name AS Name FROM lab_catalogs ORDER BY name, cat_id"),
                      {IntegerField("CatID"), TextField("Name", 50)});
}

// The server holds no analyses of the outside catalogue, so its id lists none.
FacadeDataSet RegisterAnalyses(CallContext& context, int catId)
{
    // An id without analyses gives an empty set, so the caller needs no special case for it.
    return SelectRows(context,
                      QStringLiteral("SELECT analysis AS Analysis FROM lab_analyses WHERE cat_id = :cat ORDER BY sort_no"),
                      {TextField("Analysis", 50)}, {{QStringLiteral("cat"), catId}});
}

bool HasExternalLabCatalog(CallContext& context)
{
    return Exists(context, QStringLiteral("SELECT 1 AS Found FROM lab_external_catalogs"), {});
}

// The row trades places with its neighbour in the template's order; a template whose places tie
// there is numbered anew from 0 in that order first.
void MoveMember(CallContext& context, int groupId, int rowId, int step)
{
    // The order of this result is the order that Members gives its other callers, so a neighbour
    // here is the neighbour in the group's list.
    const FacadeDataSet members = Members(context, QStringLiteral("WHERE m.group_id = :group"), Ids(groupId, rowId));
    QList<std::pair<int, int>> order; // row, sort order
    for (members->First(); !members->Eof(); members->Next())
        order.append({members->FieldByName(QStringLiteral("RowID")).AsInteger(),
                      members->FieldByName(QStringLiteral("SortOrder")).AsInteger()});
    // The distance equals the size of the list when the row is not in the group, which the next
    // test reports as an unknown row.
    const qsizetype index = std::find_if(order.begin(), order.end(), [rowId](const auto& m) { return m.first == rowId; }) -
                            order.begin();
    if (index == order.size())
        throw FacadeError(facade::kRowUnknownCode);
    // The sign of step counts and not its size: 5 moves the row down one place just as 1 does.
    const qsizetype other = index + (step > 0 ? 1 : -1);
    // A step of 0, or a move past either end, leaves the order as it is and is not an error.
    if (step == 0 || other < 0 || other >= order.size())
        return;
    // Swapping two equal numbers would change nothing. With sort orders 0, 0, 0 and the middle row
    // moving down, the places become 0, 1, 2 first, and the swap then gives 0, 2, 1.
    if (order[index].second == order[other].second)
        for (qsizetype place = 0; place < order.size(); ++place)
            order[place].second = int(place);
    // The sort orders are exchanged and the list entries stay where they are, so gaps survive: 10
    // and 20 become 20 and 10.
    std::swap(order[index].second, order[other].second);
    // Every member is written back and not just the two that traded places, because the
    // renumbering may have changed the others too.
    for (const auto& [member, position] : order) {
        QVariantHash bindings = Ids(groupId, member);
        bindings.insert(QStringLiteral("position"), position);
        Run(context, QStringLiteral("UPDATE ts_group_rows SET sort_order = :position WHERE group_id = :group AND row_id = :row"),
            bindings);
    }
}

} // namespace

void RegisterAdminTimeSerieFacade(Dispatcher& dispatcher)
{
    // The handlers capture this text by value, because they are called after this function has
    // returned.
    const QString byGroup = QStringLiteral("WHERE group_id = :group");
    // The operations for new records ask for id 0 to get an empty set with the right fields. That
    // rests on no stored record having the id 0.
    dispatcher.Register(facade::NewTimeSerieGroup, FacadeCaller::Administrator, [byGroup](CallContext& context) {
        return Groups(context, byGroup, {{QStringLiteral("group"), 0}});
    });
    dispatcher.Register(facade::GetTimeSerieGroup, FacadeCaller::Administrator, [byGroup](CallContext& context, int groupId) {
        return Groups(context, byGroup, {{QStringLiteral("group"), groupId}});
    });
    dispatcher.Register(facade::GetTimeSerieGroups, FacadeCaller::Administrator,
                        [](CallContext& context) { return Groups(context, QString(), {}); });
    dispatcher.Register(facade::GetJournalTypeGroups, FacadeCaller::Administrator, JournalTypeGroups);
    dispatcher.Register(facade::NewGroupRows, FacadeCaller::Administrator, [](CallContext& context) {
        return Members(context, QStringLiteral("WHERE m.group_id = :group"), Ids(0, 0));
    });
    dispatcher.Register(facade::GetGroupRow, FacadeCaller::Administrator, [](CallContext& context, int groupId, int rowId) {
        return Members(context, QStringLiteral("WHERE m.group_id = :group AND m.row_id = :row"), Ids(groupId, rowId));
    });
    dispatcher.Register(facade::GetGroupRows, FacadeCaller::Administrator, [](CallContext& context, int groupId) {
        return Members(context, QStringLiteral("WHERE m.group_id = :group"), Ids(groupId, 0));
    });
    // Shared by the two row operations below in the same way, with 0 standing for a new row.
    const QString byRow = QStringLiteral("WHERE row_id = :row");
    dispatcher.Register(facade::NewTimeSerieRow, FacadeCaller::Administrator, [byRow](CallContext& context) {
        return Rows(context, byRow, {{QStringLiteral("row"), 0}});
    });
    dispatcher.Register(facade::GetTimeSerieRow, FacadeCaller::Administrator, [byRow](CallContext& context, int rowId) {
        return Rows(context, byRow, {{QStringLiteral("row"), rowId}});
    });
    dispatcher.Register(facade::GetTimeSerieRows, FacadeCaller::Administrator,
                        [](CallContext& context) { return Rows(context, QString(), {}); });
    dispatcher.Register(facade::NewRowItems, FacadeCaller::Administrator,
                        [](CallContext& context) { return RowItems(context, 0); });
    // Functions whose parameters already fit the call are registered directly; the lambdas
    // elsewhere supply a fixed clause or unpack a data set.
    dispatcher.Register(facade::GetRowItems, FacadeCaller::Administrator, RowItems);
    dispatcher.Register(facade::GetMeasurementItems, FacadeCaller::Administrator, MeasurementItems);
    dispatcher.Register(facade::GetKeywordTerms, FacadeCaller::Administrator, KeywordTerms);
    dispatcher.Register(facade::GetAnalysisRegisters, FacadeCaller::Administrator, AnalysisRegisters);
    dispatcher.Register(facade::GetRegisterAnalyses, FacadeCaller::Administrator, RegisterAnalyses);
    dispatcher.Register(facade::HasExternalLabCatalog, FacadeCaller::Administrator, HasExternalLabCatalog);

    // The operations from here on change data and need a system administrator, while the reads
    // above are open to administrators.
    dispatcher.Register(facade::DeleteTimeSerieGroup, FacadeCaller::SystemAdministrator, DeleteGroup);
    dispatcher.Register(facade::AddJournalTypeGroup, FacadeCaller::SystemAdministrator, AddJournalTypeGroup);
    dispatcher.Register(facade::RemoveJournalTypeGroup, FacadeCaller::SystemAdministrator, RemoveJournalTypeGroup);
    dispatcher.Register(facade::UpdateTimeSerieGroups, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& groups) { return UpdateGroups(context, *groups); });
    // Returns nothing, as a placement is known by its group and row together and has no id of its
    // own to report.
    dispatcher.Register(facade::UpdateGroupRows, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& members) { UpdateMembers(context, *members); });
    dispatcher.Register(facade::UpdateTimeSerieRows, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& rows) { return UpdateRows(context, *rows); });
    dispatcher.Register(facade::UpdateRowItems, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& items) { return UpdateItems(context, *items); });
    dispatcher.Register(facade::MoveGroupRow, FacadeCaller::SystemAdministrator, MoveMember);
}

} // namespace qor
