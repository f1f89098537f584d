#pragma once

#include "EDkTypedDataSets.h"
#include "FacadeSession.h"

#include <memory>

namespace qor::economydk {

// The Danish economy's door to the server for one session: one operation per request, each
// answer wrapped in its typed dataset, owned by the caller.
class TEconomyDk {
public:
    explicit TEconomyDk(FacadeSession session) : m_session(std::move(session)) {}

    const FacadeSession& Session() const { return m_session; }

    // Sorted on ShortName.
    std::unique_ptr<TAgreements> GetAgreements() const;
    // The agreements, on the one asked for when there is one.
    std::unique_ptr<TAgreements> GetAgreement(int agreementId) const;
    // The user's agreements with the user's options, sorted on ShortName.
    std::unique_ptr<TUserAgreements> GetUserAgreements(int userId) const;
    std::unique_ptr<TArticleSet> GetArticles(int articleNr, const QString& inconvenienceCode,
                                             const QString& specialityType, const QString& specialityNr) const;
    std::unique_ptr<TBillSet> NewBill() const;
    std::unique_ptr<TBillSet> GetBill(int billId) const;
    std::unique_ptr<TPatientArticleSet> NewPatientArticles() const;
    std::unique_ptr<TPatientArticleSet> GetPatientArticles(int billId) const;
    // Stores the bill with its changed lines (none: nullptr) whole; the bill's id.
    int SaveBill(TBillSet& bill, TPatientArticleSet* patientArticles) const;
    // Deletes the bill with its lines.
    void DeleteBill(int billId) const;
    std::unique_ptr<TReferrals> GetReferral(int referralId) const;
    // The patient's referrals under the agreement dated on the days from fromDate to toDate
    // (their date parts).
    std::unique_ptr<TReferralList> GetReferralList(int patientId, int agreementId, const QDateTime& fromDate,
                                                   const QDateTime& toDate) const;

    // Sorted on SortOrder.
    std::unique_ptr<TPatientGroups> GetPatientGroups() const;
    std::unique_ptr<THealthInsuranceGroups> GetHealthInsuranceGroups() const;
    // The patient's one row of economy data.
    std::unique_ptr<TPatientData> GetPatientData(int patientId) const;
    void SavePatientData(TPatientData& patientData) const;

private:
    FacadeSession m_session;
};

} // namespace qor::economydk
