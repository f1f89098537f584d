#pragma once

#include "DemoDataRows.h"

#include <QStringList>

namespace qor::test {

// The field's texts of the newest versions in the edition's demo casebook (its patient, casebook
// type and unit) that the edition's demo user owns and signed, by data row id; empty when the
// casebook is missing.
QStringList EditionDemoTexts(Database& database, const DataRowTable& table, DemoEdition edition, const QString& field);

} // namespace qor::test
