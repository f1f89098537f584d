// Runs in a program of its own: it uses up every registered message number of the process.
#include "Error.h"
#include "WinMessages.h"

#include <gtest/gtest.h>

using namespace qor;

TEST(RegisterWindowMessage, NumbersRunFrom0xC000To0xFFFFThenNameIsRefused)
{
    for (uint expected = 0xC000; expected <= 0xFFFF; ++expected)
        ASSERT_EQ(RegisterWindowMessage(QStringLiteral("Message%1").arg(expected)), expected);

    EXPECT_THROW(RegisterWindowMessage(QStringLiteral("OneTooMany")), Exception);
    EXPECT_EQ(RegisterWindowMessage(QStringLiteral("MESSAGE%1").arg(0xC123)), 0xC123u);
}
