#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kTimeSerieSchemaArea = QLatin1StringView("timeseries");

// ts_templates: a template of rows for one casebook type; ts_template_rows: its rows;
// ts_row_sources: where a row's values come from, one line per source (an analysis name, a
// measurement item, a keyword term or a growth kind letter).
QList<Migration> TimeSerieMigrations();

} // namespace qor
