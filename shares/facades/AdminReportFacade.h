#pragma once

#include "FacadeOp.h"

// The printout definitions and document forms as the console lists and exports them
// (docs/protocol.md, AdminReport).
namespace qor::AdminReportFacade {

inline constexpr FacadeCoClass kCoClass{"AdminReport"};
using enum FacadeAccess;

// Every document form: DocFormID, FormName, Modified, Active, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetDocForms{kCoClass, "GetDocForms", Read};
// Every printout definition: ReportDefID, ReportName, Name, Modified, Active, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetReportDefs{kCoClass, "GetReportDefs", Read};
// The form's fields and its Form; no row for an unknown id.
inline constexpr FacadeOp<FacadeDataSet(int docFormId)> GetDocForm{kCoClass, "GetDocForm", Read};
// The definition's fields and its Template; no row for an unknown id.
inline constexpr FacadeOp<FacadeDataSet(int reportDefId)> GetReportDef{kCoClass, "GetReportDef", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetDocForms, GetReportDefs, GetDocForm, GetReportDef};

} // namespace qor::AdminReportFacade
