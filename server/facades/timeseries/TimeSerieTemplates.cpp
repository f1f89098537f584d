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
    SqlQuery query(context.Db(), QStringLiteral("SELECT group_id AS GroupId, name AS Name FROM ts_templates "
                                                "WHERE journal_type_id = :type ORDER BY name, group_id"));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, TemplateFields());
}

FacadeDataSet TemplateRows(CallContext& context, int groupId)
{
    const QVariant journalTypeId =
        SqlQuery(context.Db(), QStringLiteral("SELECT journal_type_id FROM ts_templates WHERE group_id = :group"))
            .Bind(QStringLiteral("group"), groupId)
            .ExecScalar();
    if (!journalTypeId.isNull())
        RequireJournalTypeAccess(context, journalTypeId.toInt(), JournalAccess::Read);
    SqlQuery query(context.Db(), QStringLiteral("SELECT group_id AS GroupId, row_id AS RowId, sort_order AS SortOrder, "
                                                "row_name AS RowName, row_description AS RowDescription "
                                                "FROM ts_template_rows WHERE group_id = :group ORDER BY sort_order, row_id"));
    query.Bind(QStringLiteral("group"), groupId);
    return ExecToDataSet(query, TemplateRowFields());
}

FacadeDataSet RowSources(CallContext& context)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT s.row_id AS RowId, s.analysis AS Analysis, "
                                  "s.measurement_item_name AS MeasurementItemName, t.term_name AS KeywordName, "
                                  "s.growth AS Growth FROM ts_row_sources s "
                                  "LEFT JOIN terms t ON t.term_id = s.keyword_term_id ORDER BY s.row_id, s.source_id"));
    return ExecToDataSet(query, RowSourceFields());
}

} // namespace qor::TimeSerieTemplates
