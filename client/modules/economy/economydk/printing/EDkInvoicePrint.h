#pragma once

#include "EDkBillPrint.h"

namespace qor::economydk {

inline const QString kInvoiceReport = QStringLiteral("EconomyDk_Invoice");

// Every invoice of the set under "EconomyDk_Invoice": the invoices with their agreements and
// debtors' addresses as the main dataset "Invoice", their lines with a fee by date as the related
// dataset "PatientArticle" on "InvoiceID"; true when printed.
bool PrintInvoiceData(const TEDkPrinting& printing, const TPatientRecordOf& patientRecordOf, TInvoiceSet& invoices,
                      bool directPrint);
bool PrintInvoice(const TEDkPrinting& printing, const TPatientRecordOf& patientRecordOf, int invoiceId, bool directPrint);
// Through the print dialog.
bool PrintInvoices(const TEDkPrinting& printing, const TPatientRecordOf& patientRecordOf, TInvoiceSet& invoices);
// The invoices with their agreements as the main dataset "Invoice" under the report name for the
// patient; true when printed.
bool PrintInvoiceList(const TEDkPrinting& printing, const QString& reportName, TInvoiceList& invoices, int patientId);

// Sets the stored invoice's PrintDate to the moment; nothing for an invoice not found.
void StampInvoicePrinted(const TEconomyDk& economy, int invoiceId, const QDateTime& moment);

} // namespace qor::economydk
