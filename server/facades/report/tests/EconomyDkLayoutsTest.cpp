/*
 * Describes what nine Danish economy printouts may bind and lets the fixture compare each one's
 * active layouts with it. The sets for bills, agreements, patients and article lines are combined
 * per printout, because the same data arrives under different pipelines and in different mixtures.
 * A change to a shared set therefore loosens or tightens several cases at once.
 */
#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;
using test::PrintedFields;

// The Danish economy's printouts bind only the datasets and fields its print routines hand over.
TEST_P(DemoLayoutTest, EconomyDkLayoutsBindWhatTheEconomyPrints)
{
    // The agreement's address fields are defined but never filled.
    const QSet<QString> agreement{"AgreementName",          "AgreementShortName",      "AgreementNr",
                                  "AgreementAccountNumber", "AgreementPaymentNumber",  "AgreementCreditorNumber",
                                  "AgreementOrganizationType", "AgreementOrganizationNumber", "AgreementInvoiceType"};
    const QSet<QString> bill{"BillID",          "Date",          "DateTime",           "Created",
                             "InconvenienceCode", "Speciality",  "ResponsibleName",    "ResponsibleInitial",
                             "Printed",         "Complete",      "ReferralAgreementNr", "ReferralDate",
                             "ReferralType",    "PatientCardStatus"};
    // Names the patient within a row of a list. The single bill leaves these two fields out of its
    // Bill pipeline and takes the name from Patient instead.
    const QSet<QString> listedPatient{"PatientName", "PatientCodeNr"};
    const QSet<QString> line{"BillID",   "ArticleNr",    "ArticleGroup",   "Quantity",   "ArticleCode",
                             "ArticleText", "MainArticle", "Reimbursement", "PatientFee", "Date",
                             "DateTime", "TaxPercentage", "InconvenienceCode", "UserName", "UserInitial"};
    const QSet<QString> invoice{"InvoiceID", "CreatedByName", "CreatedByInitial", "ResponsibleName",
                                "ResponsibleInitial", "InvoiceDate", "InvoiceNr", "Respite"};
    // The name and code number are in this set too, so the single invoice needs no listedPatient,
    // while the invoice list takes listedPatient without the address.
    const QSet<QString> invoiceAddress{"PatientName",    "PatientCodeNr", "PatientAddress1",   "PatientAddress2",
                                       "PatientZipCode", "PatientCity",   "PatientPhoneNumber"};
    const QSet<QString> collectiveBill{"Created", "CreatedByName", "CreatedByInitial", "FromDate", "ToDate"};
    // Bill is the only pipeline here, with 14 bill, 9 agreement and 2 patient fields, so a layout
    // of this list that binds Patient.Name fails.
    const PrintedFields billList{{"Bill", bill + agreement + listedPatient}};
    // Pipeline names must match to the letter: article lines are PatientArticles on the bill and
    // the collective bill, but PatientArticle on the invoice, where each line also carries the
    // InvoiceID that the invoice has. On the collective bill the agreement belongs to
    // CollectiveBill and not to Bills, so CollectiveBill.AgreementName passes and
    // Bills.AgreementName fails. Only the first two cases expect the PatientPipe flag to be set.
    const DemoLayoutCase cases[] = {
        {"EconomyDk_Bill", true, "PatientArticles",
         {{"PatientArticles", line}, {"Bill", bill + agreement}, {"Patient", {"Name"}}}},
        {"EconomyDk_Bill_List_Patient", true, "Bill", {{"Bill", bill + agreement + listedPatient}, {"Patient", {"Name"}}}},
        {"EconomyDk_Bill_List_MyWork", false, "Bill", billList},
        {"EconomyDk_Invoice", false, "Invoice",
         {{"Invoice", invoice + agreement + invoiceAddress}, {"PatientArticle", line + QSet<QString>{"InvoiceID"}}}},
        {"EconomyDk_Invoice_List_MyWork", false, "Invoice", {{"Invoice", invoice + agreement + listedPatient}}},
        {"EconomyDk_Article_List", false, "Articles",
         {{"Articles",
           {"ArticleNr", "InconvenienceCode", "SpecialityType", "SpecialityNr", "ArticleGroup", "MainArticle", "Local",
            "ReimbursementBase", "ReimbursementFactor", "PatientFee", "TaxPercentage"}}}},
        {"EconomyDk_Referral_List_MyWork", false, "Referrals",
         {{"Referrals",
           {"Received", "ReferralDate", "ReferralType", "ReferralTypeDescription", "ReferralTypeText", "PatientCodeNr",
            "PatientName", "AgreementNr", "Careliable", "Speciality", "Summary"}}}},
        {"EconomyDk_CollectiveBill", false, "Bills",
         {{"Bills", bill + listedPatient},
          {"PatientArticles", line},
          {"CollectiveBill", collectiveBill + agreement},
          {"Statistics",
           {"CardUnknownCount", "CardRegisteredCount", "CardOutOfOrderCount", "CardUnreadableCount",
            "CardForgottenCount", "CardNoCardCount", "CardTelephoneCount", "CardHomeVisitCount", "TotalBillsCount",
            "TotalReimbursement", "TotalDriven"}}}},
        {"EconomyDk_CollectiveBill_List", false, "CollectiveBills", {{"CollectiveBills", collectiveBill + agreement}}},
    };
    // The fixture puts the item's name in its failure trace, so a failure in this loop can be told
    // apart by printout.
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

} // namespace
} // namespace qor
