/*
 * Links the client to the integration server over D-Bus in both directions. Outgoing calls run
 * through CallServer, which turns a failed reply into an exception; Start, SetParty and
 * ForwardDataMessage log it, while SendState and the module calls let it reach their caller.
 * Incoming calls land on TQorRemoteClient, which compares the sender with the unique bus name
 * stored by Connect and passes the work to the Handle methods. That name and m_connected are set
 * in Connect and cleared together in Drop.
 */
#include "INSConnect.h"

#include "BusMessages.h"
#include "DialogService.h"
#include "FacadeConnections.h"
#include "IntegrationBus.h"
#include "JournalCommand.h"
#include "XMLParty.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcLink, "qor.integration.link")

const char* StateText(TZVINSConnect::TLinkState state)
{
    return state == TZVINSConnect::TLinkState::Close ? "CLOSE" : "IDLE";
}

const char* ActionText(TZVINSConnect::TLinkAction action)
{
    // Idle leaves the switch and shares the last return with values outside the enumeration.
    switch (action) {
    case TZVINSConnect::TLinkAction::Close:
        return "CLOSE";
    case TZVINSConnect::TLinkAction::New:
        return "NEW";
    case TZVINSConnect::TLinkAction::Idle:
        break;
    }
    return "IDLE";
}

// Derives from std::runtime_error so that the handlers for std::exception below catch it and its
// text ends up in the log or in a D-Bus error reply.
class ELinkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

// Nothing touches the bus here; the link comes up with Start or ConnectOrSendState. The host is
// held by reference and must outlive this object.
TZVINSConnect::TZVINSConnect(QDBusConnection bus, ILinkHost& host, QObject* parent, const QString& serverProgram)
    : QObject(parent), m_bus(std::move(bus)), m_host(host), m_serverProgram(serverProgram)
{
}

TZVINSConnect::~TZVINSConnect()
{
    // NoBlock sends the call without waiting for the reply, so a server that hangs does not hold
    // up the client's exit.
    if (m_connected)
        m_bus.call(QDBusMessage::createMethodCall(m_intSrvName, QLatin1String(intbus::kMainServerPath),
                                                  QLatin1String(intbus::kMainServerInterface), QStringLiteral("UnSubscribe")),
                   QDBus::NoBlock);
    // The callback object is a child of this one and is deleted after this body, so its path is
    // taken off the bus while it still exists. The link session ends later too, when m_linkSession
    // is destroyed.
    if (m_objectRegistered)
        m_bus.unregisterObject(QLatin1String(intbus::kMainClientPath));
}

// Once subscribed, every call goes to the integration server that took the subscription.
QDBusMessage TZVINSConnect::CallServer(const QString& member, const QVariantList& arguments)
{
    // The well-known name serves for ShutDown and IntSrvVersion, which are sent before Connect has
    // stored the unique name.
    const QString service = m_intSrvName.isEmpty() ? QLatin1String(intbus::kIntSrvService) : m_intSrvName;
    QDBusMessage call = QDBusMessage::createMethodCall(service, QLatin1String(intbus::kMainServerPath),
                                                       QLatin1String(intbus::kMainServerInterface), member);
    call.setArguments(arguments);
    // The server may call back (for the state) while it works on the call.
    const QDBusMessage reply = CallServingEvents(m_bus, call);
    // Callers may read the reply's arguments without testing its type, because anything but a
    // regular reply throws here.
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw ELinkError(QStringLiteral("The integration server failed %1: %2").arg(member, reply.errorMessage()).toStdString());
    return reply;
}

void TZVINSConnect::Start()
{
    if (!m_bus.isConnected())
        return;
    // Dropping first makes ShutDown go to the present owner of the well-known name instead of the
    // server of an earlier subscription.
    Drop();
    if (m_bus.interface()->isServiceRegistered(QLatin1String(intbus::kIntSrvService)).value()) {
        try {
            CallServer(QStringLiteral("ShutDown"));
        } catch (const std::exception& error) {
            // A failed ShutDown does not stop the attempt; Connect is tried either way.
            qCWarning(lcLink).noquote() << error.what();
        }
    }
    try {
        Connect();
    } catch (const std::exception& error) {
        qCWarning(lcLink).noquote() << "No link to the integration server:" << error.what();
        // Connect may have stored the server's name before Subscribe failed. Clearing it makes the
        // callback object refuse that server again.
        Drop();
    }
}

