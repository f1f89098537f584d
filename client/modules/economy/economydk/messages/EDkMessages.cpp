/*
 * Turns the current rows of the economy datasets into plain message structures and these into the
 * XML of a collective bill or an invoice. Both builders share one conversion of a bill, which
 * collects the patient, the speciality and the reimbursed lines; the collective bill then adds
 * patient groups and article categories. The helpers work on the caller's datasets and share their
 * current rows, so moving a dataset changes what the next read returns.
 */
#include "EDkMessages.h"

#include "DataSet.h"
#include "QorMessage.h"
#include "ZVPatient.h"

namespace qor::economydk {

namespace {

using namespace QorMessage;

// Drops the time of day: 3 December 2026 14:30 becomes 3 December 2026. An invalid moment gives a
// null date.
QDate DateOf(const QDateTime& moment)
{
    return moment.isValid() ? moment.date() : QDate();
}

// Reads the agreement's current row and does not locate one itself.
DkAgreement AgreementOf(const TAgreements& agreement)
{
    return {.agreementName = agreement.Get(TAgreements::Name),
            .agreementShortName = agreement.DisplayName(),
            .agreementNo = agreement.Get(TAgreements::AgreementNr),
            .paymentNo = agreement.Get(TAgreements::PaymentNr),
            .accountNo = agreement.Get(TAgreements::AccountNr),
            .organizationType = agreement.Get(TAgreements::OrganizationType),
            .organizationNo = agreement.Get(TAgreements::OrganizationNumber)};
}

// Reads the current row of the set, which the caller moves. The fee is the stored patient fee,
// while feeIncludingTax comes from a method of the set.
DkArticleLine ArticleLineOf(const TPatientArticleSet& line)
{
    return {.articleGroup = CodeCharText(line.Get(TPatientArticleSet::ArticleGroup)),
            .articleNo = line.Get(TPatientArticleSet::ArticleNr),
            .inconvenienceCode = line.Get(TPatientArticleSet::InconvenienceCode),
            .mainArticle = line.Get(TPatientArticleSet::MainArticle),
            .text = line.Get(TPatientArticleSet::ArticleText),
            .dateTime = line.Get(TPatientArticleSet::DataDate),
            .quantity = static_cast<float>(line.Get(TPatientArticleSet::Quantity)),
            .reimbursement = line.Get(TPatientArticleSet::Reimbursement),
            .fee = line.Get(TPatientArticleSet::PatientFee),
            .taxPercentage = line.Get(TPatientArticleSet::TaxPercentage),
            .feeIncludingTax = line.ChargedFeeIncludingTax(),
            .specialityType = line.Get(TPatientArticleSet::SpecialityTypeCollectiveBill),
            .specialityNo = line.Get(TPatientArticleSet::SpecialityNrCollectiveBill)};
}

// The bill's reimbursed lines, the filter switched off again.
QList<DkArticleLine> ReimbursedLines(int billId, TPatientArticleSet& patientArticles)
{
    QList<DkArticleLine> lines;
    patientArticles.FilterReimbursedOfBill(billId);
    // This is the dataset ArticleLineOf reads through patientArticles, so each Next here changes
    // the line it converts.
    DataSet& rows = patientArticles.Rows();
    for (rows.First(); !rows.Eof(); rows.Next())
        lines << ArticleLineOf(patientArticles);
    // The set is shared by all bills of a message and belongs to the caller; a filter left on
    // would hide the other bills' lines.
    rows.SetFiltered(false);
    return lines;
}

QList<DkArticleCount> CategoriesOf(int billId, TArticleCategoryCountBills& categoryCounts)
{
    QList<DkArticleCount> categories;
    categoryCounts.FilterByBillIdAndNotEmpty(billId);
    DataSet& rows = categoryCounts.Rows();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const QString category = CodeCharText(categoryCounts.Get(TArticleCategoryCountBills::ArticleCategory));
        // Codes that are empty or only blanks as text are left out, even if the row has a count.
        // The category itself is stored untrimmed.
        if (!category.trimmed().isEmpty())
            categories.append({category, categoryCounts.Get(TArticleCategoryCountBills::ArticleCount)});
    }
    rows.SetFiltered(false);
    return categories;
}

// The bill of the current row with its patient and reimbursed lines.
DkBill BillOf(const WithPatient<TBillSet>& bills, TPatientArticleSet& patientArticles)
{
    // One text holds both parts of the speciality; type and number are taken from it separately
    // below.
    const QString speciality = bills.SpecialityText();
    const TPatientSet patient = bills.Patient();
    // Serves only to split the stored name into first and last name for the message.
    TZVPatient names;
    names.SetName(patient.Get(TPatientSet::Name));
    names.SetNMark(patient.Get(TPatientSet::NMark));
    DkBill bill{.billNo = bills.BillID(),
                .billDate = DateOf(bills.Get(TBillSet::BillDate)),
                .inconvenienceCode = bills.Get(TBillSet::InconvenienceCode),
                .specialityType = SpecialityTypeOf(speciality),
                .specialityNo = SpecialityNrOf(speciality),
                .statisticValue = bills.Get(TBillSet::StatisticValue),
                .referralDate = DateOf(bills.Get(TBillSet::ReferralDate)),
                .referralType = CodeCharText(bills.Get(TBillSet::ReferralType)),
                .referralAgreementNo = bills.Get(TBillSet::ReferralAgreementNr),
                .codeNumber = patient.Get(TPatientSet::CodeNumber),
                .sex = CodeCharText(patient.Get(TPatientSet::Sex)),
                .birthDate = DateOf(patient.Get(TPatientSet::BirthDate)),
                .firstName = names.FirstName(),
                .surName = names.LastName()};
    // Needs billNo, so it follows the initialisation. The groups and categories are not set here;
    // the collective bill alone fills them.
    bill.articles = ReimbursedLines(bill.billNo, patientArticles);
    return bill;
}

} // namespace

