/*
 * Reads, lists and stores bills with their article lines, and holds the agreement checks that the
 * neighbouring code shares. Access to a bill runs from the bill to its agreement and on to the
 * agreement's unit, of which the caller must be a member. Save stores the bill row first, because
 * new lines need its id, and then the lines; the creation stamps are rewritten after each write.
 * List narrows to the caller's units inside the query and builds its state filter from the same
 * SQL conditions that fill its state columns.
 */
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "EDkStore.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace EDkClientFacade;

const QString kBillId = QStringLiteral("EDkBillID");
const QString kAgreementId = QStringLiteral("AgreementID");
const QString kPatientId = QStringLiteral("PatientID");

// The stored bill's agreement, for a member of its unit.
void RequireBillAccess(CallContext& context, int billId)
{
    const QVariant agreement = SqlQuery(context.Db(), QStringLiteral("SELECT agreementid FROM edk_bills WHERE edkbillid = :bill"))
                                   .Bind(QStringLiteral("bill"), billId)
                                   .ExecScalar();
    // The result is null both when there is no such bill and when the bill has no agreement, so
    // either ends here.
    if (agreement.isNull())
        throw FacadeError(kBillNotFoundCode);
    RequireAgreementMember(context, agreement.toInt());
}

// Table, condition and order become part of the SQL text and must come from the code itself; just
// the id is bound. The condition is a bare column name, which is compared with the id.
FacadeDataSet SelectWhere(CallContext& context, const EditableTable& table, const QString& condition, int id,
                          const QString& order)
{
    SqlQuery query(
        context.Db(),
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :id ORDER BY %4").arg(table.SelectList(), table.table, condition, order));
    query.Bind(QStringLiteral("id"), id);
    return ExecToDataSet(query, table.Fields());
}

QVariant DeltaValue(const DataSet& delta, const DeltaRow& row, const QString& field)
{
    return row.values.value(delta.FieldByName(field).Index());
}

QVariant OriginalValue(const DataSet& delta, const DeltaRow& row, const QString& field)
{
    return row.originals.value(delta.FieldByName(field).Index());
}

// A null id is refused without a query, as the && stops at the first test.
void RequirePatient(CallContext& context, const QVariant& patientId)
{
    const bool known = !patientId.isNull() &&
                       !SqlQuery(context.Db(), QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :p"))
                            .Bind(QStringLiteral("p"), patientId)
                            .ExecScalar()
                            .isNull();
    if (!known)
        throw FacadeError(kBillWithoutPatientCode);
}

// Takes the first column of the table definition as the key, so the id column must stay first
// there.
void SetCreated(CallContext& context, const EditableTable& table, qint64 id, const QVariant& created, const QVariant& createdBy)
{
    SqlQuery(context.Db(), QStringLiteral("UPDATE %1 SET created = :created, createdby = :user WHERE %2 = :id")
                               .arg(table.table, table.columns.first().column))
        .Bind(QStringLiteral("created"), created)
        .Bind(QStringLiteral("user"), createdBy)
        .Bind(QStringLiteral("id"), id)
        .Exec();
}

} // namespace

// The stored values are the delta's originals, which the save has checked.
void KeepServerCreated(CallContext& context, const EditableTable& table, const DataSet& delta, const QList<qint64>& newIds)
{
    const QString key = table.columns.first().field.name;
    // ApplyEditedRows may have stored creation values sent with the delta, so this must run after
    // it. Changed rows get their original stamp back.
    for (const DeltaRow& row : delta.DeltaRows()) {
        if (row.status == RowStatus::Modified)
            SetCreated(context, table, OriginalValue(delta, row, key).toLongLong(),
                       OriginalValue(delta, row, QStringLiteral("Created")),
                       OriginalValue(delta, row, QStringLiteral("CreatedBy")));
    }
    // New rows get the server's time and the current user, whatever the delta contained.
    for (const qint64 id : newIds)
        SetCreated(context, table, id, CurrentClock().Now(), context.CurrentSession().userDataId);
}

namespace {

// The bill row's id once its delta is checked and stored; 0 for a deleted bill.
int StoreBillRow(CallContext& context, DataSet& bill)
{
    const QList<DeltaRow> rows = bill.DeltaRows();
    // An empty delta is refused as well, so lines cannot be saved without a bill row that was
    // added, changed or deleted.
    if (rows.size() != 1)
        throw FacadeError(kOneBillAtATimeCode);
    const DeltaRow& row = rows.first();
    // For a stored bill the rights are tested on the agreement in the database, not on the one
    // named in the delta.
    if (row.status != RowStatus::New)
        RequireBillAccess(context, OriginalValue(bill, row, kBillId).toInt());
    if (row.status == RowStatus::Deleted) {
        // The lines go before the bill, so that none is left pointing to a bill that no longer
        // exists.
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM edk_patient_articles WHERE edkbillid = :bill"))
            .Bind(QStringLiteral("bill"), OriginalValue(bill, row, kBillId))
            .Exec();
        ApplyEditedRows(context.Db(), EDkTables::Bills(), bill);
        return 0;
    }
    // This tests the agreement the bill is to have. Together with the check above, moving a bill
    // from agreement 3 to agreement 5 takes membership of the units of both.
    RequireAgreementMember(context, DeltaValue(bill, row, kAgreementId).toInt());
    RequirePatient(context, DeltaValue(bill, row, kPatientId));
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), EDkTables::Bills(), bill);
    KeepServerCreated(context, EDkTables::Bills(), bill, newIds);
    // Only an insert yields a new id: a new bill stored as 57 returns 57, a changed bill returns
    // the id it had.
    return newIds.isEmpty() ? OriginalValue(bill, row, kBillId).toInt() : int(newIds.first());
}

