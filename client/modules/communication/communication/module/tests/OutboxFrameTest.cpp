/*
 * Checks the outbox list and the view of a single sent message, both created through the module's
 * command interface as the client would open them. A test writes messages with a chosen delivery
 * state to the server database, opens the frame, and compares the groups, the focused row, the
 * enabled buttons or the shown envelope values. Group and order follow from the delivery row and
 * the sending time, so the tests give their messages different ages in minutes. After a direct
 * change in the database or a new filter choice the list is refilled explicitly with FillList.
 * Questions to the user are answered from a queue that has to be filled before the action that
 * asks.
 */
#include "InboxFixture.h"

#include "Clock.h"
#include "Communication_XML.h"
#include "DataSetValue.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "PanelHead.h"
#include "SqlQuery.h"
#include "frmCommunicationOutView.h"
#include "frmCommunicationOutbox.h"

#include <QComboBox>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

using Outbox = TfrmCommunicationOutbox;

// What the transport has reported of a test message.
struct Delivery {
    // Becomes the time in ack_recv, 30 seconds after sending; false leaves the column null, and
    // the message then counts as not sent.
    bool acknowledged = false;
    // Becomes the time in app_ack_recv, 90 seconds after sending and so later than the
    // acknowledgement; null when false.
    bool receipt = false;
    // Tells that a receipt was asked for. Together with an acknowledgement but no receipt it puts
    // the message under "Waiting for receipt".
    bool wanted = false;
    bool error = false;
    // Outranks the acknowledgement: an acknowledged message that is canceled is listed under
    // "Canceled", not under "Sent".
    bool canceled = false;
};

class OutboxFrameTest : public test::InboxTest {
protected:
    void SetUp() override
    {
        InboxTest::SetUp();
        // Outgoing messages left by other tests would add groups and filter entries, so they go
        // first, with the tables that belong to a message ahead of out_messages.
        for (const char* table : {"out_message_events", "out_message_log", "out_message_delivery", "out_messages"})
            SqlQuery(ServerDb(), QStringLiteral("DELETE FROM ") + QLatin1String(table)).Exec();
        // Commands the frames send to open other modules are collected as text here, so a test can
        // compare them without opening anything.
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_commands << text; });
    }

    // A message sent by anna from her unit to the demo address with that EID.
    int Send(const QString& type, int minutesAgo, const Delivery& delivery, const QString& receiverEid = "7350000000015")
    {
        // A larger minutesAgo gives an older message, which places it further down within its
        // group.
        const QDateTime sent = Now().addSecs(-60 * minutesAgo);
        OutMessageRow row = SentMessage(type, WallClockMs(sent));
        row.receiverAddressId = AddressWithEid(receiverEid);
        // The type fills both the Type attribute and the element in the body, and the EID fills
        // ToSystem, so the XML agrees with the row. The patient has no zip code, which the view
        // test relies on.
        row.xml = QStringLiteral("<QorMessage><Envelope><Message ID=\"77\" Type=\"%1\"/><ToSystem ID=\"%2\">"
                                 "<Name>Receiving clinic</Name></ToSystem></Envelope><Header><Patient>"
                                 "<Name>Öberg, Märta Åsa</Name><CodeNumber>194803122383</CodeNumber></Patient>"
                                 "<Sender><Name>Anna Lindqvist</Name></Sender><Receiver><Name>Karin Lund</Name>"
                                 "</Receiver></Header><Body><%1/></Body></QorMessage>")
                      .arg(type, receiverEid);
        const int id = InsertOutMessage(ServerDb(), row);
        // A null that still carries its 64-bit integer type, so the unset times are bound as NULL
        // of the column's kind and not as 0, which would read as a real moment.
        const QVariant noTime(QMetaType::fromType<qint64>());
        SqlQuery(ServerDb(), QStringLiteral("INSERT INTO out_message_delivery (message_id, ack_recv, app_ack_recv, "
                                            "app_ack_wanted, app_ack_error, canceled) VALUES (:id, :ack, :receipt, :wanted, "
                                            ":error, :canceled)"))
            .Bind(QStringLiteral("id"), id)
            .Bind(QStringLiteral("ack"), delivery.acknowledged ? QVariant(WallClockMs(sent.addSecs(30))) : noTime)
            .Bind(QStringLiteral("receipt"), delivery.receipt ? QVariant(WallClockMs(sent.addSecs(90))) : noTime)
            .Bind(QStringLiteral("wanted"), delivery.wanted)
            .Bind(QStringLiteral("error"), delivery.error)
            .Bind(QStringLiteral("canceled"), delivery.canceled)
            .Exec();
        return id;
    }
    std::unique_ptr<Outbox> OpenOutbox()
    {
        std::unique_ptr<Outbox> outbox(qobject_cast<Outbox*>(MakeFrame(TModuleCommand::mcOverView, QStringLiteral("Outbox"))));
        EXPECT_NE(outbox, nullptr);
        // The list is filled by the time this returns, so messages have to be sent before the
        // outbox is opened; later rows need a FillList.
        outbox->InitializeFrame();
        return outbox;
    }
    // Builds the open command field by field and lets the module choose the frame. The frame comes
    // back through the reference argument and has no parent, so the caller owns it.
    QWidget* MakeFrame(TModuleCommand kind, const QString& params, int dataRowId = -1)
    {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miCommunication));
        command.SetCommand(kind);
        // Viewing needs the view state vsView; the overview is opened with vsNone and the default
        // row id -1, as it concerns no particular message.
        command.ParamCommand().SetViewState(kind == TModuleCommand::mcView ? TViewState::vsView : TViewState::vsNone);
        command.ParamCommand().SetDataRowID(dataRowId);
        command.ParamCommand().SetParamsText(params);
        QWidget* frame = nullptr;
        m_module.CreateFrameForCommand(nullptr, frame, command);
        return frame;
    }
    // Each group's text and its message ids in list order.
    static QList<std::pair<QString, QList<int>>> Groups(const Outbox& outbox)
    {
        // The ids are read from the child rows in display order, so comparing the result checks
        // grouping, group order and sorting at once.
        QList<std::pair<QString, QList<int>>> groups;
        for (int g = 0; g < outbox.List()->topLevelItemCount(); ++g) {
            QTreeWidgetItem* group = outbox.List()->topLevelItem(g);
            QList<int> ids;
            for (int i = 0; i < group->childCount(); ++i)
                ids << group->child(i)->text(Outbox::IdColumn).toInt();
            groups.append({group->text(Outbox::CreatedColumn), ids});
        }
        return groups;
    }
    static void Focus(Outbox& outbox, int id)
    {
        // Messages are children of the group rows, hence the recursive search; the exact match
        // keeps id 1 from finding 12. The id must be in the list, because the first hit is taken
        // directly.
        outbox.List()->setCurrentItem(
            outbox.List()->findItems(QString::number(id), Qt::MatchExactly | Qt::MatchRecursive, Outbox::IdColumn).front());
    }
    static bool Enabled(const Outbox& outbox, const char* name)
    {
        // The name is the object name of a tool button and must belong to one that exists in the
        // frame.
        return outbox.findChild<QToolButton*>(QString::fromLatin1(name))->isEnabled();
    }

    QStringList m_commands;
};

