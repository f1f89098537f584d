#pragma once

#include "EconomyReportClass.h"
#include "FacadeSession.h"
#include "ReportPrintData.h"
#include "ZVStoredPosForm.h"

#include <functional>
#include <optional>

class QTableWidget;

namespace qor {

class DataSet;

// What one run of a stored definition or of the instant report is asked for.
struct TReportRunRequest {
    enum TMode {
        rmReport,        // a stored report: shown as a report and printed
        rmList,          // a stored list: shown as a list
        rmInstantList,   // the instant report's "List condition result"
        rmInstantSum,    // the instant report's "Calculated sum"
        rmInstantPeriod, // the instant report's "List all within period": nothing computed
    };
    TMode mode = rmReport;
    FacadeSession facade;
    int ecModuleID = 0;
    QString ecModuleName;
    int printDefinitionID = 0;
    TEcReportSelection selection;
    // A session run for a session id of 1 or more, else a period run.
    int sessionID = 0;
    QDateTime fromDate;
    QDateTime toDate;
    // The definition row's name and the selection texts, for the report's captions and print head
    // (whose session and dates are the run's).
    TReportHead head;
};

// Where a finished run goes; each may be unset.
struct TReportRunHandlers {
    // Display kind 1 (report) or 2 (list) and the computed report's index.
    std::function<void(int kind, int index)> showReport;
    std::function<void(const TEcReport& report, TReportPrintData& data, int printDefinitionID)> printReport;
};

// The figures of the first cell of a "Calculated sum" run.
struct TReportTotals {
    int count = 0;
    TCurrency fee = 0;
    TCurrency comp = 0;
    TCurrency tax = 0;
};

// Runs the definition held by the one row of definition (its "ReportDef") and hands the report
// on: kept in the computed report list and shown, printed, or, without a display, shown in
// "Report result". A run that finds nothing, or a report without rows or columns, is told and
// dropped. nullopt unless a "Calculated sum" run found something.
std::optional<TReportTotals> RunReport(const DataSet& definition, const TReportRunRequest& request,
                                       const TReportRunHandlers& handlers);

// The report's row names down column 0, its column names along row 0 and each cell's text from
// its value, the grid sized to hold them.
void FillReportGrid(QTableWidget& grid, const TEcReport& report, const std::function<QString(double value)>& cellText);

// A value of "Report result": rounded to 10 significant digits, shown with 2 decimals in the
// locale's form without grouping; empty for "no output" (-1).
QString ResultGridCellText(double value);

// "Report result": the row and column condition names and the values, 2 decimals.
class TFormShowReportOnGrid final : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormShowReportOnGrid(const TEcReport& report, QWidget* owner = nullptr);
    QTableWidget& Grid() const { return *m_grid; }

private:
    QTableWidget* m_grid;
};

} // namespace qor
