/*
 * Drives the two-step sending of a message through an embedded server: CreateOutMessage stages a
 * body in out_messages, and SendOutMessage ties it to a saved note and leaves it there as sent,
 * with an envelope and a header. The fixture prepares the units, sessions and receiver; the tests
 * save a note, stage and send, then read the tables directly to see what was left. Two tests go
 * below the client proxies and call the endpoint's Prepare and HandleStaged separately, so that
 * they can change what passes between them.
 */
#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowEngine.h"
#include "DataRowFacadeProxy.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DemoNoteModule.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FailedCall.h"
#include "FacadeWire.h"
#include "FrameSetSchema.h"
#include "MessageBounds.h"
#include "PatientSchema.h"
#include "ServerEndpoint.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"
#include "XmlDocument.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;
using test::HResultOf;
using test::ServerCode;

// Holds a Body and nothing else, because the server writes the Envelope and Header and a client
// text with an Envelope is refused. The escaped ampersand shows whether the text survives parsing
// and writing: it must read back as "Ref & reply".
const QString kDocumentMessage = QStringLiteral(
    "<QorMessage><Body><QorDocument><OurRef>1</OurRef><Text>Ref &amp; reply</Text></QorDocument>"
    "</Body></QorMessage>");

// Norrby (with an EID) and Söderby (without) on one journal type; Anna at Norrby writes the
// notes, Bo works at Norrby too, Cai at Söderby. The messages go to the laboratory Klinlab and
// its Dr Lund, both in the address register with their EIDs.
class OutMessageFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OutboxMigrations() + AddressMigrations() + m_engine.TableMigrations();
    }

    void RegisterFacades(Dispatcher& dispatcher) const override { m_engine.Register(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base class ends only the base SetUp, so this one has to return by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_norrby = rows.AddUnit("Norrby");
        m_soderby = rows.AddUnit("Söderby");
        m_journal = rows.AddJournalType("Primary care");
        rows.SetAccess(m_norrby, m_journal, 3);
        rows.SetAccess(m_soderby, m_journal, 3);
        // Söderby gets no such row at all, which is what makes a send from it end in
        // kUnitEidMissingCode.
        SqlQuery(Db(), "INSERT INTO unit_addresses (unit_id, city, eid) VALUES (:unit, 'Norrby', '7350000000017')")
            .Bind("unit", m_norrby)
            .Exec();
        m_lab = SqlQuery(Db(), "INSERT INTO addresses (name, address1, zip_code, city, eid) VALUES ('Klinlab', "
                               "'Box 12', '901 85', 'Umeå', '7350000000084') RETURNING address_id")
                    .ExecScalar()
                    .toInt();
        // The doctor is tied to the laboratory through address_id. The header names a receiving
        // person only when that address is also the receiver of the message.
        m_labDoctor = SqlQuery(Db(), "INSERT INTO address_persons (address_id, name, title, eid) VALUES (:lab, "
                                     "'Lund', 'Dr', '7350000000091') RETURNING person_id")
                          .Bind("lab", m_lab)
                          .ExecScalar()
                          .toInt();
        m_patient = test::AddTestPatient(Db(), {.name = "Öberg, Märta", .codeNumber = "19480312-2383"});
        m_annaId = rows.AddUser({"anna", "pw"});
        const int bo = rows.AddUser({"bo", "pw"});
        const int cai = rows.AddUser({"cai", "pw"});
        // Bo shares Anna's unit, so he can reach her notes without owning them. Cai is at the
        // other unit, so his private notes are closed to Anna. The name given to AddUserData is
        // the one the header shows as the sender.
        m_anna = OpenSession(m_annaId, m_norrby, kNoAdminLevel, rows.AddUserData(m_annaId, "Anna Berg"));
        m_bo = OpenSession(bo, m_norrby, kNoAdminLevel, rows.AddUserData(bo, "Bo Ek"));
        m_cai = OpenSession(cai, m_soderby, kNoAdminLevel, rows.AddUserData(cai, "Cai Holm"));
        m_rows = CreateDRFacade(DemoNoteModule(), kEmbeddedServerName);
        m_msgOut = CreateDRMsgOut(DemoNoteModule(), kEmbeddedServerName);
    }

    // A new note of the patient saved by the session; its data row id.
    int AddNote(const QString& ticket, bool isPrivate = false)
    {
        std::unique_ptr<DataSet> rs = m_rows->NewRecordset(ticket);
        // Neither owner nor unit is set on the note: the tests depend on the server taking both
        // from the session behind the ticket.
        rs->Append();
        rs->FieldByName("PatientID").SetAsInteger(m_patient);
        rs->FieldByName("JournalTypeID").SetAsInteger(m_journal);
        rs->FieldByName("Note").SetAsString("referral");
        rs->FieldByName("Private").SetAsBoolean(isPrivate);
        rs->Post();
        // The id is read from the record set that the server returns, not from the one filled in
        // above.
        return m_rows->SaveRecordset(ticket, *rs)->FieldByName("DataRowID").AsInteger();
    }

    // Creates and sends the message as the routine of the client does; the MessageID.
    int Send(const QString& ticket, int dataRowId, int unitId, const QString& xml = kDocumentMessage)
    {
        // Both calls can throw, so a test that wraps Send sees the code of whichever refused. When
        // the second one fails the id is lost to the caller, and the tests count rows instead.
        const int messageId = m_msgOut->CreateOutMessage(ticket, xml, m_lab, unitId, m_patient, m_annaId, m_labDoctor);
        // The 1 is the version of the row: AddNote saves a note once, and the first test reads the
        // same 1 back from out_messages.
        m_msgOut->SendOutMessage(ticket, dataRowId, 1, messageId);
        return messageId;
    }

    // Counts staged and sent messages alike, so 0 means that nothing is left behind, not merely
    // that nothing was sent.
    int OutMessages() { return CoreRows(Db()).Count("out_messages"); }

    // Built together with the fixture object, before SetUp runs, so Migrations and RegisterFacades
    // share one engine.
    DataRowEngine m_engine{DemoNoteModule()};
    std::unique_ptr<IDRFacade> m_rows;
    std::unique_ptr<IDRMsgOut> m_msgOut;
    int m_norrby = 0;
    int m_soderby = 0;
    int m_journal = 0;
    int m_patient = 0;
    int m_lab = 0;
    int m_labDoctor = 0;
    int m_annaId = 0;
    QString m_anna;
    QString m_bo;
    QString m_cai;
};

