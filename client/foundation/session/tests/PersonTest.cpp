/*
 * Checks how persons and patients clean the values they are given, how they are copied, and how
 * age, display number, name parts and sort name are derived from them. A patient is also a person,
 * so Assign accepts either as its source and has to treat the two differently. FilledPerson and
 * ExpectSamePerson work as a pair: a new person field needs a line in both, or a forgotten copy
 * goes unnoticed. The age tests depend on a fixed clock.
 */
#include "DateUtils.h"
#include "ManualClock.h"
#include "ZVPatient.h"
#include "ZVPerson.h"

#include <gtest/gtest.h>

#include <string>

namespace qor {
namespace {

QDateTime MidnightOn(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0));
}

// A missing date is stored as the special empty date, and its text is an empty string.
TEST(PersonTest, NewPersonIsCleared)
{
    const TZVPerson person;
    EXPECT_EQ(person.ID(), -1);
    EXPECT_TRUE(IsEmptyDate(person.BirthDate()));
    EXPECT_TRUE(IsEmptyDate(person.DeceasedDate()));
    EXPECT_EQ(person.BirthDateText(), "");
}

// Tabs count as trailing blanks too. Leading blanks stay in the stored name; a patient removes
// them only when it splits the name into parts.
TEST(PersonTest, NameAndTitleLoseTrailingBlanksOnly)
{
    TZVPerson person;
    person.SetName("  Berg, Anna \t ");
    person.SetTitle(" Dr.  ");
    EXPECT_EQ(person.Name(), "  Berg, Anna");
    EXPECT_EQ(person.Title(), " Dr.");
}

TEST(PersonTest, InvalidDatesAreStoredAsTheEmptyDate)
{
    TZVPerson person;
    // A real date is set first, so the next line proves that an invalid date overwrites the old
    // value and is not simply ignored.
    person.SetBirthDate(MidnightOn(1980, 5, 1));
    person.SetBirthDate(QDateTime());
    person.SetDeceasedDate(QDateTime());
    EXPECT_EQ(person.BirthDate(), EmptyDate());
    EXPECT_EQ(person.DeceasedDate(), EmptyDate());
}

// With type "B" the stored "19800501-1234" is not shown; the short form of the birth date takes
// its place.
TEST(PersonTest, DisplayCodeNumberOfANonPersonalTypeIsTheBirthDate)
{
    TZVPerson person;
    person.SetCodeNumber("19800501-1234");
    person.SetCodeNumberType("B");
    person.SetBirthDate(MidnightOn(1980, 5, 1));
    EXPECT_EQ(person.GetDisplayCodeNumber(), DateToShortStr(false, MidnightOn(1980, 5, 1)));
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_FALSE(person.GetDisplayCodeNumber().isEmpty());
}

// DataID and ID get different values, so a copy that mixes them up is noticed.
TZVPerson FilledPerson()
{
    TZVPerson person;
    person.SetDataID(11);
    person.SetID(12);
    person.SetName("Berg, Anna");
    person.SetTitle("Dr.");
    person.SetInitial("AB");
    person.SetCodeNumber("800501-1234");
    person.SetCodeNumberType("C");
    person.SetBirthDate(MidnightOn(1980, 5, 1));
    person.SetSex("F");
    person.SetDeceased(true);
    person.SetDeceasedDate(MidnightOn(2020, 1, 2));
    return person;
}

// Uses EXPECT throughout, so one run reports every field that differs. A patient may be passed as
// well, but only its person part is compared.
void ExpectSamePerson(const TZVPerson& actual, const TZVPerson& expected)
{
    EXPECT_EQ(actual.DataID(), expected.DataID());
    EXPECT_EQ(actual.ID(), expected.ID());
    EXPECT_EQ(actual.Name(), expected.Name());
    EXPECT_EQ(actual.Title(), expected.Title());
    EXPECT_EQ(actual.Initial(), expected.Initial());
    EXPECT_EQ(actual.CodeNumber(), expected.CodeNumber());
    EXPECT_EQ(actual.CodeNumberType(), expected.CodeNumberType());
    EXPECT_EQ(actual.BirthDate(), expected.BirthDate());
    EXPECT_EQ(actual.Sex(), expected.Sex());
    EXPECT_EQ(actual.Deceased(), expected.Deceased());
    EXPECT_EQ(actual.DeceasedDate(), expected.DeceasedDate());
}

