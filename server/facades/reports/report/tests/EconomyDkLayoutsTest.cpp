/*
 * Checks the Danish economy printouts in two ways. The first test composes each printout's
 * datasets from shared field sets and lets the fixture compare them with the layouts. The second
 * measures the date columns of the same layouts, using the report's own formatting and text
 * measurement, and compares them with the width of their boxes.
 */
#include "DemoLayoutFixture.h"
#include "ReportValueFormat.h"
#include "TextMeasure.h"

#include <QDate>
#include <QLocale>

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
    const QSet<QString> agreement{"AgreementName",
                                  "AgreementShortName",
                                  "AgreementNr",
                                  "AgreementAccountNumber",
                                  "AgreementPaymentNumber",
                                  "AgreementCreditorNumber",
                                  "AgreementOrganizationType",
                                  "AgreementOrganizationNumber",
                                  "AgreementInvoiceType"};
    // Combined with the agreement and patient sets below as each printout needs, so a field added
    // here is allowed in every printout that hands over a bill, the collective one included.
    const QSet<QString> bill{"BillID",
                             "Date",
                             "DateTime",
                             "Created",
                             "InconvenienceCode",
                             "Speciality",
                             "ResponsibleName",
                             "ResponsibleInitial",
                             "Printed",
                             "Complete",
                             "ReferralAgreementNr",
                             "ReferralDate",
                             "ReferralType",
                             "PatientCardStatus"};
    const QSet<QString> listedPatient{"PatientName", "PatientCodeNr"};
    // Shares names such as BillID and Date with the bill. Bindings are checked per pipeline, so a
    // field allowed on one is not thereby allowed on the other.
    const QSet<QString> line{"BillID",      "ArticleNr",     "ArticleGroup",      "Quantity",   "ArticleCode",
                             "ArticleText", "MainArticle",   "Reimbursement",     "PatientFee", "Date",
                             "DateTime",    "TaxPercentage", "InconvenienceCode", "UserName",   "UserInitial"};
    const QSet<QString> invoice{"InvoiceID",          "CreatedByName", "CreatedByInitial", "ResponsibleName",
                                "ResponsibleInitial", "InvoiceDate",   "InvoiceNr",        "Respite"};
    // Takes the place of listedPatient on the single invoice: it has the same name and code number
    // plus the address and phone. The invoice list gets only the short set.
    const QSet<QString> invoiceAddress{"PatientName",    "PatientCodeNr", "PatientAddress1",   "PatientAddress2",
                                       "PatientZipCode", "PatientCity",   "PatientPhoneNumber"};
    const QSet<QString> collectiveBill{"Created", "CreatedByName", "CreatedByInitial", "FromDate", "ToDate"};
    const PrintedFields billList{{"Bill", bill + agreement + listedPatient}};
    // Pipeline names must match to the letter: the invoice's lines come as "PatientArticle" and
    // also carry InvoiceID, while the bills' lines come as "PatientArticles". On the collective
    // bill the agreement belongs to "CollectiveBill", so a layout that binds AgreementName on
    // "Bills" fails.
    const DemoLayoutCase cases[] = {
        {"EconomyDk_Bill",
         true,
         "PatientArticles",
         {{"PatientArticles", line}, {"Bill", bill + agreement}, {"Patient", {"Name"}}}},
        {"EconomyDk_Bill_List_Patient", true, "Bill", {{"Bill", bill + agreement + listedPatient}, {"Patient", {"Name"}}}},
        {"EconomyDk_Bill_List_MyWork", false, "Bill", billList},
        {"EconomyDk_Invoice",
         false,
         "Invoice",
         {{"Invoice", invoice + agreement + invoiceAddress}, {"PatientArticle", line + QSet<QString>{"InvoiceID"}}}},
        {"EconomyDk_Invoice_List_MyWork", false, "Invoice", {{"Invoice", invoice + agreement + listedPatient}}},
        {"EconomyDk_Article_List",
         false,
         "Articles",
         {{"Articles",
           {"ArticleNr", "InconvenienceCode", "SpecialityType", "SpecialityNr", "ArticleGroup", "MainArticle", "Local",
            "ReimbursementBase", "ReimbursementFactor", "PatientFee", "TaxPercentage"}}}},
        {"EconomyDk_Referral_List_MyWork",
         false,
         "Referrals",
         {{"Referrals",
           {"Received", "ReferralDate", "ReferralType", "ReferralTypeDescription", "ReferralTypeText", "PatientCodeNr",
            "PatientName", "AgreementNr", "Careliable", "Speciality", "Summary"}}}},
        {"EconomyDk_CollectiveBill",
         false,
         "Bills",
         {{"Bills", bill + listedPatient},
          {"PatientArticles", line},
          {"CollectiveBill", collectiveBill + agreement},
          {"Statistics",
           {"CardUnknownCount", "CardRegisteredCount", "CardOutOfOrderCount", "CardUnreadableCount", "CardForgottenCount",
            "CardNoCardCount", "CardTelephoneCount", "CardHomeVisitCount", "TotalBillsCount", "TotalReimbursement",
            "TotalDriven"}}}},
        {"EconomyDk_CollectiveBill_List", false, "CollectiveBills", {{"CollectiveBills", collectiveBill + agreement}}},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

// The widest short date of a year in the workstation's default locale.
double WidestShortDate(const FontSpec& font)
{
    double widest = 0;
    for (int month = 1; month <= 12; ++month) {
        // Day 28 exists in every month, February included, and has two digits, so the twelve dates
        // cover one- and two-digit months as well as month names of different length.
        const QDate date(2026, month, 28);
        // Goes through the formatter with the "date:short" format, so the measured text follows
        // the locale. The width depends on the font, which is why the maximum is worked out anew
        // for each component.
        widest = std::max(widest, TextWidth(FormatReportValue(date, QStringLiteral("date:short"), QLocale()), font));
    }
    return widest;
}

// A date printed on one line fits its box, so that it does not run into the next column.
TEST_P(DemoLayoutTest, EconomyDkDatesFitTheirColumns)
{
    // EconomyDk_Article_List is absent because its dataset has no date field. The items named here
    // are also cases of the test above, which fails if one has no active layout; this loop would
    // pass over it silently.
    for (const char* item : {"EconomyDk_Bill", "EconomyDk_Bill_List_Patient", "EconomyDk_Bill_List_MyWork", "EconomyDk_Invoice",
                             "EconomyDk_Invoice_List_MyWork", "EconomyDk_Referral_List_MyWork", "EconomyDk_CollectiveBill",
                             "EconomyDk_CollectiveBill_List"}) {
        for (const Layout& layout : ActiveLayouts(item)) {
            // All bands of the report are searched, since a date may stand in a header as well as
            // in the detail band.
            for (const Band& band : layout.report.bands) {
                for (const Component& component : band.components) {
                    const auto* text = std::get_if<DbText>(&component);
                    // Only fixed boxes of one line are measured: wrapped text may continue on a
                    // second line, and an autosized box takes its width from the text. Matching
                    // the start of the format also takes in formats that add something after
                    // "date:short".
                    if (!text || !text->format.startsWith(QStringLiteral("date:short")) || text->wordWrap || text->autoSize)
                        continue;
                    // A box exactly as wide as the widest date is accepted.
                    EXPECT_GE(text->geometry.width, WidestShortDate(text->font)) << item << " " << text->name.toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace qor
