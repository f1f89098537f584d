#pragma once

#include "FacadeOp.h"

// The console's code number types: their sort order and flags (docs/protocol.md,
// AdminCodeNumbertype).
namespace qor {

inline constexpr int kCodeNumberTypeNotFoundCode = 1165;
inline constexpr int kCodeNumberTypeRowsFixedCode = 1166;
// An imported type whose name is empty or longer than 10 characters.
inline constexpr int kCodeNumberTypeNameInvalidCode = 1320;
// An imported definition that is no "CodeNumber" element.
inline constexpr int kCodeNumberTypeDefinitionInvalidCode = 1321;

// A type as the console edits it: Name (the key), SortOrder, Active, SearchOnly.
inline constexpr auto kCodeNumberTypeNameField = QLatin1StringView("Name");
inline constexpr auto kCodeNumberTypeSortOrderField = QLatin1StringView("SortOrder");
inline constexpr auto kCodeNumberTypeActiveField = QLatin1StringView("Active");
inline constexpr auto kCodeNumberTypeSearchOnlyField = QLatin1StringView("SearchOnly");

} // namespace qor

namespace qor::AdminCodeNumbertypeFacade {

inline constexpr FacadeCoClass kCoClass{"AdminCodeNumbertype"};
using enum FacadeAccess;

inline constexpr FacadeOp<FacadeDataSet()> GetCodeNumberTypes{kCoClass, "GetCodeNumberTypes", Read};
inline constexpr FacadeOp<FacadeDataSet(QString name)> GetCodeNumberType{kCoClass, "GetCodeNumberType", Read};
// Changed rows only: the types come and go through the register import.
inline constexpr FacadeOp<void(FacadeDelta types)> SaveCodeNumberTypes{kCoClass, "SaveCodeNumberTypes", Write};

// The stored definition ("CodeNumber" element) of a type; 1165 when there is none of that name.
inline constexpr FacadeOp<QString(QString name)> GetCodeNumberTypeDefinition{kCoClass, "GetCodeNumberTypeDefinition", Read};
// Adds the type, or gives the type of that name the definition.
inline constexpr FacadeOp<void(QString name, QString definition)> ImportCodeNumberType{kCoClass, "ImportCodeNumberType", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetCodeNumberTypes, GetCodeNumberType, SaveCodeNumberTypes,
                                                      GetCodeNumberTypeDefinition, ImportCodeNumberType};

} // namespace qor::AdminCodeNumbertypeFacade
