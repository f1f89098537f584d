/*
 * Pins the exact caption texts, down to their spaces, for "My work" and for a patient's casebook.
 * The tests build a party from a care provider and a working date, then pass it to
 * ContainerCaptionOf or WorkingDateText with the login user and a fixed today. Only differences
 * from that user and that day should add a name or a date.
 */
#include "ContainerCaption.h"
#include "DateUtils.h"
#include "ZVParty.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace qor::test {
namespace {

// Passed in as today, so the working date comparisons do not depend on the clock.
const QDate kToday(2026, 3, 10);

// Expected dates go through the same formatter as the captions, so the tests fix no particular
// date format.
QString Short(const QDate& date)
{
    return DateToShortStr(date);
}

TZVPerson Person(int id, const char* name, const char* title)
{
    TZVPerson person;
    person.SetID(id);
    person.SetName(QString::fromUtf8(name));
    person.SetTitle(QString::fromUtf8(title));
    return person;
}

TZVParty Party(const TZVPerson& careLiable, const QDate& workingDate)
{
    TZVParty party;
    party.CareLiable().Assign(careLiable);
    // The 9:00 shows up in an expected text only where a test also turns on the time flags.
    party.SetDataDate(QDateTime(workingDate, QTime(9, 0)));
    return party;
}

TEST(ContainerCaptionTest, MyWorkNamesTheUserAndTheCareProviderAndAWorkingDateOtherThanToday)
{
    const TZVPerson anna = Person(1, "Anna Berg", "Nurse");
    const TZVPerson mads = Person(2, "Mads Holm", "Doctor");
    struct Case {
        TZVPerson careLiable;
        QDate date;
        QString text;
    };
    // The user's title and a space come first. Another care provider adds " (for name, title)",
    // without the comma when there is no title, and a working date of 9 March instead of 10 March
    // adds the date in brackets.
    const Case cases[] = {
        {anna, kToday, QStringLiteral("Nurse ")},
        {mads, kToday, QStringLiteral("Nurse  (for Mads Holm, Doctor)")},
        {Person(3, "Ola Dahl", ""), kToday.addDays(-1),
         QStringLiteral("Nurse  (for Ola Dahl)  [") + Short(kToday.addDays(-1)) + "]"},
    };
    for (const Case& testCase : cases) {
        // The true selects "My work", where the unit name goes to Wrap; the casebook test passes
        // false and gets the casebook name there instead.
        const TContainerCaption caption = ContainerCaptionOf(Party(testCase.careLiable, testCase.date), true, anna,
                                                             QStringLiteral("Unit A"), QString(), kToday);
        EXPECT_EQ(caption.Title, "Qor:Anna Berg");
        EXPECT_EQ(caption.Name, "Anna Berg");
        EXPECT_EQ(caption.Text, testCase.text);
        EXPECT_EQ(caption.Wrap, "Unit A");
        EXPECT_TRUE(caption.CasebookPanel.isEmpty());
        EXPECT_FALSE(caption.ShowPrivate);
    }
}

TEST(ContainerCaptionTest, ACasebookNamesItsPatientOrThatThePatientDied)
{
    const TZVPerson anna = Person(1, "Anna Berg", "");
    TZVParty party = Party(anna, kToday);
    party.Patient().SetName(QStringLiteral("Lind, Maerta Sofia"));
    party.Patient().isPrivate = true;

    const TContainerCaption living = ContainerCaptionOf(party, false, anna, QStringLiteral("Unit A"),
                                                        QStringLiteral("Primary care  "), kToday);
    EXPECT_EQ(living.Title, "Qor:Anna Berg  Lind, Maerta Sofia");
    EXPECT_EQ(living.Name, party.Patient().GetSortName());
    EXPECT_EQ(living.Text, party.Patient().GetDisplayCodeNumber() + " " + party.Patient().GetAgeText());
    EXPECT_TRUE(living.ShowPrivate);
    // Wrap loses the trailing spaces of the casebook name, while CasebookPanel keeps them.
    EXPECT_EQ(living.Wrap, "Primary care");
    EXPECT_EQ(living.CasebookPanel, "Primary care  ");

    party.Patient().SetDeceased(true);
    EXPECT_EQ(ContainerCaptionOf(party, false, anna, QString(), QString(), kToday).Text, "Patient deceased ");
    // An invalid QTime with a valid date gives midnight, so only the date matters. Until it is
    // set, the text ends after "deceased ".
    party.Patient().SetDeceasedDate(QDateTime(QDate(2025, 12, 1), QTime()));
    EXPECT_EQ(ContainerCaptionOf(party, false, anna, QString(), QString(), kToday).Text,
              "Patient deceased " + Short(QDate(2025, 12, 1)));
}

TEST(ContainerCaptionTest, TheWorkingDateTextIsEmptyOnlyForTodayTheLoginUserAndNoToldTime)
{
    const TZVPerson anna = Person(1, "Anna Berg", "");
    TZVParty party = Party(anna, kToday);
    EXPECT_TRUE(WorkingDateText(party, anna, kToday).isEmpty());

    // Both flags are set together, so this checks their joint effect: date and time appear even
    // for today and the login user.
    party.SetUseTime(true);
    party.SetTimeNotified(true);
    EXPECT_EQ(WorkingDateText(party, anna, kToday), Short(kToday) + " " + TimeToShortStr(QTime(9, 0)) + "  Anna Berg");

    // A different care provider alone is enough for a text, here without the time.
    const TZVParty other = Party(Person(2, "Mads Holm", ""), kToday);
    EXPECT_EQ(WorkingDateText(other, anna, kToday), Short(kToday) + "  Mads Holm");
}

} // namespace
} // namespace qor::test
