/*
 * Runs whole templates through a TExtModuleRunner and checks what comes out of it: files, opened
 * programs, commands and texts sent to the server, and dialogs. The fixture points the user's
 * folders at a temporary one, forwards the runner's link to a fake server and replaces the opener
 * by one that only records. A template with a FINALIZE block goes round that opener and starts a
 * real process, so its test has to process events. Tags are written as "&lt;#...&gt;" because the
 * template is XML; after parsing they are plain "<#...>" tags.
 */
#include "AppFolders.h"
#include "ExtModuleRunner.h"
#include "FakeIntSrvLink.h"
#include "ModuleFiles.h"
#include "ModulePrograms.h"
#include "Registry.h"
#include "ScopedEnv.h"
#include "ScriptedDialogs.h"
#include "XmlError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A runner whose integration server is a fake, with its own user data and temporary folders.
class ExtModuleRunnerTest : public ::testing::Test {
protected:
    // The members are built in their declared order, so the temporary folder exists before its
    // path goes into the environment variables. The factory makes a new ForwardingLink whenever
    // the runner asks for one; those links refer to m_server, so what they receive can still be
    // read after a run.
    ExtModuleRunnerTest()
        : m_home("QOR_HOME", m_homeDir.path().toUtf8()),
          m_machine("XDG_CONFIG_DIRS", QFile::encodeName(m_homeDir.filePath(QStringLiteral("etc")))),
          m_runner([this] { return std::make_unique<test::ForwardingLink>(m_server); })
    {
        // Targets add up over the runs of a test, but the arguments are those of the last opened
        // program alone.
        m_runner.SetOpener([this](const QString& target, const QStringList& arguments) {
            m_opened << target;
            m_arguments = arguments;
        });
        // One entry is a bare name and the other a full path, so that both ways of listing a
        // program can be tried.
        m_server.allowedPrograms = {QStringLiteral("viewer"), QStringLiteral("/bin/sh")};
    }

    // A file that cannot be opened gives "<missing>", so a comparison can tell it from a file that
    // is empty.
    static QString ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
    }
    static QString TmpFile(const char* name) { return QDir(GetUserTempDir()).filePath(QLatin1String(name)); }

    // Must stay the first member: m_home and m_machine take their values from its path, and it is
    // destroyed after them.
    QTemporaryDir m_homeDir;
    test::ScopedEnv m_home;
    test::ScopedEnv m_machine;
    test::FakeIntSrvLink m_server;
    QStringList m_opened;
    QStringList m_arguments;
    // Declared last and so destroyed first, while the server and the lists its lambdas refer to
    // still exist.
    TExtModuleRunner m_runner;
};

// A CREATE block fills tags in its file name and its data, and calls a script function the
// template itself brings.
TEST_F(ExtModuleRunnerTest, CreatesItsFileFromTheClientsStateAndItsScriptFunction)
{
    // The tag is part of the file name: with the fake's id the file becomes "out/patient-42.txt".
    const QString path = TmpFile("out/patient-<#PATIENT_ID>.txt");
    // The path holds "<" and ">", which would break the XML, so they are escaped before the path
    // replaces %1. The script's own SCRIPT tags are escaped for the same reason.
    m_runner.RunModule(
        QStringLiteral(
            "<QorINSCOMDOC><CREATE><FILENAME>%1</FILENAME><DATA>Name: &lt;#PATIENT_NAME&gt;\n/*Up(&lt;#PATIENT_NAME&gt;)*/</DATA></CREATE>"
            "<FUNCTIONS><FUNCTION><NAME>Up</NAME><SC_CODE>&lt;SCRIPT LANGUAGE=JavaScript&gt;"
            "function Up(s) { Succeeded(); return s.toUpperCase(); }&lt;/SCRIPT&gt;</SC_CODE></FUNCTION></FUNCTIONS>"
            "</QorINSCOMDOC>")
            .arg(QString(path)
                     .replace(QLatin1String("<"), QLatin1String("&lt;"))
                     .replace(QLatin1String(">"), QLatin1String("&gt;"))));
    // The first line becomes "Name: Smith, John". The second calls Up with the filled name; the
    // comma does not split it, and it returns "SMITH, JOHN". The line feed of the template is
    // written as CR LF, and the last line gets an ending too.
    EXPECT_EQ(ReadFile(TmpFile("out/patient-42.txt")), QStringLiteral("Name: Smith, John\r\nSMITH, JOHN\r\n"));
    EXPECT_TRUE(m_opened.isEmpty());
}

