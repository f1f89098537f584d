/*
 * Saves, lists and reads the invoices of agreements, and makes a batch of them from bills. Save is
 * the one path that writes: it settles the protected values first, applies the client's edited
 * row, puts those values back over it and then links the bills. CreateBatch goes through Save once
 * per patient. The list methods build SQL conditions and hand them to InvoiceRows, which adds the
 * restriction to the caller's units. Data checks each requested invoice before it reads the bills
 * and article lines.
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

#include <QMap>
#include <QVariantHash>

namespace qor {

namespace {

using namespace EDkClientFacade;

const QString kInvoiceId = QStringLiteral("EDkInvoiceID");

// What a stored invoice keeps through every save.
struct StoredInvoice {
    QVariant agreementId;
    // Null or 0 here stands for an invoice without a patient, which LinkBills lets carry bills of
    // several patients.
    QVariant patientId;
    QVariant invoiceNr;
    QVariant respite;
    QVariant created;
    QVariant createdBy;
};

// The stored invoice, for a member of its agreement's unit; 1740 for none.
StoredInvoice RequireInvoiceAccess(CallContext& context, const QVariant& invoiceId)
{
    // The column order here is the order in which Value(0) to Value(5) fill StoredInvoice below,
    // so a column added or moved has to change in both places.
    SqlQuery query(context.Db(), QStringLiteral("SELECT agreementid, patientid, invoicenr, respite, created, createdby "
                                                "FROM edk_invoices WHERE edkinvoiceid = :invoice"));
    query.Bind(QStringLiteral("invoice"), invoiceId).Exec();
    if (!query.Next())
        throw FacadeError(kInvoiceNotFoundCode);
    const StoredInvoice stored{query.Value(0), query.Value(1), query.Value(2), query.Value(3), query.Value(4), query.Value(5)};
    // The agreement comes from the stored row, not from the client, so sending an agreement of
    // one's own unit gives no access to another unit's invoice.
    RequireAgreementMember(context, stored.agreementId.toInt());
    return stored;
}

// Writes the six kept values over whatever the edited row put into them. On an existing invoice
// this undoes the client's changes to them; on a new one it sets the number, respite, time and
// creator chosen by the server. It has to run after the edited row is applied, or the client's
// values could stand.
void Restore(CallContext& context, qint64 invoiceId, const StoredInvoice& stored)
{
    SqlQuery(context.Db(), QStringLiteral("UPDATE edk_invoices SET agreementid = :agreement, patientid = :patient, "
                                          "invoicenr = :nr, respite = :respite, created = :created, createdby = :by "
                                          "WHERE edkinvoiceid = :invoice"))
        .Bind(QStringLiteral("agreement"), stored.agreementId)
        .Bind(QStringLiteral("patient"), stored.patientId)
        .Bind(QStringLiteral("nr"), stored.invoiceNr)
        .Bind(QStringLiteral("respite"), stored.respite)
        .Bind(QStringLiteral("created"), stored.created)
        .Bind(QStringLiteral("by"), stored.createdBy)
        .Bind(QStringLiteral("invoice"), invoiceId)
        .Exec();
}

// A new invoice of a member of the agreement's unit, numbered next in its agreement.
StoredInvoice NewInvoiceValues(CallContext& context, const DataSet& invoice, const DeltaRow& row)
{
    const QVariant agreementId = DeltaCell(invoice, row, QStringLiteral("AgreementID"));
    RequireAgreementMember(context, agreementId.toInt());
    // MAX over no rows is null, which toInt turns into 0, so the first invoice of an agreement
    // gets number 1; with 41 as the highest stored number the next is 42. Numbers run per
    // agreement, so two agreements can both have an invoice 42.
    const QVariant last = SqlQuery(context.Db(), QStringLiteral("SELECT MAX(invoicenr) FROM edk_invoices WHERE "
                                                                "agreementid = :agreement"))
                              .Bind(QStringLiteral("agreement"), agreementId)
                              .ExecScalar();
    // Only the agreement and the patient are taken from the client's row; the other four values
    // are the server's. The order follows the fields of StoredInvoice.
    return {agreementId,          DeltaCell(invoice, row, QStringLiteral("PatientID")),
            last.toInt() + 1,     kInvoiceRespiteDays,
            CurrentClock().Now(), context.CurrentSession().userDataId};
}

// Links each new row's bill to the invoice: a stored bill of its agreement (and patient, when
// it has one) on no invoice yet.
void LinkBills(CallContext& context, const DataSet& invoiceBills, qint64 invoiceId, const StoredInvoice& invoice)
{
    for (const DeltaRow& row : invoiceBills.DeltaRows()) {
        // Links are only added here: a changed or deleted row refuses the save instead of altering
        // a stored link. Without delta rows the links stay as they are.
        if (row.status != RowStatus::New)
            throw FacadeError(kBillNotInvoiceableCode);
        const QVariant billId = DeltaCell(invoiceBills, row, QStringLiteral("EDkBillID"));
        // The lookup runs anew for each row, after the inserts of the rows before it, so a bill
        // listed twice is found linked the second time and is refused.
        SqlQuery bill(context.Db(), QStringLiteral("SELECT b.agreementid, b.patientid FROM edk_bills b WHERE "
                                                   "b.edkbillid = :bill AND NOT EXISTS (SELECT 1 FROM "
                                                   "edk_invoice_bills ib WHERE ib.edkbillid = b.edkbillid)"));
        bill.Bind(QStringLiteral("bill"), billId).Exec();
        // Next comes first because the values exist only on a found row. A missing bill, a linked
        // one and one of another agreement or patient all end in the same error. With invoice
        // patient 12 a bill of patient 15 is refused; with patient 0 both could be linked.
        const bool invoiceable = bill.Next() && bill.Value(0).toInt() == invoice.agreementId.toInt() &&
                                 (invoice.patientId.toInt() <= 0 || bill.Value(1).toInt() == invoice.patientId.toInt());
        if (!invoiceable)
            throw FacadeError(kBillNotInvoiceableCode);
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO edk_invoice_bills (edkbillid, edkinvoiceid) VALUES (:bill, "
                                              ":invoice)"))
            .Bind(QStringLiteral("bill"), billId)
            .Bind(QStringLiteral("invoice"), invoiceId)
            .Exec();
    }
}

// The invoice states of alias i, each a condition, in the order of the status flags.
const QString kInvoiceStates[] = {
    QStringLiteral("i.printdate IS NULL AND i.sentdate IS NULL"),
    QStringLiteral("i.printdate IS NOT NULL AND (i.sentdate IS NULL OR i.sentdate < i.printdate)"),
    QStringLiteral("i.sentdate IS NOT NULL AND (i.printdate IS NULL OR i.sentdate >= i.printdate)"),
};

// Refers to the invoice by alias i, so it fits only queries that use that alias. An invoice
// without a patient finds no row here and therefore counts as outside the group when the condition
// is negated.
const QString kInGroup2 = QStringLiteral(
    "EXISTS (SELECT 1 FROM edk_patient_data d WHERE d.patientid = i.patientid AND d.patientgroup = '2')");

// Builds a select list that names each column after its field: under alias i, a column c with
// field F becomes "i.c AS F". The alias keeps columns of the same name apart in joins.
QString ColumnsOf(const EditableTable& table, const QString& alias)
{
    QStringList columns;
    for (const EditableColumn& column : table.columns)
        columns << QStringLiteral("%1.%2 AS %3").arg(alias, column.column, column.field.name);
    return columns.join(QStringLiteral(", "));
}

// The invoices of the caller's units meeting the conditions with their bound values, newest first.
FacadeDataSet InvoiceRows(CallContext& context, QStringList conditions, const QVariantHash& bindings)
{
    // Put in front of the conditions of each caller, so none of the lists can leave out the unit
    // restriction. The parts are joined with AND as they stand, so a condition with an OR at its
    // top level must bring its own parentheses.
    conditions.prepend(OfCallersUnits(context, QStringLiteral("a.unitid")));
    // The LEFT JOIN keeps invoices without a patient in the list, with null patient columns.
    // Conditions can use the aliases i, a and p.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1, %2 FROM edk_invoices i JOIN edk_agreements a ON a.agreementid = "
                                  "i.agreementid LEFT JOIN patients p ON p.patient_id = i.patientid WHERE %3 ORDER BY "
                                  "i.invoicedate DESC, i.invoicenr DESC")
                       .arg(ColumnsOf(EDkTables::Invoices(), QStringLiteral("i")), PatientListColumns(),
                            conditions.join(QStringLiteral(" AND "))));
    query.Bind(QStringLiteral("caller"), context.CurrentSession().userId);
    for (auto binding = bindings.cbegin(); binding != bindings.cend(); ++binding)
        query.Bind(binding.key(), binding.value());
    return ExecToDataSet(query, InvoiceListFields());
}

// The invoices' ids as bound placeholders of an IN list, each invoice checked first.
struct InvoiceIdList {
    // Goes between the parentheses of an IN; each name in it has its value in bindings under the
    // same name without the colon.
    QString placeholders;
    QVariantHash bindings;
};

// Ids 7 and 9 give the placeholders ":invoice0, :invoice1" with 7 bound to invoice0 and 9 to
// invoice1. The first id that is unknown or out of the caller's reach throws, so no partial list
// is returned.
InvoiceIdList AccessibleInvoices(CallContext& context, const QList<int>& invoiceIds)
{
    InvoiceIdList list;
    QStringList names;
    for (const int invoiceId : invoiceIds) {
        RequireInvoiceAccess(context, invoiceId);
        // The size is read before the name is appended, which numbers the names from 0 and keeps
        // them distinct even when an id is repeated.
        const QString name = QStringLiteral("invoice%1").arg(names.size());
        names << QLatin1Char(':') + name;
        list.bindings.insert(name, invoiceId);
    }
    // An empty IN list is not standard SQL, while IN (NULL) is accepted and matches no row.
    list.placeholders = names.isEmpty() ? QStringLiteral("NULL") : names.join(QStringLiteral(", "));
    // Each invoice is checked; none asked for selects none.
    context.NoteRightsChecked();
    return list;
}

// The query's rows for the invoices; the select holds the invoices' placeholders.
FacadeDataSet InvoiceDataRows(CallContext& context, const QString& select, const InvoiceIdList& invoices,
                              const QList<FieldDef>& fields)
{
    SqlQuery query(context.Db(), select);
    for (auto binding = invoices.bindings.cbegin(); binding != invoices.bindings.cend(); ++binding)
        query.Bind(binding.key(), binding.value());
    return ExecToDataSet(query, fields);
}

} // namespace

FacadeDataSet EDkInvoices::Get(CallContext& context, int invoiceId)
{
    const EditableTable& table = EDkTables::Invoices();
    // The unit restriction is part of the query, so an unknown invoice and one of another unit
    // both give an empty set, not the error that Save raises for them.
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM edk_invoices WHERE edkinvoiceid = :invoice AND "
                                                "agreementid IN (SELECT agreementid FROM edk_agreements WHERE %2)")
                                     .arg(table.SelectList(), OfCallersUnits(context, QStringLiteral("unitid"))));
    query.Bind(QStringLiteral("invoice"), invoiceId).Bind(QStringLiteral("caller"), context.CurrentSession().userId);
    return ExecToDataSet(query, table.Fields());
}

// Saves one new or changed invoice, links the bills to it and returns its id. The invoice delta
// must hold exactly one row; none or several are refused, so a save that only adds bills still
// needs an invoice row in the delta.
int EDkInvoices::Save(CallContext& context, DataSet& invoice, DataSet& invoiceBills)
{
    const QList<DeltaRow> rows = invoice.DeltaRows();
    if (rows.size() != 1)
        throw FacadeError(kOneInvoiceAtATimeCode);
    const DeltaRow& row = rows.first();
    // Invoices are not deleted through a save; refusing here comes before anything is read or
    // written.
    if (row.status == RowStatus::Deleted)
        throw FacadeError(kInvoiceKeptCode);
    // Has to happen before the row is applied: afterwards the stored values could already be
    // overwritten. Both branches also check that the caller is a member of the agreement's unit.
    const StoredInvoice kept = row.status == RowStatus::New
                                   ? NewInvoiceValues(context, invoice, row)
                                   : RequireInvoiceAccess(context, DeltaCell(invoice, row, kInvoiceId, true));
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), EDkTables::Invoices(), invoice);
    // A new invoice has its id only once its row is inserted, and both steps below need that id.
    const int invoiceId = LastSavedKey(invoice, kInvoiceId, newIds);
    Restore(context, invoiceId, kept);
    // Checks the bills against the kept agreement and patient, so a client that sends another
    // agreement in an existing invoice's row does not widen the choice of bills.
    LinkBills(context, invoiceBills, invoiceId, kept);
    return invoiceId;
}

FacadeDataSet EDkInvoices::List(CallContext& context, int agreementId, int patientId, int addressId, int group2Filter,
                                const QDate& fromDate, const QDate& toDate, const QList<int>& statusFlags)
{
    RequireAgreementMember(context, agreementId);
    QStringList chosen;
    // The three states exclude each other and cover every invoice: neither printed nor sent,
    // printed with no sending since, and sent with no later printing. Printed on the 5th and sent
    // on the 3rd is the second state. A flag missing from a short list reads as 0 and leaves its
    // state out.
    for (int flag = 0; flag < int(std::size(kInvoiceStates)); ++flag)
        if (statusFlags.value(flag) == 1)
            chosen << QStringLiteral("(%1)").arg(kInvoiceStates[flag]);
    // Without a chosen state the OR group would be empty and the SQL broken; the false condition
    // returns no invoices instead.
    if (chosen.isEmpty())
        chosen << QStringLiteral("1 = 0");
    // Flags 1, 0, 1 give "((first state) OR (third state))". The outer parentheses keep the OR
    // from loosening the agreement and unit conditions joined to it with AND.
    QStringList conditions{QStringLiteral("i.agreementid = :agreement"),
                           QStringLiteral("(%1)").arg(chosen.join(QStringLiteral(" OR ")))};
    QVariantHash bindings{{QStringLiteral("agreement"), agreementId}};
    // Adds a condition together with its value, so that no placeholder is left unbound; an empty
    // name marks a condition without a value.
    const auto addCondition = [&](const QString& condition, const QString& name, const QVariant& value) {
        conditions << condition;
        if (!name.isEmpty())
            bindings.insert(name, value);
    };
    if (patientId != 0)
        addCondition(QStringLiteral("i.patientid = :patient"), QStringLiteral("patient"), patientId);
    if (addressId != 0)
        addCondition(QStringLiteral("i.addressid = :address"), QStringLiteral("address"), addressId);
    // Positive keeps invoices of patients in the group, negative keeps the rest, and 0 does not
    // filter.
    if (group2Filter != 0)
        addCondition(group2Filter > 0 ? kInGroup2 : QStringLiteral("NOT ") + kInGroup2, QString(), {});
    if (fromDate.isValid())
        addCondition(QStringLiteral("i.invoicedate >= :from"), QStringLiteral("from"), fromDate.startOfDay());
    if (toDate.isValid())
        addCondition(QStringLiteral("i.invoicedate < :to"), QStringLiteral("to"), toDate.startOfDay());
    return InvoiceRows(context, conditions, bindings);
}

FacadeDataSet EDkInvoices::ByBillNr(CallContext& context, int agreementId, int billNr)
{
    RequireAgreementMember(context, agreementId);
    return InvoiceRows(context,
                       {QStringLiteral("i.agreementid = :agreement"),
                        QStringLiteral("i.edkinvoiceid IN (SELECT edkinvoiceid FROM edk_invoice_bills WHERE "
                                       "edkbillid = :bill)")},
                       {{QStringLiteral("agreement"), agreementId}, {QStringLiteral("bill"), billNr}});
}

// Needs the agreement as well as the number, because numbering starts anew in each agreement.
FacadeDataSet EDkInvoices::ByInvoiceNr(CallContext& context, int agreementId, int invoiceNr)
{
    RequireAgreementMember(context, agreementId);
    return InvoiceRows(context, {QStringLiteral("i.agreementid = :agreement"), QStringLiteral("i.invoicenr = :nr")},
                       {{QStringLiteral("agreement"), agreementId}, {QStringLiteral("nr"), invoiceNr}});
}

FacadeDataSet EDkInvoices::CreateBatch(CallContext& context, int agreementId, int responsible, const QDate& invoiceDate,
                                       const QDate& fromDate, const QDate& toDate)
{
    RequireAgreementMember(context, agreementId);
    // The dates must satisfy from <= to <= invoice date. A period from 1 to 31 March can be
    // invoiced on 31 March, but not on 30 March.
    if (!fromDate.isValid() || !toDate.isValid() || !invoiceDate.isValid() || toDate < fromDate || toDate > invoiceDate)
        throw FacadeError(kInvoiceBatchPeriodCode);
    SqlQuery bills(context.Db(), QStringLiteral("SELECT b.edkbillid, b.patientid FROM edk_bills b WHERE b.agreementid = "
                                                ":agreement AND b.billdate >= :from AND b.billdate < :to AND (%1) "
                                                "ORDER BY b.patientid, b.billdate, b.edkbillid")
                                     .arg(EDkBills::ToBeInvoicedCondition()));
    // The last day counts in full: a period ending on 31 March binds midnight of 1 April as the
    // excluded upper bound, so bills with a time on the 31st are included.
    bills.Bind(QStringLiteral("agreement"), agreementId)
        .Bind(QStringLiteral("from"), fromDate.startOfDay())
        .Bind(QStringLiteral("to"), toDate.addDays(1).startOfDay())
        .Exec();
    // The map is sorted by patient id, so the invoices are made, and numbered, in that order; each
    // patient's bills keep the query's order by date and id.
    QMap<int, QList<int>> billsOfPatient;
    while (bills.Next())
        billsOfPatient[bills.Value(1).toInt()] << bills.Value(0).toInt();
    QStringList made;
    for (auto patient = billsOfPatient.cbegin(); patient != billsOfPatient.cend(); ++patient) {
        // A fresh data set for each patient, since Save accepts exactly one invoice row.
        DataSet invoice;
        for (const FieldDef& field : EDkTables::Invoices().Fields())
            invoice.AddFieldDef(field);
        invoice.Append();
        invoice.FieldByName(QStringLiteral("AgreementID")).SetAsInteger(agreementId);
        invoice.FieldByName(QStringLiteral("PatientID")).SetAsInteger(patient.key());
        invoice.FieldByName(QStringLiteral("InvoiceDate")).SetAsDateTime(invoiceDate.startOfDay());
        invoice.FieldByName(QStringLiteral("Responsible")).SetAsInteger(responsible);
        invoice.Post();
        DataSet invoiceBills;
        for (const FieldDef& field : InvoiceBillFields())
            invoiceBills.AddFieldDef(field);
        for (const int billId : patient.value()) {
            invoiceBills.Append();
            invoiceBills.FieldByName(QStringLiteral("EDkBillID")).SetAsInteger(billId);
            invoiceBills.Post();
        }
        // Save checks the membership and each bill again and takes the next number after the
        // invoice made just before. A failure throws out of the whole batch.
        made << QString::number(Save(context, invoice, invoiceBills));
    }
    // No bills in the period means no invoices; the 0 keeps the IN list from being empty.
    if (made.isEmpty())
        made << QStringLiteral("0");
    // The ids are the server's own integers.
    return InvoiceRows(context, {QStringLiteral("i.edkinvoiceid IN (%1)").arg(made.join(QLatin1Char(',')))}, {});
}

// Returns two sets, the bills and their article lines, each row carrying the id of its invoice.
// The access check comes first, so one refused invoice means that neither set is read.
EDkClientFacade::InvoiceData EDkInvoices::Data(CallContext& context, const QList<int>& invoiceIds)
{
    const InvoiceIdList invoices = AccessibleInvoices(context, invoiceIds);
    const QString bills =
        QStringLiteral("SELECT %1, %2, ib.edkinvoiceid AS EDkInvoiceID FROM edk_bills b JOIN edk_invoice_bills ib ON "
                       "ib.edkbillid = b.edkbillid JOIN patients p ON p.patient_id = b.patientid WHERE "
                       "ib.edkinvoiceid IN (%3) ORDER BY ib.edkinvoiceid, b.billdate, b.edkbillid")
            .arg(ColumnsOf(EDkTables::Bills(), QStringLiteral("b")), PatientListColumns(), invoices.placeholders);
    // Lines reach their invoice through the link of their bill. They are sorted by bill id within
    // an invoice while the bills are sorted by date, so the two sets cannot be matched by
    // position.
    const QString lines = QStringLiteral(
                              "SELECT %1, ib.edkinvoiceid AS EDkInvoiceID FROM edk_patient_articles l JOIN edk_invoice_bills ib "
                              "ON ib.edkbillid = l.edkbillid WHERE ib.edkinvoiceid IN (%2) ORDER BY ib.edkinvoiceid, "
                              "l.edkbillid, l.sortorder, l.edkpatientarticleid")
                              .arg(ColumnsOf(EDkTables::PatientArticles(), QStringLiteral("l")), invoices.placeholders);
    return {InvoiceDataRows(context, bills, invoices, InvoiceDataBillFields()),
            InvoiceDataRows(context, lines, invoices, InvoiceDataLineFields())};
}

} // namespace qor
