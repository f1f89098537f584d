#include "DataSet.h"
#include "PatientNameKey.h"
#include "PatientSchema.h"
#include "PatientSearch.h"
#include "PatientSearchFixture.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <climits>

namespace qor {
namespace {

using test::FieldShape;
using test::PatientIds;
using test::ShapeOf;

const FieldShape kSearchRowShape{{"PatientID", FieldType::Integer},
                                 {"Name", FieldType::String},
                                 {"CodeNumberType", FieldType::String},
                                 {"CodeNumber", FieldType::String},
                                 {"BirthDate", FieldType::DateTime},
                                 {"DoubleReg", FieldType::Boolean},
                                 {"TotalNumberOfPatients", FieldType::Integer}};

TEST(PatientNameKeyTest, FoldsFamilyAndGivenNamesApart)
{
    const struct {
        const char* name;
        PatientNameKey key;
    } cases[] = {
        {"Kjærgaard, Søren", {"kjærgaard", "søren"}},
        {"  VAN  den Berg ,  Anna   Maria ", {"van den berg", "anna maria"}},
        {"ÅSTRÖM, ÉVA", {"åström", "éva"}},
        {"Ørsted", {"ørsted", ""}},
        {"Smith, John, Jr", {"smith", "john, jr"}},
        {", Søren", {"", "søren"}},
        {"Ｌｉｎｄ, Ｏｌａ", {"lind", "ola"}},        // full-width letters
        {"Jo\u0308rgensen, Bo", {"jörgensen", "bo"}}, // o and a combining diaeresis
        {"", {"", ""}},
    };
    for (const auto& c : cases) {
        const PatientNameKey key = NameKeyOf(QString::fromUtf8(c.name));
        EXPECT_EQ(key.family, c.key.family) << c.name;
        EXPECT_EQ(key.given, c.key.given) << c.name;
    }
}

TEST(SearchHitLimitTest, DefaultsAndCaps)
{
    const struct {
        int asked;
        int sent;
    } cases[] = {{0, 50}, {-1, 50}, {INT_MIN, 50}, {1, 1}, {120, 120}, {9999, 9999}, {10000, 9999}, {INT_MAX, 9999}};
    for (const auto& c : cases)
        EXPECT_EQ(SearchHitLimit(c.asked), c.sent) << c.asked;
}

class PatientNameSearchTest : public test::PatientSearchTest {
protected:
    void SetUp() override
    {
        PatientSearchTest::SetUp();
        if (IsSkipped())
            return;
        m_soren = AddPerson("Kjærgaard, Søren", "050372-1961", kMarch5th);
        m_ib = AddPerson("Kjærgaard, Ib", "120480-2211", QDate(1980, 4, 12));
        m_anna = AddPerson("Kjær, Anna", "050372-2004", kMarch5th);
        m_bo = AddPerson("kjeldsen, Bo", "", QDate(1990, 1, 1));
        m_andersen = AddPerson("Andersen, Søren", "010101-1111", QDate(1951, 1, 1));
        m_orsted = AddPerson("Ørsted, Hans Christian", "", QDate(1977, 8, 14));
        m_obrien = AddPerson("O'Brien, Siobhán", "", QDate(1985, 6, 1));
    }

    QList<int> Search(const QString& name, const QDate& birthDate = {}, int maxHits = 50)
    {
        return PatientIds(
            *FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::SearchPatientList, name, birthDate, maxHits));
    }

