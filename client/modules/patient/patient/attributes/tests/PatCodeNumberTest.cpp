/*
 * Exercises the classification of patient code numbers on two levels. The first fixture runs
 * TPatCodeNumber against a scripted session that serves the definitions, so it covers loading,
 * order and reuse of the list as well as the outcome. The second parses single definitions and
 * calls the static matching functions directly. In the first fixture the served rows must be in
 * place before an object's first Classify or Validate, because that call fetches them and later
 * calls reuse them.
 */
#include "FacadeErrors.h"
#include "PatientAttributesTestSupport.h"
#include "Patientattributes2_Data.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class PatCodeNumberTest : public ::testing::Test {
protected:
    // Counts requests by operation name, which is how a test tells a reused definition list from a
    // second fetch.
    int DefinitionLoads() const { return int(m_session.Operations().count(QStringLiteral("GetCodeNumberTypes"))); }

    // Members are constructed in this order, so the scripted session exists before the code number
    // object and outlives it.
    test::ScriptedSession m_session;
    TPatCodeNumber m_codeNumber;
};

TEST_F(PatCodeNumberTest, ValidateClassifiesTheText)
{
    test::ServeStandardDefinitions(m_session);
    // normalized is the text expected after validation and is empty for every kind but valid. An
    // empty birthDate is a null QDate, which is what a number without a usable date must give.
    struct Case {
        const char* text;
        bool validates;
        QString kind;
        const char* normalized;
        QDate birthDate;
        const char* sex;
    };
    // Worked example: 450315-37 loses its hyphen and becomes 45031537, whose first six digits 45
    // 03 15 give 1945-03-15. The normalized numbers 45031537 and 45031536 differ only in the last
    // digit, and that turns the sex from M to F.
    const Case cases[] = {
        {"", true, kCodeNumberKindBlank, "", {}, ""},
        {"abc", false, kCodeNumberKindInvalid, "", {}, ""},
        {"R123", true, kCodeNumberKindReadOnly, "", {}, ""},
        {"450315-37", true, kCodeNumberKindValid, "45031537", QDate(1945, 3, 15), "M"},
        {" 45031536 ", true, kCodeNumberKindValid, "45031536", QDate(1945, 3, 15), "F"},
        // the serial check evaluates to false
        {"450315-00", false, kCodeNumberKindInvalid, "", {}, ""},
        // no such day: the number is accepted without a birth date
        {"451399-37", true, kCodeNumberKindValid, "45139937", {}, "M"},
        {"P77", true, kCodeNumberKindValid, "77", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TPatCodeNumber codeNumber;
        codeNumber.SetText(QString::fromLatin1(c.text));

        EXPECT_EQ(codeNumber.Validate(), c.validates);
        EXPECT_EQ(codeNumber.Kind(), c.kind);
        EXPECT_EQ(codeNumber.Text(), QString::fromLatin1(c.normalized));
        // Valid() is narrower than the result of Validate(): a blank or read-only text validates,
        // yet only the valid kind makes Valid() true.
        EXPECT_EQ(codeNumber.Valid(), c.kind == kCodeNumberKindValid);
        EXPECT_EQ(codeNumber.DerivedBirthDate(), c.birthDate);
        EXPECT_EQ(codeNumber.DerivedSex(), QString::fromLatin1(c.sex));
    }
}

TEST_F(PatCodeNumberTest, TheEarliestAcceptingDefinitionDecides)
{
    const QString anyDigits = test::WholeMatchDefinition(QStringLiteral("^\\d+$"));
    const QString fiveDigits = test::WholeMatchDefinition(QStringLiteral("^\\d{5}$"));
    const QString fourDigits = test::WholeMatchDefinition(QStringLiteral("^\\d{4}$"));
    struct Case {
        const char* name;
        QList<test::DefinitionRow> rows;
        QString kind;
    };
    // A deciding search-only definition gives the read-only kind and an ordinary one the valid
    // kind, so the kind reveals which row decided. The text 12345 fits Any and Five, so whichever
    // comes first wins; Four rejects its length, so in the last case the decision passes on to
    // Any.
    const Case cases[] = {
        {"search-only first", {{"Any", true, anyDigits}, {"Five", false, fiveDigits}}, kCodeNumberKindReadOnly},
        {"search-only second", {{"Five", false, fiveDigits}, {"Any", true, anyDigits}}, kCodeNumberKindValid},
        {"earlier one does not accept", {{"Four", false, fourDigits}, {"Any", true, anyDigits}}, kCodeNumberKindReadOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows change per case, so the object below must be new as well: one that has already
        // loaded would keep deciding by the previous case's definitions.
        test::ServeDefinitions(m_session, c.rows);
        TPatCodeNumber codeNumber;
        codeNumber.Classify(QStringLiteral("12345"));
        EXPECT_EQ(codeNumber.Kind(), c.kind);
    }
}

TEST_F(PatCodeNumberTest, DerivedValuesChangeOnlyWithAValidClassification)
{
    test::ServeStandardDefinitions(m_session);
    m_codeNumber.Classify(QStringLiteral("450315-37"));

    // One object runs through all three texts in turn. None of them classifies as valid, so the
    // date and sex of the earlier number must survive each step although the text itself is
    // emptied.
    for (const char* text : {"", "R1", "abc"}) {
        SCOPED_TRACE(text);
        m_codeNumber.SetText(QString::fromLatin1(text));
        m_codeNumber.Validate();
        EXPECT_EQ(m_codeNumber.DerivedBirthDate(), QDate(1945, 3, 15));
        EXPECT_EQ(m_codeNumber.DerivedSex(), QStringLiteral("M"));
        EXPECT_FALSE(m_codeNumber.Valid());
        EXPECT_TRUE(m_codeNumber.Text().isEmpty());
    }

    // P1 is valid but yields neither a birth date nor a sex. A valid result replaces the old
    // values even when it has nothing to put there, so both are cleared here.
    m_codeNumber.Classify(QStringLiteral("P1"));
    EXPECT_FALSE(m_codeNumber.DerivedBirthDate().isValid());
    EXPECT_TRUE(m_codeNumber.DerivedSex().isEmpty());
}

TEST_F(PatCodeNumberTest, DefinitionsAreLoadedOnceInServerOrder)
{
    // The middle row is not a code number definition. It is expected to be left out without
    // stopping the load, while the other two keep their relative order.
    test::ServeDefinitions(m_session, {{"Reserve", true, test::ReserveDefinition()},
                                       {"Broken", false, QStringLiteral("<NotACodeNumber/>")},
                                       {"Person", false, test::PersonDefinition()}});
    // Neither construction nor reading the list triggers a fetch; the first Classify does.
    EXPECT_TRUE(m_codeNumber.Definitions().isEmpty());
    EXPECT_EQ(DefinitionLoads(), 0);

    m_codeNumber.Classify(QStringLiteral("450315-37"));
    m_codeNumber.Classify(QStringLiteral("R1"));
    EXPECT_EQ(m_codeNumber.Kind(), kCodeNumberKindReadOnly);

    EXPECT_EQ(DefinitionLoads(), 1);
    EXPECT_EQ(m_session.Server().Requests().back().coClass, QStringLiteral("GetPatient"));
    const QList<TCodeNumberDefinition>& definitions = m_codeNumber.Definitions();
    // Stops the test here on a wrong size, since the lines below index the list.
    ASSERT_EQ(definitions.size(), 2);
    EXPECT_EQ(definitions[0].Name(), QStringLiteral("Reserve"));
    EXPECT_TRUE(definitions[0].SearchOnly());
    EXPECT_EQ(definitions[1].Name(), QStringLiteral("Person"));
    EXPECT_FALSE(definitions[1].SearchOnly());
}

TEST_F(PatCodeNumberTest, LoadDefinitionsAppends)
{
    test::ServeStandardDefinitions(m_session);
    // Each explicit call adds the three standard definitions again, giving 6 after two calls.
    // Loading only once is therefore ensured by the classifying calls, not by this method.
    m_codeNumber.LoadDefinitions();
    m_codeNumber.LoadDefinitions();
    EXPECT_EQ(m_codeNumber.Definitions().size(), 6);
}

TEST_F(PatCodeNumberTest, AFacadeErrorPassesOutAndLeavesNothingLoaded)
{
    m_codeNumber.SetText(QStringLiteral("450315-37"));
    // Nothing has been served yet, so the request for the definitions fails inside Validate and
    // the exception reaches the caller.
    EXPECT_THROW(m_codeNumber.Validate(), EOleException);
    EXPECT_TRUE(m_codeNumber.Definitions().isEmpty());

    // The failure is not remembered as a finished load: with definitions now available, the same
    // object asks again and succeeds.
    test::ServeStandardDefinitions(m_session);
    EXPECT_TRUE(m_codeNumber.Validate());
}

// The rules of one definition, without a server.
class MatchDefinitionTest : public ::testing::Test {
protected:
    MatchDefinitionTest() : m_document(LoadCodeNumberDefinition("Person", false, test::PersonDefinition())) {}

    // The reference points into m_document, which the fixture keeps for the whole test.
    const TCodeNumberDefinition& Person() { return m_document.Root(); }

    TCodeNumberDocument m_document;
};

TEST_F(MatchDefinitionTest, ChecksRejectOnlyWhenTheyMatchAndEvaluateToFalse)
{
    struct Case {
        const char* text;
        bool accepted;
        const char* normalized;
    };
    // The normalized text also tells why a text was refused. 4503153 is one digit short and does
    // not match, so it stays empty; 450315-00 matches and becomes 45031500 before its check
    // evaluates to false.
    const Case cases[] = {
        {"", false, ""},
        {"4503153", false, ""},
        {"450315-37", true, "45031537"},
        {"450315-00", false, "45031500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString normalized;
        EXPECT_EQ(TPatCodeNumber::MatchDefinition(QString::fromLatin1(c.text), Person(), normalized), c.accepted);
        EXPECT_EQ(normalized, QString::fromLatin1(c.normalized));
    }
}

TEST_F(MatchDefinitionTest, BirthDateAndSexComeFromTheNormalizedNumber)
{
    QDate date(2000, 1, 1);
    EXPECT_TRUE(TPatCodeNumber::BirthDate(Person(), QStringLiteral("45031537"), date));
    EXPECT_EQ(date, QDate(1945, 3, 15));
    // The variable still holds 1945-03-15 from the call above, so an invalid date afterwards
    // proves that a failing call clears its output. The sex is checked in the same way below.
    EXPECT_FALSE(TPatCodeNumber::BirthDate(Person(), QStringLiteral("abc"), date));
    EXPECT_FALSE(date.isValid());

    QString sex = QStringLiteral("X");
    EXPECT_TRUE(TPatCodeNumber::Sex(Person(), QStringLiteral("45031536"), sex));
    EXPECT_EQ(sex, QStringLiteral("F"));
    EXPECT_FALSE(TPatCodeNumber::Sex(Person(), QStringLiteral("abc"), sex));
    EXPECT_TRUE(sex.isEmpty());
}

TEST_F(MatchDefinitionTest, ADefinitionWithoutSexRuleDerivesNoSex)
{
    // Kept in a named variable because the calls below work on its root.
    TCodeNumberDocument plain = LoadCodeNumberDefinition("Plain", false, test::PlainDefinition());
    QString sex = QStringLiteral("X");
    EXPECT_FALSE(TPatCodeNumber::Sex(plain.Root(), QStringLiteral("77"), sex));
    EXPECT_TRUE(sex.isEmpty());
    QDate date(2000, 1, 1);
    EXPECT_FALSE(TPatCodeNumber::BirthDate(plain.Root(), QStringLiteral("77"), date));
    EXPECT_FALSE(date.isValid());
}

} // namespace
} // namespace qor