TEST_P(OutMessageFacadeTest, TheOwnersSendLeavesTheMessageInTheOutboxWithTheServersEnvelope)
{
    const int row = AddNote(m_anna);
    const int messageId = Send(m_anna, row, m_norrby);

    SqlQuery stored(Db(), "SELECT state, msg_type, data_row_id, version, message_xml FROM out_messages "
                          "WHERE message_id = :id");
    ASSERT_TRUE(stored.Bind("id", messageId).Exec().Next());
    // S marks a sent message; one that is only staged has the state C.
    EXPECT_EQ(stored.Value(0).toString(), "S");
    EXPECT_EQ(stored.Value(1).toString(), "QorDocument");
    EXPECT_EQ(stored.Value(2).toInt(), row);
    EXPECT_EQ(stored.Value(3).toInt(), 1);
    // The stored text is parsed rather than compared as a string, so the test does not depend on
    // spacing or attribute order.
    const XmlDocument message = XmlDocument::ParseText(stored.Value(4).toString());
    const XmlNode root = message.Root();
    QStringList parts;
    for (const XmlNode& part : root.ChildElements())
        parts << part.Name();
    // Comparing lists also fixes the order: the server's two parts stand before the client's Body.
    EXPECT_EQ(parts, (QStringList{"Envelope", "Header", "Body"}));
    EXPECT_EQ(root.EvaluateString("string(Envelope/Message/@ID)"), QString::number(messageId));
    EXPECT_EQ(root.EvaluateString("string(Envelope/Message/@Type)"), "QorDocument");
    EXPECT_EQ(root.EvaluateString("string(Envelope/FromSystem/@ID)"), "7350000000017");
    EXPECT_EQ(root.EvaluateString("string(Envelope/FromSystem/Name)"), "Norrby");
    EXPECT_EQ(root.EvaluateString("string(Envelope/ToSystem/@ID)"), "7350000000084") << "the receiver's EID";
    EXPECT_EQ(root.EvaluateString("string(Envelope/ToSystem/Name)"), "Klinlab");
    EXPECT_EQ(root.EvaluateString("string(Envelope/ToSystem/City)"), "Umeå");
    // In XPath string() is empty for a missing node as well as for an empty one, so count() is
    // needed to show that the element is absent. The laboratory was added with an address1 only.
    EXPECT_EQ(root.EvaluateString("count(Envelope/ToSystem/Address2)"), "0") << "an empty field is left out";
    EXPECT_EQ(root.EvaluateString("string(Header/Patient/CodeNumber)"), "19480312-2383");
    EXPECT_EQ(root.EvaluateString("string(Header/Patient/InternalID)"), QString::number(m_patient));
    EXPECT_EQ(root.EvaluateString("string(Header/Sender/Name)"), "Anna Berg");
    EXPECT_EQ(root.EvaluateString("string(Header/Receiver/ID)"), "7350000000091");
    EXPECT_EQ(root.EvaluateString("string(Header/Receiver/Name)"), "Lund");
    EXPECT_EQ(root.EvaluateString("string(Body/QorDocument/Text)"), "Ref & reply");
}

