/*
 * Turns an external module's row into a call over D-Bus. Both public entry points take the same
 * path: fetch the row through the facade, resolve its class id to a bus service, then send the
 * template, and they stop as soon as a step yields nothing. Execute also fills the template from
 * the caller's data, and the version check for the runner comes before the template is sent. A
 * failed bus call becomes an EIntSrvError, which the version question absorbs and the run itself
 * lets through.
 */
#include "ModuleLaunch.h"

#include "DataSet.h"
#include "DialogService.h"
#include "FacadeProxy.h"
#include "IntSrvOperations.h"
#include "IntegrationBus.h"
#include "MainForm.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QRegularExpression>

namespace qor {

namespace {

void ShowLaunchMessage(const char* text)
{
    Dialogs().ShowMessage({QString(), QString::fromLatin1(text), MsgDlgType::mtInformation, mbOK});
}

// Whatever is not a normal reply, an error reply included, becomes an EIntSrvError with the
// reply's text, so callers read arguments() without checking the type. A normal reply may still
// carry no argument; callers use value(0), which then gives an empty string.
QDBusMessage CallModule(const QDBusConnection& bus, const QString& service, const QString& member, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, QLatin1String(intbus::kExtClientPath),
                                                       QLatin1String(intbus::kExtClientInterface), member);
    call.setArguments(arguments);
    const QDBusMessage reply = CallServingEvents(bus, call);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw EIntSrvError(reply.errorMessage().toStdString());
    return reply;
}

// Needs at least two parts joined by dots, none starting with a digit: "org.example.Module"
// passes, while "Module", a unique name such as ":1.9" and a class id in braces do not.
bool IsBusName(const QString& text)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*)+$"));
    return name.match(text).hasMatch();
}

} // namespace

QString ReplaceModuleData(const QString& templateText, const QString& data)
{
    QString result = templateText;
    for (const QString& line : data.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        // Only the first equals sign splits the line, so "NAME=a=b" puts in "a=b". A line without
        // one gets an empty key.
        const qsizetype equals = line.indexOf(u'=');
        QString key = equals < 0 ? QString() : line.left(equals);
        key.replace(u'<', QLatin1String("&lt;")).replace(u'>', QLatin1String("&gt;"));
        // QString::replace with an empty search text would insert the value around every
        // character, so a line such as "=x" must be passed over as well.
        if (!key.isEmpty())
            result.replace(key, line.mid(equals + 1));
    }
    return result;
}

void RunOnRunnerOfThisVersion(const std::function<QString()>& runnerVersion, const std::function<void()>& run)
{
    // Only the version question stands inside the try; an EIntSrvError thrown by run goes on to
    // the caller.
    bool sameVersion = false;
    try {
        sameVersion = runnerVersion() == IntegrationVersion();
    } catch (const EIntSrvError&) {
        // A runner that cannot tell its version is taken as one of another version.
    }
    if (!sameVersion) {
        ShowLaunchMessage(kWrongRunnerVersionMessage);
        return;
    }
    // A template the runner refuses or a run that fails is reported with the runner's own words.
    run();
}

TExtModuleLauncher::TExtModuleLauncher(QDBusConnection bus, QString ticket, QString facadeServer)
    : m_bus(std::move(bus)), m_ticket(std::move(ticket)), m_facadeServer(std::move(facadeServer))
{
}

bool TExtModuleLauncher::FetchRow(int extModuleId, ExtModuleRow& row) const
{
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call({m_facadeServer, m_ticket}, IntSrvFacade::GetExtModule, extModuleId);
    // A missing row is not reported here: both callers just return, the one with nothing and the
    // other with an empty string.
    if (rows->RecordCount() != 1)
        return false;
    rows->First();
    row.classId = rows->FieldByName(QStringLiteral("ClassID")).AsString();
    row.templateText = rows->FieldByName(QStringLiteral("Template")).AsString();
    return true;
}

// The runner's class id names the runner's service, started beside this program when it is not
// running; any other class id is the bus name of a module object already on the bus.
QString TExtModuleLauncher::ModuleService(const QString& classId) const
{
    if (classId.compare(QLatin1String(intbus::kExtCommonClassID), Qt::CaseInsensitive) == 0) {
        const QString service = QLatin1String(intbus::kExtCommonService);
        if (EnsureServiceRunning(m_bus, service, QLatin1String(intbus::kExtCommonProgram),
                                 {QLatin1String(intbus::kExitWhenUnusedOption)}))
            return service;
    } else if (IsBusName(classId) && m_bus.interface()->isServiceRegistered(classId).value()) {
        return classId;
    }
    // Reached when the runner's service could not be started, when the class id is no bus name,
    // and when no one on the bus owns that name.
    ShowLaunchMessage(kModuleNotInstalledMessage);
    return QString();
}

void TExtModuleLauncher::Execute(int extModuleId, const QString& data)
{
    ExtModuleRow row;
    if (!FetchRow(extModuleId, row))
        return;
    const QString service = ModuleService(row.classId);
    if (service.isEmpty())
        return;
    const QString templateText = data.isEmpty() ? row.templateText : ReplaceModuleData(row.templateText, data);
    if (row.classId != QLatin1String(intbus::kExtCommonClassID)) {
        CallModule(m_bus, service, QStringLiteral("Execute"), {templateText});
        return;
    }
    // The lambdas capture locals by reference, which holds because both are called before this
    // function returns.
    RunOnRunnerOfThisVersion(
        [&] { return CallModule(m_bus, service, QStringLiteral("ExtVersion"), {}).arguments().value(0).toString(); },
        [&] { CallModule(m_bus, service, QStringLiteral("Execute"), {templateText}); });
}

QString TExtModuleLauncher::GetMiniModuleString(int extModuleId)
{
    ExtModuleRow row;
    if (!FetchRow(extModuleId, row))
        return QString();
    const QString service = ModuleService(row.classId);
    if (service.isEmpty())
        return QString();
    return CallModule(m_bus, service, QStringLiteral("GetMiniModuleString"), {row.templateText}).arguments().value(0).toString();
}

} // namespace qor
