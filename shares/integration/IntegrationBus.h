#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QString>
#include <QStringList>

namespace qor {

// The names under which the integration programs meet on the user's session bus. Every
// integration interface numbers nothing: D-Bus calls go by member name.
namespace intbus {

// The integration server and its objects.
inline constexpr auto kIntSrvService = "org.kavlen.Qor.IntSrv";
inline constexpr auto kMainServerPath = "/QorMainServer";
inline constexpr auto kMainServerInterface = "org.kavlen.Qor.IQorMainServer";
inline constexpr auto kServerPath = "/QorServer";
inline constexpr auto kServerInterface = "org.kavlen.Qor.IQorServer";
inline constexpr auto kEventPath = "/QorEvent";
inline constexpr auto kEventInterface = "org.kavlen.Qor.IQorEvent";
inline constexpr auto kEventEventsInterface = "org.kavlen.Qor.IQorEventEvents";
inline constexpr auto kEvent2Path = "/QorEvent2";
inline constexpr auto kEvent2Interface = "org.kavlen.Qor.IQorEvent2";
inline constexpr auto kEventEvents2Interface = "org.kavlen.Qor.IQorEventEvents2";
// The report plug-in object: one per calling program, until it calls Release or leaves the bus.
inline constexpr auto kReportPluginPath = "/QorReportPlugin";
inline constexpr auto kReportPluginInterface = "org.kavlen.Qor.IQorReportPlugin";

// The client's callback object, on the client's own connection.
inline constexpr auto kMainClientPath = "/QorRemoteClient";
inline constexpr auto kMainClientInterface = "org.kavlen.Qor.IQorMainClient";

// The external-module runner: the module object of the scripting kind.
inline constexpr auto kExtCommonService = "org.kavlen.Qor.ExtCommon";
inline constexpr auto kExtClientPath = "/QorExtClientImpl";
inline constexpr auto kExtClientInterface = "org.kavlen.Qor.IQorExtClient";
// The class id module rows give for the runner.
inline constexpr auto kExtCommonClassID = "{A2252C08-AE4D-4482-9552-67EAC8C69E75}";

// The programs, looked for beside the program that starts them.
inline constexpr auto kIntSrvProgram = "qor-intsrv";
inline constexpr auto kExtCommonProgram = "qor-extcommon";

// Given to a program started for another: it ends when the one that started it has gone.
inline constexpr auto kExitWhenUnusedOption = "--exit-when-unused";

// Errors the integration programs answer with.
inline constexpr auto kErrorRefused = "org.kavlen.Qor.Error.Refused";
inline constexpr auto kErrorFailed = "org.kavlen.Qor.Error.Failed";
inline constexpr auto kErrorCannotConnect = "org.kavlen.Qor.Error.CannotConnect";

// The longest text any integration call takes (templates, states, commands, data).
inline constexpr qsizetype kMaxTextLength = 1024 * 1024;

// The client's embedded server as the integration server reaches it: the client's callback
// object answers FacadeCall (a facade request's bytes in, the reply's bytes out). A request holds
// at most 4 MiB: room for a text of kMaxTextLength characters in UTF-8 (at most 3 bytes each)
// and the call's other arguments. A reply holds at most 64 MiB, the most one D-Bus byte array
// carries.
inline constexpr auto kFacadeCallMember = "FacadeCall";
inline constexpr qsizetype kMaxFacadeRequestSize = 4 * 1024 * 1024;
inline constexpr qsizetype kMaxFacadeReplySize = 64 * 1024 * 1024;

// How long a call into another integration program may take; the runner's modules ask the
// user, so it is long.
inline constexpr int kCallTimeoutMSecs = 10 * 60 * 1000;
// How long a started program that still runs may take to come up on the bus; a loaded
// workstation may need long for it.
inline constexpr int kStartTimeoutMSecs = 60 * 1000;

} // namespace intbus

// The version text both integration programs and the client carry; they talk only when equal.
QString IntegrationVersion();

// Starts the program beside the running one when the service is not on the bus, and waits
// until it is, the program has ended or the time is up. True when the service is there.
bool EnsureServiceRunning(const QDBusConnection& bus, const QString& service, const QString& program,
                          const QStringList& arguments = {}, int timeoutMSecs = intbus::kStartTimeoutMSecs);

// Sends the call and waits for its reply with the event loop running, so calls that come back
// meanwhile are served. Every call of one integration program into another goes through here:
// QDBus::BlockWithGui of Qt 6.4 loses a reply that the bus thread takes in between its look at
// the reply and the start of its wait, and then waits for ever.
QDBusMessage CallServingEvents(const QDBusConnection& bus, const QDBusMessage& call,
                               int timeoutMSecs = intbus::kCallTimeoutMSecs);
// The reply of the pending call, waited for with the event loop running; at once when it has
// arrived already.
QDBusMessage WaitServingEvents(const QDBusPendingCall& pending);

} // namespace qor
