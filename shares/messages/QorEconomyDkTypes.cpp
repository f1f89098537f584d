/*
 * Writes the agreement and bill parts that the Danish collective bill and invoice bodies have in
 * common. FillDkBill leads: it sets the bill's own members and passes the patient and each article
 * line to the helpers above it. The bill kind decides what is added for collective bills, so one
 * DkBill can serve both bodies.
 */
#include "QorEconomyDkTypes.h"

#include "XmlValue.h"

namespace qor::QorMessage {

namespace {

void FillArticle(TXMLDkArticle node, const DkArticleLine& line)
{
    node.SetArticleGroup(line.articleGroup);
    node.SetArticleNo(QString::number(line.articleNo));
    node.SetInconvenienceCode(line.inconvenienceCode);
    node.SetMainArticle(line.mainArticle);
    node.SetDateTime(ZonedDateTimeToXml(line.dateTime));
    node.SetText(line.text);
    node.SetQuantity(line.quantity);
    // Money is held in ten-thousandths, so 1234500 stands for 123.45; MoneyToXml does the scaling.
    node.SetReimbursement(MoneyToXml(line.reimbursement));
    node.SetFee(MoneyToXml(line.fee));
    // The percentage is a plain double, not ten-thousandths, hence AmountToXml instead of
    // MoneyToXml.
    node.SetTaxPercentage(AmountToXml(line.taxPercentage));
    node.SetFeeIncludingTax(MoneyToXml(line.feeIncludingTax));
    SetWhenGiven(node, &TXMLDkArticle::SetSpecialityType, line.specialityType);
    SetWhenGiven(node, &TXMLDkArticle::SetSpecialityNo, line.specialityNo);
}

void FillPatient(TXMLBillPatient node, const DkBill& bill, DkBillKind kind)
{
    node.SetCodeNumber(bill.codeNumber);
    node.SetSex(bill.sex);
    node.SetBirthDate(DateToXml(bill.birthDate));
    node.SetFirstName(bill.firstName);
    node.SetSurName(bill.surName);
    // An invoice leaves both groups out even when the bill holds them.
    if (kind == DkBillKind::CollectiveBill) {
        node.SetPatientGroup(bill.patientGroup);
        node.SetHealthInsuranceGroup(bill.healthInsuranceGroup);
    }
}

} // namespace

void FillDkAgreement(TXMLDkAgreementType node, const DkAgreement& agreement)
{
    node.SetAgreementName(agreement.agreementName);
    node.SetAgreementShortName(agreement.agreementShortName);
    node.SetAgreementNo(agreement.agreementNo);
    node.SetAccountNo(agreement.accountNo);
    node.SetPaymentNo(agreement.paymentNo);
    node.SetOrganizationType(agreement.organizationType);
    node.SetOrganizationNo(agreement.organizationNo);
}

void FillDkBill(TXMLDkBillType node, const DkBill& bill, DkBillKind kind)
{
    node.SetBillNo(QString::number(bill.billNo));
    node.SetInconvenienceCode(bill.inconvenienceCode);
    node.SetSpecialityType(bill.specialityType);
    node.SetSpecialityNo(bill.specialityNo);
    node.SetBillDate(DateToXml(bill.billDate));
    // A number of spaces alone counts as blank, and the referral's date and type are then dropped
    // with it.
    if (!bill.referralAgreementNo.trimmed().isEmpty()) {
        TXMLReferral referral = node.Referral();
        referral.SetDate(DateToXml(bill.referralDate));
        referral.SetType(bill.referralType);
        referral.SetAgreementNo(bill.referralAgreementNo);
    }
    node.SetStatisticValue(bill.statisticValue);
    FillPatient(node.BillPatient(), bill, kind);
    TXMLDkArticleList articles = node.DkArticle();
    for (const DkArticleLine& line : bill.articles)
        FillArticle(articles.Add(), line);
    // Categories held by an invoice's bill are ignored here without an error.
    if (kind != DkBillKind::CollectiveBill)
        return;
    TXMLArticleCategoryList categories = node.ArticleCategory();
    for (const DkArticleCount& count : bill.categories) {
        // The test comes before Add() so that a skipped category adds no entry to the list.
        if (count.category.trimmed().isEmpty())
            continue;
        TXMLArticleCategory category = categories.Add();
        category.SetCategory(count.category);
        category.SetCount(count.count);
    }
}

} // namespace qor::QorMessage
