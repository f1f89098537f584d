/*
 * Checks which templates enable the update link, and which number each link sends. The links are
 * found by object name, so renaming them in the frame breaks these tests.
 */
#include "FrameManageTemplateInt.h"
#include "ZVHyperLinkLabel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// Sets only the two values the frame looks at: the id and whether the template is common.
IZVPrescTemplateInt Template(int itemId, bool common)
{
    IZVPrescTemplateInt item = NewPrescTemplate();
    item->SetItemID(itemId);
    item->SetIsCommon(common);
    return item;
}

TEST(FrameManageTemplateIntTest, UpdateIsOfferedForTemplatesTheUserMayChange)
{
    // The first case pairs the highest right with ItemID 0, so being unstored outweighs the level.
    // The last uses level 3 to show that levels are matched exactly and not as "1 or more".
    const struct {
        const char* what;
        int itemId;
        bool common;
        int adminLevel;
        bool updatable;
    } cases[] = {
        {"a template not stored yet", 0, false, 2, false},
        {"a personal template", 5, false, 0, true},
        {"a common template of a user", 5, true, 0, false},
        {"a common template of a unit administrator", 5, true, 1, true},
        {"a common template of a system administrator", 5, true, 2, true},
        {"a common template of an unknown level", 5, true, 3, false},
    };
    for (const auto& test : cases) {
        // A new frame for each case, so that no link state carries over from the case before.
        TZVFrameManageTemplateInt frame(test.adminLevel);
        frame.SetTemplate(Template(test.itemId, test.common));
        EXPECT_EQ(frame.findChild<QWidget*>(QStringLiteral("lblUpdateDrugTemplate"))->isEnabled(), test.updatable) << test.what;
        EXPECT_TRUE(frame.findChild<QWidget*>(QStringLiteral("lblAddDrugTemplate"))->isEnabled()) << test.what;
    }
    // Level 2 rules out a missing right as the reason why the link is disabled.
    TZVFrameManageTemplateInt withoutTemplate(2);
    withoutTemplate.SetTemplate(nullptr);
    EXPECT_FALSE(withoutTemplate.findChild<QWidget*>(QStringLiteral("lblUpdateDrugTemplate"))->isEnabled());
}

TEST(FrameManageTemplateIntTest, TheLinksAskToAddOrToUpdateTheirTemplate)
{
    // A personal template keeps the update link enabled at level 0, so both clicks can count.
    TZVFrameManageTemplateInt frame(0);
    frame.SetTemplate(Template(42, false));
    // Showing the frame runs its layouts, which gives the links their size and place before they
    // are clicked.
    frame.show();
    QSignalSpy asked(&frame, &TZVFrameManageTemplateInt::OnManageTemplate);
    QTest::mouseClick(frame.findChild<TZVHyperLinkLabel*>(QStringLiteral("lblAddDrugTemplate")), Qt::LeftButton);
    QTest::mouseClick(frame.findChild<TZVHyperLinkLabel*>(QStringLiteral("lblUpdateDrugTemplate")), Qt::LeftButton);
    ASSERT_EQ(asked.count(), 2);
    // The first index is the emission in click order, the second the signal's argument: -1 from
    // the add link, then the template's own id, 42.
    EXPECT_EQ(asked[0][0].toInt(), -1);
    EXPECT_EQ(asked[1][0].toInt(), 42);
}

} // namespace
} // namespace qor::test
