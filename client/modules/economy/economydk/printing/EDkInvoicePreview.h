#pragma once

#include "EDkPrintData.h"

#include <QDateTime>
#include <QString>

class QTextDocumentFragment;

namespace qor {
class ImageList;
class TfrmPreViewRich;
} // namespace qor

namespace qor::economydk {

class TEconomyDk;

// What an invoice preview draws with: the facade, the patients and the module's pictures.
struct TInvoicePreviewSources {
    const TEconomyDk& economy;
    TPatientOf patientOf;
    const ImageList& headerImages;
    const ImageList& statusImages;
};

inline constexpr int kInvoiceHeaderImage = 3;
inline constexpr int kImageInvoiceToBeHandled = 9;
inline constexpr int kImageInvoicePrinted = 10;
inline constexpr int kImageInvoiceSent = 11;

// The state picture of an invoice by its print and send dates (null: not set): sent when sent
// not before it was printed, printed when printed after the last sending, else to be handled.
int InvoiceStateImage(const QDateTime& printDate, const QDateTime& sentDate);

// Compact in the lists and the module's preview; full, with number, agreement, respite, state
// and links to the bills, in the invoice view.
enum class TInvoicePreviewKind { Compact = 1, Full = 2 };

struct TInvoiceSums {
    qint64 fee = 0;
    qint64 vat = 0;
};

// One row per line from the first: bill (a link when the preview is given), date, quantity,
// number, text, the fee with VAT of a line with a fee and "*" for a taxed line; the fee
// and VAT of every line added to the sums.
QTextDocumentFragment NewInvoiceArticleTable(TPatientArticleSet& lines, TfrmPreViewRich* linkingPreview, TInvoiceSums& sums);
// The fee without VAT, the VAT and the fee with it.
QTextDocumentFragment NewInvoiceTotalsTable(const TInvoiceSums& sums);
// The picture and date of the later of sending and printing.
QTextDocumentFragment NewInvoiceStatusTable(const TInvoiceSet& invoice, const ImageList& statusImages);

// Fills the preview with the invoice; nothing unless the text's number is above 0, and a text
// that is no number raises.
void ShowInvoicePreview(const TInvoicePreviewSources& sources, TfrmPreViewRich& preview, const QString& invoiceIdText,
                        TInvoicePreviewKind kind);

} // namespace qor::economydk
