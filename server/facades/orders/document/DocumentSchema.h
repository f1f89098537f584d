#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kDocumentSchemaArea = QLatin1StringView("document");

// The document rows, then the attachments of their versions, their follow-ups, the template
// groups and templates of casebook types and the headings. After the address register's schema.
QList<Migration> DocumentMigrations();

} // namespace qor
