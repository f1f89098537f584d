/*
 * Holds the tables that tie the option boxes to the columns of the payment view and the article
 * view. One box can govern several columns or none, and its columns can differ between the two
 * views. The saved choices take their names and order from the same box table, so a change there
 * affects both the grids' columns and the stored settings. The tables are built on first use and
 * shared from then on, while the managed lists are put together anew at each call.
 */
#include "SessionListColumns.h"

namespace qor {

namespace {

using Columns = QList<TSessionListColumn>;

// The member pointer selects which of a box's two column lists is gathered, so one loop serves
// both views. A column that several boxes share is taken once, at its first place: ShowZipCode and
// ShowPatientZip both name "PatientZipCode" under "Zip code" for the article view.
Columns Managed(Columns TSessionListBox::*columns)
{
    Columns managed;
    for (const TSessionListBox& box : SessionListBoxes()) {
        for (const TSessionListColumn& column : box.*columns) {
            if (!managed.contains(column))
                managed << column;
        }
    }
    return managed;
}

} // namespace

// Each entry gives the saved name, the caption, the payment columns and the article columns; the
// closing true stands on boxes that have article columns only. Renaming a box loses the user's
// stored tick, since loading drops unknown names. Entries with two empty lists, such as
// "ShowEnableFilter", are plain options without a column. Caption and field are set per view and
// may differ: "ShowInitial" means "Initial" for payments but "CashierInitial" for articles.
const QList<TSessionListBox>& SessionListBoxes()
{
    static const QList<TSessionListBox> boxes = {
        {"ShowTrDate", "Registration date", {{"Date", "TrDateFloor"}}, {{"Date", "TrDateFloor"}}},
        {"ShowZipCode", "Zip code", {{"Zip code", "ZipCode"}}, {{"Zip code", "PatientZipCode"}}},
        {"ShowNumber", "Number", {{"#", "Number"}}, {{"NumberX", "Number"}}},
        {"ShowInitial", "Initial", {{"InitialX", "Initial"}}, {{"Init", "CashierInitial"}}},
        {"ShowCodeNUmber", "Code number", {{"Code number", "CodeNUmber"}}, {{"Code number", "CodeNumber"}}},
        {"ShowBirthDate", "Birth date", {{"Birth date", "BirthDate"}}, {{"Birth date", "BirthDate"}}},
        {"ShowPatientName", "Patient name", {{"Patient", "PatientName"}}, {{"Patient", "PatientName"}}},
        {"ShowPhone", "Phone", {{"Phone", "PhoneNumber"}}, {{"Phone", "PhoneNumber"}}},
        {"ShowAddress",
         "Address",
         {{"Address1X", "Address1"}, {"Address2X", "Address2"}},
         {{"Address1X", "Address1"}, {"Address2X", "Address2"}}},
        {"ShowPatientZip", "Zip code", {{"Curr zip code", "PatientZipCode"}}, {{"Zip code", "PatientZipCode"}}},
        {"ShowPatientCity", "City (current)", {{"Current city", "PatientCity"}}, {{"Curr city", "PatientCity"}}},
        {"ShowCountry", "Country (current)", {{"Current country", "Country"}}, {{"CountryX", "Country"}}},
        {"ShowPatientState", "State (current)", {{"Current state", "PatientState"}}, {{"Curr state", "PatientState"}}},
        {"ShowPaymentType", "Payment type", {{"Payment type", "PaymentTypeName"}}, {{"Payment type", "PaymentTypeName"}}},
        {"ShowPaymentItem", "Payment item", {{"Payment item", "PaymentItem"}}, {{"Payment item", "PaymentItem"}}},
        {"ShowCompany", "Company", {{"Company", "AddressName"}}, {{"Company", "AddressName"}}},
        {"ShowTax", "Tax", {{"VAT", "SubTax"}}, {}},
        {"ShowSubFee", "Fee", {{"Fee", "SubFee"}}, {{"Fee", "Subfee"}}},
        {"ShowSubComp", "Reimbursement", {{"Reimb.", "SubComp"}}, {{"Reimb", "SubComp"}}},
        {"ShowCareOf", "Care of", {{"C/O", "CareOf"}}, {{"C/O", "CareOf"}}},
        {"ShowSessionID", "Session ID", {{"TrSessionID", "TrSessionID"}}, {{"SessionID", "TrSessionID"}}},
        {"ShowComment", "Comment", {{"CommentX", "Comment"}}, {}},
        {"ShowCreatedByName",
         "Cashier",
         {{"Cashier", "CreatedByName"}},
         {{"Art. created by", "CreatedByName"}, {"CashierX", "Cashier"}}},
        {"ShowEnableFilter", "Enable filter", {}, {}},
        {"ShowEnableGrouping", "Enable grouping", {}, {}},
        {"ShowViewAsArticle", "View as articles", {}, {}},
        {"ShowArticleDate", "Visit date", {}, {{"Visit date", "ArticleDate"}}, true},
        {"ShowEcArticleID", "EcArticleID", {}, {{"EcArticleID", "EcArticleID"}}, true},
        {"ShowAccount", "Account", {}, {{"AccountX", "Account"}}, true},
        {"ShowEconomyUnit", kUnitCaption, {}, {{kUnitCaption, "EcUnitName"}}, true},
        {"ShowArticle", "Article", {}, {{"Article", "ArticleName"}}, true},
        {"ShowEcArtOwnedBy", "Resp. care provider", {}, {{"Resp. care provider", "OwnedByName"}}, true},
        {"ShowCashRegName", "Cash register", {{"Cash register", "CashRegName"}}, {{"Cash register", "CashRegName"}}},
        {"ShowRelative", "Relative", {{"Relative", "RelativeName"}}, {{"Relative", "RelativeName"}}},
        {"ShowEcArticleCode", "Article no", {}, {{"Art no", "EcArticleCode"}}, true},
        {"ShowStatusItemName", "Patient status", {}, {{"Pat status", "StatusItemName"}}, true},
        {"ShowTransactionCity", "City", {{"cityX", "city"}}, {{"CityX", "City"}}},
        {"ShowTransactionState",
         "State/Distr",
         {{"StateX", "State"}, {"DistrictX", "District"}},
         {{"StateX", "State"}, {"DistrictX", "District"}}},
        {"ShowTransactionStateCode",
         "Code",
         {{"State code", "StateCode"}, {"District code", "DistrictCode"}},
         {{"State code", "StateCode"}, {"District code", "DistrictCode"}}},
        {"ShowTransactionCityCode", "Code", {{"City code", "CityCode"}}, {{"City code", "CityCode"}}},
    };
    return boxes;
}

// No box lists this column, so it does not turn up in ManagedPaymentColumns().
const QList<TSessionListColumn>& AlwaysShownPaymentColumns()
{
    static const Columns columns = {{"Status", "CanceledRefundStatus"}};
    return columns;
}

// The status field is spelled differently here than in the payment view. "SubTax" belongs to this
// list because "ShowTax" governs it for payments only.
const QList<TSessionListColumn>& AlwaysShownArticleColumns()
{
    static const Columns columns = {{"Status", "CanceledRefundedStatus"}, {"VAT", "SubTax"}, {"Unit", "UnitName"}};
    return columns;
}

// A separate list with its own order and captions: "OwnedByName" is "Owned by" here and "Resp.
// care provider" in the box table. A caption changed there has to be changed here as well if both
// should agree.
const QList<TSessionListColumn>& TransactionLineColumns()
{
    static const Columns columns = {
        {"Art no", "EcArticleCode"}, {"Article", "ArticleName"},       {"Visit date", "ArticleDate"},   {"Fee", "Subfee"},
        {"Reimb", "SubComp"},        {"Pat status", "StatusItemName"}, {kUnitCaption, "EcUnitName"},    {"Unit", "UnitName"},
        {"Owned by", "OwnedByName"}, {"AccountX", "Account"},          {"Created by", "CreatedByName"}, {"Created", "Created"}};
    return columns;
}

QList<TSessionListColumn> ManagedPaymentColumns()
{
    return Managed(&TSessionListBox::paymentColumns);
}

QList<TSessionListColumn> ManagedArticleColumns()
{
    return Managed(&TSessionListBox::articleColumns);
}

} // namespace qor
