/*
 * Checks the short time format, the hour labels and the picker's validator under several locales.
 * The code under test reads the default locale, so each case sets it through a guard object that
 * puts the old one back at the end of the loop body.
 */
#include "PlannerTime.h"
#include "uZVTimePicker.h"

#include <QValidator>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Sets the default locale for one test.
struct DefaultLocale {
    // Initialised before the constructor body runs, so it holds the default that was in force
    // until then.
    QLocale previous;
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(previous); }
};

TEST(PlannerTimeTest, ShortTimesHaveNoSecondsAndHoursFollowTheClock)
{
    struct Case {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* format;
        bool twelve;
        const char* eight;
        const char* noon;
        const char* midnight;
    };
    const Case cases[] = {
        {QLocale::C, QLocale::AnyTerritory, "HH:mm", false, "08", "12", "00"},
        {QLocale::English, QLocale::UnitedStates, "h:mm AP", true, "08AM", "12PM", "12AM"},
        {QLocale::Swedish, QLocale::Sweden, "HH:mm", false, "08", "12", "00"},
    };
    for (const Case& c : cases) {
        const DefaultLocale locale{QLocale(c.language, c.territory)};
        EXPECT_EQ(ShortTimeFormat(), QString::fromLatin1(c.format)) << c.format;
        EXPECT_EQ(LocaleUsesTwelveHours(), c.twelve);
        EXPECT_EQ(HourLabel(8), QString::fromLatin1(c.eight));
        // Noon and midnight both have remainder 0 and must show as 12, with only the suffix
        // telling them apart.
        EXPECT_EQ(HourLabel(12), QString::fromLatin1(c.noon));
        EXPECT_EQ(HourLabel(0), QString::fromLatin1(c.midnight));
    }
}

TEST(PlannerTimeTest, ThePickerTakesTheTimeItShowsInEveryEditionLocale)
{
    for (const char* name : {"C", "da_DK", "sv_SE", "lv_LV", "en_US"}) {
        const DefaultLocale locale{QLocale(QString::fromLatin1(name))};
        TZVTimePicker picker;
        picker.SetTime(870 / 1440.0);
        QString shown = picker.text();
        int position = 0;
        EXPECT_EQ(picker.validator()->validate(shown, position), QValidator::Acceptable) << name << " " << qPrintable(shown);
        // A half-typed time, such as "14:" or "2:3", may be incomplete but not invalid, or typing
        // would be blocked.
        QString edited = shown.left(3);
        EXPECT_NE(picker.validator()->validate(edited, position), QValidator::Invalid) << name << " " << qPrintable(edited);
    }
}

} // namespace
} // namespace qor
