/*
 * Tests what becomes of a document handed in by the transport: stored as it came, stored with a
 * logged reason, or refused. The tests of stored messages compare what the inbox operations report
 * with the bytes sent in, so storage is checked through the same calls a user's session makes.
 * Refusals are caught as exceptions from the receiver itself, and a count of the table shows that
 * they stored nothing.
 */
#include "CommunicationFacadeFixture.h"

#include "FacadeError.h"
#include "InMessageReceiver.h"
#include "SqlQuery.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CommunicationFacade;

class InMessageReceiverTest : public test::CommunicationFacadeTest {
protected:
    // The stored message as the inbox operations give it.
    struct Stored {
        QString status;
        QString type;
        QVariant fromAddressId;
        QString fromSystemName;
        QString receiverName;
        QStringList logCodes;
        QByteArray msg;
    };
    // Combines two operations: GetInMessages supplies status, type, sender address, bytes and log,
    // GetInbox the sender's system name and the receiver. It asks as m_user, so the message must
    // be in the first unit's inbox.
    Stored Read(int msgInId)
    {
        auto [messages, logs] = Call(m_user, GetInMessages, QList<int>{msgInId});
        // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot stand
        // in a function that returns one.
        EXPECT_EQ(messages->RecordCount(), 1);
        // Filled by position; the three empty braces are fromSystemName, receiverName and
        // logCodes, which are set further down.
        Stored stored{messages->FieldByName(QStringLiteral("Status")).AsString(),
                      messages->FieldByName(QStringLiteral("MsgType")).AsString(),
                      messages->FieldByName(QStringLiteral("FromAddressID")).Value(),
                      {},
                      {},
                      {},
                      messages->FieldByName(QStringLiteral("Msg")).Value().toByteArray()};
        for (logs->First(); !logs->Eof(); logs->Next())
            stored.logCodes << logs->FieldByName(QStringLiteral("Code")).AsString();
        // All three statuses and a hundred years of dates, so that no filter hides the message.
        auto inbox = Call(m_user, GetInbox, m_unitId, QDate(2000, 1, 1), QDate(2100, 1, 1), QStringLiteral("UPR"));
        // Locate also moves the cursor to the message, which the two field reads below depend on.
        EXPECT_TRUE(inbox->Locate(QStringLiteral("MsgInID"), msgInId));
        stored.fromSystemName = inbox->FieldByName(QStringLiteral("FromSystemName")).AsString();
        stored.receiverName = inbox->FieldByName(QStringLiteral("ReceiverName")).AsString();
        return stored;
    }
};

TEST_P(InMessageReceiverTest, AReadableMessageIsStoredUnprocessedWithItsSenderFromTheRegister)
{
    const QByteArray message = Message(QStringLiteral("QorDocument"));
    const Stored stored = Read(Receive(message));
    EXPECT_EQ(stored.status, QStringLiteral("U"));
    EXPECT_EQ(stored.type, QStringLiteral("QorDocument"));
    EXPECT_EQ(stored.fromAddressId.toInt(), m_senderAddressId);
    EXPECT_EQ(stored.fromSystemName, QString::fromUtf8(kSenderName));
    EXPECT_EQ(stored.receiverName, QStringLiteral("Anna Berg"));
    EXPECT_EQ(stored.msg, message) << "the document is kept byte for byte";
    EXPECT_TRUE(stored.logCodes.isEmpty());
}

TEST_P(InMessageReceiverTest, UnknownKindsAndUnknownSendersAreKeptUnprocessed)
{
    const Stored unknownKind = Read(Receive(Message(QStringLiteral("QorSickLeaveSv"))));
    EXPECT_EQ(unknownKind.status, QStringLiteral("U"));
    EXPECT_EQ(unknownKind.type, QStringLiteral("QorSickLeaveSv"));

    const Stored unknownSender = Read(Receive(Message(QStringLiteral("QorDocument"), QStringLiteral("7350000000999"))));
    EXPECT_EQ(unknownSender.status, QStringLiteral("U"));
    EXPECT_TRUE(unknownSender.fromAddressId.isNull()) << "no register address has the sender's EID";
}

