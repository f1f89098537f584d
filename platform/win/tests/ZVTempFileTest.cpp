#include "ScopedEnv.h"
#include "ZVTempFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace qor;
using qor::test::ScopedEnv;

namespace {

mode_t ModeOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    return info.st_mode & 07777;
}

QByteArray ContentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size());
}

// The counter value in a temporary file's name.
quint32 CounterOf(const QString& path)
{
    bool ok = false;
    const quint32 value = QFileInfo(path).fileName().left(8).toUInt(&ok, 16);
    EXPECT_TRUE(ok) << path.toStdString();
    return value;
}

QString CounterName(quint32 value, const QString& suffix)
{
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0')).toUpper() + suffix;
}

// Turns a temporary file into something unlink() cannot remove, even for root.
void MakeUndeletable(const QString& path)
{
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside")));
}

// Points QDir::tempPath() at a fresh folder for each test.
class TempFileTest : public ::testing::Test {
protected:
    QString DefaultFolder() const { return temp.filePath(QStringLiteral("Qor-%1").arg(::geteuid())); }

    QTemporaryDir temp;
    ScopedEnv tmpdir{"TMPDIR", temp.path().toLocal8Bit()};
};

TEST_F(TempFileTest, NewFileIsEmptyAndPrivateInThePrivateFolder)
{
    TZVTempFile file;

    const QFileInfo info(file.GetFileName());
    EXPECT_EQ(file.FileName(), file.GetFileName());
    EXPECT_EQ(info.absolutePath(), DefaultFolder());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}\\.tmp$")).match(info.fileName()).hasMatch())
        << info.fileName().toStdString();
    EXPECT_TRUE(info.isFile());
    EXPECT_EQ(info.size(), 0);
    EXPECT_EQ(ModeOf(file.FileName()), 0600u);
    EXPECT_EQ(ModeOf(DefaultFolder()), 0700u);
}

TEST_F(TempFileTest, ExtensionIsTakenWithOrWithoutItsDot)
{
    const struct {
        QString extension;
        QString pattern;
    } cases[] = {
        {QStringLiteral("xml"), QStringLiteral("^[0-9A-F]{8}\\.xml$")},
        {QStringLiteral(".rtf"), QStringLiteral("^[0-9A-F]{8}\\.rtf$")},
        {QStringLiteral("tar.gz"), QStringLiteral("^[0-9A-F]{8}\\.tar\\.gz$")},
        {QString(), QStringLiteral("^[0-9A-F]{8}$")},
    };
    for (const auto& c : cases) {
        const TZVTempFile file(c.extension);
        const QString name = QFileInfo(file.FileName()).fileName();
        EXPECT_TRUE(QRegularExpression(c.pattern).match(name).hasMatch()) << name.toStdString();
    }
}

TEST_F(TempFileTest, NamesCountUpAndSkipNamesTakenByOthers)
{
    const TZVTempFile first;
    const quint32 next = CounterOf(first.FileName()) + 1;
    const QDir folder(DefaultFolder());
    for (quint32 taken = next; taken < next + 3; ++taken)
        WriteFile(folder.filePath(CounterName(taken, QStringLiteral(".tmp"))), "another process");

    const TZVTempFile second;

    EXPECT_EQ(QFileInfo(second.FileName()).fileName(), CounterName(next + 3, QStringLiteral(".tmp")));
    EXPECT_EQ(ContentOf(folder.filePath(CounterName(next, QStringLiteral(".tmp")))), "another process");
}

TEST_F(TempFileTest, ManyFilesGetDistinctNames)
{
    std::vector<std::unique_ptr<TZVTempFile>> files;
    QSet<QString> names;
    for (int i = 0; i < 100; ++i) {
        files.push_back(std::make_unique<TZVTempFile>());
        names.insert(files.back()->FileName());
    }
    EXPECT_EQ(names.size(), 100);
}

