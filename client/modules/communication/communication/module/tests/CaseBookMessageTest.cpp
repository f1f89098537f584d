/*
 * Follows a received casebook from its packed form in a message to the import that files it for a
 * patient. The fixture replaces the process-wide import function with one that records its
 * arguments, so most checks need no rows on the server; the last test puts the real function back
 * and counts the rows. Because both the import function and the frame registration are global,
 * SetUp and TearDown have to change and restore them in pairs.
 */
#include "InboxFixture.h"

#include "CommunicationCalls.h"
#include "DataSet.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "JournalExportFacade.h"
#include "SqlQuery.h"
#include "InputMessageFrames.h"
#include "QorCasebook.h"
#include "QorMessage.h"
#include "ZVCaseBookInputMessage.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

// One recorded call of the casebook import. The member order matches the braced list in SetUp's
// lambda, so moving a member would put values in the wrong place or stop the build.
struct ImportCall {
    QString data;
    int unitId = 0;
    int journalTypeId = 0;
    QString systemName;
};

class CaseBookMessageTest : public test::InboxTest {
protected:
    void SetUp() override
    {
        InboxTest::SetUp();
        RegisterInputMessageFrame(QStringLiteral("QorCasebook"),
                                  [](QWidget* owner) { return new TZVCaseBookInputMessage(owner); });
        // Taken before it is replaced, as it is needed twice: TearDown restores it, and the server
        // test imports through it.
        m_serverImport = CasebookImport();
        // The lambda holds this, so it must not stay installed once the fixture is gone; TearDown
        // replaces it for that reason.
        SetCasebookImport([this](const QString& data, int unitId, int journalTypeId, const QString& systemName) {
            m_imports.append({data, unitId, journalTypeId, systemName});
        });
    }
    void TearDown() override
    {
        SetCasebookImport(m_serverImport);
        // An empty factory takes the registration away again, so the kind does not stay filed for
        // later tests.
        RegisterInputMessageFrame(QStringLiteral("QorCasebook"), {});
        InboxTest::TearDown();
    }

    // A casebook of the patient's code number from the sender's EID, received now: its id.
    static int ReceiveCasebook(const QString& codeNumber, const QString& senderEid = QStringLiteral("7350000000015"),
                               const QByteArray& casebook = QByteArrayLiteral("casebook åäö"))
    {
        // The document is first loaded with an empty QorCasebook element, which the packing then
        // fills, and only the finished document is turned into text and received. Packing after
        // ToString would send an empty casebook.
        QorMessage::TXMLQorMessage message = QorMessage::LoadQorMessage(
            QStringLiteral("<QorMessage><Envelope><Message ID=\"C1\" Type=\"QorCasebook\"/><FromSystem ID=\"%1\">"
                           "<Name>Vårdcentralen Söderby</Name></FromSystem></Envelope><Header><Patient>"
                           "<CodeNumber>%2</CodeNumber></Patient></Header><Body><QorCasebook/></Body></QorMessage>")
                .arg(senderEid, codeNumber));
        QorMessage::PackCasebookExport(message.Body().QorCasebook(), casebook);
        return ReceiveDocument(message.OwnerDocument().ToString());
    }

    std::unique_ptr<TfrmCommunication_CaseBook> Frame(int msgInId)
    {
        auto frame = std::make_unique<TfrmCommunication_CaseBook>();
        LoadAction(*frame, msgInId, QStringLiteral("QorCasebook"));
        return frame;
    }

    // Calls in the order they were made, starting empty for each test because gtest builds a new
    // fixture every time.
    QList<ImportCall> m_imports;
    TCasebookImport m_serverImport;
};

TEST_F(CaseBookMessageTest, TheLoggedInUsersCasebookChosenByHandTakesTheUnpackedCasebook)
{
    const int id = ReceiveCasebook(QStringLiteral("194803122383"));
    auto frame = Frame(id);
    EXPECT_TRUE(frame->PatientAuto());
    // Patient and receiver are both found without help, which leaves the casebook as the only
    // thing to choose before Accept.
    EXPECT_TRUE(frame->ReceiverAuto()) << "the logged-in user is responsible";
    EXPECT_EQ(frame->Casebooks()->count(), 3);
    EXPECT_FALSE(frame->CanAccept());
    Choose(*frame->Casebooks(), JournalType("Child health"));
    ASSERT_TRUE(frame->CanAccept());
    frame->Accept();
    ASSERT_EQ(m_imports.size(), 1);
    // The non-ASCII letters make this a check of the encoding too: bytes unpacked with the wrong
    // one would not give the same text.
    EXPECT_EQ(m_imports[0].data, QStringLiteral("casebook åäö"));
    EXPECT_EQ(m_imports[0].unitId, m_frameData.UnitID());
    EXPECT_EQ(m_imports[0].journalTypeId, JournalType("Child health"));
    EXPECT_EQ(m_imports[0].systemName, QStringLiteral("Vårdcentralen Söderby"));
    EXPECT_EQ(frame->Status(), QStringLiteral("P"));
    EXPECT_TRUE(LogAfterStatus(id).isEmpty()) << "patient and user were found, so nothing is logged";
}

