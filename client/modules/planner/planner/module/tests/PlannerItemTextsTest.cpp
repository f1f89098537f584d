/*
 * Checks the texts built for a planned item: the title PlanItemPatientTitle makes for a patient,
 * and the InfoText and NoteText that FillPlanItemText writes from a data set row. Today is passed
 * in as a fixed date, so the expected ages do not move with the clock. In the settings the first
 * value picks what follows the name (0 code number, 1 birth date, 2 phone, 3 nothing) and the
 * second turns the age on.
 */
#include "PlannerItemTexts.h"

#include "DataSet.h"
#include "SPPlanItem.h"
#include "ZVPatient.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

const QDate kToday(2026, 6, 15);

// Leaves birth date and phones unset; the rows about missing values depend on that.
TZVPatient Karin()
{
    TZVPatient patient;
    patient.SetName(QStringLiteral("Lund, Karin"));
    patient.SetCodeNumber(QStringLiteral("19500101-1234"));
    patient.SetCodeNumberType(QStringLiteral("SE"));
    return patient;
}

TEST(PlannerItemTextsTest, ThePatientsTitleFollowsTheCodeDisplayChoice)
{
    TZVPatient karin = Karin();
    const QString code = karin.GetDisplayCodeNumber();
    TZVPatient reachable = Karin();
    reachable.mobilePhone = QStringLiteral("+46 70 1");
    TZVPatient deceased = Karin();
    deceased.SetDeceased(true);
    deceased.homePhone = QStringLiteral("+46 8 1");
    struct Case {
        const char* what;
        const TZVPatient* patient;
        int display;
        QString title;
    };
    // A value follows the name after a comma and two spaces, while a title without one ends in a
    // comma and a single space. A missing birth date falls back to the code number, but a missing
    // phone leaves the place empty.
    const Case cases[] = {
        {"code number", &karin, 0, "Lund, Karin,  " + code},
        {"birth date missing", &karin, 1, "Lund, Karin,  " + code},
        {"neither phone nor mobile", &karin, 2, "Lund, Karin, "},
        {"the mobile", &reachable, 2, "Lund, Karin,  +46 70 1"},
        {"deceased before the phone", &deceased, 2, "Lund, Karin,  Decesed"},
        {"nothing", &karin, 3, "Lund, Karin, "},
    };
    for (const Case& test : cases)
        EXPECT_EQ(PlanItemPatientTitle(*test.patient, {test.display, false, true, false}, kToday), test.title) << test.what;
}

TEST(PlannerItemTextsTest, TheAgeIsInWholeYears)
{
    struct Case {
        QDate born;
        const char* suffix;
    };
    // Counted back from 2026-06-15, the first is born 2024-07-15, one year and eleven months ago,
    // which gives 1 and the singular word; the second is born 1984-05-15 and gives 42.
    const Case cases[] = {
        {kToday.addYears(-1).addMonths(-11), ", 1 year"},
        {kToday.addYears(-42).addMonths(-1), ", 42 years"},
    };
    for (const Case& test : cases) {
        TZVPatient patient = Karin();
        patient.SetBirthDate(test.born.startOfDay());
        EXPECT_TRUE(PlanItemPatientTitle(patient, {3, true, true, false}, kToday).endsWith(QLatin1String(test.suffix)))
            << test.suffix;
    }
    EXPECT_EQ(PlanItemPatientTitle(Karin(), {3, true, true, false}, kToday), "Lund, Karin, ") << "no birth date, no age";
}

class PlanItemTextTest : public ::testing::Test {
protected:
    PlanItemTextTest()
    {
        for (const char* name : {"Why", "ToDo", "PatientName", "CodeNumber", "Description"})
            m_row.AddFieldDef({QString::fromLatin1(name), FieldType::String, 200});
        m_row.AddFieldDef({QStringLiteral("PatientCount"), FieldType::Integer});
    }

    void Fill(int patients, const char* description, const TPlanItemTextSettings& settings)
    {
        m_row.Append();
        m_row.FieldByName("PatientCount").SetAsInteger(patients);
        // Each line break character becomes one space: the CR LF here gives two, the single U+2028
        // in the next text gives one.
        m_row.FieldByName("Why").SetAsString(QStringLiteral("Cough\r\nfor weeks"));
        m_row.FieldByName("ToDo").SetAsString(QStringLiteral("Lungs\u2028X-ray"));
        m_row.FieldByName("PatientName").SetAsString(QStringLiteral("Lund, Karin"));
        m_row.FieldByName("Description").SetAsString(QString::fromLatin1(description));
        m_row.Post();
        FillPlanItemText(m_item, m_row, settings, kToday);
    }

    DataSet m_row;
    TSPPlanItem m_item;
};

TEST_F(PlanItemTextTest, ReasonAndPlannedProceduresUnderThePatientOnOneLineEach)
{
    Fill(1, "Visit", {3, false, true, true});
    EXPECT_EQ(m_item.InfoText, "Lund, Karin, ");
    EXPECT_EQ(m_item.NoteText, "Cough  for weeks\r\nLungs X-ray");
}

TEST_F(PlanItemTextTest, ATentativeAppointmentShowsNoPlannedProcedures)
{
    Fill(1, "Tentative", {3, false, true, true});
    EXPECT_EQ(m_item.NoteText, "Cough  for weeks");
}

TEST_F(PlanItemTextTest, SeveralPatientsAreCountedAndNoneLeaveTheReasonAsTitle)
{
    // The count takes the place of the name, although the row still holds one.
    Fill(2, "Visit", {3, false, false, false});
    EXPECT_EQ(m_item.InfoText, "2 Patients");
    EXPECT_EQ(m_item.NoteText, "") << "the reason is off";

    // The second Fill writes into the same m_item, so the note is emptied first.
    m_item.NoteText.clear();
    // Without a patient the reason moves up into InfoText, and the note keeps just the planned
    // procedures.
    Fill(0, "Visit", {3, false, true, true});
    EXPECT_EQ(m_item.InfoText, "Cough  for weeks");
    EXPECT_EQ(m_item.NoteText, "Lungs X-ray");
}

} // namespace
} // namespace qor
