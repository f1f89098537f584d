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
inline constexpr Op<WaitingTriple(QString entryId, int version)> GetWaitingEntryVersion{
    kCoClass, "GetWaitingEntryVersion", Read};
// Every row of the three; the stored entry's id.
inline constexpr Op<QString(FacadeRows entry, FacadeRows patients, FacadeRows links)> SaveWaitingEntry{
    kCoClass, "SaveWaitingEntry", Write};
inline constexpr Op<FacadeDataSet(int unitId)> GetUnitWaitLists{kCoClass, "GetUnitWaitLists", Read};
inline constexpr Op<FacadeDataSet(int patientId, int unitId, bool past, bool deleted)> GetPatientWaitingEntries{
    kCoClass, "GetPatientWaitingEntries", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetWaitingEntry, NewWaitingEntry, GetWaitingEntryVersion, SaveWaitingEntry, GetUnitWaitLists,
    GetPatientWaitingEntries,
};

} // namespace qor::TmWaitListFacade
