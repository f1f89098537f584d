#pragma once

#include "Migrations.h"

namespace qor {

// The laboratories and catalogues the console keeps: a laboratory with an active mark and the
// units that may order from it, catalogues of their own with a description and an active mark
// that any laboratory may offer, a catalogue's specimens and locations by name, analyses by
// name with money costs, groups with a sort order, and groups and additional information types
// numbered across catalogues.
Migration SharedLabCatalogsMigration(const QString& area, int version);

// Names of additional information types of up to 100 characters, in the catalogue and in the
// orders that carry them.
Migration LongInfoTypeNamesMigration(const QString& area, int version);

} // namespace qor
