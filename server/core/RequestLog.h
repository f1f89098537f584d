#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <chrono>

namespace qor {

// "qor.server.request": one line per facade call. "qor.server": the server's own failures.
Q_DECLARE_LOGGING_CATEGORY(lcFacadeRequests)
Q_DECLARE_LOGGING_CATEGORY(lcServer)

// What the request log keeps of a call: never an argument, a ticket or a result.
struct CallRecord {
    QString coClass; // empty until the request was read
    QString operation;
    int userId = 0;     // 0 without a session
    quint32 result = 0; // the HRESULT of an error reply, 0 for success
    std::chrono::milliseconds duration{0};
};

// "CoClass.Operation". Names that are not plain identifiers (a malformed request) are shown as
// "?", so the log holds nothing a caller typed.
QString FormatCallName(const CallRecord& record);
// "CoClass.Operation user=12 result=0x00000000 ms=3".
QString FormatCallRecord(const CallRecord& record);
void LogCall(const CallRecord& record);

} // namespace qor
