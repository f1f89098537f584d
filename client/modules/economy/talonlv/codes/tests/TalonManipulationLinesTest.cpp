/*
 * Follows the manipulation list from raw bytes to finished entries: bytes are decoded into lines,
 * each line of code, tab and name becomes a "name=code" entry, and CreateManipulations joins the
 * two steps for a resource path. The list tests write the resource into a temporary folder and use
 * scripted dialogs to see whether a warning was shown. The last test reads the program's own
 * resource through the shared list.
 */
#include "ScriptedDialogs.h"
#include "TalonCodes.h"
#include "TalonManipulationLines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// Mixes the line ends the decoder has to accept: CR LF, a bare LF, and a final CR with no LF after
// it. The last line also has no code before its tab.
const QString kText = QStringLiteral("01016\tProfilaktiska apskate\r\n03070\tMājas vizīte\n\tBez koda\r");

// Encodes by hand so that the byte order does not depend on the machine. The character "0"
// (U+0030) becomes 00 30 in big-endian order and 30 00 in little-endian order, after the marks FE
// FF and FF FE.
QByteArray Utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (QChar unit : text) {
        const char high = char(unit.unicode() >> 8);
        const char low = char(unit.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

TEST(TalonManipulationTextTest, BothUtf16ByteOrdersGiveTheSameLines)
{
    const QStringList expected{"01016\tProfilaktiska apskate", QStringLiteral("03070\tMājas vizīte"), "\tBez koda"};
    EXPECT_EQ(DecodeTalonManipulationText(Utf16(kText, false)), expected);
    EXPECT_EQ(DecodeTalonManipulationText(Utf16(kText, true)), expected);
}

TEST(TalonManipulationTextTest, EightBitTextKeepsItsFirstCharacters)
{
    EXPECT_EQ(DecodeTalonManipulationText(QByteArray("01016\tA\n02\tB")), (QStringList{"01016\tA", "02\tB"}));
    // The literal is broken after BF because a hex escape takes in all hex digits that follow, so
    // the "01" would otherwise become part of it. C4 81 is ā in UTF-8, and the byte order mark
    // must not appear in the line.
    EXPECT_EQ(DecodeTalonManipulationText(QByteArray("\xEF\xBB\xBF"
                                                     "01\t\xC4\x81")),
              (QStringList{QStringLiteral("01\tā")}));
    // Without a mark the text is in the system's 8-bit encoding, which keeps Latvian letters.
    EXPECT_EQ(DecodeTalonManipulationText(QString(QStringLiteral("03070\tMājas vizīte")).toLocal8Bit()),
              (QStringList{QStringLiteral("03070\tMājas vizīte")}));
    EXPECT_TRUE(DecodeTalonManipulationText(QByteArray()).isEmpty());
}

TEST(TalonManipulationTextTest, AnEntryIsTheNameAndTheCodeBeforeTheFirstTab)
{
    // Only the first tab separates; both parts are trimmed, and a later tab stays in the name.
    EXPECT_EQ(TalonManipulationEntryLine(" 01016 \t Apskate\tdaļa "), QStringLiteral("Apskate\tdaļa=01016"));
    // Without a tab the whole line is the name and the code is empty. The trailing control
    // character is dropped.
    EXPECT_EQ(TalonManipulationEntryLine("Bez tab\x01"), QStringLiteral("Bez tab="));
    EXPECT_EQ(TalonManipulationEntryLine(QString()), QStringLiteral("="));
}

class TalonManipulationListTest : public ::testing::Test {
protected:
    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. The
    // file is closed when the function ends, so its content is complete before the caller reads
    // it.
    QString WriteResource(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("QorTalonManipulations"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
};

TEST_F(TalonManipulationListTest, ResourceLinesBecomeEntriesInResourceOrder)
{
    INameValuePtr list = CoTalonCodes::CreateManipulations(WriteResource(Utf16(kText, true)));
    QStringList lines;
    list->AddLinesTo(lines);
    EXPECT_EQ(lines, (QStringList{"Profilaktiska apskate=01016", QStringLiteral("Mājas vizīte=03070"), "Bez koda="}));
    EXPECT_EQ(list->FindName(QStringLiteral("01016")), QStringLiteral("Profilaktiska apskate"));
    // A readable resource must not bring up a message.
    EXPECT_TRUE(dialogs.Calls().empty());
}

TEST_F(TalonManipulationListTest, AnUnreadableResourceWarnsAndGivesAnEmptyList)
{
    // A folder of the resource's name exists but cannot be read as its content.
    const QString path = folder.filePath(QStringLiteral("QorTalonManipulations"));
    ASSERT_TRUE(QDir().mkpath(path));
    // The answer has to be scripted before the call, since the message is shown while the list is
    // being created.
    dialogs.AnswerMessage(mrOk);
    INameValuePtr list = CoTalonCodes::CreateManipulations(path);
    QStringList lines;
    list->AddLinesTo(lines);
    EXPECT_TRUE(lines.isEmpty());
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Failed to load mainpulations!"));
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtWarning);
}

TEST_F(TalonManipulationListTest, AMissingResourceRaisesAnError)
{
    // A path that does not exist throws, unlike the existing but unreadable one above, which warns
    // and still returns a list.
    EXPECT_THROW(CoTalonCodes::CreateManipulations(folder.filePath(QStringLiteral("none"))), Exception);
}

TEST(TalonProgramManipulationsTest, TheProgramsListReadsFromItsResource)
{
    EnsureTalonManipulations();
    ASSERT_TRUE(TalonManipulations);
    EXPECT_FALSE(TalonManipulations->FindName(QStringLiteral("01016")).isEmpty());
    // The list is a global, so it is released here to keep it from reaching other tests.
    ReleaseTalonCodeTables();
}

} // namespace
} // namespace qor::test
