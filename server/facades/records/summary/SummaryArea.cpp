/*
 * Hands the server the summary facade and its demo data.
 */
#include "ServerArea.h"

#include "Summaries.h"

namespace qor {

ServerArea SummaryArea(const ServerModules&)
{
    return {.registerFacades = RegisterSummaryFacade, .addDemoData = AddSummaryDemoData};
}

} // namespace qor
