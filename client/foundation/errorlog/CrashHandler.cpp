#include "CrashHandler.h"

#include "Error.h"
#include "FailureReport.h"
#include "ZVError.h"

#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>

namespace qor {

namespace {

std::atomic<const ErrorReportContext*> g_context{nullptr};
QtMessageHandler g_previousMessageHandler = nullptr;

// Writes the crash report; a failure to write cannot be reported any more and is dropped.
void WriteCrashReport(const QString& failure) noexcept
{
    std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
    try {
        TZVError::WriteLog(CrashReportText(failure, g_context.load()));
    } catch (...) {
    }
}

QString DescribeCurrentException()
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return QStringLiteral("Terminated without an exception");
    try {
        std::rethrow_exception(current);
    } catch (const Exception& e) {
        return QStringLiteral("Unhandled exception: ") + e.Message();
    } catch (const std::exception& e) {
        return QStringLiteral("Unhandled exception: ") + QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unhandled exception of an unknown type");
    }
}

[[noreturn]] void OnTerminate() noexcept
{
    QString failure;
    try {
        failure = DescribeCurrentException();
    } catch (...) {
    }
    WriteCrashReport(failure);
    std::abort();
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg)
        WriteCrashReport(QStringLiteral("Fatal error: ") + message);
    if (g_previousMessageHandler)
        g_previousMessageHandler(type, context, message);
}

} // namespace

void InstallCrashHandler()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        std::set_terminate(OnTerminate);
        g_previousMessageHandler = qInstallMessageHandler(OnQtMessage);
    });
}

void ReportEscapedException() noexcept
{
    QString failure;
    try {
        failure = DescribeCurrentException();
    } catch (...) {
    }
    WriteCrashReport(failure);
    try {
        try {
            throw;
        } catch (const std::exception& error) {
            ShowActionFailure(error);
        } catch (...) {
            ShowActionFailure(Exception(failure));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The failure could not be shown: %s\n", error.what());
    } catch (...) {
    }
}

void SetCrashReportContext(const ErrorReportContext* context)
{
    g_context.store(context);
}

QString CrashReportText(const QString& failure, const ErrorReportContext* context)
{
    if (!context)
        return failure;
    return failure + QStringLiteral("\n\n") + TZVError::ReportText(*context);
}

} // namespace qor
