/*
 * Builds a status table frame on a bus of its own, with no party or data module, and checks the
 * slide panel's starting state and the pictures on its two buttons.
 */
#include "CommonIcons.h"
#include "Status_Table.h"
#include "ZVBusDispatcher.h"
#include "ZVSlidePanel.h"

#include <QImage>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

// QIcon has no comparison operator, so both icons are rendered at the same size and their pixels
// compared.
QImage Picture(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

TEST(StatusTableFrameTest, TheSelectionPanelStartsFixedWithTheCommonPinAndArrowImages)
{
    TZVBusDispatcher bus;
    TfrmStatusTable frame(nullptr, bus);
    TZVSlidePanel& panel = *frame.SlidePanel();
    const QList<QIcon> common = CommonImageIcons();
    // Guards the reads of entries 49 and 47 below, since QList::at needs a valid index.
    ASSERT_GT(common.size(), 50);
    auto* pin = panel.findChild<QToolButton*>(QStringLiteral("btnPin"));
    auto* arrow = panel.findChild<QToolButton*>(QStringLiteral("btnArrow"));
    ASSERT_NE(pin, nullptr);
    ASSERT_NE(arrow, nullptr);

    EXPECT_EQ(panel.PanelState(), TPanelState::spFixed);
    EXPECT_FALSE(pin->icon().isNull());
    EXPECT_EQ(Picture(pin->icon()), Picture(common.at(49)));
    panel.SetPanelState(TPanelState::spSlide);
    EXPECT_EQ(Picture(arrow->icon()), Picture(common.at(47))) << "the folded strip points to where it opens";
}

} // namespace
} // namespace qor
