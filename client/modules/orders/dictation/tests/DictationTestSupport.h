#pragma once

#include "DictationClient.h"
#include "RecordedSoundServer.h"
#include "SignedLibrary.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sodium.h>

#include <memory>

namespace qor {

// Plug-in classes made in the test; every object made is kept (not owned) for the checks.
class TestCategory final : public IDictationServerCategory {
public:
    // One class of the name for each name given.
    explicit TestCategory(QStringList names) : m_names(std::move(names)) {}

    QList<DictationServerClass> Classes() const override
    {
        QList<DictationServerClass> classes;
        for (const QString& name : m_names) {
            classes.append([this, name] {
                auto server = std::make_unique<RecordedSoundServer>(name, calls);
                made->append(server.get());
                return server;
            });
        }
        return classes;
    }

    std::shared_ptr<QStringList> calls = std::make_shared<QStringList>();
    std::shared_ptr<QList<RecordedSoundServer*>> made = std::make_shared<QList<RecordedSoundServer*>>();

private:
    QStringList m_names;
};

class TestSession final : public IDictationSession {
public:
    explicit TestSession(QString storedName) : m_storedName(std::move(storedName)) {}

    QString UserName() const override { return QStringLiteral("Dr Berg"); }
    QString UnitName() const override { return QStringLiteral("Surgery"); }
    QString StoredServerName() const override { return m_storedName; }

private:
    QString m_storedName;
};

// A signing key made for the test, and a folder of plug-ins signed with it or not.
class PluginFolder {
public:
    // Copies of the library at libraryFile.
    explicit PluginFolder(const QString& libraryFile)
    {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()), m_secretKey);
        QFile library(libraryFile);
        EXPECT_TRUE(library.open(QIODevice::ReadOnly));
        m_library = library.readAll();
    }

    void Add(const QString& fileName, bool signedWithKey)
    {
        Write(fileName, m_library);
        if (signedWithKey) {
            QByteArray signature(crypto_sign_BYTES, '\0');
            const QByteArray signedContent = SignedContent(PluginRole::Dictation, m_library);
            crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                                 reinterpret_cast<const unsigned char*>(signedContent.constData()),
                                 static_cast<unsigned long long>(signedContent.size()), m_secretKey);
            Write(fileName + QStringLiteral(".sig"), signature);
        }
    }

    QString Path() const { return m_folder.path(); }

    QByteArray publicKey{crypto_sign_PUBLICKEYBYTES, '\0'};

private:
    void Write(const QString& fileName, const QByteArray& bytes)
    {
        QFile file(m_folder.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_folder;
    unsigned char m_secretKey[crypto_sign_SECRETKEYBYTES];
    QByteArray m_library;
};

// The bytes of the recorded sound the test plug-in "records".
inline QByteArray RecordedSound()
{
    QFile file(QStringLiteral(QOR_RECORDED_SOUND));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A client over folder's library, signed, its stored choice storedName.
inline std::unique_ptr<TzvDictationClient> ClientOfSignedPlugin(PluginFolder& folder, const QString& storedName)
{
    folder.Add(QStringLiteral("plugin.so"), true);
    return std::make_unique<TzvDictationClient>(std::make_unique<SignedDictationPlugins>(folder.Path(), folder.publicKey),
                                                std::make_unique<TestSession>(storedName));
}

} // namespace qor
