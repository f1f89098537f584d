/*
 * Checks the text functions and launch rules that need neither a bus nor a server. Name marks are
 * tested directly and then through the template parser, where the function markup is hidden first.
 * Module data and the runner's version check are driven with plain strings and lambdas, and
 * scripted dialogs record what the user would be shown.
 */
#include "FunctionPars.h"
#include "IntegrationBus.h"
#include "MainForm.h"
#include "ModuleLaunch.h"

#include "QtPrinters.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(NameMark, MarksTheCallingNameByTheFirstDigitOfTheCode)
{
    // The star depends on both digits. With "21" it stands before the second given name, with "11"
    // right after the separator, and a second digit of 0 leaves the name unmarked. Without a
    // separator, as in "John Peter Smith", the words are counted from the start. An empty or
    // non-numeric code only trims the name.
    const struct {
        const char* argument;
        const char* expected;
    } cases[] = {
        {"Smith; John Peter|21", "Smith; John *Peter"},
        {"Smith; John Peter|11", "Smith;* John Peter"},
        {"Smith; John Peter|20", "Smith; John Peter"},
        {"Smith; John Peter|10", "Smith; John Peter"},
        {"John Peter Smith|21", "John *Peter Smith"},
        {"  Smith, Anna  |", "Smith, Anna"},
        {"Smith, Anna|x1", "Smith, Anna"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameMark(QString::fromUtf8(c.argument)), QString::fromUtf8(c.expected)) << c.argument;
}

TEST(FunctionMarkup, NameMarkIsFilledAndOtherFunctionsBecomeNotHandled)
{
    const QString text = HideFunctionMarkup(QStringLiteral("<#FUNCTION.NAME_MARK.Smith; John Peter|21> <#FUNCTION.OTHER.x>"));
    EXPECT_EQ(TFunctionPars().Parse(text), QStringLiteral("Smith; John *Peter NotHandled"));
}

TEST(ModuleData, LinesReplaceTheirPlaceholdersInOrderAndLinesWithoutEqualsChangeNothing)
{
    EXPECT_EQ(ReplaceModuleData(QStringLiteral("a PARAM b PARAM"), QStringLiteral("PARAM=x")), QStringLiteral("a x b x"));
    EXPECT_EQ(ReplaceModuleData(QStringLiteral("keep"), QStringLiteral("keep")), QStringLiteral("keep"));
    // The second line works on the result of the first: A becomes B, and that B becomes C.
    EXPECT_EQ(ReplaceModuleData(QStringLiteral("A"), QStringLiteral("A=B\nB=C")), QStringLiteral("C"));
    // The template holds the placeholder in its escaped form while the data line names it plainly;
    // the real DATA element stays untouched.
    EXPECT_EQ(ReplaceModuleData(QStringLiteral("<DATA>&lt;#NAME&gt;</DATA>"), QStringLiteral("<#NAME>=Anna")),
              QStringLiteral("<DATA>Anna</DATA>"));
}

// Only a runner of the server's own version runs the template; one of another version, or one
// that fails when asked for its version, gets the one wrong-version message and nothing else.
TEST(RunnerLaunch, OnlyARunnerOfTheServersVersionRunsAndAnyOtherGetsOneMessage)
{
    const struct {
        const char* runner;
        std::function<QString()> version;
        bool runs;
    } cases[] = {
        {"same version", [] { return IntegrationVersion(); }, true},
        {"other version", [] { return IntegrationVersion() + QStringLiteral(".1"); }, false},
        {"no answer", []() -> QString { throw EIntSrvError("the runner did not answer"); }, false},
    };
    for (const auto& c : cases) {
        // Created anew for each case, so Texts() holds the messages of that case alone.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        bool ran = false;
        EXPECT_NO_THROW(RunOnRunnerOfThisVersion(c.version, [&ran] { ran = true; })) << c.runner;
        EXPECT_EQ(ran, c.runs) << c.runner;
        EXPECT_EQ(dialogs.Texts(), c.runs ? QStringList() : QStringList{QString::fromLatin1(kWrongRunnerVersionMessage)})
            << c.runner;
    }
}

} // namespace
} // namespace qor
