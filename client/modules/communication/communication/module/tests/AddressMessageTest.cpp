/*
 * Exercises the import of a received address list into the server's address register, from the
 * incoming message to the rows written. A test stores a QorAddress document as an incoming
 * message, loads its id into an input frame and then accepts it, or checks why it cannot be
 * accepted. Two server settings decide whose lists are offered, so they have to be in place before
 * a frame is loaded. Results are read back with SQL as well as from the frame, because a frame
 * could report success without the register having changed.
 */
#include "InboxFixture.h"

#include "AddressServices.h"
#include "CommunicationCalls.h"
#include "CommunicationTestSupport.h"
#include "DataSet.h"
#include "ImageModules.h"
#include "OpenModuleCommand.h"
#include "ServerSettings.h"
#include "SqlQuery.h"
#include "ZVDownloadAddressInputMessage.h"
#include "frmCommunicationEdit.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The EID set as the address service in SetUp and the default sender of ReceiveAddresses; the two
// have to agree, or the frame lists no addresses.
constexpr auto kServiceEid = "7350000000300";
constexpr auto kKnownEid = "7350000000015";
// Must belong to no register address when a test starts, so that importing it has to create one.
// SetUp deletes whatever an earlier run left under it.
constexpr auto kNewEid = "7350000000400";

// Holds what the tests share: the sender's settings, the document they receive and queries that
// turn the register into string lists, so that two states can be compared with one EXPECT_EQ.
class AddressMessageTest : public test::InboxTest {
protected:
    void SetUp() override
    {
        // The base comes first, since the session, the settings and the queries below work on what
        // it prepares.
        InboxTest::SetUp();
        StartSessionAs(QStringLiteral("admin")); // the register is the administrators'
        SetServerSetting(ServerDb(), QString(kAddressDownloadUrlSetting), QStringLiteral("https://addresses.example.org/"));
        SetServerSetting(ServerDb(), QString(kAddressServiceEidSetting), QString::fromLatin1(kServiceEid));
        // The accepted types go before the address itself, because this subquery finds them
        // through the address row; with the address deleted first it would match nothing and leave
        // them behind.
        SqlQuery(ServerDb(), QStringLiteral("DELETE FROM address_message_types WHERE address_id IN "
                                            "(SELECT address_id FROM addresses WHERE eid = :new)"))
            .Bind(QStringLiteral("new"), QString::fromLatin1(kNewEid))
            .Exec();
        SqlQuery(ServerDb(), QStringLiteral("DELETE FROM addresses WHERE eid = :new"))
            .Bind(QStringLiteral("new"), QString::fromLatin1(kNewEid))
            .Exec();
        m_known = AddressWithEid(QString::fromLatin1(kKnownEid));
    }
    void TearDown() override
    {
        // The settings are stored on the server and would outlast the test, so both are emptied
        // again while the base fixture is still up.
        SetServerSetting(ServerDb(), QString(kAddressDownloadUrlSetting), QString());
        SetServerSetting(ServerDb(), QString(kAddressServiceEidSetting), QString());
        InboxTest::TearDown();
    }

    // The address list from the sender: the known address renamed, adding QorDocument and an
    // unknown type and removing QorReceipt, and a new address adding QorDocument.
    static int ReceiveAddresses(const char* senderEid = kServiceEid)
    {
        // All three EIDs go into one arg call, which fills %1, %2 and %3 in a single pass. The
        // known address is listed first, so it becomes row 0 in the frame and the new one row 1.
        // Passing another senderEid changes only the envelope, not the addresses.
        return ReceiveDocument(
            QStringLiteral("<QorMessage><Envelope><Message ID=\"A1\" Type=\"QorAddress\"/><FromSystem ID=\"%1\">"
                           "<Name>Address service</Name></FromSystem></Envelope><Header/><Body><QorAddress>"
                           "<ServiceAddress><Address ID=\"%2\"><Name>Söderby HC</Name><City>Söderby</City></Address>"
                           "<Service><Action>Add</Action><QorMessageType>QorDocument</QorMessageType></Service>"
                           "<Service><Action>Add</Action><QorMessageType>QorNoSuchType</QorMessageType></Service>"
                           "<Service><Action>Del</Action><QorMessageType>QorReceipt</QorMessageType></Service>"
                           "</ServiceAddress><ServiceAddress><Address ID=\"%3\"><Name>New lab</Name></Address>"
                           "<Service><Action>Add</Action><QorMessageType>QorDocument</QorMessageType></Service>"
                           "</ServiceAddress></QorAddress></Body></QorMessage>")
                .arg(QString::fromLatin1(senderEid), QString::fromLatin1(kKnownEid), QString::fromLatin1(kNewEid)));
    }

