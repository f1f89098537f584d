/*
 * Tests the certificate operations from two units: Anna, who may write and sign, and Bo, who may
 * only read. Most tests save a certificate with SaveCertificate() and then follow it through
 * reading, signing or sending. Refusals are checked by their error code, which reaches the client
 * as kFacadeErrorBase plus the server's own code.
 */
#include "DataRowFacadeProxy.h"
#include "DataRowEngine.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "ServerTestData.h"
#include "SickListWorld.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace sick = SickListFacade;
using namespace SickListFacade::Fields;
using test::CallError;

// The line break after the XML declaration and the Swedish letters are there on purpose: the text
// must come back unchanged, so it should not be tidied up.
const QString kCertificate = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sicklist_2007><xslversion>QorSickListXSL2007_1</xslversion>"
    "<diagnos nr=\"F43.2\"><text>Anpassningsstörning</text></diagnos><ovrigt>Åter på måndag</ovrigt></sicklist_2007>");

class SickListFacadeTest : public test::SickListWorld {};

// The code F43.2A1234 is ten characters long and must not be cut.
TEST_P(SickListFacadeTest, KeepsTheCertificateTextAsTypedAndTheDiagnosisCodeAtFullLength)
{
    const int id = SaveCertificate(kCertificate);
    auto row = FacadeProxy::Call(Anna(), sick::kDataRowOperations.GetDataRow, id);
    EXPECT_EQ(row->FieldByName(kXMLData).AsString(), kCertificate);
    EXPECT_EQ(row->FieldByName(kDiagnosisCode).AsString(), QStringLiteral("F43.2A1234"));
    EXPECT_EQ(row->FieldByName(sick::EndDateField(50)).AsDateTime().date(), QDate(2026, 12, 14));
    // SaveCertificate() sets dates for degree 50 only, so the other degrees stay null.
    EXPECT_TRUE(row->FieldByName(sick::StartDateField(25)).IsNull());
    // Read directly from the table, since a wrong encoding undone again on reading would not show
    // through the facade.
    const QString stored = SqlQuery(Db(), QStringLiteral("SELECT m_xmldata FROM sicklist_rows WHERE data_row_id = :id"))
                               .Bind(QStringLiteral("id"), id)
                               .ExecScalar()
                               .toString();
    EXPECT_TRUE(stored.contains(QStringLiteral("Anpassningsstörning"))) << "stored as text, not as bytes per character";
}

// The steps build on each other: the signer sent by the client is dropped, Bo is refused, Anna
// signs, and Bo's session then reads her as the signer. Bo's read access is taken away last,
// because the steps before it need it.
TEST_P(SickListFacadeTest, SignsWithTheSessionsUserAndRefusesWhatTheUnitMayNotDo)
{
    const int id = SaveCertificate(kCertificate, {{QStringLiteral("SignedBy"), m_boDataId}});
    auto saved = FacadeProxy::Call(Anna(), sick::kDataRowOperations.GetDataRow, id);
    EXPECT_TRUE(saved->FieldByName(QStringLiteral("SignedBy")).IsNull()) << "the client names no signer";

    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Bo(), sick::kDataRowOperations.SignDataRow, id, 1); }).ErrorCode(),
              kFacadeErrorBase + kNoSignAccessCode);
    FacadeProxy::Call(Anna(), sick::kDataRowOperations.SignDataRow, id, 1);
    auto signedRow = FacadeProxy::Call(Bo(), sick::kDataRowOperations.GetDataRow, id);
    EXPECT_EQ(signedRow->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);

    // Bo can change his own copy of the row; the refusal comes when he tries to save it.
    signedRow->Edit();
    signedRow->FieldByName(kComment).SetAsString(QStringLiteral("Bo's note"));
    signedRow->Post();
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Bo(), sick::kDataRowOperations.SaveRecordset, *signedRow); }).ErrorCode(),
              kFacadeErrorBase + kNoWriteAccessCode);
    // Sets the access of Bo's unit to 0 for all its journal types, which takes away reading as
    // well.
    Exec(QStringLiteral("UPDATE journal_type_access SET access_level = 0 WHERE unit_id = %1").arg(m_soderby));
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Bo(), sick::GetSentMessages, id); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
}

// Four addresses, two of which must be missing from the answer: one is inactive, the other belongs
// to another message type. A missing eid does not exclude an address.
TEST_P(SickListFacadeTest, OffersTheActiveAddressesOfTheMessageTypeWithOrWithoutEID)
{
    AddAddress(QStringLiteral("FK Solna"), QStringLiteral("7350000000503"), true, "QorSickLeaveSv");
    AddAddress(QStringLiteral("FK Umeå"), QVariant(), true, "QorSickLeaveSv");
    AddAddress(QStringLiteral("Closed office"), QStringLiteral("7350000000510"), false, "QorSickLeaveSv");
    AddAddress(QStringLiteral("Klinlab"), QStringLiteral("7350000000011"), true, "QorLabOrder");

    auto receivers = FacadeProxy::Call(Anna(), sick::GetReceiverAddresses, QString(sick::kSickLeaveMessageType));
    QStringList names;
    QList<bool> withEid;
    for (receivers->First(); !receivers->Eof(); receivers->Next()) {
        names << receivers->FieldByName(kName).AsString();
        withEid << !receivers->FieldByName(kEID).IsNull();
    }
    EXPECT_EQ(names, QStringList({"FK Solna", "FK Umeå"}));
    EXPECT_EQ(withEid, QList<bool>({true, false}));

    // Switching off the message type itself empties the list, although the addresses are still
    // active.
    Exec(QStringLiteral("UPDATE msg_types SET active = FALSE WHERE msg_type = 'QorSickLeaveSv'"));
    EXPECT_TRUE(FacadeProxy::Call(Anna(), sick::GetReceiverAddresses, QString(sick::kSickLeaveMessageType))->IsEmpty());
}

// The list is empty until a message has been sent. The message is first created, with the
// certificate's id as its OurRef, and then sent for version 1 of the row, which is the version the
// list must show.
TEST_P(SickListFacadeTest, ListsTheMessagesSentForTheCertificate)
{
    const int id = SaveCertificate(kCertificate);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), sick::GetSentMessages, id)->IsEmpty());
    const auto msgOut = CreateDRMsgOut(sick::SickListModule(), kEmbeddedServerName);
    const int messageId = msgOut->CreateOutMessage(
        m_anna,
        QStringLiteral("<QorMessage><Body><QorSickLeaveSv><OurRef>%1</OurRef></QorSickLeaveSv></Body></QorMessage>").arg(id), 0,
        m_norrby, m_marta, m_annaUserId, 0);
    msgOut->SendOutMessage(m_anna, id, 1, messageId);
    auto sent = FacadeProxy::Call(Anna(), sick::GetSentMessages, id);
    ASSERT_EQ(sent->RecordCount(), 1);
    EXPECT_EQ(sent->FieldByName(kVersion).AsInteger(), 1);
    EXPECT_FALSE(sent->FieldByName(kMsgCreated).IsNull());
    // No certificate has this id, so the call must fail instead of returning an empty list.
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Anna(), sick::GetSentMessages, id + 100); }).ErrorCode(),
              kFacadeErrorBase + kDataRowNotFoundCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, SickListFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
