#include "DateUtils.h"
#include "QtPrinters.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace qor {
namespace {

struct SystemLocaleDates {
    const char* locale;
    const char* shown;  // 1961-04-15
    const char* digits; // 1961-04-15 typed in the field order of the locale
};

const SystemLocaleDates kCases[] = {
    {"C", "15 Apr 1961", "15041961"},    {"en_US", "4/15/1961", "04151961"}, {"sv_SE", "1961-04-15", "19610415"},
    {"da_DK", "15.04.1961", "15041961"}, {"lv_LV", "15.04.1961", "150461"},
};

// CTest runs this program once per locale with LC_ALL set, as a program is started, and names the
// locale in QOR_TEST_LOCALE: nothing here sets the default locale.
TEST(DatesUnderTheStartLocale, AreShownAsTheyAreTypedAndReadBack)
{
    const QString expected = qEnvironmentVariable("QOR_TEST_LOCALE");
    ASSERT_EQ(QLocale().name(), expected) << "LC_ALL=" << qgetenv("LC_ALL").toStdString();
    const auto found = std::find_if(std::begin(kCases), std::end(kCases),
                                    [&](const SystemLocaleDates& c) { return expected == QLatin1String(c.locale); });
    ASSERT_NE(found, std::end(kCases)) << expected.toStdString();

    EXPECT_EQ(DateToShortStr(false, QDate(1961, 4, 15).startOfDay()), QString::fromUtf8(found->shown));
    EXPECT_EQ(StrToDateFlexible(QString::fromLatin1(found->digits)), QDate(1961, 4, 15));
    for (const QDate& date : {QDate(1930, 1, 5), QDate(1961, 4, 15), QDate(2090, 12, 31)}) {
        const QString shown = DateToShortStr(false, date.startOfDay());
        SCOPED_TRACE(shown.toStdString());
        EXPECT_EQ(StrToDateFlexible(shown), date);
    }
}

} // namespace
} // namespace qor
