/*
 * Describes the remote operations on wards, rooms and bedplaces as compile-time constants, each
 * tying a C++ signature to the co-class, a method name and Read or Write access. The levels chain
 * by id: a room row carries WardID and a bedplace row RoomID, so each list is fetched by its
 * parent's id.
 */
#pragma once

#include "FacadeOp.h"

// The console's wards, rooms and bedplaces of a unit (docs/protocol.md, AdminInPatient).
namespace qor {

// Both codes serve all three levels and sit in qor itself, outside the facade's namespace.
inline constexpr int kInPatientPlaceInUseCode = 1167;
inline constexpr int kInPatientPlaceNameMissingCode = 1168;

} // namespace qor

namespace qor::AdminInPatientFacade {

inline constexpr FacadeCoClass kCoClass{"AdminInPatient"};
using enum FacadeAccess;

// Wards: WardID, UnitID, Name, Description, Active.
inline constexpr FacadeOp<FacadeDataSet()> GetNewWards{kCoClass, "GetNewWards", Read};
inline constexpr FacadeOp<FacadeDataSet(int wardId)> GetWard{kCoClass, "GetWard", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, bool active)> GetWards{kCoClass, "GetWards", Read};
// Returns nothing, so the call itself hands back no id for an inserted ward.
inline constexpr FacadeOp<void(FacadeDelta wards)> SaveWards{kCoClass, "SaveWards", Write};
// Rooms: RoomID, WardID, Name, Description, Active.
inline constexpr FacadeOp<FacadeDataSet()> GetNewRooms{kCoClass, "GetNewRooms", Read};
inline constexpr FacadeOp<FacadeDataSet(int roomId)> GetRoom{kCoClass, "GetRoom", Read};
inline constexpr FacadeOp<FacadeDataSet(int wardId, bool active)> GetRooms{kCoClass, "GetRooms", Read};
inline constexpr FacadeOp<void(FacadeDelta rooms)> SaveRooms{kCoClass, "SaveRooms", Write};
// Bedplaces: BedID, RoomID, Name, Description, Active.
inline constexpr FacadeOp<FacadeDataSet()> GetNewBeds{kCoClass, "GetNewBeds", Read};
inline constexpr FacadeOp<FacadeDataSet(int bedId)> GetBed{kCoClass, "GetBed", Read};
inline constexpr FacadeOp<FacadeDataSet(int roomId, bool active)> GetBeds{kCoClass, "GetBeds", Read};
inline constexpr FacadeOp<void(FacadeDelta beds)> SaveBeds{kCoClass, "SaveBeds", Write};

// Storing them as FacadeOperationInfo lets operations of different signatures share one array; a
// new operation must be added here by hand.
inline constexpr FacadeOperationInfo kOperations[] = {GetNewWards, GetWard,   GetWards,   SaveWards, GetNewRooms, GetRoom,
                                                      GetRooms,    SaveRooms, GetNewBeds, GetBed,    GetBeds,     SaveBeds};

} // namespace qor::AdminInPatientFacade
