/*
 * Sends the economy module's requests to the server through FacadeProxy with the session held by
 * the object, and wraps each returned dataset in its typed class. Nothing is cached: a repeated
 * call asks the server again and returns a separate object. Changes travel the other way as the
 * rows of a typed dataset, so edits and deletions are made on the rows first and take effect on
 * the server only with the save.
 */
#include "EconomyDk.h"

#include "DataSet.h"
#include "EDkClientFacade.h"
#include "FacadeProxy.h"

namespace qor::economydk {

using namespace EDkClientFacade;

std::unique_ptr<TAgreements> TEconomyDk::GetAgreements() const
{
    auto agreements = std::make_unique<TAgreements>(FacadeProxy::Call(m_session, EDkClientFacade::GetAgreements));
    agreements->SortByShortName();
    return agreements;
}

std::unique_ptr<TAgreements> TEconomyDk::GetAgreement(int agreementId) const
{
    // Fetches and sorts the whole list and then moves to the agreement, so the caller also
    // receives all the others. Code that walks the rows from First will leave the located one.
    auto agreements = GetAgreements();
    agreements->LocateAgreement(agreementId);
    return agreements;
}

std::unique_ptr<TUserAgreements> TEconomyDk::GetUserAgreements(int userId) const
{
    auto agreements =
        std::make_unique<TUserAgreements>(FacadeProxy::Call(m_session, EDkClientFacade::GetUserAgreements, userId));
    // Sorted after the fetch, so callers that show the rows in order, such as a list per
    // agreement, need no sort of their own.
    agreements->SortByShortName();
    return agreements;
}

std::unique_ptr<TArticleSet> TEconomyDk::GetArticles(int articleNr, const QString& inconvenienceCode,
                                                     const QString& specialityType, const QString& specialityNr) const
{
    // The number is passed ahead of the type here, the reverse of this method's own parameters.
    // Both are strings, so the compiler would not notice a swap.
    return std::make_unique<TArticleSet>(FacadeProxy::Call(m_session, EDkClientFacade::GetArticles, articleNr,
                                                           inconvenienceCode, specialityNr, specialityType));
}

std::unique_ptr<TBillSet> TEconomyDk::NewBill() const
{
    return std::make_unique<TBillSet>(FacadeProxy::Call(m_session, EDkClientFacade::NewBill));
}

std::unique_ptr<TBillSet> TEconomyDk::GetBill(int billId) const
{
    return std::make_unique<TBillSet>(FacadeProxy::Call(m_session, EDkClientFacade::GetBill, billId));
}

std::unique_ptr<TPatientArticleSet> TEconomyDk::NewPatientArticles() const
{
    return std::make_unique<TPatientArticleSet>(FacadeProxy::Call(m_session, EDkClientFacade::NewPatientArticles));
}

std::unique_ptr<TPatientArticleSet> TEconomyDk::GetPatientArticles(int billId) const
{
    return std::make_unique<TPatientArticleSet>(
        FacadeProxy::Call(m_session, EDkClientFacade::GetPatientArticles, billId));
}

int TEconomyDk::SaveBill(TBillSet& bill, TPatientArticleSet* patientArticles) const
{
    // Takes the place of the lines when there are none, because the request is always given a
    // second dataset. It must outlive the call.
    DataSet none;
    // The rows are not accepted here, unlike in SavePatientData; a caller that keeps the dataset
    // still holds its changes as pending.
    return FacadeProxy::Call(m_session, EDkClientFacade::SaveBill, bill.Rows(),
                             patientArticles ? patientArticles->Rows() : none);
}

void TEconomyDk::DeleteBill(int billId) const
{
    const auto bill = GetBill(billId);
    // Delete works on the current row, so the dataset is put on the bill first. The deletion
    // reaches the server only with SaveBill, which is given no lines.
    bill->Rows().First();
    bill->Rows().Delete();
    SaveBill(*bill, nullptr);
}

std::unique_ptr<TReferrals> TEconomyDk::GetReferral(int referralId) const
{
    return std::make_unique<TReferrals>(FacadeProxy::Call(m_session, EDkClientFacade::GetReferral, referralId));
}

std::unique_ptr<TReferralList> TEconomyDk::GetReferralList(int patientId, int agreementId, const QDateTime& fromDate,
                                                           const QDateTime& toDate) const
{
    // Times are cut off: a toDate of 3 May 08:00 is sent as 3 May.
    return std::make_unique<TReferralList>(FacadeProxy::Call(m_session, EDkClientFacade::GetReferralList, patientId,
                                                             agreementId, fromDate.date(), toDate.date()));
}

std::unique_ptr<TPatientGroups> TEconomyDk::GetPatientGroups() const
{
    auto groups = std::make_unique<TPatientGroups>(FacadeProxy::Call(m_session, EDkClientFacade::GetPatientGroups));
    // Sorted on the client, as the agreements are, so the order doesn't depend on how the answer
    // arrives.
    groups->SortBySortOrder();
    return groups;
}

std::unique_ptr<THealthInsuranceGroups> TEconomyDk::GetHealthInsuranceGroups() const
{
    return std::make_unique<THealthInsuranceGroups>(
        FacadeProxy::Call(m_session, EDkClientFacade::GetHealthInsuranceGroups));
}

std::unique_ptr<TPatientData> TEconomyDk::GetPatientData(int patientId) const
{
    return std::make_unique<TPatientData>(FacadeProxy::Call(m_session, EDkClientFacade::GetPatientData, patientId));
}

void TEconomyDk::SavePatientData(TPatientData& patientData) const
{
    FacadeProxy::Call(m_session, EDkClientFacade::SavePatientData, patientData.Rows());
    // Must follow the call: if the save throws, the changes are still pending and can be saved
    // again. After it the rows count as unchanged, so a later save doesn't repeat them.
    patientData.Rows().AcceptChanges();
}

} // namespace qor::economydk
