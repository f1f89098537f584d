/*
 * Checks that reading and writing the clipboard report an error when the process has no
 * application object, while asking for a format just answers false.
 */
#include "ApiClipboard.h"

#include <QBuffer>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

TEST(ClipboardWithoutApplicationTest, TheClipboardCannotBeOpened)
{
    // Must run in a process that creates no application; with one, the calls below would test
    // something else.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"put", [] { ClipboardPutData(QStringLiteral("text/plain"), "data", true); }},
        {"get", [&buffer] { ClipboardGetData(QStringLiteral("text/plain"), &buffer); }},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // Unlike FAIL, this lets the loop go on to the next call.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EclipboardError& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("APIClipboard: could not open the clipboard.\r\nSystem error code: 0\r\n"
                                                      "System error message: no GUI application object"))
                << c.name;
        }
    }
    EXPECT_FALSE(ClipboardHasFormat(QStringLiteral("text/plain")));
}

} // namespace
} // namespace qor
