/*
 * Declares the table descriptions that the inventory operations share. Each is extern because a
 * const at namespace scope is otherwise private to the source file that includes it, and a
 * definition elsewhere would not be found.
 */
#pragma once

#include "EditableTable.h"

namespace qor::inventory {

// The tables the console reads and saves by delta, each keyed by a number of the database.
extern const EditableTable kDepartments;
extern const EditableTable kItems;
extern const EditableTable kUnitSettings;
extern const EditableTable kUnitDepartments;
extern const EditableTable kDepartmentUsers;
extern const EditableTable kDepartmentLocations;
extern const EditableTable kLocationItems;
extern const EditableTable kDocumentNumbers;
extern const EditableTable kFooters;
extern const EditableTable kCodeSysLinks;
extern const EditableTable kCurrencyRates;
extern const EditableTable kBrands;
extern const EditableTable kGenerics;
extern const EditableTable kUnitsOfMeasure;
extern const EditableTable kItemRegistrations;
extern const EditableTable kItemUnits;
extern const EditableTable kItemPictures;
extern const EditableTable kItemDiscontinuations;
extern const EditableTable kUnitItems;
extern const EditableTable kReorderLevels;
extern const EditableTable kCategoryPrices;
// The supplier operations filter both this table and the next on supplier_id, so each must keep
// that column.
extern const EditableTable kSuppliers;
extern const EditableTable kSupplierItems;

} // namespace qor::inventory
