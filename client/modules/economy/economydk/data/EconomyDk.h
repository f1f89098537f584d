#pragma once

#include "EDkClientFacade.h"
#include "EDkTypedDataSets.h"
#include "FacadeSession.h"

#include <functional>
#include <memory>

namespace qor::economydk {

// The host of the bill validation library: checks a bill and its lines before they are saved,
// telling the user what the library answered; true when the bill may be saved.
class TBillValidationHost {
public:
    virtual ~TBillValidationHost() = default;
    virtual bool Validate(TBillSet& bill, TPatientArticleSet& patientArticles) = 0;
};

// The Danish economy's door to the server for one session: one operation per request, each
// answer wrapped in its typed dataset, owned by the caller.
class TEconomyDk {
public:
    explicit TEconomyDk(FacadeSession session);
    ~TEconomyDk();
    TEconomyDk(TEconomyDk&&) noexcept;

    const FacadeSession& Session() const { return m_session; }

    // Makes the validation host of a facade object; raises with the reason when the library
    // cannot be had. Installed by the library host; returns the maker it replaces.
    using ValidationHostMaker = std::function<std::unique_ptr<TBillValidationHost>(const TEconomyDk&)>;
    static ValidationHostMaker InstallValidationHostMaker(ValidationHostMaker maker);
    // Makes the host when there is none yet; a failure is shown to the user (its text in an
    // error box) and answers false, to be tried again on the next call.
    bool ValidationAvailable();
    // True only when the host is available and accepts the bill.
    bool ValidateBill(TBillSet& bill, TPatientArticleSet& patientArticles);

    // Sorted on ShortName.
    std::unique_ptr<TAgreements> GetAgreements() const;
    // The agreements, on the one asked for when there is one.
    std::unique_ptr<TAgreements> GetAgreement(int agreementId) const;
    // The user's agreements with the user's options, sorted on ShortName.
    std::unique_ptr<TUserAgreements> GetUserAgreements(int userId) const;
    std::unique_ptr<TArticleSet> GetArticles(int articleNr, const QString& inconvenienceCode, const QString& specialityType,
                                             const QString& specialityNr) const;
    std::unique_ptr<TBillSet> NewBill() const;
    std::unique_ptr<TBillSet> GetBill(int billId) const;
    // The bills of the agreement and patient (0: any) from the date part of fromDate (null: any
    // earlier) through the day of toDate, in one of the states flagged (MakeBillStatusFlags).
    std::unique_ptr<TBillList> GetBillList(int agreementId, int patientId, const QDateTime& fromDate, const QDateTime& toDate,
                                           const QList<int>& statusFlags) const;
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
    std::unique_ptr<TReferrals> NewReferral() const;
    // The referral types of the speciality text, sorted on ReferralType.
    std::unique_ptr<TReferralTypes> GetReferralTypes(const QString& speciality) const;
    // Stores the changed referrals; the server's answer, the id of the last one stored.
    int SaveReferrals(TReferrals& referrals) const;
    // False when the server refuses because bills refer to the referral; other errors raise.
    bool DeleteReferral(int referralId) const;

    // The agreement's payments of invoices and of bills, as flagged, dated on the days from
    // fromDate to toDate (their date parts; null: open).
    std::unique_ptr<TPaymentList> GetPaymentList(int agreementId, bool invoices, const QDateTime& fromDate,
                                                 const QDateTime& toDate, bool bills) const;
    std::unique_ptr<TPaymentList> GetPayment(int paymentId) const;

    // The new collective bill of the agreement's bills to be collectively billed on the days
    // from fromDate to toDate (their date parts); its id.
    int CreateCollectiveBill(int agreementId, const QDateTime& fromDate, const QDateTime& toDate) const;
    // Every collective bill of the agreement, created up to twenty years ahead.
    std::unique_ptr<TCollectiveBillSet> GetCollectiveBills(int agreementId) const;
    std::unique_ptr<TCollectiveBillSet> GetCollectiveBill(int collectiveBillId) const;
    struct TCollectiveBillData {
        std::unique_ptr<TCollectiveBillDataBills> bills;
        std::unique_ptr<TPatientArticleSet> patientArticles;
        std::unique_ptr<TArticleCategoryCountBills> categoryCounts;
    };
    TCollectiveBillData GetCollectiveBillData(int collectiveBillId) const;

