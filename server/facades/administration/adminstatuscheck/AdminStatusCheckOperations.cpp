/*
 * Keeps the status-check templates: the items each one holds, their order, default and remark
 * values, and the templates a journal type offers. Templates and items are both rows of terms,
 * told apart by the lists of a usage; status_template_items and status_templates tie them together
 * by term id. A change first checks its ids and throws a FacadeError if they do not fit, then
 * writes. Adding, removing and changing settings also record an admin event with the names
 * involved. Administrators may read, and system administrators may change.
 */
#include "AdminStatusCheckOperations.h"

#include "AdminEvents.h"
#include "AdminOperations.h"
#include "AdminStatusCheckFacade.h"
#include "DataSetValue.h"
#include "Database.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminStatusCheckFacade;

// These ids are bound as :usage and must agree with term_usage_lists; a usage without a list there
// has no terms, and every id checked against it is refused.
constexpr int kTemplateUsage = 26;
constexpr int kItemUsage = 27;

// The terms of the usage's list, by :usage.
constexpr auto kUsageTerms =
    "SELECT e.term_id FROM term_usage_lists u JOIN term_list_entries e ON e.list_id = u.list_id WHERE u.usage_id = :usage";

// The names are the column aliases of the SELECT statements that use them, so a field and its
// alias change together.
const QList<FieldDef> kTemplateFields = {IntegerField("TermID"), TextField("TermName", 200), BooleanField("Active"),
                                         MemoField("Description")};
// ItemNAme is spelled this way in the query of ItemSetting too; correcting one of them alone would
// part the field from its column.
const QList<FieldDef> kSettingFields = {IntegerField("TemplateID"), IntegerField("ItemID"), IntegerField("DefaultValue"),
                                        IntegerField("RemarkValue"), TextField("ItemNAme", 200)};

QVariantHash Pair(int templateId, int itemId)
{
    return {{QStringLiteral("template"), templateId}, {QStringLiteral("item"), itemId}};
}

// The term's name when it is a term of the usage (active when asked); else FacadeError(code).
QString UsageTermName(CallContext& context, int usage, int termId, bool activeOnly, int code)
{
    // The check and the name come from one query. IN is used and not a join, so a term that stands
    // in several lists of the usage still gives one row.
    const QVariant name = SqlQuery(context.Db(),
                                   QStringLiteral("SELECT term_name FROM terms WHERE term_id = :id AND term_id IN (%1)%2")
                                       .arg(QString::fromLatin1(kUsageTerms),
                                            activeOnly ? QStringLiteral(" AND active = TRUE") : QString()))
                              .Bind(QStringLiteral("id"), termId)
                              .Bind(QStringLiteral("usage"), usage)
                              .ExecScalar();
    // No row gives an invalid variant: the term does not exist, is not in the usage or, when asked
    // for, is not active. The caller's code does not tell these apart.
    if (!name.isValid())
        throw FacadeError(code);
    return name.toString();
}

// Asks for no usage and no active flag, so a change can still name a term that has since left its
// list or been retired. An unknown id gives an empty name.
QString TermName(CallContext& context, int termId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT term_name FROM terms WHERE term_id = :id"))
        .Bind(QStringLiteral("id"), termId)
        .ExecScalar()
        .toString();
}

// Inactive terms are listed as well, marked by Active. The term id settles the order of equal
// names, so it is the same on each call.
FacadeDataSet UsageTerms(CallContext& context, int usage, const QList<FieldDef>& fields)
{
    return SelectRows(context,
                      QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName, t.active AS Active, "
                                     "t.description AS Description FROM terms t WHERE t.term_id IN (%1) "
                                     "ORDER BY t.term_name, t.term_id")
                          .arg(QString::fromLatin1(kUsageTerms)),
                      fields, {{QStringLiteral("usage"), usage}});
}

// Joined to terms without asking for the usage: a template the type offers stays visible, and so
// removable, after it has left the template lists.
FacadeDataSet JournalTypeTemplates(CallContext& context, int journalTypeId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName, t.active AS Active, "
                                     "t.description AS Description FROM status_templates s "
                                     "JOIN terms t ON t.term_id = s.template_term_id WHERE s.journal_type_id = :type "
                                     "ORDER BY s.sort_order, t.term_name"),
                      kTemplateFields, {{QStringLiteral("type"), journalTypeId}});
}

// SortOrder gives the order but is no row number, as removals leave gaps in it.
FacadeDataSet TemplateItems(CallContext& context, int templateId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName, t.active AS Active, "
                                     "t.description AS Description, i.sort_order AS SortOrder FROM status_template_items i "
                                     "JOIN terms t ON t.term_id = i.item_term_id WHERE i.template_term_id = :template "
                                     "ORDER BY i.sort_order"),
                      kTemplateFields + QList<FieldDef>{IntegerField("SortOrder")}, {{QStringLiteral("template"), templateId}});
}

