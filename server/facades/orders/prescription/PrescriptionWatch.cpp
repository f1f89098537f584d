/*
 * Lists the prescriptions and aid forms a unit still has to telephone, counts them per pharmacy,
 * reads the lines of one row, marks rows as handled and signs them. Both lists wrap the same union
 * of two queries and bind the same three parameters, after the membership check. The union leaves
 * out rows found in presc_watch_handled, so the insert in MarkHandled is what takes a row off the
 * lists. Reading lines and signing go through the prescription and aid modules, while marking
 * checks the rights here.
 */
#include "PrescriptionWatch.h"

#include "AidProvisions.h"
#include "CallContext.h"
#include "Clock.h"
#include "DataRowAccess.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "LayoutRows.h"
#include "PrescSVFacade.h"
#include "PrescriptionRows.h"
#include "Prescriptions.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor::PrescriptionWatch {

namespace {

using namespace PrescSVWatchFacade;
namespace presc = PrescSVFacade::Fields;

// The waiting rows of one module's table: its newest versions of the unit to be telephoned that
// were not handled, readable by the viewer's unit. Table, comment column and module id are the
// code's.
QString WaitingRows(const QString& table, const QString& commentColumn, int moduleId)
{
    // The two-string arg() fills %1 and %2 in one step, and the arg() after it fills the lowest
    // marker left, %3. The join on newest_version keeps a row from being judged by an older
    // version, for example one whose delivery type has since changed. The LEFT JOIN keeps a row
    // without a pharmacy address, with empty name and phone. A private row passes when the
    // viewer's unit is the listed unit.
    return QStringLiteral(
               "SELECT p.name AS Name, p.code_number AS CodeNumber, p.code_number_type AS CodeNumberType, "
               "p.birth_date AS BirthDate, v.patient_id AS PatientID, v.data_row_id AS DataRowID, v.version AS Version, "
               "v.first_signed_version AS FirstSignedVersion, v.signed_by AS SignedBy, "
               "v.journal_type_id AS JournalTypeID, %3 AS ModuleID, v.%2 AS Comment, "
               "COALESCE(a.name, '') AS PharmacyName, COALESCE(a.phone_number, '') AS PharmacyPhone "
               "FROM data_rows d JOIN %1 v ON v.data_row_id = d.data_row_id AND v.version = d.newest_version "
               "JOIN journal_type_access j ON j.unit_id = :viewer AND j.journal_type_id = v.journal_type_id "
               "AND j.access_level >= 1 JOIN patients p ON p.patient_id = v.patient_id "
               "LEFT JOIN addresses a ON a.address_id = v.m_addressid "
               "WHERE v.unit_id = :unit AND NOT v.deleted AND (NOT v.is_private OR v.unit_id = :viewer) "
               "AND v.m_deliverytype = :telephone "
               "AND NOT EXISTS (SELECT 1 FROM presc_watch_handled h WHERE h.data_row_id = v.data_row_id)")
        .arg(table, commentColumn)
        .arg(moduleId);
}

QString AllWaitingRows()
{
    // A union matches columns by position, so both halves come from the same template and differ
    // in table, comment column and module id. Each half contains all three named parameters.
    return WaitingRows(QStringLiteral("presc_prescriptions"), QStringLiteral("m_prescriberscomment"),
                       PrescSVFacade::kPrescriptionModuleID) +
           QStringLiteral(" UNION ALL ") +
           WaitingRows(QStringLiteral("aid_provisions"), QStringLiteral("m_comment"), AidProvFacade::kAidProvisionModuleID);
}

SqlQuery& BindWatch(SqlQuery& query, const CallContext& context, int unitId)
{
    // The viewer is the session's unit and not the unit asked for: a session in unit 3 listing
    // unit 5 gets the rows of unit 5 that are not private and whose journal type unit 3 reads. The
    // returned reference is to the caller's query, which must outlive its use.
    return query.Bind(QStringLiteral("viewer"), context.CurrentSession().unitId)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("telephone"), QString(kTelephoneDeliveryType));
}

// DataDate, OwnedBy, Version, DataRowID, JournalTypeID of a readable row's recordset.
FacadeDataSet HeaderOf(const DataSet& row)
{
    QList<LayoutValues> header;
    // An empty recordset gives a header with the fields but no row, so callers need no case of
    // their own.
    if (!row.IsEmpty()) {
        LayoutValues values;
        for (const FieldDef& field : LineHeaderFields())
            values << ToStored(field, row.FieldByName(field.name).Value());
        header << values;
    }
    return LayoutRowsToDataSet(LineHeaderFields(), header);
}

// The fields of `wanted` taken from rows in the layout `from`.
QList<LayoutValues> Project(const QList<LayoutValues>& rows, const QList<FieldDef>& from, const QList<FieldDef>& wanted)
{
    // The positions are looked up once and then used for every row, so the rows must really be in
    // the layout `from`. The result follows the order of `wanted`.
    QList<int> sources;
    for (const FieldDef& field : wanted)
        sources << PrescriptionRows::FieldIndex(from, field.name);
    QList<LayoutValues> projected;
    for (const LayoutValues& row : rows) {
        LayoutValues values;
        for (int source : sources)
            values << row[source];
        projected << values;
    }
    return projected;
}