TEST_F(OutboxFrameTest, MessagesAreGroupedByTheirFirstMatchingDeliveryState)
{
    // The ages rise by one minute from message to message, so the newest-first order is fixed: in
    // the "Sent" group the one sent 3 minutes ago precedes the one sent 5 minutes ago.
    const int notSent = Send(QStringLiteral("QorDocument"), 1, {});
    const int waiting = Send(QStringLiteral("QorDocument"), 2, {.acknowledged = true, .wanted = true});
    const int sentWithoutReceipt = Send(QStringLiteral("QorDocument"), 3, {.acknowledged = true});
    // An error counts even though no receipt was wanted or received; without that check this
    // message would land under "Sent".
    const int errorWithoutReceipt = Send(QStringLiteral("QorDocument"), 4, {.acknowledged = true, .error = true});
    const int receipt = Send(QStringLiteral("QorDocument"), 5, {.acknowledged = true, .receipt = true, .wanted = true});
    const int canceledAcknowledged = Send(QStringLiteral("QorDocument"), 6, {.acknowledged = true, .canceled = true});
    auto outbox = OpenOutbox();
    const QList<std::pair<QString, QList<int>>> expected = {
        {QStringLiteral("Not sent"), {notSent}},
        {QStringLiteral("Waiting for receipt"), {waiting}},
        {QStringLiteral("Sent"), {sentWithoutReceipt, receipt}},
        {QStringLiteral("Error"), {errorWithoutReceipt}},
        {QStringLiteral("Canceled"), {canceledAcknowledged}},
    };
    EXPECT_EQ(Groups(*outbox), expected) << "newest first under each group";

    struct Case {
        int id;
        bool cancel, restore;
    };
    // A message not yet sent can be canceled, a canceled one can be restored, and one that waits
    // for its receipt allows neither.
    for (const Case& c : {Case{notSent, true, false}, Case{waiting, false, false}, Case{canceledAcknowledged, false, true}}) {
        SCOPED_TRACE(c.id);
        Focus(*outbox, c.id);
        EXPECT_TRUE(Enabled(*outbox, "btnView"));
        EXPECT_EQ(Enabled(*outbox, "ToolButtonCancel"), c.cancel);
        EXPECT_EQ(Enabled(*outbox, "ToolButtonRestore"), c.restore);
    }
    // The first top-level item is the group "Not sent"; focusing it must disable viewing, since it
    // has no message behind it.
    outbox->List()->setCurrentItem(outbox->List()->topLevelItem(0));
    EXPECT_FALSE(Enabled(*outbox, "btnView")) << "a group row is no message";
}

