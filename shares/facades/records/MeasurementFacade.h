#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <QList>
#include <tuple>

// Measurements of a casebook: versioned journal rows of the data-row engine on the co-class
// "Measurement" (the Name and Comment of the measurement), each version with its items (one per
// measured term) and the chosen values of its choice items; the measurement templates and the
// list of item terms the editor offers (docs/protocol.md, Measurement).
namespace qor::MeasurementFacade {

inline constexpr FacadeCoClass kCoClass{"Measurement"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{FF9390E8-2977-444E-9A0D-1348230ED1AB}";
// The measurement module's id in the client (miMeasurement).
inline constexpr int kMeasurementModuleID = 13;
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

namespace Fields {
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kDataDate = QStringLiteral("DataDate");
// The measurement row.
inline const QString kName = QStringLiteral("Name");
inline const QString kComment = QStringLiteral("Comment");
// Items and values.
inline const QString kItemID = QStringLiteral("ItemID");
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kUnit = QStringLiteral("Unit");
inline const QString kDeviation = QStringLiteral("Deviation");
inline const QString kItemDate = QStringLiteral("ItemDate");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kTermValue = QStringLiteral("TermValue");
// Templates and the item list.
inline const QString kMeasurementTemplateID = QStringLiteral("MeasurementTemplateID");
inline const QString kDescription = QStringLiteral("Description");
} // namespace Fields

inline constexpr int kNameSize = 500;
inline constexpr int kTermNameSize = 200;
inline constexpr int kUnitSize = 40;
inline constexpr int kTermValueSize = 500;
inline constexpr int kTemplateNameSize = 100;

// Server codes of the measurement operations.
inline constexpr int kMeasurementRowsCode = 720; // a save carries one measurement row
inline constexpr int kNameMissingCode = 721;     // a measurement without a name
inline constexpr int kItemRefusedCode = 722;     // an item without a known term, or a repeated ItemID
inline constexpr int kValueRefusedCode = 723;    // a value of no item, or no value of the item's term

// Name (500) and Comment (memo, null when empty) in the table measurement_rows; client module 13.
DataRowModule MeasurementModule();
// DataRowID, Version, ItemID, TermID, TermName, Unit, Deviation, ItemDate (a time of 00:00 means
// no time), SortOrder, TermValue (empty for choice items), Comment (null when empty).
QList<FieldDef> ItemFields();
// DataRowID, Version, ItemID, TermID, TermName: the chosen values of the choice items.
QList<FieldDef> ValueFields();
// TermID, TermValue, Unit, ItemDate.
QList<FieldDef> SeriesFields();
// MeasurementTemplateID, Name, Description.
QList<FieldDef> TemplateFields();
// MeasurementTemplateID, TermID, SortOrder.
QList<FieldDef> TemplateItemFields();
// TermID, TermName, Description.
QList<FieldDef> ItemListFields();

// The data-row operations on the co-class (the generic data-row facade of the module).
inline constexpr DataRowOperations kRows{kCoClass};

// A measurement: Measurement (its data row), Items, Values.
using MeasurementSet = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;

// Empty recordsets in the three layouts.
inline constexpr Op<MeasurementSet()> NewMeasurement{kCoClass, "NewMeasurement", Read};
// The measurement row (one row New, Modified or Deleted, 720 otherwise), then every item and
// value of the version the save makes; a deleted measurement keeps its last items. A row sent
// with SignedBy set is signed at once. Answers the DataRowID.
inline constexpr Op<int(FacadeDelta measurement, FacadeRows items, FacadeRows values)> SaveMeasurement{kCoClass,
                                                                                                       "SaveMeasurement", Write};
// The newest version of every measurement of the casebook that is not deleted and that the caller
// may see (the module's data row fields), newest DataDate first.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetMeasurementList{kCoClass, "GetMeasurementList", Read};
// The newest version with its items and values; empty recordsets for no such measurement.
inline constexpr Op<MeasurementSet(int dataRowId)> GetMeasurement{kCoClass, "GetMeasurement", Read};
// Signs that version, which must be the newest.
inline constexpr Op<void(int dataRowId, int version)> SignMeasurement{kCoClass, "SignMeasurement", Write};
inline constexpr Op<MeasurementSet(int dataRowId, int version)> GetMeasurementVersion{kCoClass, "GetMeasurementVersion", Read};
// The templates of the casebook type and those of every type, by name.
inline constexpr Op<FacadeDataSet(int journalTypeId)> GetMeasurementTemplates{kCoClass, "GetMeasurementTemplates", Read};
// Every item term, by name.
inline constexpr Op<FacadeDataSet()> GetMeasurementItemList{kCoClass, "GetMeasurementItemList", Read};
// The terms of a template in their order.
inline constexpr Op<FacadeDataSet(int measurementTemplateId)> GetTemplateItems{kCoClass, "GetTemplateItems", Read};
// At most maxCount (>= 0) of the casebook's newest measurements as GetMeasurementList gives them,
// newest DataDate first.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int maxCount)> GetLatestMeasurements{kCoClass,
                                                                                                         "GetLatestMeasurements",
                                                                                                         Read};
// The non-empty values of those terms of the casebook's measurements with an ItemDate in
// [from, to], oldest first.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, QDateTime from, QDateTime to, QList<int> termIds)>
    GetItemSeries{kCoClass, "GetItemSeries", Read};
// Every measurement of the casebook as GetMeasurementList, with the items and values of each
// (joined by DataRowID and Version).
inline constexpr Op<MeasurementSet(int patientId, int journalTypeId)> GetAllMeasurements{kCoClass, "GetAllMeasurements", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    NewMeasurement,   SaveMeasurement,       GetMeasurementList,      GetMeasurement,
    SignMeasurement,  GetMeasurementVersion, GetMeasurementTemplates, GetMeasurementItemList,
    GetTemplateItems, GetLatestMeasurements, GetItemSeries,           GetAllMeasurements,
};

} // namespace qor::MeasurementFacade
