#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kTimeSerieSchemaArea = QLatin1StringView("timeseries");
// The version that shares rows between templates; the lead renumbers it here alone.
inline constexpr int kTimeSerieSharedRowsVersion = 2;

// ts_groups: the templates; ts_rows: the rows, each a member of any number of templates
// (ts_group_rows, with its place there); ts_row_items: what a row shows, one line per item (a
// growth kind letter, a measurement term, a keyword term or an analysis name);
// ts_journal_type_groups: the templates each casebook type offers.
QList<Migration> TimeSerieMigrations();

} // namespace qor
