/*
 * Stores and reads Danish prescription forms: a versioned head row with its drug records and
 * package lines. The engine saves the head and supplies id and version, under which the two child
 * tables then keep a complete set of rows for that version. Package lines belong to a drug record
 * through an equal SortOrder, and a drug record may point to a prescription row of the same
 * casebook. Save checks the children first and signs last, since later steps need what earlier
 * ones stored. Lines and OfPrescription share one query over the newest versions, with one line
 * per drug record.
 */
#include "PrescDkForms.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "NoteChildRows.h"
#include "PrescDkRows.h"
#include "PrescriptionRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

#include <QSet>

namespace qor::PrescDkForms {

namespace {

using namespace PrescDkFacade;
using namespace PrescDkFacade::Fields;
using PrescriptionRows::DeltaRowValues;

// DataRowID and Version lead both child layouts; the tables store what follows.
constexpr int kKeyFields = 2;

// Makes a stored child table out of a full layout: the two key fields are dropped and the
// remaining names, lower-cased, become the columns. Field SortOrder thus maps to column sortorder,
// and renaming a field means renaming its column.
NoteChildTable ChildTable(const QString& table, const QList<FieldDef>& layout, const QString& orderBy)
{
    const QList<FieldDef> fields = layout.mid(kKeyFields);
    QStringList columns;
    for (const FieldDef& field : fields)
        columns << field.name.toLower();
    return NoteChildTable(table, fields, columns, 1, orderBy);
}

// Reverses the cut made in ChildTable: stored values {2, X} of form 40, version 3, become {40, 3,
// 2, X}, ready for the full layout.
QList<LayoutValues> Keyed(const QList<LayoutValues>& rows, int dataRowId, int version)
{
    QList<LayoutValues> keyed;
    for (const LayoutValues& row : rows)
        keyed << (LayoutValues{dataRowId, version} + row);
    return keyed;
}

// Completes a head with the children of exactly its version. If the head is empty, no child table
// is read and both child sets stay empty.
FormRecordsets WithChildren(Database& database, FacadeDataSet head)
{
    QList<LayoutValues> drugs;
    QList<LayoutValues> packages;
    if (!head->IsEmpty()) {
        head->First();
        const int dataRowId = head->FieldByName(kDataRowID).AsInteger();
        // Taken from the head itself, because Get names no version and leaves the choice to the
        // engine.
        const int version = head->FieldByName(kVersion).AsInteger();
        drugs = Keyed(DrugTable().Read(database, dataRowId, version), dataRowId, version);
        packages = Keyed(PackageTable().Read(database, dataRowId, version), dataRowId, version);
    }
    return {std::move(head), LayoutRowsToDataSet(DrugRecordFields(), drugs), LayoutRowsToDataSet(PackageLineFields(), packages)};
}

// Null converts to 0, so this is meaningful only after child[0] has been tested for null.
int SortOrderOf(const LayoutValues& child)
{
    return child[0].toInt(); // SortOrder leads both stored layouts
}

// Works on the sent rows alone, which lets Save refuse a form before anything is stored. A form
// without drugs passes.
void CheckDrugs(const QList<LayoutValues>& drugs)
{
    // Exactly kMaxDrugRecords records are still accepted.
    if (drugs.size() > kMaxDrugRecords)
        throw FacadeError(kTooManyDrugRecordsCode, QStringLiteral("A form holds at most %1 drugs").arg(kMaxDrugRecords));
    const int name = PrescriptionRows::FieldIndex(DrugTable().Fields(), kName);
    QSet<int> sortOrders;
    for (const LayoutValues& drug : drugs) {
        // The null test stands ahead of SortOrderOf, so a missing number is not mistaken for 0.
        // Records numbered 1, 3 pass, while 1, 3, 3 fail at the last one, as a package line
        // numbered 3 would then have two possible drugs.
        if (drug[0].isNull() || drug[name].toString().trimmed().isEmpty() || sortOrders.contains(SortOrderOf(drug)))
            throw FacadeError(kDrugRecordRefusedCode, QStringLiteral("A drug record needs a name and a sort order of its own"));
        sortOrders.insert(SortOrderOf(drug));
    }
}

// Several package lines may share a drug, and a drug may have none. With drugs 1 and 3, a line
// numbered 2 is refused. Relies on CheckDrugs having run, so that no drug's number is null.
void CheckPackages(const QList<LayoutValues>& drugs, const QList<LayoutValues>& packages)
{
    QSet<int> sortOrders;
    for (const LayoutValues& drug : drugs)
        sortOrders.insert(SortOrderOf(drug));
    for (const LayoutValues& package : packages)
        if (package[0].isNull() || !sortOrders.contains(SortOrderOf(package)))
            throw FacadeError(kPackageWithoutDrugCode, QStringLiteral("A package line belongs to no drug record"));
}

// Compares patient and journal type of each linked prescription with those of the form's head, so
// a form cannot mix in another casebook's prescriptions.
void CheckPrescriptionRows(Database& database, const QList<LayoutValues>& drugs, const DataRowValues& head)
{
    const int prescription = PrescriptionRows::FieldIndex(DrugTable().Fields(), kPrescDataRowID);
    for (const LayoutValues& drug : drugs) {
        const int dataRowId = drug[prescription].toInt();
        // Null or an id below 1 marks a drug record written without a link to a prescription, and
        // there is nothing to compare.
        if (dataRowId <= 0)
            continue;
        const std::optional<DataRowValues> row = PrescriptionDkTable().Newest(database, dataRowId);
        // A prescription that is not found leaves `row` empty, which counts as a mismatch.
        const bool sameCasebook = row && IntOf(*row, DataRowColumn::PatientID) == IntOf(head, DataRowColumn::PatientID) &&
                                  IntOf(*row, DataRowColumn::JournalTypeID) == IntOf(head, DataRowColumn::JournalTypeID);
        if (!sameCasebook)
            throw FacadeError(kPrescriptionOfOtherPatientCode, QStringLiteral("The prescription belongs to another casebook"));
    }
}

void StoreChildren(Database& database, int dataRowId, int version, const QList<LayoutValues>& drugs,
                   const QList<LayoutValues>& packages)
{
    DrugTable().Insert(database, dataRowId, version, drugs);
    PackageTable().Insert(database, dataRowId, version, packages);
}

// The engine records the deletion under a version number of its own. The child rows are carried
// over to it, so the deleted form still shows what it contained.
int SaveDeleted(CallContext& context, const DataSet& head, const DeltaRowValues& row)
{
    const int dataRowId = IntOf(row.originals, DataRowColumn::DataRowID);
    const int basedOn = IntOf(row.originals, DataRowColumn::Version);
    const FacadeDataSet saved = PrescriptionDkFormEngine().SaveRecordset(context, head);
    Database& database = context.Db();
    // Copies from the version the client had loaded: deleting version 2, saved as 3, reads the
    // children under 2 and inserts them under 3.
    StoreChildren(database, dataRowId, saved->FieldByName(kVersion).AsInteger(), DrugTable().Read(database, dataRowId, basedOn),
                  PackageTable().Read(database, dataRowId, basedOn));
    return dataRowId;
}

// The drug records (r) of the newest version (v) of each form of the casebook the viewer sees.
const QString kLinesSelect = QStringLiteral(
    "SELECT r.*, r.data_row_id AS DataRowID, r.version AS Version, v.data_date AS DataDate, v.owned_by AS OwnedBy, "
    "v.journal_type_id AS JournalTypeID, v.signed_by AS SignedBy, v.first_signed_version AS FirstSignedVersion, "
    "v.draft AS Draft, v.m_deliverytype AS DeliveryType "
    "FROM data_rows d JOIN prescdk_forms v ON v.data_row_id = d.data_row_id AND v.version = d.newest_version "
    "JOIN prescdk_drugs r ON r.data_row_id = v.data_row_id AND r.version = v.version "
    "WHERE v.patient_id = :patient AND v.journal_type_id = :type AND NOT v.deleted "
    "AND (NOT v.is_private OR v.unit_id = :viewer) ");
// Newest forms first; for equal dates the row id keeps the records of one form next to each other,
// and sortorder arranges them within it.
const QString kLinesOrder = QStringLiteral("ORDER BY v.data_date DESC, v.data_row_id DESC, r.sortorder");

// Serves both line queries. `condition` is placed between the WHERE clause and the ORDER BY, so it
// must be empty or start with AND and end in a space. It enters the SQL as it stands, so it has to
// be text from the code, with values passed through `bindings`.
FacadeDataSet ReadLines(CallContext& context, const QString& condition, int patientId, int journalTypeId,
                        const QVariantHash& bindings)
{
    // Made here so that both callers are covered by the same check.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    SqlQuery query(context.Db(), kLinesSelect + condition + kLinesOrder);
    query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("viewer"), context.CurrentSession().unitId);
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return ExecToDataSet(query, FormLineFields());
}

// The package lines of the form versions the lines come from.
FacadeDataSet PackagesOfLines(Database& database, DataSet& lines)
{
    QList<LayoutValues> packages;
    QSet<std::pair<int, int>> read;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const std::pair<int, int> key{lines.FieldByName(kDataRowID).AsInteger(), lines.FieldByName(kVersion).AsInteger()};
        // A form with four drug records gives four lines with one key. Its packages are read at
        // the first of them and skipped at the other three.
        if (read.contains(key))
            continue;
        read.insert(key);
        packages += Keyed(PackageTable().Read(database, key.first, key.second), key.first, key.second);
    }
    // Back to the first row, since the lines are handed on to the caller after this.
    lines.First();
    return LayoutRowsToDataSet(PackageLineFields(), packages);
}

} // namespace

