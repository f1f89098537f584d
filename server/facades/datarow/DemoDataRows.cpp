#include "DemoDataRows.h"

#include "DataSetValue.h"
#include "DataRowTable.h"
#include "SqlQuery.h"

namespace qor {

namespace {

QVariant Scalar(Database& database, const char* select, const QString& name)
{
    return SqlQuery(database, QString::fromLatin1(select)).Bind(QStringLiteral("name"), name).ExecScalar();
}

} // namespace

DemoRowAuthor FindDemoRowAuthor(Database& database)
{
    return {Scalar(database, "SELECT journal_type_id FROM journal_types WHERE name = :name", QStringLiteral("Primary care")),
            Scalar(database, "SELECT unit_id FROM units WHERE name = :name", QString::fromUtf8("Vårdcentralen Norrby")),
            Scalar(database, "SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON u.user_id = d.user_id "
                             "WHERE u.login_name = :name",
                   QStringLiteral("anna"))};
}

DataRowValues DemoFirstVersion(Database& database, const DataRowTable& table, const DemoRowAuthor& author,
                               int patientId, const QDateTime& at, bool signedRow)
{
    const qint64 moment = WallClockMs(at);
    DataRowValues values(table.FieldDefs().size());
    const auto set = [&values](DataRowColumn column, const QVariant& value) { values[int(column)] = value; };
    set(DataRowColumn::DataRowID, table.AddRow(database));
    set(DataRowColumn::Version, 1);
    set(DataRowColumn::PatientID, patientId);
    set(DataRowColumn::JournalTypeID, author.journalTypeId);
    set(DataRowColumn::UnitID, author.unitId);
    set(DataRowColumn::OwnedBy, author.userDataId);
    set(DataRowColumn::DataDate, moment);
    for (DataRowColumn flag : {DataRowColumn::UseTime, DataRowColumn::Private, DataRowColumn::Draft, DataRowColumn::Deleted})
        set(flag, false);
    set(DataRowColumn::Created, moment);
    set(DataRowColumn::CreatedBy, author.userDataId);
    if (signedRow) {
        set(DataRowColumn::SignedBy, author.userDataId);
        set(DataRowColumn::SignedDate, moment);
        set(DataRowColumn::FirstSignedVersion, 1);
    }
    return values;
}

} // namespace qor
