#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace qor {

class DataSet;

// The six kinds of nutrition, in the fixed order of the editor's check boxes, the graph's rows,
// the list's columns and the texts.
enum class TNutritionKind { BreastMilk, MothersMilkSubstitute, NormalDiet, SpecialDiet, ADVitamines, Other };
inline constexpr int kNutritionKindCount = 6;
inline constexpr std::array<TNutritionKind, kNutritionKindCount> kNutritionKinds = {
    TNutritionKind::BreastMilk,  TNutritionKind::MothersMilkSubstitute, TNutritionKind::NormalDiet,
    TNutritionKind::SpecialDiet, TNutritionKind::ADVitamines,           TNutritionKind::Other};

using TNutritionFlags = std::array<bool, kNutritionKindCount>;

// The row's field of the kind ("BreastMilk" ... "Other").
const QString& NutritionKindField(TNutritionKind kind);
// "Breast milk", "Mother´s milk substitute", "Normal diet", "Special diet", "D-vitamines", "Other".
QString NutritionKindName(TNutritionKind kind);
// The six flags of the row's current record.
TNutritionFlags NutritionFlagsOf(const DataSet& row);
// The names of the kinds set, in order, joined by ", "; empty when none is set.
QString NutritionKindsText(const TNutritionFlags& flags);

// The occasion codes by list position: empty, "1W", "2M", "4M", "6M", "9M", "12M".
const QStringList& OccasionCodes();
// The list position of the code; 0 for an empty code or one not in the list.
int OccasionPosition(const QString& code);
// "1 week", "2 month" ... "12 month"; empty for an empty code or one not in the list.
QString OccasionText(const QString& code);
// The occasion list's texts by position, an empty item first.
QStringList OccasionTexts();

} // namespace qor
