#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace qor {
class Database;
}

namespace qor::test {

// When a test patient was registered, unless the test says otherwise.
inline const QDateTime kTestPatientCreated = QDateTime(QDate(2024, 1, 2), QTime(8, 0));

// A patient of a test, as a registration stores it. A field left out (a null string, an invalid
// date, no id) is left out of the row, which keeps the column's default (null where it takes one);
// the flags and the family doctor status are always written.
struct TestPatient {
    std::optional<int> id = {}; // none: the database numbers the patient
    QString name;
    QString codeNumber = {};
    QString codeNumberType = {};
    QDate birthDate = {};
    QString sex = {};
    QString title = {};
    QString nMark = {};
    QString homePhone = {};
    QString address1 = {};
    QString zipCode = {};
    QString city = {};
    QString country = {};
    std::optional<int> fdUserId = {};
    std::optional<int> fdUnitId = {};
    int fdStatus = 0;
    bool deceased = false;
    QDate deceasedDate = {};
    bool interpreterNeeded = false;
    bool doubleRegistered = false;
    QDateTime created = kTestPatientCreated;
};

// Writes the patient's row and its name key (which the name search reads) outside any
// transaction; the new patient's id. After a chosen id the database numbers on past it.
int AddTestPatient(Database& database, const TestPatient& patient);

// A type "C" code number in the patient's code number history.
void AddTestCodeNumber(Database& database, int patientId, const QString& codeNumber, const QDateTime& created);

} // namespace qor::test