// The "[QorCMD]" prefix turns the name into a command for the server: the prefix is cut off, the
// tag is filled and the rest is sent. No SHOWCMD is given here, though a program would need one.
TEST_F(ExtModuleRunnerTest, AClientCommandIsProcessedAndSentInsteadOfAProgram)
{
    m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><EXECUTE><EXECUTENAME>[QorCMD][JOURNAL;12;I;&lt;#PATIENT_ID&gt;;N]"
                                      "</EXECUTENAME></EXECUTE></QorINSCOMDOC>"));
    EXPECT_EQ(m_server.commands, QStringList({QStringLiteral("[JOURNAL;12;I;42;N]")}));
    EXPECT_TRUE(m_opened.isEmpty());
}

// SHOWCMD is required for a program: the first run gives 1 and opens the viewer, the second leaves
// it out and throws.
TEST_F(ExtModuleRunnerTest, AProgramIsOpenedOnlyWithAWholeNumberShowState)
{
    m_runner.RunModule(
        QStringLiteral("<QorINSCOMDOC><EXECUTE><EXECUTENAME>viewer</EXECUTENAME><PARAMETERS>--id &lt;#PATIENT_ID&gt;"
                       "</PARAMETERS><SHOWCMD>1</SHOWCMD></EXECUTE></QorINSCOMDOC>"));
    EXPECT_EQ(m_opened, QStringList({QStringLiteral("viewer")}));
    // The parameter text "--id <#PATIENT_ID>" is split at its blank into two arguments, the second
    // filled with 42.
    EXPECT_EQ(m_arguments, (QStringList{QStringLiteral("--id"), QStringLiteral("42")}));
    EXPECT_THROW(m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><EXECUTE><EXECUTENAME>viewer</EXECUTENAME>"
                                                   "</EXECUTE></QorINSCOMDOC>")),
                 std::runtime_error);
    // The count is still that of the first run, so the second threw before it reached the opener.
    EXPECT_EQ(m_opened.size(), 1);
}

// The parameters have to be cut into arguments by the template's own blanks and quotes, not by
// those that come in with a value.
TEST_F(ExtModuleRunnerTest, AValueFilledInStaysInsideItsOneArgument)
{
    // The name holds both quotes and blanks. Were it filled in before the split, "--delete-all"
    // would become an argument of its own.
    m_server.patientName = QStringLiteral("O\"Brien\" --delete-all \"x");
    m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><EXECUTE><EXECUTENAME>viewer</EXECUTENAME><PARAMETERS>--name "
                                      "&lt;#PATIENT_NAME&gt; \"--note=a b\" /*Qor_SET_VARIABLE(N|1 2)*/ --id=&lt;#PATIENT_ID&gt;"
                                      "</PARAMETERS><SHOWCMD>1</SHOWCMD></EXECUTE></QorINSCOMDOC>"));
    // Five arguments come out. The quoted "--note=a b" loses its quotes and stays whole; the
    // function block stays one argument despite the blank in "1 2", and as it gives no text its
    // place is kept by an empty argument; "--id=" and its tag stay together as "--id=42".
    EXPECT_EQ(m_arguments, (QStringList{QStringLiteral("--name"), m_server.patientName, QStringLiteral("--note=a b"), QString(),
                                        QStringLiteral("--id=42")}));
}

