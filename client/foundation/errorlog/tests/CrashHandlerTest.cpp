#include "CrashHandler.h"

#include "Error.h"
#include "ErrorLogFixture.h"
#include "ZVError.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>

using namespace qor;
using qor::test::ErrorLogFixture;
using qor::test::FakeReportContext;

namespace {

// Death tests fork without re-running the program, so the child writes into this test's log.
class CrashHandlerTest : public ErrorLogFixture {
protected:
    CrashHandlerTest() { GTEST_FLAG_SET(death_test_style, "fast"); }

    FakeReportContext context;
};

TEST_F(CrashHandlerTest, UnhandledExceptionWritesTheReportBeforeTheEnd)
{
    EXPECT_DEATH(
        {
            InstallCrashHandler();
            SetCrashReportContext(&context);
            try {
                throw Exception(QStringLiteral("Journal index lost"));
            } catch (...) {
                std::terminate();
            }
        },
        "Unhandled exception: Journal index lost");

    EXPECT_EQ(LoggedTexts(),
              QStringList(QStringLiteral("Unhandled exception: Journal index lost\n\n") + TZVError::ReportText(context)));
}

TEST_F(CrashHandlerTest, QtFatalMessageWritesTheReportBeforeTheEnd)
{
    EXPECT_DEATH(
        {
            InstallCrashHandler();
            SetCrashReportContext(&context);
            qFatal("backend %s", "lost");
        },
        "backend lost");

    EXPECT_EQ(LoggedTexts(), QStringList(QStringLiteral("Fatal error: backend lost\n\n") + TZVError::ReportText(context)));
}

TEST_F(CrashHandlerTest, BeforeLoginOnlyTheFailureIsWritten)
{
    EXPECT_DEATH(
        {
            InstallCrashHandler();
            SetCrashReportContext(nullptr);
            std::terminate();
        },
        "Terminated without an exception");

    EXPECT_EQ(LoggedTexts(), QStringList(QStringLiteral("Terminated without an exception")));
}

TEST_F(CrashHandlerTest, OrdinaryQtMessagesWriteNothing)
{
    EXPECT_EXIT(
        {
            InstallCrashHandler();
            qWarning("only a warning");
            qCritical("a critical message");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "only a warning");

    EXPECT_FALSE(QFileInfo::exists(Log().Path()));
}

} // namespace