TEST_F(OutboxFrameTest, AnEmptyPeriodShowsNoGroupsAndNoButtons)
{
    // 60 * 24 * 20 minutes are 20 days, which lies outside the period the outbox shows when
    // opened.
    Send(QStringLiteral("QorDocument"), 60 * 24 * 20, {});
    auto outbox = OpenOutbox();
    EXPECT_EQ(outbox->List()->topLevelItemCount(), 0);
    for (const char* button : {"btnView", "ToolButtonCancel", "ToolButtonRestore"})
        EXPECT_FALSE(Enabled(*outbox, button)) << button;
}

TEST_F(OutboxFrameTest, CancelAsksFirstAndRestoreBringsTheMessageBack)
{
    const int id = Send(QStringLiteral("QorDocument"), 1, {});
    auto outbox = OpenOutbox();
    Focus(*outbox, id);
    // The answer is queued before the call because CancelMessage asks at once. With No the message
    // has to stay in its group.
    m_dialogs.AnswerMessage(mrNo);
    outbox->CancelMessage();
    EXPECT_EQ(Groups(*outbox).front().first, QStringLiteral("Not sent"));
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Cancel selected message?"));

    m_dialogs.AnswerMessage(mrYes);
    outbox->CancelMessage();
    // The message changes group, so its row is in a new place after the refill; the focus follows
    // the id and not the position.
    EXPECT_EQ(Groups(*outbox), (QList<std::pair<QString, QList<int>>>{{QStringLiteral("Canceled"), {id}}}));
    EXPECT_EQ(outbox->SelectedId(), id) << "the same message stays focused";
    // Restoring gets a queued Yes as well. The message returns to "Not sent" because cancelling
    // left its missing acknowledgement untouched.
    m_dialogs.AnswerMessage(mrYes);
    outbox->RestoreMessage();
    EXPECT_EQ(Groups(*outbox), (QList<std::pair<QString, QList<int>>>{{QStringLiteral("Not sent"), {id}}}));
}

TEST_F(OutboxFrameTest, AMessageThatLeavesTheListHandsTheFocusToTheRowAtItsPlaceOrTheLast)
{
    const int first = Send(QStringLiteral("QorDocument"), 1, {});
    const int second = Send(QStringLiteral("QorDocument"), 2, {.acknowledged = true});
    const int third = Send(QStringLiteral("QorDocument"), 3, {.acknowledged = true});
    auto outbox = OpenOutbox();
    // Group rows do not count for the place: first, second and third are at 0, 1 and 2. When
    // second is gone, third moves up to place 1 although it belongs to the group "Sent".
    Focus(*outbox, second); // the second row: "Not sent" first, then "Sent" second, third
    // The delivery row goes before the message it refers to, here and for the third message below.
    SqlQuery(ServerDb(), QStringLiteral("DELETE FROM out_message_delivery WHERE message_id = :id"))
        .Bind(QStringLiteral("id"), second)
        .Exec();
    SqlQuery(ServerDb(), QStringLiteral("DELETE FROM out_messages WHERE message_id = :id"))
        .Bind(QStringLiteral("id"), second)
        .Exec();
    outbox->FillList();
    EXPECT_EQ(outbox->SelectedId(), third) << "the row now at the second place, in another group than the first";
    SqlQuery(ServerDb(), QStringLiteral("DELETE FROM out_message_delivery WHERE message_id = :id"))
        .Bind(QStringLiteral("id"), third)
        .Exec();
    SqlQuery(ServerDb(), QStringLiteral("DELETE FROM out_messages WHERE message_id = :id"))
        .Bind(QStringLiteral("id"), third)
        .Exec();
    // With third gone as well, place 1 lies behind the end of a list with one message, so the
    // focus falls back to the last row, which is first.
    outbox->FillList();
    EXPECT_EQ(outbox->SelectedId(), first) << "the last row of a shorter list";
}