// Returns false when the server does not come up or has another version, and throws when the bus
// or the server fails. Start does not read the result; m_connected carries the outcome.
bool TZVINSConnect::Connect()
{
    if (!EnsureServiceRunning(m_bus, QLatin1String(intbus::kIntSrvService), m_serverProgram,
                              {QLatin1String(intbus::kExitWhenUnusedOption)})) {
        // QDir::filePath returns an absolute path unchanged, so a bare name is looked up beside
        // the client and a full path is tested as it is.
        if (QFileInfo::exists(QDir(QCoreApplication::applicationDirPath()).filePath(m_serverProgram)))
            Dialogs().ShowMessage({QString(), QString::fromLatin1(kIntSrvNotStartedMessage), MsgDlgType::mtError, mbOK});
        return false;
    }
    // The versions must be equal as text. A reply without arguments is compared as an empty
    // string.
    if (CallServer(QStringLiteral("IntSrvVersion")).arguments().value(0).toString() != IntegrationVersion()) {
        Dialogs().ShowMessage({QString(), QString::fromLatin1(kWrongIntSrvVersionMessage), MsgDlgType::mtInformation, mbOK});
        return false;
    }
    // The object stays registered across Drop, so a later Connect reuses it; registering a second
    // object on the same path would fail.
    if (!m_objectRegistered)
        m_objectRegistered = m_bus.registerObject(QLatin1String(intbus::kMainClientPath), new TQorRemoteClient(*this),
                                                  QDBusConnection::ExportAllSlots);
    if (!m_objectRegistered)
        throw ELinkError("The client's callback object could not be put on the bus.");
    // The server's unique name is fixed before the subscription, so the subscription reaches
    // that server and the callback object answers it alone from the first call on.
    m_intSrvName = m_bus.interface()->serviceOwner(QLatin1String(intbus::kIntSrvService)).value();
    // With an empty name CallServer would fall back to the well-known name while CallerIsIntSrv
    // refused every caller.
    if (m_intSrvName.isEmpty())
        throw ELinkError("The integration server left the bus.");
    CallServer(QStringLiteral("Subscribe"));
    // Set after Subscribe has succeeded, so that a throw leaves the client unlinked and the
    // destructor sends no UnSubscribe.
    m_connected = true;
    qCInfo(lcLink) << "Linked to the integration server";
    return true;
}

// Forgets the link on this side without telling the server. The callback object stays on the bus,
// but refuses its callers until Connect stores a new name.
void TZVINSConnect::Drop()
{
    m_connected = false;
    m_intSrvName.clear();
}

bool TZVINSConnect::ClientConnected()
{
    // A reply without arguments reads as false. SetParty then sends nothing, while
    // ExecuteExtModule, GetMiniModuleString and HandleClientCount send the state.
    return CallServer(QStringLiteral("ClientConnected")).arguments().value(0).toBool();
}

void TZVINSConnect::SetParty(const TZVParty* party)
{
    // Stored even while unlinked, so that the state sent after a later Start carries the current
    // party.
    m_party = party;
    if (!m_connected)
        return;
    try {
        if (ClientConnected())
            SendState();
    } catch (const std::exception& error) {
        qCWarning(lcLink).noquote() << "The link to the integration server is dropped:" << error.what();
        Drop();
    }
}

void TZVINSConnect::SendState()
{
    TZVXMLParty document;
    document.Party = m_party;
    document.FrameData = FrameData();
    // TicketFor may open a session at the facade server, so it is asked only when there is a party
    // to report. An empty ticket does not hold the document back.
    if (m_party && document.FrameData)
        document.LinkTicket = m_linkSession.TicketFor(*document.FrameData);
    document.State = QLatin1String(StateText(State));
    document.Action = QLatin1String(ActionText(Action));
    CallServer(QStringLiteral("SetState"), {document.GetXML()});
}

