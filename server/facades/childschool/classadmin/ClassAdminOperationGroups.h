#pragma once

namespace qor {

class Dispatcher;

// The ClassAdmin operations by the records they keep; RegisterClassAdminFacade registers all.
void RegisterSchoolOperations(Dispatcher& dispatcher);        // schools, school years, copies of class structures
void RegisterClassOperations(Dispatcher& dispatcher);         // classes, contact persons, class notes
void RegisterPupilOperations(Dispatcher& dispatcher);         // attendances, mentors, pupils' details and counts
void RegisterActivityOperations(Dispatcher& dispatcher);      // school activities and their notes, import programs
void RegisterImportProgramOperations(Dispatcher& dispatcher); // the console's upkeep of the import programs

} // namespace qor
