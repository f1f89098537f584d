#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QString>

// The diagnosis a care provider gives in a casebook, put on the patient's claims whose article
// lines the caller is the responsible care provider of: operations of the "EcClient" co-class
// (docs/protocol.md, EcClient claim diagnoses).
namespace qor::EcClaimDiagnosisFacade {

inline constexpr FacadeCoClass kCoClass{"EcClient"};
using enum FacadeAccess;

// TrArticleClaimID, TrArticleID, Articledate, EcArticleCode, ArticleName, EcContractName,
// EcModuleName, DiagnoseCode, DiagnoseName, Confirmed (null while unconfirmed).
QList<FieldDef> ClaimForDiagnosisFields();

// The patient's claims in no claim basis, of lines not cancelled, whose
// responsible care provider is the caller; by visit date and claim.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetClaimsForDiagnosis{kCoClass, "GetClaimsForDiagnosis", Read};
// The claim's line gets the diagnosis; with confirm an unconfirmed claim is confirmed by the
// caller now. 1261 for no such claim, 2430 unless the caller is the line's responsible care
// provider, 2431 for a claim in a claim basis or of a cancelled line.
inline constexpr FacadeOp<void(int trArticleClaimId, QString diagnoseCode, QString diagnoseName, bool confirm)>
    SaveClaimDiagnosis{kCoClass, "SaveClaimDiagnosis", Write};
inline constexpr int kClaimDiagnosisNotCareProviderCode = 2430;
inline constexpr int kClaimDiagnosisClosedCode = 2431;

inline constexpr FacadeOperationInfo kOperations[] = {GetClaimsForDiagnosis, SaveClaimDiagnosis};

} // namespace qor::EcClaimDiagnosisFacade
