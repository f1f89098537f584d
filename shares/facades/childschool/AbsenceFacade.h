/*
 * Declares the operations on school absences and the field names of their rows. Each operation
 * constant ties a typed signature to the shared co-class, an operation name and an access kind,
 * and kOperations gathers them in one array. The dataset and date types come in through
 * FacadeOp.h.
 */
#pragma once

#include "FacadeOp.h"

// Pupils' absences from school (docs/protocol.md, Absence).
namespace qor::AbsenceFacade {

inline constexpr FacadeCoClass kCoClass{"Absence"};
using enum FacadeAccess;

inline constexpr FacadeOp<FacadeDataSet(int classId, QDate date)> GetClassAbsences{kCoClass, "GetClassAbsences", Read};
// Needs only Read access, as it takes no rows to store; storing goes through SaveAbsence.
inline constexpr FacadeOp<FacadeDataSet()> NewAbsence{kCoClass, "NewAbsence", Read};
inline constexpr FacadeOp<FacadeDataSet(int said, QDate startDate)> GetAbsencesByStartDate{kCoClass, "GetAbsencesByStartDate",
                                                                                           Read};
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatientAbsences{kCoClass, "GetPatientAbsences", Read};
// Takes a FacadeDelta, where the child care saves take FacadeRows, so the caller has to hand over
// a change set.
inline constexpr FacadeOp<int(FacadeDelta rs)> SaveAbsence{kCoClass, "SaveAbsence", Write};
// Deletion also works from a change set; there is no variant that takes a SchoolAbsenceId.
inline constexpr FacadeOp<void(FacadeDelta rs)> DeleteAbsence{kCoClass, "DeleteAbsence", Write};
inline constexpr FacadeOp<FacadeDataSet()> GetCauseTerms{kCoClass, "GetCauseTerms", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetReportedByTerms{kCoClass, "GetReportedByTerms", Read};
inline constexpr FacadeOp<FacadeDataSet(int schoolId, QDate date)> GetSchoolAbsenceClasses{kCoClass, "GetSchoolAbsenceClasses",
                                                                                           Read};
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatientAbsenceList{kCoClass, "GetPatientAbsenceList", Read};
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetSchoolYearTotals{kCoClass, "GetSchoolYearTotals", Read};
inline constexpr FacadeOp<FacadeDataSet(int schoolAbsenceId)> GetAbsence{kCoClass, "GetAbsence", Read};

// Holds all twelve operations declared above. The array has one element type, so the argument and
// result types of each operation are not part of its entry. A new operation needs both its
// constant and an entry here.
inline constexpr FacadeOperationInfo kOperations[] = {GetClassAbsences,      NewAbsence,          GetAbsencesByStartDate,
                                                      GetPatientAbsences,    SaveAbsence,         DeleteAbsence,
                                                      GetCauseTerms,         GetReportedByTerms,  GetSchoolAbsenceClasses,
                                                      GetPatientAbsenceList, GetSchoolYearTotals, GetAbsence};

// The fields of an absence row; names match case-insensitively.
namespace Fields {
// Being inline, each name is one object shared by all sources that include the header, and
// QStringLiteral lays out its characters at compile time.
inline const QString kSchoolAbsenceId = QStringLiteral("SchoolAbsenceId");
inline const QString kSaid = QStringLiteral("Said");
inline const QString kPatientId = QStringLiteral("PatientId");
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
inline const QString kCause = QStringLiteral("Cause");
inline const QString kCauseText = QStringLiteral("CauseText");
inline const QString kReportedBy = QStringLiteral("ReportedBy");
inline const QString kReportedByText = QStringLiteral("ReportedByText");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kHours = QStringLiteral("Hours");
inline const QString kName = QStringLiteral("Name");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kSchoolYear = QStringLiteral("SchoolYear");
inline const QString kClass = QStringLiteral("Class");
inline const QString kSchool = QStringLiteral("School");
inline const QString kSchoolYearName = QStringLiteral("SchoolYearName");
inline const QString kClassName = QStringLiteral("ClassName");
inline const QString kSchoolName = QStringLiteral("SchoolName");
inline const QString kClassId = QStringLiteral("ClassId");
// The text ends in "ID" while ClassId and PatientId end in "Id"; this matters only to code that
// compares names exactly.
inline const QString kTermId = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kCount = QStringLiteral("count");
} // namespace Fields

} // namespace qor::AbsenceFacade
