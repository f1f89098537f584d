#include "InboxFixture.h"

#include "CommunicationCalls.h"
#include "DataSet.h"
#include "DocumentFacade.h"
#include "RadiologyResultXML.h"
#include "SqlQuery.h"
#include "ZVDocumentInputMessage.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DocumentFacade::Fields;

constexpr auto kSenderEid = "7350000000015";

class DocumentInputMessageTest : public test::InboxTest {
protected:
    void SetUp() override
    {
        InboxTest::SetUp();
        m_senderAddress = AddressWithEid(QString::fromLatin1(kSenderEid));
        m_patient = FirstPatientId();
        m_primaryCare = JournalType("Primary care");
        m_childHealth = JournalType("Child health");
    }

    // A message of the type from the sender whose body holds bodyXml.
    static QString MessageText(const QString& type, const QString& bodyXml, const QString& senderId = {})
    {
        return QStringLiteral("<QorMessage><Envelope><Message ID=\"M7\" Type=\"%1\" Created=\"2026-02-03T10:20:30\"/>"
                              "<FromSystem ID=\"%2\"><Name>Röntgen Söderby</Name><City>Söderby</City></FromSystem>"
                              "</Envelope><Header><Sender><ID>%3</ID><Name>Dr Holm</Name></Sender></Header>"
                              "<Body><%1>%4</%1></Body></QorMessage>")
            .arg(type, QString::fromLatin1(kSenderEid), senderId, bodyXml);
    }

    // The frame prepared for the message with anna, the patient and the casebook chosen.
    std::unique_ptr<TZVDocumentInputMessage> Prepared(const QString& type, const QString& text, int journalTypeId)
    {
        auto frame = std::make_unique<TZVDocumentInputMessage>();
        frame->SetMessageXML(text);
        frame->SetMessageType(type);
        frame->SetFromAddressID(m_senderAddress);
        frame->SetMsgInID(ReceiveDocument(text));
        frame->Prepare();
        frame->SetPatient(m_patient);
        frame->SetOwner(m_frameData.LoginUser().DataID());
        frame->SetJournalType(journalTypeId);
        return frame;
    }

    static void ChooseHeading(TZVDocumentInputMessage& frame) { frame.Headings()->setCurrentIndex(0); }

    int Import(const QString& type, const QString& body, int journalTypeId, const QString& senderId = {})
    {
        auto frame = Prepared(type, MessageText(type, body, senderId), journalTypeId);
        ChooseHeading(*frame);
        frame->FindReferencedRow();
        EXPECT_TRUE(frame->CanImport());
        return frame->Import();
    }

    static DocumentFacade::DocumentWithWatch Stored(int dataRowId)
    {
        return CallSession(DocumentFacade::GetDocumentForEdit, dataRowId);
    }

    int m_senderAddress = 0;
    int m_patient = 0;
    int m_primaryCare = 0;
    int m_childHealth = 0;
};

TEST_F(DocumentInputMessageTest, ARadiologyResultIsStoredWithItsConvertedDocumentAndTheMessagesFiles)
{
    const int person = SqlQuery(ServerDb(), QStringLiteral("INSERT INTO address_persons (address_id, name, eid) VALUES "
                                                           "(:address, 'Dr Holm', 'H-1') RETURNING person_id"))
                           .Bind(QStringLiteral("address"), m_senderAddress)
                           .ExecScalar()
                           .toInt();
    const QString body = QStringLiteral(
        "<OurRef>R-77</OurRef><OurRefVer>2</OurRefVer><DocName>Chest X-ray</DocName><Comment>See opinion</Comment>"
        "<TBConfirmed>true</TBConfirmed>"
        "<Attachment><AttachmentName>notes</AttachmentName><AttachmentType>T</AttachmentType>"
        "<Attachment>bGluZSAx</Attachment><Extension>txt</Extension></Attachment>"
        "<Attachment><AttachmentName>old</AttachmentName><AttachmentType>E</AttachmentType>"
        "<Attachment>PGEvPg==</Attachment><Extension>~R2</Extension></Attachment>"
        "<Attachment><AttachmentName>more</AttachmentName><AttachmentType>T</AttachmentType>"
        "<Attachment>bGluZSAy</Attachment><Extension>txt</Extension></Attachment>"
        "<Status>F</Status><PerformedExamination><Name>Thorax</Name><Date>2026-02-01</Date>"
        "<Method><Name>PA view</Name><Findings><Name>Normal</Name><Code>N1</Code></Findings></Method>"
        "</PerformedExamination><MedicalOpinion>No findings</MedicalOpinion>");
    const int id = Import(QStringLiteral("QorRadiologyResult"), body, m_primaryCare, QStringLiteral("H-1"));

    auto [document, attachments, address, sender, watch] = Stored(id);
    EXPECT_EQ(document->FieldByName(kDocName).AsString(), QStringLiteral("Chest X-ray"));
    EXPECT_EQ(document->FieldByName(kDirection).AsString(), QStringLiteral("I"));
    EXPECT_EQ(document->FieldByName(kMsgOurRef).AsString(), QStringLiteral("R-77"));
    EXPECT_EQ(document->FieldByName(kMsgOurRefVer).AsString(), QStringLiteral("2"));
    EXPECT_EQ(document->FieldByName(kMsgCreatedDate).AsDateTime(), QDateTime(QDate(2026, 2, 3), QTime(10, 20, 30)));
    EXPECT_TRUE(document->FieldByName(kParentDataRowId).IsNull());
    EXPECT_TRUE(document->FieldByName(kTBValidated).AsBoolean());
    EXPECT_TRUE(document->FieldByName(kTBConfirmed).AsBoolean());
    EXPECT_FALSE(document->FieldByName(kHeadingId).IsNull());

    QStringList stored; // in their order
    for (attachments->First(); !attachments->Eof(); attachments->Next())
        stored << attachments->FieldByName(kAttachmentType).AsString() + attachments->FieldByName(kExtension).AsString() + u' ' +
                      attachments->FieldByName(kAttachmentName).AsString();
    EXPECT_EQ(stored, (QStringList{"E~R2 Chest X-ray", "Ttxt notes", "Ttxt more"}))
        << "the message's own E attachment is not stored";
    ASSERT_TRUE(attachments->Locate({kAttachmentType}, {QStringLiteral("E")}));
    const Referrals::RadiologyResult result = Referrals::ReadRadiologyResult(
        attachments->FieldByName(kAttachment).Value().toByteArray());
    ASSERT_EQ(result.examinations.size(), 1);
    EXPECT_EQ(result.examinations[0].location, QStringLiteral("N")) << "an examination without Location";
    EXPECT_EQ(result.examinations[0].methods[0].findings[0].code, QStringLiteral("N1"));
    EXPECT_EQ(result.medicalOpinion, QStringLiteral("No findings"));

    EXPECT_EQ(address->FieldByName(kAddressId).AsInteger(), m_senderAddress);
    ASSERT_EQ(sender->RecordCount(), 1);
    EXPECT_EQ(sender->FieldByName(kPersonId).AsInteger(), person);
}

