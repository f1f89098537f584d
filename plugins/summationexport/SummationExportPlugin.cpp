// The demo summation export plug-in, interface version 3.1: one form, "Summation export". The
// period summation runs it with its TrSummationID as the run parameter, which the host passes as
// the form's index.

#include "IntSrvBusCalls.h"
#include "ReportPluginAbi.h"
#include "SummationExportForm.h"
#include "TextBuffer.h"

#include <QPointer>

// C linkage keeps the names unmangled, so they can be looked up by name in the library, and
// default visibility exports them even when the rest is built hidden.
#define QOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Sent with each query as the plug-in's identity, so it has to be the one the server's catalogue
// lists the queries under.
const auto kGuid = QStringLiteral("{7D3E2A91-4C6B-4F0E-8B52-1E9A6C3D5F27}");

// The one live form. The QPointer turns null when the host deletes the form through its parent, so
// a later delete here does nothing instead of freeing it twice.
QPointer<SummationExportForm>& Form()
{
    static QPointer<SummationExportForm> form;
    return form;
}

} // namespace

QOR_EXPORT void Version(std::int32_t* major, std::int32_t* minor)
{
    *major = 3;
    *minor = 1;
}

QOR_EXPORT QWidget* GetWinHandle_3(QWidget* parent, QWidget*, std::int32_t trSummationId)
{
    // Only one form is tracked, so the previous one goes before its pointer is overwritten.
    delete Form();
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Each callback holds its own copy of the connection, so they outlast this function.
    Form() = new SummationExportForm(parent, trSummationId, qor::IntSrvPluginQuery(bus, kGuid), qor::IntSrvClientCommand(bus));
    return Form();
}

// The index is ignored, because there is a single form; a call without a form does nothing.
QOR_EXPORT void UnLoadForm_2(std::int32_t)
{
    delete Form();
}

QOR_EXPORT QorBool GetGUID_3(std::int32_t, char16_t* buffer, std::int32_t* size)
{
    return qor::AnswerPluginText(kGuid, buffer, size);
}

QOR_EXPORT QorBool GetRunParamInfo_3(char16_t* buffer, std::int32_t* size)
{
    return qor::AnswerPluginText(QStringLiteral("Summation export=0"), buffer, size);
}

QOR_EXPORT QorBool GetFormInfo_3(std::int32_t, char16_t* buffer, std::int32_t* size)
{
    // One name=value pair to a line, with breaks between the lines but none after the last.
    return qor::AnswerPluginText(QStringList{QStringLiteral("GUID=") + kGuid, QStringLiteral("Name=Summation export"),
                                             QStringLiteral("Version=3.1"),
                                             QStringLiteral("Description=Writes a period summation's bank file, one "
                                                            "line per payment type, and hands it to the economy "
                                                            "module.")}
                                     .join(QStringLiteral("\r\n")),
                                 buffer, size);
}
