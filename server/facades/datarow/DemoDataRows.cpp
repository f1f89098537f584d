#include "DemoDataRows.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "SqlQuery.h"

namespace qor {

namespace {

QVariant Scalar(Database& database, const char* select, const QString& name)
{
    return SqlQuery(database, QString::fromLatin1(select)).Bind(QStringLiteral("name"), name).ExecScalar();
}

} // namespace

DemoCasebook FindDemoCasebook(Database& database, const QString& journalType, const QString& unit, const QString& login)
{
    return {Scalar(database, "SELECT journal_type_id FROM journal_types WHERE name = :name", journalType),
            Scalar(database, "SELECT unit_id FROM units WHERE name = :name", unit),
            Scalar(database, "SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON u.user_id = d.user_id "
                             "WHERE u.login_name = :name",
                   login)};
}

DataRowValues DemoFirstVersion(Database& database, const DataRowTable& table, const DemoCasebook& casebook,
                               int patientId, const QDateTime& date, bool signedRow)
{
    const qint64 at = WallClockMs(date);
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
        values[int(DataRowColumn::FirstSignedVersion)] = 1;
    }
    return values;
}

int AddDemoDiscontinuation(Database& database, const DataRowTable& table, const DemoCasebook& casebook, int patientId,
                           const QVariant& discontinuedRowId, const QDateTime& date, const QString& comment)
{
    DataRowValues values = DemoFirstVersion(database, table, casebook, patientId, date);
    values[kDataRowColumnCount] = discontinuedRowId;
    values[kDataRowColumnCount + 1] = comment;
    table.InsertVersion(database, values);
    return values[int(DataRowColumn::DataRowID)].toInt();
}

DataRowValues WithOwnFields(DataRowValues values, const QList<QVariant>& own)
{
    for (int i = 0; i < own.size() && kDataRowColumnCount + i < values.size(); ++i)
        values[kDataRowColumnCount + i] = own[i];
    return values;
}

QList<int> LivingDemoPatients(Database& database, int offset, int count)
{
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

bool HasRows(Database& database, const DataRowTable& table)
{
    // The table name is a checked plain identifier of the module description.
    return SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM ") + table.Module().table).ExecScalar().toInt() > 0;
}

} // namespace qor
