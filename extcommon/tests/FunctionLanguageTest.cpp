#include "DataSet.h"
#include "DataSetField.h"
#include "FakeIntSrvLink.h"
#include "FunctionCommands.h"
#include "ScriptedDialogs.h"
#include "StoredFunctions.h"
#include "XmlDocument.h"
#include "XmlNode.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Runs a text's function blocks with the module functions of a template.
class FunctionLanguageTest : public ::testing::Test {
protected:
    // The document and the commands are locals that outlive RunText, which matters because the
    // lambda refers to the commands. Without a link the commands have no integration server.
    QString Run(const QString& text, const char* functions = "<FUNCTIONS/>", IIntSrvLink* link = nullptr)
    {
        const XmlDocument document = XmlDocument::ParseText(QString::fromUtf8(functions));
        TZVFunctionCommands commands(document.Root(), m_variables, false, link);
        TZVStoredFunctions stored([&commands](TZVVirtualTree& tree, int position) { commands.DispatchCommand(tree, position); });
        QString result = stored.RunText(text);
        // Overwritten by each call, so m_exit tells about the last run alone.
        m_exit = stored.ExitRequested();
        return result;
    }
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const test::DialogCall& call : m_dialogs.Calls())
            texts.append(call.text);
        return texts;
    }

    TModuleVariables m_variables;
    test::ScriptedDialogs m_dialogs;
    bool m_exit = false;
};

// Covers plain replacement, comments and unknown names.
TEST_F(FunctionLanguageTest, BlocksAreReplacedByTheirValuesOnceForEveryCopy)
{
    m_variables.Declare(QStringLiteral("Name"), QStringLiteral("Anna"));
    // Declared as "Name" and read as "name": variable names ignore case. Both copies of the block
    // are replaced.
    EXPECT_EQ(Run(QStringLiteral("a /*Qor_GET_VARIABLE(name)*/ b /*Qor_GET_VARIABLE(name)*/")), QStringLiteral("a Anna b Anna"));
    // Text between "{*" and "*}" is dropped, and the command is found without its "Qor" prefix
    // too.
    EXPECT_EQ(Run(QStringLiteral("{* note *}x/*_STRINGREPLACE(a-b-c|-|+)*/")), QStringLiteral("xa+b+c"));
    EXPECT_EQ(Run(QStringLiteral("{* gone *}kept")), QStringLiteral("kept"));
    // An unknown function leaves a visible mark in the text and raises no error.
    EXPECT_EQ(Run(QStringLiteral("/*Qor_NOSUCH(1)*/")), QStringLiteral("[FUNCTION MISSING]"));
}