    std::unique_ptr<TInconvenienceCodes> GetInconvenienceCodes() const;
    std::unique_ptr<TSpecialities> GetAgreementSpecialities(int agreementId) const;
    // The speciality text of the agreement's first speciality; empty for none.
    QString AgreementSpecialityText(int agreementId) const;
    std::unique_ptr<TAgreementUsers> GetAgreementUsers(int agreementId) const;
    // The unit's users, from the frame-set facade.
    std::unique_ptr<TUserData> GetUnitUsers(int unitId) const;
    // Patient-article rows of the price list's articles and their codes for the number or code
    // under the inconvenience code and speciality text. A number or code without "%" or "_" that
    // finds nothing is tried once more with "%" appended; the text that found rows is left in it.
    std::unique_ptr<TPatientArticleSet> FindPatientArticlesByNr(QString& articleNr, const QString& inconvenienceCode,
                                                                const QString& speciality) const;
    std::unique_ptr<TPatientArticleSet> FindPatientArticlesByCode(QString& code, const QString& inconvenienceCode,
                                                                  const QString& speciality) const;
    // Asked once: the caller adds the wildcard it wants.
    std::unique_ptr<TPatientArticleSet> FindPatientArticlesByText(const QString& text, const QString& inconvenienceCode,
                                                                  const QString& speciality) const;
    bool IsPatientCardRegistered(int patientId, const QDateTime& date) const;
    std::unique_ptr<TArticleGroups> GetArticleGroups() const;
    std::unique_ptr<TArticleCategoryCount> GetArticleCategoryCount(int referralId, int billId) const;
    std::unique_ptr<TInvoiceSet> NewInvoice() const;
    std::unique_ptr<TInvoiceSet> GetInvoice(int invoiceId) const;
    std::unique_ptr<TInvoiceBills> NewInvoiceBills() const;
    // Stores the invoice and links the bills' new rows to it (none: nullptr); the invoice's id.
    int SaveInvoice(TInvoiceSet& invoice, TInvoiceBills* invoiceBills) const;
    // The agreement's invoices of the patient and address (0: any), of patients of group "2"
    // (group2Filter 1), of others (-1) or any (0), dated from the date part of fromDate (null: any
    // earlier) through the day of toDate, in one of the states flagged (MakeInvoiceStatusFlags).
    std::unique_ptr<TInvoiceList> GetInvoiceList(int agreementId, int patientId, int addressId, int group2Filter,
                                                 const QDateTime& fromDate, const QDateTime& toDate,
                                                 const QList<int>& statusFlags) const;
    std::unique_ptr<TInvoiceList> GetInvoicesByBillNr(int agreementId, int billNr) const;
    // The address's codes under the organisation type and number code systems; empty for none.
    struct TOrganizationCodeSystems {
        QString organizationType;
        QString organizationNr;
    };
    TOrganizationCodeSystems GetOrganizationCodeSystems(int addressId) const;
    // The active addresses that receive the message type, with their EID.
    std::unique_ptr<TAddressSet> GetMessageReceivers(const QString& messageType) const;
    // The address's contact persons, from the address register.
    std::unique_ptr<TAddressPersons> GetAddressPersons(int addressId) const;
    // Hands an invoice or collective bill message to the server, which sends it from the unit to
    // the address through the billing service; the outbox id. Raises the server's refusal.
    int SendMessage(const QString& messageXml, int addressId, int unitId, int patientId, int receiverPersonId) const;
    std::unique_ptr<TInvoiceList> GetInvoicesByInvoiceNr(int agreementId, int invoiceNr) const;
    // One invoice per patient of the agreement's bills to be invoiced dated on the days from
    // fromDate through toDate; the invoices made.
    std::unique_ptr<TInvoiceList> CreateInvoiceBatch(int agreementId, int responsible, const QDate& invoiceDate,
                                                     const QDate& fromDate, const QDate& toDate) const;
    struct TInvoiceData {
        std::unique_ptr<TInvoiceDataBills> bills;
        // Each line with the EDkInvoiceID of its invoice.
        std::unique_ptr<TPatientArticleSet> patientArticles;
    };
    // The bills and article lines of the invoices, read at once.
    TInvoiceData GetInvoiceData(const QList<int>& invoiceIds) const;
    TInvoiceData GetInvoiceDataById(int invoiceId) const;
    // The bill validation library the server keeps: the fields DLL and Signature of one row, or
    // no row.
    std::unique_ptr<TTypedADODataSet> GetValidationDll() const;
    // withArticles: only the specialities the price list has articles of.
    std::unique_ptr<TSpecialities> GetSpecialities(bool withArticles) const;
    std::unique_ptr<TArticleCodeSet> GetArticleCodes(int articleNr, const QString& inconvenienceCode,
                                                     const QString& specialityType, const QString& specialityNr) const;
    // The articles of the speciality whose number or a code matches the code (trimmed; empty: "%"),
    // sorted on ArticleNr. A code without "%" that finds nothing is tried once more with "%"
    // appended; when that finds rows the code is left so.
    std::unique_ptr<TArticleSet> FindArticles(const QString& specialityType, const QString& specialityNr, QString& code) const;
    std::unique_ptr<TArticleSet> NewArticles() const;
    std::unique_ptr<TArticleCodeSet> NewArticleCodes() const;
    // Store the changed rows; the sets then hold them as stored.
    void SaveArticles(TArticleSet& articles) const;
    void SaveArticleCodes(TArticleCodeSet& articleCodes) const;

    // Sorted on SortOrder.
    std::unique_ptr<TPatientGroups> GetPatientGroups() const;
    std::unique_ptr<THealthInsuranceGroups> GetHealthInsuranceGroups() const;
    // The patient's one row of economy data.
    std::unique_ptr<TPatientData> GetPatientData(int patientId) const;
    void SavePatientData(TPatientData& patientData) const;

private:
    using SearchOp = FacadeOp<EDkClientFacade::ArticleSearchAnswer(QString, QString, QString, QString)>;
    std::unique_ptr<TPatientArticleSet> FindWithRetry(const SearchOp& op, QString& text, const QString& inconvenienceCode,
                                                      const QString& speciality) const;
    std::unique_ptr<TPatientArticleSet> Find(const SearchOp& op, const QString& text, const QString& inconvenienceCode,
                                             const QString& speciality, bool& found) const;

    FacadeSession m_session;
    std::unique_ptr<TBillValidationHost> m_validation;
};

} // namespace qor::economydk
