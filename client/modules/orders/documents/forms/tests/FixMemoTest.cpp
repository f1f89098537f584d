/*
 * Checks that a memo holds no more lines than its height has room for, with a message when text is
 * cut off.
 */
#include "ScriptedDialogs.h"
#include "ZVFixMemo.h"

#include <QApplication>
#include <QClipboard>
#include <gtest/gtest.h>

namespace qor {
namespace {

class FixMemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Room for exactly three lines in whatever font is used, plus the 6 pixels that do not
        // count towards the lines.
        memo.resize(300, 3 * memo.fontMetrics().lineSpacing() + 6);
        memo.show();
    }
    test::ScriptedDialogs dialogs;
    TZVFixMemo memo;
};

TEST_F(FixMemoTest, AMemoForThreeLinesKeepsThreeOfAPastedFiveAndSaysSo)
{
    // The answer is queued first because the message comes up during the paste.
    dialogs.AnswerMessage(mrOk);
    QApplication::clipboard()->setText("one\ntwo\nthree\nfour\nfive");
    memo.paste();

    EXPECT_EQ(memo.LineCapacity(), 3);
    EXPECT_EQ(memo.toPlainText(), "one\ntwo\nthree");
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, "All of the text does not fit into the memo");
    EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtInformation);
}

TEST_F(FixMemoTest, ALineBreakAfterTheLastLineIsTakenBackWithoutMessage)
{
    memo.setPlainText("one\ntwo\nthree");
    memo.moveCursor(QTextCursor::End);
    // This would open an empty fourth line; no text is lost by removing it, hence no message.
    memo.insertPlainText("\n");
    EXPECT_EQ(memo.toPlainText(), "one\ntwo\nthree");
    EXPECT_TRUE(dialogs.Calls().empty());

    memo.setPlainText("one\ntwo");
    EXPECT_EQ(memo.toPlainText(), "one\ntwo");
}

} // namespace
} // namespace qor
