/*
 * Builds first versions of demo rows in memory and stores them through a DataRowTable. A lookup
 * gives the ids of journal type, unit and author, DemoFirstVersion turns them into a value list in
 * layout order, and the module's own cells are filled from kDataRowColumnCount on before
 * InsertVersion writes the row. A name that matches nothing comes back as a null id, so IsComplete
 * has to be asked before rows are built. Building a list already takes a data row id from the
 * database, so it is not a dry run.
 */
#include "DemoDataRows.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "DemoData.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// The statement must name its parameter :name, whatever column that is compared with;
// DemoPatientByCode binds a code number to it.
QVariant Scalar(Database& database, const char* select, const QString& name)
{
    return SqlQuery(database, QString::fromLatin1(select)).Bind(QStringLiteral("name"), name).ExecScalar();
}

} // namespace

// MAX takes the highest user_data_id as the login's newest. With no match the aggregate still
// yields one row holding null, which makes the casebook incomplete.
DemoCasebook FindDemoCasebook(Database& database, const QString& journalType, const QString& unit, const QString& login)
{
    return {Scalar(database, "SELECT journal_type_id FROM journal_types WHERE name = :name", journalType),
            Scalar(database, "SELECT unit_id FROM units WHERE name = :name", unit),
            Scalar(database,
                   "SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON u.user_id = d.user_id "
                   "WHERE u.login_name = :name",
                   login)};
}

DataRowValues DemoFirstVersion(Database& database, const DataRowTable& table, const DemoCasebook& casebook, int patientId,
                               const QDateTime& date, bool signedRow)
{
    // One time serves as data date, creation and signature, so a signed demo row looks written and
    // signed at the same moment.
    const qint64 at = WallClockMs(date);
    // Sized for the whole layout. Cells not set below stay null: the module's own fields, and the
    // signature columns of an unsigned row.
    DataRowValues values(table.FieldDefs().size());
    values[int(DataRowColumn::DataRowID)] = table.AddRow(database);
    values[int(DataRowColumn::Version)] = 1;
    values[int(DataRowColumn::PatientID)] = patientId;
    values[int(DataRowColumn::JournalTypeID)] = casebook.journalTypeId;
    values[int(DataRowColumn::UnitID)] = casebook.unitId;
    values[int(DataRowColumn::OwnedBy)] = casebook.userDataId;
    values[int(DataRowColumn::DataDate)] = at;
    for (DataRowColumn flag : {DataRowColumn::UseTime, DataRowColumn::Private, DataRowColumn::Draft, DataRowColumn::Deleted})
        values[int(flag)] = false;
    values[int(DataRowColumn::Created)] = at;
    values[int(DataRowColumn::CreatedBy)] = casebook.userDataId;
    if (signedRow) {
        values[int(DataRowColumn::SignedBy)] = casebook.userDataId;
        values[int(DataRowColumn::SignedDate)] = at;
        // The row starts at version 1, so a signature here makes version 1 the first signed one.
        values[int(DataRowColumn::FirstSignedVersion)] = 1;
    }
    return values;
}

int AddDemoDiscontinuation(Database& database, const DataRowTable& table, const DemoCasebook& casebook, int patientId,
                           const QVariant& discontinuedRowId, const QDateTime& date, const QString& comment)
{
    // Leaves signedRow at its default, so the discontinuation is signed.
    DataRowValues values = DemoFirstVersion(database, table, casebook, patientId, date);
    // The own fields start right after the common columns; the table's layout must have at least
    // these two, in this order.
    values[kDataRowColumnCount] = discontinuedRowId;
    values[kDataRowColumnCount + 1] = comment;
    table.InsertVersion(database, values);
    return values[int(DataRowColumn::DataRowID)].toInt();
}

DataRowValues WithOwnFields(DataRowValues values, const QList<QVariant>& own)
{
    // Stops at the shorter of the two lists. With two own fields in the layout, three values in
    // own set both and the third is dropped, while a single value leaves the second field null.
    for (int i = 0; i < own.size() && kDataRowColumnCount + i < values.size(); ++i)
        values[kDataRowColumnCount + i] = own[i];
    return values;
}

QList<int> LivingDemoPatients(Database& database, int offset, int count)
{
    // The fixed order lets callers take separate slices: offset 5 with count 3 gives the sixth to
    // eighth living patients by id.
    SqlQuery patients(database, QStringLiteral("SELECT patient_id FROM patients WHERE deceased = FALSE "
                                               "ORDER BY patient_id LIMIT :count OFFSET :offset"));
    patients.Bind(QStringLiteral("count"), count).Bind(QStringLiteral("offset"), offset).Exec();
    QList<int> ids;
    while (patients.Next())
        ids << patients.Value(0).toInt();
    return ids;
}

QVariant DemoPatientByCode(Database& database, const QString& codeNumber)
{
    return Scalar(database, "SELECT patient_id FROM patients WHERE code_number = :name", codeNumber);
}

DemoEditionCasebook FindEditionCasebook(Database& database, DemoEdition edition)
{
    // Every edition other than Danish takes the Latvian values, so a new enumerator needs its own
    // case here.
    const bool danish = edition == DemoEdition::Danish;
    const QString journalType = QString::fromUtf8(danish ? kDanishGeneralCasebook : kLatvianGeneralCasebook);
    const QString unit = QString::fromUtf8(danish ? "Lægehuset Østerby" : "Rīgas ģimenes ārstu prakse");
    const QString login = danish ? QStringLiteral("mads") : QStringLiteral("anna");
    const QString codeNumber = danish ? QStringLiteral("0503721961") : QStringLiteral("11089012757");
    return {FindDemoCasebook(database, journalType, unit, login), DemoPatientByCode(database, codeNumber)};
}

void AddEditionDemoRows(Database& database, const DataRowTable& table, const QList<DemoEditionRow>& rows)
{
    // By edition, in the enumeration's order.
    const DemoEditionCasebook casebooks[] = {FindEditionCasebook(database, DemoEdition::Danish),
                                             FindEditionCasebook(database, DemoEdition::Latvian)};
    for (const DemoEditionRow& row : rows) {
        const DemoEditionCasebook& casebook = casebooks[int(row.edition)];
        // Skipped before DemoFirstVersion runs, so no data row id is taken for a row that will not
        // be inserted.
        if (!casebook.IsComplete())
            continue;
        // Ten o'clock on the day counted back from today: daysAgo 7 on 20 March gives 13 March,
        // 10:00. UseTime stays false for these rows.
        const QDateTime date(Now().date().addDays(-row.daysAgo), QTime(10, 0));
        const DataRowValues values =
            WithOwnFields(DemoFirstVersion(database, table, casebook.casebook, casebook.patientId.toInt(), date), row.own);
        table.InsertVersion(database, values);
    }
}

bool HasRows(Database& database, const DataRowTable& table)
{
    // The table name is a checked plain identifier of the module description.
    return SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM ") + table.Module().table).ExecScalar().toInt() > 0;
}

} // namespace qor
