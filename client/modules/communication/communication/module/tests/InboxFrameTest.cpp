/*
 * Drives the inbox frame as a user would and checks what its list, buttons, dialogs and preview
 * then show. Messages are stored on the demo server first, then the frame is made and initialised,
 * which fills its list. Later changes to check boxes, filters or sort orders are followed by a
 * direct FillList call, so the checks do not rest on a signal. What the frame asks the module to
 * open is caught as command text and parsed back, so no processing frame is needed.
 */
#include "InboxFixture.h"

#include "AddressBookFixture.h"
#include "Clock.h"
#include "DateUtils.h"
#include "CommunicationCommands.h"
#include "Communication_Data.h"
#include "ModalDialogs.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "frmComments.h"
#include "frmCommunicationInbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

using Inbox = TfrmCommunicationInbox;

// Adds to the shared fixture a recorder of module commands and helpers that read the inbox's tree,
// where the top level holds the day groups and their children are the messages.
class InboxFrameTest : public test::InboxTest {
protected:
    void SetUp() override
    {
        InboxTest::SetUp();
        // The command is recorded as text and not carried out. The hook goes in before a test
        // makes its inbox, so even the first command is seen.
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_commands << text; });
    }

    // InitializeFrame loads the list, so a test must store its messages before this call or call
    // FillList afterwards.
    std::unique_ptr<Inbox> OpenInbox()
    {
        std::unique_ptr<Inbox> inbox = MakeInbox();
        inbox->InitializeFrame();
        return inbox;
    }
    // Both helpers count from the date of Now(), so the messages keep their distance from the
    // current day whenever the tests run.
    static QDateTime Today(int hour, int minute = 0) { return QDateTime(Now().date(), QTime(hour, minute)); }
    static QDateTime DaysAgo(int days, int hour) { return QDateTime(Now().date().addDays(-days), QTime(hour, 0)); }

    // The ids of each day group's messages, in list order, one list per group.
    static QList<QList<int>> Groups(const Inbox& inbox)
    {
        QList<QList<int>> groups;
        for (int g = 0; g < inbox.List()->topLevelItemCount(); ++g) {
            QList<int> ids;
            // Children are read in display order, so a comparison with the result checks sorting
            // as well as filtering.
            for (int i = 0; i < inbox.List()->topLevelItem(g)->childCount(); ++i)
                ids << inbox.List()->topLevelItem(g)->child(i)->text(Inbox::IdColumn).toInt();
            groups << ids;
        }
        return groups;
    }
    // The search has to be recursive because messages sit below their day group. The match is
    // exact so that id 1 does not find 12. Null means that the message is not listed, which the
    // tests use to check what is hidden.
    static QTreeWidgetItem* ItemOf(const Inbox& inbox, int id)
    {
        const QList<QTreeWidgetItem*> found = inbox.List()->findItems(QString::number(id), Qt::MatchExactly | Qt::MatchRecursive,
                                                                      Inbox::IdColumn);
        return found.isEmpty() ? nullptr : found.front();
    }
    static bool Enabled(const Inbox& inbox, const char* button)
    {
        // The button is looked up by its object name and used at once, so the name must be that of
        // an existing tool button.
        return inbox.findChild<QToolButton*>(QString::fromLatin1(button))->isEnabled();
    }
    // The ids of the processing command's ROWID and its view state.
    std::pair<TViewState, QString> LastProcessing() const
    {
        // Reads the newest recorded command, so at least one must have been recorded: back() on an
        // empty list is undefined.
        TZVOpenModuleCommand command;
        command.Parse(m_commands.back());
        return {command.ParamCommand().ViewState(), command.ParamCommand().ParamList().GetParam(kRowIdParam)};
    }

    // Command texts in the order they were issued. The size tells whether a call opened anything.
    QStringList m_commands;
};

