/*
 * Turns D-Bus calls into calls on the one TMainForm that the bus objects share. A slot first makes
 * the checks it needs, on text size or on the calling program, and then either posts the work or
 * runs it inside Guarded, which turns exceptions into error replies. The report plug-in object
 * also keeps state per caller, keyed by bus name and dropped on Release or when the program leaves
 * the bus. RegisterIntSrvObjects exports the objects and then claims the service name.
 */
#include "IntSrvObjects.h"

#include "IntegrationBus.h"
#include "DataSet.h"
#include "MainForm.h"
#include "QorReportPlugin.h"
#include "XmlError.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QUuid>

namespace qor {

// The sender's bus name, or an empty string for a direct call inside the process, where there is
// no message to read.
QString TIntSrvBusObject::Caller() const
{
    return calledFromDBus() ? message().service() : QString();
}

bool TIntSrvBusObject::Refuse(const QString& text)
{
    // sendErrorReply also suppresses the normal reply, so whatever the slot returns after a
    // refusal does not reach the caller.
    if (calledFromDBus())
        sendErrorReply(QLatin1String(intbus::kErrorRefused), text);
    return false;
}

bool TIntSrvBusObject::CheckSize(const QString& text)
{
    // A text of exactly kMaxTextLength passes; the length counts UTF-16 units, not bytes.
    return text.size() <= intbus::kMaxTextLength ||
           Refuse(QStringLiteral("The text is longer than %1 characters.").arg(intbus::kMaxTextLength));
}

bool TIntSrvBusObject::CheckClient()
{
    // The empty test is needed because without a subscribed client ClientName is empty too, and a
    // direct call would otherwise match it.
    return (!Caller().isEmpty() && Caller() == m_form.ClientName()) ||
           Refuse(QStringLiteral("Only the subscribed Qor client may call this."));
}

template <typename Result, typename Work>
Result TIntSrvBusObject::Guarded(Work work, Result failed)
{
    // The slots are run by Qt's event handling, which exceptions must not pass through, so they
    // end here. The value in failed matters only to a direct call; a bus caller gets the error.
    try {
        return work();
    } catch (const std::exception& error) {
        if (calledFromDBus())
            sendErrorReply(QLatin1String(intbus::kErrorFailed), QString::fromUtf8(error.what()));
        return failed;
    }
}

// A second sink of the caller on this object is refused as a connection point refuses it.
void TIntSrvBusObject::ConnectSink(int list)
{
    // Guarded needs a Result it can default and return, which void is not, so work without a
    // result returns a bool that nobody reads.
    Guarded<bool>([this, list] {
        // ECannotConnectError is a std::exception as well: without this inner catch, Guarded would
        // answer it with the general kErrorFailed. Other errors still go there.
        try {
            m_form.AddEventSink(Caller(), list);
        } catch (const ECannotConnectError& error) {
            if (calledFromDBus())
                sendErrorReply(QLatin1String(intbus::kErrorCannotConnect), QString::fromUtf8(error.what()));
        }
        return true;
    });
}

void TIntSrvBusObject::ReleaseSink(int list)
{
    m_form.RemoveEventSink(Caller(), list);
}

// --- QorMainServer ---

int TQorMainServer::Execute(int ExtModuleID, const QString& Data)
{
    // The work is only posted, so the 0 says nothing about its outcome; a later failure is
    // reported by TMainForm and not to this caller.
    if (CheckSize(Data))
        Form().PostExecute(ExtModuleID, Data);
    return 0;
}

void TQorMainServer::SetState(const QString& State)
{
    // The checks short-circuit, so a call that fails both still gets a single error reply.
    if (!CheckClient() || !CheckSize(State))
        return;
    // Handled during the call, not posted, so that the client gets malformed state text back as an
    // error.
    Guarded<bool>([this, &State] {
        Form().SetState(State);
        return true;
    });
}

// Takes the name of the signal the sinks will receive. It is not a slot, so it cannot be called
// over the bus.
void TQorMainServer::PostDataEvent(const char* event, int moduleId, int dataId)
{
    if (CheckClient())
        Form().PostDataEvent(QLatin1String(event), moduleId, dataId);
}

void TQorMainServer::NewData(int ModuleID, int DataID)
{
    PostDataEvent("OnNewData", ModuleID, DataID);
}

void TQorMainServer::ChangeData(int ModuleID, int DataID)
{
    PostDataEvent("OnChangeData", ModuleID, DataID);
}

void TQorMainServer::DeleteData(int ModuleID, int DataID)
{
    PostDataEvent("OnDeleteData", ModuleID, DataID);
}

void TQorMainServer::NewData_WithData(int ModuleID, const QString& Data)
{
    if (CheckClient() && CheckSize(Data))
        Form().PostNewDataWithData(ModuleID, Data);
}

void TQorMainServer::Subscribe()
{
    if (!Caller().isEmpty())
        Form().Subscribe(Caller());
}

void TQorMainServer::UnSubscribe()
{
    if (CheckClient())
        Form().UnSubscribe();
}

void TQorMainServer::ShutDown()
{
    // The caller is not compared with the held client name: a client that has restarted has a new
    // bus name and could not match it.
    Form().ShutDown();
}

bool TQorMainServer::ClientConnected()
{
    // Counts the event sinks of both lists; whether a client is subscribed plays no part.
    return Form().SinkCount() > 0;
}

QString TQorMainServer::GetMiniModuleString(int ExtModuleID)
{
    return Guarded<QString>([this, ExtModuleID] { return Form().GetMiniModuleString(ExtModuleID); });
}

QString TQorMainServer::IntSrvVersion()
{
    return IntegrationVersion();
}

// --- QorServer ---

QString TQorServer::Parse(const QString& Template)
{
    if (!CheckSize(Template))
        return QString();
    return Guarded<QString>([this, &Template] { return Form().Parse(Template); });
}

int TQorServer::Execute(const QString& Command)
{
    if (!CheckSize(Command))
        return -1;
    // Without a client, ExecuteCommand returns -1 as a normal answer; a client that cannot be
    // reached gives an error reply instead.
    return Guarded<int>([this, &Command] { return Form().ExecuteCommand(Command); }, -1);
}

bool TQorServer::QorBusyState()
{
    // Without a client this is answered with an error, not with false, because GetBusyState has to
    // ask the client.
    return Guarded<bool>([this] { return Form().GetBusyState(); });
}

bool TQorServer::QorConnected()
{
    return Form().IsQorConnected();
}

bool TQorServer::QorLoggedIn()
{
    return Form().IsQorLoggedIn();
}

QStringList TQorServer::AllowedPrograms()
{
    return Guarded<QStringList>([this] { return Form().AllowedPrograms(); });
}

// --- QorReportPlugin ---

namespace {

QUuid GuidArgument(const QString& text)
{
    // fromString gives a null id for malformed text but accepts a GUID without braces, hence the
    // second test.
    const QUuid guid = QUuid::fromString(text);
    if (guid.isNull() || !text.startsWith(u'{'))
        throw EIntSrvError("The id is not a GUID in braces.");
    return guid;
}

} // namespace

TQorReportPluginObject::TQorReportPluginObject(TMainForm& form, const QDBusConnection& bus, QObject* parent)
    : TIntSrvBusObject(form, parent),
      m_watcher(new QDBusServiceWatcher(QString(), bus, QDBusServiceWatcher::WatchForUnregistration, this))
{
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this, &TQorReportPluginObject::Forget);
}