// The table object is made at the first call and reused. Its Fields() begin with SortOrder, not
// DataRowID, and the checks and Save count on that.
const NoteChildTable& DrugTable()
{
    static const NoteChildTable table = ChildTable(QStringLiteral("prescdk_drugs"), DrugRecordFields(),
                                                   QStringLiteral("sortorder"));
    return table;
}

// Package lines of one drug share a sort order, so package_id decides their order among
// themselves.
const NoteChildTable& PackageTable()
{
    static const NoteChildTable table = ChildTable(QStringLiteral("prescdk_packages"), PackageLineFields(),
                                                   QStringLiteral("sortorder, package_id"));
    return table;
}

// Nothing is stored yet: the engine supplies the head, and the two child sets come with layouts
// but no rows.
FormRecordsets New()
{
    return {PrescriptionDkFormEngine().NewRecordset(), LayoutRowsToDataSet(DrugRecordFields(), {}),
            LayoutRowsToDataSet(PackageLineFields(), {})};
}

FormRecordsets Get(CallContext& context, int dataRowId)
{
    return WithChildren(context.Db(), PrescriptionDkFormEngine().GetDataRow(context, dataRowId));
}

FormRecordsets GetVersion(CallContext& context, int dataRowId, int version)
{
    return WithChildren(context.Db(), PrescriptionDkFormEngine().GetDataRowVersion(context, dataRowId, version));
}

