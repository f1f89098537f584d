/*
 * Builds the column definitions of the data sets that the Danish economy operations exchange:
 * names, types and text widths, with no data and no state. Each public function returns a fresh
 * list by value, so callers may extend their copy. Wider sets are made by joining narrower ones
 * with QList's +, which appends in order and does not look for repeated names. A column added to a
 * base such as BillFields therefore appears in each set built on it, and must not share a name
 * with what those sets append. The header lists the columns in the same order, so both change
 * together.
 */
#include "EDkClientFacade.h"

#include "FieldDefBuilders.h"

namespace qor::EDkClientFacade {

using namespace FieldDefBuilders;

namespace {

// Width in characters of numbers kept as text: agreement, account, payment and organization
// numbers, a patient's code number, article codes and a bill's statistic value.
constexpr int kNrSize = 20;
// The referrer's number at the agreement, on the referral and on the bill that takes it.
constexpr int kReferrerNrSize = 25;
// Also the width of ShortName, of a patient's Title and of a referral's Careliable, not of Name
// alone.
constexpr int kNameSize = 100;
// Shared by unrelated short codes: inconvenience codes, speciality type and number, invoice and
// organization type, NMark and a user's Initial. Changing it resizes all of them.
constexpr int kCodeSize = 10;
constexpr int kTextSize = 200;

// Takes no size. Currency travels in ten-thousandths, so an amount of 12.50 is carried as 125000.
// Percentages, factors and quantities use Decimal instead.
FieldDef Money(const QString& name)
{
    return {name, FieldType::Currency};
}

// For one-letter codes, among them yes/no values stored as "J" or "N", which are text and not
// Booleans.
FieldDef OneChar(const QString& name)
{
    return Text(name, 1);
}

// A speciality is identified by type and number together, so the two columns are added as a pair,
// type first. The suffix goes at the end of both names: an empty one gives SpecialityType and
// SpecialityNr, "CollectiveBill" gives SpecialityTypeCollectiveBill and
// SpecialityNrCollectiveBill. A set can hold both pairs, as ArticleFields does, because the suffix
// keeps the names apart.
QList<FieldDef> SpecialityPair(const QString& suffix)
{
    return {Text(QStringLiteral("SpecialityType") + suffix, kCodeSize), Text(QStringLiteral("SpecialityNr") + suffix, kCodeSize)};
}

} // namespace

// UserAgreementFields starts with this list, so a column added here reaches both. CreditorNumber
// is an Integer while the other numbers are text, so leading zeros survive in AgreementNr but not
// there.
QList<FieldDef> AgreementFields()
{
    return {Integer(QStringLiteral("AgreementID")),
            Integer(QStringLiteral("UnitID")),
            Text(QStringLiteral("AgreementNr"), kNrSize),
            Text(QStringLiteral("AccountNr"), kNrSize),
            Text(QStringLiteral("PaymentNr"), kNrSize),
            Text(QStringLiteral("Name"), kNameSize),
            Text(QStringLiteral("ShortName"), kNameSize),
            Integer(QStringLiteral("AddressID")),
            Flag(QStringLiteral("CollectiveBillMonthly")),
            Integer(QStringLiteral("CreditorNumber")),
            Text(QStringLiteral("InvoiceType"), kCodeSize),
            Text(QStringLiteral("OrganizationNumber"), kNrSize),
            Text(QStringLiteral("OrganizationType"), kCodeSize),
            Flag(QStringLiteral("ShowBenefit")),
            Flag(QStringLiteral("ShowDate")),
            Flag(QStringLiteral("ShowReferral")),
            Integer(QStringLiteral("Respite")),
            Flag(QStringLiteral("Vat")),
            Flag(QStringLiteral("ShowBillStatistics"))};
}

QList<FieldDef> UserAgreementFields()
{
    return AgreementFields() +
           QList<FieldDef>{Flag(QStringLiteral("AutoComplete")), Text(QStringLiteral("DefaultInconvienienceCode"), kCodeSize)};
}

// The first group is written as an explicit QList because a bare braced list can not stand to the
// left of +. Local and MainArticle are single characters here, whereas PatientArticleFields
// carries MainArticle as a Boolean, so a value copied from article to line has to be converted.
QList<FieldDef> ArticleFields()
{
    return QList<FieldDef>{Integer(QStringLiteral("EDkArticleID")), Integer(QStringLiteral("ArticleNr")),
                           Text(QStringLiteral("InconvenienceCode"), kCodeSize)} +
           SpecialityPair(QString()) +
           QList<FieldDef>{OneChar(QStringLiteral("ArticleGroup")),        OneChar(QStringLiteral("ArticleCategory")),
                           OneChar(QStringLiteral("PatientCardCategory")), OneChar(QStringLiteral("Local")),
                           OneChar(QStringLiteral("MainArticle")),         Money(QStringLiteral("PatientFee")),
                           Money(QStringLiteral("ReimbursementBase")),     Decimal(QStringLiteral("ReimbursementFactor")),
                           Decimal(QStringLiteral("TaxPercentage"))} +
           SpecialityPair(QStringLiteral("CollectiveBill"));
}

// Closed and Printed are moments, not flags: a bill without a Closed value is still to be
// completed. ReferralType is one character here but an Integer in the referral sets, so the two
// columns are not interchangeable. The 19 columns are the base of the bill list, invoice data and
// collective bill sets.
QList<FieldDef> BillFields()
{
    return QList<FieldDef>{Integer(QStringLiteral("EDkBillID")),
                           Integer(QStringLiteral("AgreementID")),
                           Integer(QStringLiteral("PatientID")),
                           Moment(QStringLiteral("BillDate")),
                           Moment(QStringLiteral("Closed")),
                           Integer(QStringLiteral("ClosedBy")),
                           Moment(QStringLiteral("Created")),
                           Integer(QStringLiteral("CreatedBy")),
                           Text(QStringLiteral("InconvenienceCode"), kCodeSize),
                           Integer(QStringLiteral("PatientCardStatus")),
                           Moment(QStringLiteral("Printed")),
                           Text(QStringLiteral("ReferralAgreementNr"), kReferrerNrSize),
                           Moment(QStringLiteral("ReferralDate")),
                           Integer(QStringLiteral("ReferralID")),
                           OneChar(QStringLiteral("ReferralType")),
                           Text(QStringLiteral("StatisticValue"), kNrSize),
                           Integer(QStringLiteral("Responsible"))} +
           SpecialityPair(QString());
}

// Holds its own copies of the code, text, fee and tax beside ArticleNr. Of the speciality pairs it
// has just the collective bill one; the plain pair is on the bill, reached through EDkBillID.
QList<FieldDef> PatientArticleFields()
{
    return QList<FieldDef>{Integer(QStringLiteral("EDkPatientArticleID")),
                           Integer(QStringLiteral("EDkBillID")),
                           Money(QStringLiteral("AlternativeFee")),
                           Text(QStringLiteral("ArticleCode"), kNrSize),
                           Text(QStringLiteral("ArticleText"), kTextSize),
                           OneChar(QStringLiteral("ArticleGroup")),
                           Integer(QStringLiteral("ArticleNr")),
                           OneChar(QStringLiteral("ArticleCategory")),
                           Money(QStringLiteral("BenefitValue")),
                           Moment(QStringLiteral("Created")),
                           Integer(QStringLiteral("CreatedBy")),
                           Moment(QStringLiteral("DataDate")),
                           Text(QStringLiteral("InconvenienceCode"), kCodeSize),
                           Flag(QStringLiteral("MainArticle")),
                           OneChar(QStringLiteral("PatientCardCategory")),
                           Money(QStringLiteral("PatientFee")),
                           Decimal(QStringLiteral("Quantity")),
                           Money(QStringLiteral("Reimbursement")),
                           Decimal(QStringLiteral("TaxPercentage")),
                           Integer(QStringLiteral("Responsible")),
                           Integer(QStringLiteral("SortOrder"))} +
           SpecialityPair(QStringLiteral("CollectiveBill"));
}

// ReferralTypeID is the key that a referral stores, while ReferralType is the type's own number.
// ReferralAnswerFields later adds that number to the referral.
QList<FieldDef> ReferralTypeFields()
{
    return QList<FieldDef>{Integer(QStringLiteral("ReferralTypeID")), Integer(QStringLiteral("ReferralType")),
                           Text(QStringLiteral("Description"), kTextSize)} +
           SpecialityPair(QString());
}

// AgreementNr is the referrer's number and 25 wide, unlike the 20 wide column of the same name in
// AgreementFields. ReferralTypeText and Summary are memos and have no width here.
QList<FieldDef> ReferralFields()
{
    return QList<FieldDef>{Integer(QStringLiteral("ReferralID")),
                           Integer(QStringLiteral("AgreementID")),
                           Integer(QStringLiteral("PatientID")),
                           Text(QStringLiteral("AgreementNr"), kReferrerNrSize),
                           Text(QStringLiteral("Careliable"), kNameSize),
                           Moment(QStringLiteral("Received")),
                           Moment(QStringLiteral("ReferralDate")),
                           Integer(QStringLiteral("ReferralTypeID")),
                           Memo(QStringLiteral("ReferralTypeText")),
                           Memo(QStringLiteral("Summary")),
                           Moment(QStringLiteral("Created")),
                           Integer(QStringLiteral("CreatedBy"))} +
           SpecialityPair(QString());
}

// The three added columns are not part of the stored referral, which is why they stay out of
// ReferralFields.
QList<FieldDef> ReferralAnswerFields()
{
    return ReferralFields() + QList<FieldDef>{Integer(QStringLiteral("ReferralType")),
                                              Text(QStringLiteral("ReferralTypeDescription"), kTextSize),
                                              Integer(QStringLiteral("ReferralBillCount"))};
}

namespace {

// The patient columns that list sets append after their own. Name and Title are unprefixed, so a
// set that already has a Name, such as AgreementFields, can not take them without a clash.
QList<FieldDef> PatientColumnFields()
{
    return {Moment(QStringLiteral("BirthDate")),       Text(QStringLiteral("CodeNumber"), kNrSize),
            OneChar(QStringLiteral("CodeNumberType")), Text(QStringLiteral("Name"), kNameSize),
            Text(QStringLiteral("NMark"), kCodeSize),  OneChar(QStringLiteral("Sex")),
            Text(QStringLiteral("Title"), kNameSize)};
}

} // namespace

QList<FieldDef> ReferralListFields()
{
    return ReferralAnswerFields() + PatientColumnFields();
}

// The four flags are states worked out for the list, not stored bill columns. The invoice's id is
// called InvoiceID here but EDkInvoiceID in InvoiceDataBillFields, so code reading both sets needs
// both names.
QList<FieldDef> BillListFields()
{
    return BillFields() + PatientColumnFields() +
           QList<FieldDef>{Flag(QStringLiteral("CollectivelyBilled")), Flag(QStringLiteral("ToBeCollectivelyBilled")),
                           Flag(QStringLiteral("ToBeCompleted")), Flag(QStringLiteral("ToBeInvoiced")),
                           Integer(QStringLiteral("InvoiceID"))};
}

QList<FieldDef> PatientGroupFields()
{
    return {OneChar(QStringLiteral("PatientGroup")), Text(QStringLiteral("Description"), kTextSize),
            Integer(QStringLiteral("SortOrder"))};
}

QList<FieldDef> HealthInsuranceGroupFields()
{
    return {OneChar(QStringLiteral("HealthInsuranceGroup")), Text(QStringLiteral("Description"), kTextSize)};
}

// ShortName and Name are the agreement's, not the patient's. Both groups have a Description in
// their own sets, so here each gets its group's name as prefix. The statistic value takes its
// width of 6 from the header constant.
QList<FieldDef> PatientDataFields()
{
    return {Integer(QStringLiteral("PatientID")),
            Integer(QStringLiteral("AgreementID")),
            Text(QStringLiteral("ShortName"), kNameSize),
            Text(QStringLiteral("Name"), kNameSize),
            Text(QStringLiteral("BillStatisticValue"), kStatisticValueSize),
            OneChar(QStringLiteral("HealthInsuranceGroup")),
            Text(QStringLiteral("HealthInsuranceGroupDescription"), kTextSize),
            OneChar(QStringLiteral("PatientGroup")),
            Text(QStringLiteral("PatientGroupDescription"), kTextSize)};
}

QList<FieldDef> InconvenienceCodeFields()
{
    return {Text(QStringLiteral("InconvenienceCode"), kCodeSize), Text(QStringLiteral("InconvenienceText"), kTextSize)};
}

// Has no EDkArticleID: the columns shared with ArticleFields are ArticleNr, InconvenienceCode and
// the speciality pair. ArticleCode and ArticleText are as wide as in PatientArticleFields, so they
// fit a bill line uncut.
QList<FieldDef> ArticleCodeFields()
{
    return QList<FieldDef>{Integer(QStringLiteral("EDkArticleCodeID")), Integer(QStringLiteral("ArticleNr")),
                           Text(QStringLiteral("InconvenienceCode"), kCodeSize)} +
           SpecialityPair(QString()) +
           QList<FieldDef>{Text(QStringLiteral("ArticleCode"), kNrSize), Text(QStringLiteral("ArticleText"), kTextSize)};
}

QList<FieldDef> SpecialityFields()
{
    return SpecialityPair(QString()) + QList<FieldDef>{Text(QStringLiteral("Name"), kNameSize)};
}

// UserDataID and UserID are different keys; an invoice's Responsible holds the former.
QList<FieldDef> UserDataFields()
{
    return {Text(QStringLiteral("Name"), kNameSize), Text(QStringLiteral("Initial"), kCodeSize),
            Integer(QStringLiteral("UserDataID")), Integer(QStringLiteral("UserID"))};
}

QList<FieldDef> ArticleCategoryCountFields()
{
    return {OneChar(QStringLiteral("ArticleCategory")), Integer(QStringLiteral("ArticleCount"))};
}

QList<FieldDef> InvoiceFields()
{
    return {Integer(QStringLiteral("EDkInvoiceID")), Integer(QStringLiteral("AgreementID")), Integer(QStringLiteral("AddressID")),
            Integer(QStringLiteral("PatientID")),    Moment(QStringLiteral("Created")),      Integer(QStringLiteral("CreatedBy")),
            Moment(QStringLiteral("InvoiceDate")),   Integer(QStringLiteral("InvoiceNr")),   Integer(QStringLiteral("Respite")),
            Integer(QStringLiteral("Responsible")),  Moment(QStringLiteral("PrintDate")),    Moment(QStringLiteral("SentDate"))};
}

// The patient columns describe the debtor and are empty when the invoice goes to an address.
QList<FieldDef> InvoiceListFields()
{
    return InvoiceFields() + PatientColumnFields();
}

QList<FieldDef> InvoiceBillFields()
{
    return {Integer(QStringLiteral("EDkInvoiceID")), Integer(QStringLiteral("EDkBillID"))};
}

QList<FieldDef> InvoiceDataBillFields()
{
    return BillFields() + PatientColumnFields() + QList<FieldDef>{Integer(QStringLiteral("EDkInvoiceID"))};
}

// EDkBillID already comes with the line fields; the added invoice id lets lines of several
// invoices share one set.
QList<FieldDef> InvoiceDataLineFields()
{
    return PatientArticleFields() + QList<FieldDef>{Integer(QStringLiteral("EDkInvoiceID"))};
}

// Neither column states a size, so the signature's 64 bytes are not enforced by this definition.
QList<FieldDef> ValidationLibraryFields()
{
    return {Bytes(QStringLiteral("DLL")), Bytes(QStringLiteral("Signature"))};
}

QList<FieldDef> ArticleGroupFields()
{
    return {OneChar(QStringLiteral("ArticleGroup")), Text(QStringLiteral("Description"), kTextSize)};
}

QList<FieldDef> PaymentTypeFields()
{
    return {Integer(QStringLiteral("PaymentTypeID")), Text(QStringLiteral("Description"), kTextSize)};
}

QList<FieldDef> PaymentFields()
{
    return {Integer(QStringLiteral("PaymentID")),     Integer(QStringLiteral("AgreementID")),
            Integer(QStringLiteral("PatientID")),     Integer(QStringLiteral("EDkBillID")),
            Integer(QStringLiteral("EDkInvoiceID")),  Moment(QStringLiteral("PaymentDate")),
            Integer(QStringLiteral("PaymentTypeID")), Money(QStringLiteral("Amount")),
            Moment(QStringLiteral("Created")),        Integer(QStringLiteral("CreatedBy"))};
}

// The type's text is named PaymentTypeDescription, and sits between the 10 payment columns and the
// 7 patient columns, 18 in all.
QList<FieldDef> PaymentListFields()
{
    return PaymentFields() + QList<FieldDef>{Text(QStringLiteral("PaymentTypeDescription"), kTextSize)} + PatientColumnFields();
}

QList<FieldDef> CollectiveBillFields()
{
    return {Integer(QStringLiteral("EDkCollectiveBillID")),
            Integer(QStringLiteral("AgreementID")),
            Moment(QStringLiteral("FromDate")),
            Moment(QStringLiteral("ToDate")),
            Moment(QStringLiteral("Created")),
            Integer(QStringLiteral("CreatedBy"))};
}

// The two groups come from the patient's economy data and follow the patient columns. The
// collective bill's id is not among the columns, since the set is fetched for one collective bill.
QList<FieldDef> CollectiveBillBillFields()
{
    return BillFields() + PatientColumnFields() +
           QList<FieldDef>{OneChar(QStringLiteral("PatientGroup")), OneChar(QStringLiteral("HealthInsuranceGroup"))};
}

// Puts the bill's id before the per-category count, so one set can hold the counts of many bills,
// one row per bill and category.
QList<FieldDef> BillCategoryCountFields()
{
    return QList<FieldDef>{Integer(QStringLiteral("EDkBillID"))} + ArticleCategoryCountFields();
}

QList<FieldDef> OrganizationCodeSystemFields()
{
    return {Text(QStringLiteral("OrganizationTypeCodeSys"), kTextSize), Text(QStringLiteral("OrganizationNrCodeSys"), kTextSize)};
}

} // namespace qor::EDkClientFacade
