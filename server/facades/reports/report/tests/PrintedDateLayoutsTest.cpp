/*
 * Formats one sample date the way a printout would and measures it against the box of each date
 * field in the active layouts of the listed items. IsDateField picks the fields by name,
 * FormatReportValue turns the date into text and TextWidth measures that text in the field's font.
 * A layout in which no date field is found fails as well.
 */
#include "DemoLayoutFixture.h"
#include "ReportValueFormat.h"
#include "TextMeasure.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;

// A field of the print set holds a date when its name says so, or is one of the printout's own dates.
bool IsDateField(const QString& field, const QStringList& dates)
{
    // The match is case-sensitive and works on part of a name: DataDate and DateTimeString count
    // as dates, WaitedSince does so only through the list passed in.
    return field.contains(QLatin1String("Date")) || dates.contains(field);
}

// The dates of the printouts and of their sub-reports (data dates, periods, stays, registrations,
// absences, cases, sick leaves, accidents and the waiting entries' dates, appointment times, date-times
// in the print sets) print within their boxes.
TEST_P(DemoLayoutTest, PrintedDatesFitTheirColumns)
{
    // Day, month and hour have two digits each, so numeric formats come out at full length. A
    // fixed value keeps the outcome independent of the day the test runs.
    const QVariant longestDate = QDateTime(QDate(2026, 12, 25), QTime(10, 0));
    // These names lack the word Date, so without the list the fields would be skipped unmeasured.
    const QStringList waitingDates{"WaitedSince", "BookFrom", "BookBefore"};
    const QStringList appointmentTimes{"AppStart", "AppStop"};
    // An empty list means that the item's date fields are recognised by name alone.
    const struct {
        const char* item;
        QStringList dates;
    } cases[] = {
        {"SickList_List1", {}},
        {"SickList_Card1", {}},
        {"Status_List1", {}},
        {"Nutrition_List1", {}},
        {"Nutrition_Card1", {}},
        {"Optometry_List1", {}},
        {"Optometry_Card1", {}},
        {"Audiometry_List1", {}},
        {"Audiometry_Card1", {}},
        {"Waiting_List1", waitingDates},
        {"Waiting_Card1", waitingDates},
        {"Waiting_Call1", waitingDates},
        {"ChildCare_List_MyWork", {}},
        {"ChildCare_Card_MyWork", {}},
        {"ChildCare_List_PatAdm", {}},
        {"Absence_List1_MyWork", {}},
        {"Absence_Card1_MyWork", {}},
        {"Absence_List1_PatAdm", {}},
        {"Absence_Card1_PatAdm", {}},
        {"ClassAdmin_List2", {}},
        {"Case_List1", {}},
        {"Case_List2", {}},
        {"Case_Card1", {}},
        {"AidProv_List1", {}},
        {"Oftamology_List1", {}},
        {"Oftamology_Card1", {}},
        {"Draw_Card1", {}},
        {"GroupApp_Card1", {}},
        {"Mail_List1", {}},
        {"Mail_Card1", {}},
        {"SickLeaveLv_Card1", {}},
        {"SickLeaveLv_Report1", {}},
        {"EconomyDk_Invoice_List_MyWork", {}},
        {"EconomyDk_Invoice", {}},
        {"Economy_Report", {}},
        {"Economy_TransList", {}},
        {"Economy_TransListPerArticle", {}},
        {"InPatient_List_MyWork", {}},
        {"InPatient_List_PatAdm", {}},
        {"InPatient_Card1", {}},
        {"ToDo_List1", {}},
        {"ToDo_Card1", {}},
        {"Symbol_Card1", {}},
        {"Symbol_List1", {}},
        {"Warning_Card1", {}},
        {"Summary_Card1", {}},
        {"Summary_List1", {}},
        {"YellowNote_Card1", {}},
        {"YellowNote_List1", {}},
        {"Contact_Card1", {}},
        {"Contact_List1", {}},
        {"Attention_Card1", {}},
        {"Attention_List1", {}},
        {"Accident_Card1", {}},
        {"Accident_List1", {}},
        {"Measure_Card1", {}},
        {"Measure_List1", {}},
        {"Measurement_Card1", {}},
        {"Measurement_List1", {}},
        {"Lab_OrderCard1", {}},
        {"LabOrder_List1", {}},
        {"Lab_ResultCard1", {}},
        {"Heredity_Card1", {}},
        {"Heredity_List1", {}},
        {"MedicalAdvice_Card1", {}},
        {"MedicalAdvice_List1", {}},
        {"Planner_BookCard1", appointmentTimes},
        {"Planner_BookList1", appointmentTimes},
        {"Planner_Reception", appointmentTimes},
        {"Planner_Patient_Appointments_Waitings", appointmentTimes},
    };
    for (const auto& printout : cases) {
        for (const Layout& layout : ActiveLayouts(printout.item)) {
            // Counted per layout, not per item, so one good layout cannot cover for another
            // without dates.
            int dates = 0;
            for (const DbText* text : test::DbTexts(layout)) {
                if (!IsDateField(text->source.field, printout.dates))
                    continue;
                ++dates;
                // Uses the default locale and the field's own format, both of which can change the
                // width.
                const QString printed = FormatReportValue(longestDate, text->format, QLocale());
                // Text exactly as wide as its box passes. EXPECT lets the loop go on, so one run
                // lists the fields that are too narrow.
                EXPECT_LE(TextWidth(printed, text->font), text->geometry.width)
                    << printout.item << ": " << text->name.toStdString() << " prints " << printed.toStdString();
            }
            // Without this, a layout whose date fields were renamed would pass with nothing
            // measured.
            EXPECT_GT(dates, 0) << printout.item;
        }
    }
}

} // namespace
} // namespace qor
