#include "DemoLayoutFixture.h"
#include "ReportValueFormat.h"
#include "SickListFacade.h"
#include "TextMeasure.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;
using test::DemoLayoutCase;

// The certificate list and card bind the journal-row fields and the certificate's print fields of
// the dataset "SickLeave (SV)", which the report object names "SickLeave__SV_" (every sign but
// letters and digits turned into "_").
TEST_P(DemoLayoutTest, SwedishSickLeaveLayoutsBindTheCertificatesUnderTheirPipelineName)
{
    QSet<QString> fields = test::JournalRowPrintFields();
    for (const FieldDef& field : SickListFacade::CertificatePrintFields())
        fields << field.name;
    const test::PrintedFields certificates = test::WithCasebookPipes("SickLeave__SV_", fields);
    const DemoLayoutCase cases[] = {
        {"SickList_List1", true, "SickLeave__SV_", certificates},
        {"SickList_Card1", true, "SickLeave__SV_", certificates},
    };
    for (const DemoLayoutCase& printout : cases)
        ExpectBindsWhatIsHandedOver(printout);
}

// The dates of a certificate (the data date and the periods' first and last days, date-times in the
// print set) print within their boxes.
TEST_P(DemoLayoutTest, SwedishSickLeaveDatesFitTheirColumns)
{
    const QVariant longestDate = QDateTime(QDate(2026, 12, 25), QTime(10, 0));
    for (const char* item : {"SickList_List1", "SickList_Card1"}) {
        for (const Layout& layout : ActiveLayouts(item)) {
            int dates = 0;
            for (const Band& band : layout.report.bands) {
                for (const Component& component : band.components) {
                    const auto* text = std::get_if<DbText>(&component);
                    if (!text || !(text->source.field.contains(QLatin1String("Date"))))
                        continue;
                    ++dates;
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