TEST_F(InboxFrameTest, UnprocessedMessagesOfThePeriodAreGroupedByDayNewestFirst)
{
    const int lab = Receive(QStringLiteral("QorLabResult"), Today(0, 10));
    const int document = Receive(QStringLiteral("QorDocument"), Today(0, 20));
    const int receipt = Receive(QStringLiteral("QorReceipt"), DaysAgo(1, 9));
    // The next four messages must all stay out, each for its own reason: processed, rejected, an
    // unknown kind though unprocessed, and nine days old, which is outside the period the list
    // starts with.
    Receive(QStringLiteral("QorGeneralReferral"), DaysAgo(2, 9), QStringLiteral("P"));
    Receive(QStringLiteral("QorCasebook"), DaysAgo(2, 10), QStringLiteral("R"));
    Receive(QStringLiteral("QorSickLeaveSv"), DaysAgo(1, 10));
    Receive(QStringLiteral("QorDocument"), DaysAgo(9, 10));

    auto inbox = OpenInbox();
    // Today's group comes first with 00:20 before 00:10. Yesterday's group holds the receipt
    // alone, as the unknown kind of the same day is dropped.
    EXPECT_EQ(Groups(*inbox), (QList<QList<int>>{{document, lab}, {receipt}}))
        << "processed, rejected, unknown kinds and older messages are left out";
    const QDate today = Now().date();
    // A group's caption stands in the time column: short date, two spaces, the weekday in the
    // locale's language, and a suffix for the current day.
    EXPECT_EQ(inbox->List()->topLevelItem(0)->text(Inbox::TimeColumn),
              DateToShortStr(false, QDateTime(today, QTime(0, 0))) + QStringLiteral("  ") +
                  QLocale().dayName(today.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(" - Today"));
    EXPECT_FALSE(inbox->List()->topLevelItem(1)->text(Inbox::TimeColumn).endsWith(QStringLiteral("Today")));
    EXPECT_EQ(ItemOf(*inbox, document)->text(Inbox::FromColumn), QStringLiteral("Vårdcentralen Söderby"));
    EXPECT_EQ(ItemOf(*inbox, document)->text(Inbox::ReceiverColumn), QStringLiteral("Anna Lindqvist"));
    // The top row of the tree is a day group, so the selection has to skip it to reach a message.
    EXPECT_EQ(inbox->SelectedId(), document) << "the first message row is selected";
}

TEST_F(InboxFrameTest, ProcessedRejectedAndUnknownMessagesShowWhenAskedFor)
{
    // The invalid time makes Receive use the current time, which keeps all four messages inside
    // the period. Status is then what decides whether they show.
    const int processed = Receive(QStringLiteral("QorGeneralReferral"), QDateTime(), QStringLiteral("P"));
    const int rejected = Receive(QStringLiteral("QorCasebook"), QDateTime(), QStringLiteral("R"));
    const int unknown = Receive(QStringLiteral("QorSickLeaveSv"), QDateTime());
    const int unreadable = ReceiveUnreadable();
    auto inbox = OpenInbox();
    inbox->ShowProcessed()->setChecked(true);
    inbox->FillList();
    EXPECT_NE(ItemOf(*inbox, processed), nullptr);
    EXPECT_EQ(ItemOf(*inbox, rejected), nullptr);
    // The unknown kind has the unprocessed status, yet it follows the box for rejected messages
    // and not the one for processed ones.
    EXPECT_EQ(ItemOf(*inbox, unknown), nullptr) << "an unknown kind only with the rejected ones";

    inbox->ShowRejected()->setChecked(true);
    inbox->FillList();
    // An assertion that stops the test is needed here, because the checks below use these items
    // without a null test.
    for (const int id : {rejected, unknown, unreadable})
        ASSERT_NE(ItemOf(*inbox, id), nullptr) << id;
    EXPECT_TRUE(ItemOf(*inbox, rejected)->font(Inbox::TypeColumn).strikeOut());
    EXPECT_FALSE(ItemOf(*inbox, processed)->font(Inbox::TypeColumn).strikeOut());
    // Without a check box these rows cannot be put among the checked rows that ProcessMessages
    // collects.
    for (const int id : {unknown, unreadable})
        EXPECT_FALSE(ItemOf(*inbox, id)->flags().testFlag(Qt::ItemIsUserCheckable)) << "cannot be checked";
    EXPECT_TRUE(ItemOf(*inbox, processed)->flags().testFlag(Qt::ItemIsUserCheckable));
}

TEST_F(InboxFrameTest, AMessageCutShortAfterItsEnvelopeWaitsInTheInboxAsItOpens)
{
    // The envelope, with kind and sender, comes before the body, so a document cut inside the body
    // still tells both.
    const QString whole = QStringLiteral(
                              "<QorMessage><Envelope><Message ID=\"M\" Type=\"QorDocument\"/><FromSystem ID=\"1\">"
                              "<Name>%1</Name></FromSystem></Envelope><Body><QorDocument><Text>Epikris</Text></QorDocument>"
                              "</Body></QorMessage>")
                              .arg(kSoderby);
    // The marker "<Text>" is six characters long, so adding 8 keeps it and two letters of the
    // text: the document ends in "<Text>Ep" with its elements left open.
    const int cutShort = ReceiveDocument(whole.left(whole.indexOf(QStringLiteral("<Text>")) + 8));
    auto inbox = OpenInbox();
    QTreeWidgetItem* item = ItemOf(*inbox, cutShort);
    ASSERT_NE(item, nullptr) << "unprocessed, of a kind the client knows";
    EXPECT_EQ(item->text(Inbox::FromColumn), kSoderby);
    EXPECT_TRUE(item->flags().testFlag(Qt::ItemIsUserCheckable)) << "it can be sent to processing";
}

TEST_F(InboxFrameTest, DateAndTimeOrdersSortTheDaysAndTheMessagesOfADay)
{
    // Two messages on each of two days make both orders visible: the order of the groups and the
    // order inside a group.
    const int todayEarly = Receive(QStringLiteral("QorDocument"), Today(0, 5));
    const int todayLate = Receive(QStringLiteral("QorDocument"), Today(0, 30));
    const int yesterdayEarly = Receive(QStringLiteral("QorDocument"), DaysAgo(1, 8));
    const int yesterdayLate = Receive(QStringLiteral("QorDocument"), DaysAgo(1, 16));
    struct Case {
        int dateOrder;
        int timeOrder;
        QList<QList<int>> groups;
    };
    // Date order 0 puts the newest day first and 1 the oldest. Time order is relative to it: 0
    // sorts the messages in the same direction as the days, 1 the opposite way. So {1, 0} gives
    // yesterday 08:00, 16:00 and then today, while {1, 1} turns the times round to 16:00, 08:00.
    const Case cases[] = {
        {0, 0, {{todayLate, todayEarly}, {yesterdayLate, yesterdayEarly}}},
        {0, 1, {{todayEarly, todayLate}, {yesterdayEarly, yesterdayLate}}},
        {1, 0, {{yesterdayEarly, yesterdayLate}, {todayEarly, todayLate}}},
        {1, 1, {{yesterdayLate, yesterdayEarly}, {todayLate, todayEarly}}},
    };
    auto inbox = OpenInbox();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dateOrder << c.timeOrder);
        inbox->SetDateOrder(c.dateOrder);
        inbox->SetTimeOrder(c.timeOrder);
        // The orders take effect when the list is filled, so both are set before this call.
        inbox->FillList();
        EXPECT_EQ(Groups(*inbox), c.groups);
    }
}

