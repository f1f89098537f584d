#pragma once

#include "EmbeddedFacadeFixture.h"

#include <QString>
#include <QStringList>

namespace qor {
class DataSet;
class Database;
} // namespace qor

namespace qor::test {

// What the tests of the prescription editions read from answers.
struct AnswerColumns {
    // The values of a field over every row, in order, as text.
    static QStringList Column(DataSet& rows, const QString& field);
};

// A register address taking the message type; an empty phone stores none.
struct TestPharmacy {
    QString name;
    QString eid;
    QString phone = {};
    bool active = true;
};
int AddTestPharmacy(Database& database, const TestPharmacy& pharmacy, const QString& messageType);

// A demo installation as a new user meets it: the demo's users, units and patients (the
// foundation's demo data), to which an edition adds its own.
class PrescriptionDemoTest : public EmbeddedFacadeTest, protected AnswerColumns {
protected:
    // False when the backend is skipped.
    bool SetUpFoundationDemo();
    // The first column of the select's first row as a number.
    int IdOf(const char* select);
};

} // namespace qor::test