    const QDate kMarch5th{1972, 3, 5};
    int m_soren = 0, m_ib = 0, m_anna = 0, m_bo = 0, m_andersen = 0, m_orsted = 0, m_obrien = 0;
};

TEST_P(PatientNameSearchTest, PrefixOfTheFamilyNameAndAfterACommaOfTheGivenNames)
{
    const struct {
        const char* name;
        QDate birthDate;
        QList<int> patients;
    } cases[] = {
        {"kjær", {}, {m_anna, m_ib, m_soren}},
        {"KJÆRGAARD", {}, {m_ib, m_soren}},
        {"Kj", {}, {m_bo, m_anna, m_ib, m_soren}}, // code point order: e before æ
        {"kjærgaard, s", {}, {m_soren}},
        {"Kjær,an", {}, {m_anna}},
        {"kjær , ", {}, {m_anna, m_ib, m_soren}},
        {"kjærgaard, x", {}, {}},
        {"kjærgaard søren", {}, {}}, // without a comma the whole text is the family name
        {"ø", {}, {m_orsted}},
        {"o'b", {}, {m_obrien}},
        {"%", {}, {}},
        {"_jær", {}, {}},
        {"", kMarch5th, {m_anna, m_soren}},
        {"kjærg", kMarch5th, {m_soren}},
        {"kjær", QDate(1972, 3, 6), {}},
        {", søren", kMarch5th, {m_soren}},
        {", søren", {}, {}}, // given names alone would search everybody
        {"  ", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Search(QString::fromUtf8(c.name), c.birthDate), c.patients)
            << c.name << " " << c.birthDate.toString(Qt::ISODate).toStdString();
}

TEST_P(PatientNameSearchTest, RowsCarryThePatientAndTheTotal)
{
    const auto rows = FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::SearchPatientList, "kjærgaard, s", {}, 50);
    EXPECT_EQ(ShapeOf(*rows), kSearchRowShape);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("PatientID").AsInteger(), m_soren);
    EXPECT_EQ(rows->FieldByName("Name").AsString(), "Kjærgaard, Søren");
    EXPECT_EQ(rows->FieldByName("CodeNumberType").AsString(), "C");
    EXPECT_EQ(rows->FieldByName("CodeNumber").AsString(), "050372-1961");
    EXPECT_EQ(rows->FieldByName("BirthDate").AsDateTime(), kMarch5th.startOfDay());
    EXPECT_FALSE(rows->FieldByName("DoubleReg").AsBoolean());
    EXPECT_EQ(rows->FieldByName("TotalNumberOfPatients").AsInteger(), 1);
}

TEST_P(PatientNameSearchTest, ANameWithoutCriteriaAnswersTheEmptyRows)
{
    const auto rows = FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::SearchPatientList, "", {}, 50);
    EXPECT_EQ(ShapeOf(*rows), kSearchRowShape);
    EXPECT_TRUE(rows->IsEmpty());
}

TEST_P(PatientNameSearchTest, SameNamesGoByBirthDateWithTheUnknownFirst)
{
    const int younger = AddPerson("Berg, Anna", "", QDate(1990, 5, 5));
    const int unknown = AddPerson("Berg, Anna", "");
    const int older = AddPerson("berg, anna", "", QDate(1950, 5, 5));
    const int sameDay = AddPerson("Berg, Anna", "", QDate(1950, 5, 5));
    const int bergman = AddPerson("Bergman, Anna", "", QDate(1940, 1, 1));
    EXPECT_EQ(Search("berg"), (QList<int>{unknown, older, sameDay, younger, bergman}));
}

class PatientHitLimitTest : public test::PatientSearchTest {
protected:
    void SetUp() override
    {
        PatientSearchTest::SetUp();
        if (IsSkipped())
            return;
        for (int i = 0; i < kHansens; ++i)
            AddPerson(QStringLiteral("Hansen, Nr %1").arg(i, 2, 10, QLatin1Char('0')), "", QDate(1960, 1, 1).addDays(i));
        AddPerson("Hanssen, Ola");
    }

    static constexpr int kHansens = 60;
};

TEST_P(PatientHitLimitTest, AtMostMaxHitsRowsEachWithTheTotalOfAllMatches)
{
    const struct {
        int maxHits;
        int rows;
    } cases[] = {{10, 10}, {0, 50}, {-3, 50}, {kHansens, kHansens}, {500, kHansens}};
    for (const auto& c : cases) {
        const auto found = FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::SearchPatientList, "hansen,", {},
                                             c.maxHits);
        ASSERT_EQ(found->RecordCount(), c.rows) << c.maxHits;
        QStringList names;
        for (found->First(); !found->Eof(); found->Next()) {
            EXPECT_EQ(found->FieldByName("TotalNumberOfPatients").AsInteger(), kHansens) << c.maxHits;
            names.append(found->FieldByName("Name").AsString());
        }
        EXPECT_EQ(names.constFirst(), "Hansen, Nr 00") << c.maxHits;
        EXPECT_EQ(names.constLast(), QStringLiteral("Hansen, Nr %1").arg(c.rows - 1, 2, 10, QLatin1Char('0'))) << c.maxHits;
    }
}