TEST_F(InboxFrameTest, KindAndSenderFiltersGrowFromTheListAndCompareExactly)
{
    // The sender's name holds an apostrophe and double quotes, so a filter that treated quotes as
    // syntax would fail to match it.
    const int lab = Receive(QStringLiteral("QorLabResult"), Today(0, 1), QStringLiteral("U"),
                            QStringLiteral("O'Brien's \"Lab\""));
    const int document = Receive(QStringLiteral("QorDocument"), Today(0, 2));
    const int referral = Receive(QStringLiteral("QorGeneralReferral"), Today(0, 3), QStringLiteral("U"),
                                 QStringLiteral("O'Brien's \"Lab\""));
    auto inbox = OpenInbox();
    QStringList senders;
    for (int i = 0; i < inbox->SenderFilter()->count(); ++i)
        senders << inbox->SenderFilter()->itemText(i);
    // The list is newest first, so the referral's sender at 00:03 is met before the document's at
    // 00:02. The lab result at 00:01 repeats the first sender and adds no entry.
    EXPECT_EQ(senders, (QStringList{"<All>", "O'Brien's \"Lab\"", "Vårdcentralen Söderby"})) << "in order of appearance";
    // The entry for all kinds plus the three kinds received.
    EXPECT_EQ(inbox->KindFilter()->count(), 4);

    inbox->SenderFilter()->setCurrentIndex(1);
    inbox->FillList();
    EXPECT_EQ(Groups(*inbox), QList<QList<int>>{(QList<int>{referral, lab})});
    // The kind's caption is taken from the lab row itself, so the test does not depend on its
    // wording. The sender filter is still set, so both filters apply together and leave one of the
    // sender's two messages.
    inbox->KindFilter()->setCurrentIndex(inbox->KindFilter()->findText(
        inbox->List()->findItems(QString::number(lab), Qt::MatchExactly | Qt::MatchRecursive, Inbox::IdColumn)[0]->text(
            Inbox::TypeColumn)));
    inbox->FillList();
    EXPECT_EQ(Groups(*inbox), QList<QList<int>>{QList<int>{lab}});
    // Index 0 is the entry that lets everything through, so resetting both filters must bring back
    // the full list.
    inbox->SenderFilter()->setCurrentIndex(0);
    inbox->KindFilter()->setCurrentIndex(0);
    inbox->FillList();
    EXPECT_EQ(Groups(*inbox), QList<QList<int>>{(QList<int>{referral, document, lab})});
}