void StoreLines(CallContext& context, DataSet& lines, int billId)
{
    if (lines.DeltaRows().isEmpty())
        return;
    for (const DeltaRow& row : lines.DeltaRows()) {
        // A new line has no stored bill, so its own value counts; for other lines the original
        // value tells which bill they belong to.
        const QVariant named = row.status == RowStatus::New ? DeltaValue(lines, row, kBillId)
                                                            : OriginalValue(lines, row, kBillId);
        // A new line may name no bill yet: null reads as 0, and a placeholder such as -1 passes
        // too. When saving bill 12, a new line naming 13 is refused, and so is an existing line of
        // bill 12 changed to 13.
        const bool ofThisBill = named.toInt() == billId || (row.status == RowStatus::New && named.toInt() <= 0);
        if (!ofThisBill || (row.status == RowStatus::Modified && DeltaValue(lines, row, kBillId) != named))
            throw FacadeError(kLineOfAnotherBillCode);
    }
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), EDkTables::PatientArticles(), lines);
    // Gives the inserted lines the real bill id, replacing a placeholder they may have been stored
    // with.
    for (const qint64 id : newIds) {
        SqlQuery(context.Db(), QStringLiteral("UPDATE edk_patient_articles SET edkbillid = :bill "
                                              "WHERE edkpatientarticleid = :id"))
            .Bind(QStringLiteral("bill"), billId)
            .Bind(QStringLiteral("id"), id)
            .Exec();
    }
    KeepServerCreated(context, EDkTables::PatientArticles(), lines, newIds);
}

} // namespace

// Throws if the agreement is not found or has no unit; otherwise the decision lies with
// RequireUnitMember.
void RequireAgreementMember(CallContext& context, int agreementId)
{
    const QVariant unit = SqlQuery(context.Db(),
                                   QStringLiteral("SELECT unitid FROM edk_agreements WHERE agreementid = :agreement"))
                              .Bind(QStringLiteral("agreement"), agreementId)
                              .ExecScalar();
    if (unit.isNull())
        throw FacadeError(kAgreementNotFoundCode);
    RequireUnitMember(context, unit.toInt());
}

// Returns a condition and runs nothing. Since the rights are noted as checked at once, the caller
// must really put the text into its query and bind :caller to the user id.
QString OfCallersUnits(const CallContext& context, const QString& unitColumn)
{
    context.NoteRightsChecked();
    return QStringLiteral("%1 IN (SELECT unit_id FROM user_units WHERE user_id = :caller)").arg(unitColumn);
}

FacadeDataSet EDkBills::Get(CallContext& context, int billId)
{
    RequireBillAccess(context, billId);
    return SelectWhere(context, EDkTables::Bills(), QStringLiteral("edkbillid"), billId, QStringLiteral("edkbillid"));
}

FacadeDataSet EDkBills::PatientArticles(CallContext& context, int billId)
{
    RequireBillAccess(context, billId);
    return SelectWhere(context, EDkTables::PatientArticles(), QStringLiteral("edkbillid"), billId,
                       QStringLiteral("sortorder, edkpatientarticleid"));
}

int EDkBills::Save(CallContext& context, DataSet& bill, DataSet& patientArticles)
{
    const int billId = StoreBillRow(context, bill);
    // Zero means the bill was deleted together with its lines, so the lines passed in are ignored.
    if (billId == 0)
        return 0;
    StoreLines(context, patientArticles, billId);
    return billId;
}

