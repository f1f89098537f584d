#pragma once

#include "FacadeOp.h"

#include <QLatin1StringView>
#include <QList>

// The casebook journal over every data-row module's rows (docs/protocol.md, Journal).
namespace qor::JournalFacade {

inline constexpr FacadeCoClass kCoClass{"Journal"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Field names of the journal's rows, its module list, one row's head (GetDataRow: LastVersion)
// and the cache the client sends (Data: the zlib-compressed rendered row).
namespace Fields {
inline constexpr QLatin1StringView kDataRowID("DataRowID");
inline constexpr QLatin1StringView kVersion("Version");
inline constexpr QLatin1StringView kLastVersion("LastVersion");
inline constexpr QLatin1StringView kModuleID("ModuleID");
inline constexpr QLatin1StringView kSortorder("Sortorder");
inline constexpr QLatin1StringView kJournalTypeID("JournalTypeID");
inline constexpr QLatin1StringView kUnitID("UnitID");
inline constexpr QLatin1StringView kUnitName("UnitName");
inline constexpr QLatin1StringView kDataDate("DataDate");
inline constexpr QLatin1StringView kDeleted("Deleted");
inline constexpr QLatin1StringView kOwnedBy("OwnedBy");
inline constexpr QLatin1StringView kOwnedByName("OwnedByName");
inline constexpr QLatin1StringView kOwnedByTitle("OwnedByTitle");
inline constexpr QLatin1StringView kSignedBy("SignedBy");
inline constexpr QLatin1StringView kSignedDate("SignedDate");
inline constexpr QLatin1StringView kFirstSignedVersion("FirstSignedVersion");
inline constexpr QLatin1StringView kDraft("Draft");
inline constexpr QLatin1StringView kUseTime("UseTime");
inline constexpr QLatin1StringView kPrivate("Private");
inline constexpr QLatin1StringView kData("Data");
} // namespace Fields

// The newest version of every row of the patient in the journal types the caller's unit may
// read (fields in docs/protocol.md); records the caller's opening of the casebook.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetJournal{kCoClass, "GetJournal", Read};
// ModuleID, Sortorder of every data-row module; which of them a casebook shows the client's
// user rights decide. journalTypeId 0: asked without a casebook.
inline constexpr Op<FacadeDataSet(int journalTypeId)> GetModuleList{kCoClass, "GetModuleList", Read};
// One record when the row exists: DataDate, Deleted, OwnedBy, SignedBy, SignedDate, LastVersion,
// FirstSignedVersion, Draft, UseTime, Private, OwnedByName, OwnedByTitle.
inline constexpr Op<FacadeDataSet(int dataRowId)> GetDataRow{kCoClass, "GetDataRow", Read};
// As GetJournal, the rows whose id is above maxDataRowId; records nothing.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int maxDataRowId)> GetNewDataRows{kCoClass, "GetNewDataRows",
                                                                                                      Read};
// Records of DataRowID, Version and Data (the zlib-compressed rendered row), kept for the
// caller alone.
inline constexpr Op<void(FacadeRows cache)> SaveDataCache{kCoClass, "SaveDataCache", Write};
// DataDate, DataRowID of GetJournal's rows that are not deleted.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetJournalDates{kCoClass, "GetJournalDates", Read};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int lastDataRowId)> GetNewDataRowDates{kCoClass,
                                                                                                           "GetNewDataRowDates",
                                                                                                           Read};
inline constexpr Op<void(QList<int> dataRowIds, bool isPrivate)> SetPrivate{kCoClass, "SetPrivate", Write};
// Closes the caller's open access of the casebook that GetJournal recorded.
inline constexpr Op<void(int patientId, int journalTypeId)> CloseJournal{kCoClass, "CloseJournal", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetJournal,      GetModuleList,      GetDataRow, GetNewDataRows, SaveDataCache,
    GetJournalDates, GetNewDataRowDates, SetPrivate, CloseJournal,
};

} // namespace qor::JournalFacade
