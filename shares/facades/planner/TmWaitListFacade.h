#pragma once

#include "FacadeOp.h"

#include <tuple>

// The waiting lists of the units and their entries (docs/protocol.md, TmWaitList). Entry ids
// travel as GUID texts in braces.
namespace qor::TmWaitListFacade {

inline constexpr FacadeCoClass kCoClass{"TmWaitList"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Entry, Patients, Links of one waiting-list entry.
using WaitingTriple = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;

inline constexpr Op<WaitingTriple(QString entryId)> GetWaitingEntry{kCoClass, "GetWaitingEntry", Read};
inline constexpr Op<WaitingTriple()> NewWaitingEntry{kCoClass, "NewWaitingEntry", Read};
inline constexpr Op<WaitingTriple(QString entryId, int version)> GetWaitingEntryVersion{kCoClass, "GetWaitingEntryVersion", Read};
// Every row of the three; the stored entry's id.
inline constexpr Op<QString(FacadeRows entry, FacadeRows patients, FacadeRows links)> SaveWaitingEntry{kCoClass,
                                                                                                       "SaveWaitingEntry", Write};
inline constexpr Op<FacadeDataSet(int unitId)> GetUnitWaitLists{kCoClass, "GetUnitWaitLists", Read};
inline constexpr Op<FacadeDataSet(int patientId, int unitId, bool past, bool deleted)> GetPatientWaitingEntries{
    kCoClass, "GetPatientWaitingEntries", Read};

// The waiting-list frames' reads.
// The list's waiting entries (neither booked nor deleted) with PatientCount and DataRowCount.
inline constexpr Op<FacadeDataSet(int waitListId)> GetItems{kCoClass, "GetItems", Read};
// TermID, TermName of the list's categories.
inline constexpr Op<FacadeDataSet(int waitListId)> GetCategories{kCoClass, "GetCategories", Read};
// TmWItemVersion, CreatedBy, CreatedByName, Created of every save of the entry, newest first.
inline constexpr Op<FacadeDataSet(QString entryId)> GetItemVersions{kCoClass, "GetItemVersions", Read};
// As GetPatientWaitingEntries.
inline constexpr Op<FacadeDataSet(int patientId, int unitId, bool past, bool deleted)> GetPatientWaitings{kCoClass,
                                                                                                          "GetPatientWaitings",
                                                                                                          Read};
// TmWaitListID, Name, ItemCount, ItemPassed of each list of the session's unit.
inline constexpr Op<FacadeDataSet()> GetListSummary{kCoClass, "GetListSummary", Read};
// One row per patient of each waiting entry of the list, for its printout.
inline constexpr Op<FacadeDataSet(int waitListId)> GetListReport{kCoClass, "GetListReport", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetWaitingEntry, NewWaitingEntry, GetWaitingEntryVersion, SaveWaitingEntry,   GetUnitWaitLists, GetPatientWaitingEntries,
    GetItems,        GetCategories,   GetItemVersions,        GetPatientWaitings, GetListSummary,   GetListReport,
};

} // namespace qor::TmWaitListFacade
