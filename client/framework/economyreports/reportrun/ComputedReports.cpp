/*
 * Holds computed reports in a process-wide vector whose positions are the indexes handed out.
 * Releasing one report empties its slot without erasing it, so the indexes of later reports do not
 * shift.
 */
#include "ComputedReports.h"

#include "EconomyReportClass.h"
#include "Error.h"

#include <vector>

namespace qor {

namespace {

std::vector<std::unique_ptr<TEcReport>>& Reports()
{
    // Built on the first call, so it exists whichever function is used first.
    static std::vector<std::unique_ptr<TEcReport>> reports;
    return reports;
}

bool HandedOut(int index)
{
    return index >= 0 && std::size_t(index) < Reports().size();
}

} // namespace

int RegisterComputedReport(std::unique_ptr<TEcReport> report)
{
    Reports().push_back(std::move(report));
    return int(Reports().size()) - 1;
}

TEcReport* GetComputedReport(int index)
{
    if (!HandedOut(index))
        throw Exception(QStringLiteral("No computed economy report has the index %1").arg(index));
    return Reports()[std::size_t(index)].get();
}

void ReleaseComputedReport(int index)
{
    if (HandedOut(index))
        Reports()[std::size_t(index)].reset();
}

void ReleaseAllComputedReports()
{
    Reports().clear();
}

} // namespace qor
