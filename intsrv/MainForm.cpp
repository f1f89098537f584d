/*
 * Holds the integration server's shared state: the subscribed client, its state text, the two sink
 * lists and the queued data. Work that needs no answer goes through Post to the event loop, while
 * questions to the client go through CallClient, which serves incoming calls while it waits. State
 * arrives by SetState and feeds Parse and the module calls, which take the server and ticket from
 * it. One bus watcher covers sinks and client alike, and ForgetSink cleans up after a program that
 * has left.
 */
#include "MainForm.h"

#include "DataPars.h"
#include "DialogService.h"
#include "FacadeProxy.h"
#include "FacadeSession.h"
#include "FunctionPars.h"
#include "IntegrationBus.h"
#include "ModuleLaunch.h"
#include "WebBrowserFacade.h"

#include <QDBusServiceWatcher>
#include <QDateTime>
#include <QLabel>
#include <QLoggingCategory>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcIntSrv, "qor.intsrv")

QLabel* NamedLabel(const char* name, QWidget* parent, QLayout* layout)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    layout->addWidget(label);
    return label;
}

} // namespace

TMainForm::TMainForm(QDBusConnection bus, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_createdMSecs(QDateTime::currentMSecsSinceEpoch())
{
    // Starts with no names; WatchSink adds those of the sinks and of the client.
    m_sinkWatcher = new QDBusServiceWatcher(QString(), m_bus, QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_sinkWatcher, &QDBusServiceWatcher::serviceUnregistered, this, &TMainForm::ForgetSink);
    SetClientCount(0);
    SetQorConnected(false);
}

// Defined here because deleting the window needs the complete QWidget type.
TMainForm::~TMainForm() = default;

void TMainForm::ShowWindow()
{
    // The window is built on first use, and until then the label pointers are null. The setters
    // therefore store their value first and touch a label only if it exists; the lines below the
    // block copy the stored values into the labels.
    if (!m_window) {
        m_window = std::make_unique<QWidget>();
        m_window->setObjectName(QStringLiteral("TMainForm"));
        m_window->setWindowTitle(QStringLiteral("Qor IntegrationServer"));
        auto* layout = new QVBoxLayout(m_window.get());
        m_lblNumClients = NamedLabel("lblNumClients", m_window.get(), layout);
        m_lblQorConnected = NamedLabel("lblQorConnected", m_window.get(), layout);
        m_lblError = NamedLabel("lblError", m_window.get(), layout);
        m_lblError->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    }
    m_lblNumClients->setText(ClientCountText());
    m_lblQorConnected->setText(QorConnectedText());
    m_lblError->setText(m_errorText);
    m_window->show();
}

QString TMainForm::ClientCountText() const
{
    return QStringLiteral("%1 Clients connected").arg(m_clientCount);
}

QString TMainForm::QorConnectedText() const
{
    return m_qorConnected ? QStringLiteral("Qor is connected") : QStringLiteral("Qor is not connected");
}

QString TMainForm::ErrorText() const
{
    return m_errorText;
}

void TMainForm::SetClientCount(int count)
{
    m_clientCount = count;
    if (m_lblNumClients)
        m_lblNumClients->setText(ClientCountText());
}

void TMainForm::SetQorConnected(bool connected)
{
    m_qorConnected = connected;
    if (m_lblQorConnected)
        m_lblQorConnected->setText(QorConnectedText());
}

void TMainForm::ShowNotice(const QString& text)
{
    m_errorText = text;
    if (m_lblError)
        m_lblError->setText(text);
}

// Posted work that failed: logged, shown in the window and in a message box, since the window
// is usually hidden.
void TMainForm::ReportError(const QString& text)
{
    qCWarning(lcIntSrv).noquote() << text;
    ShowNotice(text);
    Dialogs().ShowMessage({QString(), text, MsgDlgType::mtError, mbOK});
}

// --- the client ---

void TMainForm::Subscribe(const QString& clientName)
{
    m_clientName = clientName;
    // The watch is what ends the subscription of a client that leaves the bus without calling
    // UnSubscribe.
    if (!clientName.isEmpty())
        WatchSink(clientName);
    SetQorConnected(!clientName.isEmpty());
}

void TMainForm::UnSubscribe()
{
    // Forgotten before the signal, so that a receiver of ClientGone already finds no client and no
    // state.
    ForgetClient();
    emit ClientGone();
}

void TMainForm::ForgetClient()
{
    m_clientName.clear();
    // The state goes with its client: its ticket must not be used for modules once that client is
    // gone.
    m_state.Clear();
    SetQorConnected(false);
}

void TMainForm::ShutDown()
{
    // ClientGone is not emitted, unlike in UnSubscribe: the client is starting, not leaving.
    ForgetClient();
}

void TMainForm::SetState(const QString& text)
{
    // Malformed text throws here, before any sink is told of a change.
    m_state.SetState(text);
    FanOut(QStringLiteral("OnStateChange"), {}, {});
}

QString TMainForm::GetStateText()
{
    // The client answers the request by calling SetState, so the text is read again afterwards. It
    // can still be empty if the client sent none.
    if (m_state.StateText().isEmpty())
        RequestState();
    return m_state.StateText();
}

// Makes a blocking call to the client and throws EIntSrvError when there is no client or no proper
// reply. Because other calls are served during the wait, the client name, the state and the sink
// lists may have changed on return; callers should not hold references into them across this call.
QDBusMessage TMainForm::CallClient(const QString& member, const QVariantList& arguments)
{
    if (m_clientName.isEmpty())
        throw EIntSrvError("Qor is not connected.");
    QDBusMessage call = QDBusMessage::createMethodCall(m_clientName, QLatin1String(intbus::kMainClientPath),
                                                       QLatin1String(intbus::kMainClientInterface), member);
    call.setArguments(arguments);
    // Calls that come back from the client meanwhile (its state) are served while waiting.
    const QDBusMessage reply = CallServingEvents(m_bus, call);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw EIntSrvError(QStringLiteral("The client did not answer %1: %2").arg(member, reply.errorMessage()).toStdString());
    return reply;
}

void TMainForm::RequestState()
{
    // The reply is not used: the state comes in through SetState while CallClient is still
    // waiting.
    CallClient(QStringLiteral("ClientCount"), {-1});
}

int TMainForm::ExecuteCommand(const QString& command)
{
    if (m_clientName.isEmpty())
        return -1;
    // value(0) keeps a reply without arguments from reading past the end of the list; it then
    // counts as 0, and as false in GetBusyState.
    return CallClient(QStringLiteral("Execute"), {command}).arguments().value(0).toInt();
}

bool TMainForm::GetBusyState()
{
    return CallClient(QStringLiteral("BusyState"), {}).arguments().value(0).toBool();
}

// --- data queue and posted work ---

quint16 TMainForm::QueueData(const QString& text)
{
    // The id is the object's age in milliseconds cut to 16 bits: at 70000 ms it is 70000 - 65536 =
    // 4464.
    const auto id = quint16(QDateTime::currentMSecsSinceEpoch() - m_createdMSecs);
    m_dataQueue.append({text, id});
    return id;
}

QString TMainForm::TakeData(quint16 id)
{
    QString data;
    // The index moves on only when nothing was taken, since takeAt shifts the next entry into the
    // current place. An id that is not queued gives an empty string.
    for (qsizetype index = 0; index < m_dataQueue.size();) {
        if (m_dataQueue[index].id == id) {
            data = m_dataQueue.takeAt(index).data;
        } else {
            ++index;
        }
    }
    return data;
}

// Runs work on a later turn of the event loop, after the posting call has returned, so work must
// capture by value. With this object as the timer's context, work still pending when it is
// destroyed is dropped.
template <typename Work>
void TMainForm::Post(Work work)
{
    QTimer::singleShot(0, this, [this, work] {
        // No caller is left to answer and the exception must not reach the event loop, so it is
        // reported here. PostedWorkDone follows a failure as well.
        try {
            work();
        } catch (const std::exception& error) {
            ReportError(QString::fromUtf8(error.what()));
        }
        emit PostedWorkDone();
    });
}

void TMainForm::PostExecute(int extModuleId, const QString& data)
{
    // Empty data skips the queue, as there is nothing to hand over.
    if (data.isEmpty()) {
        Post([this, extModuleId] { ExecuteModule(extModuleId, QString()); });
        return;
    }
    const quint16 id = QueueData(data);
    // TakeData runs before ExecuteModule starts, so the text has left the queue even if the launch
    // throws.
    Post([this, extModuleId, id] { ExecuteModule(extModuleId, TakeData(id)); });
}

void TMainForm::PostDataEvent(const QString& event, int moduleId, int dataId)
{
    // The two lists get different arguments: module 7 with data 42 is sent as 7 to list 1 and as
    // 7, 42 to list 2.
    Post([this, event, moduleId, dataId] { FanOut(event, {moduleId}, {moduleId, dataId}); });
}

void TMainForm::PostNewDataWithData(int moduleId, const QString& data)
{
    const quint16 id = QueueData(data);
    Post([this, moduleId, id] {
        // Taken once and then sent to both lists, because TakeData removes the entry.
        const QString text = TakeData(id);
        FanOut(QStringLiteral("OnNewData_WithData"), {moduleId, text}, {moduleId, text});
    });
}

// Each sink gets the signal addressed to it alone; a sink that has gone is skipped.
void TMainForm::FanOut(const QString& member, const QVariantList& arguments1, const QVariantList& arguments2)
{
    const auto send = [this, &member](const QStringList& sinks, const char* path, const char* interface,
                                      const QVariantList& arguments) {
        // Loops over a copy, so a change to the sink list during sending cannot upset the
        // iteration.
        for (const QString& sink : QStringList(sinks)) {
            QDBusMessage signal = QDBusMessage::createTargetedSignal(sink, QLatin1String(path), QLatin1String(interface), member);
            signal.setArguments(arguments);
            // send does not wait for the receiver, so a slow sink does not hold up the others.
            m_bus.send(signal);
        }
    };
    send(m_sinks1, intbus::kEventPath, intbus::kEventEventsInterface, arguments1);
    send(m_sinks2, intbus::kEvent2Path, intbus::kEventEvents2Interface, arguments2);
}

// --- sinks ---

void TMainForm::AddEventSink(const QString& sinkName, int list)
{
    QStringList& sinks = list == 1 ? m_sinks1 : m_sinks2;
    // The check covers one list only: the same program may hold a sink in each.
    if (sinks.contains(sinkName))
        throw ECannotConnectError("A sink is connected to this event object already.");
    sinks.append(sinkName);
    WatchSink(sinkName);
    // For list 1 this counts that list alone, for list 2 both lists. With two sinks in list 1 and
    // one in list 2, a new sink in list 1 gives 3 and a new one in list 2 gives 4.
    const int count = list == 1 ? int(m_sinks1.size()) : SinkCount();
    SetClientCount(count);
    // The client is told last, with a count computed beforehand, because the lists may change
    // while CallClient waits. The new sink is already listed and watched by then.
    if (!m_clientName.isEmpty())
        CallClient(QStringLiteral("ClientCount"), {count});
}

void TMainForm::RemoveEventSink(const QString& sinkName, int list)
{
    QStringList& sinks = list == 1 ? m_sinks1 : m_sinks2;
    // A name that is not listed changes nothing. The watch stays, since the program may still have
    // a sink in the other list or be the client.
    sinks.removeAll(sinkName);
    SetClientCount(list == 1 ? int(m_sinks1.size()) : SinkCount());
}

void TMainForm::WatchSink(const QString& sinkName)
{
    // A program can be a sink in both lists and the client too; its name is watched once for all
    // these roles, so ForgetSink has to check each of them.
    if (!m_sinkWatcher->watchedServices().contains(sinkName))
        m_sinkWatcher->addWatchedService(sinkName);
}

// A program that left the bus takes its event objects with it; the client that left is no
// longer subscribed.
void TMainForm::ForgetSink(const QString& sinkName)
{
    // Ended first, and only here: the program has left, so none of its roles needs the watch any
    // longer.
    m_sinkWatcher->removeWatchedService(sinkName);
    if (m_sinks1.contains(sinkName))
        RemoveEventSink(sinkName, 1);
    if (m_sinks2.contains(sinkName))
        RemoveEventSink(sinkName, 2);
    if (sinkName == m_clientName)
        UnSubscribe();
}

// --- templates and modules ---

QString TMainForm::Parse(const QString& templateText, bool withVersion)
{
    // Function markup is hidden while the data tags are filled in and is handled last, so that
    // functions work on the filled text.
    QString text = HideFunctionMarkup(templateText);
    TdaDataPars resolver;
    if (withVersion)
        resolver.OnGetVersion = [] { return IntegrationVersion(); };
    QString result = text;
    // The state is needed only for data tags. A template without them is handled even with no
    // client, whereas one with them makes GetStateText throw if there is none.
    if (text.contains(QLatin1String("<#"))) {
        resolver.OnNotice = [this](const QString& notice) { ShowNotice(notice); };
        // If the state is not accepted, the caller gets its template back as it came, with the
        // function markup unhandled too.
        if (!resolver.LoadState(GetStateText()))
            return templateText;
        result = resolver.Parse(text);
    }
    return TFunctionPars().Parse(result);
}

namespace {

// The ticket and facade server of the held state; EIntSrvError without an accepted state.
FacadeSession SessionOf(const QString& stateText)
{
    // Loads the state anew on each call, so the session follows the client's latest ticket and
    // server.
    TdaDataPars state;
    if (stateText.isEmpty() || !state.LoadState(stateText))
        throw EIntSrvError("Qor has sent no state: external modules cannot run.");
    return {state.Facade(), state.Ticket()};
}

TExtModuleLauncher LauncherOf(const QDBusConnection& bus, const QString& stateText)
{
    const FacadeSession session = SessionOf(stateText);
    // Mind the order: FacadeSession is filled with the server first, while the launcher takes the
    // ticket first.
    return TExtModuleLauncher(bus, session.ticket, session.serverName);
}

} // namespace

void TMainForm::ExecuteModule(int extModuleId, const QString& data)
{
    // Uses only the state already held and does not ask the client for one. Without it SessionOf
    // throws, and as this runs as posted work the error ends in ReportError.
    LauncherOf(m_bus, m_state.StateText()).Execute(extModuleId, data);
}

QStringList TMainForm::AllowedPrograms()
{
    // The facade answers with one text, a program per line. Blank lines are skipped, so two paths
    // with an empty line between them give two entries.
    return FacadeProxy::Call(SessionOf(m_state.StateText()), WebBrowserFacade::GetAllowedPrograms)
        .split(u'\n', Qt::SkipEmptyParts);
}

QString TMainForm::GetMiniModuleString(int extModuleId)
{
    // Runs within the caller's own request, so a missing state goes back to that caller as an
    // error.
    return LauncherOf(m_bus, m_state.StateText()).GetMiniModuleString(extModuleId);
}

} // namespace qor
