/*
 * Checks how a slide's height limits follow its owner, and how minimising overrides them. The
 * limits are percentages of the owner's height, worked out again when the owner resizes or is
 * replaced; a height asked for is held between them. The button carries the minimised state:
 * setting it or clicking it changes the slide at once and sends one signal per change. The last
 * two tests cover where content lies below the bar and the slide built by MakeInfoSlide.
 */
#include "PreViewSlide.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qor {
namespace {

// A slide with a label as content on a 400-pixel-high owner.
class PreViewSlideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_owner.resize(300, 400);
        m_slide = new TZVPreViewSlide(&m_owner);
        m_content = new QLabel("preview");
        m_slide->SetContent(m_content);
        // With the owner 400 high, 10 percent gives a minimum of 40 and 50 percent a maximum of
        // 200, the numbers the tests below start from.
        m_slide->SetAutoConstraints(10);
        m_slide->SetMaxAutoConstraints(50);
        m_owner.show();
    }

    QWidget m_owner;
    TZVPreViewSlide* m_slide = nullptr;
    QLabel* m_content = nullptr;
};

TEST_F(PreViewSlideTest, SetMiniMizedAppliesAtOnceAndReportsEachChange)
{
    QSignalSpy changes(m_slide, &TZVPreViewSlide::OnChangeState);

    m_slide->Button()->SetMiniMized(true);
    EXPECT_TRUE(m_slide->IsMiniMized());
    EXPECT_FALSE(m_content->isVisible());
    EXPECT_EQ(m_slide->maximumHeight(), TZVPreViewSlide::kBarHeight);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<TZVPreViewSlide*>(), m_slide);
    EXPECT_TRUE(changes[0][1].toBool());

    m_slide->Button()->SetMiniMized(true);
    EXPECT_EQ(changes.count(), 1) << "no change, no report";

    m_slide->Button()->SetMiniMized(false);
    EXPECT_FALSE(m_slide->IsMiniMized());
    EXPECT_TRUE(m_content->isVisible());
    // Opening again brings back the limits from the percentages in place of the bar's height.
    EXPECT_EQ(m_slide->minimumHeight(), 40);
    EXPECT_EQ(m_slide->maximumHeight(), 200);
    ASSERT_EQ(changes.count(), 2);
    EXPECT_FALSE(changes[1][1].toBool());
}

