/*
 * Builds the column definitions of the data sets that the claim operations exchange. Local helpers
 * turn a Latin-1 literal into a typed column, and the public functions list such columns in the
 * order the header documents. Every call builds a new list and no state is kept, so the functions
 * can be called in any order. TrArticleClaimID ties the claim lists to one another, and
 * TrClaimBasisID ties the two basis lists.
 */
#include "EcClaimFacade.h"

#include "FieldDefBuilders.h"

namespace qor::EcClaimFacade {

using namespace FieldDefBuilders;

namespace {

constexpr int kNameSize = 100;
constexpr int kCodeSize = 20;
// The text form of a GUID with braces: 32 hex digits, 4 hyphens and 2 braces make 38.
constexpr int kGuidSize = 38;

// Sets a name and a type and, unlike Name and Code, states no size.
FieldDef Money(const char* name)
{
    return {QString::fromLatin1(name), FieldType::Currency};
}

FieldDef Int(const char* name)
{
    return Integer(QString::fromLatin1(name));
}

FieldDef Name(const char* name)
{
    return Text(QString::fromLatin1(name), kNameSize);
}

FieldDef Code(const char* name)
{
    return Text(QString::fromLatin1(name), kCodeSize);
}

FieldDef Yes(const char* name)
{
    return Flag(QString::fromLatin1(name));
}

FieldDef When(const char* name)
{
    return Moment(QString::fromLatin1(name));
}

} // namespace

QList<FieldDef> AgreementFields()
{
    return {Int("EcContractID"),
            Int("AgreementID"),
            Name("Name"),
            Code("AgreementCode"),
            Int("AddressID"),
            Int("CurrentReimbLevel"),
            Money("AckReimbursement"),
            Money("InitialReimbursement"),
            Yes("ManualLevelShift"),
            Money("ReimbursementLimit1"),
            Money("ReimbursementLimit2")};
}

QList<FieldDef> ClaimFields()
{
    // Cancelled is an integer that holds 1 for a cancelled line, while Preliminary beside it is a
    // flag; readers must not treat the two as the same type.
    return {Int("TrArticleClaimID"),
            Int("Version"),
            Int("Cancelled"),
            Yes("Preliminary"),
            Int("ConfirmedBy"),
            Int("OwnedBy"),
            Int("EcUnitID"),
            Name("EcUnitName"),
            Int("EcArticleID"),
            Code("EcArticleCode"),
            Name("ArticleName"),
            Int("ReimbursementLevel"),
            Yes("Ackumulate"),
            Money("SubComp"),
            Money("SubFee"),
            Money("ClaimedComp"),
            Decimal(QStringLiteral("SubUnits")),
            Yes("NetCompensation"),
            When("TrDate"),
            Int("Number"),
            Int("PatientID"),
            Name("PatientName"),
            Code("CodeNumber"),
            When("Created"),
            When("ArticleDate"),
            Int("TrArticleID"),
            Code("DiagnoseCode")};
}

QList<FieldDef> ClaimBasisFields()
{
    return {Int("TrClaimBasisID"), Int("EcContractID"), When("Created"), Int("CreatedBy"), Memo(QStringLiteral("Comment"))};
}

QList<FieldDef> ClaimBasisLogFields()
{
    // Name is the agreement's and stands in for EcContractID, which also shifts Created to index 1
    // from index 2 in ClaimBasisFields.
    return {Int("TrClaimBasisID"), When("Created"), Name("Name"), Int("CreatedBy"), Memo(QStringLiteral("Comment"))};
}

QList<FieldDef> ClaimHeadFields()
{
    return {Int("TrArticleClaimID"), Int("LastVersion"), Int("EcContractID")};
}

// These rows go back to SaveClaims as a delta. TrArticleClaimID picks the claim there, and the
// server sets the confirmation itself whatever the last two columns carry.
QList<FieldDef> UnconfirmedClaimFields()
{
    return {Int("TrArticleClaimID"), Int("Version"), Int("ConfirmedBy"), When("Confirmed")};
}

QList<FieldDef> ClaimArticleFields()
{
    // The row has no id, so the caller must remember which trArticleId it asked for.
    return {Code("DiagnoseCode"), Name("DiagnoseName")};
}

QList<FieldDef> ModulePluginReportFields()
{
    return {Text(QStringLiteral("PluginReportID"), kGuidSize)};
}

QList<FieldDef> ClaimVersionListFields()
{
    return {Int("TrArticleClaimID"), Int("Version"), When("Created"), Int("CreatedBy")};
}

QList<FieldDef> ClaimVersionFields()
{
    // The spellings confirmed and EcArticleid are those the header documents for this set;
    // ClaimFields has EcArticleID and UnconfirmedClaimFields has Confirmed.
    return {Int("TrArticleID"),
            Int("OriginalTrArticleID"),
            When("Created"),
            Int("CreatedBy"),
            When("ArticleDate"),
            Int("OwnedBy"),
            Int("PatientID"),
            Yes("Preliminary"),
            Int("ConfirmedBy"),
            When("confirmed"),
            Name("ArticleName"),
            Code("EcArticleCode"),
            Int("EcArticleid"),
            Money("SubComp"),
            Decimal(QStringLiteral("SubUnits")),
            Money("ClaimedComp"),
            Money("SubFee"),
            Int("ReimbursementLevel"),
            Int("EcUnitID"),
            Int("Version")};
}

QList<FieldDef> CashRegisterNameFields()
{
    return {Int("EcCashRegID"), Name("Name")};
}

} // namespace qor::EcClaimFacade
