#pragma once

#include "DataRowEngine.h"
#include "VersionLineTable.h"

namespace qor {

class DataRowTable;

// The drawings on the data row engine (draw_rows) and what each version holds: its images with
// their thumbnails and its items. Rights are the engine's.
const DataRowTable& DrawTable();
const DataRowEngine& DrawEngine();
const VersionLineTable& DrawImages();
const VersionLineTable& DrawItems();

// The images and items of the drawing rows and the catalogue of body images, symbols and
// templates, after the engine's table (which the server's data-row engines make).
QList<Migration> DrawMigrations();
// The migration of the casebook types' body images; the lead may renumber it here.
inline constexpr int kJournalTypeImagesMigration = 3;
inline constexpr int kTemplateThumbnailsMigration = 4;

} // namespace qor