void MarkHandled(CallContext& context, const DataRowTable& table, int dataRowId, const FacadeError& notFound)
{
    // The rights depend on the journal type of the newest version, so the row must be found before
    // they can be checked. The caller supplies the error for a missing row because the two modules
    // report different codes.
    const std::optional<DataRowValues> newest = table.Newest(context.Db(), dataRowId);
    if (!newest)
        throw notFound;
    RequireReadable(context, *newest);
    RequireJournalTypeAccess(context, IntOf(*newest, DataRowColumn::JournalTypeID), JournalAccess::Write);
    const QVariant handled = SqlQuery(context.Db(),
                                      QStringLiteral("SELECT data_row_id FROM presc_watch_handled WHERE data_row_id = :id"))
                                 .Bind(QStringLiteral("id"), dataRowId)
                                 .ExecScalar();
    // Marking a row a second time changes nothing: the first user and time stay.
    if (!handled.isNull())
        return;
    // The mark holds the data row id without a version, so a later version of the same row stays
    // off the watch list too.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO presc_watch_handled (data_row_id, handled_by, handled_at) "
                                          "VALUES (:id, :by, :at)"))
        .Bind(QStringLiteral("id"), dataRowId)
        .Bind(QStringLiteral("by"), context.CurrentSession().userDataId)
        .Bind(QStringLiteral("at"), WallClockMs(Now()))
        .Exec();
}

} // namespace

FacadeDataSet WatchList(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    // DataRowID comes last in the sort to give rows of the same pharmacy and patient name a fixed
    // order.
    SqlQuery query(context.Db(), QStringLiteral("SELECT * FROM (") + AllWaitingRows() +
                                     QStringLiteral(") w ORDER BY PharmacyName, Name, DataRowID"));
    return ExecToDataSet(BindWatch(query, context, unitId), WatchFields());
}

FacadeDataSet PharmacyCounts(CallContext& context, int unitId)
{
    RequireUnitMember(context, unitId);
    // Rows are grouped by the pharmacy's name, not its address id, so two addresses of the same
    // name count as one. Rows without a pharmacy share the empty name: pharmacies A, A and none
    // give A with 2 and an empty name with 1.
    SqlQuery query(context.Db(), QStringLiteral("SELECT PharmacyName AS Name, COUNT(*) AS Count FROM (") + AllWaitingRows() +
                                     QStringLiteral(") w GROUP BY PharmacyName ORDER BY PharmacyName"));
    return ExecToDataSet(BindWatch(query, context, unitId), PharmacyCountFields());
}

WatchLines PrescriptionLines(CallContext& context, int dataRowId)
{
    // The engine applies the read rights here, and the drug rows below are then read without a
    // further check, so this call has to come first.
    const FacadeDataSet prescription = PrescriptionEngine().GetDataRow(context, dataRowId);
    QList<LayoutValues> drugs;
    if (!prescription->IsEmpty()) {
        prescription->First();
        // The version is taken from the row just read, so header and drugs belong together.
        // DrugRows leaves out DataRowID and Version, hence mid(2): a field at index 5 of the full
        // layout is at index 3 of these rows.
        drugs = Project(Prescriptions::DrugRows(context.Db(), dataRowId, prescription->FieldByName(presc::kVersion).AsInteger()),
                        PrescSVFacade::DrugRowFields().mid(2), WatchDrugFields());
    }
    const int count = int(drugs.size());
    return {HeaderOf(*prescription), LayoutRowsToDataSet(WatchDrugFields(), drugs), count};
}

AidLines AidFormLines(CallContext& context, int dataRowId)
{
    auto [form, articles] = AidProvisions::Get(context, dataRowId);
    QList<LayoutValues> rows;
    // Articles are copied by field name, so their recordset may have more fields than the watch
    // list shows, or another order.
    for (articles->First(); !articles->Eof(); articles->Next()) {
        LayoutValues values;
        for (const FieldDef& field : WatchArticleFields())
            values << ToStored(field, articles->FieldByName(field.name).Value());
        rows << values;
    }
    return {HeaderOf(*form), LayoutRowsToDataSet(WatchArticleFields(), rows)};
}

void SetPrescriptionHandled(CallContext& context, int dataRowId)
{
    // The lookup goes to the prescription table, so the id of an aid form ends in this error
    // instead of being marked.
    MarkHandled(context, PrescriptionTable(), dataRowId,
                FacadeError(PrescSVFacade::kNotAPrescriptionCode, QStringLiteral("The data row is no prescription")));
}

void SetAidHandled(CallContext& context, int dataRowId)
{
    MarkHandled(context, AidProvisionTable(), dataRowId, DataRowNotFound());
}

void SignDataRow(CallContext& context, int dataRowId, int version)
{
    // The id alone does not tell the module, so the name of the table holding the row picks the
    // engine. Rights and the version check are left to that engine.
    const QString table = PrescriptionRows::ModuleTableOf(context.Db(), dataRowId);
    if (table == PrescriptionTable().Module().table)
        PrescriptionEngine().SignDataRow(context, dataRowId, version);
    else if (table == AidProvisionTable().Module().table)
        AidProvisionEngine().SignDataRow(context, dataRowId, version);
    else
        throw DataRowNotFound();
}

} // namespace qor::PrescriptionWatch
