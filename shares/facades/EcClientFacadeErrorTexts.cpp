/*
 * Supplies the wording for codes raised around cash registers, sessions, receipts, refunds,
 * pending articles and default payers. The function returns a view of the complete table and makes
 * no choice itself, so a code with no row here has to be dealt with by whoever searches the view.
 */
#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in EcClientFacade.h.
std::span<const FacadeErrorText> EcClientFacadeErrorTexts()
{
    // The codes are written as plain numbers, so nothing ties them to the constants in
    // EcClientFacade.h when they are compiled. For example, kCashSessionOpenCode is 1103, the
    // answer of SaveCashSession while the cash register has an open session, and its text is the
    // row numbered 1103 here; if one number changes, the other must change with it. The rows run
    // by subject and not strictly by number, as 2350 stands before 2330, so a search has to go
    // through them one by one. Keep each code to a single row, or the text found would depend on
    // the direction of the search.
    static constexpr FacadeErrorText kTexts[] = {
        // The economy's cash registers and sessions.
        {1100, "The cash register does not exist"},
        {1101, "You are not a user of the economy module"},
        {1102, "You are not a user of the cash register"},
        {1103, "The cash register has an open session already"},
        {1104, "The cash register session does not exist"},
        {1105, "The cash event belongs to another cash register than its session"},
        {1106, "The cash register session is closed"},
        {1107, "Unknown cash event type"},
        {1108, "Stored sessions and cash events are not changed"},
        {1109, "A cash register session is opened one at a time"},
        {1110, "Unknown payment type"},
        {1111, "An  invoice or invoice basis must have a liable payer."},
        {1112, "A transaction is saved one at a time"},
        {1113, "A receipt has article lines"},
        {1114, "An item belongs to no article line of the receipt"},
        {1115, "The transaction does not exist"},
        {1140, "An item code, item function or claim belongs to no article line of the receipt"},
        {1141, "The article line does not exist"},
        {1142, "A claim is made under an agreement of the line's economy module"},
        {1143, "Period sums need their from and to dates"},
        {1260, "The cash register session is already closed"},
        {1261, "The claim does not exist"},
        {1262, "A refund or cancellation is not refunded or cancelled itself"},
        {1263, "The receipt is cancelled already"},
        {1264, "The article line is not one of the refunded receipt"},
        {1265, "The article line is refunded already"},
        {1266, "A refund is paid back in cash or by card"},
        {1267, "A receipt with refunded lines can not be cancelled"},
        {1268, "Unknown refund type"},
        {1269, "Unknown cancellation type"},
        {1270, "The receipt belongs to another economy module"},
        {1271, "A cancellation is saved in the cash register of the receipt"},
        {1543, "The patient's rebate names an item of another economy module"},
        {1544, "The patient's rebate to change is not stored"},
        {1545, "The patient's rebates are not deleted here"},
        {1562, "The cash session belongs to another economy module"},
        // The default payer of an economy patient.
        {1700, "The default payer's patient does not exist"},
        {1701, "The default payer's relative is a relative of another patient"},
        {1702, "A default payer is cleared, not deleted"},
        // Article lines saved without payment and taken into a receipt later.
        {1900, "A pending article has a patient or a company as payer"},
        {1901, "The article is not a pending article of the receipt's module and payer"},
        {1902, "Pending articles are saved with their lines"},
        // The visit date of a pending article line.
        {2350, "Only the visit date of an open pending article line is changed"},
        // The articles made at the cash register.
        {2330, "The economy application does not let you add articles at the cash register"},
        {2331, "A new article is saved as one new row with a name and its items"},
        {2332, "An item of the article is not of its economy application"},
        {2333, "The article list or the article does not exist or is of another economy application"},
    };
    // Returning a view is sound only because the array is static and constant: it lives until the
    // program ends, and callers can share it without copying or locking.
    return kTexts;
}

} // namespace qor
