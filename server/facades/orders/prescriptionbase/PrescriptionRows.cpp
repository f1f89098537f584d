/*
 * Holds the steps that medication rows, forms and patient records share: reading sent rows into a
 * layout, changing or signing a stored version, and supplying demo values. Values travel as lists
 * in layout order, so a position from FieldIndex or Col is valid only for a list read or built
 * with the same layout. Saves and signatures go through the data row engine, whereas
 * SetVersionColumn writes to the module's table directly. Refusals are thrown, so a caller that
 * gets an answer can go on without testing it.
 */
#include "PrescriptionRows.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataRowEngine.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "FacadeError.h"
#include "LayoutRows.h"
#include "PrescSVFacade.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"
#include "SqlValues.h"
#include "StoreError.h"
#include "DataSetValue.h"
#include "DemoWriter.h"

namespace qor::PrescriptionRows {

DeltaRowValues TheOnlyRow(const DataSet& delta, const QList<FieldDef>& layout, int code)
{
    const QList<DeltaRow> rows = delta.DeltaRows();
    // An empty delta is refused with the same code as one of two rows; this also makes
    // rows.first() below valid.
    if (rows.size() != 1)
        throw FacadeError(code, QStringLiteral("One row is saved at a time"));
    const DeltaLayout read(layout, delta);
    const DeltaRow& row = rows.first();
    // A row without originals keeps an empty list, not a list of nulls, so test for that before
    // indexing into originals.
    return {row.status, read.Values(row.values), row.originals.isEmpty() ? DataRowValues() : read.Values(row.originals)};
}

QList<QList<QVariant>> AllRows(DataSet& rows, const QList<FieldDef>& layout)
{
    const DeltaLayout read(layout, rows);
    QList<QList<QVariant>> result;
    // The cells are collected in the data set's own field order and then put into the layout's
    // order by read.Values. The loop moves the cursor, which stands at the end afterwards; this is
    // why rows is not const.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        QList<QVariant> cells;
        for (int i = 0; i < rows.FieldCount(); ++i)
            cells << rows.FieldByIndex(i).Value();
        result << read.Values(cells);
    }
    return result;
}

// Names are compared with case, so "comment" does not find Comment.
int FieldIndex(const QList<FieldDef>& layout, const QString& name)
{
    for (int i = 0; i < int(layout.size()); ++i)
        if (layout[i].name == name)
            return i;
    throw Exception(QStringLiteral("The layout has no field %1").arg(name));
}

void SetVersionColumn(Database& database, const DataRowTable& table, int dataRowId, int version, const QString& field,
                      const QVariant& stored)
{
    // Called for its exception: the field name becomes part of the SQL text below, so only a name
    // of the table's layout may get that far.
    FieldIndex(table.FieldDefs(), field);
    // Module columns are the field name in lower case after m_, so DoseChangedDate is written to
    // m_dosechangeddate. The version is changed in place and no new one is made. The value must
    // already be in stored form, such as the milliseconds from StoredMoment for a date.
    SqlQuery(database, QStringLiteral("UPDATE %1 SET m_%2 = :value WHERE data_row_id = :id AND version = :version")
                           .arg(table.Module().table, field.toLower()))
        .Bind(QStringLiteral("value"), SqlParameter(stored))
        .Bind(QStringLiteral("id"), dataRowId)
        .Bind(QStringLiteral("version"), version)
        .Exec();
}

void SignWhenAsked(CallContext& context, const DataRowEngine& engine, const DeltaRowValues& row, int dataRowId, int version)
{
    // SignedBy serves only as a yes or no here: the user named in it is not passed on, and the
    // engine signs within the caller's context. Call this after the save, with the id and version
    // the save gave.
    if (row.status != RowStatus::Deleted && !row.values[Col(DataRowColumn::SignedBy)].isNull())
        engine.SignDataRow(context, dataRowId, version);
}

int IntOfSaved(const DataSet& saved, const QString& field)
{
    return saved.FieldByName(field).AsInteger();
}

