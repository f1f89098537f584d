#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <QStringList>

// The nutrition periods of an infant: each a versioned journal row of the data-row engine on the
// co-class "Nutrition" (docs/protocol.md, Nutrition): one interval from FromDate to ToDate with
// the kinds of nutrition given during it. The co-class has no operations of its own.
namespace qor::NutritionFacade {

inline constexpr FacadeCoClass kCoClass{"Nutrition"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{38F6293B-AFB3-427D-93AA-14A836B54CE1}";
// The nutrition module's id in the client (miNutrition).
inline constexpr int kNutritionModuleID = 30;

namespace Fields {
inline const QString kFromDate = QStringLiteral("FromDate");
inline const QString kToDate = QStringLiteral("ToDate");
// "1W", "2M", "4M", "6M", "9M", "12M" or empty.
inline const QString kOccasion = QStringLiteral("Occasion");
inline const QString kBreastMilk = QStringLiteral("BreastMilk");
inline const QString kMothersMilkSubstitute = QStringLiteral("MothersMilkSubstitute");
inline const QString kNormalDiet = QStringLiteral("NormalDiet");
inline const QString kSpecialDiet = QStringLiteral("SpecialDiet");
inline const QString kADVitamines = QStringLiteral("ADVitamines");
inline const QString kOther = QStringLiteral("Other");
inline const QString kOtherText = QStringLiteral("OtherText");
inline const QString kComment = QStringLiteral("Comment");
// The six kinds' flags in their fixed order: BreastMilk, MothersMilkSubstitute, NormalDiet,
// SpecialDiet, ADVitamines, Other.
inline const QStringList kKinds = {kBreastMilk, kMothersMilkSubstitute, kNormalDiet, kSpecialDiet, kADVitamines, kOther};
} // namespace Fields

inline constexpr int kOccasionSize = 10;
inline constexpr int kOtherTextSize = 100;

// FromDate, ToDate, Occasion, the six kinds (BreastMilk ... Other), OtherText and Comment in the
// table nutrition_rows; client module 30.
DataRowModule NutritionModule();

inline constexpr DataRowOperations kRows{kCoClass};

} // namespace qor::NutritionFacade
