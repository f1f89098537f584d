/*
 * Checks with real files that the session's record of archives, and not a file's name or ending,
 * decides what counts as its own. An archive is followed from creation to deletion beside a
 * foreign file, and then a file is put at a deleted archive's path.
 */
#include "ReportArchiveFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(ReportArchiveFilesTest, OnlyAnArchiveThisSessionMadeIsItsOwnAndDeletedOnce)
{
    const QString own = NewReportArchiveFile();
    ASSERT_TRUE(QFile::exists(own));
    EXPECT_TRUE(own.endsWith(".rep"));
    EXPECT_TRUE(IsSessionReportArchive(own));

    QTemporaryDir elsewhere;
    const QString foreign = elsewhere.filePath("report.rep");
    // The temporary QFile closes at the end of the statement and leaves an empty file behind.
    QFile(foreign).open(QIODevice::WriteOnly);
    EXPECT_FALSE(IsSessionReportArchive(foreign));
    EXPECT_FALSE(DeleteSessionReportArchive(foreign));
    EXPECT_TRUE(QFile::exists(foreign)) << "a file the session did not make is never deleted";
    EXPECT_FALSE(IsSessionReportArchive(QString()));

    EXPECT_TRUE(DeleteSessionReportArchive(own));
    EXPECT_FALSE(QFile::exists(own));
    EXPECT_FALSE(IsSessionReportArchive(own));
    EXPECT_FALSE(DeleteSessionReportArchive(own));
}

TEST(ReportArchiveFilesTest, AFileWrittenInPlaceOfADeletedArchiveIsNotTakenForIt)
{
    const QString own = NewReportArchiveFile();
    ASSERT_TRUE(DeleteSessionReportArchive(own));
    QFile again(own);
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.close();
    EXPECT_FALSE(IsSessionReportArchive(own));
    // Removed directly, because DeleteSessionReportArchive no longer knows this path.
    QFile::remove(own);
}

} // namespace
} // namespace qor
