#include "DemoDataRows.h"

#include "DataSetValue.h"
#include "SqlQuery.h"

namespace qor {

namespace {

QVariant Scalar(Database& database, const char* select, const QString& name)
{
    return SqlQuery(database, QString::fromLatin1(select)).Bind(QStringLiteral("name"), name).ExecScalar();
}

} // namespace

DemoCasebook PrimaryCareDemoCasebook(Database& database)
{
    return {Scalar(database, "SELECT journal_type_id FROM journal_types WHERE name = :name", QStringLiteral("Primary care")),
            Scalar(database, "SELECT unit_id FROM units WHERE name = :name", QString::fromUtf8("Vårdcentralen Norrby")),
            Scalar(database, "SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON u.user_id = d.user_id "
                             "WHERE u.login_name = :name",
                   QStringLiteral("anna"))};
}

DataRowValues SignedFirstVersion(Database& database, const DataRowTable& table, const DemoCasebook& casebook,
                                 int patientId, const QDateTime& date)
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
    values[int(DataRowColumn::SignedBy)] = casebook.userDataId;
    values[int(DataRowColumn::SignedDate)] = at;
    values[int(DataRowColumn::FirstSignedVersion)] = 1;
    return values;
}

QList<int> DemoPatientsAfterFirst(Database& database, int count)
{
    SqlQuery patients(database, QStringLiteral("SELECT patient_id FROM patients WHERE deceased = FALSE "
                                               "ORDER BY patient_id LIMIT :count OFFSET 1"));
    patients.Bind(QStringLiteral("count"), count).Exec();
    QList<int> patientIds;
    while (patients.Next())
        patientIds << patients.Value(0).toInt();
    return patientIds;
}

} // namespace qor
