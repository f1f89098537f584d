#pragma once

#include "EditableTable.h"

// The lab module's catalogue tables as the console edits them (LabCatalogMigration.h).
namespace qor::AdminLabTables {

const EditableTable& Catalogs();
const EditableTable& Specimens();
const EditableTable& Locations();
const EditableTable& Analyses();
const EditableTable& AnalysisLocations();
// term_name is filled from the term after a write.
const EditableTable& AnalysisCategories();
const EditableTable& AnalysisInfoTypes();
const EditableTable& InfoTypes();
const EditableTable& Groups();
const EditableTable& GroupMembers();

} // namespace qor::AdminLabTables
