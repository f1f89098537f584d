/*
 * Saves and reads forms that consist of a head row and two child tables, drug lines and package
 * lines, both keyed by the head's DataRowID and Version. Save checks the lines first, lets the
 * engine save the head and then stores the children under the version that save produced. Reading
 * a form runs the other way: the engine answers the head, whose key fetches the children. The line
 * queries skip the engine and join the newest versions with their drug lines in one SELECT.
 * Tables, layouts, limits and refusals come from the DrugLineForm passed in, so no state is kept
 * between calls.
 */
#include "DrugLineForms.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataRowEngine.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "NoteChildRows.h"
#include "PrescSVFacade.h"
#include "PrescriptionRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QSet>

namespace qor {

namespace {

using namespace PrescSVFacade::Fields;
using PrescriptionRows::DeltaRowValues;
using DrugLineForms::Recordsets;

// DataRowID and Version lead both line layouts; the tables store what follows.
constexpr int kKeyFields = 2;

// A child table's rows of the version, with the version's DataRowID and Version in front.
QList<LayoutValues> WithKey(const QList<LayoutValues>& rows, int dataRowId, int version)
{
    // The stored values {1, "Metformin"} of row 7, version 2 become {7, 2, 1, "Metformin"}, which
    // is the field order of the line layouts.
    QList<LayoutValues> keyed;
    for (const LayoutValues& row : rows)
        keyed << (LayoutValues{dataRowId, version} + row);
    return keyed;
}

// The key is taken from the head that was read, so the children always match the version answered.
// An empty head gives two empty recordsets that still have their fields.
Recordsets WithChildren(const DrugLineForm& form, Database& database, FacadeDataSet head)
{
    QList<LayoutValues> drugs;
    QList<LayoutValues> packages;
    if (!head->IsEmpty()) {
        head->First();
        const int dataRowId = head->FieldByName(kDataRowID).AsInteger();
        const int version = head->FieldByName(kVersion).AsInteger();
        drugs = WithKey(form.drugs.Read(database, dataRowId, version), dataRowId, version);
        packages = WithKey(form.packages.Read(database, dataRowId, version), dataRowId, version);
    }
    return {std::move(head), LayoutRowsToDataSet(form.drugLayout, drugs), LayoutRowsToDataSet(form.packageLayout, packages)};
}

// A null SortOrder would read as 0 here, so the checks test child[0] for null before they call
// this.
int SortOrderOf(const LayoutValues& child)
{
    return child[0].toInt(); // SortOrder leads both stored layouts
}

[[noreturn]] void Refuse(const Refusal& refusal)
{
    throw FacadeError(refusal.code, refusal.text);
}

// Runs before anything is written. The count is tested first, so an oversized form is refused
// without a look at its lines.
void CheckDrugs(const DrugLineForm& form, const QList<LayoutValues>& drugs)
{
    if (drugs.size() > form.maxDrugs)
        throw FacadeError(form.tooManyDrugs.code, form.tooManyDrugs.text.arg(form.maxDrugs));
    const int name = PrescriptionRows::FieldIndex(form.drugs.Fields(), kName);
    QSet<int> sortOrders;
    for (const LayoutValues& drug : drugs) {
        // The null test must come first, or a missing SortOrder would pass as 0. With SortOrders
        // 1, 2, 1 the third line is refused, because the package lines could not tell the two
        // drugs apart.
        if (drug[0].isNull() || drug[name].toString().trimmed().isEmpty() || sortOrders.contains(SortOrderOf(drug)))
            Refuse(form.drugRefused);
        sortOrders.insert(SortOrderOf(drug));
    }
}

// Expects drugs that passed CheckDrugs. A drug without packages is fine; a package line must find
// its SortOrder among the drugs.
void CheckPackages(const DrugLineForm& form, const QList<LayoutValues>& drugs, const QList<LayoutValues>& packages)
{
    QSet<int> sortOrders;
    for (const LayoutValues& drug : drugs)
        sortOrders.insert(SortOrderOf(drug));
    for (const LayoutValues& package : packages)
        if (package[0].isNull() || !sortOrders.contains(SortOrderOf(package)))
            Refuse(form.packageWithoutDrug);
}

// The head passed in is the row as stored, so the casebook compared is the one the form really
// belongs to.
void CheckLinkedRows(const DrugLineForm& form, Database& database, const QList<LayoutValues>& drugs, const DataRowValues& head)
{
    const int linked = PrescriptionRows::FieldIndex(form.drugs.Fields(), kPrescDataRowID);
    for (const LayoutValues& drug : drugs) {
        const int dataRowId = drug[linked].toInt();
        // A null link converts to 0, so an empty field and 0 both mean that the line names no row.
        if (dataRowId <= 0)
            continue;
        const std::optional<DataRowValues> row = form.linked.Newest(database, dataRowId);
        // A linked row that doesn't exist leaves this false and is refused like one of another
        // casebook.
        const bool sameCasebook = row && IntOf(*row, DataRowColumn::PatientID) == IntOf(head, DataRowColumn::PatientID) &&
                                  IntOf(*row, DataRowColumn::JournalTypeID) == IntOf(head, DataRowColumn::JournalTypeID);
        if (!sameCasebook)
            Refuse(form.linkedOfOtherCasebook);
    }
}

void StoreChildren(const DrugLineForm& form, Database& database, int dataRowId, int version, const QList<LayoutValues>& drugs,
                   const QList<LayoutValues>& packages)
{
    form.drugs.Insert(database, dataRowId, version, drugs);
    form.packages.Insert(database, dataRowId, version, packages);
}

// Deleting makes a version too, and it needs lines of its own. They are copied from the version
// the deletion was based on: if that was 2 and the save makes 3, version 3 gets the rows of 2.
// Lines the caller sent along are ignored.
int SaveDeleted(const DrugLineForm& form, CallContext& context, const DataSet& head, const DeltaRowValues& row)
{
    const int dataRowId = IntOf(row.originals, DataRowColumn::DataRowID);
    const int basedOn = IntOf(row.originals, DataRowColumn::Version);
    const FacadeDataSet saved = form.engine.SaveRecordset(context, head);
    Database& database = context.Db();
    StoreChildren(form, database, dataRowId, saved->FieldByName(kVersion).AsInteger(),
                  form.drugs.Read(database, dataRowId, basedOn), form.packages.Read(database, dataRowId, basedOn));
    return dataRowId;
}

// The newest version of each form of the casebook the viewer sees (v) with its drug lines (r).
QString LinesFrom(const DrugLineForm& form)
{
    // The join on newest_version keeps older versions out. A private form is listed just for the
    // unit that owns it. The text ends in a blank because a condition and the ORDER BY are
    // appended directly.
    return QStringLiteral("FROM data_rows d JOIN %1 v ON v.data_row_id = d.data_row_id AND v.version = d.newest_version "
                          "JOIN %2 r ON r.data_row_id = v.data_row_id AND r.version = v.version "
                          "WHERE v.patient_id = :patient AND v.journal_type_id = :type AND NOT v.deleted "
                          "AND (NOT v.is_private OR v.unit_id = :viewer) ")
        .arg(form.table.Module().table, form.drugs.Name());
}

// Forms of the same date are told apart by data_row_id, higher first; without it their lines could
// mix, as sortorder starts over in each form.
const QString kLinesOrder = QStringLiteral("ORDER BY v.data_date DESC, v.data_row_id DESC, r.sortorder");

// columns and condition go into the SQL as text, so values belong in bindings. A condition starts
// with AND and ends in a blank to fit between the WHERE clause and the ORDER BY.
FacadeDataSet ReadLinesWhere(const DrugLineForm& form, CallContext& context, const QString& columns,
                             const QList<FieldDef>& fields, int patientId, int journalTypeId, const QString& condition,
                             const QVariantHash& bindings, int maxRows = 0)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    QString select = QStringLiteral("SELECT ") + columns + QLatin1Char(' ') + LinesFrom(form) + condition + kLinesOrder;
    if (maxRows > 0)
        select += QStringLiteral(" LIMIT :limit");
    SqlQuery query(context.Db(), select);
    query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("viewer"), context.CurrentSession().unitId);
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    // The placeholder exists only when a limit was asked for, so this test must match the one that
    // added it.
    if (maxRows > 0)
        query.Bind(QStringLiteral("limit"), maxRows);
    return ExecToDataSet(query, fields);
}

} // namespace

