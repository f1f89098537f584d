#pragma once

#include "FacadeOp.h"

// The access levels (roles) kept by the administration console: their users and the access
// they grant to casebook types (docs/protocol.md, AdminAccessLevel). Every operation is for
// administrators (197 otherwise).
namespace qor::AdminAccessLevelFacade {

inline constexpr FacadeCoClass kCoClass{"AdminAccessLevel"};
using enum FacadeAccess;

namespace Fields {
inline const QString kAccessLevelID = QStringLiteral("AccessLevelID");
inline const QString kName = QStringLiteral("Name");
inline const QString kAccessType = QStringLiteral("AccessType");
} // namespace Fields

inline constexpr int kNameSize = 50;

// The access a level grants to a casebook type.
enum class AccessType { Read = 1, DelegatedWrite = 2, Write = 3 };

// AccessLevelID, Name.
QList<FieldDef> AccessLevelFields();
// AccessLevelID, Name, AccessType: the levels of a casebook type.
QList<FieldDef> JournalTypeAccessLevelFields();

// Server codes: an unknown access level, a name empty or longer than kNameSize, an access type
// outside 1 to 3.
inline constexpr int kAccessLevelUnknownCode = 1038;
inline constexpr int kAccessTypeInvalidCode = 1039;
inline constexpr int kNameInvalidCode = 1052;
// DeleteAccessLevel while users or casebook types are linked to the level.
inline constexpr int kAccessLevelInUseCode = 146;

// Every access level, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetAccessLevels{kCoClass, "GetAccessLevels", Read};
inline constexpr FacadeOp<void(int accessLevelId)> DeleteAccessLevel{kCoClass, "DeleteAccessLevel", Write};
// Stores the first row: a new level when its AccessLevelID is null or 0, else that level; its id.
inline constexpr FacadeOp<int(FacadeRows accessLevel)> SaveAccessLevel{kCoClass, "SaveAccessLevel", Write};
inline constexpr FacadeOp<FacadeDataSet()> GetNewAccessLevel{kCoClass, "GetNewAccessLevel", Read};
// The level's row; none for an unknown level.
inline constexpr FacadeOp<FacadeDataSet(int accessLevelId)> GetAccessLevel{kCoClass, "GetAccessLevel", Read};
// AccessLevelID, Name of the user's levels, by AccessLevelID.
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetUserAccessLevels{kCoClass, "GetUserAccessLevels", Read};
inline constexpr FacadeOp<void(int accessLevelId, int userId)> RemoveAccessLevelUser{kCoClass, "RemoveAccessLevelUser", Write};
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeAccessLevels{kCoClass, "GetJournalTypeAccessLevels",
                                                                                       Read};
inline constexpr FacadeOp<void(int accessLevelId, int userId)> AddAccessLevelUser{kCoClass, "AddAccessLevelUser", Write};
// Links the level to the casebook type with the access type, or changes the access type of the link.
inline constexpr FacadeOp<void(int accessLevelId, int journalTypeId, int accessType)> AddJournalTypeAccessLevel{
    kCoClass, "AddJournalTypeAccessLevel", Write};
inline constexpr FacadeOp<void(int accessLevelId, int journalTypeId)> RemoveJournalTypeAccessLevel{kCoClass,
                                                                                                   "RemoveJournalTypeAccessLevel",
                                                                                                   Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetAccessLevels,      DeleteAccessLevel,          SaveAccessLevel,    GetNewAccessLevel,         GetAccessLevel,
    GetUserAccessLevels,  GetJournalTypeAccessLevels, AddAccessLevelUser, AddJournalTypeAccessLevel, RemoveJournalTypeAccessLevel,
    RemoveAccessLevelUser};

} // namespace qor::AdminAccessLevelFacade