// Yields one row for an item the template holds and none otherwise; AddItem uses the empty answer
// as its test for a duplicate.
FacadeDataSet ItemSetting(CallContext& context, int templateId, int itemId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT i.template_term_id AS TemplateID, i.item_term_id AS ItemID, "
                                     "i.default_value_id AS DefaultValue, i.remark_value_id AS RemarkValue, "
                                     "t.term_name AS ItemNAme FROM status_template_items i "
                                     "JOIN terms t ON t.term_id = i.item_term_id "
                                     "WHERE i.template_term_id = :template AND i.item_term_id = :item"),
                      kSettingFields, Pair(templateId, itemId));
}

// These are the values ItemValue accepts as an item's default or remark value.
FacadeDataSet ItemValues(CallContext& context, int itemId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT v.value_term_id AS ValueID, t.term_name AS TermName FROM term_values v "
                                     "JOIN terms t ON t.term_id = v.value_term_id WHERE v.term_id = :item "
                                     "ORDER BY v.sort_order, t.term_name"),
                      {IntegerField("ValueID"), TextField("TermName", 200)}, {{QStringLiteral("item"), itemId}});
}

// The item's place in the template; FacadeError for an item the template does not hold.
int SortOrderOf(CallContext& context, int templateId, int itemId)
{
    // RemoveItem and UpdateSettings call this for the exception alone and ignore the position.
    const QVariant position = SqlQuery(context.Db(),
                                       QStringLiteral("SELECT sort_order FROM status_template_items "
                                                      "WHERE template_term_id = :template AND item_term_id = :item"))
                                  .Bind(QStringLiteral("template"), templateId)
                                  .Bind(QStringLiteral("item"), itemId)
                                  .ExecScalar();
    if (!position.isValid())
        throw FacadeError(facade::kItemUnknownCode);
    return position.toInt();
}

void AddItem(CallContext& context, int templateId, int itemId)
{
    // An inactive template may still be given items, but the item added must be active.
    const QString templateName = UsageTermName(context, kTemplateUsage, templateId, false, facade::kTemplateUnknownCode);
    const QString itemName = UsageTermName(context, kItemUsage, itemId, true, facade::kItemUnknownCode);
    // Later changes address an item by template and item id, so a second row for the pair would be
    // changed and deleted along with the first.
    if (!ItemSetting(context, templateId, itemId)->IsEmpty())
        throw FacadeError(facade::kAlreadyThereCode);
    // MAX over no rows is NULL, and the first item then gets 1. After positions 1, 2 and 4 the
    // next is 5: gaps are not filled, and the new item comes last.
    const QVariant last = SqlQuery(context.Db(), QStringLiteral("SELECT MAX(sort_order) FROM status_template_items "
                                                                "WHERE template_term_id = :template"))
                              .Bind(QStringLiteral("template"), templateId)
                              .ExecScalar();
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO status_template_items (template_term_id, sort_order, item_term_id) "
                                          "VALUES (:template, :position, :item)"))
        .Bind(QStringLiteral("template"), templateId)
        .Bind(QStringLiteral("position"), last.isNull() ? 1 : last.toInt() + 1)
        .Bind(QStringLiteral("item"), itemId)
        .Exec();
    RecordAdminEvent(context, QStringLiteral("SItm"), AdminEventAction::Insert, templateName, itemName);
}

void RemoveItem(CallContext& context, int templateId, int itemId)
{
    // Throws for an item that is not there, so no deletion is recorded that did not take place.
    // The items left keep their positions.
    SortOrderOf(context, templateId, itemId);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM status_template_items WHERE template_term_id = :template "
                                          "AND item_term_id = :item"))
        .Bind(QStringLiteral("template"), templateId)
        .Bind(QStringLiteral("item"), itemId)
        .Exec();
    RecordAdminEvent(context, QStringLiteral("SItm"), AdminEventAction::Delete, TermName(context, templateId),
                     TermName(context, itemId));
}

