/*
 * Checks the list of lines that a start works through, from its writing to its single steps. Saved
 * work and the debug list are two files in one folder, and Read prefers the saved work. Next then
 * takes the front line and tells by its first field what to do, checking the header against the
 * two numbers it is given. The fixture writes and reads raw bytes in a temporary folder, so
 * encodings and line ends are tested exactly as they lie on disk.
 */
#include "StartList.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

class StartListTest : public ::testing::Test {
protected:
    // Ends in a slash, because file names are appended to it directly.
    QString Folder() const { return m_folder.path() + QLatin1Char('/'); }
    // Opened without text mode, so line ends stay as given. The file is closed when the method
    // returns, so the bytes are there for the list to read.
    void WriteRaw(const char* name, const QByteArray& bytes)
    {
        QFile file(Folder() + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadRaw(const char* name) const
    {
        QFile file(Folder() + QLatin1String(name));
        // A file that is missing or cannot be opened reads as empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
};

TEST_F(StartListTest, SavedWorkPutsTheHeaderFirstAndTheActiveContainerLast)
{
    const QList<TSavedContainer> containers = {{0, 0, QStringLiteral("miLab;mcEdit;vsEdit:1:")},
                                               {3, 17, QStringLiteral("miLab;mcView")},
                                               {4, 18, QString()}};

    // Index 1 is active, so the containers come out in the order 0, 2, 1 behind the header. The
    // one without a command still gets its line, which ends at the last number sign.
    EXPECT_EQ(AutoRunLines(7, 2, containers, 1), (QStringList{"AutoRun:7:2", "Journal:0:0#NoPopUp#miLab;mcEdit;vsEdit:1:",
                                                              "Journal:4:18#NoPopUp#", "Journal:3:17#NoPopUp#miLab;mcView"}));
    EXPECT_EQ(AutoRunLines(7, 2, {containers[0]}, 0), (QStringList{"AutoRun:7:2", "Journal:0:0#NoPopUp#miLab;mcEdit;vsEdit:1:"}));
    // Without containers there is no header either.
    EXPECT_TRUE(AutoRunLines(7, 2, {}, -1).isEmpty());
}

TEST_F(StartListTest, TheFileIsUtf8WithByteOrderMarkAndCrLfAndReadsBack)
{
    const QStringList lines = {QStringLiteral("AutoRun:1:2"), QStringLiteral("Journal:0:0#NoPopUp#Mærta")};
    WriteStartListFile(Folder() + QLatin1String(kAutoRunFileName), lines);

    // The literal is split after the byte order mark because a hex escape takes in all hex digits
    // that follow, and the A of AutoRun is one.
    EXPECT_EQ(ReadRaw(kAutoRunFileName), QByteArray("\xEF\xBB\xBF"
                                                    "AutoRun:1:2\r\nJournal:0:0#NoPopUp#M\xC3\xA6rta\r\n"));
    EXPECT_EQ(ReadStartListFile(Folder() + QLatin1String(kAutoRunFileName)), lines);
}

TEST_F(StartListTest, AFileWithAnotherByteOrderMarkReadsInItsEncoding)
{
    QByteArray utf16("\xFF\xFE");
    // Copies the two bytes of each character as they lie in memory, which fits the mark FF FE on a
    // little-endian machine.
    for (const QChar c : QStringLiteral("Journal:0:0#\r\n-x\r\n"))
        utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2);
    WriteRaw(kDebugStartFileName, utf16);

    EXPECT_EQ(ReadStartListFile(Folder() + QLatin1String(kDebugStartFileName)), (QStringList{"Journal:0:0#", "-x"}));
}

TEST_F(StartListTest, TheSavedWorkGoesBeforeTheDebugListAndNeitherLeavesTheListAsItWas)
{
    TStartList list(Folder());
    EXPECT_FALSE(list.Read());
    EXPECT_FALSE(list.HasLines());

    WriteRaw(kDebugStartFileName, "LOGIN;anna;pw\r\nJournal:0:0#\r\n");
    EXPECT_TRUE(list.Read());
    EXPECT_EQ(list.Lines(), QStringList{"Journal:0:0#"}) << "the login line is dropped";

    WriteRaw(kAutoRunFileName, "AutoRun:1:2\r\n");
    // False although a line was read: the result is true only for the debug list. The same object
    // is read again, so this also shows that the old lines are replaced.
    EXPECT_FALSE(list.Read());
    EXPECT_EQ(list.Lines(), QStringList{"AutoRun:1:2"});
}

TEST_F(StartListTest, OnlyAFirstLoginLineIsDropped)
{
    // The login line stands second here and therefore stays. Plain line feeds separate lines as
    // well as CR LF does.
    WriteRaw(kDebugStartFileName, "Journal:0:0#\nlogin;x\n");
    TStartList list(Folder());
    ASSERT_TRUE(list.Read());
    EXPECT_EQ(list.Lines(), (QStringList{"Journal:0:0#", "login;x"}));
}

TEST_F(StartListTest, DebugSwitchesAreTakenOutWhereverTheyStand)
{
    // The switches stand first and third and differ in case, so neither position nor spelling in
    // capitals may matter.
    WriteRaw(kDebugStartFileName, "DebugMenuOn\nJournal:0:0#\ndebuglogon\nJournal:1:2#\n");
    TStartList list(Folder());
    ASSERT_TRUE(list.Read());

    const TStartList::DebugSwitches switches = list.TakeDebugSwitches();

    EXPECT_TRUE(switches.DebugLog);
    EXPECT_TRUE(switches.DebugMenu);
    EXPECT_EQ(list.Lines(), (QStringList{"Journal:0:0#", "Journal:1:2#"}));
    // The first call removed the switches, so a second finds none.
    EXPECT_FALSE(list.TakeDebugSwitches().DebugMenu);
}

// One first line and what Next must make of it: the step, whether the line is still at the front,
// and whether the saved work file still exists.
struct StepCase {
    const char* line;
    TStartStep kind;
    bool lineStays;
    bool fileStays;
};

class StartListStepTest : public StartListTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StartListStepTest, TheFirstFieldDecidesTheStep)
{
    const StepCase& step = GetParam();
    WriteRaw(kAutoRunFileName, QByteArray(step.line) + "\r\nJournal:0:0#\r\n");
    TStartList list(Folder());
    // The result is not checked, as it is false for saved work.
    list.Read();