void TZVINSConnect::ConnectOrSendState()
{
    if (!m_connected)
        Start();
    // Start shows a failed attempt only through m_connected, hence the second test.
    if (m_connected)
        SendState();
}

void TZVINSConnect::ExecuteExtModule(int extModuleId, const QString& data)
{
    if (!m_connected)
        return;
    // On a false answer the state goes out first, so that the server has the current party before
    // it runs the module.
    if (!ClientConnected())
        SendState();
    CallServer(QStringLiteral("Execute"), {extModuleId, data});
}

QString TZVINSConnect::GetMiniModuleString(int extModuleId)
{
    if (!m_connected)
        return QString();
    if (!ClientConnected())
        SendState();
    return CallServer(QStringLiteral("GetMiniModuleString"), {extModuleId}).arguments().value(0).toString();
}

void TZVINSConnect::ForwardDataMessage(uint msg, int moduleId, const QString& data, int dataId)
{
    if (!m_connected)
        return;
    try {
        // The three row messages send ids and leave data unused; WM_NEW_WITH_DATA sends the text
        // and leaves dataId unused.
        switch (msg) {
        case WM_DATAROW_CHANGED:
            CallServer(QStringLiteral("ChangeData"), {moduleId, dataId});
            break;
        case WM_DATAROW_ADDED:
            CallServer(QStringLiteral("NewData"), {moduleId, dataId});
            break;
        case WM_DATAROW_DELETED:
            CallServer(QStringLiteral("DeleteData"), {moduleId, dataId});
            break;
        case WM_NEW_WITH_DATA:
            CallServer(QStringLiteral("NewData_WithData"), {moduleId, data});
            break;
        default:
            break;
        }
    } catch (const std::exception& error) {
        // A failed event is logged and the link kept, unlike in SetParty, which drops it.
        qCWarning(lcLink).noquote() << error.what();
    }
}

// Translates the command and picks the host method by how the macro text begins. For example,
// "[JOURNAL;12;I;471;N]" becomes "Journal:12:471#NoPopUp#NoMacro#" and goes on unchanged, while
// "[OPEN;8;NEW;a=1:b=2]" becomes "miDocument;mcNew;vsNew:-1:a|1:b|2", names no casebook and gets a
// journal command put in front.
int TZVINSConnect::HandleExecute(const QString& command)
{
    // While the user answers a modal dialog nothing is translated or shown; the caller asks again.
    if (QApplication::activeModalWidget())
        return ecBusy;
    const TTranslatedCommand translated = TranslateExternalCommand(command, m_host.Lookups());
    if (translated.Result != ecDone) {
        if (!translated.Silent)
            Dialogs().ShowMessage({QString(), QString::fromLatin1(kInvalidExternalCommandMessage) + translated.OffendingText,
                                   MsgDlgType::mtInformation, mbOK});
        return translated.Result;
    }
    QString text = translated.MacroText;
    // Must come before the search for "Journal" below, which such a text also matches and which
    // would send it to ExecuteLinkCommand.
    if (text.startsWith(QLatin1String("TRY_Journal")))
        return m_host.TryJournal(text);
    // These texts leave before the party test, so they are carried out even when nobody is logged
    // in.
    if (text.startsWith(QLatin1String("[CLOSE_")) || text.startsWith(QLatin1String("EXEC_ACTION;")))
        return m_host.ExecuteLinkCommand(text);
    if (!text.contains(QLatin1String("Journal"))) {
        // Module commands run in the casebook of the link's party.
        if (!m_party)
            return ecBusy;
        // My work, which has no patient, is the container of patient 0 and casebook type 0.
        const bool myWork = m_party->GetContainerType() == ContainerType::ctUser;
        TZVOpenJournalCommand journal;
        journal.SetJournalTypeID(myWork ? 0 : m_party->JournalTypeID());
        journal.SetPatientID(myWork ? 0 : m_party->Patient().ID());
        journal.SetRunDefaultMacro(false);
        text.prepend(journal.ToString());
    }
    return text.isEmpty() ? ecNothingDone : m_host.ExecuteLinkCommand(text);
}

