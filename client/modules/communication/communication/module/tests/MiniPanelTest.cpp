/*
 * Checks the small overview panels for received, unsent and queued messages against rows written
 * straight to the server database. A test first inserts its rows, then creates and loads a panel,
 * and compares the shown text with counts and dates worked out from the same rows. The grid panels
 * are sized before loading, because the number of visible rows limits how many kinds they list.
 * The fixture empties the outgoing message tables before a test, so totals can be compared
 * exactly.
 */
#include "InboxFixture.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "DateUtils.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "SqlQuery.h"
#include "ZVFrameData.h"
#include "ZVColorGrid.h"
#include "CommunicationCalls.h"
#include "DataSet.h"
#include "frmCommunicationMini.h"
#include "frmCommunicationMiniToSend.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Read from the session's frameset colours at the time of the call, so the expectation follows the
// colour schema in use instead of a fixed value.
QColor MarkingColour()
{
    return SessionFrameData().FramesetColor().GetDivWorkSpaceColor().GetHighlightTextColor();
}

class MiniPanelTest : public test::InboxTest {
protected:
    void SetUp() override
    {
        InboxTest::SetUp();
        // The tables that belong to a message are emptied before out_messages itself, the order a
        // foreign key to the message would demand.
        for (const char* table : {"out_message_events", "out_message_log", "out_message_delivery", "out_messages"})
            SqlQuery(ServerDb(), QStringLiteral("DELETE FROM ") + QLatin1String(table)).Exec();
    }
    // A mini panel of the variant, sized to show that many grid rows, loaded.
    std::unique_ptr<TfrmCommunicationMini> Panel(const QString& variant, int visibleRows = 6)
    {
        auto panel = std::make_unique<TfrmCommunicationMini>();
        panel->SetParams(variant);
        panel->resize(320, visibleRows * panel->Grid()->DefaultRowHeight());
        // The grid gets its height directly as well, because the panel is never shown here and its
        // layout may not have run when LoadData works out how many rows fit.
        panel->Grid()->resize(320, visibleRows * panel->Grid()->DefaultRowHeight());
        panel->LoadData();
        return panel;
    }
    // Joins the two columns of a grid row with a bar, so a whole grid compares as one list; an
    // empty second cell still leaves the bar, as in "Unprocessed: 0|".
    static QStringList Rows(TZVMiniColorGrid& grid)
    {
        QStringList rows;
        for (int row = 0; row < grid.RowCount(); ++row)
            rows << grid.GetCell(0, row).Text() + u'|' + grid.GetCell(1, row).Text();
        return rows;
    }
    static QString ShortDate(const QDate& day) { return DateToShortStr(false, QDateTime(day, QTime(0, 0))); }
    // A sent message of the kind from anna's unit that the transport has not acknowledged.
    void SendUnacknowledged(const QString& type, int daysAgo)
    {
        InsertOutMessage(ServerDb(), SentMessage(type, WallClockMs(Now().addDays(-daysAgo))));
    }
};

TEST_F(MiniPanelTest, TheInboxPanelCountsTheUnprocessedMessagesPerKind)
{
    const QDate today = Now().date();
    Receive(QStringLiteral("QorLabResult"), QDateTime(today, QTime(0, 1)));
    Receive(QStringLiteral("QorDocument"), QDateTime(today, QTime(0, 2)));
    Receive(QStringLiteral("QorDocument"), QDateTime(today.addDays(-3), QTime(8, 0)));
    // Status P marks this one as processed. It is the oldest of the four, so counting it would
    // give 4 instead of 3 and move the oldest date from three to nine days back.
    Receive(QStringLiteral("QorDocument"), QDateTime(today.addDays(-9), QTime(8, 0)), QStringLiteral("P"));
    auto panel = Panel(QStringLiteral("Inbox"));
    EXPECT_EQ(panel->Caption(), QStringLiteral("Inbox"));
    // The number in brackets is today's share: of the two unprocessed documents one came today and
    // one three days ago, which gives "2 (1)".
    EXPECT_EQ(Rows(*panel->Grid()),
              (QStringList{QStringLiteral("Unprocessed: 3 (Today: 2)|Oldest: ") + ShortDate(today.addDays(-3)),
                           "  Document:|2 (1)", "  Lab result:|1 (1)"}));
    EXPECT_TRUE(panel->Grid()->GetCell(0, 0).GetFont().bold());
}

TEST_F(MiniPanelTest, TheOldestNeverLiesAfterNowAndAnEmptyInboxReadsZero)
{
    auto empty = Panel(QStringLiteral("Elsewhere"));
    EXPECT_EQ(Rows(*empty->Grid()), QStringList{"Unprocessed: 0|"}) << "any other parameter shows the inbox";

    // A receiving time two days ahead must not show up as the oldest date; the panel falls back to
    // today.
    Receive(QStringLiteral("QorDocument"), Now().addDays(2));
    auto panel = Panel(QStringLiteral("Inbox"));
    EXPECT_TRUE(Rows(*panel->Grid()).front().endsWith(QStringLiteral("Oldest: ") + ShortDate(Now().date())));
}