TEST_F(TempFileTest, UnsafeDefaultFolderIsRefused)
{
    const struct {
        const char* what;
        void (*prepare)(const QString& folder, const QString& elsewhere);
    } cases[] = {
        {"symbolic link to a private folder",
         [](const QString& folder, const QString& elsewhere) {
             ASSERT_TRUE(QDir().mkdir(elsewhere));
             ASSERT_EQ(::chmod(QFile::encodeName(elsewhere).constData(), 0700), 0);
             ASSERT_TRUE(QFile::link(elsewhere, folder));
         }},
        {"group may write",
         [](const QString& folder, const QString&) {
             ASSERT_TRUE(QDir().mkdir(folder));
             ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0770), 0);
         }},
        {"others may enter",
         [](const QString& folder, const QString&) {
             ASSERT_TRUE(QDir().mkdir(folder));
             ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0701), 0);
         }},
        {"a plain file", [](const QString& folder, const QString&) { WriteFile(folder, "x"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        const ScopedEnv tmp("TMPDIR", scratch.path().toLocal8Bit());
        const QString folder = scratch.filePath(QStringLiteral("Qor-%1").arg(::geteuid()));
        c.prepare(folder, scratch.filePath(QStringLiteral("elsewhere")));

        try {
            TZVTempFile file;
            ADD_FAILURE() << "created " << file.FileName().toStdString();
        } catch (const EZVTempFileError& error) {
            EXPECT_EQ(error.Message(), QStringLiteral("Cannot create directory ") + folder);
        }
    }
}

TEST_F(TempFileTest, DefaultFolderOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder away";
    ASSERT_TRUE(QDir().mkdir(DefaultFolder()));
    ASSERT_EQ(::chmod(QFile::encodeName(DefaultFolder()).constData(), 0700), 0);
    ASSERT_EQ(::chown(QFile::encodeName(DefaultFolder()).constData(), 65534, 65534), 0);

    EXPECT_THROW(TZVTempFile(), EZVTempFileError);
}

TEST_F(TempFileTest, CreateInUsesTheGivenFolderOrTheDefaultWhenEmpty)
{
    const QString given = temp.filePath(QStringLiteral("given/deeper"));
    const auto inGiven = TZVTempFile::CreateIn(given, QStringLiteral("dat"), true);
    const auto inDefault = TZVTempFile::CreateIn(QString(), QStringLiteral("dat"), true);

    EXPECT_EQ(QFileInfo(inGiven->FileName()).absolutePath(), given);
    EXPECT_TRUE(QFileInfo(inGiven->FileName()).isFile());
    EXPECT_EQ(QFileInfo(inDefault->FileName()).absolutePath(), DefaultFolder());
    EXPECT_TRUE(QFileInfo(inDefault->FileName()).isFile());
}

TEST_F(TempFileTest, CreationFailuresThrowWithTheName)
{
    WriteFile(temp.filePath(QStringLiteral("plain")), "x");
    const struct {
        QString folder;
        QString extension;
        QString message;
    } cases[] = {
        {temp.filePath(QStringLiteral("plain/sub")), QStringLiteral("tmp"),
         QStringLiteral("Cannot create directory ") + temp.filePath(QStringLiteral("plain/sub"))},
        {temp.path(), QStringLiteral("no/such"),
         QStringLiteral("Cannot create file ") + temp.filePath(QStringLiteral(".no/such"))},
    };
    for (const auto& c : cases) {
        try {
            TZVTempFile::CreateIn(c.folder, c.extension, true);
            ADD_FAILURE() << "created in " << c.folder.toStdString();
        } catch (const EZVTempFileError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST_F(TempFileTest, FileIsDeletedOnFreeOnlyWhenAsked)
{
    const struct {
        const char* what;
        std::unique_ptr<TZVTempFile> (*make)();
        bool deleted;
    } cases[] = {
        {"default", [] { return std::make_unique<TZVTempFile>(); }, true},
        {"switched off",
         [] {
             auto file = std::make_unique<TZVTempFile>();
             file->SetDeleteOnFree(false);
             return file;
         },
         false},
        {"created to stay", [] { return TZVTempFile::CreateIn(QString(), QStringLiteral("tmp"), false); }, false},
        {"switched on again",
         [] {
             auto file = TZVTempFile::CreateIn(QString(), QStringLiteral("tmp"), false);
             file->SetDeleteOnFree(true);
             return file;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto file = c.make();
        const QString name = file->FileName();
        ASSERT_TRUE(QFileInfo::exists(name));
        file.reset();
        EXPECT_EQ(QFileInfo::exists(name), !c.deleted);
    }
}

TEST_F(TempFileTest, WriteFromStreamReplacesTheContentWithTheWholeStream)
{
    TZVTempFile file;
    WriteFile(file.FileName(), QByteArray(300'000, 'o'));
    QByteArray source;
    for (int i = 0; i < 20'000; ++i)
        source += QByteArray::number(i) + ',';
    QBuffer stream(&source);
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    ASSERT_TRUE(stream.seek(stream.size() / 2));

    file.WriteFromStream(stream);

    EXPECT_EQ(ContentOf(file.FileName()), source);
}

TEST_F(TempFileTest, WriteFromUnreadableStreamThrows)
{
    TZVTempFile file;
    QBuffer closed;
    try {
        file.WriteFromStream(closed);
        ADD_FAILURE() << "no exception";
    } catch (const EZVTempFileError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Cannot copy file ") + file.FileName());
    }
}

TEST_F(TempFileTest, CopyToStreamAppendsTheFilesBytes)
{
    TZVTempFile file;
    const QByteArray content = QByteArray(100'000, 'x') + "end";
    WriteFile(file.FileName(), content);
    QByteArray target("head:");
    QBuffer stream(&target);
    ASSERT_TRUE(stream.open(QIODevice::ReadWrite | QIODevice::Append));

    file.CopyToStream(stream);
    file.CopyToStream(stream);

    EXPECT_EQ(target, "head:" + content + content);
}

TEST_F(TempFileTest, RemoveDeletesAndThrowsWhenTheFileStays)
{
    TZVTempFile file;
    file.Remove();
    EXPECT_FALSE(QFileInfo::exists(file.FileName()));
    EXPECT_NO_THROW(file.Remove()) << "a file already gone is no failure";

    TZVTempFile stuck;
    MakeUndeletable(stuck.FileName());
    EXPECT_FALSE(stuck.DeleteFile());
    try {
        stuck.Remove();
        ADD_FAILURE() << "no exception";
    } catch (const EZVTempFileError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Cannot delete file ") + stuck.FileName());
    }
    stuck.SetDeleteOnFree(false);
}

// Collects the warnings Qt logs while it lives.
class WarningCollector {
public:
    WarningCollector() { s_previous = qInstallMessageHandler(&Collect); }
    ~WarningCollector() { qInstallMessageHandler(s_previous); }
    static inline QStringList warnings;

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            warnings.append(text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

TEST_F(TempFileTest, DestructorLogsAFileItCannotDeleteAndDoesNotThrow)
{
    auto file = std::make_unique<TZVTempFile>();
    const QString name = file->FileName();
    MakeUndeletable(name);
    WarningCollector collector;
    WarningCollector::warnings.clear();

    EXPECT_NO_THROW(file.reset());

    EXPECT_EQ(WarningCollector::warnings, QStringList{QStringLiteral("Cannot delete file ") + name});
    EXPECT_TRUE(QFileInfo(name).isDir());
}

} // namespace
