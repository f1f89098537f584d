#include "CodeNumberDefinition.h"
#include "CodeNumberHandler.h"
#include "CodeNumberTestSupport.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "FakeFacadeServer.h"
#include "GetPatientFacade.h"
#include "ManualClock.h"
#include "QtPrinters.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace qor {
namespace {

std::shared_ptr<THelper> HelperOf(QList<TCodeNumberTypeRow> rows, std::atomic<int>* calls = nullptr)
{
    return std::make_shared<THelper>(std::make_unique<test::ListCodeNumberTypeSource>(std::move(rows), calls));
}

TCodeNumberHandler Classified(std::shared_ptr<THelper> helper, const QString& input)
{
    TCodeNumberHandler handler(std::move(helper));
    handler.SetCodeNumber(input);
    return handler;
}

// A definition with one check that accepts only numbers ending in "0".
QString EndsInZeroDefinition()
{
    TCodeNumberDocument document = NewCodeNumber();
    document.Root().SetRegCodeNumber(QStringLiteral("^\\d+$"));
    document.Root().SetGetCodeNumber(QStringLiteral("atom(0)"));
    TCodeNumberCheck check = document.Root().AddCheck();
    check.SetRegCheck(QStringLiteral("(\\d)$"));
    check.SetEvalCheck(QStringLiteral("atom(1) == '0'"));
    return document.ToString();
}

TEST(CodeNumberHandlerTest, FirstAcceptingTypeInSourceOrderWins)
{
    const QString digits = test::SimpleDefinition(QStringLiteral("^\\d+$"));
    const QString fourDigits = test::SimpleDefinition(QStringLiteral("^\\d{4}$"));
    struct Case {
        QList<TCodeNumberTypeRow> rows;
        const char* input;
        const char* type;
    };
    const Case cases[] = {
        {{{"A", false, fourDigits}, {"B", false, digits}}, "1234", "A"},
        {{{"B", false, digits}, {"A", false, fourDigits}}, "1234", "B"},
        {{{"A", false, fourDigits}, {"B", false, digits}}, "12345", "B"},
        // a type whose check fails passes the number on to the next type
        {{{"Z", false, EndsInZeroDefinition()}, {"B", false, digits}}, "1231", "B"},
        {{{"Z", false, EndsInZeroDefinition()}, {"B", false, digits}}, "1230", "Z"},
    };
    for (const Case& c : cases) {
        const TCodeNumberHandler handler = Classified(HelperOf(c.rows), QString::fromLatin1(c.input));
        EXPECT_TRUE(handler.IsValid()) << c.input;
        EXPECT_EQ(handler.CodeNumberType(), QString::fromLatin1(c.type)) << c.input;
    }
}

TEST(CodeNumberHandlerTest, EveryCheckMustMatchAndPassInOrder)
{
    struct Case {
        const char* regCheck;
        const char* evalCheck;
        bool accepted;
    };
    const Case cases[] = {
        {"^1", "1", true},
        {"^1", "0", false},
        {"^9", "1", false},         // the check's expression does not match
        {"^1", "nosuch(1)", false}, // the check does not evaluate
    };
    for (const Case& c : cases) {
        TCodeNumberDocument document = NewCodeNumber();
        document.Root().SetRegCodeNumber(QStringLiteral("^\\d+$"));
        document.Root().SetGetCodeNumber(QStringLiteral("atom(0)"));
        TCodeNumberCheck passing = document.Root().AddCheck();
        passing.SetRegCheck(QStringLiteral("\\d"));
        passing.SetEvalCheck(QStringLiteral("1"));
        TCodeNumberCheck tested = document.Root().AddCheck();
        tested.SetRegCheck(QString::fromLatin1(c.regCheck));
        tested.SetEvalCheck(QString::fromLatin1(c.evalCheck));
        const TCodeNumberHandler handler = Classified(HelperOf({{"A", false, document.ToString()}}), QStringLiteral("123"));
        EXPECT_EQ(handler.IsValid(), c.accepted) << c.regCheck << " " << c.evalCheck;
    }
}

TEST(CodeNumberHandlerTest, ChecksSeeTheNormalisedNumber)
{
    TCodeNumberDocument document = NewCodeNumber();
    document.Root().SetRegCodeNumber(QStringLiteral("^(\\d{3})-(\\d{3})$"));
    document.Root().SetGetCodeNumber(QStringLiteral("atom(2) + atom(1)"));
    TCodeNumberCheck check = document.Root().AddCheck();
    check.SetRegCheck(QStringLiteral("^456123$"));
    check.SetEvalCheck(QStringLiteral("1"));
    const TCodeNumberHandler handler = Classified(HelperOf({{"A", false, document.ToString()}}), QStringLiteral("123-456"));
    EXPECT_TRUE(handler.IsValid());
    EXPECT_EQ(handler.CodeNumber(), QStringLiteral("456123"));
}

TEST(CodeNumberHandlerTest, DisplayFallsBackToTheNormalisedNumber)
{
    struct Case {
        const char* display;
        const char* expected;
    };
    for (const Case& c : {Case{"'<' + atom(0) + '>'", "<42>"}, Case{"''", "42"}, Case{"nosuch(1)", "42"}, Case{"", "42"}}) {
        const auto helper = HelperOf(
            {{"A", false, test::SimpleDefinition(QStringLiteral("\\d+"), QString::fromLatin1(c.display))}});
        EXPECT_EQ(Classified(helper, QStringLiteral("42")).DisplayCodeNumber(), QString::fromLatin1(c.expected)) << c.display;
    }
}

TEST(CodeNumberHandlerTest, AnEmptyNormalisedNumberDoesNotAccept)
{
    TCodeNumberDocument document = NewCodeNumber();
    document.Root().SetRegCodeNumber(QStringLiteral(".*"));
    document.Root().SetGetCodeNumber(QStringLiteral("''"));
    const TCodeNumberHandler handler = Classified(HelperOf({{"A", false, document.ToString()}}), QStringLiteral("x"));
    EXPECT_FALSE(handler.IsValid());
    EXPECT_EQ(handler.DisplayCodeNumber(), QStringLiteral("x"));
}

TEST(CodeNumberHandlerTest, SearchOnlyTravelsWithTheAcceptingType)
{
    const auto helper = HelperOf({{"OLD", true, test::SimpleDefinition(QStringLiteral("^A\\d+$"))},
                                  {"NEW", false, test::SimpleDefinition(QStringLiteral("^B\\d+$"))}});
    const TCodeNumberHandler old = Classified(helper, QStringLiteral("A12"));
    EXPECT_EQ(old.CodeNumberType(), QStringLiteral("OLD"));
    EXPECT_TRUE(old.SearchOnly());
    const TCodeNumberHandler current = Classified(helper, QStringLiteral("B12"));
    EXPECT_EQ(current.CodeNumberType(), QStringLiteral("NEW"));
    EXPECT_FALSE(current.SearchOnly());
}

TEST(CodeNumberHandlerTest, ANewCodeNumberClearsThePreviousResults)
{
    test::ManualClock clock{QDateTime(QDate(2024, 12, 18), QTime(10, 0))};
    TCodeNumberHandler handler(HelperOf({{"SE", true, test::NationalDefinition(QStringLiteral("SE"))}}));
    handler.SetCodeNumber(QStringLiteral("811218-9876"));
    ASSERT_TRUE(handler.IsValid());
    handler.SetCodeNumber(QStringLiteral("nothing"));
    EXPECT_FALSE(handler.IsValid());
    EXPECT_FALSE(handler.SearchOnly());
    EXPECT_EQ(handler.CodeNumber(), QString());
    EXPECT_EQ(handler.Sex(), QString());
    EXPECT_TRUE(IsEmptyDate(handler.BirthDate()));
    EXPECT_EQ(handler.DisplayCodeNumber(), QStringLiteral("nothing"));
}

TEST(CodeNumberHandlerTest, ATypeThatDoesNotReadIsLeftOut)
{
    const auto helper = HelperOf({{"BAD", false, QStringLiteral("<CodeNumber>")},
                                  {"WRONG", false, QStringLiteral("<Other/>")},
                                  {"GOOD", false, test::SimpleDefinition(QStringLiteral("\\d+"))}});
    EXPECT_EQ(helper->Types()->size(), 1u);
    EXPECT_EQ(Classified(helper, QStringLiteral("7")).CodeNumberType(), QStringLiteral("GOOD"));
}

TEST(CodeNumberHelperTest, LoadsOnceForAllHandlers)
{
    std::atomic<int> calls = 0;
    const auto helper = HelperOf({{"A", false, test::SimpleDefinition(QStringLiteral("\\d+"))}}, &calls);
    EXPECT_EQ(calls, 0);
    for (const char* input : {"1", "x", "2"}) {
        TCodeNumberHandler handler(helper);
        handler.SetCodeNumber(QString::fromLatin1(input));
    }
    EXPECT_EQ(calls, 1);
}

TEST(CodeNumberHelperTest, ASourceThatFailsIsAskedAgain)
{
    std::atomic<int> calls = 0;
    auto source = std::make_unique<test::ListCodeNumberTypeSource>(
        QList<TCodeNumberTypeRow>{{"A", false, test::SimpleDefinition(QStringLiteral("\\d+"))}}, &calls);
    source->beforeAnswer = [&calls] {
        if (calls == 1)
            throw Exception(QStringLiteral("server away"));
    };
    THelper helper(std::move(source));
    EXPECT_THROW(helper.Types(), Exception);
    EXPECT_EQ(helper.Types()->size(), 1u);
    EXPECT_EQ(calls, 2);
}

TEST(CodeNumberHelperTest, ThreadsStartingTogetherLoadOnce)
{
    constexpr int kThreads = 8;
    std::atomic<int> calls = 0;
    const auto helper = HelperOf({{"SE", false, test::NationalDefinition(QStringLiteral("SE"))}}, &calls);
    test::ManualClock clock{QDateTime(QDate(2024, 12, 18), QTime(10, 0))};
    std::latch start(kThreads);
    std::vector<QString> results(kThreads);
    std::vector<std::thread> threads;
    for (int index = 0; index < kThreads; ++index)
        threads.emplace_back([&, index] {
            TCodeNumberHandler handler(helper);
            start.arrive_and_wait();
            handler.SetCodeNumber(QStringLiteral("811218-9876"));
            results[index] = handler.CodeNumber();
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(calls, 1);
    for (const QString& result : results)
        EXPECT_EQ(result, QStringLiteral("198112189876"));
}

TEST(CodeNumberTypeSourceTest, ReadsTheRowsOfTheFacadeInOrder)
{
    QStringList tickets;
    test::FakeFacadeServer server;
    server.On(GetPatientFacade::GetCodeNumberTypes, [&](const test::FakeFacadeCall& call) {
        tickets.append(call.ticket);
        auto types = std::make_unique<DataSet>();
        types->AddFieldDef({QStringLiteral("Name"), FieldType::String, 10});
        types->AddFieldDef({QStringLiteral("SearchOnly"), FieldType::Boolean});
        types->AddFieldDef({QStringLiteral("Definition"), FieldType::Memo});
        const struct {
            const char* name;
            QVariant searchOnly;
            const char* definition;
        } rows[] = {{"SE", false, "<CodeNumber/>"}, {"AA", true, "<x/>"}, {"OLD", QVariant(), ""}};
        for (const auto& row : rows) {
            types->Append();
            types->FieldByName(QStringLiteral("Name")).SetAsString(QString::fromLatin1(row.name));
            types->FieldByName(QStringLiteral("SearchOnly")).SetValue(row.searchOnly);
            types->FieldByName(QStringLiteral("Definition")).SetAsString(QString::fromLatin1(row.definition));
            types->Post();
        }
        return types;
    });
    TGetPatientCodeNumberTypeSource source(server.Session(QStringLiteral("T-1")));
    const QList<TCodeNumberTypeRow> rows = source.LoadCodeNumberTypes();
    EXPECT_EQ(tickets, QStringList{QStringLiteral("T-1")});
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, QStringLiteral("SE"));
    EXPECT_FALSE(rows[0].searchOnly);
    EXPECT_EQ(rows[0].definition, QStringLiteral("<CodeNumber/>"));
    EXPECT_EQ(rows[1].name, QStringLiteral("AA"));
    EXPECT_TRUE(rows[1].searchOnly);
    EXPECT_EQ(rows[2].name, QStringLiteral("OLD"));
    EXPECT_FALSE(rows[2].searchOnly);
}

// The process-wide holder with the Swedish definition installed; today is 2024-12-18.
class FormatCodeNumberTest : public ::testing::Test {
protected:
    FormatCodeNumberTest()
    {
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        InstallCodeNumberTypeSource(std::make_unique<test::ListCodeNumberTypeSource>(
            QList<TCodeNumberTypeRow>{{"SE", false, test::NationalDefinition(QStringLiteral("SE"))}}, &m_calls));
    }
    ~FormatCodeNumberTest() override
    {
        ResetCodeNumberTypes();
        QLocale::setDefault(m_savedLocale);
    }

    QLocale m_savedLocale;
    std::atomic<int> m_calls = 0;
    test::ManualClock m_clock{QDateTime(QDate(2024, 12, 18), QTime(10, 0))};
};

TEST_F(FormatCodeNumberTest, FormatsByCodeNumberType)
{
    const QDateTime born(QDate(1981, 12, 18), QTime(0, 0));
    struct Case {
        const char* codeNumber;
        const char* type;
        QDateTime birthDate;
        const char* expected;
    };
    const Case cases[] = {
        {"8112189876", "C", born, "19811218-9876"}, {"811218-9875", "C", born, "811218-9875"}, // not accepted: as given
        {"8112189876", "E", born, "1981-12-18"},    {"8112189876", "", born, "1981-12-18"},
        {"8112189876", "B", EmptyDate(), ""},       {"", "c", QDateTime(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCodeNumber(QString::fromLatin1(c.codeNumber), QString::fromLatin1(c.type), c.birthDate),
                  QString::fromLatin1(c.expected))
            << c.codeNumber << " " << c.type;
    EXPECT_EQ(m_calls, 1);
}

TEST_F(FormatCodeNumberTest, InstallingASourceLoadsAgainAndResettingEndsTheHandlers)
{
    EXPECT_EQ(FormatCodeNumber(QStringLiteral("8112189876"), QStringLiteral("C"), {}), QStringLiteral("19811218-9876"));
    std::atomic<int> calls = 0;
    InstallCodeNumberTypeSource(std::make_unique<test::ListCodeNumberTypeSource>(
        QList<TCodeNumberTypeRow>{
            {"ANY", false, test::SimpleDefinition(QStringLiteral("\\d+"), QStringLiteral("'#' + atom(0)"))}},
        &calls));
    EXPECT_EQ(FormatCodeNumber(QStringLiteral("8112189876"), QStringLiteral("C"), {}), QStringLiteral("#8112189876"));
    EXPECT_EQ(calls, 1);
    ResetCodeNumberTypes();
    EXPECT_THROW(GetCodeNumberHandler(), CodeNumberError);
    EXPECT_THROW(FormatCodeNumber(QStringLiteral("8112189876"), QStringLiteral("C"), {}), CodeNumberError);
    EXPECT_EQ(FormatCodeNumber(QStringLiteral("8112189876"), QStringLiteral("E"), {}), QString());
}

TEST_F(FormatCodeNumberTest, TheDisplayFormIsTheTextAsGivenWhenTheTypesCannotBeHad)
{
    EXPECT_EQ(CodeNumberDisplayForm(QStringLiteral("8112189876")), QStringLiteral("19811218-9876"));
    EXPECT_EQ(CodeNumberDisplayForm(QStringLiteral("811218-9875")), QStringLiteral("811218-9875")) << "not accepted";
    std::atomic<int> calls = 0;
    auto failing = std::make_unique<test::ListCodeNumberTypeSource>(QList<TCodeNumberTypeRow>{}, &calls);
    failing->beforeAnswer = [] { throw Exception(QStringLiteral("server away")); };
    InstallCodeNumberTypeSource(std::move(failing));
    EXPECT_EQ(CodeNumberDisplayForm(QStringLiteral("8112189876")), QStringLiteral("8112189876")) << "loading fails";
    EXPECT_EQ(calls, 1);
    ResetCodeNumberTypes();
    EXPECT_EQ(CodeNumberDisplayForm(QStringLiteral("8112189876")), QStringLiteral("8112189876")) << "before log-on";
}

} // namespace
} // namespace qor
