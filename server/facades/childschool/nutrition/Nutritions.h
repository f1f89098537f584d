#pragma once

#include "DataRowEngine.h"

namespace qor {

class Database;

// The nutrition rows on the data-row engine (nutrition_rows), whose seven operations the server
// registers with the other data-row modules.
const DataRowEngine& NutritionEngine();

// The nutrition periods of the demo child Björn Lindqvist (201509014419, born 2015-09-01) over his
// first years in the "Child health" casebook at Norrby, written by anna, each dated at the
// check-up after its end; the newest one unsigned. Nothing when nutrition rows exist already or
// the child, the demo users or the units are missing.
void AddNutritionDemoData(Database& database);

} // namespace qor
