#pragma once

#include "FacadeOp.h"

// The procedure registers each casebook type offers, kept by the administration
// (docs/protocol.md, AdminMeasure).
namespace qor::AdminMeasureFacade {

inline constexpr FacadeCoClass kCoClass{"AdminMeasure"};
using enum FacadeAccess;

inline constexpr int kMeasureListUnknownCode = 1423;
// A register the casebook type offers already.
inline constexpr int kMeasureListBoundCode = 1424;

// Every procedure register, active or not: MeasureListID, Name, Active.
inline constexpr FacadeOp<FacadeDataSet()> GetMeasureLists{kCoClass, "GetMeasureLists", Read};
// The casebook type's registers, active or not, the same way.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeMeasureLists{kCoClass, "GetJournalTypeMeasureLists",
                                                                                       Read};
inline constexpr FacadeOp<void(int measureListId, int journalTypeId)> AddJournalTypeMeasureList{kCoClass,
                                                                                                "AddJournalTypeMeasureList",
                                                                                                Write};
// The casebook type no longer offers the register; the register stays.
inline constexpr FacadeOp<void(int measureListId, int journalTypeId)> RemoveJournalTypeMeasureList{kCoClass,
                                                                                                   "RemoveJournalTypeMeasureList",
                                                                                                   Write};

// The upkeep of the registers and their entries (folders and procedures).
inline constexpr int kListNotEmptyCode = 1640;
inline constexpr int kListInUseCode = 1641;
inline constexpr int kItemNameMissingCode = 1642;
// A new entry under no folder of its register, or a stored entry given another place.
inline constexpr int kItemPlaceInvalidCode = 1643;
inline constexpr int kItemHasSubItemsCode = 1644;

// MeasureListID, Name, Active of the one register; no row for an unknown one.
inline constexpr FacadeOp<FacadeDataSet(int measureListId)> GetMeasureList{kCoClass, "GetMeasureList", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewMeasureList{kCoClass, "NewMeasureList", Read};
// Writes the registers of the delta; the id of the last one inserted or changed, 0 when it only
// deleted. A register that holds entries or is offered or used stays.
inline constexpr FacadeOp<int(FacadeDelta lists)> UpdateMeasureLists{kCoClass, "UpdateMeasureLists", Write};
// MeasureItemID, MeasureListID, ParentMeasureItemID, Folder, Name, Code, Description.
inline constexpr FacadeOp<FacadeDataSet(int measureItemId)> GetMeasureItem{kCoClass, "GetMeasureItem", Read};
// The entries directly under a folder, folders first, by name.
inline constexpr FacadeOp<FacadeDataSet(int measureItemId)> GetMeasureSubItems{kCoClass, "GetMeasureSubItems", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewMeasureItem{kCoClass, "NewMeasureItem", Read};
// Writes the entries of the delta; the id of the last one inserted or changed. An entry's place
// (register, parent, folder mark) is given once; a folder with entries under it stays.
inline constexpr FacadeOp<int(FacadeDelta items)> UpdateMeasureItems{kCoClass, "UpdateMeasureItems", Write};
// The top-level entries of a register, the same way.
inline constexpr FacadeOp<FacadeDataSet(int measureListId)> GetMeasureListItems{kCoClass, "GetMeasureListItems", Read};
// Removes every entry of the register; the register stays.
inline constexpr FacadeOp<void(int measureListId)> ClearMeasureList{kCoClass, "ClearMeasureList", Write};
// MeasureItemID, Name, Folder of the register's entries with exactly this code.
inline constexpr FacadeOp<FacadeDataSet(int measureListId, QString code)> FindMeasureItemsByCode{kCoClass,
                                                                                                 "FindMeasureItemsByCode", Read};
// The id of the register of that name, case ignored; -1 when there is none.
inline constexpr FacadeOp<int(QString name)> FindMeasureList{kCoClass, "FindMeasureList", Read};
// A register file in one transaction: the register of that name (case ignored), or one made from
// the one new register row when there is none, is filled with the new entry rows, a stored entry
// of an entry's code (without a code, of its name) keeping its id; answers its MeasureListID. Each entry's MeasureItemID is its
// number in the file and its ParentMeasureItemID the number of its folder, folders before their entries; MeasureListID is not
// read.
inline constexpr FacadeOp<int(FacadeDelta list, FacadeDelta items)> ImportMeasureList{kCoClass, "ImportMeasureList", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetMeasureLists,
                                                      GetJournalTypeMeasureLists,
                                                      AddJournalTypeMeasureList,
                                                      RemoveJournalTypeMeasureList,
                                                      GetMeasureList,
                                                      NewMeasureList,
                                                      UpdateMeasureLists,
                                                      GetMeasureItem,
                                                      GetMeasureSubItems,
                                                      NewMeasureItem,
                                                      UpdateMeasureItems,
                                                      GetMeasureListItems,
                                                      ClearMeasureList,
                                                      FindMeasureItemsByCode,
                                                      FindMeasureList,
                                                      ImportMeasureList};

} // namespace qor::AdminMeasureFacade
