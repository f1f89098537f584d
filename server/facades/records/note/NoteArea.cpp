/*
 * Hands the server the note area's migrations, facade registration and demo data as one record.
 */
#include "ServerArea.h"

#include "YellowNoteDemoData.h"
#include "YellowNotes.h"

namespace qor {

ServerArea NoteArea(const ServerModules&)
{
    return {.migrations = NoteMigrations, .registerFacades = RegisterNoteFacade, .addDemoData = AddNoteDemoData};
}

} // namespace qor