namespace {

// The states of a bill of alias b, each a condition.
const QString kToBeCompleted = QStringLiteral("b.closed IS NULL");
const QString kInvoiced = QStringLiteral("EXISTS (SELECT 1 FROM edk_invoice_bills ib WHERE ib.edkbillid = b.edkbillid)");
// A line counts with its alternative fee, or with the patient fee if that is null or 0.
// Alternative 0, patient fee 150 and quantity 2 give 300, so the bill qualifies; with both fees
// null the line gives 0. One line above zero is enough, and whether the bill is closed plays no
// part.
const QString kToBeInvoiced = QStringLiteral(
    "NOT EXISTS (SELECT 1 FROM edk_invoice_bills ib WHERE ib.edkbillid = b.edkbillid) AND "
    "EXISTS (SELECT 1 FROM edk_patient_articles l WHERE l.edkbillid = b.edkbillid AND "
    "COALESCE(NULLIF(l.alternativefee, 0), l.patientfee, 0) * l.quantity > 0)");
const QString kCollectivelyBilled = QStringLiteral(
    "EXISTS (SELECT 1 FROM edk_collective_bill_bills k WHERE k.edkbillid = b.edkbillid)");
// Built from kCollectivelyBilled, which therefore has to be defined earlier in this file.
const QString kToBeCollectivelyBilled =
    QStringLiteral("b.closed IS NOT NULL AND EXISTS (SELECT 1 FROM edk_patient_articles l WHERE l.edkbillid = b.edkbillid AND "
                   "COALESCE(l.reimbursement, 0) * l.quantity > 0) AND NOT %1")
        .arg(kCollectivelyBilled);
const QString kNever = QStringLiteral("1 = 0");

// The prefix b keeps column names apart from those of the joined tables, and the alias gives each
// column the field name of the data set.
QString BillColumns()
{
    QStringList columns;
    for (const EditableColumn& column : EDkTables::Bills().columns)
        columns << QStringLiteral("b.%1 AS %2").arg(column.column, column.field.name);
    return columns.join(QStringLiteral(", "));
}

} // namespace

// The condition refers to the bill as b, so a query using it must give edk_bills that alias.
const QString& EDkBills::ToBeInvoicedCondition()
{
    return kToBeInvoiced;
}

FacadeDataSet EDkBills::List(CallContext& context, int agreementId, int patientId, const QDate& fromDate, const QDate& toDate,
                             const QList<int>& statusFlags)
{
    // Agreement 0 means no particular agreement; the unit condition below then limits the list by
    // itself.
    if (agreementId != 0)
        RequireAgreementMember(context, agreementId);
    // The order is the meaning of statusFlags: position 0 is to be completed, 4 is collectively
    // billed.
    const QString states[] = {kToBeCompleted, kToBeInvoiced, kToBeCollectivelyBilled, kInvoiced, kCollectivelyBilled};
    QStringList chosen;
    // A missing flag reads as 0, so a short list works. The flags 0, 1, 0, 1 choose the bills to
    // be invoiced and the invoiced ones, joined by OR.
    for (int flag = 0; flag < int(std::size(states)); ++flag)
        if (statusFlags.value(flag) == 1)
            chosen << QStringLiteral("(%1)").arg(states[flag]);
    // With no state chosen the list comes back empty, where leaving the condition out would return
    // bills of all states.
    if (chosen.isEmpty())
        chosen << kNever;
    QStringList conditions{OfCallersUnits(context, QStringLiteral("a.unitid")),
                           QStringLiteral("(%1)").arg(chosen.join(QStringLiteral(" OR "))), QStringLiteral("b.billdate < :to")};
    if (agreementId != 0)
        conditions << QStringLiteral("b.agreementid = :agreement");
    if (patientId != 0)
        conditions << QStringLiteral("b.patientid = :patient");
    if (fromDate.isValid())
        conditions << QStringLiteral("b.billdate >= :from");
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1, %2, (%3) AS CollectivelyBilled, (%4) AS ToBeCollectivelyBilled, (%5) AS "
                                  "ToBeCompleted, (%6) AS ToBeInvoiced, (SELECT ib.edkinvoiceid FROM edk_invoice_bills ib WHERE "
                                  "ib.edkbillid = b.edkbillid) AS InvoiceID FROM edk_bills b JOIN "
                                  "edk_agreements a ON a.agreementid = b.agreementid JOIN patients p ON p.patient_id = "
                                  "b.patientid WHERE %7 ORDER BY b.billdate DESC, b.edkbillid DESC")
                       .arg(BillColumns(), PatientListColumns(), kCollectivelyBilled, kToBeCollectivelyBilled, kToBeCompleted,
                            kToBeInvoiced, conditions.join(QStringLiteral(" AND "))));
    // The end is exclusive: with 31 March the last bills listed are those of 30 March. Without a
    // valid date a bound in the year 9999 keeps the condition in place. The remaining values are
    // bound under the same tests that added their conditions.
    query.Bind(QStringLiteral("caller"), context.CurrentSession().userId)
        .Bind(QStringLiteral("to"), toDate.isValid() ? toDate.startOfDay() : QDateTime(QDate(9999, 12, 31), QTime(0, 0)));
    if (agreementId != 0)
        query.Bind(QStringLiteral("agreement"), agreementId);
    if (patientId != 0)
        query.Bind(QStringLiteral("patient"), patientId);
    if (fromDate.isValid())
        query.Bind(QStringLiteral("from"), fromDate.startOfDay());
    return ExecToDataSet(query, BillListFields());
}

} // namespace qor
