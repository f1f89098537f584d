#pragma once

#include "FacadeOp.h"

#include <QDate>
#include <tuple>

// The time series of a patient (docs/protocol.md, TimeSerie): templates of rows per casebook
// type, where each row's values come from (lab analyses, measurement items, growth kinds,
// keywords), and the values themselves, read-only.
namespace qor::TimeSerieFacade {

inline constexpr FacadeCoClass kCoClass{"TimeSerie"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

namespace Fields {
inline const QString kJournalTypeId = QStringLiteral("JournalTypeId");
inline const QString kName = QStringLiteral("Name");
inline const QString kGroupId = QStringLiteral("GroupId");
inline const QString kRowId = QStringLiteral("RowId");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kRowName = QStringLiteral("RowName");
inline const QString kRowDescription = QStringLiteral("RowDescription");
inline const QString kAnalysis = QStringLiteral("Analysis");
inline const QString kMeasurementItemName = QStringLiteral("MeasurementItemName");
inline const QString kKeywordName = QStringLiteral("KeywordName");
inline const QString kGrowth = QStringLiteral("Growth");
inline const QString kItem = QStringLiteral("Item");
inline const QString kItemComment = QStringLiteral("ItemComment");
inline const QString kPathological = QStringLiteral("Pathological");
inline const QString kValue = QStringLiteral("Value");
inline const QString kItemExt = QStringLiteral("ItemExt");
inline const QString kItemDate = QStringLiteral("ItemDate");
inline const QString kDataRowId = QStringLiteral("DataRowId");
inline const QString kType = QStringLiteral("Type");
inline const QString kUnit = QStringLiteral("Unit");
inline const QString kRange = QStringLiteral("Range");
} // namespace Fields

inline constexpr int kRowNameSize = 50;

// The source kinds of a value (field Type).
enum class TimeSerieValueType {
    Lab = 1,
    Measurement = 2,
    GrowthLength = 3,
    GrowthWeight = 4,
    GrowthHead = 5,
    GrowthBmi = 6,
    Keyword = 7,
};

// JournalTypeId, Name.
QList<FieldDef> CaseBookFields();
// GroupId, Name.
QList<FieldDef> TemplateFields();
// GroupId, RowId, SortOrder, RowName (50), RowDescription.
QList<FieldDef> TemplateRowFields();
// RowId, Analysis, MeasurementItemName, KeywordName, Growth (one letter: B, H, L or W).
QList<FieldDef> RowSourceFields();
// Item, ItemComment, Pathological, Value, GroupId, RowId, ItemExt, ItemDate, DataRowId, Type,
// JournalTypeId, Unit, Range.
QList<FieldDef> ValueFields();

// The values of the checked templates: lab, measurement, growth and keyword values, each with
// the GroupId and RowId of the template row it belongs to.
using SeriesValues = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet>;

// The casebook types of the unit.
inline constexpr Op<FacadeDataSet(int unitId)> GetCaseBooks{kCoClass, "GetCaseBooks", Read};
inline constexpr Op<FacadeDataSet(int journalTypeId)> GetTemplates{kCoClass, "GetTemplates", Read};
inline constexpr Op<FacadeDataSet(int groupId)> GetTemplateRows{kCoClass, "GetTemplateRows", Read};
inline constexpr Op<FacadeDataSet()> GetRowSources{kCoClass, "GetRowSources", Read};
// groupIds: ",12,-100," (a comma, then each id followed by a comma); a null from: no lower bound.
inline constexpr Op<SeriesValues(int patientId, int journalTypeId, QString groupIds, QDate from, QDate to)> GetSeriesValues{
    kCoClass, "GetSeriesValues", Read};
// analyses: "<a>Hb</a><a>CRP</a>", or empty for every analysis of the patient.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, QDate from, QDate to, QString analyses)> GetLabValues{
    kCoClass, "GetLabValues", Read};
// terms: "<i>12</i><i>14</i>", the measurement term ids; each value's RowId is its term id.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, QDate from, QDate to, QString terms)> GetMeasurementValues{
    kCoClass, "GetMeasurementValues", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetCaseBooks, GetTemplates, GetTemplateRows, GetRowSources, GetSeriesValues, GetLabValues, GetMeasurementValues,
};

} // namespace qor::TimeSerieFacade
