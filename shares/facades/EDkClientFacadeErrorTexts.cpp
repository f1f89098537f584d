/*
 * Supplies the wording for the server codes that bills, articles, referrals and invoices of the
 * Danish economy can answer with. The one function does no lookup and takes no code: it hands back
 * a read-only view of the whole table, and matching a code to its row is left to the caller.
 */
#include "FacadeErrorTexts.h"

namespace qor {

// The texts of the server codes declared in EDkClientFacade.h.
std::span<const FacadeErrorText> EDkClientFacadeErrorTexts()
{
    // Static storage is what keeps the returned span valid, since a span only points at rows it
    // does not own; a plain local array would be gone once the function returns. Rows are grouped
    // by subject and not sorted by code (1760 to 1763 come before 1740), so a binary search over
    // them would miss entries.
    static constexpr FacadeErrorText kTexts[] = {
        {183, "Record is in use and can not be deleted"},
        // Danish economy.
        {1220, "The bill does not exist"},
        {1221, "The bill's agreement does not exist"},
        {1222, "A save stores one bill"},
        {1223, "An article line belongs to another bill"},
        {1224, "A bill is written for a patient"},
        {1225, "The referral does not exist"},
        {1226, "The economy data name no patient"},
        {1227, "A bill statistic value is empty or of six characters"},
        {1228, "The patient group or health insurance group does not exist"},
        {1229, "A save stores the economy data of one patient"},
        {1580, "Only the patient fee of an article that is not local may change, and it is never deleted"},
        {1581, "Valid ArticleNr for local articles are 4000-4999, 10000-49999 and >= 51000"},
        {1582, "Another article has the same number, inconvenience code and speciality"},
        {1583, "The article code names no article"},
        {1584, "All ArticleCodes for the same article must be unique"},
        {1585, "Only users who bill under an agreement maintain the price list"},
        {1760, "A referral is written for a patient"},
        {1761, "The referral type does not exist"},
        {1762, "The payment does not exist"},
        {1763, "The collective bill does not exist"},
        // The invoices of the Danish economy.
        {1740, "The invoice does not exist"},
        {1741, "A save stores one invoice"},
        {1742, "A bill of an invoice is a stored bill of its agreement and patient on no other invoice"},
        {1743, "An invoice is not deleted"},
        {1744, "An invoice batch covers the days from its start through its end, none after the invoice date"},
        // Sending Danish invoices and collective bills.
        {1980, "Invoices and collective bills can not be sent: no billing service is set up at the server"},
        {1981, "The billing service did not take the message; nothing was sent"},
        {1982, "The receiver does not take this message electronically (no EID, or the message type is not active for it)"},
    };
    // The span takes its length from the array, so a row added above is included with no count to
    // update.
    return kTexts;
}

} // namespace qor
