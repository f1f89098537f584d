#include "Registry.h"
#include "ScopedEnv.h"
#include "FileMode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace qor;
using qor::test::ModeOf;
using qor::test::ScopedEnv;

namespace {

const QString kLogin = QStringLiteral("\\software\\Kavlen\\Qor\\Login");
constexpr int kWaitMSecs = 60000;

QByteArray ContentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

RegistryKeyTree Key(QString name, std::vector<RegistryValue> values, std::vector<RegistryKeyTree> subkeys = {})
{
    return RegistryKeyTree{std::move(name), std::move(values), std::move(subkeys)};
}

class RegistryTest : public ::testing::Test {
protected:
    // Another object on the same file: it knows only what was saved.
    Registry Reopened() const { return Registry(fileName); }

    QTemporaryDir dir;
    QString fileName = dir.filePath(QStringLiteral("registry.xml"));
    Registry registry{fileName};
};

TEST_F(RegistryTest, TypedValuesSurviveTheFile)
{
    QByteArray allBytes;
    for (int b = 0; b < 256; ++b)
        allBytes.append(char(b));
    const struct {
        QString name;
        RegistryData data;
    } cases[] = {
        {QStringLiteral("Plain"), QStringLiteral("host:8080")},
        {QStringLiteral("Spaced"), QStringLiteral("  two\nlines\tand <&> \"quotes\"  ")},
        {QStringLiteral("Blank"), QStringLiteral("   ")},
        {QStringLiteral("Empty"), QString()},
        {QStringLiteral("Unicode"), QStringLiteral("Ærø Øst – 東京 😀")},
        {QStringLiteral("LineEnds"), QStringLiteral("dos\r\nmac\rend\r")},
        {QStringLiteral("Control"), QStringLiteral("bell\x07 escape\x1B nul") + QChar(0) + QStringLiteral(" end")},
        {QStringLiteral("Zero"), qint32(0)},
        {QStringLiteral("Negative"), qint32(-1)},
        {QStringLiteral("Lowest"), std::numeric_limits<qint32>::min()},
        {QStringLiteral("Highest"), std::numeric_limits<qint32>::max()},
        {QStringLiteral("Bytes"), allBytes},
        {QStringLiteral("NoBytes"), QByteArray()},
    };
    for (const auto& c : cases) {
        if (const auto* text = std::get_if<QString>(&c.data))
            registry.WriteString(kLogin, c.name, *text);
        else if (const auto* number = std::get_if<qint32>(&c.data))
            registry.WriteInteger(kLogin, c.name, *number);
        else
            registry.WriteBinary(kLogin, c.name, std::get<QByteArray>(c.data));
    }

    const Registry reopened = Reopened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(reopened.ValueType(kLogin, c.name), TypeOf(c.data));
        if (const auto* text = std::get_if<QString>(&c.data))
            EXPECT_EQ(reopened.ReadString(kLogin, c.name), *text);
        else if (const auto* number = std::get_if<qint32>(&c.data))
            EXPECT_EQ(reopened.ReadInteger(kLogin, c.name), *number);
        else
            EXPECT_EQ(reopened.ReadBinary(kLogin, c.name), std::get<QByteArray>(c.data));
    }
}

TEST_F(RegistryTest, BoolsAreIntegers)
{
    registry.WriteBool(kLogin, QStringLiteral("Silent"), true);
    registry.WriteBool(kLogin, QStringLiteral("WinLogin"), false);
    registry.WriteInteger(kLogin, QStringLiteral("Seven"), 7);

    const Registry reopened = Reopened();
    EXPECT_EQ(reopened.ReadInteger(kLogin, QStringLiteral("Silent")), 1);
    EXPECT_EQ(reopened.ReadInteger(kLogin, QStringLiteral("WinLogin")), 0);
    EXPECT_EQ(reopened.ReadBool(kLogin, QStringLiteral("Silent")), true);
    EXPECT_EQ(reopened.ReadBool(kLogin, QStringLiteral("WinLogin")), false);
    EXPECT_EQ(reopened.ReadBool(kLogin, QStringLiteral("Seven")), true);
}

