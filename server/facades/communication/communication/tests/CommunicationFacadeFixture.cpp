/*
 * Builds the server the communication tests run against and the helpers they drive it with. SetUp
 * creates two units with their EIDs, one user session in each and one registered sender address.
 * Message and Receive then feed documents in beneath the facade, directly on the database, while
 * tests read the outcome through the sessions.
 */
#include "CommunicationFacadeFixture.h"

#include "AddressSchema.h"
#include "CommunicationSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "FacadeErrors.h"
#include "FrameSetSchema.h"
#include "InMessageReceiver.h"
#include "CommunicationFacadeOperations.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "Transaction.h"

namespace qor::test {

namespace {

void SetUnitEid(Database& database, int unitId, const char* eid)
{
    SqlQuery(database, QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (:unit, :eid)"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("eid"), QString::fromLatin1(eid))
        .Exec();
}

} // namespace

QList<Migration> CommunicationFacadeTest::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
           OutboxMigrations() + ReportMigrations() + AddressMigrations() + CommunicationMigrations();
}

void CommunicationFacadeTest::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterCommunicationFacade(dispatcher, {});
}

void CommunicationFacadeTest::SetUp()
{
    EmbeddedFacadeTest::SetUp();
    if (IsSkipped())
        return;
    CoreRows rows(Db());
    m_unitId = rows.AddUnit(QStringLiteral("Norrby"));
    m_otherUnitId = rows.AddUnit(QStringLiteral("Elsewhere"));
    SetUnitEid(Db(), m_unitId, kUnitEid);
    SetUnitEid(Db(), m_otherUnitId, kOtherUnitEid);
    const int userId = rows.AddUser({"nurse", "pw"});
    m_userDataId = rows.AddUserData(userId, QStringLiteral("Anna Berg"));
    // This session carries user data, so tests can compare what the user wrote with m_userDataId;
    // the other user is opened without any.
    m_user = OpenSession(userId, m_unitId, kNoAdminLevel, m_userDataId);
    m_otherUnitUser = OpenSession(rows.AddUser({"other", "pw"}), m_otherUnitId);
    m_senderAddressId = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid) VALUES (:name, :eid) "
                                                      "RETURNING address_id"))
                            .Bind(QStringLiteral("name"), QString::fromUtf8(kSenderName))
                            .Bind(QStringLiteral("eid"), QString::fromLatin1(kSenderEid))
                            .ExecScalar()
                            .toInt();
}

// Expects the error in the form the proxy raises it. A call that does not throw gives -1, and an
// exception of another type escapes to the test.
int CommunicationFacadeTest::ErrorCodeOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        return FacadeErrorCode(error.ErrorCode());
    }
    return kNoError;
}

QByteArray CommunicationFacadeTest::Message(const QString& type, const QString& fromEid)
{
    // %1 stands in three places, so the envelope's type and the body element agree: "QorDocument"
    // gives that Type and a QorDocument element in the body. The message ID is M1 and ToSystem
    // names kUnitEid whatever the arguments, so neither tells two messages apart.
    return QStringLiteral("<QorMessage><Envelope><Message ID=\"M1\" Type=\"%1\"/><FromSystem ID=\"%2\"><Name>%3</Name>"
                          "</FromSystem><ToSystem ID=\"%4\"/></Envelope><Header><Receiver><Name>Anna Berg</Name>"
                          "</Receiver></Header><Body><%1><Text>x</Text></%1></Body></QorMessage>")
        .arg(type, fromEid, QString::fromUtf8(kSenderName), QString::fromLatin1(kUnitEid))
        .toUtf8();
}

int CommunicationFacadeTest::Receive(const QByteArray& message, const QString& toEid)
{
    // A refusal thrown by ReceiveInMessage skips the commit, so nothing of the message stays in
    // the database.
    Transaction transaction(Db());
    const int id = ReceiveInMessage(Db(), toEid, message);
    transaction.Commit();
    return id;
}

} // namespace qor::test
