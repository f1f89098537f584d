/*
 * Reads and writes the links of diagnoses, rows of diagnose_item_links that lead from a diagnosis
 * to a folder or to another diagnosis. A LinkKind selects which of the two, so the same functions
 * serve both. Links travel in two forms: by id for editing (Links, SaveLinks) and by name and code
 * for exchanging registers (Rules and SaveRules). Both ways of saving end in AddLink, which keeps
 * the ends within one register and avoids duplicates. Register binds reading to administrators and
 * writing to system administrators, while the Release functions clear links before their rows are
 * deleted.
 */
#include "AdminDiaListLinks.h"

#include "AdminDiaListFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

#include <optional>

namespace qor::AdminDiaListLinks {

namespace {

namespace facade = AdminDiaListFacade;

// One kind of link: the field and column of what the diagnosis is linked to, and the table
// whose name the rows carry.
struct LinkKind {
    QString field;  // "DiaFolderID"
    QString column; // "link_dia_folder_id"
    QString target; // "diagnose_folders f ON f.dia_folder_id"
};

// Each target uses the alias t, because the queries read t.name, t.code and t.dia_list_id. It
// stops before the equals sign, so that a query can complete it, as in "JOIN diagnose_folders t ON
// t.dia_folder_id = l.link_dia_folder_id".
const LinkKind kFolderLinks = {QStringLiteral("DiaFolderID"), QStringLiteral("link_dia_folder_id"),
                               QStringLiteral("diagnose_folders t ON t.dia_folder_id")};
const LinkKind kItemLinks = {QStringLiteral("LinkDiaItemID"), QStringLiteral("link_dia_item_id"),
                             QStringLiteral("diagnose_items t ON t.dia_item_id")};

// The fields have to agree with the column aliases selected in Links and in the GetDiaItemLinkRefs
// handler.
QList<FieldDef> LinkFields(const LinkKind& kind)
{
    return {IntegerField(QStringLiteral("DiaItemID")), IntegerField(kind.field), TextField(QStringLiteral("Name"), 500)};
}

// The links of the kind where the condition holds, with the name of what they link to.
std::unique_ptr<DataSet> Links(CallContext& context, const LinkKind& kind, const QString& condition,
                               const QList<std::pair<QString, int>>& bindings)
{
    // The inner join also separates the kinds: a link to a diagnosis has no folder id, and NULL
    // joins to nothing, so it drops out of the folder links. The condition is pasted in as text;
    // values belong in the bindings.
    SqlQuery query(context.Db(), QStringLiteral("SELECT l.dia_item_id AS DiaItemID, l.%1 AS %2, t.name AS Name "
                                                "FROM diagnose_item_links l JOIN %3 = l.%1 WHERE %4 ORDER BY t.name, l.%1")
                                     .arg(kind.column, kind.field, kind.target, condition));
    for (const auto& [name, value] : bindings)
        query.Bind(name, value);
    return ExecToDataSet(query, LinkFields(kind));
}

// Reads an id either as it was before the edit or as it is now. An invalid value becomes nullopt,
// which leaves it to the caller whether a missing id is an error.
std::optional<qint64> Cell(const DataSet& rows, const DeltaRow& row, const QString& field, bool original)
{
    const Field& column = rows.FieldByName(field);
    const QVariant value = ToPublic(column.DataType(), (original ? row.originals : row.values).value(column.Index()));
    return value.isValid() ? std::optional<qint64>(value.toLongLong()) : std::nullopt;
}

// Two kinds of "nothing" come back from here: no row gives an invalid variant, while an aggregate
// such as MIN over no rows gives a row holding NULL. Callers have to test for the one their
// statement can produce.
QVariant Scalar(CallContext& context, const QString& statement, const QList<std::pair<QString, QVariant>>& bindings)
{
    SqlQuery query(context.Db(), statement);
    for (const auto& [name, value] : bindings)
        query.Bind(name, value);
    return query.ExecScalar();
}

// Compares only the column of the given kind, so a link to diagnosis 7 stays when the link to
// folder 7 is removed. A link that is already gone is not an error.
void RemoveLink(CallContext& context, const LinkKind& kind, qint64 itemId, qint64 targetId)
{
    SqlQuery(context.Db(),
             QStringLiteral("DELETE FROM diagnose_item_links WHERE dia_item_id = :item AND %1 = :target").arg(kind.column))
        .Bind(QStringLiteral("item"), itemId)
        .Bind(QStringLiteral("target"), targetId)
        .Exec();
}

// Adds the link unless the diagnosis has it already; both ends must be of one register. A
// diagnosis link may carry a name.
void AddLink(CallContext& context, const LinkKind& kind, qint64 itemId, qint64 targetId, const QString& name = {})
{
    // The row exists only if both ends exist and have the same dia_list_id, so an unknown id is
    // refused with the same error as one from another register.
    const QVariant sameList = Scalar(context,
                                     QStringLiteral("SELECT 1 FROM diagnose_items i JOIN %1 = :target "
                                                    "WHERE i.dia_item_id = :item AND t.dia_list_id = i.dia_list_id")
                                         .arg(kind.target),
                                     {{QStringLiteral("item"), itemId}, {QStringLiteral("target"), targetId}});
    // A diagnosis must not link to itself. The column is compared as well because folder and
    // diagnosis ids come from different tables: diagnosis 7 may link to folder 7.
    if (!sameList.isValid() || (kind.column == kItemLinks.column && itemId == targetId))
        throw FacadeError(facade::kDiaOutsideListCode);
    // The NOT EXISTS makes a repeated link a silent no-op, and the name of the link already stored
    // stays as it is. Only the target column of the kind is filled; an empty name is stored as
    // NULL.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO diagnose_item_links (dia_item_id, %1, link_name) SELECT :item, "
                                          ":target, :name WHERE NOT EXISTS (SELECT 1 FROM diagnose_item_links WHERE "
                                          "dia_item_id = :item AND %1 = :target)")
                               .arg(kind.column))
        .Bind(QStringLiteral("item"), itemId)
        .Bind(QStringLiteral("target"), targetId)
        .Bind(QStringLiteral("name"), name.isEmpty() ? QVariant() : QVariant(name))
        .Exec();
}