TEST_F(PreViewSlideTest, ClickingTheButtonMinimizes)
{
    QSignalSpy changes(m_slide, &TZVPreViewSlide::OnChangeState);
    QTest::mouseClick(m_slide->Button(), Qt::LeftButton);
    EXPECT_TRUE(m_slide->IsMiniMized());
    // Slide and button must agree on the state after a click, just as after SetMiniMized.
    EXPECT_TRUE(m_slide->Button()->MiniMized());
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(PreViewSlideTest, HeightLimitsArePercentsOfTheOwner)
{
    // The first three rows are plain percentages, such as 25 and 75 percent of 600 giving 150 and
    // 450. In the others 5 percent of 100 is raised to the bar's height, a maximum of 160 is
    // raised to the minimum of 240, and percentages below 0 or above 100 end at the bar's height
    // and the owner's full height.
    const struct {
        int ownerHeight;
        int minPercent, maxPercent;
        int minimum, maximum;
    } cases[] = {
        {400, 10, 50, 40, 200},  {600, 10, 50, 60, 300},
        {600, 25, 75, 150, 450}, {100, 5, 50, TZVPreViewSlide::kBarHeight, 50},
        {400, 60, 40, 240, 240}, {400, -5, 150, TZVPreViewSlide::kBarHeight, 400},
    };
    for (const auto& c : cases) {
        m_owner.resize(300, c.ownerHeight);
        m_slide->SetAutoConstraints(c.minPercent);
        m_slide->SetMaxAutoConstraints(c.maxPercent);
        EXPECT_EQ(m_slide->minimumHeight(), c.minimum) << c.ownerHeight << " " << c.minPercent;
        EXPECT_EQ(m_slide->maximumHeight(), c.maximum) << c.ownerHeight << " " << c.maxPercent;
    }
}

TEST_F(PreViewSlideTest, AHeightAskedForStaysWithinTheLimitsAsTheOwnerResizes)
{
    EXPECT_EQ(m_slide->minimumHeight(), 40) << "none asked: the lower limit";
    const struct {
        int ownerHeight;
        int asked;
        int height;
    } cases[] = {{400, 100, 100}, {400, 300, 200}, {400, 20, 40}, {800, 300, 300}, {200, 300, 100}, {400, 0, 40}};
    // The height in force shows as the minimum height. With an owner of 400 the limits are 40 and
    // 200, so 300 becomes 200 and 20 becomes 40; an owner of 800 allows 300, and one of 200 caps
    // it at 100. Zero withdraws the request.
    for (const auto& c : cases) {
        m_owner.resize(300, c.ownerHeight);
        m_slide->SetHeight(c.asked);
        EXPECT_EQ(m_slide->minimumHeight(), c.height) << c.ownerHeight << " " << c.asked;
        EXPECT_LE(m_slide->minimumHeight(), m_slide->maximumHeight());
    }
    // The owner is 400 high here, so 300 is held at 200 for now. At 1000 the limits are 100 and
    // 500 and the full 300 appears: the slide remembers what was asked, not the capped value.
    m_slide->SetHeight(300);
    m_owner.resize(300, 1000);
    EXPECT_EQ(m_slide->minimumHeight(), 300) << "kept when the owner grows";
    m_slide->Button()->SetMiniMized(true);
    EXPECT_EQ(m_slide->maximumHeight(), TZVPreViewSlide::kBarHeight) << "minimised, only the bar";
}

TEST_F(PreViewSlideTest, LimitsFollowTheOwnerWhenItResizesOrChanges)
{
    m_owner.resize(300, 800);
    EXPECT_EQ(m_slide->maximumHeight(), 400);

    QWidget other;
    other.resize(300, 1000);
    other.show();
    m_slide->setParent(&other);
    EXPECT_EQ(m_slide->minimumHeight(), 100);
    EXPECT_EQ(m_slide->maximumHeight(), 500);

    // Were the old owner still followed, its 200 would bring the maximum down to 100.
    m_owner.resize(300, 200);
    EXPECT_EQ(m_slide->maximumHeight(), 500) << "the old owner no longer counts";
    other.resize(300, 600);
    EXPECT_EQ(m_slide->maximumHeight(), 300);
    // The local widget deletes its children when it goes out of scope, so the slide returns to the
    // fixture's owner first.
    m_slide->setParent(&m_owner);
}

TEST_F(PreViewSlideTest, ARowsPreviewStartsItsPlaceBelowTheBar)
{
    auto* preview = new QWidget;
    auto* text = new QLabel("row", preview);
    auto* layout = new QVBoxLayout(preview);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    PlaceBelowSlideTop(*preview);
    m_slide->SetContent(preview);
    m_owner.resize(300, 400);
    // 200 is the upper limit for an owner of 400, so the slide can take this height in full.
    m_slide->resize(300, 200);
    QApplication::processEvents();
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->mapTo(m_slide, QPoint(0, 0)), QPoint(0, TZVPreViewSlide::kBarHeight + TZVPreViewSlide::kPreviewTop));
    EXPECT_EQ(text->width(), m_slide->width()) << "no gap at the sides";
    // Maps the edge just below the label, which has to coincide with the slide's own lower edge.
    EXPECT_EQ(text->mapTo(m_slide, QPoint(0, text->height())).y(), m_slide->height()) << "none at the bottom";
}

TEST(InfoSlideTest, HoldsANamedTextViewThatFollowsNoLinksAndStartsAsAsked)
{
    for (const bool miniMized : {true, false}) {
        SCOPED_TRACE(miniMized ? "minimised" : "open");
        QWidget page;
        page.resize(300, 400);
        QTextBrowser* view = nullptr;
        // The names go to the slide, its content panel and the text view in that order; the view
        // itself comes back through the reference.
        TZVPreViewSlide* slide = MakeInfoSlide(&page, {"slideInfo", "pnlInfo", "viewInfo"}, view, miniMized);
        page.show();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(page.findChild<TZVPreViewSlide*>("slideInfo"), slide);
        EXPECT_EQ(slide->Content(), page.findChild<QWidget*>("pnlInfo"));
        EXPECT_EQ(view->objectName(), QStringLiteral("viewInfo"));
        EXPECT_EQ(view->parentWidget(), slide->Content());
        EXPECT_FALSE(view->openLinks()) << "a link in the information leaves the view where it is";
        EXPECT_EQ(slide->IsMiniMized(), miniMized);
        EXPECT_EQ(view->isVisible(), !miniMized);
        // A minimised slide is limited to its bar, so it is opened before the limits are read; for
        // the one that started open this changes nothing.
        slide->Button()->SetMiniMized(false);
        EXPECT_EQ(slide->minimumHeight(), 140) << "35 percent of the page";
        EXPECT_EQ(slide->maximumHeight(), 320) << "80 percent of the page";
    }
}

} // namespace
} // namespace qor