TEST(PersonAssignTest, CopiesEveryPersonField)
{
    const TZVPerson source = FilledPerson();
    TZVPerson target;
    target.Assign(source);
    ExpectSamePerson(target, source);
}

// A plain person has no address, so the patient's city must survive the copy. The name parts are
// not copied but worked out anew from "Berg, Anna".
TEST(PersonAssignTest, PatientFromPersonSplitsTheNameAndKeepsItsOwnFields)
{
    TZVPatient patient;
    patient.city = "Lund";
    patient.Assign(FilledPerson());
    ExpectSamePerson(patient, FilledPerson());
    EXPECT_EQ(patient.LastName(), "Berg");
    EXPECT_EQ(patient.FirstName(), "Anna");
    EXPECT_EQ(patient.city, "Lund");
}

TEST(PersonAssignTest, PatientFromPatientCopiesEveryField)
{
    TZVPatient source;
    source.Assign(FilledPerson());
    source.SetNMark("2");
    source.SetName("Berg, Anna Maria");
    source.address1 = "Street 1";
    source.address2 = "Flat 2";
    source.zipCode = "22100";
    source.city = "Lund";
    source.country = "SE";
    source.homePhone = "046-1";
    source.mobilePhone = "070-1";
    source.fdUserId = 3;
    source.fdUnitId = 4;
    source.fdStatus = 5;
    source.interpreterNeeded = true;
    source.isPrivate = true;
    source.doubleRegistered = true;
    source.unitPrivate = true;

    TZVPatient target;
    // Through this reference the static type is only a person, so Assign has to find out at run
    // time that the source is a patient. Otherwise the address, phone and flag fields would keep
    // their defaults.
    const TZVPerson& asPerson = source;
    target.Assign(asPerson);

    ExpectSamePerson(target, source);
    EXPECT_EQ(target.NMark(), "2");
    // "Maria" is word 2 of "Anna Maria", so this holds only if both the name and the mark arrived.
    EXPECT_EQ(target.FirstName(), "Maria");
    EXPECT_EQ(target.address1, "Street 1");
    EXPECT_EQ(target.address2, "Flat 2");
    EXPECT_EQ(target.zipCode, "22100");
    EXPECT_EQ(target.city, "Lund");
    EXPECT_EQ(target.country, "SE");
    EXPECT_EQ(target.homePhone, "046-1");
    EXPECT_EQ(target.mobilePhone, "070-1");
    EXPECT_EQ(target.fdUserId, 3);
    EXPECT_EQ(target.fdUnitId, 4);
    EXPECT_EQ(target.fdStatus, 5);
    EXPECT_TRUE(target.interpreterNeeded);
    EXPECT_TRUE(target.isPrivate);
    EXPECT_TRUE(target.doubleRegistered);
    EXPECT_TRUE(target.unitPrivate);
}

struct AgeCase {
    const char* name;
    QDateTime birthDate;
    std::string expected;
};

class AgeTextTest : public ::testing::TestWithParam<AgeCase> {
protected:
    test::ManualClock clock{QDateTime(QDate(2024, 3, 15), QTime(10, 30))};
};

// The leading blank is part of the text, and 0 takes the plural. From 15 February to 15 March 2024
// is 29 days, less than one span of 30.4375, so 0 months. From 15 March 2023 it is 366 days, or
// 12.02 spans, so 12 months, written as 1 year and 0 months. A missing birth date, one before the
// empty date or one in the future gives an empty text.
TEST_P(AgeTextTest, YearsAndMonthsSingularForOne)
{
    TZVPerson person;
    person.SetBirthDate(GetParam().birthDate);
    EXPECT_EQ(person.GetAgeText().toStdString(), GetParam().expected);
}

