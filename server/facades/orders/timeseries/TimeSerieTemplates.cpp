/*
 * Answers the catalogue reads in the order in which their ids lead on: a unit's casebook types,
 * the templates of a type, the rows of a template, and the sources that the rows take. The
 * operations that take an id check the caller's right before their query runs. Rows and sources
 * meet by RowId, since a row may belong to several templates.
 */
#include "TimeSerieTemplates.h"

#include "CallContext.h"
#include "DataSet.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "TimeSerieFacade.h"

namespace qor::TimeSerieTemplates {

using namespace TimeSerieFacade;

FacadeDataSet CaseBooks(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    // The inner join drops types for which the unit has no access line. The id as second sort key
    // keeps types of equal name in a fixed order.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT t.journal_type_id AS JournalTypeId, t.name AS Name FROM journal_type_access a "
                                  "JOIN journal_types t ON t.journal_type_id = a.journal_type_id "
                                  "WHERE a.unit_id = :unit AND a.access_level > 0 AND t.active "
                                  "ORDER BY t.name, t.journal_type_id"));
    query.Bind(QStringLiteral("unit"), unitId);
    return ExecToDataSet(query, CaseBookFields());
}

FacadeDataSet Templates(CallContext& context, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // A template bound to several casebook types is listed under each of them; an inactive one
    // under none.
    SqlQuery query(context.Db(), QStringLiteral("SELECT g.group_id AS GroupId, g.name AS Name FROM ts_journal_type_groups b "
                                                "JOIN ts_groups g ON g.group_id = b.group_id "
                                                "WHERE b.journal_type_id = :type AND g.active ORDER BY g.name, g.group_id"));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, TemplateFields());
}

namespace {

// 15 unless the template is offered by no casebook type or by one the caller's unit reads.
void RequireTemplateReadable(CallContext& context, int groupId)
{
    SqlQuery types(context.Db(), QStringLiteral("SELECT journal_type_id FROM ts_journal_type_groups WHERE group_id = :group "
                                                "ORDER BY journal_type_id"));
    types.Bind(QStringLiteral("group"), groupId).Exec();
    // The ids are gathered first because the refusal below needs to know whether there were any,
    // and which came first.
    QList<int> typeIds;
    while (types.Next())
        typeIds << types.Value(0).toInt();
    // A template of no casebook type is everyone's; else the unit reads one of its types.
    const int unitId = context.ScopeUnitId();
    // One readable type is enough: a template bound to types 3 and 5 passes for a unit that reads
    // only 5.
    for (const int typeId : typeIds)
        if (JournalTypeAccessLevel(context.Db(), unitId, typeId) >= int(JournalAccess::Read))
            return;
    // No bound type was readable, so this call on the lowest id raises the access error. With an
    // empty list nothing is raised, which also lets an unknown template id through to an empty
    // result.
    if (!typeIds.isEmpty())
        RequireJournalTypeAccess(context, typeIds.first(), JournalAccess::Read);
}

} // namespace

FacadeDataSet TemplateRows(CallContext& context, int groupId)
{
    RequireTemplateReadable(context, groupId);
    // Rows at the same place are ordered by their id.
    SqlQuery query(context.Db(), QStringLiteral("SELECT m.group_id AS GroupId, m.row_id AS RowId, m.sort_order AS SortOrder, "
                                                "r.name AS RowName, r.description AS RowDescription FROM ts_group_rows m "
                                                "JOIN ts_rows r ON r.row_id = m.row_id WHERE m.group_id = :group "
                                                "ORDER BY m.sort_order, m.row_id"));
    query.Bind(QStringLiteral("group"), groupId);
    return ExecToDataSet(query, TemplateRowFields());
}

FacadeDataSet RowSources(CallContext& context)
{
    // Both joins to terms are outer joins because an item has only one kind of source: an analysis
    // or growth item has no term at all and would vanish with an inner join. A row with several
    // items gives several lines, one after another.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT s.row_id AS RowId, s.analysis AS Analysis, "
                                  "m.term_name AS MeasurementItemName, t.term_name AS KeywordName, "
                                  "s.growth AS Growth FROM ts_row_items s "
                                  "LEFT JOIN terms m ON m.term_id = s.measurement_item "
                                  "LEFT JOIN terms t ON t.term_id = s.keyword_term_id ORDER BY s.row_id, s.item_id"));
    return ExecToDataSet(query, RowSourceFields());
}

} // namespace qor::TimeSerieTemplates
