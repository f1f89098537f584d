/*
 * Builds the body of a collective bill by passing the agreement and then each bill, in list order,
 * to the shared Danish fillers.
 */
#include "QorEconomyDkCollectiveBill.h"

namespace qor::QorMessage {

void FillQorEconomyDkCollectiveBill(TXMLQorEconomyDkCollectiveBill body, const DkCollectiveBillMessage& collective)
{
    FillDkAgreement(body.Agreement(), collective.agreement);
    TXMLDkBillTypeList bills = body.Bill();
    for (const DkBill& bill : collective.bills)
        FillDkBill(bills.Add(), bill, DkBillKind::CollectiveBill);
}

} // namespace qor::QorMessage