TEST_F(OutboxFrameTest, TheFiltersAndTheViewCommandFollowTheChoices)
{
    const int document = Send(QStringLiteral("QorDocument"), 1, {});
    const int referral = Send(QStringLiteral("QorGeneralReferral"), 2, {}, QStringLiteral("7350000000022"));
    auto outbox = OpenOutbox();
    // One entry that does not filter plus the two receiver addresses used above.
    ASSERT_EQ(outbox->AddressFilter()->count(), 3);
    EXPECT_EQ(outbox->CreatorFilter()->itemText(1), QStringLiteral("Anna Lindqvist"));
    // Chosen by its text, so the test does not depend on the order of the addresses. The one
    // document went to the other address and must vanish.
    outbox->AddressFilter()->setCurrentIndex(
        outbox->AddressFilter()->findText(QStringLiteral("Medicinkliniken, Centralsjukhuset")));
    outbox->FillList();
    EXPECT_EQ(Groups(*outbox).front().second, QList<int>{referral});
    // Index 0 lifts the address filter again; otherwise it would still hide the document when the
    // kind is narrowed down next.
    outbox->AddressFilter()->setCurrentIndex(0);
    outbox->KindFilter()->setCurrentIndex(1);
    outbox->FillList();
    EXPECT_EQ(Groups(*outbox).front().second, QList<int>{document});

    Focus(*outbox, document);
    outbox->ViewMessage();
    ASSERT_EQ(m_commands.size(), 1);
    // Module, command and view state are followed by the message id and an empty parameter text,
    // so id 12 gives "miCommunication;mcView;vsView:12:".
    EXPECT_EQ(m_commands.front(), QStringLiteral("miCommunication;mcView;vsView:%1:").arg(document));
}

TEST_F(OutboxFrameTest, TheViewShowsTheEnvelopeLogsAndReceiptOfOneMessage)
{
    // Acknowledged and wanted but without a receipt: the head must read "Waiting", and no tab for
    // a receipt may appear.
    const int id = Send(QStringLiteral("QorDocument"), 1, {.acknowledged = true, .wanted = true});
    SqlQuery(ServerDb(), QStringLiteral("INSERT INTO out_message_events (message_id, created, code, error) "
                                        "VALUES (:id, :created, 'ACK', '')"))
        .Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("created"), WallClockMs(Now()))
        .Exec();
    std::unique_ptr<TfrmCommunicationOutView> view(
        qobject_cast<TfrmCommunicationOutView*>(MakeFrame(TModuleCommand::mcView, QString(), id)));
    ASSERT_NE(view, nullptr);
    view->InitializeFrame();
    QStringList tabs;
    for (int i = 0; i < view->Tabs()->count(); ++i)
        tabs << view->Tabs()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Envelopeinfo", "XML", "Read log", "Event log"})) << "no receipt came";
    EXPECT_EQ(view->Head()->GetColumn(1)->Text(), QStringLiteral("Waiting"));
    // Receiver and address come from different places in the XML: the person from the header, the
    // clinic from ToSystem in the envelope.
    EXPECT_EQ(view->EnvelopeValue(QStringLiteral("Receiver:")), QStringLiteral("Karin Lund"));
    EXPECT_EQ(view->EnvelopeValue(QStringLiteral("To address:")), QStringLiteral("Receiving clinic"));
    EXPECT_EQ(view->EnvelopeValue(QStringLiteral("CodeNumber:")), QStringLiteral("194803122383"));
    // An empty string stands for a label that has no row, so a missing value shows up here without
    // an error.
    EXPECT_EQ(view->EnvelopeValue(QStringLiteral("Zip:")), QString()) << "empty patient values get no row";
    // The tab is selected before its page is read, so the check also holds when a page gets its
    // content on being shown.
    view->Tabs()->setCurrentIndex(1);
    EXPECT_TRUE(view->XmlPage()->Text().contains(QStringLiteral("<QorDocument/>")));
    view->Tabs()->setCurrentIndex(3);
    ASSERT_EQ(view->EventLogPage()->topLevelItemCount(), 1);
    EXPECT_EQ(view->EventLogPage()->topLevelItem(0)->text(1), QStringLiteral("ACK"));
}

} // namespace
} // namespace qor