// The item and its neighbour in the direction of the step trade places.
void MoveItem(CallContext& context, int templateId, int itemId, int step)
{
    // Looked up before the step is considered, so an unknown item is refused even where nothing
    // would move.
    const int position = SortOrderOf(context, templateId, itemId);
    // The nearest occupied position is sought, not position plus or minus one, because removals
    // leave gaps. With 1, 2 and 4, moving the item at 2 down finds 4. Only the sign of the step
    // counts; a step of 5 still moves one place.
    const QVariant neighbour =
        SqlQuery(context.Db(), step > 0 ? QStringLiteral("SELECT MIN(sort_order) FROM status_template_items "
                                                         "WHERE template_term_id = :template AND sort_order > :position")
                                        : QStringLiteral("SELECT MAX(sort_order) FROM status_template_items "
                                                         "WHERE template_term_id = :template AND sort_order < :position"))
            .Bind(QStringLiteral("template"), templateId)
            .Bind(QStringLiteral("position"), position)
            .ExecScalar();
    // The first item moved up and the last moved down have no neighbour and stay where they are.
    if (step == 0 || neighbour.isNull())
        return;
    // Moves whatever stands at the position, not a certain item, so two items must not share one
    // between the calls.
    const auto place = [&context, templateId](int from, int to) {
        SqlQuery(context.Db(), QStringLiteral("UPDATE status_template_items SET sort_order = :to "
                                              "WHERE template_term_id = :template AND sort_order = :from"))
            .Bind(QStringLiteral("to"), to)
            .Bind(QStringLiteral("template"), templateId)
            .Bind(QStringLiteral("from"), from)
            .Exec();
    };
    // A position that AddItem, counting from 1, does not hand out. To trade 2 and 4, the item at 2
    // goes to -1, the one at 4 to 2 and the one at -1 to 4. Without the detour the first step
    // would put both at 4, and the next would move both to 2.
    constexpr int kAside = -1;
    place(position, kAside);
    place(neighbour.toInt(), position);
    place(kAside, neighbour.toInt());
}

QVariant DeltaValue(const DataSet& rows, const DeltaRow& row, const QString& field)
{
    const Field& column = rows.FieldByName(field);
    return ToPublic(column.DataType(), row.values[column.Index()]);
}

// A value of 0 or null is none; any other must be a value of the item.
QVariant ItemValue(CallContext& context, int itemId, const QVariant& value)
{
    // The empty variant is bound to the column and clears a value set before.
    if (value.isNull() || value.toInt() == 0)
        return {};
    // The value must belong to this very item; a term that is a value of another item is refused
    // with kValueUnknownCode.
    RequireRow(context, QStringLiteral("SELECT 1 FROM term_values WHERE term_id = :item AND value_term_id = :value"),
               {{QStringLiteral("item"), itemId}, {QStringLiteral("value"), value.toInt()}}, facade::kValueUnknownCode);
    return value.toInt();
}

void UpdateSettings(CallContext& context, const DataSet& settings)
{
    for (const DeltaRow& row : settings.DeltaRows()) {
        // Settings exist only as columns of an item already in the template, so inserted and
        // deleted rows are refused; AddItem and RemoveItem do that work.
        if (row.status != RowStatus::Modified)
            throw FacadeError(facade::kItemUnknownCode);
        const int templateId = DeltaValue(settings, row, QStringLiteral("TemplateID")).toInt();
        const int itemId = DeltaValue(settings, row, QStringLiteral("ItemID")).toInt();
        // An UPDATE that matches no row raises no error, so without this check a change to a
        // missing item would pass and be recorded.
        SortOrderOf(context, templateId, itemId);
        // Both ItemValue calls run while the statement is being bound, before Exec, so a value
        // that is refused leaves this row untouched. The item's name and position are not written,
        // whatever the client sends for them.
        SqlQuery(context.Db(), QStringLiteral("UPDATE status_template_items SET default_value_id = :default, "
                                              "remark_value_id = :remark WHERE template_term_id = :template "
                                              "AND item_term_id = :item"))
            .Bind(QStringLiteral("default"),
                  ItemValue(context, itemId, DeltaValue(settings, row, QStringLiteral("DefaultValue"))))
            .Bind(QStringLiteral("remark"), ItemValue(context, itemId, DeltaValue(settings, row, QStringLiteral("RemarkValue"))))
            .Bind(QStringLiteral("template"), templateId)
            .Bind(QStringLiteral("item"), itemId)
            .Exec();
        RecordAdminEvent(context, QStringLiteral("SItm"), AdminEventAction::Modify, TermName(context, templateId),
                         TermName(context, itemId));
    }
}

// Tells AddJournalTypeTemplate to refuse a duplicate and RemoveJournalTypeTemplate that there is
// nothing to do.
bool TypeOffers(CallContext& context, int journalTypeId, int templateId)
{
    return !SelectRows(context,
                       QStringLiteral("SELECT template_term_id AS TermID FROM status_templates "
                                      "WHERE journal_type_id = :type AND template_term_id = :template"),
                       {IntegerField("TermID")},
                       {{QStringLiteral("type"), journalTypeId}, {QStringLiteral("template"), templateId}})
                ->IsEmpty();
}

