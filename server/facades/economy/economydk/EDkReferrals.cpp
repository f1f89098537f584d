/*
 * Reads, lists and saves the referrals made under agreements, and lists the types a referral can
 * have. Reading one referral, and changing or deleting one, find the unit to check through the
 * agreement stored with it, while the list checks the agreement it is given. Saving first
 * validates the whole delta row by row and only then passes it on to be written. The SELECT list
 * and the FROM clause are kept as shared pieces of text, tied together by the aliases r, a and t.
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
    QStringList columns;
    for (const EditableColumn& column : EDkTables::Referrals().columns)
        columns << QStringLiteral("r.%1 AS %2").arg(column.column, column.field.name);
    // The subquery counts for each referral by itself, so the outer query needs no grouping and a
    // referral without bills gets 0. The alias t must come from the FROM clause, which
    // kReferralFrom supplies.
    columns << QStringLiteral("t.referraltype AS ReferralType") << QStringLiteral("t.description AS ReferralTypeDescription")
            << QStringLiteral("(SELECT COUNT(*) FROM edk_bills b WHERE b.referralid = r.referralid) AS ReferralBillCount");
    return columns.join(QStringLiteral(", "));
}

// The rights lookup and both reads use this text, so its aliases cannot be changed in one place
// alone. The agreement is joined inner because it carries the unit and is required of a referral;
// the type is optional and therefore left joined.
const QString kReferralFrom = QStringLiteral("FROM edk_referrals r JOIN edk_agreements a ON a.agreementid = r.agreementid "
                                             "LEFT JOIN edk_referral_types t ON t.referraltypeid = r.referraltypeid");

// The unit comes from the stored referral, not from an agreement id sent by the client, so a
// changed AgreementID in a delta cannot steer this check. An id without a row raises the not found
// error.
int UnitOfReferral(CallContext& context, int referralId)
{
    const QVariant unit = SqlQuery(context.Db(),
                                   QStringLiteral("SELECT a.unitid %1 WHERE r.referralid = :referral").arg(kReferralFrom))
                              .Bind(QStringLiteral("referral"), referralId)
                              .ExecScalar();
    if (unit.isNull())
        throw FacadeError(kReferralNotFoundCode);
    return unit.toInt();
}

const QString kReferralId = QStringLiteral("ReferralID");

// Bills() declares no reference on its referral column, so the database is given no foreign key
// that would refuse the delete. This count is what stops a referral from being deleted while bills
// still point to it.
void RequireNoBills(CallContext& context, int referralId)
{
    const int bills = SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM edk_bills WHERE referralid = :referral"))
                          .Bind(QStringLiteral("referral"), referralId)
                          .ExecScalar()
                          .toInt();
    if (bills > 0)
        throw FacadeError(kRecordInUseCode);
}

// The statement answers a row for the bound id; the code is raised for a null id or none.
void RequireKnown(CallContext& context, const QString& statement, const QVariant& id, int code)
{
    // The null test comes first, so a missing id costs no query. The statement must name its
    // placeholder :id and select a column that is not null in a matching row.
    if (id.isNull() || SqlQuery(context.Db(), statement).Bind(QStringLiteral("id"), id).ExecScalar().isNull())
        throw FacadeError(code);
}

} // namespace

// Stands outside the unnamed namespace because the payments query uses it too. The text works only
// in a query that joins patients under the alias p.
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

FacadeDataSet EDkReferrals::List(CallContext& context, int patientId, int agreementId, const QDate& fromDate, const QDate& toDate)
{
    RequireAgreementMember(context, agreementId);
    QStringList conditions{QStringLiteral("r.agreementid = :agreement")};
    // A patient id of 0 asks for the referrals of all patients under the agreement. The tests here
    // are repeated when binding, so that a value is bound only if its placeholder is in the
    // statement.
    if (patientId != 0)
        conditions << QStringLiteral("r.patientid = :patient");
    if (fromDate.isValid())
        conditions << QStringLiteral("r.referraldate >= :from");
    if (toDate.isValid())
        conditions << QStringLiteral("r.referraldate < :to");
    // Patients are joined here and not in kReferralFrom, since only the list shows their columns.
    // The referral id as second sort key gives referrals of the same date a fixed order.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1, %2 %3 JOIN patients p ON p.patient_id = r.patientid "
                                  "WHERE %4 ORDER BY r.referraldate, r.referralid")
                       .arg(ReferralSelect(), PatientListColumns(), kReferralFrom, conditions.join(QStringLiteral(" AND "))));
    query.Bind(QStringLiteral("agreement"), agreementId);
    if (patientId != 0)
        query.Bind(QStringLiteral("patient"), patientId);
    if (fromDate.isValid())
        query.Bind(QStringLiteral("from"), fromDate.startOfDay());
    // Binding the start of the following day makes the end date inclusive: for 31 May the limit is
    // the start of 1 June, which itself is left out.
    if (toDate.isValid())
        query.Bind(QStringLiteral("to"), toDate.addDays(1).startOfDay());
    return ExecToDataSet(query, ReferralListFields());
}

// Gives the fields that Get answers but no row, and does not touch the database, so a new referral
// can be filled in with the same shape as a stored one.
FacadeDataSet EDkReferrals::New()
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : ReferralAnswerFields())
        rows->AddFieldDef(field);
    return rows;
}

FacadeDataSet EDkReferrals::Types(CallContext& context, const QString& specialityNr, const QString& specialityType)
{
    const EditableTable& table = EDkTables::ReferralTypes();
    // The true term keeps the WHERE clause valid when no filter is given. Number and type filter
    // independently, and an empty one matches every type.
    QStringList conditions{QStringLiteral("1 = 1")};
    if (!specialityNr.isEmpty())
        conditions << QStringLiteral("specialitynr = :nr");
    if (!specialityType.isEmpty())
        conditions << QStringLiteral("specialitytype = :type");
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM edk_referral_types WHERE %2 "
                                                "ORDER BY referraltype, referraltypeid")
                                     .arg(table.SelectList(), conditions.join(QStringLiteral(" AND "))));
    if (!specialityNr.isEmpty())
        query.Bind(QStringLiteral("nr"), specialityNr);
    if (!specialityType.isEmpty())
        query.Bind(QStringLiteral("type"), specialityType);
    return ExecToDataSet(query, table.Fields());
}

int EDkReferrals::Save(CallContext& context, DataSet& referrals)
{
    for (const DeltaRow& row : referrals.DeltaRows()) {
        // A new row has no stored referral to look up. A changed row is checked twice: here
        // against the unit it is stored under, and below against the agreement it is to have, so a
        // move between agreements needs membership for both.
        if (row.status != RowStatus::New)
            RequireUnitMember(context, UnitOfReferral(context, DeltaCell(referrals, row, kReferralId, true).toInt()));
        // A deleted row needs only the check for bills; its agreement, patient and type are not
        // validated because they will not be stored.
        if (row.status == RowStatus::Deleted) {
            RequireNoBills(context, DeltaCell(referrals, row, kReferralId, true).toInt());
            continue;
        }
        RequireAgreementMember(context, DeltaCell(referrals, row, QStringLiteral("AgreementID")).toInt());
        RequireKnown(context, QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :id"),
                     DeltaCell(referrals, row, QStringLiteral("PatientID")), kReferralWithoutPatientCode);
        // The type may be left out, so null passes. A type that is given must exist, and is
        // reported with its own code before the write is tried.
        if (const QVariant type = DeltaCell(referrals, row, QStringLiteral("ReferralTypeID")); !type.isNull())
            RequireKnown(context, QStringLiteral("SELECT referraltypeid FROM edk_referral_types WHERE referraltypeid = :id"),
                         type, kReferralTypeNotFoundCode);
    }
    // Each row is checked; a delta without rows changes none.
    context.NoteRightsChecked();
    // Writing starts only after the loop has accepted every row: if the third of three rows is
    // refused, the first two have not been stored either.
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), EDkTables::Referrals(), referrals);
    KeepServerCreated(context, EDkTables::Referrals(), referrals, newIds);
    return LastSavedKey(referrals, kReferralId, newIds);
}

} // namespace qor
