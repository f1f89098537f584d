/*
 * Builds the vaccination tables in two numbered steps: the first creates the register and the term
 * lists, the second adds the active flag. Both tables of the first step refer to terms, so the
 * term migrations belong earlier in a list that includes these.
 */
#include "VaccinationSchema.h"

namespace qor {

QList<Migration> VaccinationMigrations()
{
    // DEFAULT TRUE lets version 2 run on a register that already has rows: they all become active.
    // The key of kind and term_id lets one term be both a route and a site, but only once in each
    // list.
    return {{QString(kVaccinationSchemaArea),
             1,
             QStringLiteral("vaccine register, routes and injection sites"),
             {QStringLiteral("CREATE TABLE vaccine_register (vaccine_id {id}, sort_order INTEGER NOT NULL, "
                             "name VARCHAR(100) NOT NULL UNIQUE, disease TEXT NOT NULL DEFAULT '', "
                             "description TEXT NOT NULL DEFAULT '', quantity VARCHAR(50) NOT NULL DEFAULT '', "
                             "administration_id INTEGER REFERENCES terms (term_id), "
                             "location_id INTEGER REFERENCES terms (term_id), "
                             "manufacturer VARCHAR(50) NOT NULL DEFAULT '', atc VARCHAR(23), "
                             "info_url VARCHAR(500) NOT NULL DEFAULT '')"),
              QStringLiteral("CREATE TABLE vaccination_terms (kind VARCHAR(1) NOT NULL, "
                             "term_id INTEGER NOT NULL REFERENCES terms (term_id), sort_order INTEGER NOT NULL, "
                             "PRIMARY KEY (kind, term_id))")},
             {}},
            {QString(kVaccinationSchemaArea),
             2,
             QStringLiteral("active vaccines"),
             {QStringLiteral("ALTER TABLE vaccine_register ADD COLUMN active BOOLEAN NOT NULL DEFAULT TRUE")},
             {}}};
}

} // namespace qor
