/*
 * Pairs each refusal code of the time-series catalogue with the English sentence that explains it,
 * and hands the pairs out as a read-only view. The codes come from the facade's own constants, so
 * a renumbered code keeps its text, while a new code needs its own row here.
 */
#include "FacadeErrorTexts.h"
#include "AdminTimeSerieFacade.h"

namespace qor {

// The texts of the server codes declared in AdminTimeSerieFacade.h.
std::span<const FacadeErrorText> AdminTimeSerieFacadeErrorTexts()
{
    // Static storage keeps the rows alive after the function returns; the returned span only
    // points at them.
    static constexpr FacadeErrorText kTexts[] = {
        // The console's time-series catalogue.
        {AdminTimeSerieFacade::kGroupUnknownCode, "The time-series template does not exist"},
        {AdminTimeSerieFacade::kRowUnknownCode, "The time-series row does not exist or the template does not hold it"},
        {AdminTimeSerieFacade::kItemKindCode,
         "A time-series row item shows exactly one of a growth value, a measurement, a keyword and an analysis"},
        {AdminTimeSerieFacade::kGrowthUnknownCode, "The growth value is none of L, W, H and B"},
        {AdminTimeSerieFacade::kMeasurementTermUnknownCode, "The measurement term does not exist"},
        {AdminTimeSerieFacade::kKeywordTermUnknownCode, "The keyword term does not exist"},
        {AdminTimeSerieFacade::kRowTypeUnknownCode, "The row type is none of height (1), weight (2) and creatinine (3)"},
        {AdminTimeSerieFacade::kAlreadyThereCode,
         "The template holds the row already, or the casebook type offers the template already"},
        {AdminTimeSerieFacade::kNameEmptyCode, "A time-series template or row needs a name"},
    };
    // The span takes its length from the array, so added rows need no count.
    return kTexts;
}

} // namespace qor
