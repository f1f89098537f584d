#include "ReportRunner.h"

#include "ZVReportManager.h"

namespace qor {

bool RunReport(const TReportRunner& runner, TZVReportManager& report, bool directPrint)
{
    if (runner)
        return runner(report, directPrint);
    report.SetDirectPrint(directPrint);
    return report.SelectAndPrint();
}

} // namespace qor
