/*
 * Runs the key pinning tool as a process of its own and reads back the registry file it leaves in
 * a temporary configuration folder. RunTrustTool returns the exit code; the tests then open
 * Kavlen/Qor/registry.xml below that folder, or check that it does not exist. The option chooses
 * the entry that gets the key, and the tests for an option also check that the report plug-ins'
 * entry stays empty. Each test has its own folder, so no pinned key reaches another test.
 */
#include "EDkValidationAbi.h"
#include "Registry.h"
#include "SignedProgramFile.h"
#include "ZVReportLoader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Runs the tool with the options and the key file, the machine's configuration in folder; its
// exit code.
int RunTrustTool(const QTemporaryDir& folder, const QString& keyFile, const QStringList& options = {})
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // XDG_CONFIG_DIRS names the system-wide configuration folders, so the tool works in the
    // temporary folder and the real machine's configuration stays untouched.
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), folder.path());
    tool.setProcessEnvironment(environment);
    // The list is copied because options is const; the key file always comes last, after the
    // options.
    tool.start(QStringLiteral(QOR_TRUST_TOOL), QStringList(options) << keyFile);
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
    // returning int does not allow.
    EXPECT_TRUE(tool.waitForFinished(30000));
    return tool.exitCode();
}

TEST(TrustDemoKeyTest, PinsTheDemoKeyInTheMachinesConfiguration)
{
    const QTemporaryDir folder;
    ASSERT_EQ(RunTrustTool(folder, QStringLiteral(QOR_REPORTDEMO_TEST_KEY)), 0);
    const Registry machine(folder.filePath(QStringLiteral("Kavlen/Qor/registry.xml")));
    QFile key(QStringLiteral(QOR_REPORTDEMO_TEST_KEY));
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    // The key file holds hex text with white space around it, while the registry gives the bytes,
    // so the text is decoded before the two are compared.
    EXPECT_EQ(ConfiguredReportPluginKey(machine), QByteArray::fromHex(key.readAll().trimmed()));
}

TEST(TrustDemoKeyTest, PinsTheDemoKeyForTheSchoolProgramsOnly)
{
    const QTemporaryDir folder;
    ASSERT_EQ(RunTrustTool(folder, QStringLiteral(QOR_REPORTDEMO_TEST_KEY), {QStringLiteral("--programs")}), 0);
    const Registry machine(folder.filePath(QStringLiteral("Kavlen/Qor/registry.xml")));
    QFile key(QStringLiteral(QOR_REPORTDEMO_TEST_KEY));
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    EXPECT_EQ(machine.ReadBinary(QString::fromLatin1(kExternalProgramKey), QString::fromLatin1(kExternalProgramPublicKey))
                  .value_or(QByteArray()),
              QByteArray::fromHex(key.readAll().trimmed()));
    EXPECT_TRUE(ConfiguredReportPluginKey(machine).isEmpty()) << "the report plug-ins' key stays unpinned";
}

// The demo key's bytes, as the tool pins them.
QByteArray DemoKey()
{
    QFile key(QStringLiteral(QOR_REPORTDEMO_TEST_KEY));
    // An unreadable file gives an empty array, so a caller has to check for that before comparing.
    return key.open(QIODevice::ReadOnly) ? QByteArray::fromHex(key.readAll().trimmed()) : QByteArray();
}

TEST(TrustDemoKeyTest, PinsTheDemoKeyForTheBillValidationLibraryOnly)
{
    const QTemporaryDir folder;
    ASSERT_EQ(RunTrustTool(folder, QStringLiteral(QOR_REPORTDEMO_TEST_KEY), {QStringLiteral("--bill-validation")}), 0);
    const Registry machine(folder.filePath(QStringLiteral("Kavlen/Qor/registry.xml")));
    const auto pinned = machine.ReadBinary(QString::fromLatin1(economydk::kBillValidationKey),
                                           QString::fromLatin1(economydk::kBillValidationPublicKey));
    // Without this check an empty pinned value would equal an empty demo key and the test would
    // prove nothing.
    ASSERT_FALSE(DemoKey().isEmpty());
    EXPECT_EQ(pinned, DemoKey());
    EXPECT_TRUE(ConfiguredReportPluginKey(machine).isEmpty());
    EXPECT_FALSE(machine.ReadBinary(QString::fromLatin1(kExternalProgramKey), QString::fromLatin1(kExternalProgramPublicKey)));
}

TEST(TrustDemoKeyTest, RefusesOtherArgumentsAndPinsNothing)
{
    const QTemporaryDir folder;
    const QString key = QStringLiteral(QOR_REPORTDEMO_TEST_KEY);
    // The first round passes an unknown option, the second the key's path twice, since the path is
    // appended to the options.
    for (const QStringList& options : {QStringList{QStringLiteral("--plugins")}, QStringList{key}})
        EXPECT_EQ(RunTrustTool(folder, key, options), 2) << options.join(QLatin1Char(' ')).toStdString();
    // Both rounds used the same folder, so one look covers them.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Kavlen/Qor/registry.xml"))));
}

TEST(TrustDemoKeyTest, RefusesAFileWithoutAKeyAndPinsNothing)
{
    const QTemporaryDir folder;
    const QString notAKey = folder.filePath(QStringLiteral("not-a-key.pub"));
    QFile file(notAKey);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This is well-formed hex, but it decodes to two bytes only.
    file.write("abcd\n");
    // Closing writes the buffered text out before the other process reads the file.
    file.close();
    EXPECT_EQ(RunTrustTool(folder, notAKey), 1);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("Kavlen/Qor/registry.xml"))));
}

} // namespace
} // namespace qor
