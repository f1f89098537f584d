/*
 * Checks when ConfirmDocumentationDate asks the user and what it returns, with the clock held at a
 * fixed moment and the answers scripted. Dates that need no question are confirmed at once;
 * otherwise the result is true for Yes and false for No or a closed dialog. The scripted dialogs
 * also record the question, so its text, type and buttons can be compared.
 */
#include "DateUtils.h"
#include "DocumentationDate.h"
#include "ManualClock.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Friday 15 March 2024, 10:00.
class DocumentationDateTest : public ::testing::Test {
protected:
    // Counts calendar days from kToday: At(-21) is 23 February and At(-22) is 22 February 2024,
    // both at midnight unless a time is given.
    static QDateTime At(int daysFromToday, QTime time = QTime(0, 0)) { return QDateTime(kToday.addDays(daysFromToday), time); }

    static inline const QDate kToday = QDate(2024, 3, 15);
    test::ManualClock m_clock{QDateTime(kToday, QTime(10, 0))};
};

TEST_F(DocumentationDateTest, AsksForFutureAndOldDates)
{
    // Without useTime the calendar day decides, so 18:00 today is not in the future; with it 10:01
    // is, one minute past the clock. The limit for old dates lies between 21 and 22 days and
    // counts whole dates: 22 February 23:59 is less than 22 full days before the clock, yet it
    // asks.
    const struct {
        const char* name;
        bool askIfOld;
        bool useTime;
        QDateTime date;
        bool asks;
    } cases[] = {
        {"today", true, false, At(0), false},
        {"later today without time", false, false, At(0, QTime(18, 0)), false},
        {"later today with time", false, true, At(0, QTime(10, 1)), true},
        {"earlier today with time", false, true, At(0, QTime(9, 59)), false},
        {"tomorrow", false, false, At(1), true},
        {"next year", true, true, At(365, QTime(8, 0)), true},
        {"21 days back", true, false, At(-21), false},
        {"22 days back", true, false, At(-22), true},
        {"22 days back, time of day ignored", true, true, At(-22, QTime(23, 59)), true},
        {"22 days back, old dates not asked for", false, false, At(-22), false},
    };
    for (const auto& c : cases) {
        for (const ModalResult answer : {mrYes, mrNo}) {
            test::ScriptedDialogs dialogs;
            if (c.asks)
                dialogs.AnswerMessage(answer);
            // Without a question the date counts as confirmed; with one, only Yes confirms it.
            EXPECT_EQ(ConfirmDocumentationDate(c.askIfOld, c.useTime, c.date), !c.asks || answer == mrYes) << c.name;
            ASSERT_EQ(dialogs.Calls().size(), c.asks ? 1u : 0u) << c.name;
            // No answer was used, so a second round would repeat the first.
            if (!c.asks)
                break;
            const test::DialogCall& call = dialogs.Calls().front();
            EXPECT_EQ(call.text,
                      QStringLiteral("Do you want to change documentation date to: %1 ?").arg(DateToShortStr(c.useTime, c.date)))
                << c.name;
            EXPECT_EQ(call.type, MsgDlgType::mtConfirmation) << c.name;
            EXPECT_EQ(call.buttons, mbYesNo) << c.name;
        }
    }
}

TEST_F(DocumentationDateTest, TheQuestionShowsTheTimeOnlyWithUseTime)
{
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    ConfirmDocumentationDate(false, true, At(2, QTime(14, 30)));
    // The same moment again without useTime, so a difference between the texts can come only from
    // that flag.
    ConfirmDocumentationDate(false, false, At(2, QTime(14, 30)));
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_NE(dialogs.Calls()[0].text, dialogs.Calls()[1].text);
    EXPECT_TRUE(dialogs.Calls()[0].text.contains(DateToShortStr(false, At(2))));
    EXPECT_TRUE(dialogs.Calls()[0].text.contains(TimeToShortStr(At(2, QTime(14, 30)))));
    EXPECT_FALSE(dialogs.Calls()[1].text.contains(TimeToShortStr(At(2, QTime(14, 30)))));
}

TEST_F(DocumentationDateTest, ClosingTheQuestionDoesNotConfirm)
{
    test::ScriptedDialogs dialogs;
    // mrNone stands for a dialog closed without choosing a button.
    dialogs.AnswerMessage(mrNone);
    EXPECT_FALSE(ConfirmDocumentationDate(false, false, At(1)));
}

} // namespace
} // namespace qor
