/*
 * Ties the nutrition fields to their table, co-class and client module id for the data-row engine.
 */
#include "NutritionFacade.h"

#include "FieldDefBuilders.h"

namespace qor::NutritionFacade {

DataRowModule NutritionModule()
{
    using namespace FieldDefBuilders;
    using namespace Fields;
    // The period is two separate moments, and each kind of diet has its own flag, so several can
    // be set in one row.
    return {.coClass = kCoClass,
            .table = QStringLiteral("nutrition_rows"),
            .fields = {Moment(kFromDate), Moment(kToDate), Text(kOccasion, kOccasionSize), Flag(kBreastMilk),
                       Flag(kMothersMilkSubstitute), Flag(kNormalDiet), Flag(kSpecialDiet), Flag(kADVitamines), Flag(kOther),
                       Text(kOtherText, kOtherTextSize), Memo(kComment)},
            .moduleId = kNutritionModuleID};
}

} // namespace qor::NutritionFacade
