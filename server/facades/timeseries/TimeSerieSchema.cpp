#include "TimeSerieSchema.h"

namespace qor {

QList<Migration> TimeSerieMigrations()
{
    const QStringList tables = {
        QStringLiteral("CREATE TABLE ts_templates (group_id {id}, "
                       "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                       "name VARCHAR(100) NOT NULL)"),
        QStringLiteral("CREATE INDEX ts_templates_by_journal_type ON ts_templates (journal_type_id)"),
        QStringLiteral("CREATE TABLE ts_template_rows (row_id {id}, group_id INTEGER NOT NULL "
                       "REFERENCES ts_templates (group_id), sort_order INTEGER NOT NULL, row_name VARCHAR(50) NOT NULL, "
                       "row_description VARCHAR(200) NOT NULL DEFAULT '')"),
        QStringLiteral("CREATE INDEX ts_template_rows_by_group ON ts_template_rows (group_id)"),
        // Growth: B (BMI), H (head), L (length) or W (weight).
        QStringLiteral("CREATE TABLE ts_row_sources (source_id {id}, row_id INTEGER NOT NULL "
                       "REFERENCES ts_template_rows (row_id), analysis VARCHAR(100), measurement_item_name VARCHAR(100), "
                       "keyword_term_id INTEGER, growth VARCHAR(1))"),
        QStringLiteral("CREATE INDEX ts_row_sources_by_row ON ts_row_sources (row_id)"),
    };
    return {{QString(kTimeSerieSchemaArea), 1, QStringLiteral("time series templates and row sources"), tables, {}}};
}

} // namespace qor
