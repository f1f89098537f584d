/*
 * Runs small scripts through TZVScriptControl and checks the result, the outcome and the errors.
 * Script, procedure name and parameters are set first, then Run loads the code and calls the
 * procedure, and RunSucceeded is read last. Result and outcome are separate: a returned value does
 * not make a run succeed, the script has to call Succeeded(). The later tests give the control a
 * fake server, to follow the script's calls for templates, commands and queries.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "FakeIntSrvLink.h"
#include "ScriptControl.h"
#include "ScriptedDialogs.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The control reads the language from this tag; code without the tag is not run, as a later test
// shows.
QString Script(const char* body)
{
    return QStringLiteral("<SCRIPT LANGUAGE=JavaScript>\n") + QString::fromUtf8(body) + QStringLiteral("\n</SCRIPT>");
}

struct ScriptRun {
    QString result;
    bool succeeded = false;
};

// The control lives only in this function, so result and outcome are copied out. Without a link
// the script has no server to talk to.
ScriptRun RunScript(const char* body, const char* procedure, const QString& params, IIntSrvLink* link = nullptr)
{
    TZVScriptControl control(link);
    control.SetScript(Script(body));
    control.SetProcedureName(QString::fromLatin1(procedure));
    control.SetParams(params);
    ScriptRun run;
    run.result = control.Run();
    run.succeeded = control.RunSucceeded();
    return run;
}

// Each case is called with "x|y|", which makes two parameters; the trailing bar adds none.
TEST(ScriptControl, ResultsAndOutcomeFollowTheCallback)
{
    const struct {
        const char* body;
        const char* expected;
        bool succeeded;
    } cases[] = {
        {"function F(a, b) { Succeeded(); return [a, b, 'c']; }", "x|y|c", true},
        {"function F() { SCCalback.Succeeded(); return 42; }", "42", true},
        {"function F() { return 'kept'; }", "kept", false},
        {"function F() { Succeeded(); Failed(); return 1; }", "1", false},
        {"function F() { Succeeded(); throw new Error('boom'); }", "", false},
        {"function F() { Succeeded(); return typeof require + typeof XMLHttpRequest; }", "undefinedundefined", true},
    };
    for (const auto& c : cases) {
        const ScriptRun run = RunScript(c.body, "F", QStringLiteral("x|y|"));
        EXPECT_EQ(run.result, QString::fromUtf8(c.expected)) << c.body;
        EXPECT_EQ(run.succeeded, c.succeeded) << c.body;
    }
}

// The run of F in the body under the limits: its result, outcome and error text, or the text of
// the EScriptError it raised.
struct LimitedRun {
    bool raised = false;
    bool succeeded = false;
    QString text;
};

// Tells apart the two ways a stopped run can end: by an exception from Run, or by a normal return
// with the reason in ErrorText. Other exception types are not caught and fail the test.
LimitedRun RunLimited(const QString& body, const ScriptLimits& limits)
{
    TZVScriptControl control(nullptr);
    control.SetScript(Script(body.toUtf8().constData()));
    control.SetProcedureName(QStringLiteral("F"));
    control.SetLimits(limits);
    try {
        control.Run();
    } catch (const EScriptError& error) {
        return {true, false, QString::fromUtf8(error.what())};
    }
    return {false, control.RunSucceeded(), control.ErrorText()};
}

// Code outside functions runs while the script is loaded, and a stop there raises EScriptError. A
// stop inside the procedure lets Run return, with the outcome not succeeded.
TEST(ScriptControl, ARunPastItsTimeOrMemoryIsStoppedWhetherInItsCodeOrItsProcedure)
{
    const ScriptLimits shortRun{.msecs = 200};
    // 64 << 20 is 67108864 bytes, the "64 MB" of the message. The 20 seconds leave room for the
    // memory limit to be reached before the time limit.
    const ScriptLimits smallMemory{.msecs = 20000, .memoryBytes = qint64(64) << 20};
    // Each array stays in "kept", so the garbage collector cannot free it and the memory must
    // grow.
    const QString grow = QStringLiteral("var kept = []; for (;;) kept.push(new Array(100000).fill(7));");
    const struct {
        const char* what;
        QString body;
        ScriptLimits limits;
        bool raised;
        const char* reason;
    } cases[] = {
        {"a loop in the code", QStringLiteral("Succeeded(); for (;;) {}"), shortRun, true, "ran longer than 200 ms"},
        {"a loop in the procedure", QStringLiteral("function F() { Succeeded(); for (;;) {} }"), shortRun, false,
         "ran longer than 200 ms"},
        {"growth in the code", QStringLiteral("Succeeded(); ") + grow, smallMemory, true, "used more than 64 MB"},
        {"growth in the procedure", QStringLiteral("function F() { Succeeded(); %1 }").arg(grow), smallMemory, false,
         "used more than 64 MB"},
    };
    for (const auto& c : cases) {
        const LimitedRun run = RunLimited(c.body, c.limits);
        EXPECT_EQ(run.raised, c.raised) << c.what;
        EXPECT_FALSE(run.succeeded) << c.what;
        EXPECT_TRUE(run.text.contains(QLatin1String(c.reason))) << c.what << ": " << run.text.toStdString();
    }
    // The same short limit must not touch a script that ends in time.
    const LimitedRun quick = RunLimited(QStringLiteral("function F() { Succeeded(); return 1; }"), shortRun);
    EXPECT_TRUE(quick.succeeded) << quick.text.toStdString();
}

TEST(ScriptControl, CodeTheEngineRejectsAndOtherLanguagesRaise)
{
    // The code cannot be parsed, so the error comes out of Run before F could be called.
    EXPECT_THROW(RunScript("function F( {", "F", QString()), EScriptError);
    TZVScriptControl vb(nullptr);
    vb.SetScript(QStringLiteral("<SCRIPT LANGUAGE=VBScript> Function F() End Function"));
    EXPECT_THROW(vb.Run(), EScriptError);

    // Without a SCRIPT tag there is nothing to run: no error is raised, the result is empty and
    // the Succeeded() in the text has no effect.
    TZVScriptControl none(nullptr);
    none.SetScript(QStringLiteral("function F() { Succeeded(); }"));
    EXPECT_EQ(none.Run(), QString());
    EXPECT_FALSE(none.RunSucceeded());
}

TEST(ScriptControl, TheCallbackFillsTemplatesAndSendsCommandsOnlyWithAClient)
{
    test::FakeIntSrvLink link;
    const char* body = "function F() { Succeeded(); return Parse('<#PATIENT_NAME>') + ':' + QorExecute('[CLOSE_JOURNAL]'); }";
    // Parse gives the filled name and QorExecute the fake's return value 0, joined by the script's
    // colon.
    EXPECT_EQ(RunScript(body, "F", QString(), &link).result, QStringLiteral("Smith, John:0"));
    EXPECT_EQ(link.commands, QStringList({QStringLiteral("[CLOSE_JOURNAL]")}));

    // With no client connected Parse gives an empty text and QorExecute -1, hence ":-1". Each of
    // the two calls shows a message, so two answers are queued.
    link.connected = false;
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    EXPECT_EQ(RunScript(body, "F", QString(), &link).result, QStringLiteral(":-1"));
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Qor Not Connected!"));
}

TEST(ScriptControl, ACallbackFindingNoIntegrationServerSaysQorIsNotConnected)
{
    test::FakeIntSrvLink link;
    // The fake now throws when asked whether a client is connected, where the test above had it
    // answer false. The callback has to treat both alike.
    link.unreachable = true;
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk).AnswerMessage(mrOk);
    const ScriptRun run = RunScript("function F() { Succeeded(); var rows = ExecuteQuery("
                                    "'{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}', 'P', '');"
                                    " return Parse('<#PATIENT_NAME>') + ':' + QorExecute('[CLOSE_JOURNAL]') + ':' + rows; }",
                                    "F", QString(), &link);
    // The failed calls give "", -1 and null and raise nothing into the script, so it reaches its
    // end and its success stands.
    EXPECT_TRUE(run.succeeded);
    EXPECT_EQ(run.result, QStringLiteral(":-1:null"));
    ASSERT_EQ(dialogs.Calls().size(), 3u);
    for (const auto& call : dialogs.Calls())
        EXPECT_EQ(call.text, QStringLiteral("Qor Not Connected!"));
    // The fake would have recorded a command or query that reached it, so the connection is asked
    // about first.
    EXPECT_TRUE(link.commands.isEmpty());
    EXPECT_TRUE(link.queries.isEmpty());
}

TEST(ScriptControl, AScriptsReportQueryGivesItsRowsAsObjects)
{
    test::FakeIntSrvLink link;
    link.queryRows = std::make_unique<DataSet>();
    link.queryRows->AddFieldDef({QStringLiteral("Name")});
    for (const char* name : {"Smith, John", "Berg, Anna"}) {
        link.queryRows->Append();
        link.queryRows->FieldByName(QStringLiteral("Name")).SetAsString(QString::fromUtf8(name));
        link.queryRows->Post();
    }
    // The doubled backslashes reach the script as its own \r\n and \n. The parameter lines thus
    // end in two different ways, and the record below shows both turned into CR LF, with one added
    // after the last line.
    const char* body = "function F(id) { Succeeded();"
                       " var rows = ExecuteQuery(id, 'Patients', 'FromYear=1900\\r\\nSex\\nToYear=2100');"
                       " return rows.length + ':' + rows[1].Name; }";
    // rows is an array with one object per record, and the fields are its properties: rows[1].Name
    // is the second record's name.
    EXPECT_EQ(RunScript(body, "F", QStringLiteral("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}"), &link).result,
              QStringLiteral("2:Berg, Anna"));
    EXPECT_EQ(link.queries, QStringList{QStringLiteral("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}|Patients|"
                                                       "FromYear=1900\r\n=ex\r\nToYear=2100\r\n")})
        << "a line without \"=\" gives an empty name and loses its first character";

    // The script does not catch the error, so it loses the success it had reported; the count
    // shows that no second query was run.
    const ScriptRun badId = RunScript(body, "F", QStringLiteral("5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9"), &link);
    EXPECT_FALSE(badId.succeeded) << "an id not in braces raises an error into the script";
    EXPECT_EQ(link.queries.size(), 1);

    // A null data set from the server arrives in the script as null, not as an empty array.
    link.queryRows.reset();
    EXPECT_EQ(
        RunScript("function F() { Succeeded(); return String(ExecuteQuery('{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}', 'P', '')); }",
                  "F", QString(), &link)
            .result,
        QStringLiteral("null"));
}

// "a|b|" gives two parameters, and an empty text gives none at all instead of a single empty one.
TEST(ScriptControl, ParametersSplitAtBarsWithoutATrailingEmptyOne)
{
    TZVScriptControl control(nullptr);
    control.SetParams(QStringLiteral("a|b|"));
    EXPECT_EQ(control.Params(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    control.SetParams(QString());
    EXPECT_TRUE(control.Params().isEmpty());
}

} // namespace
} // namespace qor
