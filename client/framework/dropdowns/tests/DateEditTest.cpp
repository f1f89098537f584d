#include "ZVDateEdit.h"

#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

struct DateEditCase {
    const char* locale;
    const char* shown; // 2024-03-05
    const char* typed; // the text typed for 1961-04-15
};

class DateEditTest : public ::testing::TestWithParam<DateEditCase> {
protected:
    DateEditTest() { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale))); }
    ~DateEditTest() override { QLocale::setDefault(m_previousLocale); }

private:
    const QLocale m_previousLocale;
};

TEST_P(DateEditTest, ShowsAndReadsTheShortDateWithTheYearInFourDigits)
{
    TZVDateEdit edit(QDate(2024, 3, 5));
    EXPECT_EQ(edit.text(), QString::fromUtf8(GetParam().shown));

    edit.findChild<QLineEdit*>()->setText(QString::fromUtf8(GetParam().typed));
    edit.interpretText();
    EXPECT_EQ(edit.date(), QDate(1961, 4, 15)) << edit.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EditionLocales, DateEditTest,
                         ::testing::Values(DateEditCase{"sv_SE", "2024-03-05", "1961-04-15"},
                                           DateEditCase{"da_DK", "05.03.2024", "15.04.1961"},
                                           DateEditCase{"lv_LV", "05.03.2024", "15.04.1961"},
                                           DateEditCase{"en_US", "3/5/2024", "4/15/1961"},
                                           DateEditCase{"C", "5 Mar 2024", "15 Apr 1961"}),
                         [](const auto& info) { return std::string(info.param.locale); });

} // namespace
} // namespace qor