// A receiving person the client names at another address than the receiver's is not written.
TEST_P(OutMessageFacadeTest, TheHeaderNamesOnlyAPersonOfTheReceivingAddress)
{
    // This address has a name and nothing more, and Dr Lund belongs to Klinlab. The send must
    // still go through, with both the EID and the person left out.
    const int otherAddress =
        SqlQuery(Db(), "INSERT INTO addresses (name) VALUES ('Elsewhere') RETURNING address_id").ExecScalar().toInt();
    const int row = AddNote(m_anna);
    const int messageId = m_msgOut->CreateOutMessage(m_anna, kDocumentMessage, otherAddress, m_norrby, m_patient, m_annaId,
                                                     m_labDoctor);
    m_msgOut->SendOutMessage(m_anna, row, 1, messageId);
    const XmlDocument message = XmlDocument::ParseText(
        SqlQuery(Db(), "SELECT message_xml FROM out_messages WHERE message_id = :id")
            .Bind("id", messageId)
            .ExecScalar()
            .toString());
    EXPECT_EQ(message.Root().EvaluateString("string(Envelope/ToSystem/Name)"), "Elsewhere");
    EXPECT_EQ(message.Root().EvaluateString("string(Envelope/ToSystem/@ID)"), "") << "an address without EID";
    // Counts the children of Receiver, so the result is 0 for an empty Receiver as well as for
    // none.
    EXPECT_EQ(message.Root().EvaluateString("count(Header/Receiver/*)"), "0");
}

