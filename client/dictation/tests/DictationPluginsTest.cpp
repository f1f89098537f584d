/*
 * Checks how recording plug-ins are found and used. A temporary folder is filled with copies of
 * one real plug-in library, signed or unsigned, and the signed-plug-in category is pointed at it
 * with a public key. One test counts what is offered and refused, one records through a client
 * built on such a folder, and the last checks the limit on classes with a category made in memory.
 */
#include "DictationTestSupport.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>
#include <sodium.h>

namespace qor {
namespace {

// A signing key made for the test, and a folder of plug-ins signed with it or not.
class PluginFolder {
public:
    PluginFolder()
    {
        // sodium_init gives 0 the first time and 1 when it was already done, so just a negative
        // value is a failure.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()), m_secretKey);
        QFile library(QStringLiteral(QOR_TEST_RECORDED_SOUND_PLUGIN));
        // EXPECT is used because gtest's ASSERT macros return from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(library.open(QIODevice::ReadOnly));
        m_library = library.readAll();
    }

    void Add(const QString& fileName, bool signedWithKey)
    {
        // Each copy has the same bytes, so files differ only in name and in whether a signature
        // lies beside them.
        Write(fileName, m_library);
        if (signedWithKey) {
            QByteArray signature(crypto_sign_BYTES, '\0');
            // The signature covers the library's whole content. The length output may be null, as
            // the buffer already has the fixed size of a detached signature.
            crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                                 reinterpret_cast<const unsigned char*>(m_library.constData()),
                                 static_cast<unsigned long long>(m_library.size()), m_secretKey);
            // The signature goes into a file of its own named after the library, such as
            // "a-recorder.so.sig".
            Write(fileName + QStringLiteral(".sig"), signature);
        }
    }

    QString Path() const { return m_folder.path(); }

    // Given its full size here, since the key generation writes straight into its buffer.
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

TEST(SignedDictationPlugins, OffersOnlyTheSignedLibrariesOfTheFolder)
{
    PluginFolder folder;
    folder.Add(QStringLiteral("a-recorder.so"), true);
    folder.Add(QStringLiteral("b-unsigned.so"), false);
    folder.Add(QStringLiteral("c-recorder.so"), true);

    const SignedDictationPlugins plugins(folder.Path(), folder.publicKey);
    // Two copies of the same library under different names count as two classes.
    EXPECT_EQ(plugins.Classes().size(), 2);
    ASSERT_EQ(plugins.Refusals().size(), 1);
    EXPECT_TRUE(plugins.Refusals().first().contains(QStringLiteral("b-unsigned.so")));

    // With a key of the right length that did not sign the files, even the signed libraries are
    // left out.
    EXPECT_TRUE(SignedDictationPlugins(folder.Path(), QByteArray(32, 'k')).Classes().isEmpty());
    EXPECT_TRUE(SignedDictationPlugins(QString(), folder.publicKey).Classes().isEmpty());
}

TEST(SignedDictationPlugins, TheClientRecordsThroughALoadedPlugin)
{
    PluginFolder folder;
    folder.Add(QStringLiteral("recorder.so"), true);
    QWidget host;
    TzvDictationClient client(std::make_unique<SignedDictationPlugins>(folder.Path(), folder.publicKey),
                              std::make_unique<TestSession>(QStringLiteral("Recorded sound")));
    QStringList names;
    ASSERT_EQ(client.GetServerNames(names), 1);
    EXPECT_EQ(names, QStringList{QStringLiteral("Recorded sound")});

    client.GetPanel()->setParent(&host);
    TzvDictationTape* tape = client.Tapes().Add();
    ASSERT_TRUE(client.OpenTape(tape));
    auto* record = client.GetPanel()->findChild<QPushButton*>(QStringLiteral("btnRecord"));
    ASSERT_NE(record, nullptr);
    // The button is clicked as a user would, so the panel, the client and the loaded plug-in all
    // take part.
    record->click();
    client.CloseTape();
    EXPECT_EQ(tape->Duration(), 2);
}

TEST(ClassesOfCategory, SeesAtMostFiftyClasses)
{
    QStringList names;
    for (int i = 0; i < 60; ++i)
        names.append(QStringLiteral("Plug-in %1").arg(i));
    const TestCategory category(names);
    const QList<DictationServerClass> classes = ClassesOfCategory(category);
    ASSERT_EQ(classes.size(), kMaxDictationServerClasses);
    // With 60 names numbered from 0, keeping the first fifty in order makes number 49 the last.
    EXPECT_EQ(classes.last()()->GetServerName(), QStringLiteral("Plug-in 49"));
}

} // namespace
} // namespace qor