// Saves one form and answers its DataRowID. The drug and package sets are taken as the full
// content of the new version, so a row left out by the client is absent from that version, though
// earlier versions keep it.
int Save(CallContext& context, const DataSet& head, DataSet& drugs, DataSet& packages)
{
    const DeltaRowValues row = PrescriptionRows::TheOnlyRow(head, PrescriptionDkFormTable().FieldDefs(),
                                                            PrescSVFacade::kPrescriptionRowsCode);
    // Branches off before the child sets are looked at; a deletion takes its children from the
    // database instead.
    if (row.status == RowStatus::Deleted)
        return SaveDeleted(context, head, row);
    const QList<LayoutValues> drugRows = PrescriptionRows::AllRows(drugs, DrugTable().Fields());
    const QList<LayoutValues> packageRows = PrescriptionRows::AllRows(packages, PackageTable().Fields());
    // The order matters: CheckPackages compares with sort orders that CheckDrugs has already found
    // to be present and unique.
    CheckDrugs(drugRows);
    CheckPackages(drugRows, packageRows);
    const FacadeDataSet saved = PrescriptionDkFormEngine().SaveRecordset(context, head);
    const int dataRowId = saved->FieldByName(kDataRowID).AsInteger();
    const int version = saved->FieldByName(kVersion).AsInteger();
    Database& database = context.Db();
    // Compares with the stored head rather than the sent one, and so must follow the save. That is
    // also why Newest is sure to find a row to dereference.
    CheckPrescriptionRows(database, drugRows, *PrescriptionDkFormTable().Newest(database, dataRowId));
    StoreChildren(database, dataRowId, version, drugRows, packageRows);
    // Left to the end so that the drugs and packages are in place when the version is signed.
    PrescriptionRows::SignWhenAsked(context, PrescriptionDkFormEngine(), row, dataRowId, version);
    return dataRowId;
}

// Takes no row limit: all drug records of the casebook's visible forms are read.
FormLines Lines(CallContext& context, int patientId, int journalTypeId)
{
    FacadeDataSet lines = ReadLines(context, QString(), patientId, journalTypeId, {});
    // Reads through `lines`, so it has to happen before the return statement gives them away.
    FacadeDataSet packages = PackagesOfLines(context.Db(), *lines);
    return {std::move(lines), std::move(packages)};
}

// Answers the lines without their packages. The link goes by origin: drug records pointing to any
// prescription row whose m_origindatarowid is the given id are included, so forms written for
// different rows of one origin appear together.
FacadeDataSet OfPrescription(CallContext& context, int patientId, int journalTypeId, int originDataRowId)
{
    return ReadLines(context,
                     QStringLiteral("AND r.prescdatarowid IN (SELECT p.data_row_id FROM prescdk_prescriptions p "
                                    "WHERE p.m_origindatarowid = :origin) "),
                     patientId, journalTypeId, {{QStringLiteral("origin"), originDataRowId}});
}

} // namespace qor::PrescDkForms
