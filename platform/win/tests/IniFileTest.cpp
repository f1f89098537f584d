#include "FileMode.h"
#include "IniFile.h"
#include "ManualClock.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qor;
using qor::test::ModeOf;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override { QLocale::setDefault(m_locale); }

    QString PathOf(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    QString Path() const { return PathOf("test.ini"); }

    void WriteRaw(const QByteArray& content) const
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }

    QByteArray ReadRaw() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir m_dir;
    QLocale m_locale;
};

TEST_F(IniFileTest, WrittenValuesReadBackAfterUpdate)
{
    IniFile ini(Path());
    ini.WriteString(QStringLiteral("BirthDayFlag"), QStringLiteral("Date"), QStringLiteral("2024-03-05"));
    ini.WriteString(QStringLiteral("BirthDayFlag"), QStringLiteral("17"), QStringLiteral("True"));
    ini.WriteString(QStringLiteral("Other"), QStringLiteral("Name"), QStringLiteral("Mads Kjærgaard"));
    ini.WriteString(QStringLiteral("BirthDayFlag"), QStringLiteral("17"), QStringLiteral("False"));
    ini.UpdateFile();

    EXPECT_EQ(ReadRaw(), QByteArray("[BirthDayFlag]\r\nDate=2024-03-05\r\n17=False\r\n"
                                    "[Other]\r\nName=Mads Kj\xC3\xA6rgaard\r\n"));
    const IniFile reread(Path());
    EXPECT_EQ(reread.ReadString(QStringLiteral("BirthDayFlag"), QStringLiteral("Date"), QString()), QStringLiteral("2024-03-05"));
    EXPECT_EQ(reread.ReadString(QStringLiteral("BirthDayFlag"), QStringLiteral("17"), QString()), QStringLiteral("False"));
    EXPECT_EQ(reread.ReadString(QStringLiteral("Other"), QStringLiteral("Name"), QString()), QStringLiteral("Mads Kjærgaard"));
}

TEST_F(IniFileTest, ChangesStayInMemoryUntilUpdate)
{
    IniFile ini(Path());
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QString()), QStringLiteral("v"));
}

TEST_F(IniFileTest, NamesCompareCaseInsensitivelyAndKeepTheirSpelling)
{
    WriteRaw("[BirthDayFlag]\nDate=2024-03-05\n");
    IniFile ini(Path());

    EXPECT_TRUE(ini.SectionExists(QStringLiteral("BIRTHDAYFLAG")));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("birthdayflag"), QStringLiteral("DATE")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("birthdayFlag"), QStringLiteral("date"), QString()), QStringLiteral("2024-03-05"));

    ini.WriteString(QStringLiteral("BIRTHDAYFLAG"), QStringLiteral("date"), QStringLiteral("2024-03-06"));
    ini.UpdateFile();
    EXPECT_EQ(ReadRaw(), QByteArray("[BirthDayFlag]\r\nDate=2024-03-06\r\n"));
}

TEST_F(IniFileTest, EraseSectionRemovesOnlyThatSectionAndItsKeys)
{
    WriteRaw("[Keep]\nA=1\n[Drop]\nDate=x\n5=True\n[Tail]\nB=2\n");
    IniFile ini(Path());

    ini.EraseSection(QStringLiteral("drop"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Drop")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Drop"), QStringLiteral("5")));
    ini.WriteString(QStringLiteral("Drop"), QStringLiteral("Date"), QStringLiteral("y"));
    ini.UpdateFile();

    EXPECT_EQ(ReadRaw(), QByteArray("[Keep]\r\nA=1\r\n[Tail]\r\nB=2\r\n[Drop]\r\nDate=y\r\n"));
}

TEST_F(IniFileTest, ReadingSkipsCommentsStraysAndDuplicatesAndTrims)
{
    WriteRaw("stray=1\r\n; comment\r\n[ Main ]\r\n# other comment\r\n  Key  =  some value  \r\nnoequals\r\n=empty\r\n"
             "key=second\r\n\r\n[main]\r\nMore=yes\r\n");
    const IniFile ini(Path());

    EXPECT_EQ(ini.ReadString(QStringLiteral("Main"), QStringLiteral("Key"), QString()), QStringLiteral("some value"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Main"), QStringLiteral("More"), QString()), QStringLiteral("yes"));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Main"), QStringLiteral("noequals")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Main"), QStringLiteral("; comment")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("Main"), QStringLiteral("stray")));
}

TEST_F(IniFileTest, FileIsDecodedByItsMarkOrItsBytes)
{
    const struct {
        const char* name;
        QByteArray content;
        QString expected;
    } cases[] = {
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF[S]\r\nName=J\xC3\xB6rg \xE2\x82\xAC"), QStringLiteral("Jörg €")},
        {"UTF-8 without mark", QByteArray("[S]\nName=J\xC3\xB6rg \xE2\x82\xAC"), QStringLiteral("Jörg €")},
        {"Windows-1252", QByteArray("[S]\nName=J\xF6rg \x80\x96\x9F"), QStringLiteral("Jörg €–Ÿ")},
        {"UTF-16 with mark", QByteArray("\xFF\xFE[\0S\0]\0\n\0N\0a\0m\0e\0=\0J\0\xF6\0r\0g\0", 28), QStringLiteral("Jörg")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw(c.content);
        const IniFile ini(Path());
        EXPECT_TRUE(ini.SectionExists(QStringLiteral("S")));
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Name"), QString()), c.expected);
    }
}

TEST_F(IniFileTest, MissingFileReadsEmpty)
{
    const IniFile ini(PathOf("absent.ini"));
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("BirthDayFlag")));
    EXPECT_FALSE(ini.ValueExists(QStringLiteral("BirthDayFlag"), QStringLiteral("Date")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("BirthDayFlag"), QStringLiteral("Date"), QStringLiteral("none")),
              QStringLiteral("none"));
    EXPECT_FALSE(QFile::exists(PathOf("absent.ini")));
}

