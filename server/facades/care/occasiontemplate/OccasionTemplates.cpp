/*
 * Serves the occasion templates to the unit's users and to the administrators' console from one
 * set of functions. A call first settles whether the session reaches the template's casebook type,
 * then reads or changes the rows through bound SQL. A template is saved as three recordsets: one
 * template row, its occasions, and activities that point to an occasion by its sort order. Because
 * these positions serve as keys, removing an occasion or activity also moves the later ones down
 * by one. The registration at the end decides which kind of caller may reach which function.
 */
#include "OccasionTemplates.h"

#include "CallContext.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "AdminOccasionTemplateFacade.h"
#include "FacadeError.h"
#include "OccasionTemplateFacade.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SharedLookups.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QSet>

namespace qor {

namespace {

using namespace OccasionTemplateFacade;
using namespace OccasionTemplateFacade::Fields;

// The casebook types a user may use in a unit are those the unit has any access to.
QCborArray UserJournalTypes(CallContext& context, int unitId, int userId)
{
    // The user id comes from the caller, so it has to match the session's own; another user's
    // types are refused even within the same unit.
    if (userId != context.CurrentSession().userId)
        throw FacadeError(kJournalTypesOfAnotherUserCode);
    RequireUnitMember(context, unitId);
    return UnitJournalTypesResult(context.Db(), unitId);
}

// Carries the column definitions but no rows, which lets the client append to it and send it back.
FacadeDataSet EmptySet(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& def : fields)
        rows->AddFieldDef(def);
    return rows;
}

// Returns the query it was given, so that further Bind or Exec calls can be chained. It takes a
// reference to a named query, which must outlive the chain.
SqlQuery& Bound(SqlQuery& query, std::initializer_list<std::pair<const char*, QVariant>> bindings)
{
    for (const auto& [name, value] : bindings)
        query.Bind(QString::fromLatin1(name), value);
    return query;
}

void Exec(CallContext& context, const QString& statement, std::initializer_list<std::pair<const char*, QVariant>> bindings)
{
    SqlQuery query(context.Db(), statement);
    Bound(query, bindings).Exec();
}

// The session must reach the casebook type with `need`; a system administrator, who keeps every
// unit's catalogues in the console, reads the templates of any type.
void RequireTypeAccess(const CallContext& context, int journalTypeId, JournalAccess need)
{
    // This path does not go through RequireJournalTypeAccess, so the check has to be noted here. A
    // need other than Read gets no shortcut, not even for a system administrator.
    if (need == JournalAccess::Read && context.CurrentSession().adminLevel >= kSystemAdminLevel) {
        context.NoteRightsChecked();
        return;
    }
    RequireJournalTypeAccess(context, journalTypeId, need);
}

// The template's casebook type, which the session must reach with `need`; 950 for no template.
int TemplateJournalType(CallContext& context, int templateId, JournalAccess need)
{
    const QVariant journalType =
        SqlQuery(context.Db(), QStringLiteral("SELECT journal_type_id FROM occasion_templates WHERE occasion_template_id = :id"))
            .Bind(QStringLiteral("id"), templateId)
            .ExecScalar();
    // The column is NOT NULL, so a null value can only mean that no row has this id. Testing it
    // before the rights gives an unknown id its own error.
    if (journalType.isNull())
        throw FacadeError(kTemplateNotFoundCode);
    RequireTypeAccess(context, journalType.toInt(), need);
    return journalType.toInt();
}

TemplateItems Template(CallContext& context, int templateId)
{
    // Called for its checks; the returned type is not needed. It must come before the queries,
    // which do not look at rights themselves.
    TemplateJournalType(context, templateId, JournalAccess::Read);
    // The aliases give the columns the names of the facade's fields. A template without occasions
    // gives an empty recordset, not an error.
    SqlQuery occasions(context.Db(), QStringLiteral("SELECT occasion_template_id AS OccasionTemplateID, sort_order AS SortOrder, "
                                                    "name AS Name, description AS Description FROM "
                                                    "occasion_template_occasions WHERE occasion_template_id = :id "
                                                    "ORDER BY sort_order"));
    occasions.Bind(QStringLiteral("id"), templateId);
    // Sorting by occasion first keeps the activities of an occasion together, in step with the
    // order of the occasions.
    SqlQuery activities(context.Db(),
                        QStringLiteral("SELECT occasion_template_id AS OccasionTemplateID, sort_order_occ AS SortOrderOcc, "
                                       "sort_order AS SortOrder, name AS Name, description AS Description, module AS Module "
                                       "FROM occasion_template_activities WHERE occasion_template_id = :id "
                                       "ORDER BY sort_order_occ, sort_order"));
    activities.Bind(QStringLiteral("id"), templateId);
    return {ExecToDataSet(occasions, TemplateOccasionFields()), ExecToDataSet(activities, TemplateActivityFields())};
}

// The template rows that the condition selects by :key.
FacadeDataSet TemplateRows(CallContext& context, const QString& condition, int key)
{
    // The condition becomes part of the SQL text, so it must be a constant that contains :key;
    // values from the caller belong in the binding. The id in the sort order keeps templates of
    // the same name in a fixed order.
    SqlQuery query(context.Db(), QStringLiteral("SELECT occasion_template_id AS OccasionTemplateID, journal_type_id AS "
                                                "JournalTypeID, name AS Name, description AS Description FROM "
                                                "occasion_templates WHERE %1 ORDER BY name, occasion_template_id")
                                     .arg(condition));
    query.Bind(QStringLiteral("key"), key);
    return ExecToDataSet(query, TemplateFields());
}

FacadeDataSet Templates(CallContext& context, int journalTypeId)
{
    // The type is known here, so it is checked directly; TemplateRow has to look it up from the
    // template first.
    RequireTypeAccess(context, journalTypeId, JournalAccess::Read);
    return TemplateRows(context, QStringLiteral("journal_type_id = :key"), journalTypeId);
}

FacadeDataSet TemplateRow(CallContext& context, int templateId)
{
    TemplateJournalType(context, templateId, JournalAccess::Read);
    return TemplateRows(context, QStringLiteral("occasion_template_id = :key"), templateId);
}

QString TextOf(const DataSet& rows, const QString& field)
{
    return rows.FieldByName(field).IsNull() ? QString() : rows.FieldByName(field).AsString();
}

QString CheckedName(const DataSet& rows)
{
    const QString name = TextOf(rows, kName);
    // The size counts UTF-16 units, so a character outside the basic plane counts as two. An empty
    // name passes.
    if (name.size() > kTemplateNameSize)
        throw FacadeProtocolError(QStringLiteral("A name in a template has at most 100 characters"));
    return name;
}

// Inserts a new template with its occasions and activities and returns the id the database gave
// it. The child rows are stored under that id, whatever template id they carry themselves.
int StoreTemplate(CallContext& context, DataSet& templateRow, DataSet& occasions, DataSet& activities)
{
    // An empty recordset is refused as well as one with several rows.
    if (templateRow.RecordCount() != 1)
        throw FacadeError(kOneTemplateAtATimeCode);
    templateRow.First();
    const int journalTypeId = templateRow.FieldByName(kJournalTypeID).AsInteger();
    // Read access is enough here, as the dispatcher opens both save calls to administrators only.
    // What is checked is that the administrator's session reaches the type.
    RequireTypeAccess(context, journalTypeId, JournalAccess::Read);
    RequireStoredWithinLimits({TextOf(templateRow, kDescription)});
    SqlQuery insert(context.Db(), QStringLiteral("INSERT INTO occasion_templates (journal_type_id, name, description) "
                                                 "VALUES (:type, :name, :description) RETURNING occasion_template_id"));
    // CheckedName runs while the bindings are built, so a template name that is too long throws
    // before this insert. RETURNING hands back the new id without a second query.
    const int templateId = Bound(insert, {{"type", journalTypeId},
                                          {"name", CheckedName(templateRow)},
                                          {"description", TextOf(templateRow, kDescription)}})
                               .ExecScalar()
                               .toInt();
    // Collects the positions of the occasions for the check on the activities, which is why the
    // occasions must be stored first.
    QSet<int> occasionOrders;
    for (occasions.First(); !occasions.Eof(); occasions.Next()) {
        occasionOrders.insert(occasions.FieldByName(kSortOrder).AsInteger());
        RequireStoredWithinLimits({TextOf(occasions, kDescription)});
        // Positions are stored as the client sent them. Two occasions with the same one would
        // violate the primary key.
        Exec(context,
             QStringLiteral("INSERT INTO occasion_template_occasions (occasion_template_id, sort_order, name, "
                            "description) VALUES (:id, :sort, :name, :description)"),
             {{"id", templateId},
              {"sort", occasions.FieldByName(kSortOrder).AsInteger()},
              {"name", CheckedName(occasions)},
              {"description", TextOf(occasions, kDescription)}});
    }
    for (activities.First(); !activities.Eof(); activities.Next()) {
        // With occasions at 0 and 1, an activity with SortOrderOcc 2 ends in this error. The
        // tables have no foreign key for this link, so the check here is what keeps it.
        if (!occasionOrders.contains(activities.FieldByName(kSortOrderOcc).AsInteger()))
            throw FacadeError(kTemplateActivityWithoutOccasionCode);
        RequireStoredWithinLimits({TextOf(activities, kDescription), TextOf(activities, kModule)});
        Exec(context,
             QStringLiteral("INSERT INTO occasion_template_activities (occasion_template_id, sort_order_occ, "
                            "sort_order, name, description, module) VALUES (:id, :occasion, :sort, :name, "
                            ":description, :module)"),
             {{"id", templateId},
              {"occasion", activities.FieldByName(kSortOrderOcc).AsInteger()},
              {"sort", activities.FieldByName(kSortOrder).AsInteger()},
              {"name", CheckedName(activities)},
              {"description", TextOf(activities, kDescription)},
              {"module", TextOf(activities, kModule)}});
    }
    return templateId;
}

void RemoveTemplate(CallContext& context, int templateId)
{
    TemplateJournalType(context, templateId, JournalAccess::Read);
    // The template row goes last because the other two tables refer to it by foreign key.
    for (const char* table : {"occasion_template_activities", "occasion_template_occasions", "occasion_templates"})
        Exec(context, QStringLiteral("DELETE FROM %1 WHERE occasion_template_id = :id").arg(QLatin1StringView(table)),
             {{"id", templateId}});
}

// Rows of later positions move up one by one, so that no two share a key meanwhile.
void CloseGap(CallContext& context, const QString& table, const QString& column, const QString& scope,
              std::initializer_list<std::pair<const char*, QVariant>> bindings, int removed)
{
    // Several activities share one sort_order_occ; DISTINCT lists such a position once, and a
    // single update then moves them all. The scope's placeholders must match the names in the
    // bindings, here and in the update below.
    SqlQuery later(context.Db(),
                   QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3 AND %1 > :removed ORDER BY %1").arg(column, table, scope));
    Bound(later, bindings).Bind(QStringLiteral("removed"), removed).Exec();
    // The positions are read out in full before the first update, so the table is not changed
    // while the select is still being read.
    QList<int> positions;
    while (later.Next())
        positions.append(later.Value(0).toInt());
    // The ascending order matters. After removing 1 from 0, 1, 2, 3, first 2 becomes 1 and then 3
    // becomes 2; starting with 3 would collide with the row still at 2.
    for (const int position : positions) {
        SqlQuery move(context.Db(), QStringLiteral("UPDATE %2 SET %1 = :to WHERE %3 AND %1 = :from").arg(column, table, scope));
        Bound(move, bindings).Bind(QStringLiteral("to"), position - 1).Bind(QStringLiteral("from"), position).Exec();
    }
}

void RemoveTemplateOccasion(CallContext& context, int templateId, int sortOrder)
{
    TemplateJournalType(context, templateId, JournalAccess::Read);
    // The activities of the occasion must go before the gap is closed, or those of the next
    // occasion would move in among them and could collide on the key.
    Exec(context,
         QStringLiteral("DELETE FROM occasion_template_activities WHERE occasion_template_id = :id AND "
                        "sort_order_occ = :occasion"),
         {{"id", templateId}, {"occasion", sortOrder}});
    Exec(context,
         QStringLiteral("DELETE FROM occasion_template_occasions WHERE occasion_template_id = :id AND "
                        "sort_order = :occasion"),
         {{"id", templateId}, {"occasion", sortOrder}});
    const QString scope = QStringLiteral("occasion_template_id = :id");
    // Both tables have to shift alike to keep activities with their occasion. When occasion 1 of
    // three is removed, occasion 2 becomes 1 and its activities change from sort_order_occ 2 to 1.
    CloseGap(context, QStringLiteral("occasion_template_activities"), QStringLiteral("sort_order_occ"), scope,
             {{"id", templateId}}, sortOrder);
    CloseGap(context, QStringLiteral("occasion_template_occasions"), QStringLiteral("sort_order"), scope, {{"id", templateId}},
             sortOrder);
}

void RemoveTemplateActivity(CallContext& context, int templateId, int sortOrderOcc, int sortOrder)
{
    TemplateJournalType(context, templateId, JournalAccess::Read);
    Exec(context,
         QStringLiteral("DELETE FROM occasion_template_activities WHERE occasion_template_id = :id AND "
                        "sort_order_occ = :occasion AND sort_order = :sort"),
         {{"id", templateId}, {"occasion", sortOrderOcc}, {"sort", sortOrder}});
    // The scope includes the occasion, so the activities of the template's other occasions keep
    // their positions.
    CloseGap(context, QStringLiteral("occasion_template_activities"), QStringLiteral("sort_order"),
             QStringLiteral("occasion_template_id = :id AND sort_order_occ = :occasion"),
             {{"id", templateId}, {"occasion", sortOrderOcc}}, sortOrder);
}

} // namespace

// The templates are their casebook type's: a unit's administrator keeps those of the types his
// unit reaches.
void RegisterOccasionTemplateFacade(Dispatcher& dispatcher)
{
    // Touches neither the database nor the session, which is why any user may call it under
    // NewTemplate.
    const auto newTemplate = [](CallContext&) {
        return TemplateRecordsets{EmptySet(TemplateFields()), EmptySet(TemplateOccasionFields()),
                                  EmptySet(TemplateActivityFields())};
    };
    // Unwraps the recordsets for StoreTemplate, which works on plain references; both save calls
    // below share it.
    const auto saveTemplate = [](CallContext& context, const FacadeDataSet& templateRow, const FacadeDataSet& occasions,
                                 const FacadeDataSet& activities) {
        return StoreTemplate(context, *templateRow, *occasions, *activities);
    };
    dispatcher.Register(GetUserJournalTypes, FacadeCaller::UnitData, UserJournalTypes);
    dispatcher.Register(GetTemplate, FacadeCaller::UnitData, Template);
    dispatcher.Register(GetTemplates, FacadeCaller::UnitData, Templates);
    dispatcher.Register(NewTemplate, FacadeCaller::AnyUser, newTemplate);
    dispatcher.Register(SaveTemplate, FacadeCaller::Administrator, saveTemplate);
    dispatcher.Register(DeleteTemplate, FacadeCaller::Administrator, RemoveTemplate);

    // The console's case templates: the same templates, for administrators only.
    namespace admin = AdminOccasionTemplateFacade;
    // Despite the name, this call returns the occasions and activities of one template, just as
    // GetTemplate does. The handlers still check the casebook type, so being an administrator does
    // not replace that check.
    dispatcher.Register(admin::GetOccasionTemplateTypes, FacadeCaller::Administrator, Template);
    dispatcher.Register(admin::GetOccasionTemplates, FacadeCaller::Administrator, Templates);
    dispatcher.Register(admin::NewOccasionTemplate, FacadeCaller::Administrator, newTemplate);
    dispatcher.Register(admin::UpdateOccasionTemplate, FacadeCaller::Administrator, saveTemplate);
    dispatcher.Register(admin::DeleteOccasionTemplate, FacadeCaller::Administrator, RemoveTemplate);
    dispatcher.Register(admin::GetOccasionTemplate, FacadeCaller::Administrator, TemplateRow);
    dispatcher.Register(DeleteTemplateOccasion, FacadeCaller::Administrator, RemoveTemplateOccasion);
    dispatcher.Register(DeleteTemplateActivity, FacadeCaller::Administrator, RemoveTemplateActivity);
}

} // namespace qor
