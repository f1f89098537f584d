#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

namespace qor {

class DataSet;
class TEcReport;

// What a report's selection shows when a list box is empty.
enum class TSelectionKind { CashRegisters, EcUnits, Cashiers, CareProviders, States, Companies };

// The names joined by ", ", or the kind's text for all of them; unitCaption names the cash
// register units ("All cash register units(s)" style, in lower case).
QString SelectionText(const QStringList& names, TSelectionKind kind, const QString& unitCaption);

// The head of a printed report.
struct TReportHead {
    QString reportName;
    int sessionID = 0;
    QDateTime dateFrom;
    QDateTime dateTo;
    bool refunded = false;
    QString cashRegisters;
    QString cashRegUnits;
    QString careProviders;
    QString cashiers;
    QString states;
    QString companies;
};

// The datasets a report's print template sees: "Output_Items" (Row_Description and the values
// Result_Column0.., at least nine columns), "Column_Names" (one row of the column names) and
// "Head_information" (one row).
struct TReportPrintData {
    std::unique_ptr<DataSet> outputItems;
    std::unique_ptr<DataSet> columnNames;
    std::unique_ptr<DataSet> headInformation;
};

// Rows and columns in the report's order (ascending SortOrder), named by their conditions; a
// cell that shows nothing stays empty.
TReportPrintData BuildPrintDatasets(const TEcReport& report, const TReportHead& head);

// The names of the report's row (or column) conditions in the report's order.
QStringList RowNames(const TEcReport& report);
QStringList ColumnNames(const TEcReport& report);

} // namespace qor
