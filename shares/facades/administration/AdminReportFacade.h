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

// The definitions of a report item with that name, by id: ReportDefId, ReportName, Name, Active,
// Modified, Template.
inline constexpr FacadeOp<FacadeDataSet(QString reportName, QString name)> GetReportDefsByName{kCoClass, "GetReportDefsByName",
                                                                                               Read};
// The empty recordset of those fields, to append a definition to.
inline constexpr FacadeOp<FacadeDataSet()> GetNewReportDef{kCoClass, "GetNewReportDef", Read};
// A definition's report item the server does not know.
inline constexpr int kUnknownReportItemCode = 2200;
// The id of the last definition saved (0 when the delta holds none); 197 unless the caller is a
// system administrator, 2200.
inline constexpr FacadeOp<int(FacadeDelta definitions)> SaveReportDef{kCoClass, "SaveReportDef", Write};
inline constexpr FacadeOperationInfo kOperations[] = {GetDocForms,         GetReportDefs,   GetDocForm,   GetReportDef,
                                                      GetReportDefsByName, GetNewReportDef, SaveReportDef};

} // namespace qor::AdminReportFacade
