#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

struct EditableTable;

inline constexpr auto kPrescIntSchemaArea = QLatin1StringView("prescriptionint");

// The international drug template lists and items (the template store's tables).
const EditableTable& PrescIntTemplateListsTable();
const EditableTable& PrescIntTemplateItemsTable();

// The prescription rows, drug registers, forms, templates and the casebook's diagnoses; after
// the patients', the template store's and the prescription area's schemas.
QList<Migration> PrescIntMigrations();

} // namespace qor