// Every refused send leaves nothing of the message at the server.
TEST_P(OutMessageFacadeTest, ARefusedSendDropsTheStagedMessage)
{
    const int annasRow = AddNote(m_anna);
    const int caisRow = AddNote(m_cai);
    const int privateRow = AddNote(m_cai, true);
    struct Case {
        const char* name;
        QString ticket;
        int row;
        int unit;
        quint32 hresult;
    };
    // Some cases break more than one rule, so the expected code also fixes which check answers
    // first. Anna neither owns Cai's private row nor may read it, and its unit lacks an EID, yet
    // the answer must be the read refusal. Likewise Söderby lacks an EID in the fourth case, but
    // the mismatch with the row's unit is reported.
    const QList<Case> cases = {
        {"another user's row", m_bo, annasRow, m_norrby, ServerCode(kMessageMustBeSentByOwnerCode)},
        {"a unit without an EID", m_cai, caisRow, m_soderby, ServerCode(kUnitEidMissingCode)},
        {"another unit's private row", m_anna, privateRow, m_soderby, ServerCode(kNoReadAccessCode)},
        {"a unit that is not the row's", m_anna, annasRow, m_soderby, kFacadeProtocolViolation},
        {"a row of no module", m_anna, 9999, m_norrby, ServerCode(kDataRowNotFoundCode)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the count is taken after each: a message left behind
        // shows up first in the case that caused it.
        EXPECT_EQ(HResultOf([&] { Send(c.ticket, c.row, c.unit); }), c.hresult);
        EXPECT_EQ(OutMessages(), 0);
    }
}

TEST_P(OutMessageFacadeTest, OnlyWhoStagedAMessageSendsIt)
{
    const int row = AddNote(m_bo);
    // The note is Bo's own, so ownership of the row cannot be the reason for the refusal; what
    // stops him is that Anna staged the message.
    const int messageId = m_msgOut->CreateOutMessage(m_anna, kDocumentMessage, 42, m_norrby, m_patient, m_annaId, 0);
    EXPECT_EQ(HResultOf([&] { m_msgOut->SendOutMessage(m_bo, row, 1, messageId); }), ServerCode(kOutMessageNotFoundCode));
    EXPECT_EQ(OutMessages(), 1) << "a stranger's send does not drop the message";
    const int sent = Send(m_bo, row, m_norrby);
    // A second send gets the same code as a send of somebody else's message, so the code alone
    // does not tell the two situations apart.
    EXPECT_EQ(HResultOf([&] { m_msgOut->SendOutMessage(m_bo, row, 1, sent); }), ServerCode(kOutMessageNotFoundCode))
        << "a message is sent once";
}

TEST_P(OutMessageFacadeTest, AMessageTypeThatIsNotActiveIsRefusedByName)
{
    // The type stays in the table with only its flag cleared, so this is another refusal than that
    // of an unknown type, and its text must name the type.
    SqlQuery(Db(), "UPDATE msg_types SET active = FALSE WHERE msg_type = 'QorDocument'").Exec();
    try {
        m_msgOut->CreateOutMessage(m_anna, kDocumentMessage, 42, m_norrby, m_patient, m_annaId, 0);
        FAIL() << "an inactive type was staged";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), ServerCode(kMessageTypeNotActiveCode));
        EXPECT_EQ(error.Message(), "Message type QorDocument is not active");
    }
    EXPECT_EQ(OutMessages(), 0);
}

TEST_P(OutMessageFacadeTest, OnlyABodyOfOneKnownTypeIsStaged)
{
    // Each text breaks one rule: no XML at all, an element left open, a wrong root name, a
    // namespace on the root, an Envelope from the client, an empty Body, two elements in the Body,
    // and an unknown type.
    const QStringList texts = {
        "not xml",
        "<QorMessage><Body><QorDocument></Body></QorMessage>",
        "<Message><Body><QorDocument/></Body></Message>",
        "<QorMessage xmlns=\"urn:x\"><Body><QorDocument/></Body></QorMessage>",
        "<QorMessage><Envelope/><Body><QorDocument/></Body></QorMessage>",
        "<QorMessage><Body/></QorMessage>",
        "<QorMessage><Body><QorDocument/><QorReceipt/></Body></QorMessage>",
        "<QorMessage><Body><QorNoSuchThing/></Body></QorMessage>",
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_THROW(m_msgOut->CreateOutMessage(m_anna, text, 42, m_norrby, m_patient, m_annaId, 0), EOleException);
    }
    EXPECT_EQ(OutMessages(), 0);
}

