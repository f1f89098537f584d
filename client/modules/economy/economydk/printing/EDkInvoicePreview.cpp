/*
 * Draws an invoice into the rich preview: a header with date and patient, then rows holding small
 * tables made as document fragments. ShowInvoicePreview checks the id, loads the invoice and its
 * lines, and calls the row helpers in display order. The sums shown in the totals table are
 * gathered while the article table is built, so the two are tied by order. The Full kind adds the
 * invoice's own rows and bill links to what the Compact kind shows.
 */
#include "EDkInvoicePreview.h"

#include "EDkBillPreview.h"
#include "EDkPreviewLoading.h"
#include "EDkPreviewTable.h"
#include "EconomyDk.h"
#include "Error.h"
#include "FrameDataWaitScope.h"
#include "ImageList.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "ZVPerson.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextDocumentFragment>

namespace qor::economydk {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("EconomyDkPreview", text);
}

// Parses strictly: "12" gives 12, while "abc" or an empty text raises. "-3" passes here and is
// turned away by ShowInvoicePreview.
int InvoiceIdOf(const QString& text)
{
    bool ok = false;
    const int invoiceId = text.toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return invoiceId;
}

void FillHeader(TfrmPreViewRich& preview, const TInvoicePreviewSources& sources, const TInvoiceSet& invoice)
{
    const TZVPerson patient = sources.patientOf(invoice.Get(TInvoiceSet::PatientID));
    TZVPanelHead& head = *preview.Head();
    head.SetImages(sources.headerImages.Icons());
    head.SetImageIndex(kInvoiceHeaderImage);
    head.SetCols(3);
    head.GetColumn(0)->SetText(Tr("Invoice (DK)"));
    head.GetColumn(1)->SetText(ShortDateText(invoice.Get(TInvoiceSet::InvoiceDate)));
    head.GetColumn(2)->SetText(patient.Name() + QStringLiteral("  ") + patient.GetDisplayCodeNumber());
}

void AddInvoiceRows(TfrmPreViewRich& preview, const TInvoicePreviewSources& sources, const TInvoiceSet& invoice)
{
    preview.SetTextRow(0, Tr("InvoiceNr"), QString::number(invoice.InvoiceID()));
    const std::unique_ptr<TAgreements> agreements = sources.economy.GetAgreement(invoice.Get(TInvoiceSet::AgreementID));
    // The set has to stand on the agreement before its name is read; with no match the row is kept
    // with an empty text.
    const bool found = agreements->LocateAgreement(invoice.Get(TInvoiceSet::AgreementID));
    preview.AddTextRow(Tr("Agreement"), found ? agreements->DisplayName() : QString());
    preview.AddTextRow(Tr("Respite"), QString::number(invoice.Get(TInvoiceSet::Respite)) + u' ' + Tr("days"));
    if (invoice.IsPrinted() || invoice.IsSent())
        preview.AddTableRow(QString(), NewInvoiceStatusTable(invoice, sources.statusImages));
}

void AddLineRows(TfrmPreViewRich& preview, TPatientArticleSet& lines, TInvoicePreviewKind kind)
{
    TInvoiceSums sums;
    // Must run before the totals row is added, although it is shown below it: building the
    // articles is what fills the sums.
    const QTextDocumentFragment articles = NewInvoiceArticleTable(lines, kind == TInvoicePreviewKind::Full ? &preview : nullptr,
                                                                  sums);
    preview.AddTableRow(Tr("Total"), NewInvoiceTotalsTable(sums));
    preview.AddTableRow(Tr("Articles"), articles);
}

} // namespace

// Equal moments count as sent: printed 10:00 and sent 10:00 gives 11. Printed 12:00 and sent 10:00
// gives 10, since the print is newer, and two null dates give 9.
int InvoiceStateImage(const QDateTime& printDate, const QDateTime& sentDate)
{
    if (!sentDate.isNull() && (printDate.isNull() || sentDate >= printDate))
        return kImageInvoiceSent;
    if (!printDate.isNull())
        return kImageInvoicePrinted;
    return kImageInvoiceToBeHandled;
}

