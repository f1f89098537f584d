#pragma once

#include "Communication_Data.h"
#include "DataRowMsgOut.h"
#include "ScriptedDialogs.h"
#include "ZVFrameData.h"

#include <QDateTime>
#include <QString>
#include <gtest/gtest.h>

#include <memory>

class QComboBox;

namespace qor {
class Database;
class TfrmCommunicationInbox;
class TfrmCommunication_ActionBase;
} // namespace qor

namespace qor::test {

// The embedded demo server of the suite with an empty inbox at the start of each test, "anna"
// of "Vårdcentralen Norrby" in session, and scripted message dialogs. Messages arrive as the
// transport hands them in (ReceiveInMessage) on the server's database.
class InboxTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static inline const QString kSoderby = QStringLiteral("Vårdcentralen Söderby");

    // A readable message of the kind from the sender, received at that time (now when invalid)
    // with the status and comment: its id.
    static int Receive(const QString& type, const QDateTime& received, const QString& status = QStringLiteral("U"),
                       const QString& sender = kSoderby, const QString& comment = QString());
    // A document that does not read, received now: its id.
    static int ReceiveUnreadable();
    // The document as the transport hands it in, received now: its id.
    static int ReceiveDocument(const QString& document);
    static Database& ServerDb();
    // Ends the session and logs the demo user in, in the same unit.
    void StartSessionAs(const QString& loginName);
    // Hands the action frame the received message of the type as the processing frame does,
    // then initialises it.
    static void LoadAction(TfrmCommunication_ActionBase& frame, int msgInId, const QString& type);
    // Code|Comment of the message's log entries but the status changes.
    static QStringList LogAfterStatus(int msgInId);
    // Chooses the item of the data as the user does.
    static void Choose(QComboBox& box, int data);
    // The id of the demo casebook type of that name.
    static int JournalType(const char* name);
    // The first demo patient.
    static int FirstPatientId();
    // The register address with the EID.
    static int AddressWithEid(const QString& eid);
    // The outbox row of a message of the type that the session's user sent from the session's
    // unit at that time (wall-clock milliseconds) about the first demo patient, to no address;
    // the caller completes it and stores it with InsertOutMessage.
    OutMessageRow SentMessage(const QString& type, qint64 sent) const;
    // The module's overview frame of the list the parameter text names, not initialised yet;
    // the caller frees it.
    QWidget* MakeList(const QString& list);
    // The module's inbox frame, not initialised yet.
    std::unique_ptr<TfrmCommunicationInbox> MakeInbox();

    TZVCommunicationData m_module{nullptr};

    TZVFrameData m_frameData;
    ScriptedDialogs m_dialogs;
};

} // namespace qor::test