    const TStartListStep next = list.Next(7, 2);

    EXPECT_EQ(next.Kind, step.kind);
    // The command is the whole line, and it is given for a Run step alone.
    EXPECT_EQ(next.Command, step.kind == TStartStep::Run ? QString::fromLatin1(step.line) : QString());
    EXPECT_EQ(!list.Lines().isEmpty() && list.Lines().first() == QLatin1String(step.line), step.lineStays);
    EXPECT_EQ(QFile::exists(list.AutoRunPath()), step.fileStays);
}

// Next is asked with 7 and 2. "AutoRun:7:2" matches in any case of letters and its file is
// deleted, while 8:2, 7:3 and a missing second number are refused and keep it. An unknown first
// field stops the list with its line still in place.
INSTANTIATE_TEST_SUITE_P(Lines, StartListStepTest,
                         ::testing::Values(StepCase{"journal:3:17#NoPopUp#", TStartStep::Run, false, true},
                                           StepCase{"-Journal:3:17#", TStartStep::Skip, false, true},
                                           StepCase{"AutoRun:7:2", TStartStep::HeaderAccepted, false, false},
                                           StepCase{"autorun:7:2", TStartStep::HeaderAccepted, false, false},
                                           StepCase{"AutoRun:8:2", TStartStep::HeaderRefused, false, true},
                                           StepCase{"AutoRun:7:3", TStartStep::HeaderRefused, false, true},
                                           StepCase{"AutoRun:7", TStartStep::HeaderRefused, false, true},
                                           StepCase{"Macro:1", TStartStep::Stop, true, true}));

TEST_F(StartListTest, ARefusedHeaderEmptiesTheList)
{
    WriteRaw(kAutoRunFileName, "AutoRun:8:2\r\nJournal:0:0#\r\n");
    TStartList list(Folder());
    list.Read();

    EXPECT_EQ(list.Next(7, 2).Kind, TStartStep::HeaderRefused);
    EXPECT_FALSE(list.HasLines());
    // The journal line behind the refused header went with it, so nothing is left to run for the
    // wrong numbers.
    EXPECT_EQ(list.Next(7, 2).Kind, TStartStep::None);
}

} // namespace
} // namespace qor::test
