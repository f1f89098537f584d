#include "InboxFixture.h"

#include "Clock.h"
#include "CommunicationCalls.h"
#include "Communication_ActionBase.h"
#include "DataSet.h"
#include "DataSetValue.h"
#include "Database.h"
#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "InMessageReceiver.h"
#include "ModuleParamCommand.h"
#include "OpenModuleCommand.h"
#include "RegItem.h"
#include "ServerAssembly.h"
#include "ServerVersion.h"
#include "SessionFacade.h"
#include "SqlQuery.h"
#include "Transaction.h"
#include "frmCommunicationInbox.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <optional>

namespace qor::test {

namespace {

constexpr auto kPassword = "inbox-pw";
constexpr auto kUnitEid = "7350000000017";

struct SuiteServer {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("inbox.db"));
    QString serverName = QStringLiteral("embedded:") + path;
    std::unique_ptr<Database> database;
};

std::optional<SuiteServer>& Suite()
{
    static std::optional<SuiteServer> suite;
    return suite;
}

int Stored(const QByteArray& message, const QDateTime& received, const QString& status, const QString& comment)
{
    Database& database = *Suite()->database;
    Transaction transaction(database);
    const int id = ReceiveInMessage(database, QString::fromLatin1(kUnitEid), message);
    SqlQuery(database, QStringLiteral("UPDATE in_messages SET created = :created, status = :status, comment = :comment "
                                      "WHERE msg_in_id = :id"))
        .Bind(QStringLiteral("created"), WallClockMs(received.isValid() ? received : Now()))
        .Bind(QStringLiteral("status"), status)
        .Bind(QStringLiteral("comment"), comment)
        .Bind(QStringLiteral("id"), id)
        .Exec();
    transaction.Commit();
    return id;
}

} // namespace

void InboxTest::SetUpTestSuite()
{
    SuiteServer& suite = Suite().emplace();
    std::shared_ptr<FacadeEndpoint> endpoint = OpenEmbeddedServer(suite.path, QString::fromLatin1(kPassword));
    suite.database = std::make_unique<Database>(QStringLiteral("sqlite:") + suite.path);
    SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
}

void InboxTest::TearDownTestSuite()
{
    SetEmbeddedEndpointFactory(nullptr);
    Suite().reset();
}

void InboxTest::SetUp()
{
    for (const char* table : {"in_message_log", "in_messages"})
        SqlQuery(ServerDb(), QStringLiteral("DELETE FROM ") + QLatin1String(table)).Exec();
    StartSessionAs(QStringLiteral("anna"));
}

void InboxTest::StartSessionAs(const QString& loginName)
{
    if (!m_frameData.Ticket().isEmpty()) {
        FacadeProxy::Call(m_frameData.Facade(), SessionFacade::Logout);
        m_frameData.EndSession();
    }
    const QString& server = Suite()->serverName;
    const LoginResult login = FacadeProxy::Call({.serverName = server}, SessionFacade::Login, loginName,
                                                QString::fromLatin1(kPassword), QStringLiteral("QorClient"),
                                                ServerVersion().section('.', 0, 1), std::nullopt);
    m_frameData.StartSession(server, login);
    m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("root")));
}

void InboxTest::TearDown()
{
    FacadeProxy::Call(m_frameData.Facade(), SessionFacade::Logout);
    m_frameData.EndSession();
}

QWidget* InboxTest::MakeList(const QString& list)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miCommunication));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().SetParamsText(list);
    QWidget* frame = nullptr;
    m_module.CreateFrameForCommand(nullptr, frame, command);
    return frame;
}

std::unique_ptr<TfrmCommunicationInbox> InboxTest::MakeInbox()
{
    std::unique_ptr<TfrmCommunicationInbox> inbox(qobject_cast<TfrmCommunicationInbox*>(MakeList(QStringLiteral("Inbox"))));
    EXPECT_NE(inbox, nullptr);
    return inbox;
}

Database& InboxTest::ServerDb()
{
    return *Suite()->database;
}

void InboxTest::LoadAction(TfrmCommunication_ActionBase& frame, int msgInId, const QString& type)
{
    auto [messages, logs] = CallCommunication(CommunicationFacade::GetInMessages, QList<int>{msgInId});
    frame.SetMsgInID(msgInId);
    frame.SetMessageType(type);
    frame.SetStatus(QStringLiteral("U"));
    frame.SetMessageXML(QString::fromUtf8(messages->FieldByName(QStringLiteral("Msg")).Value().toByteArray()));
    frame.SetFromAddressID(messages->FieldByName(QStringLiteral("FromAddressID")).AsInteger());
    frame.Initialize();
}

QStringList InboxTest::LogAfterStatus(int msgInId)
{
    auto [message, log, text] = CallCommunication(CommunicationFacade::GetInMessageInfo, msgInId);
    QStringList entries;
    for (log->First(); !log->Eof(); log->Next())
        if (log->FieldByName(QStringLiteral("Code")).AsString() != QLatin1String("Stat"))
            entries << log->FieldByName(QStringLiteral("Code")).AsString() + u'|' +
                           log->FieldByName(QStringLiteral("Comment")).AsString();
    return entries;
}

void InboxTest::Choose(QComboBox& box, int data)
{
    box.setCurrentIndex(box.findData(data));
    emit box.activated(box.currentIndex());
}

int InboxTest::JournalType(const char* name)
{
    return SqlQuery(ServerDb(), QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"))
        .Bind(QStringLiteral("name"), QString::fromUtf8(name))
        .ExecScalar()
        .toInt();
}

int InboxTest::FirstPatientId()
{
    return SqlQuery(ServerDb(), QStringLiteral("SELECT MIN(patient_id) FROM patients")).ExecScalar().toInt();
}

int InboxTest::AddressWithEid(const QString& eid)
{
    return SqlQuery(ServerDb(), QStringLiteral("SELECT address_id FROM addresses WHERE eid = :eid"))
        .Bind(QStringLiteral("eid"), eid)
        .ExecScalar()
        .toInt();
}

OutMessageRow InboxTest::SentMessage(const QString& type, qint64 sent) const
{
    const TZVPerson& user = m_frameData.LoginUser();
    return {.state = QStringLiteral("S"),
            .coClass = QStringLiteral("Document"),
            .type = type,
            .unitId = m_frameData.UnitID(),
            .patientId = FirstPatientId(),
            .ownerId = user.ID(),
            .stagedBy = user.ID(),
            .staged = sent,
            .sentBy = user.DataID(),
            .sent = sent};
}

int InboxTest::Receive(const QString& type, const QDateTime& received, const QString& status, const QString& sender,
                       const QString& comment)
{
    const QString message = QStringLiteral(
                                "<QorMessage><Envelope><Message ID=\"M\" Type=\"%1\"/><FromSystem ID=\"1\"><Name>%2</Name>"
                                "</FromSystem></Envelope><Header><Receiver><Name>Anna Lindqvist</Name></Receiver></Header>"
                                "<Body><%1/></Body></QorMessage>")
                                .arg(type, sender.toHtmlEscaped());
    return Stored(message.toUtf8(), received, status, comment);
}

int InboxTest::ReceiveDocument(const QString& document)
{
    return Stored(document.toUtf8(), Now(), QStringLiteral("U"), QString());
}

int InboxTest::ReceiveUnreadable()
{
    return Stored(QByteArrayLiteral("<QorMessage>"), Now(), QStringLiteral("U"), QString());
}

} // namespace qor::test