// Deleted rows go first, so that a link removed and added again in one delta stays.
void SaveLinks(CallContext& context, const LinkKind& kind, const DataSet& links)
{
    const QList<DeltaRow> rows = links.DeltaRows();
    const QString item = QStringLiteral("DiaItemID");
    // Modified rows lose their old link here too, found by the original values. Changing a link
    // from folder 5 to folder 6 thus deletes 5 in this pass and adds 6 in the next.
    for (const DeltaRow& row : rows)
        if (row.status != RowStatus::New)
            RemoveLink(context, kind, Cell(links, row, item, true).value_or(0), Cell(links, row, kind.field, true).value_or(0));
    for (const DeltaRow& row : rows) {
        if (row.status == RowStatus::Deleted)
            continue;
        // Here the current values count, unlike in the first pass.
        const auto itemId = Cell(links, row, item, false);
        const auto targetId = Cell(links, row, kind.field, false);
        // A row with either end left empty cannot be placed in a register, so it is refused like a
        // foreign one.
        if (!itemId || !targetId)
            throw FacadeError(facade::kDiaOutsideListCode);
        AddLink(context, kind, *itemId, *targetId);
    }
}

// Rules by names and codes: what the register exchange carries.
const QList<FieldDef> kItemRuleFields = {TextField(QStringLiteral("DiaItemName"), 500),
                                         TextField(QStringLiteral("DiaItemCode"), 10),
                                         TextField(QStringLiteral("LinkDiaItemName"), 500),
                                         TextField(QStringLiteral("LinkDiaItemCode"), 10),
                                         TextField(QStringLiteral("LinkName"), kLinkNameSize)};
// Folder rules have no LinkName. The order and names of both field lists follow the SELECT in
// Rules.
const QList<FieldDef> kFolderRuleFields = {TextField(QStringLiteral("DiaItemName"), 500),
                                           TextField(QStringLiteral("DiaItemCode"), 10),
                                           TextField(QStringLiteral("DiaFolderName"), 500),
                                           TextField(QStringLiteral("DiaFolderCode"), 10)};

// Builds the exchange form of a register's links, without ids, since those mean nothing in another
// database. The register is that of the linking diagnosis, which AddLink guarantees to be the
// target's too.
std::unique_ptr<DataSet> Rules(CallContext& context, const LinkKind& kind, int listId)
{
    // The column tells the two kinds apart, as LinkKind has no marker of its own.
    const bool folders = kind.column == kFolderLinks.column;
    // For links between diagnoses %2 gives LinkDiaItemName and LinkDiaItemCode, and %4 adds the
    // link name; for folders the columns are DiaFolderName and DiaFolderCode and %4 stays empty.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT i.name AS DiaItemName, i.code AS DiaItemCode, t.name AS %2Name, t.code AS %2Code%4 "
                                  "FROM diagnose_item_links l JOIN diagnose_items i ON i.dia_item_id = l.dia_item_id "
                                  "JOIN %1 = l.%3 WHERE i.dia_list_id = :list ORDER BY i.code, i.name, t.code, t.name")
                       .arg(kind.target, folders ? QStringLiteral("DiaFolder") : QStringLiteral("LinkDiaItem"), kind.column,
                            folders ? QString() : QStringLiteral(", l.link_name AS LinkName")));
    query.Bind(QStringLiteral("list"), listId);
    return ExecToDataSet(query, folders ? kFolderRuleFields : kItemRuleFields);
}

