#pragma once

#include "OccasionTemplateFacade.h"

// The case templates as the console keeps them: the occasion templates of a casebook type with
// their occasion and activity types (docs/protocol.md, AdminOccasionTemplate). The rows are those
// of OccasionTemplateFacade.
namespace qor::AdminOccasionTemplateFacade {

inline constexpr FacadeCoClass kCoClass{"AdminOccasionTemplate"};
inline constexpr auto kClassId = "{BCDD59AB-4ABF-4D17-B3EC-A3BCEF0FB093}";
using enum FacadeAccess;
using OccasionTemplateFacade::TemplateItems;
using OccasionTemplateFacade::TemplateRecordsets;

// An administrator (197) with read access to the template's casebook type.
inline constexpr FacadeOp<TemplateItems(int occasionTemplateId)> GetOccasionTemplateTypes{kCoClass, "GetOccasionTemplateTypes",
                                                                                          Read};
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetOccasionTemplates{kCoClass, "GetOccasionTemplates", Read};
inline constexpr FacadeOp<TemplateRecordsets()> NewOccasionTemplate{kCoClass, "NewOccasionTemplate", Read};
// Stores one template as a new template with its occasions and activities; its new id.
inline constexpr FacadeOp<int(FacadeRows templateRow, FacadeRows occasions, FacadeRows activities)> UpdateOccasionTemplate{
    kCoClass, "UpdateOccasionTemplate", Write};
inline constexpr FacadeOp<void(int occasionTemplateId)> DeleteOccasionTemplate{kCoClass, "DeleteOccasionTemplate", Write};
// The template row: OccasionTemplateID, JournalTypeID, Name, Description.
inline constexpr FacadeOp<FacadeDataSet(int occasionTemplateId)> GetOccasionTemplate{kCoClass, "GetOccasionTemplate", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetOccasionTemplateTypes, GetOccasionTemplates,   NewOccasionTemplate,
                                                      UpdateOccasionTemplate,   DeleteOccasionTemplate, GetOccasionTemplate};

} // namespace qor::AdminOccasionTemplateFacade
