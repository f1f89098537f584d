/*
 * Turns handler calls into text that tests can compare with plain strings. Each handler override
 * formats its arguments and passes them to Record, which appends one line to calls, while
 * DoBusMessage writes to a list of its own. The BusTest helpers put a message on the fixture's bus
 * and then make the bus process it within the test, with no event loop running.
 */
#include "BusTestSupport.h"

#include "WinMessages.h"

#include <QCoreApplication>

namespace qor::test {

// Gives the module's number in decimal, the form the expected strings use, such as 2 for
// miDiagnose.
QString Id(TModuleID id)
{
    return QString::number(ModuleIDToInt(id));
}

namespace {

// Prints the address in decimal without reading through it, so a test may pass a plain number as a
// pointer: an lParam of 7 comes out as "7".
QString Pointer(const void* pointer)
{
    return QString::number(quintptr(pointer));
}

} // namespace

void RecordingClient::Record(const char* name, const QStringList& args)
{
    // Both values go into one arg() call, so a percent sign in the arguments is not taken for a
    // placeholder. Without arguments the result is still "Name()", for example "DoPartyClosed()".
    calls.append(QStringLiteral("%1(%2)").arg(QLatin1String(name), args.join(QLatin1Char(','))));
}

void RecordingClient::DoWorkForChanged(const TZVParty* party)
{
    Record("DoWorkForChanged", {Pointer(party)});
}
void RecordingClient::DoDataRowChanged(TModuleID sender, int dataRowID)
{
    Record("DoDataRowChanged", {Id(sender), QString::number(dataRowID)});
}
void RecordingClient::DoModuleNotify(int value)
{
    Record("DoModuleNotify", {QString::number(value)});
}
void RecordingClient::DoModuleNotifyAll(int value)
{
    Record("DoModuleNotifyAll", {QString::number(value)});
}
void RecordingClient::DoDataRowSigned(TModuleID sender, int dataRowID)
{
    Record("DoDataRowSigned", {Id(sender), QString::number(dataRowID)});
}
void RecordingClient::DoDataRowAdded(TModuleID sender, int dataRowID)
{
    Record("DoDataRowAdded", {Id(sender), QString::number(dataRowID)});
}
void RecordingClient::DoDataRowDeleted(TModuleID sender, int dataRowID)
{
    Record("DoDataRowDeleted", {Id(sender), QString::number(dataRowID)});
}
void RecordingClient::DoPartyActivated(const TZVParty* party)
{
    Record("DoPartyActivated", {Pointer(party)});
}
void RecordingClient::DoLinkClipboardChanged()
{
    Record("DoLinkClipboardChanged");
}
void RecordingClient::DoStyleChanged(TModuleID moduleID)
{
    Record("DoStyleChanged", {Id(moduleID)});
}
void RecordingClient::DoFramesetShown()
{
    Record("DoFramesetShown");
}
void RecordingClient::DoPartyClosed()
{
    Record("DoPartyClosed");
}
void RecordingClient::DoDataDateChanged(const TZVParty* party)
{
    Record("DoDataDateChanged", {Pointer(party)});
}
void RecordingClient::OnNotifyCode(TModuleID sender, int code)
{
    Record("OnNotifyCode", {Id(sender), QString::number(code)});
}
void RecordingClient::DoCopyToFrame(QObject* focusedControl)
{
    Record("DoCopyToFrame", {Pointer(focusedControl)});
}
void RecordingClient::DoPasteToFrame(QObject* focusedControl)
{
    Record("DoPasteToFrame", {Pointer(focusedControl)});
}
void RecordingClient::DoCutToFrame(QObject* focusedControl)
{
    Record("DoCutToFrame", {Pointer(focusedControl)});
}
void RecordingClient::DoPartyFilterChanged()
{
    Record("DoPartyFilterChanged");
}
void RecordingClient::OnIntSrvPartyChanged(int journalTypeID)
{
    Record("OnIntSrvPartyChanged", {QString::number(journalTypeID)});
}
void RecordingClient::DoBusMessage(uint msgNumber, TModuleID sender, qintptr lParam)
{
    // Number, sender and raw lParam: message 1038 from module 4 with 7 becomes "1038:4:7". Keeping
    // it out of calls lets a test compare calls with the specific handlers alone.
    busMessages.append(QStringLiteral("%1:%2:%3").arg(msgNumber).arg(Id(sender)).arg(lParam));
}

void BusTest::Drain()
{
    // Sends only the events queued for this bus, in post order, before it returns.
    QCoreApplication::sendPostedEvents(&bus);
}

void BusTest::PostExternal(uint msg, TModuleID sender, qintptr lParam)
{
    // Goes through Post, which records no poster, so an endpoint of the sender's own module does
    // not count as the one that posted it.
    bus.Post(msg, ModuleIDToInt(sender), lParam);
}

} // namespace qor::test
