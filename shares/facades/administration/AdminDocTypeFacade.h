#pragma once

#include "FacadeOp.h"

// The document templates, kept by the administration (docs/protocol.md, AdminDocType).
namespace qor::AdminDocTypeFacade {

inline constexpr FacadeCoClass kCoClass{"AdminDocType"};
using enum FacadeAccess;

// A direction other than "I", "O" or "N", or an answer kind other than " ", "C", "P" or "F".
inline constexpr int kDocTypeInvalidCode = 1438;
// A template the server can not delete.
inline constexpr int kDocTypeInUseCode = 1439;

// DocTypeID, Name, Description of every template by name.
inline constexpr FacadeOp<FacadeDataSet()> GetDocTypes{kCoClass, "GetDocTypes", Read};
// The template with every field; no row for an unknown one.
inline constexpr FacadeOp<FacadeDataSet(int docTypeId)> GetDocType{kCoClass, "GetDocType", Read};
// The same fields, no row: the shape of a new template, which names its JournalTypeID.
inline constexpr FacadeOp<FacadeDataSet()> NewDocType{kCoClass, "NewDocType", Read};
// Writes the delta's templates; the id of the last one written, 0 when it only deleted.
inline constexpr FacadeOp<int(FacadeDelta docTypes)> UpdateDocTypes{kCoClass, "UpdateDocTypes", Write};
// DocFormID, FormName of the document forms.
inline constexpr FacadeOp<FacadeDataSet()> GetDocForms{kCoClass, "GetDocForms", Read};
// TermID, TermName of the headline terms.
inline constexpr FacadeOp<FacadeDataSet()> GetDocHeadings{kCoClass, "GetDocHeadings", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetDocTypes,    GetDocType,  NewDocType,
                                                      UpdateDocTypes, GetDocForms, GetDocHeadings};

} // namespace qor::AdminDocTypeFacade
