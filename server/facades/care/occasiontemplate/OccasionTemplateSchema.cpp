/*
 * Creates the three tables of the occasion templates as one migration, version 1 of their schema
 * area. Templates belong to a journal type, and occasions and activities hang on the template's
 * id. The positions are part of the primary keys, so two occasions of a template cannot share one,
 * nor two activities of an occasion.
 */
#include "OccasionTemplates.h"

namespace qor {

QList<Migration> OccasionTemplateMigrations()
{
    // The template table comes first because the other two refer to it. The database does not tie
    // sort_order_occ to an occasion; StoreTemplate checks that instead.
    return {{QString(kOccasionTemplateSchemaArea),
             1,
             QStringLiteral("occasion templates with occasions and activities"),
             {QStringLiteral("CREATE TABLE occasion_templates (occasion_template_id {id}, journal_type_id INTEGER NOT NULL "
                             "REFERENCES journal_types (journal_type_id), name VARCHAR(100) NOT NULL, "
                             "description TEXT NOT NULL DEFAULT '')"),
              QStringLiteral("CREATE INDEX occasion_templates_by_journal_type ON occasion_templates (journal_type_id)"),
              QStringLiteral("CREATE TABLE occasion_template_occasions (occasion_template_id INTEGER NOT NULL "
                             "REFERENCES occasion_templates (occasion_template_id), sort_order INTEGER NOT NULL, "
                             "name VARCHAR(100) NOT NULL, description TEXT NOT NULL DEFAULT '', "
                             "PRIMARY KEY (occasion_template_id, sort_order))"),
              QStringLiteral("CREATE TABLE occasion_template_activities (occasion_template_id INTEGER NOT NULL "
                             "REFERENCES occasion_templates (occasion_template_id), sort_order_occ INTEGER NOT NULL, "
                             "sort_order INTEGER NOT NULL, name VARCHAR(100) NOT NULL, "
                             "description TEXT NOT NULL DEFAULT '', module TEXT NOT NULL DEFAULT '', "
                             "PRIMARY KEY (occasion_template_id, sort_order_occ, sort_order))")},
             {}}};
}

} // namespace qor
