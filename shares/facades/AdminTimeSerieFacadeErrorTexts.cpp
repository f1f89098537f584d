#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminTimeSerieFacade.h.
std::span<const FacadeErrorText> AdminTimeSerieFacadeErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // The console's time-series catalogue.
        {2260, "The time-series template does not exist"},
        {2261, "The time-series row does not exist or the template does not hold it"},
        {2262, "A time-series row item shows exactly one of a growth value, a measurement, a keyword and an analysis"},
        {2263, "The growth value is none of L, W, H and B"},
        {2264, "The measurement term does not exist"},
        {2265, "The keyword term does not exist"},
        {2266, "The row type is none of height (1), weight (2) and creatinine (3)"},
        {2267, "The template holds the row already, or the casebook type offers the template already"},
        {2268, "A time-series template or row needs a name"},
    };
    return kTexts;
}

} // namespace qor