// Programs are checked against the server's list, web addresses are not, and a refusal has to come
// before anything is started or left waiting.
TEST_F(ExtModuleRunnerTest, AProgramTheServerDoesNotAllowIsNotStarted)
{
    const QString out = TmpFile("never.txt");
    // One program is given by its full path and one by a bare name; neither is on the list. The
    // FINALIZE block sends the run down the path where the runner itself starts the program, so
    // that path must refuse as well.
    for (const char* program : {"/usr/bin/env", "unlisted-viewer"}) {
        EXPECT_THROW(m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><EXECUTE><EXECUTENAME>%1</EXECUTENAME>"
                                                       "<SHOWCMD>1</SHOWCMD></EXECUTE><FINALIZE>/*Qor_NEWFILE(%2|x)*/"
                                                       "</FINALIZE></QorINSCOMDOC>")
                                            .arg(QLatin1String(program), out)),
                     std::runtime_error)
            << program;
    }
    EXPECT_TRUE(m_opened.isEmpty());
    // A refused run may not leave its final block waiting, since no program will end to set it
    // off.
    EXPECT_FALSE(m_runner.HasPendingFinalization());
    // Run once more with a catch block, because EXPECT_THROW checks the type and drops the text.
    // The message has to name the "Allowed programs" setting, so that a user knows where to look.
    try {
        m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><EXECUTE><EXECUTENAME>/usr/bin/env</EXECUTENAME>"
                                          "<SHOWCMD>1</SHOWCMD></EXECUTE></QorINSCOMDOC>"));
        ADD_FAILURE() << "a program the server does not list was started";
    } catch (const std::runtime_error& refusal) {
        EXPECT_TRUE(QString::fromUtf8(refusal.what()).contains(QLatin1String("\"Allowed programs\""))) << refusal.what();
    }
    m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><EXECUTE><EXECUTENAME>https://example.org/atlas</EXECUTENAME>"
                                      "<SHOWCMD>1</SHOWCMD></EXECUTE></QorINSCOMDOC>"));
    EXPECT_EQ(m_opened, QStringList{QStringLiteral("https://example.org/atlas")}) << "a web page is no program";

    // A name found on PATH is the program of the listed path.
    m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><EXECUTE><EXECUTENAME>sh</EXECUTENAME>"
                                      "<SHOWCMD>1</SHOWCMD></EXECUTE></QorINSCOMDOC>"));
    // The list holds "/bin/sh", yet the opener gets "sh" as the template wrote it; the lookup on
    // PATH serves the check. value(1) gives an empty string if nothing was opened, so the test
    // fails without reading past the end.
    EXPECT_EQ(m_opened.value(1), QStringLiteral("sh"));
    // "viewer" was on the list until this line. Its refusal now shows that the runner kept no copy
    // of the list from the earlier runs.
    m_server.allowedPrograms.clear();
    EXPECT_THROW(m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><EXECUTE><EXECUTENAME>viewer</EXECUTENAME>"
                                                   "<SHOWCMD>1</SHOWCMD></EXECUTE></QorINSCOMDOC>")),
                 std::runtime_error)
        << "the server's list is read for each run";
}

// The template is parsed before it is acted on, and a file name has to lie in a folder the runner
// accepts.
TEST_F(ExtModuleRunnerTest, BadTemplatesAndForbiddenFilesAreRefusedBeforeAnythingIsWritten)
{
    EXPECT_THROW(m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><CREATE>")), XmlError);
    const QTemporaryDir systemTemp; // another user's files may stand there
    // Four ways to miss the accepted folders: a system folder, a path that is not absolute, a path
    // that starts in the user's temporary folder but leaves it by "..", and a different temporary
    // folder.
    const QStringList forbidden = {QStringLiteral("/etc/qor-module-test.txt"), QStringLiteral("relative.txt"),
                                   TmpFile("../escape.txt"), QDir(systemTemp.path()).filePath("module.txt")};
    for (const QString& path : forbidden) {
        EXPECT_THROW(m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><CREATE><FILENAME>%1</FILENAME><DATA>x</DATA></CREATE>"
                                                       "</QorINSCOMDOC>")
                                            .arg(path)),
                     EModuleFileError)
            << path.toStdString();
    }
    // Throwing is not enough: the file must not have been made before the refusal.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/etc/qor-module-test.txt")));
    EXPECT_FALSE(QFile::exists(forbidden.last()));
}

