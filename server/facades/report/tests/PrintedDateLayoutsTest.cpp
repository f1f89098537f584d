/*
 * Measures a formatted sample date in the font of each date field of nine journal printouts and
 * compares it with the width of the field's box.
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

// The dates of the journal printouts (data dates and periods, date-times in the print sets) print
// within their boxes.
TEST_P(DemoLayoutTest, JournalDatesFitTheirColumns)
{
    // Day, month and hour all have two digits, so formats without leading zeros give their longer
    // form too.
    const QVariant longestDate = QDateTime(QDate(2026, 12, 25), QTime(10, 0));
    for (const char* item : {"SickList_List1", "SickList_Card1", "Status_List1", "Nutrition_List1", "Nutrition_Card1",
                             "Optometry_List1", "Optometry_Card1", "Audiometry_List1", "Audiometry_Card1"}) {
        for (const Layout& layout : ActiveLayouts(item)) {
            // Counted per layout, so that a layout in which no bound field name contains "Date"
            // fails instead of passing unmeasured.
            int dates = 0;
            for (const Band& band : layout.report.bands) {
                for (const Component& component : band.components) {
                    const auto* text = std::get_if<DbText>(&component);
                    if (!text || !(text->source.field.contains(QLatin1String("Date"))))
                        continue;
                    ++dates;
                    // The default locale takes part in the formatting, so the measured width can
                    // differ with its settings.
                    const QString printed = FormatReportValue(longestDate, text->format, QLocale());
                    EXPECT_LE(TextWidth(printed, text->font), text->geometry.width)
                        << item << ": " << text->name.toStdString() << " prints " << printed.toStdString();
                }
            }
            EXPECT_GT(dates, 0) << item;
        }
    }
}

} // namespace
} // namespace qor