    // Loads the stored message into a new frame that belongs to the caller. Every call gives an
    // independent frame, so the same or another message can be opened afresh after an Accept.
    std::unique_ptr<TZVDownloadAddressInputMessage> Frame(int msgInId)
    {
        auto frame = std::make_unique<TZVDownloadAddressInputMessage>();
        LoadAction(*frame, msgInId, QStringLiteral("QorAddress"));
        return frame;
    }

    // MsgType:ReceiptWanted of the address with the EID.
    static QStringList MessageTypes(const char* eid)
    {
        QStringList types;
        // The inner join gives an empty list both for an EID without types and for one that is not
        // in the register. Ordering by type makes lists taken before and after an import
        // comparable.
        SqlQuery query(ServerDb(), QStringLiteral("SELECT t.msg_type, t.receipt_wanted FROM address_message_types t JOIN "
                                                  "addresses a ON a.address_id = t.address_id WHERE a.eid = :eid "
                                                  "ORDER BY t.msg_type"));
        for (query.Bind(QStringLiteral("eid"), QString::fromLatin1(eid)).Exec(); query.Next();)
            types << query.Value(0).toString() + u':' + (query.Value(1).toBool() ? u'1' : u'0');
        return types;
    }

    // Every address with the types it accepts, one line each.
    static QStringList AddressRegister()
    {
        QStringList rows;
        // The left join keeps addresses that accept no type, so an address written without its
        // types would still show up as an extra row. Ordering by address and type keeps two
        // snapshots comparable.
        SqlQuery query(ServerDb(), QStringLiteral("SELECT a.address_id, a.name, a.city, a.eid, t.msg_type, t.receipt_wanted "
                                                  "FROM addresses a LEFT JOIN address_message_types t "
                                                  "ON t.address_id = a.address_id ORDER BY a.address_id, t.msg_type"));
        for (query.Exec(); query.Next();) {
            QStringList cells;
            // The bound must match the six columns selected above; a column left out here would
            // change without a test noticing.
            for (int column = 0; column < 6; ++column)
                cells << query.Value(column).toString();
            rows << cells.join(u'|');
        }
        return rows;
    }

    // Changes the shared type register itself, not just the test's view of it, so a caller that
    // switches a type off has to switch it on again.
    static void SetMessageTypeActive(const QString& type, bool active)
    {
        SqlQuery(ServerDb(), QStringLiteral("UPDATE msg_types SET active = :active WHERE msg_type = :type"))
            .Bind(QStringLiteral("active"), active)
            .Bind(QStringLiteral("type"), type)
            .Exec();
    }

    // Address id of kKnownEid, looked up in SetUp once the base fixture is ready.
    int m_known = 0;
};

