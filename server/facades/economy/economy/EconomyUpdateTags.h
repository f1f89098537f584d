#pragma once

#include "EditableTable.h"
#include "Migrations.h"

namespace qor {

class CallContext;
class Database;

// The version of the economy migration that gives the catalogue rows their tags, in this one
// place.
inline constexpr int kEconomyUpdateTagVersion = 18;

// The text that names a catalogue row across installations: the application, its item types,
// articles, combined articles, article lists, reports, reimbursement unit prices, fee
// calculations and summation types (items and payment items have theirs since the catalogue
// migration); fee calculations also get an indicator and an active flag.
Migration EconomyUpdateTagMigration();

// The tag column of a table, as its rows travel.
EditableColumn TagColumn();

// The rows of the table saved without a tag get the table's letter and their key, "A12"; a table
// without tags is left alone.
void NumberEmptyTags(CallContext& context, const EditableTable& table);
// The same for every tagged table, for rows written without a save (the demo data).
void NumberEveryEmptyTag(Database& database);

} // namespace qor
