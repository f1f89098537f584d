/*
 * Checks the path of a tool from its line in the list file to its start: reading and writing the
 * file, resolving a command into a program with arguments, an address to open or nothing, and
 * handing the result to the launcher. Files are made in a temporary folder for each test, and a
 * recording launcher takes the place of the real one, so no program is started.
 */
#include "ExternalTools.h"
#include "RecordingToolLauncher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

class ExternalToolsTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_folder.path() + QLatin1Char('/') + name; }
    // Makes the folders above the file too, since a name may hold one, as in "My Tools/run.sh".
    // The content is the same script text in each case; `executable` adds the owner's execute
    // right.
    QString MakeFile(const QString& name, bool executable)
    {
        const QString path = PathOf(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        return path;
    }

    QTemporaryDir m_folder;
};

TEST_F(ExternalToolsTest, EachLineIsAnEntrySplitAtItsFirstSeparatorOnly)
{
    QFile file(PathOf(QLatin1String(kToolsFileName)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The literal is split after the byte order mark because a hex escape takes in all hex digits
    // that follow: "\xBFE" would be read as a single escape.
    file.write("\xEF\xBB\xBF"
               "Editor;notepad.exe\r\nCalculator;calc\r\n\r\nA;cmd;x\r\nno separator\r\n;empty caption\r\n");
    file.close();

    const QList<TExternalTool> tools = ReadToolsFile(file.fileName());

    // The six entries are Editor, Calculator, the blank line, A and the last two lines. A line
    // without a separator and one with an empty caption both come back with caption and command
    // empty.
    ASSERT_EQ(tools.size(), 6) << "a blank line keeps its place, the last line break adds none";
    const QStringList expected = {"Editor|notepad.exe", "Calculator|calc", "|", "A|cmd;x", "|", "|"};
    for (int index = 0; index < tools.size(); ++index)
        EXPECT_EQ(tools[index].Caption + QLatin1Char('|') + tools[index].Command, expected[index]) << index;
    EXPECT_TRUE(ReadToolsFile(PathOf(QStringLiteral("missing.txt"))).isEmpty());
}

TEST_F(ExternalToolsTest, WritingKeepsTheWholeCommandAndReadsBack)
{
    const QList<TExternalTool> tools = {{QStringLiteral("A"), QStringLiteral("cmd;x")},
                                        {QStringLiteral("Ø"), QStringLiteral("b")}};
    ASSERT_TRUE(WriteToolsFile(PathOf(QLatin1String(kToolsFileName)), tools));

    QFile file(PathOf(QLatin1String(kToolsFileName)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The written form is a UTF-8 byte order mark and CRLF after each entry, the last one
    // included; Ø becomes the bytes C3 98.
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF"
                                         "A;cmd;x\r\n\xC3\x98;b\r\n"));
    const QList<TExternalTool> back = ReadToolsFile(file.fileName());
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].Command, "cmd;x");
    EXPECT_EQ(back[1].Caption, "Ø");
    // Writing makes no folders: with the parent missing it returns false.
    EXPECT_FALSE(WriteToolsFile(PathOf(QStringLiteral("no/such/folder/Tools.txt")), tools));
}

TEST_F(ExternalToolsTest, AProgramPathMayHoldBlanksBeforeItsExtensionAndGetsItsParametersAsAList)
{
    const QString program = MakeFile(QStringLiteral("My Tools/run.sh"), true);

    const TToolLaunch launch = ResolveToolCommand(program + QStringLiteral(" -p \"two words\" $HOME;rm x `id`"));

    // The blank in "My Tools" does not end the program path. After it, blanks separate the
    // arguments and quotes hold "two words" together, while ";" is an ordinary character, so
    // "$HOME;rm" is one argument.
    EXPECT_EQ(launch.What, TToolLaunch::Kind::Program);
    EXPECT_EQ(launch.Target, program);
    EXPECT_EQ(launch.Arguments, (QStringList{"-p", "two words", "$HOME;rm", "x", "`id`"}))
        << "nothing is expanded or run by a shell";
}

TEST_F(ExternalToolsTest, WhatACommandStarts)
{
    const QString document = MakeFile(QStringLiteral("notes.txt"), false);
    const QString program = MakeFile(QStringLiteral("tool.sh"), true);
    struct Case {
        QString command;
        TToolLaunch::Kind what;
        QString target;
    };
    // A document opens as a file URL, while a program keeps its plain path. The expected path of
    // "sh" is looked up, since it differs between machines. A parameter after a document is
    // dropped, and the javascript scheme starts nothing although https and mailto are opened.
    const Case cases[] = {
        {QStringLiteral("https://example.org/help?a=1"), TToolLaunch::Kind::Open, QStringLiteral("https://example.org/help?a=1")},
        {QStringLiteral("mailto:someone@example.org"), TToolLaunch::Kind::Open, QStringLiteral("mailto:someone@example.org")},
        {document, TToolLaunch::Kind::Open, QUrl::fromLocalFile(document).toString()},
        {program, TToolLaunch::Kind::Program, program},
        {QStringLiteral("sh"), TToolLaunch::Kind::Program, QStandardPaths::findExecutable(QStringLiteral("sh"))},
        {QStringLiteral("notepad c:\\notes.txt"), TToolLaunch::Kind::Nothing, QString()},
        {QStringLiteral("javascript:alert(1)"), TToolLaunch::Kind::Nothing, QString()},
        {document + QStringLiteral(" -x"), TToolLaunch::Kind::Open, QUrl::fromLocalFile(document).toString()},
        {QString(), TToolLaunch::Kind::Nothing, QString()},
    };
    for (const Case& testCase : cases) {
        const TToolLaunch launch = ResolveToolCommand(testCase.command);
        EXPECT_EQ(launch.What, testCase.what) << testCase.command.toStdString();
        EXPECT_EQ(launch.Target, testCase.target) << testCase.command.toStdString();
    }
}

TEST_F(ExternalToolsTest, RunningGoesThroughTheLauncher)
{
    // Has to exist before the first RunToolCommand, as its constructor installs it.
    RecordingToolLauncher launcher;
    const QString program = MakeFile(QStringLiteral("tool.sh"), true);

    RunToolCommand(program + QStringLiteral(" a b"));
    RunToolCommand(QStringLiteral("https://example.org/"));
    RunToolCommand(QStringLiteral("no-such-program-anywhere"));

    // The unknown program appears in neither list, so a command that resolves to nothing does not
    // reach the launcher.
    EXPECT_EQ(launcher.started, QStringList{program + QStringLiteral("|a|b")});
    EXPECT_EQ(launcher.opened, QStringList{"https://example.org/"});
}

} // namespace
} // namespace qor::test
