#include "FrameDataServerFixture.h"
#include "ReportPlugin_Data.h"
#include "ReportPlugin_OverView.h"
#include "ZVParty.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The overview on the embedded demo server, as a new user meets it.
class ReportPluginOverViewDemoTest : public test::FrameDataServerTest {};

TEST_F(ReportPluginOverViewDemoTest, TheDemoServerOffersTheDemoPlugin)
{
    StartSessionAs(QStringLiteral("anna"));
    TZVParty party;
    party.SetFrameData(&m_frameData);
    TZVReportPluginData module(nullptr);
    TfrmReportPluginOverView frame;
    frame.BindToModule({&party, QString(), QString(), TModuleCommand::mcOverView, &module, TModuleID::miReport});
    int closed = 0;
    frame.SetOnClose([&closed](TZVFrame&) { ++closed; });
    frame.InitializeFrame();
    EXPECT_EQ(closed, 0);
    TZVTreeList& list = frame.TreeList();
    const int row = list.FindRow(TfrmReportPluginOverView::colPluginReportID,
                                 QStringLiteral("{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(list.GetCell(TfrmReportPluginOverView::colName, row)->GetText(), "Patients by birth year");
    EXPECT_FALSE(list.GetCell(TfrmReportPluginOverView::colDescription, row)->GetText().contains('\n'));
}

} // namespace
} // namespace qor
