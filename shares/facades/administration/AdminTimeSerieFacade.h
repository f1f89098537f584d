#pragma once

#include "FacadeOp.h"

// The time-series catalogue kept by the administration (docs/protocol.md, AdminTimeSerie):
// templates (groups) with their rows in order, the rows with what each shows, and the templates
// each casebook type offers.
namespace qor::AdminTimeSerieFacade {

inline constexpr FacadeCoClass kCoClass{"AdminTimeSerie"};
using enum FacadeAccess;

inline constexpr int kGroupUnknownCode = 2260;
inline constexpr int kRowUnknownCode = 2261;
// A row item that sets none, or more than one, of Growth, MeasurementItem, KeyWord and Analysis.
inline constexpr int kItemKindCode = 2262;
// A Growth other than L, W, H or B.
inline constexpr int kGrowthUnknownCode = 2263;
inline constexpr int kMeasurementTermUnknownCode = 2264;
// A KeyWord that is no term of the casebook keywords (usage 4).
inline constexpr int kKeywordTermUnknownCode = 2265;
// A Type other than null, 1 (height), 2 (weight) or 3 (creatinine).
inline constexpr int kRowTypeUnknownCode = 2266;
// A row the template holds already, or a template the casebook type offers already.
inline constexpr int kAlreadyThereCode = 2267;
inline constexpr int kNameEmptyCode = 2268;

// The register id under which the laboratories' outside catalogue is listed.
inline constexpr int kExternalLabCatalogId = -111;
inline constexpr int kGroupNameSize = 100;
inline constexpr int kRowNameSize = 50;
inline constexpr int kAnalysisSize = 100;

// GroupID, Name, Description, Active of a template; no row for an unknown one.
inline constexpr FacadeOp<FacadeDataSet()> NewTimeSerieGroup{kCoClass, "NewTimeSerieGroup", Read};
inline constexpr FacadeOp<FacadeDataSet(int groupId)> GetTimeSerieGroup{kCoClass, "GetTimeSerieGroup", Read};
// Every template, active or not, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetTimeSerieGroups{kCoClass, "GetTimeSerieGroups", Read};
// The same of the templates the casebook type offers, by name.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetJournalTypeGroups{kCoClass, "GetJournalTypeGroups", Read};
// GroupID, RowID, SortOrder, RowName, RowDescription of memberships.
inline constexpr FacadeOp<FacadeDataSet()> NewGroupRows{kCoClass, "NewGroupRows", Read};
inline constexpr FacadeOp<FacadeDataSet(int groupId, int rowId)> GetGroupRow{kCoClass, "GetGroupRow", Read};
// The template's rows by SortOrder.
inline constexpr FacadeOp<FacadeDataSet(int groupId)> GetGroupRows{kCoClass, "GetGroupRows", Read};
// RowID, Name, Description, Type of a row; no row for an unknown one.
inline constexpr FacadeOp<FacadeDataSet()> NewTimeSerieRow{kCoClass, "NewTimeSerieRow", Read};
inline constexpr FacadeOp<FacadeDataSet(int rowId)> GetTimeSerieRow{kCoClass, "GetTimeSerieRow", Read};
// Every row by name.
inline constexpr FacadeOp<FacadeDataSet()> GetTimeSerieRows{kCoClass, "GetTimeSerieRows", Read};
// ItemID, RowID, Growth, MeasurementItem, MeasurementItemName, KeyWord, KeyWordName, Analysis.
inline constexpr FacadeOp<FacadeDataSet()> NewRowItems{kCoClass, "NewRowItems", Read};
// The row's items in the order written.
inline constexpr FacadeOp<FacadeDataSet(int rowId)> GetRowItems{kCoClass, "GetRowItems", Read};
// Deletes the template with its memberships and casebook-type bindings; its rows stay.
inline constexpr FacadeOp<void(int groupId)> DeleteTimeSerieGroup{kCoClass, "DeleteTimeSerieGroup", Write};
inline constexpr FacadeOp<void(int journalTypeId, int groupId)> AddJournalTypeGroup{kCoClass, "AddJournalTypeGroup", Write};
// Nothing for a template the type does not offer.
inline constexpr FacadeOp<void(int journalTypeId, int groupId)> RemoveJournalTypeGroup{kCoClass, "RemoveJournalTypeGroup", Write};
// Writes the template rows of the delta (a deleted template as DeleteTimeSerieGroup); the id of the
// last template inserted or changed, 0 when the delta only deleted.
inline constexpr FacadeOp<int(FacadeDelta groups)> UpdateTimeSerieGroups{kCoClass, "UpdateTimeSerieGroups", Write};
// Writes the deleted, then the new memberships of the delta.
inline constexpr FacadeOp<void(FacadeDelta memberships)> UpdateGroupRows{kCoClass, "UpdateGroupRows", Write};
// Writes the rows of the delta (a deleted row leaves its templates and loses its items); the id of
// the last row inserted or changed, 0 when the delta only deleted.
inline constexpr FacadeOp<int(FacadeDelta rows)> UpdateTimeSerieRows{kCoClass, "UpdateTimeSerieRows", Write};
// Writes the deleted, then the new items of the delta; the id of the last item inserted.
inline constexpr FacadeOp<int(FacadeDelta items)> UpdateRowItems{kCoClass, "UpdateRowItems", Write};
// The measurement terms: TermID, TermName by name.
inline constexpr FacadeOp<FacadeDataSet()> GetMeasurementItems{kCoClass, "GetMeasurementItems", Read};
// The casebook keywords: TermID, TermName by name.
inline constexpr FacadeOp<FacadeDataSet()> GetKeywordTerms{kCoClass, "GetKeywordTerms", Read};
// The laboratories' analysis catalogues: CatID, Name by name.
inline constexpr FacadeOp<FacadeDataSet()> GetAnalysisRegisters{kCoClass, "GetAnalysisRegisters", Read};
// Analysis of each analysis of the catalogue in its order; none for the outside catalogue.
inline constexpr FacadeOp<FacadeDataSet(int catId)> GetRegisterAnalyses{kCoClass, "GetRegisterAnalyses", Read};
// Whether a laboratory keeps its catalogue outside.
inline constexpr FacadeOp<bool()> HasExternalLabCatalog{kCoClass, "HasExternalLabCatalog", Read};
// The row one place later (step 1) or sooner (-1) in the template; nothing beyond either end.
inline constexpr FacadeOp<void(int groupId, int rowId, int step)> MoveGroupRow{kCoClass, "MoveGroupRow", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    NewTimeSerieGroup,     GetTimeSerieGroup,    GetTimeSerieGroups,   GetJournalTypeGroups,  NewGroupRows,
    GetGroupRow,           GetGroupRows,         NewTimeSerieRow,      GetTimeSerieRow,       GetTimeSerieRows,
    NewRowItems,           GetRowItems,          DeleteTimeSerieGroup, AddJournalTypeGroup,   RemoveJournalTypeGroup,
    UpdateTimeSerieGroups, UpdateGroupRows,      UpdateTimeSerieRows,  UpdateRowItems,        GetMeasurementItems,
    GetKeywordTerms,       GetAnalysisRegisters, GetRegisterAnalyses,  HasExternalLabCatalog, MoveGroupRow,
};

} // namespace qor::AdminTimeSerieFacade