TEST_F(FunctionLanguageTest, NestedValuesFlowIntoTheirCallerAndUnbalancedBlocksDoNotRun)
{
    // The inner call runs first and turns "x1x" into "y1y", which becomes the second argument of
    // Qor_SET_VARIABLE. Neither outer command gives text, so the block leaves nothing behind.
    EXPECT_EQ(Run(QStringLiteral("/*Qor_DIM_VARIABLE(V)\nQor_SET_VARIABLE(V|Qor_STRINGREPLACE(x1x|x|y))*/")), QString());
    EXPECT_EQ(m_variables.Value(QStringLiteral("v")), QStringLiteral("y1y"));
    // The closing bracket is missing, so the block is kept as text: its comment marks go, and so
    // do the line break and the blank after it. No alert may appear.
    EXPECT_EQ(Run(QStringLiteral("/*Qor_ALERT(one\n two*/")), QStringLiteral("Qor_ALERT(onetwo"));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// ELSEIF runs when the last call of the IF branch did not succeed.
TEST_F(FunctionLanguageTest, BranchesRunByTheLastCallOfTheBranchBefore)
{
    // One answer is queued, as one alert is expected from the three runs.
    m_dialogs.AnswerMessage(mrOk);
    // "a" and "b" differ, so the comparison fails and the alert is shown; in the next run the two
    // are equal and it is not.
    Run(QStringLiteral("/*IF()Qor_COMPARE(a|b|)ELSEIF()Qor_ALERT(shown)ENDIF()*/"));
    Run(QStringLiteral("/*IF()Qor_COMPARE(a|a|)ELSEIF()Qor_ALERT(not shown)ENDIF()*/"));
    // The IF branch holds no call whose outcome could count, and the alert behind ENDIF is not
    // shown.
    Run(QStringLiteral("/*IF()ENDIF()Qor_ALERT(after an empty branch)*/"));
    EXPECT_EQ(MessageTexts(), QStringList({QStringLiteral("shown")}));
}

TEST_F(FunctionLanguageTest, AnExitEmptiesTheTextAndARepeatStopsAfterItsBound)
{
    // The exit drops the whole text, including the part that stands before the block.
    EXPECT_EQ(Run(QStringLiteral("before /*Qor_EXIT()*/ after")), QString());
    EXPECT_TRUE(m_exit);

    m_variables.Declare(QStringLiteral("n"), QStringLiteral("0"));
    // The addition succeeds each time, so nothing but the bound ends the repeat.
    Run(QStringLiteral("/*Qor_REPEAT(Qor_ADDINTEGERTO_VARIABLE(n|1))*/"));
    // One call plus 1000 repeats bring n from 0 to 1001.
    EXPECT_EQ(m_variables.Value(QStringLiteral("n")), QString::number(1 + 1000));
    // Reaching the bound is no exit, and the flag of the first run has not stayed set.
    EXPECT_FALSE(m_exit);
}

TEST_F(FunctionLanguageTest, VariablesFollowTheirRules)
{
    // A variable declared without a value holds one blank. It cannot be empty, since setting an
    // empty value removes a variable, as the end of this test shows.
    EXPECT_EQ(Run(QStringLiteral("/*Qor_DIM_VARIABLE(c)*/")), QString());
    EXPECT_EQ(m_variables.Value(QStringLiteral("c")), QStringLiteral(" "));
    // A blank is no integer, so the addition leaves the variable as it was.
    Run(QStringLiteral("/*Qor_ADDINTEGERTO_VARIABLE(c|2)*/"));
    EXPECT_EQ(m_variables.Value(QStringLiteral("c")), QStringLiteral(" "));
    // The calls of a block run from left to right: 5, then 5 + 2 = 7, then "7" with "x" appended.
    // The second call writes the name as "C" and still finds it.
    Run(QStringLiteral("/*Qor_SET_VARIABLE(c|5)Qor_ADDINTEGERTO_VARIABLE(C|2)Qor_ADDTO_VARIABLE(c|x)*/"));
    EXPECT_EQ(m_variables.Value(QStringLiteral("c")), QStringLiteral("7x"));
    Run(QStringLiteral("/*Qor_SET_VARIABLE(c|)*/"));
    EXPECT_FALSE(m_variables.Exists(QStringLiteral("c")));
}

// The sum must be checked in a wider type or before adding; a result that does not fit leaves the
// old value.
TEST_F(FunctionLanguageTest, AnIntegerSumOutsideTheThirtyTwoBitRangeLeavesTheVariable)
{
    const struct {
        const char* start;
        // The third pair would give -4294967294, which wraps to 2 in 32 bits: a plausible number
        // that a check of the sign alone might not explain.
        const char* added;
    } cases[] = {{"2147483647", "1"}, {"-2147483648", "-1"}, {"-2147483647", "-2147483647"}};
    for (const auto& [start, added] : cases) {
        // Declares the variable afresh, so that no round depends on what the one before left in
        // it.
        m_variables.Declare(QStringLiteral("n"), QStringLiteral(" "));
        Run(QStringLiteral("/*Qor_SET_VARIABLE(n|%1)Qor_ADDINTEGERTO_VARIABLE(n|%2)*/")
                .arg(QLatin1String(start), QLatin1String(added)));
        EXPECT_EQ(m_variables.Value(QStringLiteral("n")), QLatin1String(start)) << start << " + " << added;
    }
    // The limit itself is allowed: -2147483647 - 1 is exactly the lowest 32-bit value.
    Run(QStringLiteral("/*Qor_SET_VARIABLE(n|-2147483647)Qor_ADDINTEGERTO_VARIABLE(n|-1)*/"));
    EXPECT_EQ(m_variables.Value(QStringLiteral("n")), QStringLiteral("-2147483648")) << "the lowest value is reached";
}

TEST_F(FunctionLanguageTest, LogicAndEncodingCommands)
{
    // When both arguments have a value, Qor_AND gives them joined: "b" and "d" make "bd".
    EXPECT_EQ(Run(QStringLiteral("/*Qor_AND(Qor_STRINGREPLACE(a|a|b)|Qor_STRINGREPLACE(c|c|d))*/")), QStringLiteral("bd"));
    EXPECT_EQ(Run(QStringLiteral("/*Qor_NOT(Qor_COMPARE(a|b|))*/")), QString());
    // Encoded as in a web form: the blank becomes "+", and "&" becomes "%26".
    EXPECT_EQ(Run(QStringLiteral("/*Qor_HTTPENCODE(a b&c)*/")), QStringLiteral("a+b%26c"));
    EXPECT_EQ(Run(QStringLiteral("/*Qor_REPORTQUERY({00000000-0000-0000-0000-000000000000}|q|f||d)*/")),
              QStringLiteral("Err:_REPORTQUERY"));
}

TEST_F(FunctionLanguageTest, RegularExpressionFunctionsCheckTheirArgumentTypes)
{
    // Year returns the first group of its pattern by atom(1). Twice puts its argument in place of
    // "@n@" and works out the result, so 21 gives 21*2 = 42.
    const char* functions = R"(<FUNCTIONS><FUNCTION><NAME>Year</NAME><REGULAREXPRESSION>^(\d{4})-\d\d-\d\d$</REGULAREXPRESSION>
      <EXPRESSION>atom(1)</EXPRESSION><ARGUMENTS><ARGUMENT Name="d" Datatype="String"/></ARGUMENTS></FUNCTION>
      <FUNCTION><NAME>Twice</NAME><REGULAREXPRESSION>.*</REGULAREXPRESSION><EXPRESSION>@n@*2</EXPRESSION>
      <ARGUMENTS><ARGUMENT Name="n" Datatype="integer"/></ARGUMENTS></FUNCTION></FUNCTIONS>)";
    // Called as "year" though defined as "Year": module function names ignore case.
    EXPECT_EQ(Run(QStringLiteral("/*year(2026-12-27)*/"), functions), QStringLiteral("2026"));
    EXPECT_EQ(Run(QStringLiteral("/*Twice(21)*/"), functions), QStringLiteral("42"));
    // An argument of the wrong type brings up two messages, so two answers are queued; the text of
    // the first names the function, the value and the expected type.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    Run(QStringLiteral("/*Twice(x)*/"), functions);
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Vrong data type in access of function:Twice; x : integer"));
}