TEST_F(MiniPanelTest, OnlyTheKindsThatFitAreListed)
{
    for (const char* type : {"QorAddress", "QorCasebook", "QorDocument", "QorLabResult", "QorReceipt", "QorWebPlanner"})
        Receive(QString::fromLatin1(type), QDateTime());
    // Four rows hold the total line and at most three of the six kinds.
    auto panel = Panel(QStringLiteral("Inbox"), 4);
    ASSERT_EQ(panel->Grid()->CalcVisibleRows(), 4);
    EXPECT_LE(panel->Grid()->RowCount(), 4);
    // Document would come before eCaseBook if sorted by caption, so the expected order agrees with
    // the type names QorAddress and QorCasebook instead.
    EXPECT_EQ(Rows(*panel->Grid()).mid(1, 2), (QStringList{"  Address register:|1 (1)", "  eCaseBook:|1 (1)"}));
}

TEST_F(MiniPanelTest, TheOutboxPanelCountsWhatIsNotSentAndOpensTheOutbox)
{
    SendUnacknowledged(QStringLiteral("QorDocument"), 2);
    SendUnacknowledged(QStringLiteral("QorDocument"), 0);
    SendUnacknowledged(QStringLiteral("QorGeneralReferral"), 1);
    auto panel = Panel(QStringLiteral("Outbox"));
    EXPECT_EQ(panel->Caption(), QStringLiteral("Outbox"));
    // All three messages are anna's, so total and own count agree. The oldest date is formatted
    // from midnight of the day two days back, so the time of sending plays no part.
    EXPECT_EQ(Rows(*panel->Grid()), (QStringList{QStringLiteral("Not sent 3 (Mine 3)|Oldest: ") +
                                                     DateTimeToStr(QDateTime(Now().date().addDays(-2), QTime(0, 0))),
                                                 "  Document:|2 (2)", "  Referral:|1 (1)"}));
    QStringList commands;
    // Opening the overview yields a command text and no window; parsing it back shows that it asks
    // for the overview with the Outbox parameter.
    panel->SetOnExecuteCommand([&](QObject*, const QString& text) { commands << text; });
    panel->OpenOverview();
    ASSERT_EQ(commands.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(commands.front());
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(command.ParamCommand().GetParamsText(), QStringLiteral("Outbox"));
}

TEST_F(MiniPanelTest, TheToSendPanelCountsTheUsersQueuedRowsWithTheirDataDates)
{
    // The queue is emptied first, so the zero state of the labels is tested: plain font, ordinary
    // colour and no date.
    SqlQuery(ServerDb(), QStringLiteral("DELETE FROM to_send_list")).Exec();
    TfrmCommunicationMiniToSend empty;
    empty.LoadData();
    EXPECT_EQ(empty.Count()->text(), QStringLiteral("0"));
    EXPECT_FALSE(empty.Count()->font().bold());
    EXPECT_NE(empty.Count()->palette().color(QPalette::WindowText), MarkingColour());
    EXPECT_TRUE(empty.Newest()->text().isEmpty());

    // Two of anna's demo notes queued for her.
    SqlQuery(ServerDb(), QStringLiteral("INSERT INTO to_send_list (co_class, data_row_id, title, owner_id, unit_id, "
                                        "added_by, added) SELECT 'DemoNote', r.data_row_id, 'Note', u.user_id, r.unit_id, "
                                        "u.user_id, 0 FROM data_rows r, users u WHERE u.login_name = 'anna' "
                                        "AND r.module_table = 'demo_note_rows' AND r.data_row_id IN "
                                        "((SELECT MIN(data_row_id) FROM data_rows WHERE module_table = 'demo_note_rows'), "
                                        "(SELECT MAX(data_row_id) FROM data_rows WHERE module_table = 'demo_note_rows'))"))
        .Exec();
    // The insert picks the lowest and the highest demo note id, so two records also prove that two
    // different notes were queued. Their dates, read through the facade, become the expected label
    // texts.
    auto rows = CallCommunication(CommunicationFacade::GetOwnToSend);
    ASSERT_EQ(rows->RecordCount(), 2);
    QList<QDateTime> dates;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        dates << rows->FieldByName(QStringLiteral("DataDate")).AsDateTime();
        EXPECT_EQ(rows->FieldByName(QStringLiteral("Description")).AsString(), QStringLiteral("Note"));
        EXPECT_FALSE(rows->FieldByName(QStringLiteral("PatientName")).AsString().isEmpty());
        EXPECT_GT(rows->FieldByName(QStringLiteral("ModuleID")).AsInteger(), 0);
    }
    // The expectation must not depend on the order in which the facade returns the rows; sorted,
    // the first is the oldest and the last the newest.
    std::sort(dates.begin(), dates.end());
    // The overview page's panels have a base background, where labels draw in the Text colour.
    QWidget overviewPanel;
    overviewPanel.setBackgroundRole(QPalette::Base);
    TfrmCommunicationMiniToSend panel(&overviewPanel);
    panel.LoadData();
    EXPECT_EQ(panel.Count()->text(), QStringLiteral("2"));
    EXPECT_TRUE(panel.Count()->font().bold());
    // Asks for the label's own foreground role, since Qt picks Text instead of WindowText on a
    // Base background. Checking WindowText here could pass while the label is painted in another
    // colour.
    EXPECT_EQ(panel.Count()->palette().color(panel.Count()->foregroundRole()), MarkingColour())
        << "the colour schema's marking colour";
    EXPECT_EQ(panel.Newest()->text(), DateTimeToStr(dates.last()));
    EXPECT_EQ(panel.Oldest()->text(), DateTimeToStr(dates.first()));
}

} // namespace
} // namespace qor