NoteChildTable DrugLineChildTable(const QString& table, const QList<FieldDef>& layout, const QString& orderBy)
{
    // A layout of DataRowID, Version, SortOrder, Name leaves SortOrder and Name, stored in the
    // columns sortorder and name. SortOrder thus becomes value 0 of a stored row, which
    // SortOrderOf relies on.
    const QList<FieldDef> fields = layout.mid(kKeyFields);
    QStringList columns;
    for (const FieldDef& field : fields)
        columns << field.name.toLower();
    return NoteChildTable(table, fields, columns, 1, orderBy);
}

namespace DrugLineForms {

QString LineColumns()
{
    return QStringLiteral(
        "r.*, r.data_row_id AS DataRowID, r.version AS Version, v.data_date AS DataDate, v.owned_by AS OwnedBy");
}

QString LineSignColumns()
{
    return LineColumns() + QStringLiteral(", v.journal_type_id AS JournalTypeID, v.signed_by AS SignedBy, "
                                          "v.first_signed_version AS FirstSignedVersion, v.draft AS Draft");
}

Recordsets New(const DrugLineForm& form)
{
    return {form.engine.NewRecordset(), LayoutRowsToDataSet(form.drugLayout, {}), LayoutRowsToDataSet(form.packageLayout, {})};
}

Recordsets Get(const DrugLineForm& form, CallContext& context, int dataRowId)
{
    return WithChildren(form, context.Db(), form.engine.GetDataRow(context, dataRowId));
}

Recordsets GetVersion(const DrugLineForm& form, CallContext& context, int dataRowId, int version)
{
    return WithChildren(form, context.Db(), form.engine.GetDataRowVersion(context, dataRowId, version));
}

// The order of steps matters: the checks that need just the sent rows come first, the engine's
// save supplies the key, and the lines follow.
int Save(const DrugLineForm& form, CallContext& context, const DataSet& head, DataSet& drugs, DataSet& packages)
{
    const DeltaRowValues row = PrescriptionRows::TheOnlyRow(head, form.table.FieldDefs(), form.rowsCode);
    // A deleted head leaves before the line checks, so a form can be deleted whatever lines come
    // with it.
    if (row.status == RowStatus::Deleted)
        return SaveDeleted(form, context, head, row);
    const QList<LayoutValues> drugRows = PrescriptionRows::AllRows(drugs, form.drugs.Fields());
    const QList<LayoutValues> packageRows = PrescriptionRows::AllRows(packages, form.packages.Fields());
    CheckDrugs(form, drugRows);
    CheckPackages(form, drugRows, packageRows);
    const FacadeDataSet saved = form.engine.SaveRecordset(context, head);
    const int dataRowId = saved->FieldByName(kDataRowID).AsInteger();
    const int version = saved->FieldByName(kVersion).AsInteger();
    Database& database = context.Db();
    // This check needs the saved head, so a refusal comes after the head was written and counts on
    // the surrounding transaction to undo it.
    CheckLinkedRows(form, database, drugRows, *form.table.Newest(database, dataRowId));
    // markSaved is optional, and calling an empty std::function would throw.
    if (form.markSaved)
        form.markSaved(database, row.status, dataRowId, version);
    StoreChildren(form, database, dataRowId, version, drugRows, packageRows);
    // Signing comes last, when the version already has its marks and lines.
    PrescriptionRows::SignWhenAsked(context, form.engine, row, dataRowId, version);
    return dataRowId;
}

FacadeDataSet ReadLines(const DrugLineForm& form, CallContext& context, const QString& columns, const QList<FieldDef>& fields,
                        int patientId, int journalTypeId, int maxRows)
{
    return ReadLinesWhere(form, context, columns, fields, patientId, journalTypeId, QString(), {}, maxRows);
}

FacadeDataSet ReadLinesOfChain(const DrugLineForm& form, CallContext& context, const QString& columns,
                               const QList<FieldDef>& fields, int patientId, int journalTypeId, int originDataRowId)
{
    // For origin 12 with a later dose in row 15, whose origin is also 12, the lines that name 12
    // and those that name 15 are both found.
    return ReadLinesWhere(form, context, columns, fields, patientId, journalTypeId,
                          QStringLiteral("AND r.prescdatarowid IN (SELECT m.data_row_id FROM %1 m "
                                         "WHERE m.m_origindatarowid = :origin) ")
                              .arg(form.linked.Module().table),
                          {{QStringLiteral("origin"), originDataRowId}});
}

FacadeDataSet PackagesOfLines(const DrugLineForm& form, Database& database, DataSet& lines)
{
    QList<LayoutValues> packages;
    // Several lines can come from one version. Reading its packages once per version keeps a form
    // with three drugs from answering its packages three times.
    QSet<std::pair<int, int>> read;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const std::pair<int, int> key{lines.FieldByName(kDataRowID).AsInteger(), lines.FieldByName(kVersion).AsInteger()};
        if (read.contains(key))
            continue;
        read.insert(key);
        packages += WithKey(form.packages.Read(database, key.first, key.second), key.first, key.second);
    }
    // The loop left the cursor at the end; the caller gets the lines back at their first row.
    lines.First();
    return LayoutRowsToDataSet(form.packageLayout, packages);
}

} // namespace DrugLineForms

} // namespace qor