QTextDocumentFragment NewInvoiceArticleTable(TPatientArticleSet& lines, TfrmPreViewRich* linkingPreview, TInvoiceSums& sums)
{
    using Line = TPatientArticleSet;
    // Seven columns but six headings: the last, 5 wide, holds just the "*" of a taxed line. Column
    // 4, the article text, is left out of KeepWhole so that long texts can wrap.
    PreviewTable table({42, 58, 50, 40, 160, 85, 5});
    table.KeepWhole({0, 1, 2, 3, 5});
    const int heading = table.NextRow();
    const std::pair<const char*, bool> headings[] = {{"BillId", true}, {"Date", false}, {"Quantity", true},
                                                     {"No", true},     {"Text", false}, {"Fee incl VAT", true}};
    for (int column = 0; column < int(std::size(headings)); ++column)
        table.SetText(heading, column, Tr(headings[column].first), headings[column].second);
    // Cleared first, so whatever the caller's struct held does not enter the totals.
    sums = {};
    for (lines.Rows().First(); !lines.Rows().Eof(); lines.Rows().Next()) {
        const int row = table.NextRow();
        const double quantity = lines.Get(Line::Quantity);
        const QString billId = QString::number(lines.BillID());
        // Full passes the preview, which supplies the anchor for the link; Compact passes null and
        // gets the bill id as plain text.
        if (linkingPreview)
            table.SetLink(row, 0, billId, linkingPreview->LinkAnchor({lines.BillID(), billId, lines.BillID()}), true);
        else
            table.SetText(row, 0, billId, true);
        table.SetText(row, 1, ShortDateText(lines.Get(Line::DataDate)));
        table.SetText(row, 2, QLocale().toString(quantity), true);
        table.SetText(row, 3, QString::number(lines.Get(Line::ArticleNr)), true);
        table.SetText(row, 4, lines.Get(Line::ArticleText));
        // A stored fee of 0 is still shown. The cell stays empty when the line has no PatientFee
        // value and its charged fee is 0 as well.
        if (lines.Has(Line::PatientFee) || lines.ChargedFee() != 0)
            table.SetText(row, 5, CurrencyText(AmountTimes(lines.ChargedFeeIncludingTax(), quantity)), true);
        if (lines.Get(Line::TaxPercentage) != 0)
            table.SetText(row, 6, QStringLiteral("*"));
        // Amounts are rounded per line and then added: two lines of 101 at quantity 0.5 give 50 +
        // 50 = 100, not 101.
        sums.fee += AmountTimes(lines.ChargedFee(), quantity);
        sums.vat += AmountTimes(lines.TaxAmount(), quantity);
    }
    return table.Fragment();
}

QTextDocumentFragment NewInvoiceTotalsTable(const TInvoiceSums& sums)
{
    PreviewTable table({80, 68, 45, 68, 80, 68});
    table.KeepWhole({0, 1, 2, 3, 4, 5});
    const int row = table.NextRow();
    table.SetText(row, 0, Tr("Fee excl VAT"), true);
    table.SetText(row, 1, CurrencyText(sums.fee));
    table.SetText(row, 2, Tr("VAT"), true);
    table.SetText(row, 3, CurrencyText(sums.vat));
    table.SetText(row, 4, Tr("Fee incl VAT"), true);
    // Added up from the two sums rather than from the line cells, so the three amounts in this row
    // agree: 10000 and 2500 show as 12500.
    table.SetText(row, 5, CurrencyText(sums.fee + sums.vat));
    return table.Fragment();
}

QTextDocumentFragment NewInvoiceStatusTable(const TInvoiceSet& invoice, const ImageList& statusImages)
{
    const QDateTime printed = invoice.Get(TInvoiceSet::PrintDate);
    const QDateTime sent = invoice.Get(TInvoiceSet::SentDate);
    const int image = InvoiceStateImage(printed, sent);
    PreviewTable table({25, 120});
    const int row = table.NextRow();
    table.SetImage(row, 0, statusImages.GetPixmap(image).toImage());
    // The date follows the chosen picture, so the two cannot tell of different events.
    table.SetText(row, 1, ShortDateText(image == kImageInvoiceSent ? sent : printed));
    return table.Fragment();
}

void ShowInvoicePreview(const TInvoicePreviewSources& sources, TfrmPreViewRich& preview, const QString& invoiceIdText,
                        TInvoicePreviewKind kind)
{
    const int invoiceId = InvoiceIdOf(invoiceIdText);
    // Leaves before Clear, as does the check for a missing invoice below, so the preview keeps
    // what it was showing.
    if (invoiceId <= 0)
        return;
    const TFrameDataWaitScope wait;
    const std::unique_ptr<TInvoiceSet> invoice = sources.economy.GetInvoice(invoiceId);
    if (invoice->Rows().IsEmpty())
        return;
    // The header and the invoice rows read the current row, so the cursor is placed before they
    // are called.
    invoice->Rows().First();
    const TEconomyDk::TInvoiceData data = sources.economy.GetInvoiceDataById(invoiceId);
    preview.Clear();
    // Ends the loading on leaving the function, which also covers the early return for an invoice
    // without lines and an exception from a row helper.
    const TPreviewLoading loading(preview);
    FillHeader(preview, sources, *invoice);
    // Refers into data, which therefore has to outlive the drawing below.
    TPatientArticleSet& lines = *data.patientArticles;
    if (lines.Rows().IsEmpty()) {
        preview.SetTextRow(0, Tr("No Articles"), QString());
        return;
    }
    // The article table takes the rows in their current order, so the sort comes first.
    lines.SortByDataDate();
    if (kind == TInvoicePreviewKind::Full)
        AddInvoiceRows(preview, sources, *invoice);
    AddLineRows(preview, lines, kind);
}

} // namespace qor::economydk
