#include "Passwords.h"

#include <QSet>
#include <gtest/gtest.h>

namespace qor {
namespace {

struct PasswordCase {
    const char* name;
    QString password;
};

class PasswordRoundTrip : public ::testing::TestWithParam<PasswordCase> {};

// The password with its first character changed, or one blank for the empty password.
QString Altered(const QString& password)
{
    if (password.isEmpty())
        return QStringLiteral(" ");
    QString altered = password;
    altered[0] = QChar(password[0].unicode() + 1);
    return altered;
}

TEST_P(PasswordRoundTrip, MatchesOnlyTheSamePassword)
{
    const QString& password = GetParam().password;
    const QString hash = HashPassword(password);
    EXPECT_TRUE(hash.startsWith("$argon2id$")) << hash.toStdString();
    if (!password.isEmpty()) {
        EXPECT_FALSE(hash.contains(password));
    }
    EXPECT_TRUE(VerifyPassword(hash, password));
    EXPECT_FALSE(VerifyPassword(hash, password + "x"));
    EXPECT_FALSE(VerifyPassword(hash, Altered(password)));
}

INSTANTIATE_TEST_SUITE_P(Passwords, PasswordRoundTrip,
                         ::testing::Values(PasswordCase{"Ascii", "correct horse"},
                                           PasswordCase{"NonAscii", QString::fromUtf8("Ærø-Šiļķe-ÅÄÖ")},
                                           PasswordCase{"Empty", QString()},
                                           PasswordCase{"Long", QString(500, QLatin1Char('p'))}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PasswordsTest, EachHashHasItsOwnSalt)
{
    const QString first = HashPassword("same password");
    const QString second = HashPassword("same password");
    EXPECT_NE(first, second);
    EXPECT_TRUE(VerifyPassword(first, "same password"));
    EXPECT_TRUE(VerifyPassword(second, "same password"));
}

TEST(PasswordsTest, NoPasswordMatchesAMissingOrBrokenHash)
{
    const QString hash = HashPassword("secret");
    for (const QString& stored : {QString(), QStringLiteral("secret"), hash.left(hash.size() - 4)}) {
        for (const QString& password : {QString(), QStringLiteral("secret")})
            EXPECT_FALSE(VerifyPassword(stored, password)) << stored.toStdString();
    }
}

TEST(PasswordsTest, GeneratedPasswordsDifferAndAvoidLookAlikeCharacters)
{
    QSet<QString> seen;
    for (int i = 0; i < 20; ++i) {
        const QString password = GeneratePassword(12);
        ASSERT_EQ(password.size(), 12);
        for (const QChar c : password) {
            EXPECT_TRUE(c.isLetterOrNumber() && c.unicode() < 128) << password.toStdString();
            EXPECT_FALSE(QStringLiteral("0O1lI").contains(c)) << password.toStdString();
        }
        seen.insert(password);
    }
    EXPECT_EQ(seen.size(), 20);
}

} // namespace
} // namespace qor
