#include "StatusCheckRows.h"

#include "StatusCheckFacade.h"

namespace qor {

namespace {

// Templates are terms offered per casebook type; their items are terms with an optional default
// and remark value (value terms of the item's term). Item rows belong to one version of a check.
const QStringList kStatusTables = {
    QStringLiteral("CREATE TABLE status_templates ("
                   "template_term_id INTEGER NOT NULL REFERENCES terms (term_id), "
                   "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                   "sort_order INTEGER NOT NULL, PRIMARY KEY (template_term_id, journal_type_id))"),
    QStringLiteral("CREATE TABLE status_template_items ("
                   "template_term_id INTEGER NOT NULL REFERENCES terms (term_id), sort_order INTEGER NOT NULL, "
                   "item_term_id INTEGER NOT NULL REFERENCES terms (term_id), "
                   "default_value_id INTEGER REFERENCES terms (term_id), "
                   "remark_value_id INTEGER REFERENCES terms (term_id), PRIMARY KEY (template_term_id, sort_order))"),
    QStringLiteral("CREATE TABLE status_check_items ("
                   "data_row_id INTEGER NOT NULL, version INTEGER NOT NULL, sort_order INTEGER NOT NULL, "
                   "item_id INTEGER NOT NULL, item_name VARCHAR(200) NOT NULL, item_value VARCHAR(400) NOT NULL, "
                   "comment TEXT NOT NULL, remark BOOLEAN NOT NULL, PRIMARY KEY (data_row_id, version, sort_order))"),
};

} // namespace

const DataRowEngine& StatusCheckEngine()
{
    static const DataRowEngine engine(StatusCheckFacade::StatusCheckModule());
    return engine;
}

QList<Migration> StatusCheckMigrations()
{
    return {{QStringLiteral("status"), 1, QStringLiteral("status-check templates and item rows"), kStatusTables, {}}};
}

} // namespace qor
