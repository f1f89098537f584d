#pragma once

#include "FacadeOp.h"

// The note templates of the casebook types as the console edits them: a template with its tree of
// keyword entries, and the keywords with their values and input types (docs/protocol.md,
// AdminCBTemplate).
namespace qor::AdminCBTemplateFacade {

inline constexpr FacadeCoClass kCoClass{"AdminCBTemplate"};
using enum FacadeAccess;

// A template id that names no template.
inline constexpr int kTemplateUnknownCode = 1303;
// A template without a name, with a name longer than 100 characters, or of no casebook type.
inline constexpr int kTemplateInvalidCode = 1304;
// An entry whose number repeats, whose parent is no earlier entry or whose term is no keyword.
inline constexpr int kTemplateEntryInvalidCode = 1305;

inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetCBTemplates{kCoClass, "GetCBTemplates", Read};
inline constexpr FacadeOp<FacadeDataSet(int templateId)> GetCBTemplate{kCoClass, "GetCBTemplate", Read};
// The template's row and all its entries; the template's id.
inline constexpr FacadeOp<int(FacadeRows templateRow, FacadeRows terms)> UpdateCBTemplate{kCoClass, "UpdateCBTemplate", Write};
inline constexpr FacadeOp<FacadeDataSet()> NewCBTemplate{kCoClass, "NewCBTemplate", Read};
inline constexpr FacadeOp<FacadeDataSet(int templateId)> GetCBTemplateTerms{kCoClass, "GetCBTemplateTerms", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewCBTemplateTerms{kCoClass, "NewCBTemplateTerms", Read};
inline constexpr FacadeOp<void(int templateId)> DeleteCBTemplate{kCoClass, "DeleteCBTemplate", Write};
inline constexpr FacadeOp<FacadeDataSet()> GetCBKeywords{kCoClass, "GetCBKeywords", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetCBKeywordValues{kCoClass, "GetCBKeywordValues", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetCBKeywordInputTypes{kCoClass, "GetCBKeywordInputTypes", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetCBTemplates,     GetCBTemplate,         UpdateCBTemplate, NewCBTemplate,
                                                      GetCBTemplateTerms, NewCBTemplateTerms,    DeleteCBTemplate, GetCBKeywords,
                                                      GetCBKeywordValues, GetCBKeywordInputTypes};

} // namespace qor::AdminCBTemplateFacade
