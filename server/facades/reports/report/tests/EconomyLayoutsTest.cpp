/*
 * Checks the economy printouts' demo layouts in two ways, once per test parameter. The first test
 * builds sets of allowed field names, joins them into a map from dataset to fields for each
 * printout, and passes each case to the fixture's ExpectBindsWhatIsHandedOver. The second walks
 * the bands of the active layouts itself and formats a sample amount with each amount text's own
 * format. The tests share no state beyond the fixture, so a printout added to one table has to be
 * added to the other separately.
 */
#include "DemoLayoutFixture.h"
#include "ReportValueFormat.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;
using test::PrintedFields;

// The economy's printouts bind only the datasets and fields the cash register, the lists and the
// claim views hand to the report.
TEST_P(DemoLayoutTest, EconomyLayoutsBindWhatTheEconomyPrints)
{
    // Base set for the Payment_Main dataset, joined with extra names by the receipts, the refund
    // card and the cancellation card. The strings are lookup keys, so a spelling such as "Nummber"
    // has to stay as the dataset has it; changing it here alone would make this a different field.
    const QSet<QString> printedHead{"EcCashRegID",   "EcCashRegName", "TrDate",    "CreatedBy",
                                    "CreatedByInit", "Nummber",       "SessionID", "Copy"};
    // Used unchanged for Liable_for_payment in the receipts, the refund card and the single
    // article printout, so a name added here is allowed in all of them.
    const QSet<QString> liable{"PartyType", "Name", "Address1", "Address2", "CareOf", "ZipCode", "City", "State", "Country"};
    // Holds what an article row has in common across printouts. VisitDate is left out and added at
    // each use, and the single article also adds CreatedBy and CreatedByInit, which the other
    // cards take from Payment_Main through printedHead.
    const QSet<QString> articleLine{"EcArticleID", "EcArticleCode", "EcUnitName", "ArticleName", "Subfee", "SubComp",   "SubTax",
                                    "Units",       "Account",       "OwnerName",  "PatientInfo", "Status", "StatusType"};
    // One map serves Economy_card, Economy_Invoice and Economy_InvoiceBasis. ZipCode, City and
    // State appear under both Payment_Main and Liable_for_payment because fields are listed per
    // dataset: allowing a name in one says nothing about the other.
    const PrintedFields receipt{
        {"Payment_Main", printedHead + QSet<QString>{"ZipCode", "City", "State", "EcPaymentType", "EcPaymentItem", "AddressName",
                                                     "Comment", "FirstArticleDate", "LastArticleDate", "VisitDateStr"}},
        {"Liable_for_payment", liable},
        {"Payment_Articles", articleLine + QSet<QString>{"VisitDate"}}};
    // Differs from the receipt only in Payment_Main: it adds Tax, RefundTypeName and
    // OriginalNummber, and has no EcPaymentItem, FirstArticleDate, LastArticleDate or
    // VisitDateStr. A layout copied from a receipt therefore can't keep those four bindings.
    const PrintedFields refund{{"Payment_Main",
                                printedHead + QSet<QString>{"ZipCode", "City", "State", "Tax", "EcPaymentType", "RefundTypeName",
                                                            "AddressName", "OriginalNummber", "Comment"}},
                               {"Liable_for_payment", liable},
                               {"Payment_Articles", articleLine + QSet<QString>{"VisitDate"}}};
    // Goes with the dataset Header_Information of the two transaction lists. Economy_Report has
    // its own Head_information with DateFrom and DateTo where this one has FromDate and ToDate,
    // and the claim printouts use HeaderInformation, so the three aren't interchangeable.
    const QSet<QString> listHeader{"ListName",
                                   "ApplicationName",
                                   "Created",
                                   "SessionID",
                                   "FromDate",
                                   "ToDate",
                                   "CashRegisterName",
                                   "CashRegisterID",
                                   "CashRegisters",
                                   "CashRegUnits",
                                   "ResponsibleCareProviders",
                                   "Cashiers",
                                   "States",
                                   "Cities",
                                   "FirstArticleDate",
                                   "LastArticleDate"};
    const QSet<QString> company{"Name", "Address1", "Address2", "ZipCode", "City", "InvoiceNumber"};
    // Serves as the whole field set of ADOTrArticleList and as the base of extendedLine below, so
    // a name added here is allowed in both transaction lists.
    const QSet<QString> lineFields{"TrArticleID",   "TrMainID",    "Created",  "EcArticleID", "ArticleDate",   "PatientID",
                                   "OwnedBy",       "CreatedBy",   "EcUnitID", "UnitID",      "Account",       "AddressID",
                                   "EcUnitName",    "ArticleName", "Subfee",   "SubComp",     "EcArticleCode", "StatusItemName",
                                   "CreatedByName", "OwnedByName", "UnitName", "Claim"};
    // QSet<QString> compares case-sensitively, so "SubFee" here and "Subfee" in lineFields are two
    // different names, as are "city" here and "City" in extendedLine. Keep the case when moving
    // names between these sets.
    const QSet<QString> transaction{"TrMainID",
                                    "EcCashRegID",
                                    "TrDate",
                                    "PatientID",
                                    "CreatedBy",
                                    "ZipCode",
                                    "State",
                                    "StateCode",
                                    "DistrictCode",
                                    "EcPaymentTypeID",
                                    "EcPaymentType",
                                    "InvoiceStatus1",
                                    "InvoiceStatus2",
                                    "AddressID",
                                    "Number",
                                    "TrSessionID",
                                    "Comment",
                                    "SubFee",
                                    "SubComp",
                                    "CreatedByName",
                                    "Initial",
                                    "AddressName",
                                    "PatientName",
                                    "CodeNUmber",
                                    "BirthDate",
                                    "PhoneNumber",
                                    "CareOf",
                                    "Address1",
                                    "Address2",
                                    "PatientZipCode",
                                    "PatientCity",
                                    "Country",
                                    "PatientState",
                                    "city",
                                    "CityCode",
                                    "CancellationTypeID_Canceled",
                                    "CancellationTypeID_CanceledBy",
                                    "RefundTypeID_Refunded",
                                    "RefundTypeID_RefundedBy",
                                    "CashRegName",
                                    "RelativeName",
                                    "SubTax",
                                    "TrDateFloor",
                                    "District",
                                    "PaymentItem",
                                    "PaymentTypeName",
                                    "CanceledRefundStatus",
                                    "Claim"};
    // The + operator returns a new set and leaves lineFields as it was. The per-article list has
    // no separate transaction dataset, so the transaction and patient names a row needs are joined
    // to the article's own names here.
    const QSet<QString> extendedLine = lineFields + QSet<QString>{"PatientZipCode",
                                                                  "PatientCity",
                                                                  "PatientState",
                                                                  "PatientName",
                                                                  "CodeNumber",
                                                                  "PhoneNumber",
                                                                  "Address1",
                                                                  "Address2",
                                                                  "Country",
                                                                  "BirthDate",
                                                                  "CareOf",
                                                                  "Number",
                                                                  "TrSessionID",
                                                                  "TrDate",
                                                                  "TrDateFloor",
                                                                  "Cashier",
                                                                  "CashierInitial",
                                                                  "AddressName",
                                                                  "PaymentTypeName",
                                                                  "PaymentItem",
                                                                  "CashRegName",
                                                                  "RelativeName",
                                                                  "RefundTypeID_Refunded",
                                                                  "RefundTypeID_RefundedBy",
                                                                  "CancellationTypeID_Canceled",
                                                                  "CancellationTypeID_CanceledBy",
                                                                  "State",
                                                                  "StateCode",
                                                                  "DistrictCode",
                                                                  "CityCode",
                                                                  "District",
                                                                  "City",
                                                                  "SubTax",
                                                                  "CanceledRefundedStatus"};
    // Used for ClaimList in all the claim printouts and for CancelledClaimsInPrevClaimBasis in the
    // claim basis ones, so cancelled claims are allowed exactly the same fields as current claims.
    const QSet<QString> claimRow{"ArticleCode",        "ArticleName", "PatientName",      "CodeNumber", "CareProviderName",
                                 "ConfirmedByName",    "Specialty",   "TrArticleClaimID", "Version",    "ReimbAkumulated",
                                 "ReimbNotAkumulated", "Units",       "ClaimedAmount",    "Fee",        "VersionCreatedDate",
                                 "VisitDate",          "TrArticleID", "EcUnitID",         "OwnedBy",    "Preliminary"};
    // Economy_ClaimList takes this header as it is, while the claim basis printouts extend it. A
    // field that only a claim basis has belongs in the extension below, or the plain claim list
    // would be allowed to bind it too.
    const QSet<QString> claimListHeader{"EcModuleName",  "CreatedDate",   "CreatedByName",       "AgreementID",
                                        "AgreementName", "AgreementCode", "NewAckumulatedReimb", "NewNOTAckumulatedReimb",
                                        "Count",         "Units",         "FirstDate",           "LastDate"};
    // Shared by Economy_ClaimBasis, Economy_ClaimBasis_GroupEcUnit and Economy_ClaimBasisList.
    // Only this map has the dataset of cancelled claims; Economy_ClaimList has the header and
    // ClaimList alone.
    const PrintedFields claimBasis{{"HeaderInformation",
                                    claimListHeader + QSet<QString>{"TrClaimBasisID", "OccuringSpecialties",
                                                                    "OccuringCareProviders", "CurrentReimbursementLevel",
                                                                    "TotalAckumulatedReimbursement", "NewVersionsSent"}},
                                   {"CancelledClaimsInPrevClaimBasis", claimRow},
                                   {"ClaimList", claimRow}};
    // Filled by the loop below and then used twice for Economy_Report: Output_Items gets these
    // names plus Row_Description, and Column_Names gets just these, so each value column has a
    // heading of the same name.
    QSet<QString> resultColumns;
    // Numbering starts at zero and stops before 9, giving Result_Column0 to Result_Column8. A
    // tenth column would need the bound raised to 10, which adds Result_Column9 to both datasets
    // at once.
    for (int column = 0; column < 9; ++column)
        resultColumns << QStringLiteral("Result_Column%1").arg(column);

    // Each row starts with the printout's item name and ends with its map of datasets to allowed
    // fields. The values are positional, so their order has to follow the members of
    // DemoLayoutCase. Where the third value names a dataset, that dataset is also a key in the
    // row's map; keep the two in step when renaming one.
    const DemoLayoutCase cases[] = {
        {"Economy_card", true, "Payment_Articles", receipt},
        {"Economy_Invoice", true, "Payment_Articles", receipt},
        {"Economy_InvoiceBasis", true, "Payment_Articles", receipt},
        {"Economy_RefundCard", true, "Payment_Articles", refund},
        {"Economy_CancellationCard",
         true,
         "",
         {{"Payment_Main", printedHead + QSet<QString>{"OriginalNummber", "Comment", "VisitDateStr", "Articles", "SubFee"}}}},
        {"Economy_SingleArticle",
         true,
         "Article",
         {{"Liable_for_payment", liable}, {"Article", articleLine + QSet<QString>{"CreatedBy", "VisitDate", "CreatedByInit"}}}},
        {"Economy_PatientPaymentList",
         true,
         "PaymentList",
         {{"PaymentList", {"VisitDate", "PaymentType", "ArticleName", "Fee", "Status"}}}},
        {"Economy_Report",
         false,
         "Output_Items",
         {{"Output_Items", resultColumns + QSet<QString>{"Row_Description"}},
          {"Column_Names", resultColumns},
          {"Head_information",
           {"ReportName", "SessionID", "DateFrom", "DateTo", "CashRegisters", "CashRegUnits", "ResponsibleCareProviders",
            "Cashiers", "States", "Cities", "Companies", "Refunded"}}}},
        {"Economy_TransList",
         false,
         "ADOTrMainList",
         {{"ADOTrMainList", transaction},
          {"ADOTrArticleList", lineFields},
          {"Header_Information", listHeader},
          {"CompanyInvoice_Information", company}}},
        {"Economy_TransListPerArticle",
         false,
         "ADODataSetArticleExtended",
         {{"ADODataSetArticleExtended", extendedLine},
          {"Header_Information", listHeader},
          {"CompanyInvoice_Information", company}}},
        {"Economy_ClaimBasis", false, "ClaimList", claimBasis},
        {"Economy_ClaimBasis_GroupEcUnit", false, "ClaimList", claimBasis},
        {"Economy_ClaimBasisList", false, "ClaimList", claimBasis},
        {"Economy_ClaimList", false, "ClaimList", {{"HeaderInformation", claimListHeader}, {"ClaimList", claimRow}}},
    };
    // Iterates by reference, so the field maps held in each case aren't copied again.
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

// The receipts', cards', lists' and claim printouts' amounts print as money, with two decimals
// ("300.00", not "300").
TEST_P(DemoLayoutTest, TheEconomysAmountsPrintWithTwoDecimals)
{
    // Both "SubFee" and "Subfee" are needed because the lookup is case-sensitive: transactions and
    // the cancellation card use the first, article lines the second. A text bound to a field
    // outside this set is skipped, whatever its format.
    const QSet<QString> amounts{"SubFee", "Subfee", "SubTax", "ClaimedAmount", "NewAckumulatedReimb", "Fee"};
    // Economy_Report is absent because its fields, such as Result_Column0, aren't in the amounts
    // set; its count would stay at zero and fail the last expectation.
    const char* const items[] = {"Economy_card",
                                 "Economy_Invoice",
                                 "Economy_InvoiceBasis",
                                 "Economy_RefundCard",
                                 "Economy_CancellationCard",
                                 "Economy_SingleArticle",
                                 "Economy_PatientPaymentList",
                                 "Economy_TransList",
                                 "Economy_TransListPerArticle",
                                 "Economy_ClaimBasis",
                                 "Economy_ClaimBasis_GroupEcUnit",
                                 "Economy_ClaimBasisList",
                                 "Economy_ClaimList"};
    // The expected text comes from the default locale, the same one passed to FormatReportValue
    // below, so the test holds with a decimal point or a decimal comma: "300.00" or "300,00". A
    // literal string would tie it to one locale.
    const QString money = QLocale().toString(300.0, 'f', 2);
    for (const char* item : items) {
        // The counter starts again for each layout, so one layout with amounts can't make up for
        // another that has none.
        for (const Layout& layout : ActiveLayouts(item)) {
            int printed = 0;
            // Reads the layout's own bands and doesn't enter sub-reports, so an amount has to sit
            // directly in a band to be counted and checked.
            for (const Band& band : layout.report.bands) {
                for (const Component& component : band.components) {
                    const auto* text = std::get_if<DbText>(&component);
                    // The null test has to come first: get_if gives null for any component that
                    // isn't a DbText, and the short circuit then keeps text->source from being
                    // read.
                    if (!text || !amounts.contains(text->source.field))
                        continue;
                    ++printed;
                    // Formats a fixed 300.0 with the layout's format, so no demo data is needed. A
                    // whole number shows the difference best: a format that drops trailing zeros
                    // gives "300" and fails here, whereas 300.25 could pass unnoticed.
                    EXPECT_EQ(FormatReportValue(QVariant(300.0), text->format, QLocale()), money)
                        << item << ": " << text->name.toStdString();
                }
            }
            // Without this, a layout whose amount texts were removed or bound to other fields
            // would run no format check at all and still pass.
            EXPECT_GT(printed, 0) << item;
        }
    }
}

} // namespace
} // namespace qor
