/*
 * Tests the helper AddTestPatient itself on each backend: what a sparsely filled TestPatient
 * leaves in the row, and how numbering goes on after a chosen id. The rows are read back with
 * Stored, one column at a time and as text, so that columns of different types can share one table
 * of cases.
 */
#include "PatientSearchFixture.h"
#include "SqlQuery.h"
#include "TestPatients.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::AddTestPatient;

class TestPatientsTest : public test::PatientSearchTest {
protected:
    // The patient's column as stored: "null" for a null.
    QString Stored(int patientId, const QString& column)
    {
        // A column name cannot be bound as a parameter, so it is put into the text; the id is
        // bound.
        const QVariant value = SqlQuery(Db(), QStringLiteral("SELECT %1 FROM patients WHERE patient_id = :id").arg(column))
                                   .Bind(QStringLiteral("id"), patientId)
                                   .ExecScalar();
        // toString gives an empty text for a null as well, so a null gets a word of its own to
        // tell it from a stored empty string.
        return value.isNull() ? QStringLiteral("null") : value.toString();
    }
};

TEST_P(TestPatientsTest, AFieldLeftOutKeepsTheColumnsDefaultAndAGivenOneIsStored)
{
    const int bare = AddTestPatient(Db(), {.name = QStringLiteral("Ek, Karl")});
    const int given = AddTestPatient(Db(), {.name = QStringLiteral("Berg, Eva"),
                                            .codeNumber = QStringLiteral("194803122383"),
                                            .birthDate = QDate(1948, 3, 12),
                                            .sex = QStringLiteral("F"),
                                            .fdUserId = 7});
    // A date is stored as its Julian day times the 86400000 milliseconds of a day: 12 March 1948
    // is day 2432623, stored as 210178627200000. The defaults differ by column: birth_date and
    // fd_user_id fall back to null, code_number and sex to an empty string.
    const struct {
        const char* column;
        QString bare;
        QString given;
    } cases[] = {{"birth_date", QStringLiteral("null"), QString::number(QDate(1948, 3, 12).toJulianDay() * 86400000)},
                 {"fd_user_id", QStringLiteral("null"), QStringLiteral("7")},
                 {"deceased_date", QStringLiteral("null"), QStringLiteral("null")},
                 {"code_number", QString(""), QStringLiteral("194803122383")},
                 {"sex", QString(""), QStringLiteral("F")}};
    for (const auto& c : cases) {
        EXPECT_EQ(Stored(bare, QLatin1String(c.column)), c.bare) << c.column;
        EXPECT_EQ(Stored(given, QLatin1String(c.column)), c.given) << c.column;
    }
    EXPECT_EQ(Stored(bare, QStringLiteral("family_key")), QStringLiteral("ek")) << "the name search finds the patient";
}

TEST_P(TestPatientsTest, AChosenIdIsKeptAndTheNextPatientIsNumberedPastIt)
{
    const int first = AddTestPatient(Db(), {.name = QStringLiteral("Ek, Karl")});
    // The gap makes the last check tell: a counter that simply went on from first would give an id
    // below the chosen one.
    const int chosen = first + 100;
    EXPECT_EQ(AddTestPatient(Db(), {.id = chosen, .name = QStringLiteral("Berg, Eva")}), chosen);
    EXPECT_EQ(Stored(chosen, QStringLiteral("name")), QStringLiteral("Berg, Eva"));
    EXPECT_GT(AddTestPatient(Db(), {.name = QStringLiteral("Lind, Ola")}), chosen);
}

INSTANTIATE_TEST_SUITE_P(Backends, TestPatientsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
