/*
 * Runs a stored or instant report definition and passes the result on to the display, the printer
 * or a plain grid dialog. RunReport computes first, then rejects unusable or empty results, then
 * gives the report to the computed report list, and only after that calls the handlers with its
 * index there. The grid functions serve the dialog used when there is no display handler; they
 * take their names from the same lists as the print datasets.
 */
#include "ReportRun.h"

#include "ComputedReports.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcReportFacade.h"
#include "MessageDialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qor {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ReportRun", text);
}

void ShowRunError(const QString& text)
{
    MessageDlgWithCaption(Tr("Report result"), text, MsgDlgType::mtError, mbOK, 0, 0);
}

// The instant modes are exempt from the check for rows and columns in RunReport.
bool IsInstant(TReportRunRequest::TMode mode)
{
    return mode == TReportRunRequest::rmInstantList || mode == TReportRunRequest::rmInstantSum ||
           mode == TReportRunRequest::rmInstantPeriod;
}

// Copies the selection texts to the report for its display, so it has to run before showReport.
// With withName false the report keeps the ReportName it already has.
void SetCaptions(TEcReport& report, const TReportRunRequest& request, bool withName)
{
    report.CashRegistersText = request.head.cashRegisters;
    report.EcUnitsText = request.head.cashRegUnits;
    report.CareProvidersText = request.head.careProviders;
    report.CashiersText = request.head.cashiers;
    report.StatesText = request.head.states;
    report.CompaniesText = request.head.companies;
    if (withName)
        report.ReportName = request.head.reportName;
    report.EcModuleName = request.ecModuleName;
}

} // namespace

std::optional<TReportTotals> RunReport(const DataSet& definition, const TReportRunRequest& request,
                                       const TReportRunHandlers& handlers)
{
    // No row or several rows end the run without a message, unlike the failures further down.
    if (definition.RecordCount() != 1)
        return std::nullopt;
    // The definition is const, so the cursor is moved on a clone.
    std::unique_ptr<DataSet> row = definition.Clone();
    row->First();
    auto report = std::make_unique<TEcReport>();
    report->Setup(XmlDocument::Parse(row->FieldByName(EcReportFacade::Fields::kReportDef).AsString().toUtf8()), request.facade,
                  request.ecModuleID, request.printDefinitionID, request.selection);

    int result = 0;
    // A session id takes precedence over the mode: even rmInstantPeriod runs for the session when
    // one is given.
    if (request.sessionID >= 1) {
        result = report->RunForSession(request.sessionID);
    } else if (request.mode == TReportRunRequest::rmInstantPeriod) {
        report->SetPeriod(request.fromDate, request.toDate);
        // Nothing is computed here, so there is no item count; -1 keeps the run from being taken
        // for an empty one by the check for 0 below.
        result = -1;
    } else {
        result = report->RunForPeriod(request.fromDate, request.toDate);
    }

    const bool instant = IsInstant(request.mode);
    const TMatrix* matrix = report->Matrix();
    // Checked before the result, so a report lacking rows or columns gets its own message instead
    // of "No items found!".
    const bool usable = instant || (matrix && matrix->ColCount() > 0 && matrix->RowCount() > 0);
    if (!usable) {
        ShowRunError(Tr("Report columns and/or rows are not defined"));
        return std::nullopt;
    }
    if (result == 0) {
        ShowRunError(Tr("No items found!"));
        return std::nullopt;
    }

    // The reference is taken before the move below, which leaves the unique_ptr empty. From then
    // on it relies on the computed report list to keep the report alive.
    TEcReport& kept = *report;
    std::optional<TReportTotals> totals;
    // Instant runs pass the check above even without a matrix, so it is tested again before cell
    // 0, 0 is read.
    if (request.mode == TReportRunRequest::rmInstantSum && matrix && matrix->RowCount() > 0 && matrix->ColCount() > 0) {
        const TMatrixCell& cell = matrix->GetCell(0, 0);
        totals = TReportTotals{cell.Count(), cell.Fee(), cell.Comp(), cell.Tax()};
    }
    const int index = RegisterComputedReport(std::move(report));
    // Without a display the report is still registered, but only rmReport shows anything, in a
    // modal dialog; the printer is not called either. A sum run still returns its totals.
    if (!handlers.showReport) {
        if (request.mode == TReportRunRequest::rmReport)
            TFormShowReportOnGrid(kept).exec();
        return totals;
    }
    switch (request.mode) {
    case TReportRunRequest::rmInstantList:
    case TReportRunRequest::rmInstantPeriod:
        SetCaptions(kept, request, false);
        handlers.showReport(EcReportFacade::kListKind, index);
        break;
    case TReportRunRequest::rmInstantSum:
        // Nothing is shown for a sum; the caller gets the figures as the return value.
        SetCaptions(kept, request, false);
        break;
    case TReportRunRequest::rmReport:
        handlers.showReport(EcReportFacade::kReportKind, index);
        if (handlers.printReport) {
            TReportHead head = request.head;
            // The session and period come from the request itself, replacing whatever the caller
            // left in its head.
            head.sessionID = request.sessionID;
            head.dateFrom = request.fromDate;
            head.dateTo = request.toDate;
            TReportPrintData data = BuildPrintDatasets(kept, head);
            handlers.printReport(kept, data, request.printDefinitionID);
        }
        break;
    case TReportRunRequest::rmList:
        SetCaptions(kept, request, true);
        handlers.showReport(EcReportFacade::kListKind, index);
        break;
    }
    return totals;
}

