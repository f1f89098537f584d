#pragma once

namespace qor {
class TZVCustomTreeList;
}

namespace qor::economydk {

class TReferralList;

// The referral list's columns, in order.
enum TReferralColumn {
    kReferralReceived,
    kReferralDateColumn,
    kReferralTypeColumn,
    kReferralPatientCode,
    kReferralPatientName,
    kReferralAgreementNr,
    kReferralCareProvider,
    kReferralSpeciality,
    kReferralIdColumn,
    kReferralCreated,
    kReferralCreatedBy,
    kReferralColumnCount,
};

// The eleven columns of a referral list, the last three hidden.
void SetupReferralColumns(TZVCustomTreeList& list);
// One row per referral in the order of the set.
void FillReferralRows(TZVCustomTreeList& list, TReferralList& referrals);

} // namespace qor::economydk
