#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

// Eye examinations: per eye the visual acuity without and with glasses (terms of their list),
// refraction (SPH, CYL, AXE), the addition (a term of its list), keratometry K1 and K2,
// pachymetry and IOP; one of the patient's diagnosis rows and a comment. Each a versioned journal
// row of the data-row engine on the co-class "Oftamology", which also answers the two term lists
// (docs/protocol.md, Oftamology).
namespace qor::OftamologyFacade {

inline constexpr FacadeCoClass kCoClass{"Oftamology"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{845EB40E-07EF-4BEE-ADEF-F22E5E8EA0A4}";
// The ophthalmology module's id in the client (miOftamology).
inline constexpr int kOftamologyModuleID = 31;
// The term lists of the visual-acuity values and of the addition values.
inline constexpr int kVisualAcuityTermList = 3101;
inline constexpr int kAdditionSphTermList = 3102;
inline constexpr int kTermTextSize = 100;

namespace Fields {
// Per eye, with the prefix "Right" or "Left": the term ids and texts when saved, the measures.
inline const QString kVisualWithoutGlasses = QStringLiteral("VisualWithoutGlasses");
inline const QString kVisualWithoutGlassesText = QStringLiteral("VisualWithoutGlassesText");
inline const QString kVisualWithGlasses = QStringLiteral("VisualWithGlasses");
inline const QString kVisualWithGlassesText = QStringLiteral("VisualWithGlassesText");
inline const QString kSPH = QStringLiteral("SPH");
inline const QString kCYL = QStringLiteral("CYL");
inline const QString kAXE = QStringLiteral("AXE");
inline const QString kAdditionSPH = QStringLiteral("AdditionSPH");
inline const QString kAdditionSPHText = QStringLiteral("AdditionSPHText");
inline const QString kKeratometryK1 = QStringLiteral("KeratometryK1");
inline const QString kKeratometryK2 = QStringLiteral("KeratometryK2");
inline const QString kPachymetry = QStringLiteral("Pachymetry");
inline const QString kIOP = QStringLiteral("IOP");
inline QString Right(const QString& field)
{
    return QStringLiteral("Right") + field;
}
inline QString Left(const QString& field)
{
    return QStringLiteral("Left") + field;
}
// The DataRowID of one of the patient's diagnosis rows (Diagnose co-class).
inline const QString kDiagnose = QStringLiteral("Diagnose");
inline const QString kComment = QStringLiteral("Comment");
// The term lists' fields.
inline const QString kTermId = QStringLiteral("termid");
inline const QString kTermName = QStringLiteral("termname");
} // namespace Fields

// The per-eye fields, the right eye's first, then Diagnose and Comment, in the table
// oftamology_rows; client module 31.
DataRowModule OftamologyModule();

inline constexpr DataRowOperations kRows{kCoClass};

using enum FacadeAccess;
// The visual-acuity values offered (termid, termname), in list order.
inline constexpr FacadeOp<FacadeDataSet()> GetVisualAcuityTerms{kCoClass, "GetVisualAcuityTerms", Read};
// The addition values offered (termid, termname), in list order.
inline constexpr FacadeOp<FacadeDataSet()> GetAdditionSphTerms{kCoClass, "GetAdditionSphTerms", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetVisualAcuityTerms, GetAdditionSphTerms};

} // namespace qor::OftamologyFacade