// The text of a staged message is parsed by the operation's preparation, before the call's
// transaction: a text beyond the bounds is refused there, and the handler stages the document
// the preparation made, not a parse of its own.
TEST_P(OutMessageFacadeTest, CreateOutMessageStagesTheDocumentItsPreparationParsed)
{
    // Builds the raw request that the endpoint takes, which lets the test hold the prepared call
    // between the two steps. The values stand in the parameter order of CreateOutMessage, ticket
    // first.
    const auto request = [this](const QString& text) {
        return EncodeRequest(QString::fromLatin1(DemoNoteModule().coClass.name), QStringLiteral("CreateOutMessage"),
                             {m_anna, text, m_lab, m_norrby, m_patient, m_annaId, 0});
    };
    // The repeated elements alone reach kMaxMessageElements, and the three around them take the
    // text past it: with a limit of 10 it would hold 13 elements.
    const QString beyondBounds = QStringLiteral("<QorMessage><Body><QorDocument>%1</QorDocument></Body></QorMessage>")
                                     .arg(QStringLiteral("<e/>").repeated(kMaxMessageElements));
    const QByteArray refusedRequest = request(beyondBounds);
    ASSERT_TRUE(Endpoint()->NeedsPreparation(refusedRequest));
    // Prepare does not throw the refusal but keeps it in the returned call, where done and failure
    // are both set.
    PreparedCall refused = Endpoint()->Prepare(refusedRequest);
    ASSERT_TRUE(refused.done && refused.failure);
    try {
        // Rethrowing shows the FacadeError with its bare code. Once the reply is decoded, the same
        // refusal carries the code as ServerCode gives it.
        std::rethrow_exception(refused.failure);
    } catch (const FacadeError& error) {
        EXPECT_EQ(error.Code(), kOutMessageTooLargeCode);
    }
    // The move hands the prepared call over for good, so its failure has to be examined before
    // this point.
    const StagedReply refusedReply = Endpoint()->HandleStaged(refusedRequest, {}, std::move(refused));
    EXPECT_EQ(HResultOf([&] { DecodeResponse(refusedReply.reply); }), ServerCode(kOutMessageTooLargeCode));
    EXPECT_EQ(OutMessages(), 0);

    const QString receipt = QStringLiteral("<QorMessage><Body><QorReceipt/></Body></QorMessage>");
    // The request carries a QorDocument, but the prepared call was made from a QorReceipt. A
    // stored type of QorReceipt can therefore only come from the prepared document; a handler that
    // parsed the request again would store QorDocument.
    const StagedReply staged = Endpoint()->HandleStaged(request(kDocumentMessage), {}, Endpoint()->Prepare(request(receipt)));
    const int messageId = DecodeResponse(staged.reply).at(0).toInteger();
    EXPECT_EQ(SqlQuery(Db(), "SELECT msg_type FROM out_messages WHERE message_id = :id").Bind("id", messageId).ExecScalar(),
              QStringLiteral("QorReceipt"));
}

// The staged text of a send is parsed by the operation's preparation, before the call's
// transaction: a staged text beyond the bounds is refused there, the handler sends the document
// the preparation parsed, and a staged text that is not the one the preparation read is refused.
TEST_P(OutMessageFacadeTest, SendOutMessageSendsTheDocumentItsPreparationParsed)
{
    const int row = AddNote(m_anna);
    const auto request = [&](int messageId) {
        return EncodeRequest(QString::fromLatin1(DemoNoteModule().coClass.name), QStringLiteral("SendOutMessage"),
                             {m_anna, row, 1, messageId});
    };
    // Writes the staged row directly, because CreateOutMessage would refuse the text beyond the
    // bounds. State C and Anna's id in stagedBy make it look like a message she staged, which a
    // send with her ticket requires.
    const auto stage = [&](const QString& text) {
        return InsertOutMessage(Db(), {.state = QStringLiteral("C"),
                                       .coClass = QString::fromLatin1(DemoNoteModule().coClass.name),
                                       .type = QStringLiteral("QorDocument"),
                                       .xml = text,
                                       .receiverAddressId = m_lab,
                                       .unitId = m_norrby,
                                       .patientId = m_patient,
                                       .ownerId = m_annaId,
                                       .stagedBy = m_annaId,
                                       .staged = QDateTime::currentMSecsSinceEpoch()});
    };
    // Gives an invalid QVariant when the row is gone, which tells a dropped message from one that
    // still has a state.
    const auto state = [this](int messageId) {
        return SqlQuery(Db(), "SELECT state FROM out_messages WHERE message_id = :id").Bind("id", messageId).ExecScalar();
    };

    const QString beyondBounds = QStringLiteral("<QorMessage><Body><QorDocument>%1</QorDocument></Body></QorMessage>")
                                     .arg(QStringLiteral("<e/>").repeated(kMaxMessageElements));
    // This request holds only the message id, so the preparation has to fetch the text from the
    // table before it can parse it.
    const QByteArray refusedRequest = request(stage(beyondBounds));
    ASSERT_TRUE(Endpoint()->NeedsPreparation(refusedRequest));
    PreparedCall refused = Endpoint()->Prepare(refusedRequest);
    ASSERT_TRUE(refused.done && refused.failure) << "the preparation parsed the staged text";
    EXPECT_EQ(HResultOf([&] { DecodeResponse(Endpoint()->HandleStaged(refusedRequest, {}, std::move(refused)).reply); }),
              ServerCode(kOutMessageTooLargeCode));

    const int changed = stage(kDocumentMessage);
    PreparedCall prepared = Endpoint()->Prepare(request(changed));
    ASSERT_TRUE(prepared.done && !prepared.failure);
    // The change falls between Prepare and HandleStaged: the prepared document is a QorDocument
    // while the row now holds a QorReceipt. Without a comparison in the handler, the message sent
    // would differ from the staged one.
    SqlQuery(Db(), "UPDATE out_messages SET message_xml = :xml WHERE message_id = :id")
        .Bind("xml", QStringLiteral("<QorMessage><Body><QorReceipt/></Body></QorMessage>"))
        .Bind("id", changed)
        .Exec();
    EXPECT_EQ(HResultOf([&] { DecodeResponse(Endpoint()->HandleStaged(request(changed), {}, std::move(prepared)).reply); }),
              ServerCode(kOutMessageNotFoundCode));
    EXPECT_FALSE(state(changed).isValid()) << "the refused send dropped the staged text";

    const int sent = stage(kDocumentMessage);
    // An undisturbed message on the same path shows that the refusals above do not come from the
    // way the test stages or calls. DecodeResponse throws when the reply holds an error, so its
    // result can be ignored.
    DecodeResponse(Endpoint()->HandleStaged(request(sent), {}, Endpoint()->Prepare(request(sent))).reply);
    EXPECT_EQ(state(sent), QStringLiteral("S"));
}