void TZVINSConnect::HandleClientCount(int count)
{
    // A negative count asks for the state and is not a count, so m_lastClientCount keeps its
    // value.
    if (count < 0) {
        if (!ClientConnected())
            SendState();
        return;
    }
    // Fires on the step from 0 to 1. The counts 0, 1, 2, 1 call FirstClient once; a jump from 0 to
    // 2 does not call it.
    if (count == 1 && m_lastClientCount == 0)
        m_host.FirstClient();
    m_lastClientCount = count;
}

bool TZVINSConnect::HandleBusyState()
{
    return m_host.BusyState() != 0;
}

QByteArray TZVINSConnect::HandleFacadeCall(const QByteArray& request)
{
    const TZVFrameData* frameData = FrameData();
    // Missing frame data and a server name without an embedded endpoint end in the same exception.
    // The shared pointer keeps the endpoint alive while it handles the request.
    const std::shared_ptr<FacadeEndpoint> server = frameData ? EmbeddedFacadeEndpoint(frameData->ServerName()) : nullptr;
    if (!server)
        throw ELinkError("The client does not run on an embedded server.");
    return server->Handle(request);
}

// --- the callback object ---

bool TQorRemoteClient::CallerIsIntSrv()
{
    // message() is valid only while a D-Bus call is being delivered, so this belongs in the slots.
    // The bus itself fills in the sender's unique name.
    if (!m_link.IntSrvName().isEmpty() && message().service() == m_link.IntSrvName())
        return true;
    // After an error reply Qt ignores the slot's return value, so what the slots return on refusal
    // does not reach the caller.
    sendErrorReply(QLatin1String(intbus::kErrorRefused), QStringLiteral("Only the integration server drives the client."));
    return false;
}

int TQorRemoteClient::Execute(const QString& Command)
{
    if (!CallerIsIntSrv())
        return ecNothingDone;
    if (Command.size() > intbus::kMaxTextLength) {
        sendErrorReply(QLatin1String(intbus::kErrorRefused), QStringLiteral("The command is too long."));
        return ecInvalid;
    }
    try {
        return m_link.HandleExecute(Command);
    } catch (const std::exception& error) {
        // Exceptions must not pass through Qt's call dispatch, so the slot turns them into a D-Bus
        // error.
        sendErrorReply(QLatin1String(intbus::kErrorFailed), QString::fromUtf8(error.what()));
        return ecNothingDone;
    }
}

void TQorRemoteClient::ClientCount(int aCount)
{
    if (!CallerIsIntSrv())
        return;
    try {
        m_link.HandleClientCount(aCount);
    } catch (const std::exception& error) {
        sendErrorReply(QLatin1String(intbus::kErrorFailed), QString::fromUtf8(error.what()));
    }
}

bool TQorRemoteClient::BusyState()
{
    return CallerIsIntSrv() && m_link.HandleBusyState();
}

QByteArray TQorRemoteClient::FacadeCall(const QByteArray& Request)
{
    if (!CallerIsIntSrv())
        return {};
    if (Request.size() > intbus::kMaxFacadeRequestSize) {
        sendErrorReply(QLatin1String(intbus::kErrorRefused),
                       QStringLiteral("The facade request is larger than %1 bytes.").arg(intbus::kMaxFacadeRequestSize));
        return {};
    }
    try {
        QByteArray reply = m_link.HandleFacadeCall(Request);
        // The size is known only once the request has been carried out, so a reply refused here
        // does not mean that nothing happened at the server.
        if (reply.size() <= intbus::kMaxFacadeReplySize)
            return reply;
        sendErrorReply(QLatin1String(intbus::kErrorFailed),
                       QStringLiteral("The facade reply is larger than %1 bytes, more than the session bus carries.")
                           .arg(intbus::kMaxFacadeReplySize));
    } catch (const std::exception& error) {
        sendErrorReply(QLatin1String(intbus::kErrorFailed), QString::fromUtf8(error.what()));
    }
    return {};
}

} // namespace qor
