#include "SecretSeal.h"

#include "FacadeError.h"
#include "FileMode.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The server code the call refuses with; 0 when it succeeds.
int RefusalOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const FacadeError& error) {
        return error.Code();
    }
    return 0;
}

int ErrorCodeOfOpen(const QString& stored)
{
    return RefusalOf([&] { OpenSecret(stored); });
}

class SecretSealTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        SetSecretKeyFile(KeyFile());
    }
    void TearDown() override { SetSecretKeyFile({}); }

    QString KeyFile() const { return m_folder.filePath(QStringLiteral("keys/secrets.key")); }

    QTemporaryDir m_folder;
};

TEST_F(SecretSealTest, ASealedTextOpensAndTheKeyFileIsMadePrivate)
{
    const QString secret = QStringLiteral("pass phrase åäö \u20ac");
    const QString sealed = SealSecret(secret);
    EXPECT_TRUE(sealed.startsWith(QStringLiteral("sealed:1:"))) << sealed.toStdString();
    EXPECT_FALSE(sealed.contains(QStringLiteral("phrase")));
    EXPECT_NE(SealSecret(secret), sealed) << "every value has a nonce of its own";
    EXPECT_EQ(OpenSecret(sealed), secret);
    EXPECT_EQ(SealSecret(QString()), QString());
    EXPECT_EQ(test::ModeOf(KeyFile()), mode_t(0600));
    QFile key(KeyFile());
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    EXPECT_EQ(key.size(), 32);
}

TEST_F(SecretSealTest, ATamperedValueOrAnotherKeyIsRefused)
{
    const QString sealed = SealSecret(QStringLiteral("ticket-1"));
    QByteArray bytes = QByteArray::fromBase64(sealed.mid(9).toLatin1());
    QString tampered[3];
    for (int i = 0; i < 3; ++i) {
        QByteArray changed = bytes;
        changed[i * (int(bytes.size()) - 1) / 2] ^= 0x01; // nonce, ciphertext, tag
        tampered[i] = QStringLiteral("sealed:1:") + QString::fromLatin1(changed.toBase64());
    }
    for (const QString& value : tampered)
        EXPECT_EQ(ErrorCodeOfOpen(value), kSecretNotOpenedCode) << value.toStdString();
    for (const QString& value : {QStringLiteral("ticket-1"), QStringLiteral("sealed:1:!!"), QStringLiteral("sealed:1:AAAA")})
        EXPECT_EQ(ErrorCodeOfOpen(value), kSecretNotOpenedCode) << value.toStdString();

    SetSecretKeyFile(m_folder.filePath(QStringLiteral("other.key")));
    EXPECT_EQ(ErrorCodeOfOpen(sealed), kSecretNotOpenedCode);
    SetSecretKeyFile(KeyFile());
    EXPECT_EQ(OpenSecret(sealed), QStringLiteral("ticket-1"));
}

TEST_F(SecretSealTest, AKeyFileThatHoldsNoKeyIsRefused)
{
    const QString shortKey = m_folder.filePath(QStringLiteral("short.key"));
    QFile file(shortKey);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("too short");
    file.close();
    SetSecretKeyFile(shortKey);
    EXPECT_EQ(RefusalOf([] { SealSecret(QStringLiteral("x")); }), kSecretKeyUnusableCode);
    EXPECT_EQ(RefusalOf([] { OpenSecret(QStringLiteral("sealed:1:") + QString(40, QLatin1Char('A'))); }), kSecretKeyUnusableCode);
}

TEST(SecretKeyFileBesideTest, ASqliteFileHasItsKeyBesideIt)
{
    EXPECT_EQ(SecretKeyFileBeside(QStringLiteral("sqlite:/srv/qor/main.db")), QStringLiteral("/srv/qor/secrets.key"));
    for (const char* url : {"sqlite::memory:", "postgresql://qor@db.example/qor"})
        EXPECT_TRUE(SecretKeyFileBeside(QLatin1String(url)).endsWith(QStringLiteral("/secrets.key"))) << url;
}

} // namespace
} // namespace qor
