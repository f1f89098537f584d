#pragma once

#include "Migrations.h"

#include <QList>

namespace qor {

inline constexpr auto kClassAdminSchemaArea = QLatin1StringView("classadmin");

// School classes, each kept by one unit, and their contact persons (users). Needs the core schema.
QList<Migration> ClassAdminMigrations();

// What the class administration keeps beyond them: schools (addresses of the register) and school
// years of the classes, the grade and the change mark of the last pupil import on the pupils'
// attendances, contact persons of the register, mentor periods of pupils, versioned class
// notes, school activities with their notes and time, and the pupil-import programs. Comes
// after ClassAdminMigrations and needs the term, patient, report (school_attendance) and
// address schemas; the ClassAdmin operations but NewClassContact and GetClassContacts need it.
QList<Migration> SchoolMigrations();

} // namespace qor
