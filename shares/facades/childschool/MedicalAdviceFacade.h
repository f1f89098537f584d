#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <tuple>

// Medical advice given about a child: to whom, by which means and about which of the child's
// health issues, each a versioned journal row of the data-row engine on the co-class
// "MedicalAdvice" with its given-to and by-means-of entries kept per version, the two term
// lists they are chosen from and the patient's entries and health issues for the overview
// (docs/protocol.md, MedicalAdvice).
namespace qor::MedicalAdviceFacade {

inline constexpr FacadeCoClass kCoClass{"MedicalAdvice"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{B3B02777-FEE2-4DF1-9EA1-FB2B968A8243}";
// The medical advice module's id in the client (miMedicalAdvice).
inline constexpr int kMedicalAdviceModuleID = 24;
using enum FacadeAccess;

// The term lists (AdminTerm GetTermList) of the recipients and of the means.
inline constexpr int kGivenToTermList = 2401;
inline constexpr int kGivenByTermList = 2402;
inline constexpr int kEntryTextSize = 100;

namespace Fields {
// The DataRowID of the health issue row the advice concerns.
inline const QString kHealthIssuesDataRowId = QStringLiteral("HealthIssuesDataRowId");
inline const QString kComment = QStringLiteral("Comment");
// The given-to entries: the term id and its name when saved.
inline const QString kGivenTo = QStringLiteral("GivenTo");
inline const QString kGivenToText = QStringLiteral("GivenToText");
// The by-means-of entries.
inline const QString kGivenBy = QStringLiteral("GivenBy");
inline const QString kGivenByText = QStringLiteral("GivenByText");
// The patient's health issues.
inline const QString kName = QStringLiteral("Name");
// The terms of the lists.
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
} // namespace Fields

// Server codes of the medical advice operations.
// A save whose Row recordset does not hold exactly one changed row.
inline constexpr int kOneAdvicePerSaveCode = 830;
// A given-to or by-means-of entry whose term is not of its list.
inline constexpr int kEntryNotInListCode = 831;

// HealthIssuesDataRowId, Comment in the table medical_advice_rows; client module 24.
DataRowModule MedicalAdviceModule();
// GivenTo, GivenToText, DataRowID, Version.
QList<FieldDef> GivenToFieldDefs();
// GivenBy, GivenByText, DataRowID, Version.
QList<FieldDef> GivenByFieldDefs();
// TermID, TermName.
QList<FieldDef> TermFieldDefs();
// DataRowID, Version, Name.
QList<FieldDef> HealthIssueFieldDefs();

inline constexpr DataRowOperations kRows{kCoClass};

// An advice's data row (one record, or none), its given-to and its by-means-of entries.
using MedicalAdviceRecord = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;

// Empty recordsets of a new advice.
inline constexpr FacadeOp<MedicalAdviceRecord()> GetNewMedicalAdvice{kCoClass, "GetNewMedicalAdvice", Read};
// The newest version of the advice, deleted or not, with its entries; empty for no such row.
inline constexpr FacadeOp<MedicalAdviceRecord(int dataRowId)> GetMedicalAdvice{kCoClass, "GetMedicalAdvice", Read};
// That version with its entries; empty for no such version.
inline constexpr FacadeOp<MedicalAdviceRecord(int dataRowId, int version)> GetMedicalAdviceVersion{kCoClass,
                                                                                                   "GetMedicalAdviceVersion",
                                                                                                   Read};
// Stores the advice's changed row (new, modified or deleted: exactly one, else 830) with the
// entries as those of the version the save makes (a deleted row keeps those of its newest
// version); every entry's term must be of its list (831). Answers the version the save made.
inline constexpr FacadeOp<FacadeDataSet(FacadeDelta row, FacadeRows givenTo, FacadeRows givenBy)> SaveMedicalAdvice{
    kCoClass, "SaveMedicalAdvice", Write};
// The terms of the lists (TermID, TermName), in list order.
inline constexpr FacadeOp<FacadeDataSet()> GetGivenByTerms{kCoClass, "GetGivenByTerms", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetGivenToTerms{kCoClass, "GetGivenToTerms", Read};
// The entries of the casebook's advice rows the caller may read (their newest versions).
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId)> GetPatientGivenBy{kCoClass, "GetPatientGivenBy", Read};
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId)> GetPatientGivenTo{kCoClass, "GetPatientGivenTo", Read};

// The casebook's health issue rows the caller may read (DataRowID, Version, Name of their newest
// versions), the issues an advice is about.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId)> GetPatientHealthIssues{kCoClass,
                                                                                                  "GetPatientHealthIssues", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetNewMedicalAdvice, GetMedicalAdvice,  GetMedicalAdviceVersion,
                                                      SaveMedicalAdvice,   GetGivenByTerms,   GetGivenToTerms,
                                                      GetPatientGivenBy,   GetPatientGivenTo, GetPatientHealthIssues};

} // namespace qor::MedicalAdviceFacade