TEST_P(InMessageReceiverTest, AnUnreadableDocumentIsStoredWholeUnprocessedWithTheReasonLogged)
{
    const QByteArray whole = Message(QStringLiteral("QorDocument"));
    struct Case {
        const char* name;
        QByteArray message;
        const char* type; // what the envelope names before the fault
        bool sender;
    };
    // In the first case the search text is 6 bytes long, so 7 past its start keeps the x and cuts
    // before the closing tag; the envelope is whole, and type and sender are known. With an empty
    // envelope, as in TwoBodyDocuments, the type is that of the first body element. Where envelope
    // and body differ, the envelope's type stands.
    const Case cases[] = {
        {"CutShortInTheBody", whole.left(whole.indexOf("<Text>") + 7), "QorDocument", true},
        {"CutShortInTheEnvelope", QByteArrayLiteral("<QorMessage><Envelope><Message Type=\"QorDocument\">"), "QorDocument",
         false},
        {"NotWellFormed", QByteArrayLiteral("<QorMessage><Envelope>"), "", false},
        {"NotUtf8", QByteArrayLiteral("<QorMessage>\xff\xfe</QorMessage>"), "", false},
        {"OtherRoot", QByteArrayLiteral("<Message><Envelope/><Body><QorDocument/></Body></Message>"), "", false},
        {"TwoBodyDocuments", QByteArrayLiteral("<QorMessage><Envelope/><Body><QorDocument/><QorReceipt/></Body></QorMessage>"),
         "QorDocument", false},
        {"TypeIsNotTheBody",
         QByteArrayLiteral("<QorMessage><Envelope><Message Type=\"QorReceipt\"/></Envelope>"
                           "<Body><QorDocument/></Body></QorMessage>"),
         "QorReceipt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = Receive(c.message);
        const Stored stored = Read(id);
        EXPECT_EQ(stored.msg, c.message);
        EXPECT_EQ(stored.logCodes, QStringList{QStringLiteral("XERR")});
        EXPECT_EQ(stored.status, QStringLiteral("U")) << "it waits for a user like any other";
        EXPECT_EQ(stored.type, QString::fromLatin1(c.type));
        // A null sender is read as 0, so both outcomes fit one comparison.
        EXPECT_EQ(stored.fromAddressId.isNull() ? 0 : stored.fromAddressId.toInt(), c.sender ? m_senderAddressId : 0);
        EXPECT_EQ(stored.fromSystemName, c.sender ? QString::fromUtf8(kSenderName) : QString());
        const auto unprocessed = Call(m_user, GetInbox, m_unitId, QDate(2000, 1, 1), QDate(2100, 1, 1), QStringLiteral("U"));
        EXPECT_TRUE(unprocessed->Locate(QStringLiteral("MsgInID"), id)) << "in the inbox as it opens";
    }
}

TEST_P(InMessageReceiverTest, AMessageForNoKnownUnitOrTooLargeIsRefusedToTheTransportAndNotStored)
{
    // The receiver is called directly and not through the proxy, so its FacadeError is caught here
    // as it was thrown.
    const auto refusal = [&](const QByteArray& message, const QString& toEid) {
        try {
            Receive(message, toEid);
        } catch (const FacadeError& error) {
            return error.Code();
        }
        return kNoError;
    };
    const QString unitEid = QString::fromLatin1(kUnitEid);
    EXPECT_EQ(refusal(Message(QStringLiteral("QorDocument")), QStringLiteral("7350000000555")), kReceiverUnitUnknownCode);
    EXPECT_EQ(refusal(Message(QStringLiteral("QorDocument")), QStringLiteral("  ")), kReceiverUnitUnknownCode);
    // One byte more than the limit is enough for a refusal.
    EXPECT_EQ(refusal(QByteArray(kMaxInMessageBytes + 1, 'x'), unitEid), kInMessageTooLargeCode);
    QElapsedTimer timer;
    timer.start();
    // The names a0 to a199999 all differ, so no duplicate attribute makes the XML malformed; what
    // is tested is the sheer amount, about 2 MB in one tag.
    QByteArray attributes;
    for (int i = 0; i < 200000; ++i)
        attributes += " a" + QByteArray::number(i) + "=''";
    EXPECT_EQ(refusal("<QorMessage><Envelope" + attributes + "/><Body><QorDocument/></Body></QorMessage>", unitEid),
              kInMessageTooLargeCode);
    // Four million empty elements of 4 bytes each make 16 MB of markup. The document is
    // well-formed, so its amount alone is the reason for the refusal.
    EXPECT_EQ(refusal("<QorMessage><Envelope/><Body><QorDocument>" + QByteArray("<e/>").repeated(4000000) +
                          "</QorDocument></Body></QorMessage>",
                      unitEid),
              kInMessageTooLargeCode);
    EXPECT_LT(timer.elapsed(), 2000) << "refused before they are parsed";
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM in_messages")).ExecScalar().toInt(), 0);
}

TEST_P(InMessageReceiverTest, AMessageGoesToTheInboxOfTheUnitWithTheReceiversEid)
{
    // The envelope still names kUnitEid in its ToSystem. The EID given by the transport decides
    // the inbox, so the message lands with the other unit and the first unit's user gets 244.
    const int id = Receive(Message(QStringLiteral("QorDocument")), QString::fromLatin1(kOtherUnitEid));
    EXPECT_EQ(
        Call(m_otherUnitUser, GetInbox, m_otherUnitId, QDate(2000, 1, 1), QDate(2100, 1, 1), QStringLiteral("U"))->RecordCount(),
        1);
    EXPECT_EQ(Call(m_user, GetInbox, m_unitId, QDate(2000, 1, 1), QDate(2100, 1, 1), QStringLiteral("UPR"))->RecordCount(), 0);
    EXPECT_EQ(ErrorCodeOf([&] { Call(m_user, GetInMessageInfo, id); }), 244);
}

INSTANTIATE_TEST_SUITE_P(Backends, InMessageReceiverTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
