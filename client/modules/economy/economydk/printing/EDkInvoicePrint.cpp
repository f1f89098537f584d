/*
 * Prints invoices with their lines, prints plain invoice lists, and stamps a stored invoice as
 * printed. PrintInvoice and PrintInvoices both lead to PrintInvoiceData, which collects the ids of
 * the set, fetches the lines of those invoices in one call and joins the two datasets on
 * "InvoiceID". Printing does not set the print date; that is done by StampInvoicePrinted, which
 * the functions here do not call.
 */
#include "EDkInvoicePrint.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EconomyDk.h"
#include "FrameDataWaitScope.h"
#include "ZVPatient.h"
#include "ZVReportManager.h"

namespace qor::economydk {

namespace {

// Leaves the cursor past the last row; BuildInvoicesDataSet starts again from the first, so the
// set can be used for both.
QList<int> InvoiceIds(TInvoiceSet& invoices)
{
    QList<int> ids;
    for (invoices.Rows().First(); !invoices.Rows().Eof(); invoices.Rows().Next())
        ids << invoices.InvoiceID();
    return ids;
}

// The lines with a fee by date, each with the id of its invoice.
std::unique_ptr<DataSet> BuildInvoiceLinesDataSet(TPatientArticleSet& lines, const TUserOfDataID& userOf)
{
    // Sort and filter act on the passed set itself and come before the copy, which takes just the
    // rows then visible, in that order.
    lines.SortByDataDate();
    lines.FilterPatientPaid();
    auto data = std::make_unique<DataSet>();
    // Added ahead of the shared line columns, because the report needs it to find the invoice a
    // line belongs to.
    data->AddFieldDef({QStringLiteral("InvoiceID"), FieldType::Integer, 0});
    AddPatientArticleFieldDefs(*data);
    const QString invoiceKey = QString::fromLatin1(kInvoiceKey);
    for (lines.Rows().First(); !lines.Rows().Eof(); lines.Rows().Next()) {
        data->Append();
        data->FieldByName(QStringLiteral("InvoiceID")).SetAsInteger(lines.Rows().FieldByName(invoiceKey).AsInteger());
        FillPatientArticleFields(*data, lines, userOf);
        data->Post();
    }
    data->First();
    return data;
}

} // namespace

bool PrintInvoiceData(const TEDkPrinting& printing, const TPatientRecordOf& patientRecordOf, TInvoiceSet& invoices,
                      bool directPrint)
{
    TZVReportManager report;
    const TFrameDataWaitScope wait;
    const TEconomyDk::TInvoiceData invoiceData = printing.economy.GetInvoiceData(InvoiceIds(invoices));
    const std::unique_ptr<TAgreements> agreements = printing.economy.GetAgreements();
    const std::unique_ptr<DataSet> invoiceRows = BuildInvoicesDataSet(invoices, agreements.get(), printing.userOf,
                                                                      patientRecordOf);
    const std::unique_ptr<DataSet> lines = BuildInvoiceLinesDataSet(*invoiceData.patientArticles, printing.userOf);
    report.ReportName = kInvoiceReport;
    report.Party = printing.party;
    report.SetKeepLastReport(true);
    report.AddMainDataSet(*invoiceRows, QStringLiteral("Invoice"));
    report.AddRelaDataset(*lines, QStringLiteral("PatientArticle"));
    // Both datasets carry a column of this name. Renaming it in one of the builders would break
    // the join.
    report.SetRelationFields(QStringLiteral("InvoiceID"));
    return RunReport(printing.runner, report, directPrint);
}

bool PrintInvoice(const TEDkPrinting& printing, const TPatientRecordOf& patientRecordOf, int invoiceId, bool directPrint)
{
    // PrintInvoiceData opens a wait scope of its own; this one also covers fetching the invoice.
    const TFrameDataWaitScope wait;
    const std::unique_ptr<TInvoiceSet> invoice = printing.economy.GetInvoice(invoiceId);
    return PrintInvoiceData(printing, patientRecordOf, *invoice, directPrint);
}

bool PrintInvoices(const TEDkPrinting& printing, const TPatientRecordOf& patientRecordOf, TInvoiceSet& invoices)
{
    return PrintInvoiceData(printing, patientRecordOf, invoices, false);
}

bool PrintInvoiceList(const TEDkPrinting& printing, const QString& reportName, TInvoiceList& invoices, int patientId)
{
    TZVReportManager report;
    const TFrameDataWaitScope wait;
    const std::unique_ptr<TAgreements> agreements = printing.economy.GetAgreements();
    // The empty patient lookup makes the builder take name and code number from the list's own
    // patient columns, and leaves the address columns out.
    const std::unique_ptr<DataSet> rows = BuildInvoicesDataSet(invoices, agreements.get(), printing.userOf, {});
    report.ReportName = reportName;
    report.Party = printing.party;
    report.SetPatientID(patientId);
    report.AddMainDataSet(*rows, QStringLiteral("Invoice"));
    return RunReport(printing.runner, report, false);
}

void StampInvoicePrinted(const TEconomyDk& economy, int invoiceId, const QDateTime& moment)
{
    const std::unique_ptr<TInvoiceSet> invoice = economy.GetInvoice(invoiceId);
    if (invoice->Rows().IsEmpty())
        return;
    invoice->Rows().First();
    // The change has to stand between Edit and Post, and be posted before the set is saved.
    invoice->Rows().Edit();
    invoice->Set(TInvoiceSet::PrintDate, moment);
    invoice->Rows().Post();
    economy.SaveInvoice(*invoice, nullptr);
}

} // namespace qor::economydk