// One missing folder is made; a folder that cannot be made (two missing, or a file in its place)
// fails the run, and its program is not started on a file that was never written.
TEST_F(ExtModuleRunnerTest, AFileWhoseFolderCannotBeMadeFailsTheRunBeforeItsProgram)
{
    // %1 stays open so that each run below can put its own path in. CREATE comes before EXECUTE,
    // so a failing file has to stop the program.
    const QString run = QStringLiteral("<QorINSCOMDOC><CREATE><FILENAME>%1</FILENAME><DATA>x</DATA></CREATE>"
                                       "<EXECUTE><EXECUTENAME>viewer</EXECUTENAME><SHOWCMD>1</SHOWCMD></EXECUTE></QorINSCOMDOC>");
    m_runner.RunModule(run.arg(TmpFile("one/module.txt")));
    EXPECT_EQ(ReadFile(TmpFile("one/module.txt")), QStringLiteral("x\r\n"));
    // This one opened program is the base for the last check, which expects the count not to have
    // grown.
    ASSERT_EQ(m_opened.size(), 1);
    // An empty file called "taken" now stands where the second path below needs a folder.
    QFile inTheWay(TmpFile("taken"));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    // "two/deep" would need two new folders, and "taken" is a file; both must raise the same error
    // and leave nothing at the path.
    for (const char* path : {"two/deep/module.txt", "taken/module.txt"}) {
        EXPECT_THROW(m_runner.RunModule(run.arg(TmpFile(path))), EModuleFileError) << path;
        EXPECT_FALSE(QFileInfo::exists(TmpFile(path))) << path;
    }
    EXPECT_EQ(m_opened.size(), 1) << "no program after a failed file";
}

// Two runs that must not reach their CREATE block: one leaves early, the other asks for the mini
// text alone.
TEST_F(ExtModuleRunnerTest, AnExitInInitializeEndsTheRunQuietlyAndTheMiniTextWritesNothing)
{
    const QString path = TmpFile("never.txt");
    // Qor_EXIT ends the run without an exception, so RunModule returns as usual and the missing
    // file is the sign that the rest was skipped.
    m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><INITIALIZE>/*Qor_EXIT()*/</INITIALIZE><CREATE><FILENAME>%1</FILENAME>"
                                      "<DATA>x</DATA></CREATE></QorINSCOMDOC>")
                           .arg(path));
    EXPECT_FALSE(QFile::exists(path));

    // Qor_EXECMINIMODULE succeeds in a mini run, so the ELSEIF branch with its alert is passed
    // over. The block gives no text, which leaves the name and a blank that trimmed() removes.
    const QString mini = m_runner.GetMiniModuleText(
        QStringLiteral("<QorINSCOMDOC><MINI>&lt;#PATIENT_NAME&gt; /*IF()Qor_EXECMINIMODULE()ELSEIF()Qor_ALERT(no)ENDIF()*/</MINI>"
                       "<CREATE><FILENAME>%1</FILENAME><DATA>x</DATA></CREATE></QorINSCOMDOC>")
            .arg(path));
    EXPECT_EQ(mini.trimmed(), QStringLiteral("Smith, John"));
    // The runner still reports mini mode after the call has returned.
    EXPECT_TRUE(m_runner.MiniMode());
    EXPECT_FALSE(QFile::exists(path));
}

// An INPUT tag names a section, a key and a default, with semicolons between the key and its
// neighbours.
TEST_F(ExtModuleRunnerTest, InputTagsReadTheIniFileOfTheRun)
{
    const QString ini = TmpFile("input.ini");
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file has Colour but no Size, so one tag gives the stored "blue" and the other falls back
    // to its default "medium".
    file.write("[Main]\nColour=blue\n");
    file.close();
    const QString out = TmpFile("colour.txt");
    m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><INPUT><FILENAME>%1</FILENAME></INPUT><CREATE><FILENAME>%2</FILENAME>"
                                      "<DATA>&lt;#INPUT.Main;Colour;none&gt; &lt;#INPUT.Main;Size;medium&gt;</DATA></CREATE>"
                                      "</QorINSCOMDOC>")
                           .arg(ini, out));
    EXPECT_EQ(m_runner.InputFileName(), ini);
    // The fake records each text it is asked to fill, so an empty list shows that no text of this
    // run went to the server.
    EXPECT_TRUE(m_server.parsed.isEmpty()) << "the ini tags are the runner's own";
    EXPECT_EQ(ReadFile(out), QStringLiteral("blue medium\r\n"));
}

