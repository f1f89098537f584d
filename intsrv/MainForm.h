#pragma once

#include "ZVState.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <stdexcept>

class QLabel;
class QWidget;
class QDBusServiceWatcher;

namespace qor {

// A failure the integration server answers its caller with.
class EIntSrvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A program connecting a second sink to one event object.
class ECannotConnectError : public EIntSrvError {
public:
    using EIntSrvError::EIntSrvError;
};

// The integration server's core: the one subscribed client (a bus name with its callback object),
// the client's state, the connected event sinks (bus names) and the queue of data texts. Calls
// that the client only posts are handled on the next turn of the event loop.
class TMainForm : public QObject {
    Q_OBJECT

public:
    explicit TMainForm(QDBusConnection bus, QObject* parent = nullptr);
    ~TMainForm() override;

    // The window with the three labels, shown by "-s".
    void ShowWindow();
    QString ClientCountText() const;
    QString QorConnectedText() const;
    QString ErrorText() const;

    // --- the client ---
    void Subscribe(const QString& clientName);
    void UnSubscribe();
    // Forgets the subscribed client as if it had never subscribed (the client's restart).
    void ShutDown();
    const QString& ClientName() const { return m_clientName; }
    bool IsQorConnected() const { return !m_clientName.isEmpty(); }
    bool IsQorLoggedIn() const { return IsQorConnected() && m_state.HasDocument(); }

    // Stores and binds the state and fans OnStateChange out; XmlError for malformed text.
    void SetState(const QString& text);
    // The state text, asked of the client first when none is held.
    QString GetStateText();
    // The subscribed client's answer to the command; -1 without a client. EIntSrvError when the
    // client cannot be reached.
    int ExecuteCommand(const QString& command);
    bool GetBusyState();

    // --- posted work ---
    void PostExecute(int extModuleId, const QString& data);
    void PostDataEvent(const QString& event, int moduleId, int dataId);
    void PostNewDataWithData(int moduleId, const QString& data);

    // --- event sinks: list 1 gets module ids, list 2 module and data ids ---
    // ECannotConnectError when the bus name holds a sink in that list already; EIntSrvError when
    // the subscribed client cannot be told the new count.
    void AddEventSink(const QString& sinkName, int list);
    void RemoveEventSink(const QString& sinkName, int list);
    int SinkCount() const { return int(m_sinks1.size() + m_sinks2.size()); }

    void ShowNotice(const QString& text);
    // The filled template: variables of the client's state, then the function markup. With
    // withVersion false the tag INTSRVVER gives "No version".
    QString Parse(const QString& templateText, bool withVersion = true);
    QString GetMiniModuleString(int extModuleId);
    // The programs the client's server lets external modules start (the console's "Allowed
    // programs"), each an absolute path; EIntSrvError without an accepted state.
    QStringList AllowedPrograms();

signals:
    // After each handled posted message, for whoever watches the server's work (tests, logs).
    void PostedWorkDone();
    // The subscribed client unsubscribed or left the bus.
    void ClientGone();

private:
    struct DataMsg {
        QString data;
        quint16 id = 0;
    };

    void ForgetClient();
    void SetClientCount(int count);
    void SetQorConnected(bool connected);
    void RequestState();
    QDBusMessage CallClient(const QString& member, const QVariantList& arguments);
    void FanOut(const QString& member, const QVariantList& arguments1, const QVariantList& arguments2);
    quint16 QueueData(const QString& text);
    QString TakeData(quint16 id);
    void ExecuteModule(int extModuleId, const QString& data);
    void ReportError(const QString& text);
    void WatchSink(const QString& sinkName);
    void ForgetSink(const QString& sinkName);
    template <typename Work>
    void Post(Work work);

    QDBusConnection m_bus;
    QString m_clientName;
    TZVState m_state;
    QStringList m_sinks1;
    QStringList m_sinks2;
    QList<DataMsg> m_dataQueue;
    qint64 m_createdMSecs = 0;
    int m_clientCount = 0;
    bool m_qorConnected = false;
    QString m_errorText = QStringLiteral("...");
    QDBusServiceWatcher* m_sinkWatcher = nullptr;
    std::unique_ptr<QWidget> m_window;
    QLabel* m_lblNumClients = nullptr;
    QLabel* m_lblQorConnected = nullptr;
    QLabel* m_lblError = nullptr;
};

} // namespace qor
