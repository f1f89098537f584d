#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

// The summaries of important medical data: one text per casebook type, each a versioned journal
// row of the data-row engine on the co-class "Summary", and the patient's summaries of every
// casebook together (docs/protocol.md, Summary).
namespace qor::SummaryFacade {

inline constexpr FacadeCoClass kCoClass{"Summary"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{17991670-FC8A-4C3D-9427-7C16F07744B0}";
// The summary module's id in the client (miSummary).
inline constexpr int kSummaryModuleID = 10;

namespace Fields {
// Plain text of several lines.
inline const QString kText = QStringLiteral("Text");
} // namespace Fields

// Text in the table summary_rows; client module 10.
DataRowModule SummaryModule();

inline constexpr DataRowOperations kRows{kCoClass};

// The patient's summaries (newest versions, not deleted) in every journal type the session's
// unit may read, by journal type; saving the recordset back sends the changed rows only.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatientSummaries{kCoClass, "GetPatientSummaries", FacadeAccess::Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetPatientSummaries};

} // namespace qor::SummaryFacade
