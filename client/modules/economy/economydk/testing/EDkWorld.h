#pragma once

#include "EDkServerWorld.h"
#include "EconomyDk.h"

namespace qor::test {

// The Danish economy world through the client's door: anna at Norrby, bo at Söderby.
class EDkWorld : public EDkServerWorld {
protected:
    economydk::TEconomyDk Anna() const { return economydk::TEconomyDk({kEmbeddedServerName, m_anna, m_norrby}); }
    economydk::TEconomyDk Bo() const { return economydk::TEconomyDk({kEmbeddedServerName, m_bo, m_soderby}); }

    // Anna's bill of the patient under the agreement that refers to the referral; its id.
    int SaveReferredBill(int agreementId, int patientId, int referralId)
    {
        auto bill = Anna().NewBill();
        bill->Rows().Append();
        bill->Set(economydk::TBillSet::AgreementID, agreementId);
        bill->Set(economydk::TBillSet::PatientID, patientId);
        bill->Set(economydk::TBillSet::ReferralID, referralId);
        bill->Rows().Post();
        return Anna().SaveBill(*bill, nullptr);
    }
};

} // namespace qor::test
