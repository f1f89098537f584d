/*
 * Checks, without needing a running bus, that a watch which cannot connect stays silent and that
 * the system bus address follows the environment variable or else the standard socket.
 */
#include "DesktopSessionLock.h"
#include "ScopedEnv.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace qor::test {
namespace {

TEST(DesktopSessionLockTest, WithoutABusNothingIsFollowedAndNothingAnnounced)
{
    QTemporaryDir folder;
    TDesktopSessionLock lock;
    QSignalSpy locked(&lock, &TDesktopSessionLock::Locked);
    QSignalSpy unlocked(&lock, &TDesktopSessionLock::Unlocked);

    // The path lies in a fresh, empty temporary folder, so no socket can be there and the
    // connection is bound to fail.
    EXPECT_FALSE(lock.Watch(QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("no-bus"))));
    // Queued events are delivered before counting, so a signal sent late would still reach the
    // spies.
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(lock.SessionPath().isEmpty());
    EXPECT_EQ(locked.count(), 0);
    EXPECT_EQ(unlocked.count(), 0);
}

TEST(DesktopSessionLockTest, TheSystemBusAddressComesFromTheEnvironmentElseTheStandardSocket)
{
    struct AddressCase {
        // Unset and set-but-empty are separate cases.
        std::optional<QByteArray> environment;
        const char* address;
    };
    const AddressCase cases[] = {
        {QByteArray("unix:path=/tmp/qor-test-bus"), "unix:path=/tmp/qor-test-bus"},
        {std::nullopt, "unix:path=/run/dbus/system_bus_socket"},
        {QByteArray(), "unix:path=/run/dbus/system_bus_socket"},
    };
    for (const AddressCase& addressCase : cases) {
        ScopedEnv environment("DBUS_SYSTEM_BUS_ADDRESS", addressCase.environment);
        EXPECT_EQ(SystemBusAddress(), addressCase.address) << addressCase.address;
    }
}

} // namespace
} // namespace qor::test
