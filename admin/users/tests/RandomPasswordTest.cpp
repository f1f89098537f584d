/*
 * Checks the password generator over several requested lengths, drawing twenty passwords for each
 * to test size, character classes and repeats.
 */
#include "RandomPassword.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(RandomPasswordTest, PasswordsHaveTheLengthAskedAtLeastThreeAndEveryClass)
{
    // Each lookahead demands one class somewhere in the string; the closing bracket admits only
    // ASCII letters and digits.
    static const QRegularExpression everyClass(QStringLiteral("^(?=.*[A-Z])(?=.*[a-z])(?=.*[0-9])[A-Za-z0-9]+$"));
    const struct {
        int asked;
        int length;
    } cases[] = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {8, 8}, {14, 14}};
    for (const auto& c : cases) {
        QSet<QString> seen;
        for (int i = 0; i < 20; ++i) {
            const QString password = ConsoleHelpers::GeneratePassword(c.asked);
            EXPECT_EQ(password.size(), c.length) << c.asked;
            EXPECT_TRUE(everyClass.match(password).hasMatch()) << password.toStdString();
            seen.insert(password);
        }
        // Three-character passwords may repeat by chance, so only lengths 8 and 14 are tested for
        // repeats.
        if (c.length >= 8)
            EXPECT_EQ(seen.size(), 20) << "passwords of " << c.length << " characters repeat";
    }
}

} // namespace
} // namespace qor
