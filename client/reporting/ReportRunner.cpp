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

void PrintCards(const QList<int>& ids, const std::function<bool(int id, bool directPrint)>& printCard)
{
    bool first = true;
    for (const int id : ids) {
        if (!printCard(id, !first))
            return;
        first = false;
    }
}

} // namespace qor
