#include "FrameDataServerFixture.h"
#include "ReportPlugin_Settings.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The settings page on the embedded demo server, as a new user meets it.
class ReportPluginSettingsDemoTest : public test::FrameDataServerTest {};

TEST_F(ReportPluginSettingsDemoTest, TheDemoServerKeepsATestPatientWithItsCodeNumberShown)
{
    StartSessionAs(QStringLiteral("anna"));
    TZVReportPluginSettingsFrame page;
    page.ActivatePage();
    TZVTreeList& list = page.PatientList();
    ASSERT_GE(list.GetRowCount(), 1);
    EXPECT_TRUE(TZVReportPluginSettingsFrame::IsPatientIdText(list.GetCell(TZVReportPluginSettingsFrame::colId, 0)->GetText()));
    EXPECT_FALSE(list.GetCell(TZVReportPluginSettingsFrame::colName, 0)->GetText().isEmpty());
    EXPECT_FALSE(list.GetCell(TZVReportPluginSettingsFrame::colPatientID, 0)->GetText().isEmpty());
}

} // namespace
} // namespace qor