// Months are whole 30.4375-day spans since the birth date.
INSTANTIATE_TEST_SUITE_P(Cases, AgeTextTest,
                         ::testing::Values(AgeCase{"Plural", MidnightOn(1980, 1, 1), " 44 years and 2 months"},
                                           AgeCase{"OneYearOneMonth", MidnightOn(2023, 2, 10), " 1 year and 1 month"},
                                           AgeCase{"UnderAYear", MidnightOn(2023, 10, 1), " 0 years and 5 months"},
                                           AgeCase{"BornToday", MidnightOn(2024, 3, 15), " 0 years and 0 months"},
                                           AgeCase{"OneDayShortOfAMonth", MidnightOn(2024, 2, 15), " 0 years and 0 months"},
                                           AgeCase{"ExactlyTwelveMonths", MidnightOn(2023, 3, 15), " 1 year and 0 months"},
                                           AgeCase{"NoBirthDate", QDateTime(), ""}, AgeCase{"EmptyDate", EmptyDate(), ""},
                                           AgeCase{"BeforeTheEmptyDate", MidnightOn(50, 1, 1), ""},
                                           AgeCase{"NotBornYet", MidnightOn(2024, 4, 1), ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first digit of nmark is the position of the first word to keep, counted from 1; the second
// is how many words to keep.
struct NameCase {
    const char* name;
    const char* fullName;
    const char* nmark;
    const char* lastName;
    const char* firstName;
};

class PatientNameTest : public ::testing::TestWithParam<NameCase> {};

// For "Anna Maria Lena", "12" keeps "Anna Maria", and "2" has no count and keeps the one word
// "Maria". "29" asks for nine words from the second and gets the two that remain. A start of 0,
// past the last word or not a digit leaves the first name whole.
TEST_P(PatientNameTest, SplitsAtTheFirstCommaAndCutsToTheCallName)
{
    const NameCase& c = GetParam();
    // One patient gets the mark first, the other the name first. Both must end up the same, so
    // each setter has to work out the parts again.
    TZVPatient byName;
    byName.SetNMark(c.nmark);
    byName.SetName(c.fullName);
    TZVPatient byMark;
    byMark.SetName(c.fullName);
    byMark.SetNMark(c.nmark);

    for (const TZVPatient* patient : {&byName, &byMark}) {
        EXPECT_EQ(patient->LastName(), c.lastName);
        EXPECT_EQ(patient->FirstName(), c.firstName);
    }
}

// Without a comma the whole trimmed name is the last name and the first name is empty, whatever
// the mark says. With no mark, inner blanks are kept, as in "Anna  Maria".
INSTANTIATE_TEST_SUITE_P(Cases, PatientNameTest,
                         ::testing::Values(NameCase{"NoMark", "Berg, Anna Maria Lena", "", "Berg", "Anna Maria Lena"},
                                           NameCase{"TrimmedParts", "  Berg  ,   Anna  Maria ", "", "Berg", "Anna  Maria"},
                                           NameCase{"FirstWordTwoWords", "Berg, Anna Maria Lena", "12", "Berg", "Anna Maria"},
                                           NameCase{"StartOnlyGivesOneWord", "Berg, Anna Maria Lena", "2", "Berg", "Maria"},
                                           NameCase{"CountOneGivesOneWord", "Berg, Anna Maria Lena", "31", "Berg", "Lena"},
                                           NameCase{"CountPastTheEnd", "Berg, Anna Maria Lena", "29", "Berg", "Maria Lena"},
                                           NameCase{"MarkIsTrimmed", "Berg, Anna Maria Lena", " 23 ", "Berg", "Maria Lena"},
                                           NameCase{"NothingMarked", "Berg, Anna Maria", "00", "Berg", "Anna Maria"},
                                           NameCase{"StartPastTheEnd", "Berg, Anna Maria", "51", "Berg", "Anna Maria"},
                                           NameCase{"NotADigit", "Berg, Anna Maria", "x2", "Berg", "Anna Maria"},
                                           NameCase{"OnlyFirstCommaSplits", "Berg, Anna, Maria", "", "Berg", "Anna, Maria"},
                                           NameCase{"NoComma", " Berg ", "12", "Berg", ""},
                                           NameCase{"NothingAfterComma", "Berg,", "1", "Berg", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mark stays in force when the name is replaced, and the sort name uses the shortened first
// name. With no first name the comma is dropped too.
TEST(PatientSortNameTest, LastCommaFirstOrLastAlone)
{
    TZVPatient patient;
    patient.SetNMark("2");
    patient.SetName("Berg, Anna Maria");
    EXPECT_EQ(patient.GetSortName(), "Berg, Maria");
    patient.SetName("Berg");
    EXPECT_EQ(patient.GetSortName(), "Berg");
}

} // namespace
} // namespace qor