TEST_F(IniFileTest, UnreadableOrUnwritablePathThrows)
{
    ASSERT_TRUE(QDir().mkpath(PathOf("folder.ini")));
    EXPECT_THROW(IniFile(PathOf("folder.ini")), EIniFileError);

    IniFile ini(PathOf("no-such-folder/test.ini"));
    ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_THROW(ini.UpdateFile(), EIniFileError);
}

TEST_F(IniFileTest, WrittenFileIsForTheOwnerOnly)
{
    WriteRaw("[Old]\nA=1\n");
    ASSERT_TRUE(QFile::setPermissions(Path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ReadOther));
    IniFile existing(Path());
    existing.WriteString(QStringLiteral("Old"), QStringLiteral("A"), QStringLiteral("2"));
    existing.UpdateFile();
    EXPECT_EQ(ModeOf(Path()), 0600u);

    IniFile created(PathOf("new.ini"));
    created.WriteString(QStringLiteral("New"), QStringLiteral("A"), QStringLiteral("1"));
    created.UpdateFile();
    EXPECT_EQ(ModeOf(PathOf("new.ini")), 0600u);
}

TEST_F(IniFileTest, TextThatWouldNotReadBackIsRefused)
{
    const struct {
        const char* name;
        QString section;
        QString key;
        QString value;
    } cases[] = {
        {"blank section", QStringLiteral(" "), QStringLiteral("k"), QStringLiteral("v")},
        {"section with bracket", QStringLiteral("a]b"), QStringLiteral("k"), QStringLiteral("v")},
        {"section with line break", QStringLiteral("a\nb"), QStringLiteral("k"), QStringLiteral("v")},
        {"empty key", QStringLiteral("s"), QString(), QStringLiteral("v")},
        {"key with equals", QStringLiteral("s"), QStringLiteral("a=b"), QStringLiteral("v")},
        {"key like a section", QStringLiteral("s"), QStringLiteral("[k"), QStringLiteral("v")},
        {"key like a comment", QStringLiteral("s"), QStringLiteral(" ;k"), QStringLiteral("v")},
        {"value with line break", QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("one\r\n[two]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini(Path());
        EXPECT_THROW(ini.WriteString(c.section, c.key, c.value), EIniFileError);
        EXPECT_FALSE(ini.SectionExists(c.section));
    }
}

TEST_F(IniFileTest, DatesUseTheShortFormatOfTheDefaultLocale)
{
    const test::ManualClock clock(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));
    const struct {
        const char* name;
        QLocale locale;
        QByteArray stored;
        QDate expected;
    } cases[] = {
        {"four-digit year", QLocale(QLocale::Swedish, QLocale::Sweden), "2024-03-05", QDate(2024, 3, 5)},
        {"two-digit year of this century", QLocale(QLocale::English, QLocale::UnitedStates), "3/5/24", QDate(2024, 3, 5)},
        {"two-digit year of the last century", QLocale(QLocale::English, QLocale::UnitedStates), "6/15/75", QDate(1975, 6, 15)},
        {"no date", QLocale(QLocale::Swedish, QLocale::Sweden), "tomorrow", QDate()},
        {"other format", QLocale(QLocale::Swedish, QLocale::Sweden), "3/5/24", QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(c.locale);
        WriteRaw("[S]\nDate=" + c.stored + "\n");
        IniFile ini(Path());
        EXPECT_EQ(ini.ReadDate(QStringLiteral("S"), QStringLiteral("Date"), QDate()), c.expected);
        EXPECT_EQ(ini.ReadDate(QStringLiteral("S"), QStringLiteral("Missing"), QDate(2000, 1, 1)), QDate(2000, 1, 1));

        ini.WriteDate(QStringLiteral("S"), QStringLiteral("Written"), QDate(2023, 12, 31));
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("Written"), QString()),
                  c.locale.toString(QDate(2023, 12, 31), QLocale::ShortFormat));
        EXPECT_EQ(ini.ReadDate(QStringLiteral("S"), QStringLiteral("Written"), QDate()), QDate(2023, 12, 31));
    }
}

} // namespace
