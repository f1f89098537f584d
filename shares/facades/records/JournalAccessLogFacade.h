#pragma once

#include "FacadeOp.h"

#include <QDateTime>

// The logs the server keeps about a casebook and the printouts of a unit, read only
// (docs/protocol.md, JournalAccessLog).
namespace qor::JournalAccessLogFacade {

inline constexpr FacadeCoClass kCoClass{"JournalAccessLog"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// AccessDateTime, CloseDateTime, UserName, UnitName of every opening of the casebook.
inline constexpr Op<FacadeDataSet(int journalTypeId, int patientId)> GetAccessLog{kCoClass, "GetAccessLog", Read};
// Created, ReportName, ReportDefName, UserName, UnitName of every printout of the casebook.
inline constexpr Op<FacadeDataSet(int journalTypeId, int patientId)> GetPrintLog{kCoClass, "GetPrintLog", Read};
// As GetPrintLog with PatientName, every printout of the unit from the first day to the last.
inline constexpr Op<FacadeDataSet(int unitId, QDateTime from, QDateTime to)> GetUnitPrintLog{kCoClass, "GetUnitPrintLog", Read};
// Exported, UnitName, ExportedByName, ExportedTo, Comment.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetExportLog{kCoClass, "GetExportLog", Read};
// Imported, UnitName, ImportedByName, ImportedFrom.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetImportLog{kCoClass, "GetImportLog", Read};
// Created, CreatedByName, UnitName, Private, PrivateAccessType ("C", "E" or null), Description.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetUnitAccessLog{kCoClass, "GetUnitAccessLog", Read};
// Created, CreatedByName, PrivateAccessType ("C" or "E"), Description.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetConsentLog{kCoClass, "GetConsentLog", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetAccessLog, GetPrintLog, GetUnitPrintLog, GetExportLog, GetImportLog, GetUnitAccessLog, GetConsentLog,
};

} // namespace qor::JournalAccessLogFacade
