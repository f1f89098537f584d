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
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeMeasureLists{
    kCoClass, "GetJournalTypeMeasureLists", Read};
inline constexpr FacadeOp<void(int measureListId, int journalTypeId)> AddJournalTypeMeasureList{
    kCoClass, "AddJournalTypeMeasureList", Write};
// The casebook type no longer offers the register; the register stays.
inline constexpr FacadeOp<void(int measureListId, int journalTypeId)> RemoveJournalTypeMeasureList{
    kCoClass, "RemoveJournalTypeMeasureList", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetMeasureLists, GetJournalTypeMeasureLists,
                                                      AddJournalTypeMeasureList, RemoveJournalTypeMeasureList};

} // namespace qor::AdminMeasureFacade