QString BuildCollectiveBillMessage(const TAgreements& agreement, TCollectiveBillDataBills& bills,
                                   TPatientArticleSet& patientArticles, TArticleCategoryCountBills& categoryCounts)
{
    DkCollectiveBillMessage collective{.agreement = AgreementOf(agreement), .bills = {}};
    DataSet& rows = bills.Rows();
    // The walk decides the order of the bills in the message; without bills the message carries
    // the agreement only. Afterwards the dataset stands at its end, not on the row the caller had.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        DkBill bill = BillOf(bills, patientArticles);
        const TCollectiveBillPatientData groups = bills.PatientData();
        bill.patientGroup = CodeCharText(groups.Get(TCollectiveBillPatientData::PatientGroup));
        bill.healthInsuranceGroup = CodeCharText(groups.Get(TCollectiveBillPatientData::HealthInsuranceGroup));
        bill.categories = CategoriesOf(bill.billNo, categoryCounts);
        collective.bills << bill;
    }
    TXMLQorMessage message = NewQorMessage();
    FillQorEconomyDkCollectiveBill(message.Body().QorEconomyDkCollectiveBill(), collective);
    return message.XML();
}

// Unlike the collective bill, this does not move the bills: the caller must have placed them on
// the bill to send. The article set is still filtered and moved. The receiver's organization comes
// from the input, apart from the organization fields of the agreement.
QString BuildInvoiceMessage(const TInvoiceMessageInput& input)
{
    const TInvoiceSet& invoice = input.invoice;
    const DkInvoiceMessage body{.agreement = AgreementOf(input.agreement),
                                .requisitionDate = input.requisitionDate,
                                .requisitionNumber = input.requisitionNumber,
                                .invoiceNo = invoice.Get(TInvoiceSet::InvoiceNr),
                                .created = DateOf(invoice.Get(TInvoiceSet::Created)),
                                .date = DateOf(invoice.Get(TInvoiceSet::InvoiceDate)),
                                .respite = invoice.Get(TInvoiceSet::Respite),
                                .orgType = input.receiver.organizationType,
                                .orgNo = input.receiver.organizationNr,
                                .bill = BillOf(input.bills, input.patientArticles)};
    TXMLQorMessage message = NewQorMessage();
    FillQorEconomyDkInvoice(message.Body().QorEconomyDkInvoice(), body);
    return message.XML();
}

} // namespace qor::economydk