TEST_F(RegistryTest, MissingValuesAndKeysReadAsNothing)
{
    registry.WriteString(kLogin, QStringLiteral("Server"), QStringLiteral("x"));

    EXPECT_FALSE(registry.ValueExists(kLogin, QStringLiteral("Port")));
    EXPECT_EQ(registry.ValueType(kLogin, QStringLiteral("Port")), std::nullopt);
    EXPECT_EQ(registry.ReadString(kLogin, QStringLiteral("Port")), std::nullopt);
    EXPECT_EQ(registry.ReadInteger(QStringLiteral("\\software\\Other"), QStringLiteral("Port")), std::nullopt);
    EXPECT_EQ(registry.ReadBool(kLogin, QStringLiteral("Port")), std::nullopt);
    EXPECT_FALSE(registry.KeyExists(QStringLiteral("\\software\\Other")));
    EXPECT_EQ(registry.GetKeyNames(QStringLiteral("\\software\\Other")), QStringList());
    EXPECT_EQ(registry.GetValueNames(QStringLiteral("\\software\\Other")), QStringList());
}

TEST_F(RegistryTest, ReadingAValueOfAnotherTypeThrows)
{
    registry.WriteString(kLogin, QStringLiteral("Text"), QStringLiteral("12"));
    registry.WriteInteger(kLogin, QStringLiteral("Number"), 12);
    registry.WriteBinary(kLogin, QStringLiteral("Bytes"), "12");

    EXPECT_THROW(registry.ReadInteger(kLogin, QStringLiteral("Text")), ERegistryError);
    EXPECT_THROW(registry.ReadBool(kLogin, QStringLiteral("Text")), ERegistryError);
    EXPECT_THROW(registry.ReadString(kLogin, QStringLiteral("Number")), ERegistryError);
    EXPECT_THROW(registry.ReadBinary(kLogin, QStringLiteral("Number")), ERegistryError);
    EXPECT_THROW(registry.ReadString(kLogin, QStringLiteral("Bytes")), ERegistryError);
}

TEST_F(RegistryTest, OverwritingChangesTypeAndKeepsOneValue)
{
    registry.WriteString(kLogin, QStringLiteral("Port"), QStringLiteral("8080"));
    registry.WriteInteger(kLogin, QStringLiteral("PORT"), 8080);

    const Registry reopened = Reopened();
    EXPECT_EQ(reopened.GetValueNames(kLogin), QStringList{QStringLiteral("Port")});
    EXPECT_EQ(reopened.ReadInteger(kLogin, QStringLiteral("port")), 8080);
}

