#include "DemoLayoutFixture.h"

#include "TextMeasure.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;

// The widest texts of a diagnosis list's type column, as the module writes them.
const char* const kWidestTypes[] = {"Chronic since 2015", "Secondary diagnosis"};

// In the diagnosis lists the type column holds its widest texts and ends before the next column.
TEST_P(DemoLayoutTest, DiagnosisListsTypeColumnHoldsItsTexts)
{
    for (const char* item : {"Diagnose_List1", "Diagnose_List2", "Diagnose_List3"}) {
        const QList<Layout> layouts = ActiveLayouts(item);
        ASSERT_FALSE(layouts.isEmpty()) << item;
        for (const Layout& layout : layouts) {
            const Band* detail = layout.report.FindBand(BandKind::Detail);
            ASSERT_NE(detail, nullptr) << item;
            const DbText* type = nullptr;
            for (const Component& component : detail->components) {
                if (const auto* text = std::get_if<DbText>(&component); text && text->source.field == "Type1")
                    type = text;
            }
            ASSERT_NE(type, nullptr) << item;
            const Geometry& column = type->geometry;
            for (const char* text : kWidestTypes)
                EXPECT_LE(TextWidth(QString::fromLatin1(text), type->font), column.width) << item << ": " << text;
            for (const Component& component : detail->components) {
                const Geometry& other = Common(component).geometry;
                if (&Common(component) != type && other.left > column.left) {
                    EXPECT_GE(other.left, column.left + column.width) << item << ": " << Common(component).name.toStdString();
                }
            }
        }
    }
}

} // namespace
} // namespace qor