TEST_P(PatientHitLimitTest, TheTotalCountsTheBirthDateFilterToo)
{
    const auto found = FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::SearchPatientList, "hans", QDate(1960, 1, 3),
                                         1);
    ASSERT_EQ(found->RecordCount(), 1);
    EXPECT_EQ(found->FieldByName("Name").AsString(), "Hansen, Nr 02");
    EXPECT_EQ(found->FieldByName("TotalNumberOfPatients").AsInteger(), 1);
}

class PatientCodeNumberSearchTest : public test::PatientSearchTest {};

TEST_P(PatientCodeNumberSearchTest, ExactCodeNumberWithBlanksAroundIgnored)
{
    const int soren = AddPerson("Kjærgaard, Søren", "050372-1961");
    const int twin = AddPerson("Kjærgaard, Ib", "050372-1961");
    AddPerson("Uden, Nummer", "");
    const int bornOnly = AddPerson("Född, Bara", QString(kNoCodeNumber), QDate(2001, 2, 3));
    Exec("UPDATE patients SET code_number_type = :type WHERE patient_id = :id",
         {{"type", QString(kBirthDateOnlyType)}, {"id", bornOnly}});
    const struct {
        QString code;
        QList<int> patients;
    } cases[] = {{"050372-1961", {twin, soren}}, {"  050372-1961 ", {twin, soren}}, {"050372", {}}, {"", {}}, {"  ", {}},
                 {QString(kNoCodeNumber), {}}};
    for (const auto& c : cases) {
        const auto found = FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::FindByCodeNumber, c.code);
        EXPECT_EQ(ShapeOf(*found), kSearchRowShape);
        EXPECT_EQ(PatientIds(*found), c.patients) << c.code.toStdString();
        if (!found->IsEmpty()) {
            EXPECT_EQ(found->FieldByName("TotalNumberOfPatients").AsInteger(), c.patients.size()) << c.code.toStdString();
        }
    }
}

TEST_P(PatientCodeNumberSearchTest, FormerCodeNumberOnlyWhereTheCurrentOneDiffers)
{
    const int renumbered = AddPerson("Lind, Ola", "111111-1111");
    AddHistoryCodeNumber(renumbered, "999999-9999");
    AddHistoryCodeNumber(renumbered, "111111-1111");
    const int holder = AddPerson("Berg, Eva", "999999-9999");
    AddHistoryCodeNumber(holder, "999999-9999");
    const int alsoRenumbered = AddPerson("Ahl, Per", "222222-2222");
    AddHistoryCodeNumber(alsoRenumbered, "999999-9999");
    AddPerson("Nyström, Kim", "999999-9999"); // current only, no history

    const struct {
        const char* code;
        QList<int> patients;
    } cases[] = {{"999999-9999", {alsoRenumbered, renumbered}},
                 {" 999999-9999  ", {alsoRenumbered, renumbered}},
                 {"111111-1111", {}},
                 {"999999", {}},
                 {"", {}}};
    for (const auto& c : cases) {
        const auto found = FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::FindByFormerCodeNumber, c.code);
        EXPECT_EQ(ShapeOf(*found), kSearchRowShape);
        EXPECT_EQ(PatientIds(*found), c.patients) << c.code;
    }
}

TEST_P(PatientCodeNumberSearchTest, BirthDateFindsThoseBornThatDayByName)
{
    const QDate day(1972, 3, 5);
    const int soren = AddPerson("Kjærgaard, Søren", "", day);
    const int anna = AddPerson("Aalto, Anna", "", day);
    AddPerson("Kjærgaard, Ib", "", day.addDays(1));
    AddPerson("Kjærgaard, Ulf", "");
    const auto found = FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::FindByBirthDate, day);
    EXPECT_EQ(ShapeOf(*found), kSearchRowShape);
    EXPECT_EQ(PatientIds(*found), (QList<int>{anna, soren}));
    EXPECT_EQ(found->FieldByName("TotalNumberOfPatients").AsInteger(), 2);
    EXPECT_TRUE(FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::FindByBirthDate, QDate())->IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PatientNameSearchTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, PatientHitLimitTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, PatientCodeNumberSearchTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
