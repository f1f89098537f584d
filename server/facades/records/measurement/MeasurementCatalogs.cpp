/*
 * Creates the catalogue tables and answers the three catalogue queries from them. Each query
 * renames its columns to the facade's field names, and ExecToDataSet turns the rows into a data
 * set with the matching field list.
 */
#include "MeasurementCatalogs.h"

#include "CallContext.h"
#include "MeasurementFacade.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor::MeasurementCatalogs {

using namespace MeasurementFacade;

QStringList TableStatements()
{
    // The order matters: measurement_template_items refers to measurement_templates, so it is
    // created after it. The call to arg fills only %1 and leaves the {id} mark in the text.
    return {QStringLiteral("CREATE TABLE measurement_item_terms (term_id INTEGER PRIMARY KEY REFERENCES terms (term_id))"),
            QStringLiteral("CREATE TABLE measurement_templates (template_id {id}, "
                           "journal_type_id INTEGER REFERENCES journal_types (journal_type_id), "
                           "name VARCHAR(%1) NOT NULL, description TEXT NOT NULL DEFAULT '')")
                .arg(kTemplateNameSize),
            QStringLiteral("CREATE TABLE measurement_template_items (template_id INTEGER NOT NULL "
                           "REFERENCES measurement_templates (template_id), "
                           "term_id INTEGER NOT NULL REFERENCES terms (term_id), sort_order INTEGER NOT NULL, "
                           "PRIMARY KEY (template_id, term_id))")};
}

FacadeDataSet Templates(CallContext& context, int journalTypeId)
{
    // Checked before the query is built, so a caller without read access gets no rows.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // A template with a null type belongs to all types and is listed beside those of the requested
    // one. The id settles the order of equal names.
    SqlQuery query(context.Db(), QStringLiteral("SELECT template_id AS MeasurementTemplateID, name AS Name, "
                                                "description AS Description FROM measurement_templates "
                                                "WHERE journal_type_id = :type OR journal_type_id IS NULL "
                                                "ORDER BY name, template_id"));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, TemplateFields());
}

FacadeDataSet TemplateItems(CallContext& context, int measurementTemplateId)
{
    // The term id settles the order where two items have the same sort_order, which the table
    // allows.
    SqlQuery query(context.Db(), QStringLiteral("SELECT template_id AS MeasurementTemplateID, term_id AS TermID, "
                                                "sort_order AS SortOrder FROM measurement_template_items "
                                                "WHERE template_id = :template ORDER BY sort_order, term_id"));
    query.Bind(QStringLiteral("template"), measurementTemplateId);
    return ExecToDataSet(query, TemplateItemFields());
}

FacadeDataSet ItemList(CallContext& context)
{
    // The join limits the answer to terms entered in measurement_item_terms; other terms of the
    // register stay out.
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName, "
                                                "t.description AS Description FROM measurement_item_terms m "
                                                "JOIN terms t ON t.term_id = m.term_id ORDER BY t.term_name, t.term_id"));
    return ExecToDataSet(query, ItemListFields());
}

} // namespace qor::MeasurementCatalogs
