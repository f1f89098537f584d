/*
 * Checks the text helpers of a report plug-in run against small tables of cases, then drives the
 * form chooser through a modal exec() and reads the chosen number after it has closed.
 */
#include "ChildControls.h"
#include "ModalDialogs.h"
#include "ReportPluginRun.h"
#include "uRunParam.h"

#include <QListWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

TEST(ReportPluginRunTest, ParametersAreCompleteWhenEveryLineHasAValue)
{
    // In these cases a line is complete when something follows its equals sign: "Unit=a=b" passes,
    // "Unit=" and "NoEquals" fail, and neither an empty text nor a trailing line break adds a line
    // to fail on.
    const struct {
        const char* text;
        bool complete;
    } cases[] = {
        {"", true},
        {"From=2026-01-01\r\nTo=2026-12-31", true},
        {"From=2026-01-01\r\nTo=", false},
        {"Unit=", false},
        {"Unit=a=b", true},
        {"NoEquals", false},
        {"From=1\r\n", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParamsComplete(c.text), c.complete) << c.text;
}

TEST(ReportPluginRunTest, TheLaterButtonStateWordWins)
{
    // Upper and lower case count alike and the words do not add up: "runhide,layouthide" gives
    // kHideLayout alone, while hideall sets both flags.
    const struct {
        const char* state;
        int hidden;
    } cases[] = {
        {"", 0},
        {"RunHide", kHideRun},
        {"layouthide", kHideLayout},
        {"runhide,layouthide", kHideLayout},
        {"HIDEALL", kHideRun | kHideLayout},
        {"runhide;hideall", kHideRun | kHideLayout},
        {"show", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HiddenButtonsOf(c.state), c.hidden) << c.state;
}

TEST(ReportPluginRunTest, RecordSetNamesAreSplitAtSemicolons)
{
    EXPECT_EQ(RecordSetNames("Visits;Units;;Staff"), QStringList({"Visits", "Units", "Staff"}));
    EXPECT_TRUE(RecordSetNames("").isEmpty());
}

TEST(ReportPluginRunTest, ADoubleClickChoosesTheFormAfterTheEqualsSign)
{
    TfrmRunParam dialog;
    EXPECT_EQ(dialog.windowTitle(), "Run Param");
    dialog.SetItems("Visits=3\r\nReferrals=7");
    ASSERT_EQ(dialog.GetCount(), 2);
    auto* forms = Control<QListWidget>(dialog, "lstForms");
    EXPECT_EQ(forms->item(1)->text(), "Referrals=7") << "lines are shown whole";
    EXPECT_EQ(dialog.FormNumber(), 0);
    // Set up before exec(), which does not return until the dialog closes; item 1 is
    // "Referrals=7", hence form 7 below.
    test::OnNextModal<TfrmRunParam>([forms](TfrmRunParam&) { emit forms->itemDoubleClicked(forms->item(1)); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.FormNumber(), 7);
    dialog.SetItems("Only=5");
    EXPECT_EQ(dialog.FormNumber(), 0) << "new items start again at form 0";
    EXPECT_EQ(dialog.GetCount(), 1);
}

} // namespace
} // namespace qor
