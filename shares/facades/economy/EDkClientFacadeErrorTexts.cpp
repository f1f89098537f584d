/*
 * Pairs the refusal codes of the Danish economy facade with the English sentences that explain
 * them. The rows sit in one constant table inside the function, and a call hands out a read-only
 * view of it. Nothing is looked up here: matching a code to its row, and dealing with a code that
 * has no row, is left to whoever reads the span.
 */
#include "FacadeErrorTexts.h"
#include "EDkClientFacade.h"

namespace qor {

// The texts of the server codes declared in EDkClientFacade.h.
std::span<const FacadeErrorText> EDkClientFacadeErrorTexts()
{
    // Static storage is what lets the rows outlive the call; a plain local array would be gone on
    // return and leave the span dangling. Being constexpr, the table is built at compile time, so
    // the first call does no set-up and concurrent calls share it without locking. A row is filled
    // by position, code first and text second. The codes are taken by name, so renumbering one in
    // the header needs no edit here, while a new code needs its own row.
    static constexpr FacadeErrorText kTexts[] = {
        {EDkClientFacade::kRecordInUseCode, "Record is in use and can not be deleted"},
        // Danish economy.
        {EDkClientFacade::kBillNotFoundCode, "The bill does not exist"},
        {EDkClientFacade::kAgreementNotFoundCode, "The bill's agreement does not exist"},
        {EDkClientFacade::kOneBillAtATimeCode, "A save stores one bill"},
        {EDkClientFacade::kLineOfAnotherBillCode, "An article line belongs to another bill"},
        {EDkClientFacade::kBillWithoutPatientCode, "A bill is written for a patient"},
        {EDkClientFacade::kReferralNotFoundCode, "The referral does not exist"},
        {EDkClientFacade::kPatientDataWithoutPatientCode, "The economy data name no patient"},
        {EDkClientFacade::kStatisticValueSizeCode, "A bill statistic value is empty or of six characters"},
        {EDkClientFacade::kPatientGroupNotFoundCode, "The patient group or health insurance group does not exist"},
        {EDkClientFacade::kOnePatientAtATimeCode, "A save stores the economy data of one patient"},
        {EDkClientFacade::kArticleNotLocalCode,
         "Only the patient fee of an article that is not local may change, and it is never deleted"},
        {EDkClientFacade::kLocalArticleNrCode, "Valid ArticleNr for local articles are 4000-4999, 10000-49999 and >= 51000"},
        {EDkClientFacade::kArticleKeyTakenCode, "Another article has the same number, inconvenience code and speciality"},
        {EDkClientFacade::kCodeWithoutArticleCode, "The article code names no article"},
        {EDkClientFacade::kArticleCodeTakenCode, "All ArticleCodes for the same article must be unique"},
        {EDkClientFacade::kPriceListUserCode, "Only users who bill under an agreement maintain the price list"},
        {EDkClientFacade::kReferralWithoutPatientCode, "A referral is written for a patient"},
        {EDkClientFacade::kReferralTypeNotFoundCode, "The referral type does not exist"},
        {EDkClientFacade::kPaymentNotFoundCode, "The payment does not exist"},
        {EDkClientFacade::kCollectiveBillNotFoundCode, "The collective bill does not exist"},
        // The invoices of the Danish economy.
        {EDkClientFacade::kInvoiceNotFoundCode, "The invoice does not exist"},
        {EDkClientFacade::kOneInvoiceAtATimeCode, "A save stores one invoice"},
        {EDkClientFacade::kBillNotInvoiceableCode,
         "A bill of an invoice is a stored bill of its agreement and patient on no other invoice"},
        {EDkClientFacade::kInvoiceKeptCode, "An invoice is not deleted"},
        {EDkClientFacade::kInvoiceBatchPeriodCode,
         "An invoice batch covers the days from its start through its end, none after the invoice date"},
        // Sending Danish invoices and collective bills.
        {EDkClientFacade::kBillingServiceOffCode,
         "Invoices and collective bills can not be sent: no billing service is set up at the server"},
        {EDkClientFacade::kBillingServiceRefusedCode, "The billing service did not take the message; nothing was sent"},
        {EDkClientFacade::kMessageReceiverCode,
         "The receiver does not take this message electronically (no EID, or the message type is not active for it)"},
    };
    // The array converts to a span of its address and length, copying no rows. The length comes
    // from the initialiser, so one more row makes the span one longer with no count to maintain.
    return kTexts;
}

} // namespace qor
