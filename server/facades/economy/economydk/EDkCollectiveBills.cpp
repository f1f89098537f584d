/*
 * Creates collective bills, which gather the closed and reimbursed bills of an agreement over a
 * span of days, and reads them back. Create stores the collective bill first and then links the
 * bills to it through edk_collective_bill_bills, the table that the detail queries join on. Create
 * and List check the agreement they are given, while Get and Data find it through the stored
 * collective bill. The query helpers check no rights themselves, so a public method has to do so
 * before it calls them.
 */
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "EDkStore.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QDate>

namespace qor {

namespace {

using namespace EDkClientFacade;

// Turns the id into its agreement and leaves the membership test to RequireAgreementMember. An
// unknown id is reported as not found before any rights are looked at.
void RequireCollectiveBillAccess(CallContext& context, int collectiveBillId)
{
    const QVariant agreement = SqlQuery(context.Db(), QStringLiteral("SELECT agreementid FROM edk_collective_bills WHERE "
                                                                     "edkcollectivebillid = :collective"))
                                   .Bind(QStringLiteral("collective"), collectiveBillId)
                                   .ExecScalar();
    if (agreement.isNull())
        throw FacadeError(kCollectiveBillNotFoundCode);
    RequireAgreementMember(context, agreement.toInt());
}

// The patient data is joined with LEFT JOIN so that a bill stays in the result when its patient
// has no such row; both group columns are then null.
FacadeDataSet CollectiveBillBills(CallContext& context, int collectiveBillId)
{
    QStringList columns;
    for (const EditableColumn& column : EDkTables::Bills().columns)
        columns << QStringLiteral("b.%1 AS %2").arg(column.column, column.field.name);
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1, %2, d.patientgroup AS PatientGroup, d.healthinsurancegroup AS "
                                  "HealthInsuranceGroup FROM edk_bills b JOIN edk_collective_bill_bills k ON "
                                  "k.edkbillid = b.edkbillid JOIN patients p ON p.patient_id = b.patientid LEFT JOIN "
                                  "edk_patient_data d ON d.patientid = b.patientid WHERE k.edkcollectivebillid = "
                                  ":collective ORDER BY b.billdate, b.edkbillid")
                       .arg(columns.join(QStringLiteral(", ")), PatientListColumns()));
    query.Bind(QStringLiteral("collective"), collectiveBillId);
    return ExecToDataSet(query, CollectiveBillBillFields());
}

// Returns the lines of all linked bills in one set, kept together by bill and in the sort order
// within it; the id settles equal sort orders.
FacadeDataSet CollectiveBillLines(CallContext& context, int collectiveBillId)
{
    QStringList columns;
    for (const EditableColumn& column : EDkTables::PatientArticles().columns)
        columns << QStringLiteral("l.%1 AS %2").arg(column.column, column.field.name);
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM edk_patient_articles l JOIN edk_collective_bill_bills k ON "
                                                "k.edkbillid = l.edkbillid WHERE k.edkcollectivebillid = :collective "
                                                "ORDER BY l.edkbillid, l.sortorder, l.edkpatientarticleid")
                                     .arg(columns.join(QStringLiteral(", "))));
    query.Bind(QStringLiteral("collective"), collectiveBillId);
    return ExecToDataSet(query, EDkTables::PatientArticles().Fields());
}

// Gives one row for each bill and category. A bill with two lines in A, one in B and one without a
// category yields A with 2 and B with 1; a bill whose lines all lack a category yields no row.
FacadeDataSet CollectiveBillCategoryCounts(CallContext& context, int collectiveBillId)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT l.edkbillid AS EDkBillID, l.articlecategory AS ArticleCategory, COUNT(*) AS "
                                  "ArticleCount FROM edk_patient_articles l JOIN edk_collective_bill_bills k ON "
                                  "k.edkbillid = l.edkbillid WHERE k.edkcollectivebillid = :collective AND "
                                  "l.articlecategory IS NOT NULL AND l.articlecategory <> '' GROUP BY l.edkbillid, "
                                  "l.articlecategory ORDER BY l.edkbillid, l.articlecategory"));
    query.Bind(QStringLiteral("collective"), collectiveBillId);
    return ExecToDataSet(query, BillCategoryCountFields());
}

} // namespace

