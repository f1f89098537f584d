#include "PlannerTime.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Sets the default locale for one test.
struct DefaultLocale {
    QLocale previous;
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(previous); }
};

TEST(PlannerTimeTest, ShortTimesHaveNoSecondsAndHoursFollowTheClock)
{
    struct Case { QLocale::Language language; QLocale::Territory territory; const char* format; bool twelve; const char* eight; const char* noon; const char* midnight; };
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
        EXPECT_EQ(HourLabel(12), QString::fromLatin1(c.noon));
        EXPECT_EQ(HourLabel(0), QString::fromLatin1(c.midnight));
    }
}

} // namespace
} // namespace qor
