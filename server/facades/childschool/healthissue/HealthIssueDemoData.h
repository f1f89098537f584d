#pragma once

namespace qor {

class Database;

// Two health-issue registers of "Child health" with their issues, the issue types, a school of
// Vårdcentralen Norrby with this and last school year's demo classes, and health issues of Björn
// Lindqvist over his childhood written by anna at Norrby: current, ended and one discontinued.
// Nothing when the registers exist already, or the casebook, the school classes or Björn are
// missing.
void AddHealthIssueDemoData(Database& database);

} // namespace qor
