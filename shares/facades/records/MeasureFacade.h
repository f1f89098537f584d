#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

// The procedures of a casebook: versioned journal rows of the data-row engine on the co-class
// "Measure", and the measure lists ("Registers") they are picked from (docs/protocol.md, Measure).
namespace qor::MeasureFacade {

inline constexpr FacadeCoClass kCoClass{"Measure"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{0407C807-FF97-4DED-A096-56B3F42553F1}";
// The measure module's id in the client (miMeasure).
inline constexpr int kMeasureModuleID = 7;
using enum FacadeAccess;

// The own fields of a procedure's data row.
namespace Fields {
inline const QString kName = QStringLiteral("Name");
inline const QString kCode = QStringLiteral("Code");
inline const QString kComment = QStringLiteral("Comment");
// The measure list the procedure was picked from; null for a procedure typed as plain text.
inline const QString kMeasureListId = QStringLiteral("MeasureListId");
} // namespace Fields

// A row of GetMeasureLists and GetMeasureList.
namespace ListFields {
inline const QString kMeasureListId = QStringLiteral("measurelistid");
inline const QString kName = QStringLiteral("name");
inline const QString kActive = QStringLiteral("Active");
} // namespace ListFields

// A row of GetMeasureListItems (the list's tree) and of FindMeasures (procedures only).
namespace ItemFields {
inline const QString kMeasureItemId = QStringLiteral("MeasureItemId");
inline const QString kParentMeasureItemId = QStringLiteral("ParentMeasureItemId"); // kTopLevel at the top
inline const QString kName = QStringLiteral("Name");
inline const QString kCode = QStringLiteral("Code");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kFolder = QStringLiteral("Folder"); // groups items, is no procedure itself
inline const QString kMeasureListId = QStringLiteral("MeasureListId");
} // namespace ItemFields

inline constexpr int kTopLevel = -1;
inline constexpr int kNameSize = 500;
inline constexpr int kCodeSize = 10;
inline constexpr int kListNameSize = 100;

// Name, Code, Comment, MeasureListId in the table measure_rows; client module 7.
DataRowModule MeasureModule();
QList<FieldDef> ListFieldDefs();
QList<FieldDef> ItemFieldDefs();
QList<FieldDef> SearchFieldDefs();

// The seven data-row operations on the co-class.
inline constexpr DataRowOperations kRows{kCoClass};

// The measure lists offered for the casebook type, active or not, by name.
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetMeasureLists{kCoClass, "GetMeasureLists", Read};
// The list's folders and procedures (ItemFields), parents before their children.
inline constexpr FacadeOp<FacadeDataSet(int measureListId)> GetMeasureListItems{kCoClass, "GetMeasureListItems", Read};
// The list's procedures whose code starts with codeText, or (codeText empty) whose name starts
// with nameText, or holds it anywhere with fullText; case-insensitive, by code. Both texts empty
// finds nothing.
inline constexpr FacadeOp<FacadeDataSet(int measureListId, QString codeText, QString nameText, bool fullText)> FindMeasures{
    kCoClass, "FindMeasures", Read};
// The list (ListFields); empty for an unknown list.
inline constexpr FacadeOp<FacadeDataSet(int measureListId)> GetMeasureList{kCoClass, "GetMeasureList", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetMeasureLists, GetMeasureListItems, FindMeasures, GetMeasureList};

} // namespace qor::MeasureFacade
