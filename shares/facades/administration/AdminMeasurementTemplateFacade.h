#pragma once

#include "FacadeOp.h"

// The measurement templates of the casebook types, kept by the administration (docs/protocol.md,
// AdminMeasurementTemplate).
namespace qor::AdminMeasurementTemplateFacade {

inline constexpr FacadeCoClass kCoClass{"AdminMeasurementTemplate"};
using enum FacadeAccess;

inline constexpr int kTemplateUnknownCode = 1425;
// A template's term that is no measurement term.
inline constexpr int kTermUnknownCode = 1426;
// A term a template holds twice.
inline constexpr int kTermRepeatedCode = 1427;
// A term id that names no term.
inline constexpr int kTermMissingCode = 2160;

// The templates the casebook type offers, its own and those of every type: MeasurementTemplateID,
// Name, Description.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetMeasurementTemplates{kCoClass, "GetMeasurementTemplates", Read};
// MeasurementTemplateID, JournalTypeID, Name, Description; no row for an unknown template.
inline constexpr FacadeOp<FacadeDataSet(int measurementTemplateId)> GetMeasurementTemplate{kCoClass, "GetMeasurementTemplate",
                                                                                           Read};
inline constexpr FacadeOp<FacadeDataSet()> NewMeasurementTemplate{kCoClass, "NewMeasurementTemplate", Read};
// MeasurementTemplateID, TermID, TermName, Active, Sortorder in their order.
inline constexpr FacadeOp<FacadeDataSet(int measurementTemplateId)> GetTemplateTerms{kCoClass, "GetTemplateTerms", Read};
// Every measurement term: TermID, TermName.
inline constexpr FacadeOp<FacadeDataSet()> GetMeasurementTerms{kCoClass, "GetMeasurementTerms", Read};
// Writes the template rows of the delta (a deleted template loses its terms); the id of the last
// template inserted or changed, 0 when the delta only deleted.
inline constexpr FacadeOp<int(FacadeDelta templates)> UpdateMeasurementTemplates{kCoClass, "UpdateMeasurementTemplates", Write};
// Writes the deleted, then the new terms of the delta.
inline constexpr FacadeOp<void(FacadeDelta terms)> UpdateTemplateTerms{kCoClass, "UpdateTemplateTerms", Write};
// Makes the term a measurement term, unless it is one already.
inline constexpr FacadeOp<void(int termId)> AddMeasurementTerm{kCoClass, "AddMeasurementTerm", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetMeasurementTemplates, GetMeasurementTemplate, NewMeasurementTemplate,
                                                      GetTemplateTerms,        GetMeasurementTerms,    UpdateMeasurementTemplates,
                                                      UpdateTemplateTerms,     AddMeasurementTerm};

} // namespace qor::AdminMeasurementTemplateFacade