int SaveNextVersion(CallContext& context, const DataRowEngine& engine, int dataRowId, int version, const QString& commentField,
                    const QString& comment)
{
    const std::unique_ptr<DataSet> row = engine.GetDataRow(context, dataRowId);
    row->First();
    // Compares the version the client worked from with the one just read. If the client saw
    // version 3 and the row is now at 4, the save stops here and the comment of version 4 is not
    // overwritten.
    if (IntOfSaved(*row, QStringLiteral("Version")) != version)
        throw ConcurrencyError(QStringLiteral("data row %1 has a newer version").arg(dataRowId));
    row->Edit();
    row->FieldByName(commentField).SetAsString(comment);
    row->Post();
    row->MarkModified();
    // The new version number is read from the saved row, not computed as version + 1, so callers
    // can address exactly the version that was written.
    return IntOfSaved(*engine.SaveRecordset(context, *row), QStringLiteral("Version"));
}

qint64 StoredMoment(const QDateTime& moment)
{
    // Tested before the conversion, since an invalid date has no meaningful millisecond value to
    // store.
    if (!moment.isValid())
        throw FacadeProtocolError(QStringLiteral("The date is not valid"));
    return WallClockMs(moment);
}

std::optional<DemoCasebook> FindDemoCasebook(DemoWriter& rows)
{
    // MIN and MAX over no rows still give one row holding null, so a missing patient or owner
    // shows up as a null value in the test below.
    DemoCasebook casebook{rows.Find(QStringLiteral("SELECT MIN(patient_id) FROM patients"), {}),
                          rows.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'"), {}),
                          rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :v"),
                                    {{QStringLiteral("v"), QString::fromUtf8("Vårdcentralen Norrby")}}),
                          rows.Find(QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u "
                                                   "ON u.user_id = d.user_id WHERE u.login_name = 'anna'"),
                                    {})};
    // All four ids are needed for a row, so a partly filled database counts as having no casebook.
    if (casebook.patient.isNull() || casebook.journalType.isNull() || casebook.unit.isNull() || casebook.owner.isNull())
        return std::nullopt;
    return casebook;
}

DataRowValues SignedDemoVersion(const DataRowTable& table, const DemoCasebook& casebook, int dataRowId, int version, qint64 at)
{
    // Starts with every value null; whatever is not set below, including the module's own fields,
    // stays null until the caller sets it.
    DataRowValues values(table.FieldDefs().size());
    const auto set = [&values](DataRowColumn column, const QVariant& value) { values[Col(column)] = value; };
    set(DataRowColumn::DataRowID, dataRowId);
    set(DataRowColumn::Version, version);
    set(DataRowColumn::PatientID, casebook.patient);
    set(DataRowColumn::JournalTypeID, casebook.journalType);
    set(DataRowColumn::UnitID, casebook.unit);
    set(DataRowColumn::OwnedBy, casebook.owner);
    set(DataRowColumn::DataDate, at);
    // The flags are written as false, because leaving them out would keep them null.
    for (DataRowColumn flag : {DataRowColumn::UseTime, DataRowColumn::Private, DataRowColumn::Draft, DataRowColumn::Deleted})
        set(flag, false);
    set(DataRowColumn::Created, at);
    set(DataRowColumn::CreatedBy, casebook.owner);
    set(DataRowColumn::SignedBy, casebook.owner);
    set(DataRowColumn::SignedDate, at);
    set(DataRowColumn::FirstSignedVersion, 1);
    // FirstSignedVersion is 1 whatever the version asked for: version 2 of a demo row also says
    // that the row was first signed at version 1. Created and SignedDate are both `at`, as the row
    // counts as signed the moment it was made.
    return values;
}

QString ModuleTableOf(Database& database, int dataRowId)
{
    // An id without a data row gives an empty name and no exception, so the caller decides what
    // that means.
    return SqlQuery(database, QStringLiteral("SELECT module_table FROM data_rows WHERE data_row_id = :id"))
        .Bind(QStringLiteral("id"), dataRowId)
        .ExecScalar()
        .toString();
}

std::unique_ptr<DataSet> SentVersions(Database& database, const QString& coClass, int dataRowId)
{
    // Each matching message gives a row, so a version sent twice is listed twice. Messages with
    // the same sent time are ordered by message_id.
    SqlQuery query(database, QStringLiteral("SELECT version AS Version FROM out_messages WHERE data_row_id = :id "
                                            "AND state = 'S' AND co_class = :coClass ORDER BY sent, message_id"));
    query.Bind(QStringLiteral("id"), dataRowId).Bind(QStringLiteral("coClass"), coClass);
    return ExecToDataSet(query, PrescSVFacade::SentVersionFields());
}

} // namespace qor::PrescriptionRows