// Two patients answered by the report query of the fake integration server.
std::unique_ptr<DataSet> QueryRows()
{
    auto rows = std::make_unique<DataSet>();
    // Name is added first and is therefore the field a query gives when no field is named.
    rows->AddFieldDef({QStringLiteral("Name")});
    rows->AddFieldDef({QStringLiteral("City")});
    for (const auto& [name, city] : {std::pair{"Smith, John", "Lund"}, std::pair{"Berg, Anna", "Umeå"}}) {
        rows->Append();
        rows->FieldByName(QStringLiteral("Name")).SetAsString(QString::fromUtf8(name));
        rows->FieldByName(QStringLiteral("City")).SetAsString(QString::fromUtf8(city));
        rows->Post();
    }
    return rows;
}

// In capitals and braces, which is how the fake writes the id into its record of queries.
constexpr auto kQueryId = "{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}";

TEST_F(FunctionLanguageTest, AReportQueryGivesAFieldOfItsFirstRecordOrTheDefault)
{
    test::FakeIntSrvLink link;
    link.queryRows = QueryRows();
    // Puts the arguments into a Qor_REPORTQUERY block: id, query name, field, parameters and
    // default, with bars between them.
    const auto query = [&](const char* arguments) {
        return Run(QStringLiteral("/*Qor_REPORTQUERY(%1)*/").arg(QString::fromUtf8(arguments)), "<FUNCTIONS/>", &link);
    };
    const QString id = QString::fromLatin1(kQueryId);
    // The id is accepted in small letters. The first record is Smith, John from Lund; the default
    // "none" is not used.
    EXPECT_EQ(query("{5b0f1c52-8d7a-4e0b-9e43-2a61c0d7f3b9}|Patients|City|Sex=F|none"), QStringLiteral("Lund"));
    EXPECT_EQ(link.queries, QStringList{id + QStringLiteral("|Patients|Sex=F")});
    EXPECT_EQ(query("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}|Patients||x|none"), QStringLiteral("Smith, John"))
        << "without a field name the first field";
    // An unknown field is an error and gives the error text, not the default.
    EXPECT_EQ(query("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}|Patients|Phone||none"), QStringLiteral("Err:_REPORTQUERY"));
    EXPECT_EQ(query("5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9|Patients|City||none"), QStringLiteral("Err:_REPORTQUERY"))
        << "the id must be in braces";
    EXPECT_EQ(link.queries.size(), 3) << "a malformed id runs no query";

    // Deleting twice from the first record removes both rows but keeps the fields, so the query
    // succeeds with an empty result and the default is used.
    link.queryRows->First();
    link.queryRows->Delete();
    link.queryRows->Delete();
    EXPECT_EQ(query("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}|Patients|City||none"), QStringLiteral("none"));
    // Now the fake returns a null data set instead of an empty one; the default must come here as
    // well.
    link.queryRows.reset();
    EXPECT_EQ(query("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}|Patients|City||none"), QStringLiteral("none"))
        << "a state without a server answers no rows";
    EXPECT_EQ(Run(QStringLiteral("/*Qor_REPORTQUERY({5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}|Patients|City||none)*/")),
              QStringLiteral("Err:_REPORTQUERY"))
        << "no integration server";
}

