/*
 * Runs the birthday greeting against a shell script installed in a temporary folder, which writes
 * the arguments it gets to a file that the tests read back. A test installs the script, stores a
 * patient, starts the greeting and then waits, since the script runs in a process of its own. The
 * second result is the flag file, which lists the patients greeted on the current day. A temporary
 * home folder and a hand-moved clock keep that file and the day under the test's control.
 */
#include "PatientBirthdayGreeting.h"

#include "AppFolders.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "FileMode.h"
#include "ManualClock.h"
#include "PatientCardTestSupport.h"
#include "ScopedEnv.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// Writes its arguments, one a line, into "calls/<pid>.args" beside itself.
constexpr auto kFakeProgram = R"(#!/bin/sh
calls="$(dirname "$0")/calls"
printf '%s\n' "$@" > "$calls/$$.part"
mv "$calls/$$.part" "$calls/$$.args"
)";

// A day above 12 cannot be taken for a month, and the one-digit month shows whether a format pads
// it: "06" or "6".
const QDate kBirthDate(1961, 6, 15);

// A file that cannot be opened yields "<missing>" rather than empty bytes, so a failed comparison
// shows the cause.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray SmallJpeg()
{
    QImage image(18, 24, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

class BirthdayGreetingTest : public PatientCardTest {
protected:
    void SetUp() override
    {
        PatientCardTest::SetUp();
        ASSERT_TRUE(m_home.isValid() && m_programFolder.isValid());
        // The script does not create this folder, and its redirection fails without it.
        ASSERT_TRUE(QDir(m_programFolder.path()).mkdir(QStringLiteral("calls")));
    }
    // The cases that choose a locale leave the one found.
    void TearDown() override
    {
        QLocale::setDefault(m_localeFound);
        PatientCardTest::TearDown();
    }

    void InstallProgram(QFileDevice::Permissions permissions) const
    {
        QFile program(ProgramFolder().filePath(kBirthdayGreetingProgram));
        ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        program.write(kFakeProgram);
        // Closing writes out the buffered text, so the script is whole on disk before a greeting
        // can start it.
        program.close();
        ASSERT_TRUE(program.setPermissions(permissions));
    }
    void InstallProgram() const { InstallProgram(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }

    int StoreBirthdayPatient(const QString& sex) const
    {
        return StorePatient([&sex](DataSet& row) {
            row.FieldByName(QStringLiteral("CodeNumberType")).SetAsString(QStringLiteral("C"));
            // An empty sex compares unequal to "M", so it gets the same kind of number as "F".
            row.FieldByName(QStringLiteral("CodeNumber")).SetAsString(NewCodeNumber(kBirthDate, sex == QLatin1String("M")));
            row.FieldByName(QStringLiteral("Name")).SetAsString(QStringLiteral("Birthday Child"));
            row.FieldByName(QStringLiteral("BirthDate")).SetAsDateTime(kBirthDate.startOfDay());
            // Leaves the field unset for an empty sex, which is the state the case without a sex
            // needs.
            if (!sex.isEmpty())
                row.FieldByName(QStringLiteral("Sex")).SetAsString(sex);
        });
    }

    void StorePhoto(int patientId, const QByteArray& jpeg) const
    {
        const std::unique_ptr<DataSet> photo = FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::GetPatientPhoto,
                                                                 patientId);
        photo->Append();
        photo->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
        photo->FieldByName(QStringLiteral("Photo")).SetAsBytes(jpeg);
        photo->Post();
        FacadeProxy::Call(m_frameData.Facade(), EditPatientFacade::SavePatientPhoto, *photo);
    }

    void Greet(TPatientBirthdayGreeting& greeting, int patientId) const
    {
        greeting.StartBirthdayGreeting({ServerName(), m_frameData.Ticket()}, patientId);
    }

    // WaitForCalls counts the files that lie in the folder, so a test that greets in a loop has to
    // clear those of the previous round first.
    void ForgetCalls() const
    {
        QDir calls(ProgramFolder().filePath(QStringLiteral("calls")));
        for (const QString& name : calls.entryList(QDir::Files))
            ASSERT_TRUE(calls.remove(name));
    }

    // The argument lists of the program's runs, once count runs have written theirs.
    QList<QStringList> WaitForCalls(int count) const
    {
        const QDir calls(ProgramFolder().filePath(QStringLiteral("calls")));
        // Matches finished runs alone: the script writes a ".part" file and renames it to ".args"
        // once its text is complete.
        const auto files = [&calls] { return calls.entryList({QStringLiteral("*.args")}, QDir::Files); };
        // A timeout after ten seconds fails the test but does not end it, so callers check the
        // size before they index the result.
        EXPECT_TRUE(QTest::qWaitFor([&] { return files().size() >= count; }, 10000)) << "the program did not run";
        QList<QStringList> result;
        // Files come in name order, thus by process id as text and not by start. Skipping empty
        // parts drops the piece after the last line break, and an empty argument too.
        for (const QString& name : files())
            result.append(QString::fromUtf8(ReadAll(calls.filePath(name))).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        return result;
    }

    static QString FlagFile() { return GetUserAppDataDir() + kBirthdayGreetingFile; }
    static QStringList FlagLines()
    {
        // The flag file ends its lines with CR LF; a missing file gives the single line
        // "<missing>".
        return QString::fromUtf8(ReadAll(FlagFile())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Reads the clock at the call, so after the clock has moved it gives the new day.
    static QString DateLine() { return QStringLiteral("Date=") + DateToShortStr(Today()); }
    static QString Entry(int patientId) { return QString::number(patientId) + QStringLiteral("=True"); }
    QDir ProgramFolder() const { return QDir(m_programFolder.path()); }

    QTemporaryDir m_home;
    // Initialised from m_home, which therefore has to be declared before it; the variable is set
    // before SetUp runs.
    ScopedEnv m_homeEnv{"QOR_HOME", m_home.path().toUtf8()};
    ManualClock m_clock{QDateTime::currentDateTime()};
    QTemporaryDir m_programFolder;
    // A default-constructed QLocale takes the default of that moment, before a test body can
    // change it.
    const QLocale m_localeFound;
};

TEST_F(BirthdayGreetingTest, ProgramGetsBirthDateSexAndAPrivatePhotoFileThatLivesWithTheGreeting)
{
    InstallProgram();
    const int patientId = StoreBirthdayPatient(QStringLiteral("M"));
    const QByteArray jpeg = SmallJpeg();
    ASSERT_FALSE(jpeg.isEmpty());
    StorePhoto(patientId, jpeg);

    auto greeting = std::make_unique<TPatientBirthdayGreeting>(m_programFolder.path());
    ASSERT_TRUE(greeting->BirthdayGreetingProgramExists());
    Greet(*greeting, patientId);

    const QList<QStringList> calls = WaitForCalls(1);
    ASSERT_EQ(calls.size(), 1);
    ASSERT_EQ(calls[0].size(), 2);
    EXPECT_EQ(calls[0][0], QStringLiteral("1961-06-15;M"));
    const QString photoPath = calls[0][1];
    EXPECT_TRUE(photoPath.endsWith(QLatin1String(".jpg"))) << photoPath.toStdString();
    EXPECT_EQ(ReadAll(photoPath), jpeg);
    EXPECT_EQ(ModeOf(QFileInfo(photoPath).path()), 0700u);

    greeting.reset();
    EXPECT_FALSE(QFile::exists(photoPath));
}

TEST_F(BirthdayGreetingTest, SexIsFemaleWhenEmptyAndNoPhotoMeansNoPath)
{
    InstallProgram();
    const struct {
        const char* name;
        QString sex;
        QString parameters;
    } cases[] = {
        {"male", QStringLiteral("M"), QStringLiteral("1961-06-15;M")},
        {"no sex", QString(), QStringLiteral("1961-06-15;F")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetCalls();
        TPatientBirthdayGreeting greeting(m_programFolder.path());
        Greet(greeting, StoreBirthdayPatient(c.sex));
        const QList<QStringList> calls = WaitForCalls(1);
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0], QStringList{c.parameters});
    }
}

TEST_F(BirthdayGreetingTest, BirthDateIsInTheClientsShortDateFormatWithTheWholeYear)
{
    InstallProgram();
    const int patientId = StoreBirthdayPatient(QStringLiteral("M"));
    // Locales whose own short format gives a two-digit year or another field order.
    const struct {
        const char* locale;
        QString parameters;
    } cases[] = {
        {"lv_LV", QStringLiteral("15.06.1961;M")},
        {"en_US", QStringLiteral("6/15/1961;M")},
        {"da_DK", QStringLiteral("15.06.1961;M")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // Set before the greeting starts, because the date text follows the default locale: the
        // same day is "15.06.1961" for lv_LV and "6/15/1961", without padding, for en_US.
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        ForgetCalls();
        TPatientBirthdayGreeting greeting(m_programFolder.path());
        Greet(greeting, patientId);
        const QList<QStringList> calls = WaitForCalls(1);
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0], QStringList{c.parameters});
    }
}

TEST_F(BirthdayGreetingTest, GreetingTwiceStartsTwiceAndRecordsThePatientOnce)
{
    InstallProgram();
    const int first = StoreBirthdayPatient(QStringLiteral("F"));
    const int second = StoreBirthdayPatient(QStringLiteral("M"));
    TPatientBirthdayGreeting greeting(m_programFolder.path());

    Greet(greeting, first);
    Greet(greeting, first);
    Greet(greeting, second);

    // Three starts leave three files, though the flag file gets two entries, in the order of the
    // patients' first greeting.
    EXPECT_EQ(WaitForCalls(3).size(), 3);
    const QStringList expected{QStringLiteral("[BirthDayFlag]"), DateLine(), Entry(first), Entry(second)};
    EXPECT_EQ(FlagLines(), expected);
    EXPECT_EQ(ModeOf(FlagFile()), 0600u);
}

// In a locale whose own short format has a two-digit year the day is written with the whole
// year, and read back: a second greeting that day keeps the first one's entry.
TEST_F(BirthdayGreetingTest, TheDayOfTheEntriesIsInTheClientsShortDateFormat)
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    RecordBirthdayGreeting(4711);
    RecordBirthdayGreeting(4712);

    const QStringList lines = FlagLines();
    // Heading, date and two entries make four. Had the second call not recognised the date as
    // today's, the section would have begun again and held three lines.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("Date=%1/%2/%3").arg(Today().month()).arg(Today().day()).arg(Today().year()));
    EXPECT_EQ(lines.mid(2), (QStringList{Entry(4711), Entry(4712)}));
}

TEST_F(BirthdayGreetingTest, ALaterDayStartsTheSectionAfresh)
{
    InstallProgram();
    const int yesterdays = StoreBirthdayPatient(QStringLiteral("F"));
    TPatientBirthdayGreeting greeting(m_programFolder.path());
    Greet(greeting, yesterdays);
    WaitForCalls(1);
    ASSERT_TRUE(FlagLines().contains(Entry(yesterdays)));

    // Adds 86,400,000 milliseconds, one day, so the stored date no longer equals Today().
    m_clock.AdvanceMSecs(24 * 60 * 60 * 1000);
    RecordBirthdayGreeting(4711);

    const QStringList expected{QStringLiteral("[BirthDayFlag]"), DateLine(), Entry(4711)};
    EXPECT_EQ(FlagLines(), expected);
}

TEST_F(BirthdayGreetingTest, MissingProgramStartsAndRecordsNothing)
{
    const int patientId = StoreBirthdayPatient(QStringLiteral("F"));
    TPatientBirthdayGreeting greeting(m_programFolder.path());
    EXPECT_FALSE(greeting.BirthdayGreetingProgramExists());

    // Storing the patient has called the server, so the count starts anew here; zero afterwards
    // shows that the program is looked for before the patient is read.
    Calls().Forget();
    Greet(greeting, patientId);

    EXPECT_EQ(Calls().CallCount(), 0);
    EXPECT_FALSE(QFile::exists(FlagFile()));
}

TEST_F(BirthdayGreetingTest, FailingStartIsNotReportedAndTheGreetingIsRecorded)
{
    // Without the execute permission the program exists, which lets the greeting go ahead, but the
    // system refuses to start it.
    InstallProgram(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const int patientId = StoreBirthdayPatient(QStringLiteral("F"));
    TPatientBirthdayGreeting greeting(m_programFolder.path());

    EXPECT_NO_THROW(Greet(greeting, patientId));
    EXPECT_TRUE(FlagLines().contains(Entry(patientId)));
}

TEST_F(BirthdayGreetingTest, TheModuleGreetsWhenTheCasebookOpensOnTheBirthdayOnly)
{
    InstallProgram();
    const int patientId = StoreBirthdayPatient(QStringLiteral("F"));
    modules.casebook.party.Patient().SetID(patientId);
    modules.casebook.party.Patient().SetBirthDate(kBirthDate.startOfDay());
    module.SetBirthdayGreetingFolder(m_programFolder.path());

    m_clock.Set(QDateTime(QDate(2026, 6, 14), QTime(9, 0)));
    module.StartMessages();
    // The flag file is written by the greeting itself, so its absence can be tested at once, with
    // no waiting for a program that should not run.
    EXPECT_FALSE(QFile::exists(FlagFile())) << "no greeting the day before";

    // Same day and month as the birth date, 65 years on.
    m_clock.Set(QDateTime(QDate(2026, 6, 15), QTime(9, 0)));
    module.StartMessages();
    const QList<QStringList> calls = WaitForCalls(1);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], QStringList{QStringLiteral("1961-06-15;F")});
    EXPECT_TRUE(FlagLines().contains(Entry(patientId)));
}

TEST(BirthdayGreetingProgramTest, LiesBesideTheRunningProgramByDefault)
{
    const TPatientBirthdayGreeting greeting;
    EXPECT_EQ(greeting.ProgramPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/happybday.exe"));
}

} // namespace
} // namespace qor::test
