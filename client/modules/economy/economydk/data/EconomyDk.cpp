/*
 * Fetches and stores the Danish economy data by running facade operations on one session and
 * wrapping the recordsets they return in typed datasets. A reading method gives the caller
 * ownership of the dataset; editing means fetching or creating one, changing its rows and passing
 * it to the matching save method. The article searches combine two recordsets into patient article
 * lines and may widen the search text they were given. Exceptions from a facade call reach the
 * caller, apart from the record-in-use error that DeleteReferral turns into a result. Bill
 * validation works through a host that a maker shared by all instances creates when it is first
 * needed.
 */
#include "EconomyDk.h"

#include "Clock.h"
#include "AddressFacade.h"
#include "DataSet.h"
#include "EDkClientFacade.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "DialogService.h"
#include "Error.h"
#include "FacadeErrors.h"

#include <QCoreApplication>
#include <utility>

namespace qor::economydk {

using namespace EDkClientFacade;

namespace {

// A local static is constructed on first use, so a maker can be installed even while other static
// objects are being initialised. It starts empty and is shared by all TEconomyDk objects. Access
// is not locked, so install the maker before several threads use it.
TEconomyDk::ValidationHostMaker& ValidationHostMakerSlot()
{
    static TEconomyDk::ValidationHostMaker maker;
    return maker;
}

} // namespace

TEconomyDk::TEconomyDk(FacadeSession session) : m_session(std::move(session)) {}

TEconomyDk::~TEconomyDk() = default;

// Takes the session and an existing validation host along. The host was made with a reference to
// the source object, so if the maker's host keeps that reference, move before the first
// validation.
TEconomyDk::TEconomyDk(TEconomyDk&&) noexcept = default;

TEconomyDk::ValidationHostMaker TEconomyDk::InstallValidationHostMaker(ValidationHostMaker maker)
{
    // Returning the previous maker lets a caller replace it for a while and put it back
    // afterwards. Hosts that already exist are not affected, and installing an empty maker makes
    // validation unavailable for objects without a host.
    return std::exchange(ValidationHostMakerSlot(), std::move(maker));
}

// Creates the validation host on the first call and keeps it. A failure is shown to the user here
// and is not remembered, so the next call tries again and may show the message again; do not use
// this as a silent test.
bool TEconomyDk::ValidationAvailable()
{
    if (m_validation)
        return true;
    try {
        const ValidationHostMaker& maker = ValidationHostMakerSlot();
        // Calling an empty std::function would throw with a message of no use to the user, so the
        // missing maker is reported with a text of its own.
        if (!maker)
            throw Exception(QCoreApplication::translate("TEconomyDk", "Dll for validation of bill is missing"));
        // If the maker throws, the assignment does not take place and m_validation stays null,
        // which is what makes a later retry possible.
        m_validation = maker(*this);
    } catch (const std::exception& error) {
        Dialogs().ShowMessage(
            {.caption = QString(), .text = QString::fromUtf8(error.what()), .type = MsgDlgType::mtError, .buttons = mbOK});
    }
    // Also false when the maker returned null without throwing; in that case no message has been
    // shown.
    return m_validation != nullptr;
}

bool TEconomyDk::ValidateBill(TBillSet& bill, TPatientArticleSet& patientArticles)
{
    // The order matters: the left side creates the host that the right side dereferences. False
    // can mean that validation is unavailable or that the host turned the bill down, and the
    // result does not tell which.
    return ValidationAvailable() && m_validation->Validate(bill, patientArticles);
}

std::unique_ptr<TAgreements> TEconomyDk::GetAgreements() const
{
    // The operation must be qualified with EDkClientFacade although the namespace is opened above.
    // Inside a member function the bare name finds the member GetAgreements first. This applies
    // wherever a method shares its operation's name.
    auto agreements = std::make_unique<TAgreements>(FacadeProxy::Call(m_session, EDkClientFacade::GetAgreements));
    agreements->SortByShortName();
    return agreements;
}

// Returns the whole sorted list with the cursor moved to the asked agreement, not a set of one
// row. Code that loops over the result or calls First() leaves that agreement.
std::unique_ptr<TAgreements> TEconomyDk::GetAgreement(int agreementId) const
{
    auto agreements = GetAgreements();
    // Has to come after the sorting in GetAgreements so that it is the last step to move the
    // cursor. Its result is not passed on, so a caller unsure of the id should compare AgreementID
    // of the current row.
    agreements->LocateAgreement(agreementId);
    return agreements;
}

std::unique_ptr<TUserAgreements> TEconomyDk::GetUserAgreements(int userId) const
{
    auto agreements = std::make_unique<TUserAgreements>(FacadeProxy::Call(m_session, EDkClientFacade::GetUserAgreements, userId));
    agreements->SortByShortName();
    return agreements;
}

std::unique_ptr<TArticleSet> TEconomyDk::GetArticles(int articleNr, const QString& inconvenienceCode,
                                                     const QString& specialityType, const QString& specialityNr) const
{
    // This method takes speciality type before number, but the facade call takes number before
    // type. Both are texts, so an exchange of the two would compile.
    return std::make_unique<TArticleSet>(
        FacadeProxy::Call(m_session, EDkClientFacade::GetArticles, articleNr, inconvenienceCode, specialityNr, specialityType));
}

std::unique_ptr<TBillSet> TEconomyDk::NewBill() const
{
    return std::make_unique<TBillSet>(FacadeProxy::Call(m_session, EDkClientFacade::NewBill));
}

std::unique_ptr<TBillSet> TEconomyDk::GetBill(int billId) const
{
    return std::make_unique<TBillSet>(FacadeProxy::Call(m_session, EDkClientFacade::GetBill, billId));
}

std::unique_ptr<TBillList> TEconomyDk::GetBillList(int agreementId, int patientId, const QDateTime& fromDate,
                                                   const QDateTime& toDate, const QList<int>& statusFlags) const
{
    // The times of day are dropped and the end moves one day on: a range of 1 to 31 March is sent
    // as 1 March and 1 April. An invalid toDate stays invalid, since QDate::addDays does not
    // change that. The status flags count by position, in the order MakeBillStatusFlags gives
    // them.
    return std::make_unique<TBillList>(FacadeProxy::Call(m_session, EDkClientFacade::GetBillList, agreementId, patientId,
                                                         fromDate.date(), toDate.date().addDays(1), statusFlags));
}

std::unique_ptr<TPatientArticleSet> TEconomyDk::NewPatientArticles() const
{
    return std::make_unique<TPatientArticleSet>(FacadeProxy::Call(m_session, EDkClientFacade::NewPatientArticles));
}

std::unique_ptr<TPatientArticleSet> TEconomyDk::GetPatientArticles(int billId) const
{
    return std::make_unique<TPatientArticleSet>(FacadeProxy::Call(m_session, EDkClientFacade::GetPatientArticles, billId));
}

int TEconomyDk::SaveBill(TBillSet& bill, TPatientArticleSet* patientArticles) const
{
    // The facade call takes a recordset and not a pointer, so a null patientArticles is replaced
    // by this empty one. It must be a named object: both branches of the conditional are then
    // references to a DataSet and no copy is made. AcceptChanges is not called here, unlike in
    // SaveReferrals.
    DataSet none;
    return FacadeProxy::Call(m_session, EDkClientFacade::SaveBill, bill.Rows(), patientArticles ? patientArticles->Rows() : none);
}

// Deletion is an edit followed by a save: the bill is fetched, its row is marked as deleted and
// the change is sent. The id must belong to an existing bill, as the answer is not tested for
// being empty.
void TEconomyDk::DeleteBill(int billId) const
{
    const auto bill = GetBill(billId);
    // Delete works on the current row, so the cursor is placed first.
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
    // The end date is sent as given, without the extra day that GetBillList and GetInvoiceList
    // add. Keep this difference in mind when copying a call from one to the other.
    return std::make_unique<TReferralList>(
        FacadeProxy::Call(m_session, EDkClientFacade::GetReferralList, patientId, agreementId, fromDate.date(), toDate.date()));
}

std::unique_ptr<TReferrals> TEconomyDk::NewReferral() const
{
    return std::make_unique<TReferrals>(FacadeProxy::Call(m_session, EDkClientFacade::NewReferral));
}

std::unique_ptr<TReferralTypes> TEconomyDk::GetReferralTypes(const QString& speciality) const
{
    // The caller passes the speciality as one text; it is split into number and type here, in the
    // order the call expects.
    auto types = std::make_unique<TReferralTypes>(FacadeProxy::Call(m_session, EDkClientFacade::GetReferralTypes,
                                                                    SpecialityNrOf(speciality), SpecialityTypeOf(speciality)));
    types->SortByReferralType();
    return types;
}

int TEconomyDk::SaveReferrals(TReferrals& referrals) const
{
    const int answer = FacadeProxy::Call(m_session, EDkClientFacade::SaveReferrals, referrals.Rows());
    // Must follow the call. If the save throws, this line is not reached and the rows keep their
    // pending changes, so the caller can correct them and save again.
    referrals.Rows().AcceptChanges();
    return answer;
}

// Returns false when the referral is still in use and therefore was not deleted. Other errors are
// thrown on, so false has this one meaning.
bool TEconomyDk::DeleteReferral(int referralId) const
{
    const auto referral = GetReferral(referralId);
    referral->Rows().First();
    referral->Rows().Delete();
    try {
        SaveReferrals(*referral);
    } catch (const EOleException& error) {
        // The code carried by the exception has to be converted by FacadeErrorCode before it can
        // be compared with the facade's own constants.
        if (FacadeErrorCode(error.ErrorCode()) == EDkClientFacade::kRecordInUseCode)
            return false;
        // A bare throw passes on the original exception object; throwing the variable would make a
        // copy cut down to EOleException.
        throw;
    }
    return true;
}

std::unique_ptr<TPaymentList> TEconomyDk::GetPaymentList(int agreementId, bool invoices, const QDateTime& fromDate,
                                                         const QDateTime& toDate, bool bills) const
{
    // The two bools stand on either side of the dates, invoices before and bills after. Exchanging
    // them compiles and asks for the wrong kind of payment.
    return std::make_unique<TPaymentList>(FacadeProxy::Call(m_session, EDkClientFacade::GetPaymentList, agreementId, invoices,
                                                            fromDate.date(), toDate.date(), bills));
}

std::unique_ptr<TPaymentList> TEconomyDk::GetPayment(int paymentId) const
{
    return std::make_unique<TPaymentList>(FacadeProxy::Call(m_session, EDkClientFacade::GetPayment, paymentId));
}

int TEconomyDk::CreateCollectiveBill(int agreementId, const QDateTime& fromDate, const QDateTime& toDate) const
{
    // The facade wants the dates first and the agreement last, the reverse of this method's own
    // order.
    return FacadeProxy::Call(m_session, EDkClientFacade::CreateCollectiveBill, fromDate.date(), toDate.date(), agreementId);
}

std::unique_ptr<TCollectiveBillSet> TEconomyDk::GetCollectiveBills(int agreementId) const
{
    constexpr int kYearsAhead = 20;
    // Asks with a null start date and an end 20 years from today, so that collective bills dated
    // in the future are asked for too.
    return std::make_unique<TCollectiveBillSet>(
        FacadeProxy::Call(m_session, EDkClientFacade::GetCollectiveBills, agreementId, QDate(), Today().addYears(kYearsAhead)));
}

std::unique_ptr<TCollectiveBillSet> TEconomyDk::GetCollectiveBill(int collectiveBillId) const
{
    return std::make_unique<TCollectiveBillSet>(
        FacadeProxy::Call(m_session, EDkClientFacade::GetCollectiveBill, collectiveBillId));
}

TEconomyDk::TCollectiveBillData TEconomyDk::GetCollectiveBillData(int collectiveBillId) const
{
    // The three recordsets are told apart by position alone: bills, patient article lines, then
    // category counts. They have to be moved into their wrappers because the names bound here are
    // lvalues and each recordset gets a single owner.
    auto [bills, lines, counts] = FacadeProxy::Call(m_session, EDkClientFacade::GetCollectiveBillData, collectiveBillId);
    // The three parts belong together through EDkBillID, which lines and counts carry for each
    // row. To show one bill, filter both by its id.
    return {std::make_unique<TCollectiveBillDataBills>(std::move(bills)), std::make_unique<TPatientArticleSet>(std::move(lines)),
            std::make_unique<TArticleCategoryCountBills>(std::move(counts))};
}

std::unique_ptr<TInconvenienceCodes> TEconomyDk::GetInconvenienceCodes() const
{
    return std::make_unique<TInconvenienceCodes>(FacadeProxy::Call(m_session, EDkClientFacade::GetInconvenienceCodes));
}

std::unique_ptr<TSpecialities> TEconomyDk::GetAgreementSpecialities(int agreementId) const
{
    return std::make_unique<TSpecialities>(FacadeProxy::Call(m_session, EDkClientFacade::GetAgreementSpecialities, agreementId));
}

QString TEconomyDk::AgreementSpecialityText(int agreementId) const
{
    const auto specialities = GetAgreementSpecialities(agreementId);
    // An empty answer has no row to read from, so it is answered with an empty text before the
    // cursor is moved.
    if (specialities->Rows().IsEmpty())
        return {};
    // With several specialities the first row wins, in the order the facade delivers them; no
    // sorting is applied here.
    specialities->Rows().First();
    return specialities->SpecialityText();
}

std::unique_ptr<TAgreementUsers> TEconomyDk::GetAgreementUsers(int agreementId) const
{
    return std::make_unique<TAgreementUsers>(FacadeProxy::Call(m_session, EDkClientFacade::GetAgreementUsers, agreementId));
}

std::unique_ptr<TUserData> TEconomyDk::GetUnitUsers(int unitId) const
{
    // This operation comes from FrameSetFacade, not from the economy facade, but its answer is
    // read through the same TUserData columns.
    return std::make_unique<TUserData>(FacadeProxy::Call(m_session, FrameSetFacade::GetUnitUsers, unitId));
}

std::unique_ptr<TPatientArticleSet> TEconomyDk::Find(const SearchOp& op, const QString& text, const QString& inconvenienceCode,
                                                     const QString& speciality, bool& found) const
{
    // The callers pass different search operations with the same parameters and the same pair of
    // answers: articles first, their codes second.
    auto [articleRows, codeRows] = FacadeProxy::Call(m_session, op, text, inconvenienceCode, SpecialityNrOf(speciality),
                                                     SpecialityTypeOf(speciality));
    TArticleSet articles(std::move(articleRows));
    TArticleCodeSet codes(std::move(codeRows));
    // Tells whether articles matched, not whether there are lines. An article without a code gives
    // no line, so found can be true while the returned set is empty, and FindWithRetry then does
    // not widen the search.
    found = !articles.Rows().IsEmpty();
    // The target recordset comes from a facade call of its own, so each Find makes two calls and a
    // search that is retried makes four.
    auto lines = NewPatientArticles();
    ArticlesToPatientArticles(articles, codes, *lines);
    return lines;
}

// Searches for the text as given and, if no article matches, once more with "%" appended. The text
// is both input and output: "21" becomes "21%" when the wider search finds something and stays
// "21" when both searches fail, so the caller can show what was really searched for.
std::unique_ptr<TPatientArticleSet> TEconomyDk::FindWithRetry(const SearchOp& op, QString& text, const QString& inconvenienceCode,
                                                              const QString& speciality) const
{
    bool found = false;
    auto lines = Find(op, text, inconvenienceCode, speciality, found);
    // A text with a wildcard is not widened again; the user has already chosen how wide to search.
    if (found || HasWildcard(text))
        return lines;
    const QString widened = text + QLatin1Char('%');
    lines = Find(op, widened, inconvenienceCode, speciality, found);
    if (found)
        text = widened;
    return lines;
}

std::unique_ptr<TPatientArticleSet> TEconomyDk::FindPatientArticlesByNr(QString& articleNr, const QString& inconvenienceCode,
                                                                        const QString& speciality) const
{
    return FindWithRetry(EDkClientFacade::FindPatientArticlesByNr, articleNr, inconvenienceCode, speciality);
}

std::unique_ptr<TPatientArticleSet> TEconomyDk::FindPatientArticlesByCode(QString& code, const QString& inconvenienceCode,
                                                                          const QString& speciality) const
{
    return FindWithRetry(EDkClientFacade::FindPatientArticlesByCode, code, inconvenienceCode, speciality);
}

std::unique_ptr<TPatientArticleSet> TEconomyDk::FindPatientArticlesByText(const QString& text, const QString& inconvenienceCode,
                                                                          const QString& speciality) const
{
    // Find needs a variable to report into, but the outcome is not used: a search by text is not
    // repeated, which is why text can be const here.
    bool found = false;
    return Find(EDkClientFacade::FindPatientArticlesByText, text, inconvenienceCode, speciality, found);
}

bool TEconomyDk::IsPatientCardRegistered(int patientId, const QDateTime& date) const
{
    // Passes the full date and time, where the list methods cut theirs down to the date.
    return FacadeProxy::Call(m_session, EDkClientFacade::IsPatientCardRegistered, patientId, date);
}

std::unique_ptr<TArticleGroups> TEconomyDk::GetArticleGroups() const
{
    return std::make_unique<TArticleGroups>(FacadeProxy::Call(m_session, EDkClientFacade::GetArticleGroups));
}

std::unique_ptr<TArticleCategoryCount> TEconomyDk::GetArticleCategoryCount(int referralId, int billId) const
{
    return std::make_unique<TArticleCategoryCount>(
        FacadeProxy::Call(m_session, EDkClientFacade::GetArticleCategoryCount, referralId, billId));
}

std::unique_ptr<TInvoiceSet> TEconomyDk::NewInvoice() const
{
    return std::make_unique<TInvoiceSet>(FacadeProxy::Call(m_session, EDkClientFacade::NewInvoice));
}

TEconomyDk::TOrganizationCodeSystems TEconomyDk::GetOrganizationCodeSystems(int addressId) const
{
    const FacadeDataSet answer = FacadeProxy::Call(m_session, EDkClientFacade::GetOrganizationCodeSystems, addressId);
    answer->First();
    // With no row to read, both code systems are returned as empty texts.
    if (answer->Eof())
        return {};
    // The order, type before number, has to match the members of TOrganizationCodeSystems. Both
    // are texts, so the compiler would accept them the other way round.
    return {answer->FieldByName(QStringLiteral("OrganizationTypeCodeSys")).AsString(),
            answer->FieldByName(QStringLiteral("OrganizationNrCodeSys")).AsString()};
}

std::unique_ptr<TAddressSet> TEconomyDk::GetMessageReceivers(const QString& messageType) const
{
    return std::make_unique<TAddressSet>(FacadeProxy::Call(m_session, EDkClientFacade::GetMessageReceivers, messageType));
}

std::unique_ptr<TAddressPersons> TEconomyDk::GetAddressPersons(int addressId) const
{
    return std::make_unique<TAddressPersons>(FacadeProxy::Call(m_session, AddressFacade::GetAddressPersons, addressId));
}

int TEconomyDk::SendMessage(const QString& messageXml, int addressId, int unitId, int patientId, int receiverPersonId) const
{
    // Four ints follow each other here, so their order is the one thing that separates address,
    // unit, patient and receiver.
    return FacadeProxy::Call(m_session, EDkClientFacade::SendMessage, messageXml, addressId, unitId, patientId, receiverPersonId);
}

std::unique_ptr<TInvoiceSet> TEconomyDk::GetInvoice(int invoiceId) const
{
    return std::make_unique<TInvoiceSet>(FacadeProxy::Call(m_session, EDkClientFacade::GetInvoice, invoiceId));
}

std::unique_ptr<TInvoiceBills> TEconomyDk::NewInvoiceBills() const
{
    return std::make_unique<TInvoiceBills>(FacadeProxy::Call(m_session, EDkClientFacade::NewInvoiceBills));
}

int TEconomyDk::SaveInvoice(TInvoiceSet& invoice, TInvoiceBills* invoiceBills) const
{
    // Serves a null invoiceBills in the way described in SaveBill. Passing null saves the invoice
    // without sending any rows that tie bills to it.
    DataSet none;
    return FacadeProxy::Call(m_session, EDkClientFacade::SaveInvoice, invoice.Rows(), invoiceBills ? invoiceBills->Rows() : none);
}

std::unique_ptr<TInvoiceList> TEconomyDk::GetInvoiceList(int agreementId, int patientId, int addressId, int group2Filter,
                                                         const QDateTime& fromDate, const QDateTime& toDate,
                                                         const QList<int>& statusFlags) const
{
    // Adds a day to the end date as GetBillList does, so 31 December is sent as 1 January. The
    // flags here are the three of MakeInvoiceStatusFlags, not the five used for bills.
    return std::make_unique<TInvoiceList>(FacadeProxy::Call(m_session, EDkClientFacade::GetInvoiceList, agreementId, patientId,
                                                            addressId, group2Filter, fromDate.date(), toDate.date().addDays(1),
                                                            statusFlags));
}

std::unique_ptr<TInvoiceList> TEconomyDk::GetInvoicesByBillNr(int agreementId, int billNr) const
{
    return std::make_unique<TInvoiceList>(
        FacadeProxy::Call(m_session, EDkClientFacade::GetInvoicesByBillNr, agreementId, billNr));
}

TEconomyDk::TInvoiceData TEconomyDk::GetInvoiceData(const QList<int>& invoiceIds) const
{
    auto [bills, lines] = FacadeProxy::Call(m_session, EDkClientFacade::GetInvoiceData, invoiceIds);
    return {std::make_unique<TInvoiceDataBills>(std::move(bills)), std::make_unique<TPatientArticleSet>(std::move(lines))};
}

TEconomyDk::TInvoiceData TEconomyDk::GetInvoiceDataById(int invoiceId) const
{
    // The braces make a list with the id as its one element: for 42 the list is [42], and not a
    // list of 42 elements.
    return GetInvoiceData({invoiceId});
}

std::unique_ptr<TInvoiceList> TEconomyDk::GetInvoicesByInvoiceNr(int agreementId, int invoiceNr) const
{
    // Searches by InvoiceNr within an agreement, not by EDkInvoiceID, and gives a list that can
    // hold none, one or several invoices.
    return std::make_unique<TInvoiceList>(
        FacadeProxy::Call(m_session, EDkClientFacade::GetInvoicesByInvoiceNr, agreementId, invoiceNr));
}

std::unique_ptr<TInvoiceList> TEconomyDk::CreateInvoiceBatch(int agreementId, int responsible, const QDate& invoiceDate,
                                                             const QDate& fromDate, const QDate& toDate) const
{
    // The dates are already plain QDates and are passed as given, without an added day.
    return std::make_unique<TInvoiceList>(FacadeProxy::Call(m_session, EDkClientFacade::CreateInvoiceBatch, agreementId,
                                                            responsible, invoiceDate, fromDate, toDate));
}

std::unique_ptr<TTypedADODataSet> TEconomyDk::GetValidationDll() const
{
    // Uses the base class directly, so no typed field constants are available; callers read the
    // columns by name through Rows().
    return std::make_unique<TTypedADODataSet>(FacadeProxy::Call(m_session, EDkClientFacade::GetValidationDll));
}

std::unique_ptr<TSpecialities> TEconomyDk::GetSpecialities(bool withArticles) const
{
    return std::make_unique<TSpecialities>(FacadeProxy::Call(m_session, EDkClientFacade::GetSpecialities, withArticles));
}

std::unique_ptr<TArticleCodeSet> TEconomyDk::GetArticleCodes(int articleNr, const QString& inconvenienceCode,
                                                             const QString& specialityType, const QString& specialityNr) const
{
    // Exchanges speciality type and number for the facade in the same way as GetArticles.
    return std::make_unique<TArticleCodeSet>(FacadeProxy::Call(m_session, EDkClientFacade::GetArticleCodes, articleNr,
                                                               inconvenienceCode, specialityNr, specialityType));
}

// Finds articles by code and may widen the search once. For " 21 " it asks for "21" and, if that
// is empty, for "21%"; code becomes "21%" when the second search finds rows. Otherwise code is
// left as the caller wrote it, spaces included. Type and number go to the facade in this method's
// own order, unlike in GetArticles.
std::unique_ptr<TArticleSet> TEconomyDk::FindArticles(const QString& specialityType, const QString& specialityNr,
                                                      QString& code) const
{
    const QString trimmed = code.trimmed();
    // A blank code asks for all articles of the speciality.
    const QString asked = trimmed.isEmpty() ? QStringLiteral("%") : trimmed;
    auto articles = std::make_unique<TArticleSet>(
        FacadeProxy::Call(m_session, EDkClientFacade::FindArticles, specialityType, specialityNr, asked));
    // No second search for a blank code, which was already asked as "%", nor for a code that has a
    // wildcard of its own.
    if (articles->Rows().IsEmpty() && !code.contains(QLatin1Char('%')) && !trimmed.isEmpty()) {
        const QString extended = trimmed + QLatin1Char('%');
        articles = std::make_unique<TArticleSet>(
            FacadeProxy::Call(m_session, EDkClientFacade::FindArticles, specialityType, specialityNr, extended));
        if (!articles->Rows().IsEmpty())
            code = extended;
    }
    // Done after the retry so that whichever answer is returned gets sorted.
    articles->Rows().SetSort(QStringLiteral("ArticleNr"));
    return articles;
}

std::unique_ptr<TArticleSet> TEconomyDk::NewArticles() const
{
    return std::make_unique<TArticleSet>(FacadeProxy::Call(m_session, EDkClientFacade::NewArticles));
}

std::unique_ptr<TArticleCodeSet> TEconomyDk::NewArticleCodes() const
{
    return std::make_unique<TArticleCodeSet>(FacadeProxy::Call(m_session, EDkClientFacade::NewArticleCodes));
}

void TEconomyDk::SaveArticles(TArticleSet& articles) const
{
    FacadeProxy::Call(m_session, EDkClientFacade::SaveArticles, articles.Rows());
    articles.Rows().AcceptChanges();
}

void TEconomyDk::SaveArticleCodes(TArticleCodeSet& articleCodes) const
{
    // Articles and their codes are saved by separate calls, so one can succeed while the other
    // fails. A caller that changes both has to handle each outcome.
    FacadeProxy::Call(m_session, EDkClientFacade::SaveArticleCodes, articleCodes.Rows());
    articleCodes.Rows().AcceptChanges();
}

std::unique_ptr<TPatientGroups> TEconomyDk::GetPatientGroups() const
{
    auto groups = std::make_unique<TPatientGroups>(FacadeProxy::Call(m_session, EDkClientFacade::GetPatientGroups));
    // Sorted here, while GetHealthInsuranceGroups returns its rows in the order the facade gives
    // them.
    groups->SortBySortOrder();
    return groups;
}

std::unique_ptr<THealthInsuranceGroups> TEconomyDk::GetHealthInsuranceGroups() const
{
    return std::make_unique<THealthInsuranceGroups>(FacadeProxy::Call(m_session, EDkClientFacade::GetHealthInsuranceGroups));
}

std::unique_ptr<TPatientData> TEconomyDk::GetPatientData(int patientId) const
{
    return std::make_unique<TPatientData>(FacadeProxy::Call(m_session, EDkClientFacade::GetPatientData, patientId));
}

void TEconomyDk::SavePatientData(TPatientData& patientData) const
{
    FacadeProxy::Call(m_session, EDkClientFacade::SavePatientData, patientData.Rows());
    // Marks the rows as saved, so that saving the same object again starts from a state without
    // pending changes.
    patientData.Rows().AcceptChanges();
}

} // namespace qor::economydk
