#pragma once

#include "FacadeOp.h"

#include <QDateTime>

// Every casebook opening of the server, read by the console's journal access log
// (docs/protocol.md, AdminJournalAccessLog). Every operation needs a system administrator.
namespace qor::AdminJournalAccessLogFacade {

inline constexpr FacadeCoClass kCoClass{"AdminJournalAccessLog"};
inline constexpr auto kClassId = "{44613D62-13DC-427D-9E36-27B8DE197001}";
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// The most rows FindOpenings answers at once; the next page starts where the last ended.
inline constexpr int kOpeningPageRows = 200;

// One page of the openings from `from` to `to` (both days included) of the unit, casebook
// type, patient and user (0 = any), newest first: UnitName, JournalTypeName, UserName,
// CodeNumber, PatientName, AccessDateTime, CloseDateTime; at most kOpeningPageRows from row
// `firstRow` (0 the first).
inline constexpr Op<FacadeDataSet(int unitId, int journalTypeId, int patientId, int userId, QDateTime from, QDateTime to,
                                  int firstRow)>
    FindOpenings{kCoClass, "FindOpenings", Read};
// UnitID, Name of every unit, by name.
inline constexpr Op<FacadeDataSet()> GetUnits{kCoClass, "GetUnits", Read};
// JournalTypeID, Name of every casebook type, by name.
inline constexpr Op<FacadeDataSet()> GetJournalTypes{kCoClass, "GetJournalTypes", Read};
// UserID, Name (the newest) of every user, by name.
inline constexpr Op<FacadeDataSet()> GetUsers{kCoClass, "GetUsers", Read};
// PatientID of every patient whose identity code is the text, exactly.
inline constexpr Op<FacadeDataSet(QString codeNumber)> FindPatientsByCode{kCoClass, "FindPatientsByCode", Read};

inline constexpr FacadeOperationInfo kOperations[] = {FindOpenings, GetUnits, GetJournalTypes, GetUsers, FindPatientsByCode};

} // namespace qor::AdminJournalAccessLogFacade
