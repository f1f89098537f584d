#pragma once

#include "FacadeOp.h"

// The casebook types kept by the administration console: the record with its note rules, its
// modules in their order with their privacy, and its links to units, access levels and shares
// (docs/protocol.md, AdminJournalType). Every operation is for administrators (197 otherwise).
namespace qor::AdminJournalTypeFacade {

inline constexpr FacadeCoClass kCoClass{"AdminJournalType"};
using enum FacadeAccess;

namespace Fields {
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kName = QStringLiteral("Name");
inline const QString kKeywordMustExist = QStringLiteral("KeywordMustExist");
inline const QString kForceContact = QStringLiteral("ForceContact");
inline const QString kCPSShared = QStringLiteral("CPSShared");
inline const QString kUseTime = QStringLiteral("UseTime");
inline const QString kUnitPrivate = QStringLiteral("UnitPrivate");
inline const QString kAccessType = QStringLiteral("AccessType");
inline const QString kModuleID = QStringLiteral("ModuleID");
inline const QString kActive = QStringLiteral("Active");
inline const QString kSortorder = QStringLiteral("Sortorder");
} // namespace Fields

inline constexpr int kNameSize = 50;
// The clinical modules a casebook type offers: ids 1 to 31.
inline constexpr int kFirstModuleID = 1;
inline constexpr int kLastModuleID = 31;
// The order of a module the dialog does not place.
inline constexpr int kUnplacedSortorder = 99;

// JournalTypeID, Name, KeywordMustExist, ForceContact, CPSShared, UseTime, UnitPrivate.
QList<FieldDef> JournalTypeFields();
// The record fields and AccessType: the casebook types of an access level.
QList<FieldDef> AccessLevelJournalTypeFields();
// JournalTypeID, ModuleID, Active, UnitPrivate, Sortorder.
QList<FieldDef> ModuleFields();

// Server codes: an unknown casebook type, a name empty, longer than kNameSize or another type's,
// a module id outside 1 to 31.
inline constexpr int kJournalTypeUnknownCode = 1035;
inline constexpr int kNameInvalidCode = 1036;
inline constexpr int kModuleUnknownCode = 1037;
// DeleteJournalType while anything refers to the type.
inline constexpr int kJournalTypeInUseCode = 206;

// Every casebook type, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetJournalTypes{kCoClass, "GetJournalTypes", Read};
inline constexpr FacadeOp<void(int journalTypeId)> DeleteJournalType{kCoClass, "DeleteJournalType", Write};
inline constexpr FacadeOp<void(int journalTypeId, int unitId)> RemoveUnitJournalType{kCoClass, "RemoveUnitJournalType", Write};
// Stores the first row: a new type when its JournalTypeID is null or 0, else that type; its id.
inline constexpr FacadeOp<int(FacadeRows journalType)> SaveJournalType{kCoClass, "SaveJournalType", Write};
// The type's record; no row for an unknown type.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalType{kCoClass, "GetJournalType", Read};
inline constexpr FacadeOp<void(int journalTypeId, int unitId)> AddUnitJournalType{kCoClass, "AddUnitJournalType", Write};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitJournalTypes{kCoClass, "GetUnitJournalTypes", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewJournalType{kCoClass, "GetNewJournalType", Read};
inline constexpr FacadeOp<FacadeDataSet(int accessLevelId)> GetAccessLevelJournalTypes{kCoClass, "GetAccessLevelJournalTypes",
                                                                                       Read};
inline constexpr FacadeOp<void(int accessLevelId, int journalTypeId, int accessType)> AddAccessLevelJournalType{
    kCoClass, "AddAccessLevelJournalType", Write};
inline constexpr FacadeOp<void(int accessLevelId, int journalTypeId)> RemoveAccessLevelJournalType{kCoClass,
                                                                                                   "RemoveAccessLevelJournalType",
                                                                                                   Write};
// One row per module 1 to 31, placed ones first in their order; for a journal type id of 0 the
// rows of a new type (Active and UnitPrivate null).
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeModules{kCoClass, "GetJournalTypeModules", Read};
// Every row: whether the module is offered in the type, its privacy and its order.
inline constexpr FacadeOp<void(FacadeRows modules)> SaveJournalTypeModules{kCoClass, "SaveJournalTypeModules", Write};

// The records of the share's casebook types, by Name.
inline constexpr FacadeOp<FacadeDataSet(int shareId)> GetShareJournalTypes{kCoClass, "GetShareJournalTypes", Read};
// Links the casebook type to the share (nothing when linked already) or removes the link: the
// event "JSha"; 1162 for an unknown share, 1035 for an unknown type.
inline constexpr FacadeOp<void(int shareId, int journalTypeId)> AddShareJournalType{kCoClass, "AddShareJournalType", Write};
inline constexpr FacadeOp<void(int shareId, int journalTypeId)> RemoveShareJournalType{kCoClass, "RemoveShareJournalType", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetJournalTypes,
                                                      DeleteJournalType,
                                                      RemoveUnitJournalType,
                                                      SaveJournalType,
                                                      GetJournalType,
                                                      AddUnitJournalType,
                                                      GetUnitJournalTypes,
                                                      GetNewJournalType,
                                                      GetAccessLevelJournalTypes,
                                                      AddAccessLevelJournalType,
                                                      RemoveAccessLevelJournalType,
                                                      GetJournalTypeModules,
                                                      SaveJournalTypeModules,
                                                      RemoveShareJournalType,
                                                      GetShareJournalTypes,
                                                      AddShareJournalType};

} // namespace qor::AdminJournalTypeFacade
