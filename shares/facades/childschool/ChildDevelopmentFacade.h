#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

// The child development examinations of a casebook: check-ups at nine fixed ages, each a
// versioned journal row (table childdevelop_rows) with the examination type, the examination
// document and a comment, on the co-class "ChildDevelopment" with operations of its own
// (docs/protocol.md, ChildDevelopment). Rights are the data-row engine's: reading needs read
// access to the journal type (15), saving write access (242), signing sign access (243).
namespace qor::ChildDevelopmentFacade {

inline constexpr FacadeCoClass kCoClass{"ChildDevelopment"};
inline constexpr auto kClassId = "{BDB56522-0252-4575-91F7-20FD87E52646}";
// The child development module's id in the client (miChildDevelop).
inline constexpr int kChildDevelopModuleID = 25;
using enum FacadeAccess;

namespace Fields {
// The examination type, 1 ("4 veckor") to 9 ("5-6 år").
inline const QString kExamType = QStringLiteral("ExamType");
// The examination document: XML text, root "ChildDevelopmentXSD".
inline const QString kDevelopment = QStringLiteral("Development");
// Free text of the whole examination; may be null.
inline const QString kComment = QStringLiteral("Comment");
} // namespace Fields

inline constexpr int kFirstExamType = 1;
inline constexpr int kLastExamType = 9;

// Server codes of saving an examination.
// The patient has an examination of that type in the journal type already (not deleted).
inline constexpr int kExamTypeTakenCode = 840;
// ExamType outside 1 to 9.
inline constexpr int kExamTypeInvalidCode = 841;
// Development is no examination document.
inline constexpr int kDocumentInvalidCode = 842;

// ExamType, Development, Comment in the table childdevelop_rows; client module 25.
DataRowModule ChildDevelopmentModule();

// The current version of one examination, deleted or not; empty for no such row.
inline constexpr FacadeOp<FacadeDataSet(int dataRowId)> GetExamination{kCoClass, "GetExamination", Read};
// An empty recordset in the examination layout.
inline constexpr FacadeOp<FacadeDataSet()> NewExamination{kCoClass, "NewExamination", Read};
// Every examination of the patient in the journal type the caller may read.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId)> GetExaminations{kCoClass, "GetExaminations", Read};
// One version of an examination; empty when the row has no such version.
inline constexpr FacadeOp<FacadeDataSet(int dataRowId, int version)> GetExaminationVersion{kCoClass, "GetExaminationVersion",
                                                                                           Read};
// Stores the delta (new, changed and deleted examinations) in one transaction and answers the
// versions it made. Refused: a type outside 1 to 9 (841), a Development that is no examination
// document (842), a second current examination of one type for the patient in the journal type
// (840; a deleted one does not count).
inline constexpr FacadeOp<FacadeDataSet(FacadeDelta rs)> SaveExamination{kCoClass, "SaveExamination", Write};
// Signs that version, the newest (207 otherwise), once (251).
inline constexpr FacadeOp<void(int dataRowId, int version)> SignExamination{kCoClass, "SignExamination", Write};

// The seven data-row operations on the co-class as well, for the shared data-row frames; their
// SaveRecordset keeps the rules of SaveExamination.
inline constexpr DataRowOperations kRows{kCoClass};

inline constexpr FacadeOperationInfo kOperations[] = {GetExamination,        NewExamination,  GetExaminations,
                                                      GetExaminationVersion, SaveExamination, SignExamination};

} // namespace qor::ChildDevelopmentFacade
