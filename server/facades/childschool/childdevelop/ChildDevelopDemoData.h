#pragma once

namespace qor {

class Database;

// The check-ups of the demo child Björn Lindqvist (201509014419, born 2015-09-01) in his "Child
// health" casebook at Norrby, written and signed by anna: one examination for each check-up age
// he has passed, each with its whole document. Nothing when examinations exist already, or the
// child or the demo users and units are missing.
void AddChildDevelopmentDemoData(Database& database);

} // namespace qor
