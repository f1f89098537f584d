/*
 * Reads referrals into data sets, either one by its id or a patient's under one agreement within a
 * span of days. Both reads check the caller's right before they query, and both build their SELECT
 * from ReferralSelect and kReferralFrom, so the aliases r, a and t mean the same in each. The list
 * also joins the patient, so that a row carries the patient's name and number.
 */
#include "CallContext.h"
#include "DataSet.h"
#include "EDkStore.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QDate>

namespace qor {

namespace {

using namespace EDkClientFacade;

// The referral's stored columns of alias r, its type's number and text and the count of bills
// that refer to it.
QString ReferralSelect()
{
    // The stored columns come from the table's definition, so a column added there is read here as
    // well.
    QStringList columns;
    for (const EditableColumn& column : EDkTables::Referrals().columns)
        columns << QStringLiteral("r.%1 AS %2").arg(column.column, column.field.name);
    columns << QStringLiteral("t.referraltype AS ReferralType") << QStringLiteral("t.description AS ReferralTypeDescription")
            << QStringLiteral("(SELECT COUNT(*) FROM edk_bills b WHERE b.referralid = r.referralid) AS ReferralBillCount");
    return columns.join(QStringLiteral(", "));
}

// The agreement leads to the unit that owns the referral. The LEFT JOIN keeps a referral whose
// type row is missing, with null type columns.
const QString kReferralFrom = QStringLiteral(
    "FROM edk_referrals r JOIN edk_agreements a ON a.agreementid = r.agreementid "
    "LEFT JOIN edk_referral_types t ON t.referraltypeid = r.referraltypeid");

// A referral has no unit of its own in this lookup; it takes the agreement's. No row gives a null
// value and so the not-found error, which Get therefore raises before it checks membership.
int UnitOfReferral(CallContext& context, int referralId)
{
    const QVariant unit =
        SqlQuery(context.Db(), QStringLiteral("SELECT a.unitid %1 WHERE r.referralid = :referral").arg(kReferralFrom))
            .Bind(QStringLiteral("referral"), referralId)
            .ExecScalar();
    if (unit.isNull())
        throw FacadeError(kReferralNotFoundCode);
    return unit.toInt();
}

} // namespace

QString PatientListColumns()
{
    return QStringLiteral("p.birth_date AS BirthDate, p.code_number AS CodeNumber, p.code_number_type AS "
                          "CodeNumberType, p.name AS Name, p.n_mark AS NMark, p.sex AS Sex, p.title AS Title");
}

FacadeDataSet EDkReferrals::Get(CallContext& context, int referralId)
{
    RequireUnitMember(context, UnitOfReferral(context, referralId));
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 %2 WHERE r.referralid = :referral").arg(ReferralSelect(), kReferralFrom));
    query.Bind(QStringLiteral("referral"), referralId);
    return ExecToDataSet(query, ReferralAnswerFields());
}

FacadeDataSet EDkReferrals::List(CallContext& context, int patientId, int agreementId, const QDate& fromDate,
                                 const QDate& toDate)
{
    RequireAgreementMember(context, agreementId);
    // Without a valid fromDate the condition is left out of the statement, and the bind below must
    // then be left out too.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1, %2 %3 JOIN patients p ON p.patient_id = r.patientid "
                                  "WHERE r.patientid = :patient AND r.agreementid = :agreement "
                                  "AND r.referraldate < :to %4 ORDER BY r.referraldate, r.referralid")
                       .arg(ReferralSelect(), PatientListColumns(), kReferralFrom,
                            fromDate.isValid() ? QStringLiteral("AND r.referraldate >= :from") : QString()));
    // The end is exclusive and one day on: a toDate of 8 December binds 9 December 00:00, so a
    // referral at any time on the 8th is included.
    query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("agreement"), agreementId)
        .Bind(QStringLiteral("to"), toDate.addDays(1).startOfDay());
    if (fromDate.isValid())
        query.Bind(QStringLiteral("from"), fromDate.startOfDay());
    return ExecToDataSet(query, ReferralListFields());
}

} // namespace qor
