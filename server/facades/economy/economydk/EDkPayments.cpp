/*
 * Answers the payments of an agreement, either as a filtered list or one at a time by id, with the
 * same columns in both cases. The two reads share one SELECT and differ only in their conditions
 * and order. Each checks the caller's membership of the agreement before the payments are read:
 * the list is given the agreement, while the single read must first look it up from the stored
 * payment.
 */
#include "CallContext.h"
#include "DataSet.h"
#include "EDkStore.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"

#include <QDate>

namespace qor {

namespace {

using namespace EDkClientFacade;

// The payment's stored columns of alias m, its type's text and its patient's columns.
QString PaymentSelect()
{
    // Taking the columns from the table definition keeps the query in step with it: PaymentTypeID,
    // for one, becomes "m.paymenttypeid AS PaymentTypeID". The appended patient columns need
    // patients joined as p. The type is left joined because a payment may have none.
    QStringList columns;
    for (const EditableColumn& column : EDkTables::Payments().columns)
        columns << QStringLiteral("m.%1 AS %2").arg(column.column, column.field.name);
    columns << QStringLiteral("t.description AS PaymentTypeDescription") << PatientListColumns();
    return QStringLiteral("SELECT %1 FROM edk_payments m JOIN patients p ON p.patient_id = m.patientid "
                          "LEFT JOIN edk_payment_types t ON t.paymenttypeid = m.paymenttypeid")
        .arg(columns.join(QStringLiteral(", ")));
}

} // namespace

FacadeDataSet EDkPayments::List(CallContext& context, int agreementId, bool invoices, const QDate& fromDate, const QDate& toDate,
                                bool bills)
{
    RequireAgreementMember(context, agreementId);
    // The false term keeps the OR group valid when neither flag is set, and the answer is then
    // empty. With only bills set the group reads "(1 = 0 OR m.edkbillid IS NOT NULL)".
    QStringList settles{QStringLiteral("1 = 0")};
    if (invoices)
        settles << QStringLiteral("m.edkinvoiceid IS NOT NULL");
    if (bills)
        settles << QStringLiteral("m.edkbillid IS NOT NULL");
    QStringList conditions{QStringLiteral("m.agreementid = :agreement"),
                           QStringLiteral("(%1)").arg(settles.join(QStringLiteral(" OR ")))};
    if (fromDate.isValid())
        conditions << QStringLiteral("m.paymentdate >= :from");
    if (toDate.isValid())
        conditions << QStringLiteral("m.paymentdate < :to");
    SqlQuery query(context.Db(), QStringLiteral("%1 WHERE %2 ORDER BY m.paymentdate, m.paymentid")
                                     .arg(PaymentSelect(), conditions.join(QStringLiteral(" AND "))));
    query.Bind(QStringLiteral("agreement"), agreementId);
    // Each date is bound under the same test that added its placeholder above; the two must stay
    // paired.
    if (fromDate.isValid())
        query.Bind(QStringLiteral("from"), fromDate.startOfDay());
    // The last day is included: an end date of 31 March binds the start of 1 April, and the strict
    // comparison still takes a payment made late on 31 March.
    if (toDate.isValid())
        query.Bind(QStringLiteral("to"), toDate.addDays(1).startOfDay());
    return ExecToDataSet(query, PaymentListFields());
}

FacadeDataSet EDkPayments::Get(CallContext& context, int paymentId)
{
    const QVariant agreement = SqlQuery(context.Db(),
                                        QStringLiteral("SELECT agreementid FROM edk_payments WHERE paymentid = :payment"))
                                   .Bind(QStringLiteral("payment"), paymentId)
                                   .ExecScalar();
    // An unknown payment has no agreement to check the caller against, so it is reported before
    // the rights check.
    if (agreement.isNull())
        throw FacadeError(kPaymentNotFoundCode);
    RequireAgreementMember(context, agreement.toInt());
    SqlQuery query(context.Db(), QStringLiteral("%1 WHERE m.paymentid = :payment").arg(PaymentSelect()));
    query.Bind(QStringLiteral("payment"), paymentId);
    return ExecToDataSet(query, PaymentListFields());
}

} // namespace qor