TEST_F(InboxFrameTest, TheButtonsFollowTheSelectedRowsKindAndStatus)
{
    const int receipt = Receive(QStringLiteral("QorReceipt"), Today(0, 1));
    const int processed = Receive(QStringLiteral("QorDocument"), Today(0, 2), QStringLiteral("P"));
    const int document = Receive(QStringLiteral("QorDocument"), Today(0, 3));
    auto inbox = OpenInbox();
    // The processed message has to be listed before its row can be selected in the cases below.
    inbox->ShowProcessed()->setChecked(true);
    inbox->FillList();
    struct Case {
        int id; // 0: the day's group row
        bool view, process, comment, reject;
    };
    // A receipt can be viewed, commented and rejected but not processed. A processed message can
    // be processed again but no longer rejected. A day group offers nothing.
    const Case cases[] = {
        {document, true, true, true, true},
        {receipt, true, false, true, true},
        {processed, true, true, true, false},
        {0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        inbox->List()->setCurrentItem(c.id ? ItemOf(*inbox, c.id) : inbox->List()->topLevelItem(0));
        EXPECT_EQ(Enabled(*inbox, "btnView"), c.view);
        EXPECT_EQ(Enabled(*inbox, "btnEdit"), c.process);
        EXPECT_EQ(Enabled(*inbox, "btnComment"), c.comment);
        EXPECT_EQ(Enabled(*inbox, "btnReject"), c.reject);
    }
}

TEST_F(InboxFrameTest, ProcessImportTakesTheCheckedUnprocessedRowsAndAsksAboveThirty)
{
    // The messages are one second apart, so their order is certain: ids[30] is the newest and
    // comes first among them in the list.
    QList<int> ids;
    for (int i = 0; i < 31; ++i)
        ids << Receive(QStringLiteral("QorDocument"), Today(0, 0).addSecs(i));
    const int processed = Receive(QStringLiteral("QorDocument"), Today(0, 59), QStringLiteral("P"));
    auto inbox = OpenInbox();
    inbox->ShowProcessed()->setChecked(true);
    inbox->FillList();

    // Sets every message row to checked or unchecked, so nothing is left from the step before. Day
    // groups have no parent and are passed over.
    const auto check = [&](const QList<int>& checked) {
        for (QTreeWidgetItem* item : inbox->List()->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive))
            if (item->parent())
                item->setCheckState(Inbox::TimeColumn,
                                    checked.contains(item->text(Inbox::IdColumn).toInt()) ? Qt::Checked : Qt::Unchecked);
    };
    check(ids);
    // Thirty-one checked rows are one above the limit. The question is answered with no, so no
    // command may be issued.
    m_dialogs.AnswerMessage(mrNo);
    inbox->ProcessMessages();
    EXPECT_TRUE(m_commands.isEmpty());
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, QStringLiteral("Process"));
    EXPECT_TRUE(m_dialogs.Calls()[0].text.startsWith(QStringLiteral("You have selected 31 messages,\n")));

    // Leaves out two of the 31 and adds the processed one: 29 + 1 = 30 checked rows, just at the
    // limit, so no second question is asked.
    check(ids.mid(2) << processed);
    inbox->ProcessMessages();
    EXPECT_EQ(m_dialogs.Calls().size(), 1u) << "thirty checked rows ask nothing";
    ASSERT_EQ(m_commands.size(), 1);
    // The command must carry the 29 unprocessed ids without the processed one. They were stored
    // oldest first and the list is newest first, hence the reversal: ids[30] down to ids[2].
    QList<int> expected = ids.mid(2);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(LastProcessing(), std::make_pair(TViewState::vsNew, JoinedIds(expected))) << "in list order";
    EXPECT_EQ(ItemOf(*inbox, processed)->checkState(Inbox::TimeColumn), Qt::Unchecked);

    // With a processed row as the one checked row, nothing is left to process. The call must not
    // fall back to the selected row, as it does when no row is checked.
    check({processed});
    inbox->ProcessMessages();
    EXPECT_EQ(m_commands.size(), 1) << "only a processed row checked: nothing opens";

    // With nothing checked, the selected row is the one taken. Viewing uses the same row, and its
    // command differs in the view state.
    check({});
    inbox->List()->setCurrentItem(ItemOf(*inbox, ids[3]));
    inbox->ProcessMessages();
    EXPECT_EQ(LastProcessing(), std::make_pair(TViewState::vsNew, QString::number(ids[3])));
    inbox->ViewMessage();
    EXPECT_EQ(LastProcessing(), std::make_pair(TViewState::vsView, QString::number(ids[3])));
}