TEST_F(DocumentInputMessageTest, AnAnswerInItsThreadsCasebookIsLinkedAndMarksTheRootAnsweredElsewhereItStandsAlone)
{
    const int root = Import(QStringLiteral("QorDocument"), QStringLiteral("<OurRef>T-9</OurRef><DocName>Referral</DocName>"),
                            m_primaryCare);
    const QString answer = QStringLiteral("<OurRef>T-9</OurRef><DocName>Answer</DocName><Type>%1</Type>"
                                          "<QuestionAtIssue>Why</QuestionAtIssue><Answer>Because</Answer>");
    struct Case {
        const char* name;
        QString type;
        int journalTypeId;
        bool linked;
    };
    const Case cases[] = {
        {"a confirmation in the root's casebook", QStringLiteral("C"), m_primaryCare, true},
        {"a final answer in another casebook", QStringLiteral("F"), m_childHealth, false},
        {"a final answer in the root's casebook", QStringLiteral("F"), m_primaryCare, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = Prepared(QStringLiteral("QorGeneralReferralAnswer"),
                              MessageText(QStringLiteral("QorGeneralReferralAnswer"), answer.arg(c.type)), c.journalTypeId);
        ChooseHeading(*frame);
        ASSERT_TRUE(frame->FindReferencedRow());
        EXPECT_EQ(frame->RefDataRowID(), root);
        EXPECT_EQ(frame->RefJournalTypeID(), m_primaryCare);
        auto [document, attachments, address, sender, watch] = Stored(frame->Import());
        auto [parent, pa, pad, pp, pw] = Stored(root);
        if (c.linked) {
            EXPECT_EQ(document->FieldByName(kParentDataRowId).AsInteger(), root);
            EXPECT_EQ(document->FieldByName(kType).AsString(), c.type);
            EXPECT_FALSE(document->FieldByName(kTBValidated).AsBoolean());
        } else {
            EXPECT_TRUE(document->FieldByName(kParentDataRowId).IsNull());
            EXPECT_EQ(document->FieldByName(kType).AsString(), QStringLiteral(" "));
            EXPECT_TRUE(document->FieldByName(kTBValidated).AsBoolean());
        }
        EXPECT_EQ(parent->FieldByName(kAnswered).AsBoolean(), c.linked && c.type == QLatin1String("F"));
        EXPECT_TRUE(parent->FieldByName(kConfirmed).AsBoolean()) << "the confirmation marked it first";
        ASSERT_TRUE(attachments->Locate({kAttachmentType}, {QStringLiteral("E")}));
        EXPECT_EQ(attachments->FieldByName(kExtension).AsString(), QStringLiteral("~G2"));
    }
}

TEST_F(DocumentInputMessageTest, YourRefFindsOnlyADocumentThatWasSentToTheSender)
{
    const int ours = Import(QStringLiteral("QorDocument"), QStringLiteral("<DocName>Letter</DocName>"), m_primaryCare);
    const QString body = QStringLiteral("<YourRef>%1</YourRef><OurRef>X</OurRef><DocName>Reply</DocName>").arg(ours);
    auto notSent = Prepared(QStringLiteral("QorDocument"), MessageText(QStringLiteral("QorDocument"), body), m_primaryCare);
    EXPECT_FALSE(notSent->FindReferencedRow());
    EXPECT_EQ(notSent->RefDataRowID(), -1);

    OutMessageRow row = SentMessage(QStringLiteral("QorDocument"), 0);
    row.receiverAddressId = m_senderAddress;
    row.patientId = m_patient;
    row.staged = 0;
    row.dataRowId = ours;
    row.version = 1;
    row.sentBy.reset();
    InsertOutMessage(ServerDb(), row);
    auto sent = Prepared(QStringLiteral("QorDocument"), MessageText(QStringLiteral("QorDocument"), body), m_primaryCare);
    EXPECT_TRUE(sent->FindReferencedRow());
    EXPECT_EQ(sent->RefDataRowID(), ours);

    EXPECT_FALSE(sent->CanImport()) << "no heading chosen";
    ChooseHeading(*sent);
    EXPECT_TRUE(sent->CanImport());
    sent->SetJournalType(-1);
    EXPECT_FALSE(sent->CanImport());
}

} // namespace
} // namespace qor