// Defined here, where TQorReportPlugin is complete, because destroying the map deletes the
// plug-ins.
TQorReportPluginObject::~TQorReportPluginObject() = default;

TQorReportPlugin& TQorReportPluginObject::CallersPlugin()
{
    // The lookup adds an empty entry for a new caller. Direct calls share the entry under the
    // empty name, which has no bus name to watch. The returned reference is valid until Forget is
    // called for that name.
    std::unique_ptr<TQorReportPlugin>& plugin = m_plugins[Caller()];
    if (!plugin) {
        plugin = std::make_unique<TQorReportPlugin>(Form());
        if (!Caller().isEmpty())
            m_watcher->addWatchedService(Caller());
    }
    return *plugin;
}

void TQorReportPluginObject::Forget(const QString& caller)
{
    // Serves both Release and the watcher. A later call from the same program starts with a new
    // plug-in and a new watch.
    m_watcher->removeWatchedService(caller);
    m_plugins.erase(caller);
}

QString TQorReportPluginObject::Parse(const QString& Template)
{
    if (!CheckSize(Template))
        return QString();
    return Guarded<QString>([this, &Template] { return CallersPlugin().Parse(Template); });
}

QByteArray TQorReportPluginObject::ExecuteQuery(const QString& aGUID, const QString& aName, const QString& aParamList)
{
    if (!CheckSize(aName) || !CheckSize(aParamList))
        return QByteArray();
    return Guarded<QByteArray>([&] {
        // The id is parsed inside Guarded so that a bad one is answered as an error.
        const FacadeDataSet rows = CallersPlugin().ExecuteQuery(GuidArgument(aGUID), aName, aParamList);
        return rows ? rows->ToCbor(MarshalOptions::AllRecords) : QByteArray();
    });
}

int TQorReportPluginObject::SendMessage(const QString& Body, int AddressID)
{
    if (!CheckSize(Body))
        return 0;
    return Guarded<int>([&] { return CallersPlugin().SendMessage(Body, AddressID).value_or(0); });
}

void TQorReportPluginObject::SaveCustomSetting(const QString& PluginReportID, const QString& CustomSetting)
{
    if (!CheckSize(CustomSetting))
        return;
    Guarded<bool>([&] {
        CallersPlugin().SaveCustomSetting(GuidArgument(PluginReportID), CustomSetting);
        return true;
    });
}

void TQorReportPluginObject::Release()
{
    Forget(Caller());
}

bool RegisterIntSrvObjects(QDBusConnection& bus, TMainForm& form, QObject* owner)
{
    // Slots alone are exported, because TMainForm builds the event signals itself and addresses
    // them to single sinks.
    const auto options = QDBusConnection::ExportAllSlots;
    // The first failure stops the chain. The objects made until then stay children of owner, which
    // deletes them.
    bool registered = bus.registerObject(QLatin1String(intbus::kMainServerPath), new TQorMainServer(form, owner), options) &&
                      bus.registerObject(QLatin1String(intbus::kServerPath), new TQorServer(form, owner), options) &&
                      bus.registerObject(QLatin1String(intbus::kEventPath), new TQorEvent(form, owner), options) &&
                      bus.registerObject(QLatin1String(intbus::kEvent2Path), new TQorEvent2(form, owner), options) &&
                      bus.registerObject(QLatin1String(intbus::kReportPluginPath), new TQorReportPluginObject(form, bus, owner),
                                         options);
    // The name comes last, so a program that sees it appear finds all five objects in place.
    return registered && bus.registerService(QLatin1String(intbus::kIntSrvService));
}

} // namespace qor