TEST_F(AddressMessageTest, TheTickedAddressesAreWrittenWithTheTypesTheyAddAndTwiceAddsNothing)
{
    // Makes sure the known address already accepts QorDocument, so that the document's Add meets
    // an existing row. A row inserted here wants receipts, while the import gives new types
    // receipt_wanted false; an import that rewrote it would turn QorDocument:1 into QorDocument:0
    // and fail the comparison with typesBefore.
    SqlQuery(ServerDb(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type, receipt_wanted) "
                                        "SELECT :address, 'QorDocument', TRUE WHERE NOT EXISTS (SELECT 1 FROM "
                                        "address_message_types WHERE address_id = :address AND msg_type = 'QorDocument')"))
        .Bind(QStringLiteral("address"), m_known)
        .Exec();
    // Read before Accept, which overwrites the name; the register column has to show this old name
    // beside the new one from the message.
    const QString storedName = SqlQuery(ServerDb(), QStringLiteral("SELECT name FROM addresses WHERE address_id = :id"))
                                   .Bind(QStringLiteral("id"), m_known)
                                   .ExecScalar()
                                   .toString();
    const QStringList typesBefore = MessageTypes(kKnownEid);
    const int id = ReceiveAddresses();
    auto frame = Frame(id);
    ASSERT_EQ(frame->AddressList()->count(), 2);
    EXPECT_EQ(frame->AddressList()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(frame->MessageLabel(QStringLiteral("Name"))->text(), QStringLiteral("Söderby HC"));
    EXPECT_EQ(frame->RegisterLabel(QStringLiteral("Name"))->text(), storedName);
    // Moving the current row switches both columns to the new address. The ticks are independent
    // of the current row, so both addresses are still imported.
    frame->AddressList()->setCurrentRow(1);
    EXPECT_TRUE(frame->RegisterLabel(QStringLiteral("Name"))->text().isEmpty()) << "no register address has the EID";
    ASSERT_TRUE(frame->CanAccept());
    frame->Accept();

    EXPECT_EQ(frame->Status(), QStringLiteral("P"));
    // Asks the server for the status as well, since the frame's own Status would not show whether
    // it was stored.
    auto [message, log, text] = CallCommunication(CommunicationFacade::GetInMessageInfo, id);
    EXPECT_EQ(message->FieldByName(QStringLiteral("Status")).AsString(), QStringLiteral("P"));
    EXPECT_EQ(SqlQuery(ServerDb(), QStringLiteral("SELECT comment FROM in_messages WHERE msg_in_id = :id"))
                  .Bind(QStringLiteral("id"), id)
                  .ExecScalar()
                  .toString(),
              QStringLiteral("EANDownload"));
    EXPECT_EQ(SqlQuery(ServerDb(), QStringLiteral("SELECT name FROM addresses WHERE address_id = :id"))
                  .Bind(QStringLiteral("id"), m_known)
                  .ExecScalar()
                  .toString(),
              QStringLiteral("Söderby HC"));
    // The document also adds QorNoSuchType to this address, so equal lists show too that a type
    // unknown to the register is passed over without stopping the import.
    EXPECT_EQ(MessageTypes(kKnownEid), typesBefore) << "its QorDocument stays as it was, the Del removes nothing";
    EXPECT_EQ(MessageTypes(kNewEid), QStringList{"QorDocument:0"});

    // A second message with the same content, not the first one accepted again. By now kNewEid
    // exists, so the import has to find that address by its EID instead of inserting another.
    Frame(ReceiveAddresses())->Accept();
    EXPECT_EQ(MessageTypes(kNewEid), QStringList{"QorDocument:0"}) << "the second time adds no duplicate";
    EXPECT_EQ(SqlQuery(ServerDb(), QStringLiteral("SELECT COUNT(*) FROM addresses WHERE eid = :eid"))
                  .Bind(QStringLiteral("eid"), QString::fromLatin1(kNewEid))
                  .ExecScalar()
                  .toInt(),
              1);
}

