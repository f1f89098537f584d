/*
 * Builds the column layouts of the company, invoice and pending article data sets. Each function
 * returns a new list by value and keeps no state, so the calls need no order. Column names and
 * sequence match the layouts the header describes, so a change belongs in both places.
 */
#include "EcCompanyFacade.h"

#include "FieldDefBuilders.h"

namespace qor::EcCompanyFacade {

using namespace FieldDefBuilders;

namespace {

// Shared by the company name and the patient name of a pending article, so a new size changes both
// layouts.
constexpr int kNameSize = 200;
// Sizes both EcArticleCode and CodeNumber.
constexpr int kCodeSize = 20;
constexpr int kArticleNameSize = 100;

FieldDef Money(const QString& name)
{
    return {name, FieldType::Currency};
}

} // namespace

QList<FieldDef> CompanyFields()
{
    return {Text(QStringLiteral("Name"), kNameSize), Integer(QStringLiteral("AddressID"))};
}

QList<FieldDef> CompanyInvoiceFields()
{
    return {Integer(QStringLiteral("TrMainID")),
            Integer(QStringLiteral("Number")),
            Moment(QStringLiteral("TrDate")),
            Integer(QStringLiteral("CreatedBy")),
            Money(QStringLiteral("SubFee")),
            Money(QStringLiteral("SubComp")),
            Money(QStringLiteral("SubTax")),
            Integer(QStringLiteral("EcPaymentType")),
            Integer(QStringLiteral("RefundTypeID_Refunded")),
            Integer(QStringLiteral("RefundTypeID_RefundedBy")),
            Integer(QStringLiteral("CancellationTypeID_Canceled")),
            Integer(QStringLiteral("CancellationTypeID_CanceledBy"))};
}

QList<FieldDef> PendingInvoiceArticleFields()
{
    return {Integer(QStringLiteral("TrArticleID")),
            Moment(QStringLiteral("ArticleDate")),
            Integer(QStringLiteral("CreatedBy")),
            Money(QStringLiteral("SubFee")),
            Text(QStringLiteral("EcArticleCode"), kCodeSize),
            Text(QStringLiteral("ArticleName"), kArticleNameSize),
            Integer(QStringLiteral("PatientID")),
            Text(QStringLiteral("CodeNumber"), kCodeSize),
            Text(QStringLiteral("Name"), kNameSize),
            Integer(QStringLiteral("DeletedBy")),
            Moment(QStringLiteral("DeletedDate"))};
}

QList<FieldDef> DeletedPendingArticleFields()
{
    // These three columns repeat names and types from PendingInvoiceArticleFields; a change to one
    // list needs the same in the other.
    return {Integer(QStringLiteral("TrArticleID")), Integer(QStringLiteral("DeletedBy")), Moment(QStringLiteral("DeletedDate"))};
}

} // namespace qor::EcCompanyFacade
