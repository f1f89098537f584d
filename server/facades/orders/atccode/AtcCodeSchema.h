#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kAtcCodeSchemaArea = QLatin1StringView("atccode");

// The ATC code register (atc_codes): each code once, with its description.
QList<Migration> AtcCodeMigrations();

} // namespace qor