// A REGIST tag holds a root, a key path and, after the last dot, the name of a value. The runner
// reads it itself, unless the same text has INPUT tags.
TEST_F(ExtModuleRunnerTest, RegistryTagsReadTheUsersRegistryUnlessIniTagsStandBeside)
{
    Registry(RegistryRoot::CurrentUser)
        .WriteString(QStringLiteral("\\software\\Kavlen\\Qor\\Module"), QStringLiteral("Colour"), QStringLiteral("green"));
    const QString out = TmpFile("registry.txt");
    m_runner.RunModule(
        QStringLiteral("<QorINSCOMDOC><CREATE><FILENAME>%1</FILENAME>"
                       "<DATA>&lt;#REGIST.HKEY_CURRENT_USER\\software\\Kavlen\\Qor\\Module.Colour&gt;"
                       "[&lt;#REGIST.HKEY_CURRENT_USER\\software\\Nothing.Colour&gt;]</DATA></CREATE></QorINSCOMDOC>")
            .arg(out));
    // The second tag names a key that does not exist and gives an empty text, hence the empty
    // brackets.
    EXPECT_EQ(ReadFile(out), QStringLiteral("green[]\r\n"));
    // The roots are named exactly; only the user's and the machine's hold keys.
    Registry(RegistryRoot::LocalMachine)
        .WriteString(QStringLiteral("\\software\\Kavlen\\Qor\\Module"), QStringLiteral("Colour"), QStringLiteral("grey"));
    // A name that is no exact root, such as "hkey_current_user" or "SOMEWHERE", is read as the
    // current user's root and so gives "green". The four known roots without keys give an empty
    // text and do not fall back. The machine's root has its own value, "grey", which shows that
    // the two are kept apart.
    for (const auto& [root, value] : {std::pair{"HKEY_CURRENT_USER", "green"},
                                      {"hkey_current_user", "green"},
                                      {"SOMEWHERE", "green"},
                                      {"HKEY_USERS", ""},
                                      {"HKEY_PERFORMANCE_DATA", ""},
                                      {"HKEY_CURRENT_CONFIG", ""},
                                      {"HKEY_DYN_DATA", ""},
                                      {"HKEY_LOCAL_MACHINE", "grey"}})
        EXPECT_EQ(ReadRegistryText(QString::fromLatin1(root) + QStringLiteral("\\software\\Kavlen\\Qor\\Module"),
                                   QStringLiteral("Colour")),
                  QString::fromLatin1(value))
            << root;

    // The next template has an INPUT tag but no INPUT block, which brings up a message; its answer
    // must be queued before the run.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><CREATE><FILENAME>%1</FILENAME><DATA>&lt;#INPUT.A;B;x&gt; "
                                      "&lt;#REGIST.HKEY_CURRENT_USER\\software\\Kavlen\\Qor\\Module.Colour&gt;</DATA>"
                                      "</CREATE></QorINSCOMDOC>")
                           .arg(out));
    // Asserted, because last() may not be called on an empty list.
    ASSERT_FALSE(m_server.parsed.isEmpty());
    EXPECT_TRUE(m_server.parsed.last().contains(QLatin1String("<#REGIST."))) << "registry tags beside ini tags go to the server";
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Can´t find the inifile! :")) << "no ini file was named";
}

// A program with a final block is started by the runner as a process, and the block waits until
// that process has ended.
TEST_F(ExtModuleRunnerTest, AFinalBlockRunsWhenTheStartedProgramHasEnded)
{
    const QString out = TmpFile("final.txt");
    // The program is a real shell that ends at once. It passes the check because the fixture lists
    // "/bin/sh".
    m_runner.RunModule(QStringLiteral("<QorINSCOMDOC><EXECUTE><EXECUTENAME>/bin/sh</EXECUTENAME><PARAMETERS>-c true</PARAMETERS>"
                                      "<SHOWCMD>1</SHOWCMD></EXECUTE><FINALIZE>/*Qor_NEWFILE(%1|done &lt;#PATIENT_ID&gt;)*/"
                                      "</FINALIZE></QorINSCOMDOC>")
                           .arg(out));
    EXPECT_TRUE(m_opened.isEmpty()) << "a program with a final block is started and waited for";
    // RunModule has already returned here; the final block is still to come and needs the event
    // loop.
    ASSERT_TRUE(m_runner.HasPendingFinalization());
    // A bound of 30 seconds, so that a process whose end is never noticed fails the test instead
    // of hanging it.
    const QDeadlineTimer deadline(30000);
    // The test has no running application loop, so it processes events itself; the news of the
    // ended process arrives through them.
    while (m_runner.HasPendingFinalization() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(m_runner.HasPendingFinalization());
    // The tag inside the final block is filled as well: "done <#PATIENT_ID>" is written as "done
    // 42".
    EXPECT_EQ(ReadFile(out), QStringLiteral("done 42\r\n"));
}

} // namespace
} // namespace qor