TEST_F(AddressMessageTest, AnImportTheServerRefusesIsToldWritesNothingAndTheMessageStaysToImport)
{
    // Each case gives the user who accepts, a type to switch off during the import, if any, and
    // the exact text the error dialog has to show.
    const struct {
        const char* what;
        const char* user;
        QString inactiveType;
        QString told;
    } refusals[] = {
        {"a user who is no administrator", "anna", QString(), QStringLiteral("Administrative rights required")},
        {"a type the register has switched off", "admin", QStringLiteral("QorDocument"),
         QStringLiteral("Unknown message type QorDocument")},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        // The message is received and the register recorded before the user and the type are
        // changed, so that only the import itself meets the refusal.
        const int id = ReceiveAddresses();
        const QStringList before = AddressRegister();
        StartSessionAs(QString::fromLatin1(refusal.user));
        if (!refusal.inactiveType.isEmpty())
            SetMessageTypeActive(refusal.inactiveType, false);
        // Opens the message the way the module does, from a command carrying its id as ROWID,
        // instead of building the input frame directly. The refusal is then handled by the edit
        // frame's own save button.
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miCommunication));
        command.SetCommand(TModuleCommand::mcEdit);
        command.ParamCommand().SetViewState(TViewState::vsNew);
        command.ParamCommand().SetParamsText(QStringLiteral("ROWID|%1").arg(id));
        QWidget owner;
        QWidget* created = nullptr;
        m_module.CreateFrameForCommand(&owner, created, command);
        auto* frame = qobject_cast<TfrmCommunicationEdit*>(created);
        ASSERT_NE(frame, nullptr);
        frame->InitializeFrame();
        ASSERT_EQ(frame->MessageList()->count(), 1);
        // The message must start out ticked for import; otherwise the check after the click would
        // not show that the refusal left it to be imported.
        ASSERT_EQ(frame->MessageList()->item(0)->checkState(), Qt::Checked);

        // Earlier cases have already added dialogs to the same list, so only the growth by one is
        // checked. The answer is prepared before the click, which brings up the dialog.
        const std::size_t asked = m_dialogs.Calls().size();
        m_dialogs.AnswerMessage(mrOk);
        EXPECT_NO_THROW(frame->findChild<QToolButton*>(QStringLiteral("btnSave"))->click());
        // Switched on again ahead of the assertions below, because a failing ASSERT_EQ leaves the
        // test at once and would skip it.
        if (!refusal.inactiveType.isEmpty())
            SetMessageTypeActive(refusal.inactiveType, true);
        ASSERT_EQ(m_dialogs.Calls().size(), asked + 1);
        EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtError);
        EXPECT_EQ(m_dialogs.Calls().back().text, refusal.told);
        // Compares the whole register, so a partial import, such as the new address written before
        // its type was refused, would be seen.
        EXPECT_EQ(AddressRegister(), before) << "neither address nor type is written";
        EXPECT_EQ(frame->MessageList()->item(0)->checkState(), Qt::Checked) << "still to import";
        auto [message, log, text] = CallCommunication(CommunicationFacade::GetInMessageInfo, id);
        EXPECT_EQ(message->FieldByName(QStringLiteral("Status")).AsString(), QStringLiteral("U"));
    }
}

TEST_F(AddressMessageTest, TheTwoColumnsAreHeadedByTheMessageAndTheSystemPictures)
{
    auto frame = Frame(ReceiveAddresses());
    const ImageList& messages = ImageModule().Communication_Action16();
    EXPECT_EQ(test::LabelPicture(*frame, QStringLiteral("ImgMessage")), test::ListPicture(messages, 0));
    EXPECT_EQ(test::LabelPicture(*frame, QStringLiteral("ImgQor")), test::ListPicture(messages, 7));
    // Were the two pictures alike, the checks above would pass even with the labels swapped.
    EXPECT_NE(test::ListPicture(messages, 0), test::ListPicture(messages, 7));
}

TEST_F(AddressMessageTest, NothingIsOfferedFromAnotherSenderOrWhenEveryAddressIsUnticked)
{
    // An EID other than the one in the address service setting; the addresses are the same, so the
    // sender alone empties the list.
    auto stranger = Frame(ReceiveAddresses("7350000000999"));
    EXPECT_EQ(stranger->AddressList()->count(), 0);
    // isHidden reads the label's own flag, whereas isVisible would also depend on whether the
    // frame is on screen.
    EXPECT_FALSE(stranger->Refusal()->isHidden());
    EXPECT_FALSE(stranger->CanAccept());

    // This list comes from the right sender and its addresses are offered, so the refusal below
    // can only come from the ticks.
    auto frame = Frame(ReceiveAddresses());
    for (int i = 0; i < frame->AddressList()->count(); ++i)
        frame->AddressList()->item(i)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(frame->CanAccept());
}

} // namespace
} // namespace qor
