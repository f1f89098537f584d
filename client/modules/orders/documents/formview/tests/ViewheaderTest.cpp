/*
 * Checks a newly built header part: its report name, its background against the palette's Base
 * colour, and that the preview is its direct child.
 */
#include "DataRowPreViewRich.h"
#include "frViewheader.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(ViewheaderTest, TheHeaderPartIsAPreviewOnTheWindowColourNamedForTheHeadPrintout)
{
    QWidget view;
    TfrViewheader header(&view);
    EXPECT_FALSE(header.FillsClientArea());
    EXPECT_EQ(header.ReportName(), "Document_Head");
    EXPECT_EQ(header.GetBackgroundColor(), header.palette().color(QPalette::Base));
    EXPECT_EQ(header.Preview().parentWidget(), &header);
}

} // namespace
} // namespace qor
