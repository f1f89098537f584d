#include "SignedLibrary.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sodium.h>

#include <functional>

namespace qor {
namespace {

struct KeyPair {
    QByteArray publicKey{crypto_sign_PUBLICKEYBYTES, '\0'};
    QByteArray secretKey{crypto_sign_SECRETKEYBYTES, '\0'};

    KeyPair()
    {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
    }

    // The signature of the bytes as they are, without a role.
    QByteArray SignBytes(const QByteArray& bytes) const
    {
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(bytes.constData()),
                             static_cast<unsigned long long>(bytes.size()),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return signature;
    }

    QByteArray Sign(const QByteArray& content, PluginRole role = PluginRole::ReportPlugin) const
    {
        return SignBytes(SignedContent(role, content));
    }
};

QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class SignedLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        library = ReadFile(QStringLiteral(QOR_TEST_ANSWER_PLUGIN));
        ASSERT_FALSE(library.isEmpty());
    }

    // The library and its signature placed in the folder.
    QString Place(const QByteArray& content, const QByteArray& signature)
    {
        const QString fileName = folder.filePath(QStringLiteral("answer.so"));
        WriteFile(fileName, content);
        if (!signature.isNull())
            WriteFile(fileName + QStringLiteral(".sig"), signature);
        return fileName;
    }

    QTemporaryDir folder;
    QByteArray library;
    KeyPair key;
};

TEST_F(SignedLibraryTest, LoadsALibrarySignedWithTheConfiguredKey)
{
    const SignedLibrary loaded = SignedLibrary::Load(Place(library, key.Sign(library)), key.publicKey, PluginRole::ReportPlugin);
    const auto answer = reinterpret_cast<int (*)()>(loaded.Symbol("qor_test_plugin_answer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(loaded.Symbol("no_such_symbol"), nullptr);
}

TEST_F(SignedLibraryTest, RefusesEveryLibraryThatDoesNotVerify)
{
    const KeyPair otherKey;
    QByteArray altered = library;
    altered[altered.size() / 2] = char(altered.at(altered.size() / 2) ^ 0x01);
    const struct {
        const char* title;
        std::function<QString()> place;
        QByteArray publicKey;
        const char* error;
    } cases[] = {
        {"no signature file", [&] { return Place(library, QByteArray()); }, key.publicKey, "cannot be read"},
        {"signed with another key", [&] { return Place(library, otherKey.Sign(library)); }, key.publicKey, "does not verify"},
        {"altered after signing", [&] { return Place(altered, key.Sign(library)); }, key.publicKey, "does not verify"},
        {"short signature", [&] { return Place(library, key.Sign(library).left(63)); }, key.publicKey, "does not verify"},
        {"no key configured", [&] { return Place(library, key.Sign(library)); }, QByteArray(), "No valid public key"},
        {"signed garbage", [&] { return Place("not a library", key.Sign("not a library")); }, key.publicKey, "cannot be loaded"},
        {"signed as a printout", [&] { return Place(library, key.Sign(library, PluginRole::Printout)); }, key.publicKey,
         "does not verify as a report-plugin"},
        {"signed without a role", [&] { return Place(library, key.SignBytes(library)); }, key.publicKey, "does not verify"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.title);
        const QString fileName = testCase.place();
        try {
            SignedLibrary::Load(fileName, testCase.publicKey, PluginRole::ReportPlugin);
            ADD_FAILURE() << "the library was loaded";
        } catch (const PluginError& error) {
            EXPECT_TRUE(error.Message().contains(QLatin1String(testCase.error))) << error.Message().toStdString();
        }
        QFile::remove(fileName + QStringLiteral(".sig"));
    }
}

TEST(VerifyDetachedSignature, ChecksRoleContentSignatureAndKeyTogether)
{
    const KeyPair key;
    const QByteArray signature = key.Sign("content", PluginRole::ImportProgram);
    EXPECT_TRUE(VerifyDetachedSignature(PluginRole::ImportProgram, "content", signature, key.publicKey));
    for (const PluginRole other :
         {PluginRole::ReportPlugin, PluginRole::Printout, PluginRole::Dictation, PluginRole::BillValidation})
        EXPECT_FALSE(VerifyDetachedSignature(other, "content", signature, key.publicKey)) << PluginRoleName(other);
    EXPECT_FALSE(VerifyDetachedSignature(PluginRole::ImportProgram, "Content", signature, key.publicKey));
    EXPECT_FALSE(VerifyDetachedSignature(PluginRole::ImportProgram, "content", signature, KeyPair().publicKey));
    EXPECT_FALSE(VerifyDetachedSignature(PluginRole::ImportProgram, "content", signature, key.publicKey.left(31)));
    EXPECT_FALSE(VerifyDetachedSignature(PluginRole::ImportProgram, "content", key.SignBytes("content"), key.publicKey));
}

} // namespace
} // namespace qor
