#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes the timeseries area raises.
std::span<const FacadeErrorText> TimeSerieErrorTexts()
{
    static constexpr FacadeErrorText kTexts[] = {
        // Time series.
        {550, "The list of time series templates is not valid"},
        {551, "The list of analyses or measurement terms is not valid"},
    };
    return kTexts;
}

} // namespace qor
