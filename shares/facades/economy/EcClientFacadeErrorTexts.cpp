/*
 * Pairs the economy facade's server codes with fixed English sentences and hands the whole table
 * out as one read-only view. Nothing is looked up here: a caller gets every row and has to match
 * the code itself, including deciding what to show for a code that has no row. The codes come in
 * as named constants from the facade class, so their numeric values stay in one place and this
 * table only attaches wording to them. The function takes no input, changes no state and returns
 * the same rows on each call, so it needs no set-up or call order.
 */
#include "FacadeErrorTexts.h"
#include "EcClientFacade.h"

namespace qor {

// The texts of the server codes declared in EcClientFacade.h.
std::span<const FacadeErrorText> EcClientFacadeErrorTexts()
{
    // Static storage is what lets the function return a view of this local array, since the rows
    // outlive the call. Being constexpr, the table is built at compile time, so it is ready even
    // for code that runs during static initialisation, and each code used must itself be a
    // compile-time constant. The array takes its length from the rows, so adding one needs no
    // count to be updated. Renaming or removing a constant breaks the build here, but a new
    // constant without a row, or two rows with the same code, compiles silently. Similar wording
    // does not make rows interchangeable: kCashSessionClosedCode and kCashSessionAlreadyClosedCode
    // are separate entries.
    static constexpr FacadeErrorText kTexts[] = {
        // The economy's cash registers and sessions.
        {EcClientFacade::kCashRegisterNotFoundCode, "The cash register does not exist"},
        {EcClientFacade::kNotEcModuleUserCode, "You are not a user of the economy module"},
        {EcClientFacade::kNotCashRegisterUserCode, "You are not a user of the cash register"},
        {EcClientFacade::kCashSessionOpenCode, "The cash register has an open session already"},
        {EcClientFacade::kCashSessionNotFoundCode, "The cash register session does not exist"},
        {EcClientFacade::kEventOfAnotherCashRegisterCode, "The cash event belongs to another cash register than its session"},
        {EcClientFacade::kCashSessionClosedCode, "The cash register session is closed"},
        {EcClientFacade::kUnknownEventTypeCode, "Unknown cash event type"},
        {EcClientFacade::kOnlyNewRowsCode, "Stored sessions and cash events are not changed"},
        {EcClientFacade::kOneSessionAtATimeCode, "A cash register session is opened one at a time"},
        {EcClientFacade::kUnknownPaymentTypeCode, "Unknown payment type"},
        {EcClientFacade::kInvoiceWithoutPayerCode, "An  invoice or invoice basis must have a liable payer."},
        {EcClientFacade::kOneTransactionAtATimeCode, "A transaction is saved one at a time"},
        {EcClientFacade::kReceiptWithoutLinesCode, "A receipt has article lines"},
        {EcClientFacade::kItemOfNoLineCode, "An item belongs to no article line of the receipt"},
        {EcClientFacade::kTransactionNotFoundCode, "The transaction does not exist"},
        {EcClientFacade::kDetailOfNoLineCode, "An item code, item function or claim belongs to no article line of the receipt"},
        {EcClientFacade::kArticleLineNotFoundCode, "The article line does not exist"},
        {EcClientFacade::kClaimOfNoAgreementCode, "A claim is made under an agreement of the line's economy module"},
        {EcClientFacade::kNoPeriodSumsDatesCode, "Period sums need their from and to dates"},
        {EcClientFacade::kCashSessionAlreadyClosedCode, "The cash register session is already closed"},
        {EcClientFacade::kClaimNotFoundCode, "The claim does not exist"},
        {EcClientFacade::kUndoOfUndoCode, "A refund or cancellation is not refunded or cancelled itself"},
        {EcClientFacade::kReceiptCancelledCode, "The receipt is cancelled already"},
        {EcClientFacade::kLineOfAnotherReceiptCode, "The article line is not one of the refunded receipt"},
        {EcClientFacade::kLineRefundedCode, "The article line is refunded already"},
        {EcClientFacade::kRefundPaymentTypeCode, "A refund is paid back in cash or by card"},
        {EcClientFacade::kReceiptRefundedCode, "A receipt with refunded lines can not be cancelled"},
        {EcClientFacade::kUnknownRefundTypeCode, "Unknown refund type"},
        {EcClientFacade::kUnknownCancellationTypeCode, "Unknown cancellation type"},
        {EcClientFacade::kReceiptOfAnotherModuleCode, "The receipt belongs to another economy module"},
        {EcClientFacade::kCancellationInAnotherCashRegisterCode, "A cancellation is saved in the cash register of the receipt"},
        {EcClientFacade::kRebateItemOfAnotherModuleCode, "The patient's rebate names an item of another economy module"},
        {EcClientFacade::kRebateNotFoundCode, "The patient's rebate to change is not stored"},
        {EcClientFacade::kRebateNotDeletedCode, "The patient's rebates are not deleted here"},
        {EcClientFacade::kSessionOfAnotherModuleCode, "The cash session belongs to another economy module"},
        // The default payer of an economy patient.
        {EcClientFacade::kDefaultPayerPatientNotFoundCode, "The default payer's patient does not exist"},
        {EcClientFacade::kDefaultPayerRelativeOfAnotherPatientCode,
         "The default payer's relative is a relative of another patient"},
        {EcClientFacade::kDefaultPayerNotDeletedCode, "A default payer is cleared, not deleted"},
        // Article lines saved without payment and taken into a receipt later.
        {EcClientFacade::kPendingArticleWithoutPayerCode, "A pending article has a patient or a company as payer"},
        {EcClientFacade::kNotPendingArticleOfPayerCode, "The article is not a pending article of the receipt's module and payer"},
        {EcClientFacade::kNoPendingArticlesCode, "Pending articles are saved with their lines"},
        // The visit date of a pending article line.
        {EcClientFacade::kOnlyPendingLineDateCode, "Only the visit date of an open pending article line is changed"},
        // The articles made at the cash register.
        {EcClientFacade::kArticleCreationNotAllowedCode,
         "The economy application does not let you add articles at the cash register"},
        {EcClientFacade::kNewArticleIncompleteCode, "A new article is saved as one new row with a name and its items"},
        {EcClientFacade::kNewArticleItemOfAnotherModuleCode, "An item of the article is not of its economy application"},
        {EcClientFacade::kArticleListOfAnotherModuleCode,
         "The article list or the article does not exist or is of another economy application"},
    };
    // The array converts implicitly to a span that holds a pointer to the first row and the row
    // count, so no row is copied and the length always follows the table. The caller may keep the
    // span for as long as the program runs, but cannot change the rows through it. If the table
    // lost its static storage, this line would still compile and the span would point at rows that
    // are gone once the function returns.
    return kTexts;
}

} // namespace qor
