/*
 * Turns a patient's data rows into a casebook document and files a received document as new data
 * rows. Both ways go through the data row engines, one per module, and share the list of fields a
 * casebook may carry. ValueText and SetFromText are each other's inverse and have to be changed
 * together. An import first checks the whole document for unknown modules, then records the import
 * itself, then saves the rows module by module and notes who wrote and signed each at the sender.
 */
#include "CasebookTransfer.h"

#include "CallContext.h"
#include "Clock.h"
#include "DataError.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "FacadeError.h"
#include "SqlQuery.h"

#include <QHash>

namespace qor {

namespace {

const QString kDataRowId = QStringLiteral("DataRowID");
const QString kSignedBy = QStringLiteral("SignedBy");

// The import table comes first because the row table refers to it. An export id is 38 characters:
// 32 hex digits, 4 hyphens and 2 braces. Its UNIQUE rule also stops a second import that slips
// past RequireNotImported. Deleting a data row takes its origin along, but the import stays, so
// the casebook still counts as imported.
const QStringList kImportTables = {
    QStringLiteral("CREATE TABLE casebook_imports (import_id {id}, export_id VARCHAR(38) NOT NULL UNIQUE, "
                   "sending_system VARCHAR(200) NOT NULL, patient_id INTEGER NOT NULL REFERENCES patients (patient_id), "
                   "journal_type_id INTEGER NOT NULL, unit_id INTEGER NOT NULL REFERENCES units (unit_id), "
                   "imported_by INTEGER NOT NULL REFERENCES users (user_id), imported BIGINT NOT NULL)"),
    QStringLiteral("CREATE TABLE casebook_import_rows (data_row_id INTEGER PRIMARY KEY "
                   "REFERENCES data_rows (data_row_id) ON DELETE CASCADE, "
                   "import_id INTEGER NOT NULL REFERENCES casebook_imports (import_id), "
                   "author VARCHAR(200) NOT NULL, signed_by VARCHAR(200), signed_date BIGINT)"),
};

// The common fields a casebook carries besides the module's own; the rest are the server's.
const QStringList kCarriedCommonFields = {QStringLiteral("DataDate"), QStringLiteral("UseTime"), QStringLiteral("Draft")};

// Used by export to choose what is written and by import to decide what is accepted, so a field
// added here changes both at once.
QStringList CarriedFields(const DataRowModule& module)
{
    QStringList names = kCarriedCommonFields;
    for (const FieldDef& def : ModuleFields(module))
        names << def.name;
    return names;
}

// A value as the document holds it: exact for every type, so reading gives the same value.
QString ValueText(const Field& field)
{
    switch (field.DataType()) {
    case FieldType::Boolean:
        return field.AsBoolean() ? QStringLiteral("1") : QStringLiteral("0");
    case FieldType::Byte:
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        return QString::number(field.AsLargeInt());
    case FieldType::Float:
        // 17 significant digits identify every double: 0.1 is written as 0.10000000000000001 and
        // reads back as the same value.
        return QString::number(field.AsFloat(), 'g', 17);
    case FieldType::Currency:
        // The raw integer is carried, so no decimal rounding takes place on the way.
        return QString::number(field.AsCurrencyRaw());
    case FieldType::DateTime:
        return field.AsDateTime().toString(Qt::ISODateWithMs);
    case FieldType::Blob:
        return QString::fromLatin1(field.AsBytes().toBase64());
    case FieldType::Guid:
        return field.AsGuid().toString(QUuid::WithBraces);
    // There is no default case, so that a compiler can point out a new field type that is not
    // handled here.
    case FieldType::String:
    case FieldType::Memo:
        break;
    }
    return field.AsString();
}

// Names the module and the field but leaves the value out of the message.
FacadeError InvalidField(const QString& module, const QString& field)
{
    return FacadeError(kCasebookFieldInvalidCode,
                       QStringLiteral("The casebook's %1 row has an invalid field %2").arg(module, field));
}

// Sets the field from ValueText's form; false when the text is not of that form.
bool SetFromText(Field& field, const QString& text)
{
    // The field is set even when the text is wrong, so after false the caller has to drop the
    // record, as NewRowsOf does by throwing.
    bool ok = true;
    switch (field.DataType()) {
    case FieldType::Boolean:
        // Only the two texts ValueText writes are taken; "true" is refused.
        ok = text == QLatin1String("1") || text == QLatin1String("0");
        field.SetAsBoolean(text == QLatin1String("1"));
        break;
    case FieldType::Byte:
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt:
        // Empty text, trailing characters and numbers beyond 64 bits all clear ok: "12x" is
        // refused rather than read as 12.
        field.SetAsLargeInt(text.toLongLong(&ok));
        break;
    case FieldType::Float:
        field.SetAsFloat(text.toDouble(&ok));
        break;
    case FieldType::Currency:
        field.SetAsCurrencyRaw(text.toLongLong(&ok));
        break;
    case FieldType::DateTime: {
        const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
        ok = date.isValid();
        field.SetAsDateTime(date);
        break;
    }
    case FieldType::Blob: {
        // By default Qt skips characters that are not base64; this option makes them an error, so
        // damaged content is not stored shortened.
        auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        ok = bool(decoded);
        field.SetAsBytes(*decoded);
        break;
    }
    case FieldType::Guid: {
        const QUuid guid = QUuid::fromString(text);
        ok = !guid.isNull();
        field.SetAsGuid(guid);
        break;
    }
    case FieldType::String:
    case FieldType::Memo:
        // Any text will do, and an empty one is set as empty text, not null.
        field.SetAsString(text);
        break;
    }
    return ok;
}

// Empty for a null id, which is how an unsigned row ends up with an empty signer.
QString UserDataName(Database& database, const Field& userDataId)
{
    if (userDataId.IsNull())
        return {};
    return SqlQuery(database, QStringLiteral("SELECT name FROM user_data WHERE user_data_id = :id"))
        .Bind(QStringLiteral("id"), userDataId.AsInteger())
        .ExecScalar()
        .toString();
}

// Reads the record the cursor is on and does not move it; the loop in Export does that.
CasebookRow ExportedRow(Database& database, const DataRowModule& module, DataSet& rows)
{
    CasebookRow row{.module = QString::fromLatin1(module.coClass.name),
                    .author = UserDataName(database, rows.FieldByName(QStringLiteral("CreatedBy"))),
                    .signedBy = UserDataName(database, rows.FieldByName(kSignedBy)),
                    .signedDate = {},
                    .fields = {}};
    // Follows the signer's name rather than the SignedBy field, so a date never goes out without a
    // name, which the reader would refuse.
    if (!row.signedBy.isEmpty())
        row.signedDate = rows.FieldByName(QStringLiteral("SignedDate")).AsDateTime();
    for (const QString& name : CarriedFields(module)) {
        const Field& field = rows.FieldByName(name);
        // Null fields are left out, so the importing side never sets them and they keep whatever a
        // new record starts with.
        if (!field.IsNull())
            row.fields.append({name, ValueText(field)});
    }
    return row;
}

QString PatientCodeNumber(Database& database, int patientId)
{
    return SqlQuery(database, QStringLiteral("SELECT code_number FROM patients WHERE patient_id = :id"))
        .Bind(QStringLiteral("id"), patientId)
        .ExecScalar()
        .toString();
}

void RequireNotImported(Database& database, const QUuid& exportId)
{
    // The id is looked up in the same braced form the insert in Import writes. As it went through
    // QUuid, differences in letter case in the received text do not matter.
    const QVariant known = SqlQuery(database, QStringLiteral("SELECT import_id FROM casebook_imports WHERE export_id = :id"))
                               .Bind(QStringLiteral("id"), exportId.toString(QUuid::WithBraces))
                               .ExecScalar();
    if (!known.isNull())
        throw FacadeError(kCasebookImportedAlreadyCode, QStringLiteral("The casebook was imported already"));
}

// One module's rows of the document as a delta of new rows in the patient's casebook.
std::unique_ptr<DataSet> NewRowsOf(const DataRowEngine& engine, const QList<const CasebookRow*>& rows, int patientId,
                                   int journalTypeId)
{
    const QString module = QString::fromLatin1(engine.Module().coClass.name);
    const QStringList carried = CarriedFields(engine.Module());
    std::unique_ptr<DataSet> delta = engine.NewRecordset();
    // One record is appended per row, in the order given; Import counts on that order when it
    // pairs the saved records with the rows.
    for (const CasebookRow* row : rows) {
        delta->Append();
        // Patient and journal type come from the caller, never from the document.
        delta->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        delta->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(journalTypeId);
        for (const auto& [name, text] : row->fields) {
            // Checked before the field is touched, so a document cannot set the server's own
            // fields, such as the patient id just filled in.
            if (!carried.contains(name))
                throw InvalidField(module, name);
            try {
                if (!SetFromText(delta->FieldByName(name), text))
                    throw InvalidField(module, name);
            } catch (const DataError&) {
                throw InvalidField(module, name);
            }
        }
        // A record can also be refused as a whole when posted; the data error's own message is
        // kept, since no single field can be named.
        try {
            delta->Post();
        } catch (const DataError& error) {
            throw FacadeError(kCasebookFieldInvalidCode,
                              QStringLiteral("The casebook's %1 row does not save: %2").arg(module, error.Message()));
        }
    }
    return delta;
}

void RecordOrigin(Database& database, int importId, int dataRowId, const CasebookRow& row)
{
    // Names are cut to the 200 characters the columns hold. For an unsigned row both signer and
    // date are stored as null, not as empty text and a meaningless time.
    SqlQuery(database, QStringLiteral("INSERT INTO casebook_import_rows (data_row_id, import_id, author, signed_by, "
                                      "signed_date) VALUES (:row, :import, :author, :signer, :signed)"))
        .Bind(QStringLiteral("row"), dataRowId)
        .Bind(QStringLiteral("import"), importId)
        .Bind(QStringLiteral("author"), row.author.left(200))
        .Bind(QStringLiteral("signer"), row.signedBy.isEmpty() ? QVariant() : QVariant(row.signedBy.left(200)))
        .Bind(QStringLiteral("signed"), row.signedBy.isEmpty() ? QVariant() : QVariant(WallClockMs(row.signedDate)))
        .Exec();
}

} // namespace

QList<Migration> CasebookImportMigrations()
{
    return {
        {QString(kCasebookImportSchemaArea), 1, QStringLiteral("casebooks filed from other installations"), kImportTables, {}}};
}

CasebookTransfer::CasebookTransfer(QList<DataRowEngine> engines) : m_engines(std::move(engines)) {}

// Compares the class name exactly, case included, and gives null when no engine keeps the module.
// The pointer leads into m_engines and holds only as long as that list is unchanged.
const DataRowEngine* CasebookTransfer::EngineOf(const QString& coClass) const
{
    for (const DataRowEngine& engine : m_engines) {
        if (QLatin1String(engine.Module().coClass.name) == coClass)
            return &engine;
    }
    return nullptr;
}

CasebookDocument CasebookTransfer::Export(CallContext& context, int patientId, int journalTypeId,
                                          const QList<int>& moduleIds) const
{
    // Every export gets a new id. The same document is therefore refused the second time it is
    // imported, while a second export of the same casebook counts as another one.
    CasebookDocument document{.exportId = QUuid::createUuid(),
                              .codeNumber = PatientCodeNumber(context.Db(), patientId),
                              .rows = {}};
    for (const DataRowEngine& engine : m_engines) {
        const int moduleId = engine.Module().moduleId;
        // An empty selection means every module, but a module with id 0 is left out even then.
        // With the selection {3}, module 5 is skipped.
        if (moduleId == 0 || !(moduleIds.isEmpty() || moduleIds.contains(moduleId)))
            continue;
        const std::unique_ptr<DataSet> rows = engine.GetDataRows(context, patientId, journalTypeId);
        for (rows->First(); !rows->Eof(); rows->Next())
            document.rows.append(ExportedRow(context.Db(), engine.Module(), *rows));
    }
    return document;
}

void CasebookTransfer::Import(CallContext& context, const CasebookDocument& document, int patientId, int journalTypeId,
                              const QString& sendingSystem) const
{
    Database& database = context.Db();
    // Comes before any writing, so a repeated casebook gets its own error code instead of failing
    // on the table's UNIQUE rule.
    RequireNotImported(database, document.exportId);
    // The hash has no fixed order, so this list keeps the modules in the order they first appear:
    // rows of A, B, A give the engines A, B, with two rows under A.
    QList<const DataRowEngine*> engines;
    QHash<const DataRowEngine*, QList<const CasebookRow*>> rowsOfEngine;
    for (const CasebookRow& row : document.rows) {
        const DataRowEngine* engine = EngineOf(row.module);
        // The whole document is gone through before the first insert, so an unknown module in the
        // last row still leaves nothing written.
        if (!engine)
            throw FacadeError(kCasebookModuleUnknownCode,
                              QStringLiteral("The casebook holds rows of %1, which this server does not keep").arg(row.module));
        if (!rowsOfEngine.contains(engine))
            engines.append(engine);
        // Points into the document's own list, which the caller keeps alive and unchanged
        // throughout the import.
        rowsOfEngine[engine].append(&row);
    }
    const Session& session = context.CurrentSession();
    // Inserted before the data rows because each origin record needs the import id, which
    // RETURNING hands back from the same statement.
    const int importId = SqlQuery(database,
                                  QStringLiteral("INSERT INTO casebook_imports (export_id, sending_system, patient_id, "
                                                 "journal_type_id, unit_id, imported_by, imported) VALUES (:export, :system, "
                                                 ":patient, :type, :unit, :user, :now) RETURNING import_id"))
                             .Bind(QStringLiteral("export"), document.exportId.toString(QUuid::WithBraces))
                             .Bind(QStringLiteral("system"), sendingSystem.left(200))
                             .Bind(QStringLiteral("patient"), patientId)
                             .Bind(QStringLiteral("type"), journalTypeId)
                             .Bind(QStringLiteral("unit"), session.unitId)
                             .Bind(QStringLiteral("user"), session.userId)
                             .Bind(QStringLiteral("now"), WallClockMs(Now()))
                             .ExecScalar()
                             .toInt();
    for (const DataRowEngine* engine : engines) {
        const QList<const CasebookRow*>& rows = rowsOfEngine[engine];
        // The delta is a temporary that lives until the end of this statement, long enough for the
        // save to read it.
        const std::unique_ptr<DataSet> saved = engine->SaveRecordset(context,
                                                                     *NewRowsOf(*engine, rows, patientId, journalTypeId));
        // The saved records are matched to the document's rows by position alone: the first record
        // gets the first row's author and signer, and so on. This needs SaveRecordset to return
        // the records in the order of the delta.
        saved->First();
        for (const CasebookRow* row : rows) {
            RecordOrigin(database, importId, saved->FieldByName(kDataRowId).AsInteger(), *row);
            saved->Next();
        }
    }
}

} // namespace qor
