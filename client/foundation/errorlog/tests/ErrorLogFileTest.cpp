#include "ErrorLogFile.h"
#include "FileMode.h"

#include "ErrorLogFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qor;
using qor::test::ModeOf;
using qor::test::ErrorLogFixture;

namespace {

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_saved(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_saved); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_saved;
};

class ErrorLogFileTest : public ErrorLogFixture {
protected:
    ErrorLogEntry Entry(const QString& text) const { return MakeErrorLogEntry(clock.Now(), text); }

    void AppendAll(const QStringList& texts) const
    {
        for (const QString& text : texts)
            log.Append(Entry(text));
    }

    const ErrorLogFile log = Log();
};

TEST_F(ErrorLogFileTest, EntriesAreReadBackInWrittenOrder)
{
    AppendAll({QStringLiteral("first"), QStringLiteral("second\nline"), QStringLiteral("third")});

    EXPECT_EQ(LoggedTexts(), QStringList({"first", "second\nline", "third"}));
}

TEST_F(ErrorLogFileTest, NoFileMeansNoEntriesAndNothingToRemove)
{
    EXPECT_TRUE(log.Entries().isEmpty());
    EXPECT_FALSE(log.Remove(Entry(QStringLiteral("never written"))));
    EXPECT_FALSE(QFileInfo::exists(log.Path()));
}

class ErrorLogFileModes : public ErrorLogFileTest, public ::testing::WithParamInterface<mode_t> {};

TEST_P(ErrorLogFileModes, LogIsCreatedReadableByTheUserOnly)
{
    const ScopedUmask mask(GetParam());

    log.Append(Entry(QStringLiteral("one")));

    EXPECT_EQ(ModeOf(log.Path()), 0600u);
}

INSTANTIATE_TEST_SUITE_P(Umasks, ErrorLogFileModes, ::testing::Values(mode_t(0), mode_t(022), mode_t(0277)),
                         [](const auto& info) {
                             return "Umask0" + std::to_string((info.param >> 6) & 7) + std::to_string((info.param >> 3) & 7) +
                                    std::to_string(info.param & 7);
                         });

TEST_F(ErrorLogFileTest, RemoveKeepsTheOtherEntriesInAPrivateFile)
{
    AppendAll({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const QList<ErrorLogEntry> entries = log.Entries();

    ASSERT_TRUE(log.Remove(entries[1]));

    EXPECT_EQ(LoggedTexts(), QStringList({"a", "c"}));
    EXPECT_EQ(ModeOf(log.Path()), 0600u);
    EXPECT_EQ(QDir(QFileInfo(log.Path()).path()).entryList(QDir::Files), QStringList(QFileInfo(log.Path()).fileName()))
        << "the replacement file is not left behind";
    EXPECT_FALSE(log.Remove(entries[1])) << "an entry is removed once";
}

TEST_F(ErrorLogFileTest, RemoveTakesOnlyTheFirstOfIdenticalEntries)
{
    AppendAll({QStringLiteral("same"), QStringLiteral("same")});

    ASSERT_TRUE(log.Remove(log.Entries().first()));

    EXPECT_EQ(LoggedTexts(), QStringList({"same"}));
}

TEST_F(ErrorLogFileTest, RemovingTheLastEntryDeletesTheFile)
{
    AppendAll({QStringLiteral("only")});

    ASSERT_TRUE(log.Remove(log.Entries().first()));

    EXPECT_FALSE(QFileInfo::exists(log.Path()));
    log.Append(Entry(QStringLiteral("after")));
    EXPECT_EQ(LoggedTexts(), QStringList({"after"}));
}

TEST_F(ErrorLogFileTest, ProcessesWritingAtOnceDoNotInterleaveLines)
{
    constexpr int kWriters = 4;
    constexpr int kEntriesEach = 50;
    const QString longText(20000, QLatin1Char('x'));
    pid_t children[kWriters];
    for (int w = 0; w < kWriters; ++w) {
        children[w] = ::fork();
        ASSERT_GE(children[w], 0);
        if (children[w] == 0) {
            for (int i = 0; i < kEntriesEach; ++i)
                log.Append(Entry(QString::number(w) + longText));
            ::_exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const QList<ErrorLogEntry> entries = log.Entries();
    ASSERT_EQ(entries.size(), kWriters * kEntriesEach);
    for (const ErrorLogEntry& entry : entries) {
        EXPECT_TRUE(entry.Time.isValid());
        EXPECT_EQ(entry.Text.mid(1), longText);
    }
}

} // namespace