TEST_F(CaseBookMessageTest, AnUnknownPatientIsLoggedAsABlankAndAnUnregisteredSenderIsNeverImported)
{
    // A code number that matches no patient. This does not block the import: once a casebook is
    // chosen the frame can be accepted, and the failed match only leaves an entry in the log.
    const int unknown = ReceiveCasebook(QStringLiteral("190001010000"));
    auto frame = Frame(unknown);
    EXPECT_FALSE(frame->PatientAuto());
    Choose(*frame->Casebooks(), JournalType("Primary care"));
    ASSERT_TRUE(frame->CanAccept());
    frame->Accept();
    EXPECT_EQ(LogAfterStatus(unknown), QStringList{"PASE| "});

    auto stranger = Frame(ReceiveCasebook(QStringLiteral("194803122383"), QStringLiteral("7350000009999")));
    // Choosing a casebook removes the other reason to refuse, so CanAccept is false because of the
    // sender alone.
    Choose(*stranger->Casebooks(), JournalType("Primary care"));
    EXPECT_FALSE(stranger->CanAccept()) << "a sender outside the register";
    // Reads the label's own hidden flag inside the nested input frame, so the answer does not
    // depend on either frame being on screen.
    const auto told = [](const TfrmCommunication_CaseBook& frame) {
        return !frame.InputFrame()->findChild<QLabel*>(QStringLiteral("lblUnknownSender"))->isHidden();
    };
    EXPECT_TRUE(told(*stranger)) << "the frame says why";
    EXPECT_FALSE(told(*frame));

    // Without an import function there is nothing to hand the casebook to. Patient, sender and
    // casebook are all good in the next frame, so the missing function is the sole reason for the
    // refusal.
    SetCasebookImport({});
    auto noImport = Frame(ReceiveCasebook(QStringLiteral("194803122383")));
    Choose(*noImport->Casebooks(), JournalType("Primary care"));
    EXPECT_FALSE(noImport->CanAccept()) << "nothing imports casebooks";
    // Only the first frame was accepted, so its call is the one recorded.
    EXPECT_EQ(m_imports.size(), 1);
}

// Anna sends Märta's "Primary care" casebook from Norrby; received back from Söderby it is filed
// in her "Child health" casebook on Accept, once.
TEST_F(CaseBookMessageTest, AcceptFilesTheReceivedCasebookOnTheServerOnce)
{
    // Replaces the recording lambda from SetUp, so that Accept really writes rows on the server.
    SetCasebookImport(m_serverImport);
    const int marta = SqlQuery(ServerDb(), QStringLiteral("SELECT patient_id FROM patients WHERE code_number = '194803122383'"))
                          .ExecScalar()
                          .toInt();
    const int clinic = AddressWithEid(QStringLiteral("7350000000022"));
    ASSERT_EQ(FacadeProxy::Call(m_frameData.Facade(), JournalExportFacade::SendCaseBook, JournalType("Primary care"), marta,
                                QStringLiteral("<i></i>"), clinic, -1, m_frameData.UnitID(), QStringLiteral("Test")),
              1);
    // ExecScalar takes the first row, and the descending order makes that the message just sent,
    // even if older casebooks lie in the outbox.
    const QString sent = SqlQuery(ServerDb(), QStringLiteral("SELECT message_xml FROM out_messages WHERE msg_type = "
                                                             "'QorCasebook' ORDER BY message_id DESC"))
                             .ExecScalar()
                             .toString();
    const QByteArray casebook = QorMessage::UnpackCasebookExport(QorMessage::LoadQorMessage(sent).Body().QorCasebook());
    // The trailing space counts only elements named exactly Row that carry attributes, not a
    // longer name such as Rows.
    const int rows = int(casebook.count("<Row "));
    // With no rows, before + rows would equal before and the test would pass without anything
    // having been filed.
    ASSERT_GT(rows, 0) << "Märta has rows in her primary care casebook";
    // Runs the query anew on every call, so the same lambda serves before and after each Accept.
    const auto rowsInChildHealth = [marta] {
        return SqlQuery(ServerDb(), QStringLiteral("SELECT COUNT(*) FROM data_rows WHERE patient_id = :patient "
                                                   "AND journal_type_id = :type"))
            .Bind(QStringLiteral("patient"), marta)
            .Bind(QStringLiteral("type"), JournalType("Child health"))
            .ExecScalar()
            .toInt();
    };
    const int before = rowsInChildHealth();

    // Only the unpacked casebook is reused. The envelope is new and names Söderby as the sender,
    // so it looks like a message from another unit.
    const int id = ReceiveCasebook(QStringLiteral("194803122383"), QStringLiteral("7350000000015"), casebook);
    auto frame = Frame(id);
    Choose(*frame->Casebooks(), JournalType("Child health"));
    ASSERT_TRUE(frame->CanAccept());
    frame->Accept();
    EXPECT_EQ(frame->Status(), QStringLiteral("P"));
    EXPECT_EQ(rowsInChildHealth(), before + rows);

    // The same message accepted again is refused and changes nothing.
    auto again = Frame(id);
    Choose(*again->Casebooks(), JournalType("Child health"));
    // The count tells a refusal from a second import: with 2 rows before and 5 in the casebook it
    // stands at 7 after the first Accept and must still be 7 here, not 12. The status U is that of
    // this new frame, which never got through its Accept.
    EXPECT_THROW(again->Accept(), EOleException);
    EXPECT_EQ(again->Status(), QStringLiteral("U"));
    EXPECT_EQ(rowsInChildHealth(), before + rows);
}

} // namespace
} // namespace qor