TEST_F(RegistryTest, NamesAreFoundInAnyCaseAndKeepTheirFirstCase)
{
    registry.WriteString(kLogin, QStringLiteral("Server"), QStringLiteral("first"));
    registry.WriteString(QStringLiteral("SOFTWARE\\KAVLEN\\QOR\\LOGIN"), QStringLiteral("SERVER"), QStringLiteral("second"));
    registry.CreateKey(QStringLiteral("\\Software\\kavlen\\Qor\\User"));

    const Registry reopened = Reopened();
    for (const QString& path :
         {QStringLiteral("\\software\\Kavlen\\Qor\\Login"), QStringLiteral("software\\kavlen\\qor\\login"),
          QStringLiteral("\\\\Software\\Kavlen\\Qor\\Login\\\\"), QStringLiteral("SOFTWARE\\KAVLEN\\QOR\\LOGIN\\")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(reopened.KeyExists(path));
        EXPECT_EQ(reopened.ReadString(path, QStringLiteral("sErVeR")), QStringLiteral("second"));
    }
    EXPECT_EQ(reopened.GetKeyNames(QString()), QStringList{QStringLiteral("software")});
    EXPECT_EQ(reopened.GetKeyNames(QStringLiteral("\\SOFTWARE\\KAVLEN\\QOR")),
              (QStringList{QStringLiteral("Login"), QStringLiteral("User")}));
    EXPECT_EQ(reopened.GetValueNames(kLogin), QStringList{QStringLiteral("Server")});
}

TEST_F(RegistryTest, NameXmlCannotCarryIsRefusedAndNothingWritten)
{
    registry.WriteString(kLogin, QStringLiteral("Before"), QStringLiteral("1"));
    const QByteArray before = ContentOf(fileName);

    EXPECT_THROW(registry.WriteString(kLogin, QStringLiteral("bad\x01name"), QStringLiteral("x")), ERegistryError);
    EXPECT_THROW(registry.CreateKey(kLogin + QStringLiteral("\bad\x02key")), ERegistryError);
    EXPECT_EQ(ContentOf(fileName), before);
    EXPECT_EQ(registry.GetValueNames(kLogin), QStringList{QStringLiteral("Before")});
}

TEST_F(RegistryTest, PathWithAnEmptyPartIsRefused)
{
    EXPECT_THROW(registry.WriteString(QStringLiteral("\\software\\\\Qor"), QStringLiteral("x"), QStringLiteral("y")),
                 ERegistryError);
    EXPECT_THROW(registry.KeyExists(QStringLiteral("a\\\\b")), ERegistryError);
    EXPECT_FALSE(QFileInfo::exists(fileName));
}

TEST_F(RegistryTest, DeleteKeyTakesItsSubkeysAndValues)
{
    registry.WriteString(QStringLiteral("\\a\\b\\c"), QStringLiteral("deep"), QStringLiteral("1"));
    registry.WriteString(QStringLiteral("\\a\\b"), QStringLiteral("middle"), QStringLiteral("2"));
    registry.WriteString(QStringLiteral("\\a"), QStringLiteral("top"), QStringLiteral("3"));
    registry.CreateKey(QStringLiteral("\\a\\sibling"));

    EXPECT_TRUE(registry.DeleteKey(QStringLiteral("A\\B\\")));
    EXPECT_FALSE(registry.DeleteKey(QStringLiteral("\\a\\b")));
    EXPECT_FALSE(registry.DeleteKey(QStringLiteral("\\nowhere\\b")));

    const Registry reopened = Reopened();
    EXPECT_FALSE(reopened.KeyExists(QStringLiteral("\\a\\b")));
    EXPECT_FALSE(reopened.KeyExists(QStringLiteral("\\a\\b\\c")));
    EXPECT_EQ(reopened.GetKeyNames(QStringLiteral("\\a")), QStringList{QStringLiteral("sibling")});
    EXPECT_EQ(reopened.ReadString(QStringLiteral("\\a"), QStringLiteral("top")), QStringLiteral("3"));
    EXPECT_THROW(registry.DeleteKey(QStringLiteral("\\")), ERegistryError);
}

TEST_F(RegistryTest, DeleteValueRemovesOnlyThatValue)
{
    registry.WriteString(kLogin, QStringLiteral("Server"), QStringLiteral("x"));
    registry.WriteInteger(kLogin, QStringLiteral("Port"), 1);

    EXPECT_TRUE(registry.DeleteValue(kLogin, QStringLiteral("SERVER")));
    EXPECT_FALSE(registry.DeleteValue(kLogin, QStringLiteral("Server")));
    EXPECT_FALSE(registry.DeleteValue(QStringLiteral("\\nowhere"), QStringLiteral("Port")));

    const Registry reopened = Reopened();
    EXPECT_EQ(reopened.GetValueNames(kLogin), QStringList{QStringLiteral("Port")});
    EXPECT_TRUE(reopened.KeyExists(kLogin));
}

class RegistryTreeTest : public RegistryTest {
protected:
    const QString user = QStringLiteral("\\software\\Kavlen\\Qor\\User");
    const RegistryKeyTree content =
        Key(QStringLiteral("ignored"), {{QStringLiteral("Language"), QStringLiteral("da")}, {QStringLiteral("Count"), qint32(3)}},
            {Key(QStringLiteral("Forms"), {{QStringLiteral("Layout"), QByteArray("\x01\x02", 2)}},
                 {Key(QStringLiteral("Main"), {{QStringLiteral("Left"), qint32(-20)}}), Key(QStringLiteral("Empty"), {})}),
             Key(QStringLiteral("Recent"), {{QString(), QStringLiteral("default value")}})});
};

TEST_F(RegistryTreeTest, WrittenTreeReadsBackWhole)
{
    registry.WriteTree(user, content);

    const std::optional<RegistryKeyTree> read = Reopened().ReadTree(QStringLiteral("SOFTWARE\\kavlen\\qor\\user"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, QStringLiteral("User"));
    EXPECT_EQ(read->values, content.values);
    EXPECT_EQ(read->subkeys, content.subkeys);
    EXPECT_EQ(Reopened().ReadInteger(user + QStringLiteral("\\forms\\main"), QStringLiteral("left")), -20);
}

TEST_F(RegistryTreeTest, WrittenTreeReplacesWhatTheKeyHeld)
{
    registry.WriteString(user, QStringLiteral("Old"), QStringLiteral("gone"));
    registry.CreateKey(user + QStringLiteral("\\OldKey"));
    registry.WriteString(QStringLiteral("\\software\\Kavlen\\Qor\\Login"), QStringLiteral("Kept"), QStringLiteral("yes"));

    registry.WriteTree(user, content);

    const Registry reopened = Reopened();
    EXPECT_FALSE(reopened.ValueExists(user, QStringLiteral("Old")));
    EXPECT_FALSE(reopened.KeyExists(user + QStringLiteral("\\OldKey")));
    EXPECT_EQ(reopened.GetKeyNames(user), (QStringList{QStringLiteral("Forms"), QStringLiteral("Recent")}));
    EXPECT_EQ(reopened.ReadString(kLogin, QStringLiteral("Kept")), QStringLiteral("yes"));
}

TEST_F(RegistryTreeTest, MissingKeyHasNoTree)
{
    EXPECT_EQ(registry.ReadTree(user), std::nullopt);
    const std::optional<RegistryKeyTree> root = registry.ReadTree(QString());
    ASSERT_TRUE(root.has_value());
    EXPECT_TRUE(root->subkeys.empty());
}

TEST_F(RegistryTreeTest, TreeWithBadNamesIsRefusedAndNothingWritten)
{
    registry.WriteString(user, QStringLiteral("Before"), QStringLiteral("1"));
    const QByteArray before = ContentOf(fileName);
    const struct {
        const char* what;
        RegistryKeyTree tree;
    } cases[] = {
        {"value twice", Key({}, {{QStringLiteral("a"), qint32(1)}, {QStringLiteral("A"), qint32(2)}})},
        {"subkey twice", Key({}, {}, {Key(QStringLiteral("k"), {}), Key(QStringLiteral("K"), {})})},
        {"unnamed subkey", Key({}, {}, {Key(QString(), {})})},
        {"backslash in a deeper name", Key({}, {}, {Key(QStringLiteral("k"), {}, {Key(QStringLiteral("x\\y"), {})})})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(registry.WriteTree(user, c.tree), ERegistryError);
        EXPECT_EQ(ContentOf(fileName), before);
    }
}

TEST_F(RegistryTest, FileIsPrivateIndentedUtf8Xml)
{
    registry.WriteString(kLogin, QStringLiteral("Name"), QStringLiteral("Søren"));

    const QByteArray content = ContentOf(fileName);
    EXPECT_TRUE(content.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << content.constData();
    EXPECT_TRUE(content.contains("\n  <key name=\"software\">")) << content.constData();
    EXPECT_TRUE(content.contains("Søren")) << content.constData();
    EXPECT_EQ(ModeOf(fileName), 0600u);
}

TEST_F(RegistryTest, ChangesOfAnotherObjectAreSeen)
{
    Registry other(fileName);
    EXPECT_EQ(other.ReadString(kLogin, QStringLiteral("Server")), std::nullopt);

    registry.WriteString(kLogin, QStringLiteral("Server"), QStringLiteral("one"));
    EXPECT_EQ(other.ReadString(kLogin, QStringLiteral("Server")), QStringLiteral("one"));
    other.WriteString(kLogin, QStringLiteral("Port"), QStringLiteral("two"));
    EXPECT_EQ(registry.ReadString(kLogin, QStringLiteral("Port")), QStringLiteral("two"));
    EXPECT_EQ(registry.ReadString(kLogin, QStringLiteral("Server")), QStringLiteral("one"));
}

TEST_F(RegistryTest, UnwritableLocationThrowsNamingTheFile)
{
    WriteFile(dir.filePath(QStringLiteral("plain")), "not a folder");
    Registry blocked(dir.filePath(QStringLiteral("plain/registry.xml")));

    EXPECT_EQ(blocked.ReadString(kLogin, QStringLiteral("Server")), std::nullopt);
    try {
        blocked.WriteString(kLogin, QStringLiteral("Server"), QStringLiteral("x"));
        ADD_FAILURE() << "no exception";
    } catch (const ERegistryError& error) {
        EXPECT_TRUE(error.Message().contains(blocked.FileName())) << error.what();
    }
}

TEST_F(RegistryTest, CorruptFileIsRefusedOnReadAndWriteAndLeftAsItIs)
{
    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"not XML", "settings=1"},
        {"empty", ""},
        {"cut short", "<?xml version=\"1.0\"?><registry version=\"1\"><key name=\"software\">"},
        {"other root element", "<settings version=\"1\"/>"},
        {"unknown version", "<registry version=\"2\"/>"},
        {"unknown element", "<registry version=\"1\"><group name=\"a\"/></registry>"},
        {"unknown type", "<registry version=\"1\"><value name=\"a\" type=\"float\">1.5</value></registry>"},
        {"value without type", "<registry version=\"1\"><value name=\"a\">1</value></registry>"},
        {"integer that is no number", "<registry version=\"1\"><value name=\"a\" type=\"integer\">twelve</value></registry>"},
        {"integer out of range", "<registry version=\"1\"><value name=\"a\" type=\"integer\">2147483648</value></registry>"},
        {"binary that is no Base64", "<registry version=\"1\"><value name=\"a\" type=\"binary\">#!</value></registry>"},
        {"unknown encoding", "<registry version=\"1\"><value name=\"a\" type=\"string\" encoding=\"hex\">41</value></registry>"},
        {"key without name", "<registry version=\"1\"><key/></registry>"},
        {"key twice", "<registry version=\"1\"><key name=\"a\"/><key name=\"A\"/></registry>"},
    };
    registry.WriteString(kLogin, QStringLiteral("Server"), QStringLiteral("before"));
    ASSERT_TRUE(registry.KeyExists(kLogin));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(fileName, c.content);
        Registry corrupt(fileName);

        try {
            corrupt.KeyExists(kLogin);
            ADD_FAILURE() << "read without exception";
        } catch (const ERegistryError& error) {
            EXPECT_TRUE(error.Message().contains(fileName)) << error.what();
        }
        EXPECT_THROW(corrupt.WriteString(kLogin, QStringLiteral("Server"), QStringLiteral("x")), ERegistryError);
        EXPECT_THROW(registry.ReadString(kLogin, QStringLiteral("Server")), ERegistryError) << "read before";
        EXPECT_THROW(registry.DeleteKey(kLogin), ERegistryError) << "read before";
        EXPECT_EQ(ContentOf(fileName), c.content);
    }
}

TEST(RegistryRoots, EachRootHasItsFile)
{
    const mode_t umaskBefore = ::umask(022);
    QTemporaryDir dir;
    const ScopedEnv home("QOR_HOME", dir.filePath(QStringLiteral("home")).toLocal8Bit());
    const ScopedEnv config("XDG_CONFIG_DIRS", dir.filePath(QStringLiteral("etc")).toLocal8Bit());

    Registry user(RegistryRoot::CurrentUser);
    Registry machine(RegistryRoot::LocalMachine);
    EXPECT_EQ(user.FileName(), dir.filePath(QStringLiteral("home/Kavlen/Qor/registry.xml")));
    EXPECT_EQ(machine.FileName(), dir.filePath(QStringLiteral("etc/Kavlen/Qor/registry.xml")));

    user.WriteString(kLogin, QStringLiteral("Where"), QStringLiteral("user"));
    machine.WriteString(kLogin, QStringLiteral("Where"), QStringLiteral("machine"));
    EXPECT_EQ(Registry(RegistryRoot::CurrentUser).ReadString(kLogin, QStringLiteral("Where")), QStringLiteral("user"));
    EXPECT_EQ(Registry(RegistryRoot::LocalMachine).ReadString(kLogin, QStringLiteral("Where")), QStringLiteral("machine"));
    EXPECT_EQ(ModeOf(machine.FileName()), 0644u) << "everybody reads the machine's file";
    EXPECT_EQ(ModeOf(user.FileName()), 0600u);
    ::umask(umaskBefore);
}

// Runs registry_probe on the fixture's file.
class RegistryProcesses : public RegistryTest {
protected:
    std::unique_ptr<QProcess> StartProbe(const QStringList& arguments) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(QStringLiteral(REGISTRY_PROBE), QStringList{fileName} + arguments);
        return process;
    }

    static QByteArray Finish(QProcess& process)
    {
        EXPECT_TRUE(process.waitForFinished(kWaitMSecs));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
        return process.readAllStandardOutput();
    }
};