// The current value as text; a null cell reads as an empty string.
QString Text(const DataSet& rows, const DeltaRow& row, const QString& field)
{
    const Field& column = rows.FieldByName(field);
    return ToPublic(column.DataType(), row.values.value(column.Index())).toString();
}

// The first of the register's rows of that name and code (no code matches an empty one).
QVariant IdByNameAndCode(CallContext& context, const QString& table, const QString& key, int listId, const QString& name,
                         const QString& code)
{
    // With two rows of the same name and code, say ids 12 and 30, the lower id 12 is used each
    // time. Without a match MIN still returns a row, holding NULL.
    return Scalar(
        context,
        QStringLiteral("SELECT MIN(%1) FROM %2 WHERE dia_list_id = :list AND name = :name AND code = :code").arg(key, table),
        {{QStringLiteral("list"), listId}, {QStringLiteral("name"), name}, {QStringLiteral("code"), code}});
}

// Turns rules by name and code back into links of the given register and returns how many could be
// resolved. Both ends are looked up within that register; a rule with an unknown end is skipped
// without an error, so three new rules with one unknown diagnosis return 2. A rule whose ends
// resolve to the same diagnosis is refused by AddLink with an exception.
int SaveRules(CallContext& context, const LinkKind& kind, int listId, const DataSet& rules)
{
    const bool folders = kind.column == kFolderLinks.column;
    // The same prefixes as in Rules, so that what was read there can be saved here.
    const QString prefix = folders ? QStringLiteral("DiaFolder") : QStringLiteral("LinkDiaItem");
    int written = 0;
    for (const DeltaRow& row : rules.DeltaRows()) {
        // Only added rows count: this way of saving never removes or changes a link.
        if (row.status != RowStatus::New)
            continue;
        const QVariant itemId = IdByNameAndCode(context, QStringLiteral("diagnose_items"), QStringLiteral("dia_item_id"), listId,
                                                Text(rules, row, QStringLiteral("DiaItemName")),
                                                Text(rules, row, QStringLiteral("DiaItemCode")));
        const QVariant targetId = IdByNameAndCode(context,
                                                  folders ? QStringLiteral("diagnose_folders") : QStringLiteral("diagnose_items"),
                                                  folders ? QStringLiteral("dia_folder_id") : QStringLiteral("dia_item_id"),
                                                  listId, Text(rules, row, prefix + QStringLiteral("Name")),
                                                  Text(rules, row, prefix + QStringLiteral("Code")));
        // The NULL from MIN has to be caught before the conversion, which would turn it into id 0.
        if (itemId.isNull() || targetId.isNull() || !itemId.isValid() || !targetId.isValid())
            continue;
        // The folder rules have no LinkName field to read, so it is asked for only with links
        // between diagnoses.
        AddLink(context, kind, itemId.toLongLong(), targetId.toLongLong(),
                folders ? QString() : Text(rules, row, QStringLiteral("LinkName")));
        // Also counts a rule whose link was there before, since AddLink does not report whether it
        // inserted a row.
        ++written;
    }
    return written;
}

// The condition is pasted in as text and must use the placeholder :id. One statement runs per id,
// so an empty set touches nothing.
void DeleteWhere(CallContext& context, const QString& condition, const QSet<qint64>& ids)
{
    for (const qint64 id : ids)
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM diagnose_item_links WHERE %1").arg(condition))
            .Bind(QStringLiteral("id"), id)
            .Exec();
}

} // namespace

// Saves both kinds for a whole register and drops the two counts, so rules that could not be
// resolved go unreported here. The folders and diagnoses must be stored already, because the rules
// find them by name and code.
void SaveRules(CallContext& context, int listId, const DataSet& folderLinks, const DataSet& links)
{
    SaveRules(context, kFolderLinks, listId, folderLinks);
    SaveRules(context, kItemLinks, listId, links);
}

// Removes the links in both directions, those from the diagnosis (to folders as well) and those of
// other diagnoses to it.
void ReleaseItems(CallContext& context, const QSet<qint64>& itemIds)
{
    DeleteWhere(context, QStringLiteral("dia_item_id = :id OR link_dia_item_id = :id"), itemIds);
}

