#include "DemoDataRows.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "SqlQuery.h"

namespace qor {

namespace {

QVariant Scalar(Database& database, const QString& select, const QString& name)
{
    return SqlQuery(database, select).Bind(QStringLiteral("name"), name).ExecScalar();
}

} // namespace

DemoRowAuthor DemoRowAuthor::Find(Database& database, const QString& journalType, const QString& unit,
                                  const QString& loginName)
{
    return {Scalar(database, QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"), journalType),
            Scalar(database, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"), unit),
            Scalar(database, QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON u.user_id = d.user_id "
                                            "WHERE u.login_name = :name"),
                   loginName)};
}

DataRowValues SignedDemoVersion(Database& database, const DataRowTable& table, const DemoRowAuthor& author,
                                int patientId, const QDateTime& date, const QList<QVariant>& own)
{
    const qint64 at = WallClockMs(date);
    DataRowValues values(table.FieldDefs().size());
    values[int(DataRowColumn::DataRowID)] = table.AddRow(database);
    values[int(DataRowColumn::Version)] = 1;
    values[int(DataRowColumn::PatientID)] = patientId;
    values[int(DataRowColumn::JournalTypeID)] = author.journalTypeId;
    values[int(DataRowColumn::UnitID)] = author.unitId;
    values[int(DataRowColumn::OwnedBy)] = author.userDataId;
    values[int(DataRowColumn::DataDate)] = at;
    for (DataRowColumn flag : {DataRowColumn::UseTime, DataRowColumn::Private, DataRowColumn::Draft, DataRowColumn::Deleted})
        values[int(flag)] = false;
    values[int(DataRowColumn::Created)] = at;
    values[int(DataRowColumn::CreatedBy)] = author.userDataId;
    values[int(DataRowColumn::SignedBy)] = author.userDataId;
    values[int(DataRowColumn::SignedDate)] = at;
    values[int(DataRowColumn::FirstSignedVersion)] = 1;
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

bool HasRows(Database& database, const DataRowTable& table)
{
    // The table name is a checked plain identifier of the module description.
    return SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM ") + table.Module().table).ExecScalar().toInt() > 0;
}

} // namespace qor