TEST_P(OutMessageFacadeTest, TheRowGoesOnItsOwnersToSendListOnce)
{
    const int row = AddNote(m_anna);
    // Bo can list a note that he does not own, since he may read it. The second call for the same
    // row must replace the title and not add an entry.
    m_msgOut->AddToSendList(m_bo, row, "Document to");
    m_msgOut->AddToSendList(m_bo, row, "Document to Dr Lund");
    SqlQuery listed(Db(), "SELECT title, owner_id, unit_id FROM to_send_list");
    ASSERT_TRUE(listed.Exec().Next());
    EXPECT_EQ(listed.Value(0).toString(), "Document to Dr Lund");
    EXPECT_EQ(listed.Value(1).toInt(), m_annaId) << "the owner's list, not the caller's";
    EXPECT_EQ(listed.Value(2).toInt(), m_norrby);
    EXPECT_FALSE(listed.Next());

    const int privateRow = AddNote(m_cai, true);
    EXPECT_EQ(HResultOf([&] { m_msgOut->AddToSendList(m_anna, privateRow, "Document to"); }), ServerCode(kNoReadAccessCode));
    EXPECT_THROW(m_msgOut->AddToSendList(m_anna, row, QString(201, QLatin1Char('x'))), EOleException);
}

TEST_P(OutMessageFacadeTest, OnlyASuccessfulSendTakesTheRowOffTheToSendList)
{
    const int row = AddNote(m_anna);
    const int other = AddNote(m_anna);
    m_msgOut->AddToSendList(m_bo, row, "Document to");
    m_msgOut->AddToSendList(m_bo, other, "Document to");
    // Sorted so that the result can be compared with a fixed list. The expectation names row
    // before other because it was saved first and is taken to have the lower id.
    const auto listed = [&] {
        QList<int> rows;
        SqlQuery query(Db(), "SELECT data_row_id FROM to_send_list ORDER BY data_row_id");
        for (query.Exec(); query.Next();)
            rows << query.Value(0).toInt();
        return rows;
    };
    // Bo was allowed to list the note, but only its owner may send it, so this send fails after
    // the entry exists.
    EXPECT_THROW(Send(m_bo, row, m_norrby), EOleException);
    EXPECT_EQ(listed(), (QList<int>{row, other})) << "a refused send keeps the entry";
    Send(m_anna, row, m_norrby);
    EXPECT_EQ(listed(), QList<int>{other});
}

// Runs each test above once per backend. Without this line GoogleTest has no parameter values for
// the suite and runs none of its tests.
INSTANTIATE_TEST_SUITE_P(Backends, OutMessageFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
