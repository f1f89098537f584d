#pragma once

#include "DataRowEngine.h"
#include "ServerArea.h"
#include "ServerModules.h"

#include <QList>

namespace qor {

// What the areas declare in their CMake calls (qor_add_server_area), in the order their folders
// are added to server/CMakeLists.txt; the source is generated (qor_add_server_area_list).
// The engines of ENGINE, CASEBOOK_ENGINE and JOURNAL_ENGINE.
QList<DataRowEngine> ServerAreaDataRowEngines();
QList<DataRowEngine> ServerAreaCasebookEngines();
QList<DataRowEngine> ServerAreaJournalEngines();
// Every AREA, the entries of qor_add_server_area_after placed, each given the modules.
QList<ServerArea> ServerAreaList(const ServerModules& modules);

} // namespace qor
