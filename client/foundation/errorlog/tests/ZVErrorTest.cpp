/*
 * Pins down the log file's format and the content of the error report. The WriteLog tests use the
 * fixture's folder and clock, then look at the raw bytes through FileContent() or at the parsed
 * entries through Log(). The report tests need neither: they pass a context to
 * TZVError::ReportText and check the returned string. Together they fix the line structure that
 * readers of the log and the report depend on.
 */
#include "ZVError.h"

#include "ErrorLogFixture.h"
#include "OsUser.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qor;
using qor::test::ErrorLogFixture;
using qor::test::FakeReportContext;

namespace {

class WriteLogTest : public ErrorLogFixture {
protected:
    QByteArray FileContent() const
    {
        QFile file(Log().Path());
        // A file that cannot be opened reads as empty, so a missing log shows up as a failed
        // comparison in the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(WriteLogTest, LogIsNamedAfterTheAccountInTheUsersLogFolder)
{
    TZVError::WriteLog(QStringLiteral("x"));

    // Built by hand from QOR_HOME and the account name rather than taken from Log(), so a change
    // of folder or file name fails here.
    const QString expected =
        QDir(qEnvironmentVariable("QOR_HOME")).filePath(QStringLiteral("Kavlen/Qor/Log/ERR_%1.log").arg(OsUserName()));
    EXPECT_EQ(Log().Path(), expected);
    EXPECT_TRUE(QFile::exists(expected));
}

TEST_F(WriteLogTest, EachCallAppendsOneStampedLine)
{
    TZVError::WriteLog(QStringLiteral("first"));
    // Adding 1500 ms to 30.250 gives 31.750, which shows that the stamp keeps milliseconds and
    // that each call reads the clock anew.
    clock.AdvanceMSecs(1500);
    TZVError::WriteLog(QStringLiteral("second"));

    EXPECT_EQ(FileContent(), QByteArray("<QorError>2024-03-09T14:05:30.250Z\tfirst\n"
                                        "<QorError>2024-03-09T14:05:31.750Z\tsecond\n"));
}

TEST_F(WriteLogTest, MultiLineTextStaysOneEntryAndReadsBackExactly)
{
    // The text holds the characters the format itself uses, a tab after the stamp and a line break
    // at the end, plus a carriage return, a backslash and a trailing break. Each must survive the
    // round trip unchanged.
    const QString text = QStringLiteral("Exception: cannot save\r\n\tat Journal\\Save\n-Party Info-\nContainer1.PatientID=5\n");

    TZVError::WriteLog(text);

    // The one line break in the file is the entry's terminator; breaks inside the text must be
    // stored in another form, or the entry would split.
    EXPECT_EQ(FileContent().count('\n'), 1);
    const QList<ErrorLogEntry> entries = Log().Entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Text, text);
    EXPECT_EQ(entries[0].Time, clock.Now());
}

TEST(ErrorReportText, HasTheSectionsInOrderWithNameValueLines)
{
    const FakeReportContext context;

    // The whole string is compared, so section order, spelling, the number format and the final
    // line break are all fixed. Containers are numbered by their party index, and negative ids are
    // printed as they are.
    EXPECT_EQ(TZVError::ReportText(context), QStringLiteral("-Customer info-\n"
                                                            "Customer=Northfield Region\n"
                                                            "ClientVersion=4.2.1\n"
                                                            "-Server Info-\n"
                                                            "Server=qor-app-01\n"
                                                            "FacadeVersion=4.2.0\n"
                                                            "ServerVersion=16.3\n"
                                                            "-Session info-\n"
                                                            "UserDataID=4711\n"
                                                            "LoginName=nurse.k\n"
                                                            "UnitID=37\n"
                                                            "PartyIndex=1\n"
                                                            "-Party Info-\n"
                                                            "Container0.PatientID=-1\n"
                                                            "Container0.JournalTypeID=0\n"
                                                            "Container1.PatientID=90211\n"
                                                            "Container1.JournalTypeID=315\n"
                                                            "Container2.PatientID=90377\n"
                                                            "Container2.JournalTypeID=-100\n"));
}

TEST(ErrorReportText, CarriesNoTicketConnectionStringNameOrCodeNumber)
{
    const FakeReportContext context;

    const QString report = TZVError::ReportText(context);

    // None of these members overrides a method of ErrorReportContext; the search would catch one
    // that reached the report by another way.
    for (const QString& secret : {context.Ticket, context.ConnectionString, context.PatientName, context.PatientCode})
        EXPECT_FALSE(report.contains(secret)) << secret.toStdString();
}

TEST(ErrorReportText, ValueWithLineBreaksStaysOnItsLine)
{
    class MultiLineCustomer final : public ErrorReportContext {
    public:
        // Contains both kinds of line break: the two-character "\r\n" must turn into one space,
        // not two, and "\n" likewise into one.
        QString CustomerInfo() const override { return QStringLiteral("Region\r\nHospital\nWard"); }
        QString ClientVersion() const override { return {}; }
        QString ServerName() const override { return {}; }
        QString FacadeVersion() const override { return {}; }
        QString ServerVersion() const override { return {}; }
        int UserDataID() const override { return 0; }
        QString LoginName() const override { return {}; }
        int UnitID() const override { return 0; }
        int ActivePartyIndex() const override { return -1; }
        QList<PartyIds> Parties() const override { return {}; }
    };

    const QStringList lines = TZVError::ReportText(MultiLineCustomer()).split(QLatin1Char('\n'));

    // Stops the test before lines[1] and lines[2] are read from a list that is too short.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("Customer=Region Hospital Ward"));
    EXPECT_EQ(lines[2], QStringLiteral("ClientVersion="));
    EXPECT_EQ(lines.last(), QString()) << "the report ends with a line break";
    // Splitting after the final line break yields an empty last element, so the last real line is
    // at size - 2. With no parties that is the bare section heading.
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("-Party Info-"));
}

} // namespace
