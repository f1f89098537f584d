#pragma once

#include <QDBusContext>
#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QDBusServiceWatcher;

namespace qor {

class TMainForm;
class TQorReportPlugin;

// Base of the integration server's bus objects: the caller, refusals and errors as bus errors.
class TIntSrvBusObject : public QObject, protected QDBusContext {
    Q_OBJECT

public:
    explicit TIntSrvBusObject(TMainForm& form, QObject* parent = nullptr) : QObject(parent), m_form(form) {}

protected:
    TMainForm& Form() { return m_form; }
    QString Caller() const;
    // Answers the caller with a refusal; false then.
    bool Refuse(const QString& text);
    // False (after the refusal) when the text is over the integration's size limit.
    bool CheckSize(const QString& text);
    // False (after the refusal) unless the caller is the subscribed client.
    bool CheckClient();
    // Runs work, answering a thrown error as a failure; the default value then.
    template <typename Result, typename Work>
    Result Guarded(Work work, Result failed = Result());
    // The caller's sink in event list 1 or 2.
    void ConnectSink(int list);
    void ReleaseSink(int list);

private:
    TMainForm& m_form;
};

// The object the client talks to.
class TQorMainServer final : public TIntSrvBusObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavlen.Qor.IQorMainServer")

public:
    using TIntSrvBusObject::TIntSrvBusObject;

public slots:
    int Execute(int ExtModuleID, const QString& Data);
    void SetState(const QString& State);
    void NewData(int ModuleID, int DataID);
    void ChangeData(int ModuleID, int DataID);
    void DeleteData(int ModuleID, int DataID);
    void Subscribe();
    void UnSubscribe();
    bool ClientConnected();
    QString GetMiniModuleString(int ExtModuleID);
    void NewData_WithData(int ModuleID, const QString& Data);
    QString IntSrvVersion();
    // The client's start: a main-server link left from an earlier run is cut.
    void ShutDown();

private:
    void PostDataEvent(const char* event, int moduleId, int dataId);
};

// The object outside programs and external modules fill templates and send commands through.
class TQorServer final : public TIntSrvBusObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavlen.Qor.IQorServer")

public:
    using TIntSrvBusObject::TIntSrvBusObject;

public slots:
    QString Parse(const QString& Template);
    int Execute(const QString& Command);
    bool QorBusyState();
    bool QorConnected();
    bool QorLoggedIn();
    // The programs external modules may start, read from the client's server.
    QStringList AllowedPrograms();
};

// The event objects: a program connects one sink (itself) and then receives the events as
// signals addressed to it; Release ends the connection, as does leaving the bus.
class TQorEvent final : public TIntSrvBusObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavlen.Qor.IQorEvent")

public:
    using TIntSrvBusObject::TIntSrvBusObject;

public slots:
    void Connect() { ConnectSink(1); }
    void Release() { ReleaseSink(1); }
};

class TQorEvent2 final : public TIntSrvBusObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavlen.Qor.IQorEvent2")

public:
    using TIntSrvBusObject::TIntSrvBusObject;

public slots:
    void Connect() { ConnectSink(2); }
    void Release() { ReleaseSink(2); }
};

// The report plug-in object: each calling program has one of its own (TQorReportPlugin) from its
// first call until it calls Release or leaves the bus. A query's rows travel in their CBOR wire
// form, empty when there are none.
class TQorReportPluginObject final : public TIntSrvBusObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavlen.Qor.IQorReportPlugin")

public:
    TQorReportPluginObject(TMainForm& form, const QDBusConnection& bus, QObject* parent = nullptr);
    ~TQorReportPluginObject() override;

public slots:
    QString Parse(const QString& Template);
    QByteArray ExecuteQuery(const QString& aGUID, const QString& aName, const QString& aParamList);
    // RetValue: the message's id; 0 when nothing was sent.
    int SendMessage(const QString& Body, int AddressID);
    void SaveCustomSetting(const QString& PluginReportID, const QString& CustomSetting);
    void Release();

private:
    TQorReportPlugin& CallersPlugin();
    void Forget(const QString& caller);

    std::map<QString, std::unique_ptr<TQorReportPlugin>> m_plugins;
    QDBusServiceWatcher* m_watcher;
};

// Puts the objects on the bus under the integration server's name; false when the name is taken.
bool RegisterIntSrvObjects(QDBusConnection& bus, TMainForm& form, QObject* owner);

} // namespace qor