int EDkCollectiveBills::Create(CallContext& context, const QDate& fromDate, const QDate& toDate, int agreementId)
{
    // Must come first, since both inserts below rely on it and make no check of their own.
    RequireAgreementMember(context, agreementId);
    // The link rows need the id, so this row is inserted first and hands it back through
    // RETURNING. The end is stored as the start of the last day, but the selection below runs to
    // the start of the day after: with 31 March, a bill of that day at 15:00 is included. That
    // selection repeats the test of kToBeCollectivelyBilled in EDkBills.cpp, and the two must stay
    // in step for the list to show what this will gather.
    const int collectiveBillId =
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO edk_collective_bills (agreementid, fromdate, todate, created, "
                                              "createdby) VALUES (:agreement, :from, :to, :now, :user) "
                                              "RETURNING edkcollectivebillid"))
            .Bind(QStringLiteral("agreement"), agreementId)
            .Bind(QStringLiteral("from"), fromDate.startOfDay())
            .Bind(QStringLiteral("to"), toDate.startOfDay())
            .Bind(QStringLiteral("now"), CurrentClock().Now())
            .Bind(QStringLiteral("user"), context.CurrentSession().userDataId)
            .ExecScalar()
            .toInt();
    // The agreement's closed and reimbursed bills of the days that no collective bill holds yet.
    SqlQuery(context.Db(),
             QStringLiteral("INSERT INTO edk_collective_bill_bills (edkbillid, edkcollectivebillid) SELECT b.edkbillid, "
                            ":collective FROM edk_bills b WHERE b.agreementid = :agreement AND b.billdate >= :from AND "
                            "b.billdate < :to AND b.closed IS NOT NULL AND EXISTS (SELECT 1 FROM edk_patient_articles l "
                            "WHERE l.edkbillid = b.edkbillid AND COALESCE(l.reimbursement, 0) * l.quantity > 0) AND NOT "
                            "EXISTS (SELECT 1 FROM edk_collective_bill_bills o WHERE o.edkbillid = b.edkbillid)"))
        .Bind(QStringLiteral("collective"), collectiveBillId)
        .Bind(QStringLiteral("agreement"), agreementId)
        .Bind(QStringLiteral("from"), fromDate.startOfDay())
        .Bind(QStringLiteral("to"), toDate.addDays(1).startOfDay())
        .Exec();
    // The id is returned even if no bill met the conditions; the collective bill then exists
    // without bills.
    return collectiveBillId;
}

FacadeDataSet EDkCollectiveBills::List(CallContext& context, int agreementId, const QDate& fromDate, const QDate& toDate)
{
    // An agreement is required here: 0 does not stand for all agreements as it does in the list of
    // bills.
    RequireAgreementMember(context, agreementId);
    const EditableTable& table = EDkTables::CollectiveBills();
    // The dates limit when the collective bill was created, not the days it covers. One made on 2
    // April for March is found with a range in April. An invalid date leaves its side open.
    QStringList conditions{QStringLiteral("agreementid = :agreement")};
    if (fromDate.isValid())
        conditions << QStringLiteral("created >= :from");
    if (toDate.isValid())
        conditions << QStringLiteral("created < :to");
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM edk_collective_bills WHERE %2 ORDER BY fromdate DESC, "
                                                "todate DESC, created DESC, edkcollectivebillid DESC")
                                     .arg(table.SelectList(), conditions.join(QStringLiteral(" AND "))));
    // The date values are bound under the same tests as above, so each placeholder in the text has
    // its value. The end is moved to the next day so that the whole of toDate counts.
    query.Bind(QStringLiteral("agreement"), agreementId);
    if (fromDate.isValid())
        query.Bind(QStringLiteral("from"), fromDate.startOfDay());
    if (toDate.isValid())
        query.Bind(QStringLiteral("to"), toDate.addDays(1).startOfDay());
    return ExecToDataSet(query, table.Fields());
}

FacadeDataSet EDkCollectiveBills::Get(CallContext& context, int collectiveBillId)
{
    // Runs before the select, so an unknown id throws rather than returning an empty set.
    RequireCollectiveBillAccess(context, collectiveBillId);
    const EditableTable& table = EDkTables::CollectiveBills();
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM edk_collective_bills WHERE edkcollectivebillid = "
                                                ":collective")
                                     .arg(table.SelectList()));
    query.Bind(QStringLiteral("collective"), collectiveBillId);
    return ExecToDataSet(query, table.Fields());
}

EDkClientFacade::CollectiveBillData EDkCollectiveBills::Data(CallContext& context, int collectiveBillId)
{
    // One check covers the three queries below, as they all read by the same collective bill id.
    RequireCollectiveBillAccess(context, collectiveBillId);
    // The order must follow the members of CollectiveBillData: bills, lines, category counts. The
    // lines and counts carry the bill's id, by which they can be matched to the bills.
    return {CollectiveBillBills(context, collectiveBillId), CollectiveBillLines(context, collectiveBillId),
            CollectiveBillCategoryCounts(context, collectiveBillId)};
}

} // namespace qor