// The fields are copied one by one into variables of the same name, and the command itself gives
// no text.
TEST_F(FunctionLanguageTest, AReportQueryCopiesNamedFieldsIntoVariablesUntilOneFails)
{
    test::FakeIntSrvLink link;
    link.queryRows = QueryRows();
    // Declared in small letters with an old value, to see whether the copy replaces it or adds a
    // second variable.
    m_variables.Declare(QStringLiteral("city"), QStringLiteral("old"));
    EXPECT_EQ(Run(QStringLiteral("/*Qor_REPORTQUERY_ADDTOVARIABLE({5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}|Patients|"
                                 "\"Name\",City|)*/"),
                  "<FUNCTIONS/>", &link),
              QString());
    // "city" has been replaced and now stands under the field's spelling, "City"; "Name" is new.
    // The field list mixes a quoted name and a comma.
    EXPECT_EQ(m_variables.Entries(), (QStringList{QStringLiteral("City=Lund"), QStringLiteral("Name=Smith, John")}));

    // Both values of the first record are changed, so that a copied field can be told from one
    // left over from the first run.
    link.queryRows->First();
    link.queryRows->Edit();
    link.queryRows->FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Berg, Anna"));
    link.queryRows->FieldByName(QStringLiteral("City")).SetAsString(QStringLiteral("Umeå"));
    link.queryRows->Post();
    EXPECT_EQ(Run(QStringLiteral("/*Qor_REPORTQUERY_ADDTOVARIABLE({5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}|Patients|"
                                 "City Phone Name|)*/"),
                  "<FUNCTIONS/>", &link),
              QString())
        << "the unknown field Phone only stops the copying";
    EXPECT_EQ(m_variables.Entries(), (QStringList{QString::fromUtf8("City=Umeå"), QStringLiteral("Name=Smith, John")}))
        << "the fields after Phone are not copied";

    // The fake now throws from ExecuteQuery; the exception must not leave the command.
    link.queryFails = true;
    EXPECT_EQ(Run(QStringLiteral("/*Qor_REPORTQUERY_ADDTOVARIABLE({5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}|Patients|Name|)*/"),
                  "<FUNCTIONS/>", &link),
              QString())
        << "a failing query copies nothing and gives no value";
    EXPECT_EQ(m_variables.Value(QStringLiteral("Name")), QStringLiteral("Smith, John"));
}

TEST(DelimitedItems, CommasBlanksAndQuotesSeparateItems)
{
    // A comma and a blank separate alike.
    EXPECT_EQ(DelimitedItems(QStringLiteral("a,b c")), (QStringList{"a", "b", "c"}));
    // Quotes keep the blank in "x y", and a comma with nothing but blanks before it adds no empty
    // item.
    EXPECT_EQ(DelimitedItems(QStringLiteral(" \"x y\",  ,z ")), (QStringList{"x y", "z"}));
    // A quoted empty text counts as one empty item, whereas an empty input gives no items.
    EXPECT_EQ(DelimitedItems(QStringLiteral("\"\"")), QStringList{QString()});
    EXPECT_TRUE(DelimitedItems(QString()).isEmpty());
}

// Fields are counted from 1.
TEST(ArgumentFields, FieldsAreSplitAtBarsWithoutTrimming)
{
    EXPECT_EQ(ArgumentField(QStringLiteral("a| b|"), 2), QStringLiteral(" b"));
    // A bar at the very start makes no empty first field, so field 1 is "a".
    EXPECT_EQ(ArgumentField(QStringLiteral("|a|b"), 1), QStringLiteral("a"));
    // An empty field between two bars does count; one past the end also reads as empty, so the
    // caller cannot tell them apart.
    EXPECT_EQ(ArgumentField(QStringLiteral("a||c"), 2), QString());
    EXPECT_EQ(ArgumentField(QStringLiteral("a"), 2), QString());
}

} // namespace
} // namespace qor
