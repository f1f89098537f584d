/*
 * Inserts patients and code numbers for tests, writing only the patient columns that a test gives.
 * AddTestPatient hands each field to GivenColumns, whose typed Add overloads drop values that
 * count as left out, and Insert builds its statement from the columns that remain. After that the
 * id sequence is moved on if the test chose the id, and the name key is stored under the id that
 * the insert returned.
 */
#include "TestPatients.h"

#include "Database.h"
#include "PatientNameKey.h"
#include "SqlQuery.h"

#include <QList>
#include <QVariant>

namespace qor::test {

namespace {

// The columns of a patient row that a test gives, with their values.
class GivenColumns {
public:
    // The other overloads end here once they have found a value. A caller that wraps its value in
    // a QVariant comes here directly, so the column is written whatever the value is.
    void Add(const char* column, const QVariant& value) { m_columns.append({QLatin1String(column), value}); }
    void Add(const char* column, const QString& value)
    {
        // Only a null string counts as left out; an empty string that is not null is written as
        // given.
        if (!value.isNull())
            Add(column, QVariant(value));
    }
    void Add(const char* column, const QDate& value)
    {
        if (value.isValid())
            Add(column, QVariant(value));
    }
    void Add(const char* column, const QDateTime& value)
    {
        if (value.isValid())
            Add(column, QVariant(value));
    }
    void Add(const char* column, const std::optional<int>& value)
    {
        if (value)
            Add(column, QVariant(*value));
    }

    // Column names become part of the SQL text and also name the parameters, while the values are
    // bound. With name and sex added, the statement reads INSERT INTO patients (name, sex) VALUES
    // (:name, :sex) RETURNING patient_id.
    int Insert(Database& database) const
    {
        QStringList names;
        QStringList parameters;
        for (const auto& [column, value] : m_columns) {
            names.append(column);
            parameters.append(QLatin1Char(':') + column);
        }
        SqlQuery insert(database, QStringLiteral("INSERT INTO patients (%1) VALUES (%2) RETURNING patient_id")
                                      .arg(names.join(QStringLiteral(", ")), parameters.join(QStringLiteral(", "))));
        for (const auto& [column, value] : m_columns)
            insert.Bind(column, value);
        return insert.ExecScalar().toInt();
    }

private:
    QList<std::pair<QString, QVariant>> m_columns;
};

// PostgreSQL's identity does not move past an id written into it.
void NumberPastChosenIds(Database& database)
{
    // With false as its last argument, setval makes the number given the next one handed out: a
    // highest id of 107 gives 108. COALESCE turns the null MAX of an empty table into 0, so
    // numbering starts at 1.
    if (database.Kind() == DatabaseKind::PostgreSQL)
        SqlQuery(database, QStringLiteral("SELECT setval(pg_get_serial_sequence('patients', 'patient_id'), "
                                          "COALESCE(MAX(patient_id), 0) + 1, false) FROM patients"))
            .Exec();
}

} // namespace

int AddTestPatient(Database& database, const TestPatient& patient)
{
    GivenColumns row;
    row.Add("patient_id", patient.id);
    row.Add("name", QVariant(patient.name));
    row.Add("code_number", patient.codeNumber);
    row.Add("code_number_type", patient.codeNumberType);
    row.Add("birth_date", patient.birthDate);
    row.Add("sex", patient.sex);
    row.Add("title", patient.title);
    row.Add("n_mark", patient.nMark);
    row.Add("home_phone", patient.homePhone);
    row.Add("address1", patient.address1);
    row.Add("zip_code", patient.zipCode);
    row.Add("city", patient.city);
    row.Add("country", patient.country);
    row.Add("fd_user_id", patient.fdUserId);
    row.Add("fd_unit_id", patient.fdUnitId);
    // An int or a bool converts to QVariant and to std::optional<int> alike, so the explicit
    // QVariant is needed to settle the overload.
    row.Add("fd_status", QVariant(patient.fdStatus));
    row.Add("deceased", QVariant(patient.deceased));
    row.Add("deceased_date", patient.deceasedDate);
    row.Add("interpreter_needed", QVariant(patient.interpreterNeeded));
    row.Add("double_registered", QVariant(patient.doubleRegistered));
    row.Add("created", patient.created);
    const int id = row.Insert(database);
    // Has to follow the insert, as the sequence is set from the highest id in the table, which
    // must include the chosen one.
    if (patient.id)
        NumberPastChosenIds(database);
    StorePatientNameKey(database, id, patient.name);
    return id;
}

void AddTestCodeNumber(Database& database, int patientId, const QString& codeNumber, const QDateTime& created)
{
    SqlQuery(database, QStringLiteral("INSERT INTO patient_code_numbers (patient_id, code_number, code_number_type, created) "
                                      "VALUES (:patient, :code, 'C', :created)"))
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("code"), codeNumber)
        .Bind(QStringLiteral("created"), created)
        .Exec();
}

} // namespace qor::test