void AddJournalTypeTemplate(CallContext& context, int journalTypeId, int templateId)
{
    const QString typeName = NameOf(context, kJournalTypeRecord, journalTypeId);
    // Unlike AddItem, this asks for an active template: a retired one cannot be newly offered,
    // though it stays with the types that have it.
    const QString templateName = UsageTermName(context, kTemplateUsage, templateId, true, facade::kTemplateUnknownCode);
    if (TypeOffers(context, journalTypeId, templateId))
        throw FacadeError(facade::kAlreadyThereCode);
    // Positions start at 0 here, not at 1 as for items: none yet gives 0, a highest of 3 gives 4.
    const QVariant last = SqlQuery(context.Db(),
                                   QStringLiteral("SELECT MAX(sort_order) FROM status_templates WHERE journal_type_id = :type"))
                              .Bind(QStringLiteral("type"), journalTypeId)
                              .ExecScalar();
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO status_templates (template_term_id, journal_type_id, sort_order) "
                                          "VALUES (:template, :type, :position)"))
        .Bind(QStringLiteral("template"), templateId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("position"), last.isNull() ? 0 : last.toInt() + 1)
        .Exec();
    RecordAdminEvent(context, QStringLiteral("JSta"), AdminEventAction::Insert, typeName, templateName);
}

// Removing a template the type does not offer changes nothing.
void RemoveJournalTypeTemplate(CallContext& context, int journalTypeId, int templateId)
{
    const QString typeName = NameOf(context, kJournalTypeRecord, journalTypeId);
    // Returns before the event is recorded, whereas RemoveItem throws for an item that is not
    // there.
    if (!TypeOffers(context, journalTypeId, templateId))
        return;
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM status_templates WHERE journal_type_id = :type "
                                          "AND template_term_id = :template"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("template"), templateId)
        .Exec();
    // The template's name is read without its usage, so one that has left the template lists can
    // still be removed and named.
    RecordAdminEvent(context, QStringLiteral("JSta"), AdminEventAction::Delete, typeName, TermName(context, templateId));
}

// The text in terms becomes part of the statement as a subquery and has to yield a column named
// term_id. It is not bound as a value, so it must stay a literal of this code.
void JoinUsage(Database& database, int usage, const QString& terms)
{
    // DISTINCT is needed because several journal types can offer the same template. NOT EXISTS
    // skips terms already listed, so a second run adds nothing. A usage with two lists gets the
    // term in both; one without a list gets nothing. The term id doubles as the sort order.
    SqlQuery(database, QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) "
                                      "SELECT DISTINCT u.list_id, s.term_id, s.term_id FROM (%1) s "
                                      "JOIN term_usage_lists u ON u.usage_id = :usage WHERE NOT EXISTS "
                                      "(SELECT 1 FROM term_list_entries e WHERE e.list_id = u.list_id AND e.term_id = s.term_id)")
                           .arg(terms))
        .Bind(QStringLiteral("usage"), usage)
        .Exec();
}

} // namespace

// Puts the terms that the demo templates and items refer to into the lists of their usage. Without
// that they would be missing from the lists to choose from, and AddItem would refuse them. It
// reads status_templates and status_template_items, so their rows have to be stored before it
// runs.
void AddAdminStatusCheckDemoData(Database& database)
{
    JoinUsage(database, kTemplateUsage, QStringLiteral("SELECT template_term_id AS term_id FROM status_templates"));
    JoinUsage(database, kItemUsage, QStringLiteral("SELECT item_term_id AS term_id FROM status_template_items"));
}

void RegisterAdminStatusCheckFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetTemplateItemSetting, FacadeCaller::Administrator, ItemSetting);
    dispatcher.Register(facade::GetTemplateItems, FacadeCaller::Administrator, TemplateItems);
    dispatcher.Register(facade::UpdateTemplateItemSettings, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& settings) { UpdateSettings(context, *settings); });
    dispatcher.Register(facade::GetJournalTypeTemplates, FacadeCaller::Administrator, JournalTypeTemplates);
    // This and the item list below share one query and differ only in the usage the lambda passes.
    dispatcher.Register(facade::GetStatusCheckTemplates, FacadeCaller::Administrator,
                        [](CallContext& context) { return UsageTerms(context, kTemplateUsage, kTemplateFields); });
    dispatcher.Register(facade::GetItemValues, FacadeCaller::Administrator, ItemValues);
    dispatcher.Register(facade::RemoveTemplateItem, FacadeCaller::SystemAdministrator, RemoveItem);
    dispatcher.Register(facade::GetStatusCheckItems, FacadeCaller::Administrator,
                        [](CallContext& context) { return UsageTerms(context, kItemUsage, kTemplateFields); });
    dispatcher.Register(facade::AddTemplateItem, FacadeCaller::SystemAdministrator, AddItem);
    dispatcher.Register(facade::AddJournalTypeTemplate, FacadeCaller::SystemAdministrator, AddJournalTypeTemplate);
    dispatcher.Register(facade::RemoveJournalTypeTemplate, FacadeCaller::SystemAdministrator, RemoveJournalTypeTemplate);
    dispatcher.Register(facade::MoveTemplateItem, FacadeCaller::SystemAdministrator, MoveItem);
}

} // namespace qor
