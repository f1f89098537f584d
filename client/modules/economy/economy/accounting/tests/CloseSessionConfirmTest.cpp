/*
 * Checks the closing dialog through its widgets, found by object name: its start state, when OK is
 * enabled, and how the boxes become report options. Each test clicks boxes on a form of its own,
 * and because a click toggles, the expected results depend on the start state that the first test
 * pins down.
 */
#include "CloseSessionConfirm.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Throws with the box's name when it is not found, so a renamed box fails with a readable message
// instead of a null dereference.
QCheckBox& Box(TFormCloseSessionConfirm& form, const char* name)
{
    auto* box = form.findChild<QCheckBox*>(QString::fromLatin1(name));
    if (!box)
        throw std::runtime_error(name);
    return *box;
}

QPushButton& Ok(TFormCloseSessionConfirm& form)
{
    return *form.findChild<QPushButton*>(QStringLiteral("ButtonOK"));
}

TEST(CloseSessionConfirmTest, StartsWithPrintAndSummaryAndOkEnabled)
{
    TFormCloseSessionConfirm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Closing session"));
    EXPECT_EQ(Box(form, "CheckBoxPrint").text(), QStringLiteral("Print "));
    const TSessionReportOptions options = form.Options();
    EXPECT_TRUE(options.print);
    EXPECT_TRUE(options.showSummary);
    EXPECT_FALSE(options.showEvents || options.byItem || options.byArticle);
    EXPECT_TRUE(Ok(form).isEnabled());
}

TEST(CloseSessionConfirmTest, OkNeedsOneShowBoxWhateverPrintIs)
{
    // Print and summary start checked, so the first click on the summary box turns it off. In the
    // on-and-off case the clicks leave no show box checked, and OK ends up disabled.
    const struct Case {
        const char* what;
        QList<const char*> clicks; // in order, from the start state
        bool ok;
    } cases[] = {
        {"summary off, nothing else shown", {"CheckBoxShowSummary"}, false},
        {"print alone", {"CheckBoxShowSummary", "CheckBoxPrint"}, false},
        {"summary off, events on", {"CheckBoxShowSummary", "CheckBoxShowEvents"}, true},
        {"summary off, by article on", {"CheckBoxShowSummary", "CheckBoxShowReportByArticle"}, true},
        {"summary off, by item on", {"CheckBoxShowSummary", "CheckBoxShowReportByItem"}, true},
        {"by item on and off again", {"CheckBoxShowSummary", "CheckBoxShowReportByItem", "CheckBoxShowReportByItem"}, false},
        {"summary back on", {"CheckBoxShowSummary", "CheckBoxShowSummary"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form for each case keeps earlier clicks from carrying over.
        TFormCloseSessionConfirm form;
        for (const char* name : c.clicks)
            Box(form, name).click();
        EXPECT_EQ(Ok(form).isEnabled(), c.ok);
    }
}

TEST(CloseSessionConfirmTest, TheOptionsAreTheBoxesChecked)
{
    TFormCloseSessionConfirm form;
    // One click on each box turns print off and by item and events on; the summary box is not
    // touched and keeps its starting check.
    for (const char* name : {"CheckBoxPrint", "CheckBoxShowReportByItem", "CheckBoxShowEvents"})
        Box(form, name).click();
    const TSessionReportOptions options = form.Options();
    EXPECT_FALSE(options.print);
    EXPECT_TRUE(options.showSummary);
    EXPECT_TRUE(options.showEvents);
    EXPECT_TRUE(options.byItem);
    EXPECT_FALSE(options.byArticle);
}

} // namespace
} // namespace qor
