#pragma once

#include "ExternalCommand.h"
#include "IntegrationBus.h"
#include "LinkSession.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

namespace qor {

class TZVParty;

// What the link needs of the main window: carrying out translated commands, the casebook test,
// the busy code (0 free, 2 a modal dialog or no container, 6 a macro running) and the first
// event client.
class ILinkHost {
public:
    virtual ~ILinkHost() = default;
    virtual int ExecuteLinkCommand(const QString& text) = 0;
    virtual int TryJournal(const QString& text) = 0;
    virtual int BusyState() = 0;
    virtual void FirstClient() = 0;
    virtual TExternalCommandLookups Lookups() = 0;
};

inline constexpr auto kWrongIntSrvVersionMessage = "Wrong version of QorIntSrv.exe";
inline constexpr auto kIntSrvNotStartedMessage = "Could not install the remote server";

// The client's link to the integration server on the session bus: subscribes the client's
// callback object, keeps the server told of the client's state and data events, runs external
// modules and carries out the commands that arrive, through the external command language.
class TZVINSConnect : public QObject {
    Q_OBJECT

public:
    enum class TLinkState : quint8 { Idle = 0, Close = 1 };
    enum class TLinkAction : quint8 { Idle = 0, Close = 1, New = 2 };

    // serverProgram: the integration server's program, a name beside the client or a path.
    TZVINSConnect(QDBusConnection bus, ILinkHost& host, QObject* parent = nullptr,
                  const QString& serverProgram = QLatin1String(intbus::kIntSrvProgram));
    ~TZVINSConnect() override;

    // Cuts a main-server link left from an earlier run, then connects (starting the integration
    // server beside the client when it does not run). Without the program nothing happens; a
    // program that does not come up on the bus is reported.
    void Start();
    bool IsConnected() const { return m_connected; }

    TLinkState State = TLinkState::Idle;
    TLinkAction Action = TLinkAction::Idle;

    // The party whose state is reported; nullptr while nobody is logged in. A failing server
    // drops the link.
    void SetParty(const TZVParty* party);
    // A party about to be freed is reported no more; nothing is sent.
    void ForgetParty(const TZVParty* party)
    {
        if (m_party == party)
            m_party = nullptr;
    }
    void SendState();
    // Links first when not linked; then the state goes to the integration server.
    void ConnectOrSendState();
    // Throws when the integration server fails.
    void ExecuteExtModule(int extModuleId, const QString& data);
    QString GetMiniModuleString(int extModuleId);
    // The bus messages 1038, 1042, 1043 (module id, row id) and 1058 (module id, text).
    void ForwardDataMessage(uint msg, int moduleId, const QString& data, int dataId);

    // The unique bus name of the integration server the client subscribed to; empty while unlinked.
    const QString& IntSrvName() const { return m_intSrvName; }

    // The callback object's calls.
    int HandleExecute(const QString& command);
    void HandleClientCount(int count);
    bool HandleBusyState();
    // The reply of the embedded server the client's session runs on to a request the integration
    // server passes on; throws when the client runs on no embedded server.
    QByteArray HandleFacadeCall(const QByteArray& request);

private:
    bool Connect();
    QDBusMessage CallServer(const QString& member, const QVariantList& arguments = {});
    bool ClientConnected();
    void Drop();

    QDBusConnection m_bus;
    ILinkHost& m_host;
    QString m_serverProgram;
    QString m_intSrvName;
    const TZVParty* m_party = nullptr;
    TZVLinkSession m_linkSession;
    bool m_connected = false;
    bool m_objectRegistered = false;
    int m_lastClientCount = 0;
};

// The client's callback object on the bus; it answers only the integration server it subscribed to.
class TQorRemoteClient final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavlen.Qor.IQorMainClient")

public:
    explicit TQorRemoteClient(TZVINSConnect& link) : QObject(&link), m_link(link) {}

public slots:
    int Execute(const QString& Command);
    void ClientCount(int aCount);
    bool BusyState();
    // A facade request for the client's embedded server; at most intbus::kMaxFacadeRequestSize
    // bytes, the reply at most intbus::kMaxFacadeReplySize.
    QByteArray FacadeCall(const QByteArray& Request);

private:
    bool CallerIsIntSrv();

    TZVINSConnect& m_link;
};

} // namespace qor