// A folder is only ever the target of a link, so one column is enough.
void ReleaseFolders(CallContext& context, const QSet<qint64>& folderIds)
{
    DeleteWhere(context, QStringLiteral("link_dia_folder_id = :id"), folderIds);
}

void Register(Dispatcher& dispatcher)
{
    // Captured by value in the handlers below, since they are called after Register has returned.
    const QString ofItem = QStringLiteral("l.dia_item_id = :item");
    // A condition that is never true gives an empty data set that still has the right fields,
    // ready for the client to add links to.
    const auto none = [](CallContext& context, const LinkKind& kind) {
        return Links(context, kind, QStringLiteral("1 = 0"), {});
    };
    dispatcher.Register(facade::NewDiaFolderLink, FacadeCaller::Administrator,
                        [none](CallContext& context) { return none(context, kFolderLinks); });
    dispatcher.Register(facade::NewDiaItemLink, FacadeCaller::Administrator,
                        [none](CallContext& context) { return none(context, kItemLinks); });
    dispatcher.Register(facade::GetDiaFolderLinks, FacadeCaller::Administrator, [ofItem](CallContext& context, int itemId) {
        return Links(context, kFolderLinks, ofItem, {{QStringLiteral("item"), itemId}});
    });
    dispatcher.Register(facade::GetDiaItemLinks, FacadeCaller::Administrator, [ofItem](CallContext& context, int itemId) {
        return Links(context, kItemLinks, ofItem, {{QStringLiteral("item"), itemId}});
    });
    // Both ends are given, so the result is the one link between them or an empty data set; the
    // reverse link does not count.
    dispatcher.Register(facade::GetDiaItemLink, FacadeCaller::Administrator, [](CallContext& context, int itemId, int linkId) {
        return Links(context, kItemLinks, QStringLiteral("l.dia_item_id = :item AND l.link_dia_item_id = :link"),
                     {{QStringLiteral("item"), itemId}, {QStringLiteral("link"), linkId}});
    });
    // The links from the diagnosis, and those of other diagnoses to it with the other's name.
    dispatcher.Register(facade::GetDiaItemLinkRefs, FacadeCaller::Administrator, [](CallContext& context, int itemId) {
        // The CASE joins the diagnosis at the other end. Asked for 5, with links from 5 to 8 and
        // from 3 to 5, it returns both rows as stored, the first with the name of 8 and the second
        // with the name of 3. The IS NOT NULL keeps links to folders out.
        SqlQuery query(context.Db(),
                       QStringLiteral("SELECT l.dia_item_id AS DiaItemID, l.link_dia_item_id AS LinkDiaItemID, t.name AS Name "
                                      "FROM diagnose_item_links l JOIN diagnose_items t ON t.dia_item_id = "
                                      "CASE WHEN l.dia_item_id = :item THEN l.link_dia_item_id ELSE l.dia_item_id END "
                                      "WHERE l.link_dia_item_id IS NOT NULL AND (l.dia_item_id = :item OR "
                                      "l.link_dia_item_id = :item) ORDER BY t.name, t.dia_item_id"));
        query.Bind(QStringLiteral("item"), itemId);
        return ExecToDataSet(query, LinkFields(kItemLinks));
    });
    // The update handlers take links by id, whose register AddLink derives from the diagnosis
    // itself, so they need no list id.
    dispatcher.Register(facade::UpdateDiaFolderLinks, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& links) { SaveLinks(context, kFolderLinks, *links); });
    dispatcher.Register(facade::UpdateDiaItemLinks, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& links) { SaveLinks(context, kItemLinks, *links); });
    dispatcher.Register(facade::GetDiaListLinks, FacadeCaller::Administrator,
                        [](CallContext& context, int listId) { return Rules(context, kItemLinks, listId); });
    dispatcher.Register(facade::GetDiaListFolderLinks, FacadeCaller::Administrator,
                        [](CallContext& context, int listId) { return Rules(context, kFolderLinks, listId); });
    // The save handlers for rules need the list id, because a name and code identify a row only
    // within a register. The caller gets the number of resolved rules and can compare it with the
    // number sent.
    dispatcher.Register(facade::SaveDiaListLinks, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, int listId, const FacadeDataSet& rules) {
                            return SaveRules(context, kItemLinks, listId, *rules);
                        });
    dispatcher.Register(facade::SaveDiaListFolderLinks, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, int listId, const FacadeDataSet& rules) {
                            return SaveRules(context, kFolderLinks, listId, *rules);
                        });
}

} // namespace qor::AdminDiaListLinks
