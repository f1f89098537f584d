#pragma once

namespace qor {

class Database;

// School years run from 15 August. Both functions leave rows that exist alone, add nothing for a
// missing unit "Vårdcentralen Norrby", run in the caller's transaction, if any, and return the
// number of rows they added.

// The classes "2B" (the school year before today's) and "3B" (today's) of the demo unit with the
// attendance of the pupil Björn Lindqvist. Needs the foundation demo data and the class and
// report schemas (ClassAdminMigrations, ReportMigrations).
int AddClassAdminDemoData(Database& database);

// The school health demo beyond them (needs SchoolMigrations and the address demo data; nothing
// without the address "Norrby skola"): that address becomes a school with two persons (Karin
// Holm, Per Sandberg); today's school year and the one before; the classes "2B" and "3B" become
// the school's and get "2A" and "3A" beside them, with five more demo children attending; the
// two persons are contacts of this year's classes and mentors of one pupil each; "3B" gets a
// class note of "anna", and the school an open activity ("Health talks class 3") with her note.
int AddSchoolDemoData(Database& database);

} // namespace qor
