/*
 * Checks which plug-in libraries are accepted from a folder and that an accepted one works behind
 * the client. PluginFolder makes a fresh key pair and writes copies of a built library, with or
 * without a signature file; SignedDictationPlugins then turns the folder and a public key into
 * classes and refusals. Further tests take folder and key from a registry, load the built sound
 * recorder with the demo key, and check the limit on classes.
 */
#include "DictationTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(SignedDictationPlugins, OffersOnlyTheSignedLibrariesOfTheFolder)
{
    PluginFolder folder(QStringLiteral(QOR_TEST_RECORDED_SOUND_PLUGIN));
    folder.Add(QStringLiteral("a-recorder.so"), true);
    folder.Add(QStringLiteral("b-unsigned.so"), false);
    folder.Add(QStringLiteral("c-recorder.so"), true);

    // Three copies of one library, two of them signed, give two classes; the unsigned one is
    // reported by its file name instead of being dropped silently.
    const SignedDictationPlugins plugins(folder.Path(), folder.publicKey);
    EXPECT_EQ(plugins.Classes().size(), 2);
    ASSERT_EQ(plugins.Refusals().size(), 1);
    EXPECT_TRUE(plugins.Refusals().first().contains(QStringLiteral("b-unsigned.so")));

    // This key has the right length, 32 bytes, but did not sign anything here, so even the signed
    // copies are left out.
    EXPECT_TRUE(SignedDictationPlugins(folder.Path(), QByteArray(32, 'k')).Classes().isEmpty());
    EXPECT_TRUE(SignedDictationPlugins(QString(), folder.publicKey).Classes().isEmpty());
}

TEST(SignedDictationPlugins, TheClientRecordsThroughALoadedPlugin)
{
    PluginFolder folder(QStringLiteral(QOR_TEST_RECORDED_SOUND_PLUGIN));
    QWidget host;
    // A loaded plug-in is built by its default constructor and writes to a log the test cannot
    // reach, so the checks go through the panel and the tape.
    const std::unique_ptr<TzvDictationClient> client = ClientOfSignedPlugin(folder, QStringLiteral("Recorded sound"));
    QStringList names;
    ASSERT_EQ(client->GetServerNames(names), 1);
    EXPECT_EQ(names, QStringList{QStringLiteral("Recorded sound")});

    client->GetPanel()->setParent(&host);
    TzvDictationTape* tape = client->Tapes().Add();
    ASSERT_TRUE(client->OpenTape(tape));
    auto* record = client->GetPanel()->findChild<QPushButton*>(QStringLiteral("btnRecord"));
    ASSERT_NE(record, nullptr);
    // Recording copies the sample sound into the tape's file; CloseTape then brings back its
    // length of 2 seconds.
    record->click();
    client->CloseTape();
    EXPECT_EQ(tape->Duration(), 2);
}

TEST(ConfiguredDictationPlugins, NeedBothTheFolderAndTheKeyOfTheMachine)
{
    PluginFolder folder(QStringLiteral(QOR_TEST_RECORDED_SOUND_PLUGIN));
    folder.Add(QStringLiteral("recorder.so"), true);
    const QTemporaryDir registryFolder;
    Registry machine(registryFolder.filePath(QStringLiteral("registry.xml")));
    const QString key = QString::fromLatin1(kDictationPluginKey);
    // The registry is asked anew at each call, so the same machine gives nothing with no values,
    // nothing with the folder alone, and one class once the key is there too.
    EXPECT_TRUE(ConfiguredDictationPlugins(machine)->Classes().isEmpty());

    machine.WriteString(key, QStringLiteral("PluginFolder"), folder.Path());
    EXPECT_TRUE(ConfiguredDictationPlugins(machine)->Classes().isEmpty());

    machine.WriteBinary(key, QStringLiteral("PluginPublicKey"), folder.publicKey);
    EXPECT_EQ(ConfiguredDictationPlugins(machine)->Classes().size(), 1);
}

// What a demo workstation meets once it pins the demo key: the sound recorder as built, with the
// signature the build gave it, loads from its own folder; another key still refuses it.
TEST(ConfiguredDictationPlugins, TheBuiltSoundRecorderLoadsWithTheDemoKey)
{
    QFile keyFile(QStringLiteral(QOR_DEMO_PUBLIC_KEY));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    // The key file holds hex text; the surrounding white space is cut off and the rest decoded to
    // the raw bytes the check works with.
    const QByteArray demoKey = QByteArray::fromHex(keyFile.readAll().trimmed());
    const QString folder = QFileInfo(QStringLiteral(QOR_SOUND_RECORDER_PLUGIN)).absolutePath();
    const SignedDictationPlugins plugins(folder, demoKey);
    EXPECT_TRUE(plugins.Refusals().isEmpty()) << plugins.Refusals().join(u'\n').toStdString();
    EXPECT_EQ(plugins.Classes().size(), 1) << "the folder holds the sound recorder alone";
    EXPECT_TRUE(SignedDictationPlugins(folder, QByteArray(32, 'k')).Classes().isEmpty());
}

TEST(ClassesOfCategory, SeesAtMostFiftyClasses)
{
    QStringList names;
    for (int i = 0; i < 60; ++i)
        names.append(QStringLiteral("Plug-in %1").arg(i));
    // The classes keep a pointer to this category, so it has to outlive the list made from it.
    const TestCategory category(names);
    const QList<DictationServerClass> classes = ClassesOfCategory(category);
    ASSERT_EQ(classes.size(), kMaxDictationServerClasses);
    // Names run from 0 to 59 and the first 50 are kept, so the last is number 49. The second pair
    // of brackets calls the class to make a plug-in.
    EXPECT_EQ(classes.last()()->GetServerName(), QStringLiteral("Plug-in 49"));
}

} // namespace
} // namespace qor
