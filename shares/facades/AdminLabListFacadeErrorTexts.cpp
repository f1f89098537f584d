/*
 * Pairs the codes 2280 to 2290 with their English sentences and hands the table out as a read-only
 * view, without copying an entry.
 */
#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in AdminLabListFacade.h.
std::span<const FacadeErrorText> AdminLabListFacadeErrorTexts()
{
    // Static storage keeps the rows alive after the return; the span only points at them, so an
    // automatic array would leave it dangling.
    static constexpr FacadeErrorText kTexts[] = {
        // The console's analysis registers and laboratories.
        {2280, "An analysis register needs a name"},
        {2281, "The analysis register does not exist"},
        {2282, "You must supply a name."},
        {2283, "An analysis needs a name"},
        {2284, "The type of additional info is one of K, V, B, C, D and A"},
        {2285, "The address does not exist"},
        {2286, "The address is no laboratory"},
        {2287, "The unit does not exist"},
        {2288, "The analysis is not in the analysis register"},
        {2289, "The analysis group is not in the analysis register"},
        {2290, "The location, category or additional info type does not exist in the analysis register"},
    };
    // The span takes its length from the array type, so a row added above needs no count changed.
    return kTexts;
}

} // namespace qor
