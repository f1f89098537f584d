/*
 * Holds what lab orders and lab results share: their engines and row tables, the line tables of
 * their versions, the laboratory kept with a row, and the save of a whole set. SaveSet is the path
 * of every write here: it checks the head, lets the engine store it as a version, and then stores
 * the laboratory and the lines under the id and version the engine answered. SetWithLines goes the
 * other way and reads the parts back by the id and version of the head. Lines belong to one
 * version, the laboratory to the data row.
 */
#include "LabRows.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataRowLayout.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "PrescriptionRows.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"
#include "SqlValues.h"

namespace qor {

namespace {

using namespace LabFacade;
using namespace LabFacade::Fields;
using PrescriptionRows::FieldIndex;

// The join to lab_laboratories is the test: an address of the register that is no laboratory gives
// no row, just like an unknown id. The aliases are those of ReadAddress, so both results fit
// LabAddressFields.
const QString kLaboratorySelect = QStringLiteral(
    "SELECT a.address_id AS AddressId, a.name AS Name, a.address1 AS Address1, a.address2 AS Address2, "
    "a.zip_code AS ZipCode, a.city AS City FROM lab_laboratories l JOIN addresses a ON a.address_id = l.address_id "
    "WHERE a.address_id = :address");

} // namespace

// Like the accessors below, builds its object on the first call and hands out the same one
// afterwards. Callers may therefore keep the reference or a pointer to it, as LineRows does.
const DataRowTable& LabOrderTable()
{
    static const DataRowTable table(OrderModule());
    return table;
}

const DataRowEngine& LabOrderEngine()
{
    static const DataRowEngine engine(OrderModule());
    return engine;
}

const DataRowTable& LabResultTable()
{
    static const DataRowTable table(ResultModule());
    return table;
}

const DataRowEngine& LabResultEngine()
{
    static const DataRowEngine engine(ResultModule());
    return engine;
}

namespace LabRows {

const LineTable& OrderItems()
{
    static const LineTable table(QStringLiteral("lab_order_items"), OrderItemFields());
    return table;
}

const LineTable& OrderAddInfo()
{
    static const LineTable table(QStringLiteral("lab_order_addinfo"), AddInfoFields());
    return table;
}

const LineTable& ResultGroups()
{
    static const LineTable table(QStringLiteral("lab_result_groups"), ResultGroupFields());
    return table;
}

const LineTable& ResultLines()
{
    static const LineTable table(QStringLiteral("lab_result_lines"), ResultLineFields());
    return table;
}

const LineTable& Medications()
{
    static const LineTable table(QStringLiteral("lab_medications"), MedicationFields());
    return table;
}

const LineTable& CopyTo()
{
    static const LineTable table(QStringLiteral("lab_copy_to"), CopyToFields());
    return table;
}

// Each part has its fields but no rows, so a client can fill it in and send it back to a save. The
// parts stand in the order of OrderSet's members: head, the two own line tables, laboratory,
// medication, copy-to.
OrderSet NewSet(const DataRowEngine& engine, const LineTable& first, const LineTable& second)
{
    return {engine.NewRecordset(),
            LayoutRowsToDataSet(first.Layout(), {}),
            LayoutRowsToDataSet(second.Layout(), {}),
            LayoutRowsToDataSet(LabAddressFields(), {}),
            LayoutRowsToDataSet(Medications().Layout(), {}),
            LayoutRowsToDataSet(CopyTo().Layout(), {})};
}

OrderSet SetWithLines(Database& database, FacadeDataSet head, const LineTable& first, const LineTable& second)
{
    // Both stay -1 for an empty head, so the reads below look for a row that does not exist and
    // answer empty recordsets with their fields.
    int dataRowId = -1;
    int version = -1;
    if (!head->IsEmpty()) {
        head->First();
        dataRowId = head->FieldByName(kDataRowID).AsInteger();
        version = head->FieldByName(kVersion).AsInteger();
    }
    // The id and version had to be read out before this point, because the head is moved away
    // here. The laboratory is read by the id alone, since it has no version.
    return {std::move(head),
            first.Read(database, dataRowId, version),
            second.Read(database, dataRowId, version),
            ReadAddress(database, dataRowId),
            Medications().Read(database, dataRowId, version),
            CopyTo().Read(database, dataRowId, version)};
}

QString AddressTableStatement()
{
    return QStringLiteral("CREATE TABLE lab_addresses (data_row_id INTEGER PRIMARY KEY REFERENCES data_rows (data_row_id), "
                          "address_id INTEGER NOT NULL REFERENCES addresses (address_id), name VARCHAR(200) NOT NULL, "
                          "address1 VARCHAR(200), address2 VARCHAR(200), zip_code VARCHAR(20), city VARCHAR(100))");
}

// Rebuilds the table so that address_id may be null. The order matters: the rows are copied before
// the old table is dropped, and the new one can take the name only once it is free. The column
// lists are written out so the copy does not depend on column positions.
QStringList TypedSenderStatements()
{
    return {QStringLiteral("CREATE TABLE lab_addresses_new (data_row_id INTEGER PRIMARY KEY REFERENCES data_rows (data_row_id), "
                           "address_id INTEGER REFERENCES addresses (address_id), name VARCHAR(200) NOT NULL, "
                           "address1 VARCHAR(200), address2 VARCHAR(200), zip_code VARCHAR(20), city VARCHAR(100))"),
            QStringLiteral("INSERT INTO lab_addresses_new (data_row_id, address_id, name, address1, address2, zip_code, city) "
                           "SELECT data_row_id, address_id, name, address1, address2, zip_code, city FROM lab_addresses"),
            QStringLiteral("DROP TABLE lab_addresses"), QStringLiteral("ALTER TABLE lab_addresses_new RENAME TO lab_addresses")};
}

// At most one row, as data_row_id is the primary key; empty for a result that was saved without a
// laboratory.
FacadeDataSet ReadAddress(Database& database, int dataRowId)
{
    SqlQuery query(database, QStringLiteral("SELECT address_id AS AddressId, name AS Name, address1 AS Address1, "
                                            "address2 AS Address2, zip_code AS ZipCode, city AS City "
                                            "FROM lab_addresses WHERE data_row_id = :id"));
    query.Bind(QStringLiteral("id"), dataRowId);
    return ExecToDataSet(query, LabAddressFields());
}

namespace {

// The laboratory of the register the address row names; 543 for an address that is none.
LayoutValues RegisteredLaboratory(Database& database, const QVariant& addressId)
{
    // A null id also ends in 543, because in SQL nothing equals null.
    SqlQuery laboratory(database, kLaboratorySelect);
    laboratory.Bind(QStringLiteral("address"), SqlParameter(addressId));
    const FacadeDataSet found = ExecToDataSet(laboratory, LabAddressFields());
    if (found->IsEmpty())
        throw FacadeError(kUnknownLaboratoryCode, QStringLiteral("The address is no laboratory"));
    found->First();
    // The values are collected in the field order of LabAddressFields, which WriteAddress relies
    // on when it binds them by position.
    LayoutValues values;
    for (int i = 0; i < found->FieldCount(); ++i)
        values << found->FieldByIndex(i).Value();
    return values;
}

} // namespace

void WriteAddress(Database& database, int dataRowId, DataSet& labAddress, bool senderMayBeUnregistered)
{
    // Only inserts, and data_row_id is the primary key, so it can run once per data row. SaveSet
    // calls it for new rows alone.
    const QList<LayoutValues> rows = PrescriptionRows::AllRows(labAddress, LabAddressFields());
    if (rows.size() != 1)
        throw FacadeError(kUnknownLaboratoryCode, QStringLiteral("One laboratory receives the order"));
    const QVariant addressId = rows.first()[FieldIndex(LabAddressFields(), kAddressID)];
    // Leniency covers a missing id only. A row that does give an AddressId must name a registered
    // laboratory even when the sender may be unregistered.
    const bool unregistered = senderMayBeUnregistered && addressId.isNull();
    if (unregistered && rows.first()[FieldIndex(LabAddressFields(), kName)].toString().trimmed().isEmpty())
        throw FacadeError(kUnknownLaboratoryCode, QStringLiteral("An unregistered sender needs its name"));
    // For a registered laboratory the register's name and address are stored and whatever else the
    // caller sent in the row is ignored. Later changes in the register do not alter the stored
    // copy.
    const LayoutValues values = unregistered ? rows.first() : RegisteredLaboratory(database, addressId);
    SqlQuery insert(database, QStringLiteral("INSERT INTO lab_addresses (data_row_id, address_id, name, address1, "
                                             "address2, zip_code, city) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    insert.Bind(0, dataRowId);
    // Placeholder 0 is the data row id, so value i goes to placeholder i + 1: AddressId, value 0,
    // to 1 and City, value 5, to 6. The field order of LabAddressFields must stay that of the
    // column list above.
    for (int i = 0; i < values.size(); ++i)
        insert.Bind(i + 1, SqlParameter(values[i]));
    insert.Exec();
}

int SaveSet(CallContext& context, const SetSave& save, const DataSet& head, DataSet& labAddress, const QList<LineRows>& lines)
{
    const QList<FieldDef> layout = DataRowFieldDefs(save.engine.Module());
    const PrescriptionRows::DeltaRowValues row = PrescriptionRows::TheOnlyRow(head, layout, kOrderRowsCode);
    // Priority and the caller's own check run before the engine writes anything. A deleted row
    // skips them, so a row can be deleted even if its values would no longer pass.
    if (row.status != RowStatus::Deleted) {
        CheckPriority(row.values[FieldIndex(layout, kPriority)]);
        save.check(row);
    }
    const FacadeDataSet saved = save.engine.SaveRecordset(context, head);
    const int dataRowId = saved->FieldByName(kDataRowID).AsInteger();
    const int version = saved->FieldByName(kVersion).AsInteger();
    Database& database = context.Db();
    // A deletion makes a version of its own, and lines are found by version, so those of the
    // version before are copied to it: a deletion saved as version 4 gets the lines of version 3.
    // The lines passed in are not used, and neither completed nor the signing runs.
    if (row.status == RowStatus::Deleted) {
        for (const LineRows& line : lines)
            line.table->Copy(database, dataRowId, version - 1, version);
        return dataRowId;
    }
    // Only a new row gets a laboratory; a modified one keeps what it has, whatever labAddress
    // holds. If a laboratory is required, an empty labAddress still goes to WriteAddress, which
    // refuses it with 543. If not, an empty one is skipped and an unregistered sender is accepted.
    if (row.status == RowStatus::New && (save.laboratoryRequired || !labAddress.IsEmpty()))
        WriteAddress(database, dataRowId, labAddress, !save.laboratoryRequired);
    for (const LineRows& line : lines)
        line.table->Write(database, dataRowId, version, line.rows);
    // Runs after the lines are written, so the callback can read the complete version, and before
    // the signing.
    save.completed(database, dataRowId, version, row.status);
    PrescriptionRows::SignWhenAsked(context, save.engine, row, dataRowId, version);
    return dataRowId;
}

// Blanks around the code are ignored and null counts as empty, so " R " passes; "r" is refused
// because case matters. Only a trimmed copy is tested, the value itself is not changed.
void CheckPriority(const QVariant& priority)
{
    const QString code = priority.toString().trimmed();
    if (!code.isEmpty() && code != QLatin1String("R") && code != QLatin1String("S"))
        throw FacadeError(kPriorityRefusedCode, QStringLiteral("The priority is R or S"));
}

namespace {

// The kind is settled before the row is read: a data row of another module table is refused with
// the given code, and only then is the newest version fetched and the caller's right to read it
// checked.
DataRowValues ReadableOf(CallContext& context, const DataRowTable& table, int dataRowId, int code)
{
    if (PrescriptionRows::ModuleTableOf(context.Db(), dataRowId) != table.Module().table)
        throw FacadeError(code, table.Module().table == LabOrderTable().Module().table
                                    ? QStringLiteral("The data row is no lab order")
                                    : QStringLiteral("The data row is no lab result"));
    const DataRowValues row = *table.Newest(context.Db(), dataRowId);
    RequireReadable(context, row);
    return row;
}

} // namespace

DataRowValues ReadableOrder(CallContext& context, int dataRowId)
{
    return ReadableOf(context, LabOrderTable(), dataRowId, kNotAnOrderCode);
}

DataRowValues ReadableResult(CallContext& context, int dataRowId)
{
    return ReadableOf(context, LabResultTable(), dataRowId, kNotAResultCode);
}

// The row is read for its checks alone and then dropped. Everything that is no result goes through
// ReadableOrder, which is what refuses a row of neither kind with 541.
bool IsResultRow(CallContext& context, int dataRowId)
{
    if (PrescriptionRows::ModuleTableOf(context.Db(), dataRowId) == LabResultTable().Module().table) {
        ReadableResult(context, dataRowId);
        return true;
    }
    ReadableOrder(context, dataRowId);
    return false;
}

} // namespace LabRows

} // namespace qor