TEST_F(InboxFrameTest, TheCommentRunsTheUsersAutoCorrections)
{
    // The correction is stored before the dialog is built, so it is there whenever the dialog
    // reads the user's list.
    test::AddAutoCorrection(m_frameData, QStringLiteral("avs"), QStringLiteral("avsändaren"));
    TfrmComments dialog;
    auto* memo = dialog.findChild<QPlainTextEdit*>(QStringLiteral("memComments"));
    ASSERT_NE(memo, nullptr);
    QTest::keyClicks(memo, QStringLiteral("ring avs"));
    // The space ends the word and sets off the replacement. It is kept after the corrected word,
    // so the expected text ends in a space.
    QTest::keyClick(memo, Qt::Key_Space);
    EXPECT_EQ(dialog.Comment(), QStringLiteral("ring avsändaren "));
}

TEST_F(InboxFrameTest, CommentAndRejectChangeTheSelectedMessageAndReloadTheList)
{
    const int id = Receive(QStringLiteral("QorDocument"), Today(0, 1), QStringLiteral("U"), kSoderby, QStringLiteral("Old"));
    auto inbox = OpenInbox();
    // The handler must be set before CommentMessage, because the modal dialog runs inside that
    // call and would otherwise wait for an answer.
    test::OnNextModal<TfrmComments>([](TfrmComments& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Comment"));
        EXPECT_EQ(dialog.Comment(), QStringLiteral("Old"));
        dialog.SetComment(QStringLiteral("Called the sender"));
        dialog.accept();
    });
    inbox->CommentMessage();
    // The test does not call FillList here, so the new text shows that CommentMessage reloaded the
    // list itself.
    EXPECT_EQ(ItemOf(*inbox, id)->text(Inbox::CommentColumn), QStringLiteral("Called the sender"));

    test::OnNextModal<TfrmComments>([](TfrmComments& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Reject message"));
        // Unlike the comment dialog, this one does not start with the message's present comment.
        // What is entered replaces it, as the last comment check shows.
        EXPECT_TRUE(dialog.Comment().isEmpty());
        dialog.SetComment(QStringLiteral("Wrong unit"));
        dialog.accept();
    });
    inbox->RejectMessage();
    EXPECT_EQ(ItemOf(*inbox, id), nullptr) << "rejected messages are hidden by default";
    inbox->ShowRejected()->setChecked(true);
    inbox->FillList();
    ASSERT_NE(ItemOf(*inbox, id), nullptr);
    EXPECT_TRUE(ItemOf(*inbox, id)->font(Inbox::TypeColumn).strikeOut());
    EXPECT_EQ(ItemOf(*inbox, id)->text(Inbox::CommentColumn), QStringLiteral("Wrong unit"));
    // Selecting the row updates the buttons. A message already rejected cannot be rejected again.
    inbox->List()->setCurrentItem(ItemOf(*inbox, id));
    EXPECT_FALSE(Enabled(*inbox, "btnReject"));
}

TEST_F(InboxFrameTest, ThePreviewFollowsTheSelectionUnlessMinimised)
{
    // The first message is a minute newer, so it tops the list and is selected when the inbox
    // opens.
    const int first = Receive(QStringLiteral("QorDocument"), Today(0, 2));
    const int second = Receive(QStringLiteral("QorLabResult"), Today(0, 1));
    auto inbox = OpenInbox();
    inbox->PreViewSlide()->Button()->SetMiniMized(false);
    // Called directly, so the check need not wait for the frame to refresh the preview on its own.
    inbox->UpdatePreview();
    EXPECT_EQ(inbox->ShownPreviewId(), first);
    EXPECT_EQ(inbox->Preview()->Head()->GetColumn(0)->Text(), QStringLiteral("Message info"));
    inbox->List()->setCurrentItem(ItemOf(*inbox, second));
    inbox->UpdatePreview();
    EXPECT_EQ(inbox->ShownPreviewId(), second);
    inbox->PreViewSlide()->Button()->SetMiniMized(true);
    inbox->UpdatePreview();
    // Minimising drops the shown message although a row is still selected; -1 stands for no
    // message shown.
    EXPECT_EQ(inbox->ShownPreviewId(), -1);
}

} // namespace
} // namespace qor
