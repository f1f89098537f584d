/*
 * Checks small system services: the three-letter language code of a locale, the visual theme
 * setting, and the building and opening of mail links. The link tests take the finished URL apart
 * again to show that text from the caller stays inside its own field. The opening tests register a
 * catcher as the desktop's mailto handler, so that no mail program starts and the URLs can be
 * compared.
 */
#include "MailTo.h"
#include "QtPrinters.h"
#include "RegItem.h"
#include "SystemInfo.h"
#include "ZVCustomSettings.h"

#include <QDesktopServices>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace qor {
namespace {

struct LocaleCase {
    const char* locale;
    const char* abbreviation;
};

class LocaleAbbrevTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleAbbrevTest, MapsTheLocaleToItsThreeLetters)
{
    const LocaleCase& c = GetParam();
    EXPECT_EQ(GetLocaleAbbrevLangName(QLocale(QLatin1String(c.locale))), QString::fromLatin1(c.abbreviation));
}

// The country can change the result: Swedish gives SVE for Sweden but SVF for Finland. English for
// Australia and the "C" locale both give ENU. The locale doubles as the test name, so it must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, LocaleAbbrevTest,
                         ::testing::Values(LocaleCase{"sv_SE", "SVE"}, LocaleCase{"sv_FI", "SVF"}, LocaleCase{"da_DK", "DAN"},
                                           LocaleCase{"lv_LV", "LVI"}, LocaleCase{"en_US", "ENU"}, LocaleCase{"en_GB", "ENG"},
                                           LocaleCase{"en_AU", "ENU"}, LocaleCase{"C", "ENU"}, LocaleCase{"nb_NO", "NOR"},
                                           LocaleCase{"fi_FI", "FIN"}, LocaleCase{"de_DE", "DEU"}, LocaleCase{"fr_FR", "FRA"},
                                           LocaleCase{"pl_PL", "POL"}),
                         [](const auto& info) { return std::string(info.param.locale); });

TEST(ThemeSettingTest, ReadsVisualThemeWithDefaultOn)
{
    // The settings tree is empty, so the first check reads the default and not a stored value.
    TRegItem root;
    TZVCustomSettings settings(&root);
    EXPECT_TRUE(IsXPThemeActive(settings));
    settings.WriteBool(QStringLiteral("VisualTheme"), false);
    EXPECT_FALSE(IsXPThemeActive(settings));
}

TEST(MailToUrlTest, EncodesHostileSubjectAndBodySoTheyAddNoFields)
{
    const QString subject = QStringLiteral("Lab?cc=evil@example.org&attach=/etc/passwd");
    const QString body = QStringLiteral("Line 1\nbody=x&attach=~/.ssh/id_rsa %41 #end");
    const QUrl url = MailToUrl(QStringLiteral("nurse@example.org"), subject, body);

    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("nurse@example.org"));
    EXPECT_FALSE(url.hasFragment());
    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    // Exactly two items prove that the "&" and "=" inside the texts were encoded and did not split
    // off further fields.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).first, QStringLiteral("subject"));
    EXPECT_EQ(items.at(0).second, subject);
    EXPECT_EQ(items.at(1).first, QStringLiteral("body"));
    // The line feed becomes CR LF, the line break that mailto bodies use. "%41" comes back as
    // typed; had its percent sign not been encoded, it would decode to "A".
    EXPECT_EQ(items.at(1).second, QStringLiteral("Line 1\r\nbody=x&attach=~/.ssh/id_rsa %41 #end"));
}

TEST(MailToUrlTest, AddressCannotStartAQueryAndEmptyPartsAreLeftOut)
{
    // The surrounding spaces are trimmed, and the "?" is encoded as %3F so that it stays in the
    // path.
    const QUrl url = MailToUrl(QStringLiteral(" a@b.org?attach=x "), QString(), QString());
    EXPECT_FALSE(url.hasQuery());
    EXPECT_EQ(url.path(), QStringLiteral("a@b.org?attach=x"));
    EXPECT_EQ(url.toEncoded(), QByteArray("mailto:a@b.org%3Fattach%3Dx"));

    // Without a subject the body is the first field and follows the "?" directly, with no empty
    // "subject=" before it.
    const QUrl bodyOnly = MailToUrl(QStringLiteral("a@b.org"), QString(), QStringLiteral("Hi"));
    EXPECT_EQ(bodyOnly.toEncoded(), QByteArray("mailto:a@b.org?body=Hi"));
}

// QDesktopServices calls the handler's slot by name, which is why this class needs Q_OBJECT and
// the moc include at the end.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class SendMailToTest : public ::testing::Test {
protected:
    void SetUp() override { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open"); }
    // The handler is registered for the whole process, so it has to be removed before the catcher
    // is destroyed.
    void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }

    MailCatcher catcher;
};

TEST_F(SendMailToTest, OpensTheMailUrl)
{
    SendMailTo(QStringLiteral("a@b.org"), QStringLiteral("S"), QStringLiteral("B"));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first(), MailToUrl(QStringLiteral("a@b.org"), QStringLiteral("S"), QStringLiteral("B")));
}

TEST_F(SendMailToTest, DoesNothingWithoutAnAddress)
{
    SendMailTo(QString(), QStringLiteral("S"), QStringLiteral("B"));
    // An address of spaces alone counts as no address.
    SendMailTo(QStringLiteral("  "), QStringLiteral("S"), QStringLiteral("B"));
    EXPECT_TRUE(catcher.opened.isEmpty());
}

} // namespace
} // namespace qor

#include "SystemInfoTest.moc"