void FillReportGrid(QTableWidget& grid, const TEcReport& report, const std::function<QString(double value)>& cellText)
{
    const QStringList rows = RowNames(report);
    const QStringList columns = ColumnNames(report);
    // One extra row and column hold the names: 3 rows by 2 columns make a grid of 4 by 3, with
    // matrix cell 0, 0 at grid cell 1, 1.
    grid.setRowCount(int(rows.size()) + 1);
    grid.setColumnCount(int(columns.size()) + 1);
    const auto put = [&grid](int row, int column, const QString& text, Qt::Alignment alignment) {
        // The grid takes ownership of the item in setItem.
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(alignment | Qt::AlignVCenter);
        grid.setItem(row, column, item);
    };
    for (int r = 0; r < rows.size(); ++r)
        put(r + 1, 0, rows.at(r), Qt::AlignLeft);
    for (int c = 0; c < columns.size(); ++c)
        put(0, c + 1, columns.at(c), Qt::AlignLeft);
    const TOutPutMatrix* output = report.OutputMatrix();
    // The names are already in place, so a report without output still shows its headings.
    if (!output)
        return;
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns.size(); ++c) {
            const TOutPutCell* cell = output->GetCell(r, c);
            if (const QString text = cell ? cellText(cell->Value()) : QString(); !text.isEmpty())
                put(r + 1, c + 1, text, Qt::AlignRight);
        }
    }
}

QString ResultGridCellText(double value)
{
    if (value == -1)
        return QString();
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Going through 10 significant digits drops binary noise from summed values. It also limits
    // large ones: 123456789.12 becomes 123456789.1 and is shown as 123456789.10 in a locale with a
    // decimal point.
    const double rounded = QString::number(value, 'g', 10).toDouble();
    return locale.toString(rounded, 'f', 2);
}

TFormShowReportOnGrid::TFormShowReportOnGrid(const TEcReport& report, QWidget* owner)
    : TZVStoredPosForm(owner), m_grid(new QTableWidget(this))
{
    setObjectName(QStringLiteral("FormShowReportOnGrid"));
    setWindowTitle(tr("Report result"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid is filled once, here; the form does not keep the report.
    FillReportGrid(*m_grid, report, ResultGridCellText);
    m_grid->setColumnWidth(0, 250);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buttons);
}

} // namespace qor