TEST_F(RegistryProcesses, ValueWrittenByOneProcessIsReadByAnother)
{
    Finish(*StartProbe({QStringLiteral("write"), kLogin, QStringLiteral("Server"), QStringLiteral("from the probe")}));
    EXPECT_EQ(registry.ReadString(kLogin, QStringLiteral("SERVER")), QStringLiteral("from the probe"));

    registry.WriteString(kLogin, QStringLiteral("Server"), QStringLiteral("from the test"));
    EXPECT_EQ(Finish(*StartProbe({QStringLiteral("read"), kLogin, QStringLiteral("Server")})), "from the test");
}

TEST_F(RegistryProcesses, ConcurrentWritersLoseNoValue)
{
    constexpr int kEach = 60;
    auto first = StartProbe({QStringLiteral("fill"), kLogin, QStringLiteral("first"), QString::number(kEach)});
    auto second = StartProbe({QStringLiteral("fill"), kLogin, QStringLiteral("second"), QString::number(kEach)});
    for (int i = 0; i < kEach; ++i)
        registry.WriteInteger(kLogin, QStringLiteral("test%1").arg(i), i);
    Finish(*first);
    Finish(*second);

    const Registry reopened = Reopened();
    EXPECT_EQ(reopened.GetValueNames(kLogin).size(), 3 * kEach);
    for (const QString& prefix : {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("test")}) {
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(reopened.ReadInteger(kLogin, prefix + QString::number(i)), i) << prefix.toStdString() << i;
    }
}

} // namespace
