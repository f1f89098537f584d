#include "ChildControls.h"
#include "IntegrationLinkState.h"
#include "OpenModuleCommand.h"
#include "ParamList.h"
#include "ReportPluginFakeServer.h"
#include "ReportPlugin_Data.h"
#include "ReportPlugin_OverView.h"
#include "ScriptedDialogs.h"
#include "ZVParty.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

class FixedLink final : public IntegrationLinkState {
public:
    bool connected = true;
    bool IsConnected() const override { return connected; }
};

// The overview on a server with two plug-ins, the integration link up.
class ReportPluginOverViewTest : public ::testing::Test {
protected:
    ReportPluginOverViewTest()
    {
        m_server.plugins = {{"{A0000000-0000-0000-0000-000000000001}", "Visits", "Visits per unit\r\nand month"},
                            {"{B0000000-0000-0000-0000-000000000002}", "Referrals", "Open referrals"}};
        m_party.SetFrameData(&m_server.FrameData());
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        InstallIntegrationLinkState(&m_link);
    }
    ~ReportPluginOverViewTest() override { InstallIntegrationLinkState(nullptr); }

    TfrmReportPluginOverView& Open()
    {
        m_frame = std::make_unique<TfrmReportPluginOverView>();
        m_frame->BindToModule({&m_party, QString(), QString(), TModuleCommand::mcOverView, &m_module, TModuleID::miReport});
        m_frame->SetOnClose([this](TZVFrame&) { ++m_closed; });
        m_frame->InitializeFrame();
        return *m_frame;
    }
    QString Cell(int column, int row) const { return m_frame->TreeList().GetCell(column, row)->GetText(); }
    // The DllID of each command the frame ran.
    QStringList OpenedIds() const
    {
        QStringList ids;
        for (const QString& text : m_executed) {
            TZVOpenModuleCommand command;
            command.Parse(text);
            EXPECT_EQ(command.GetCommand(), TModuleCommand::mcEdit);
            ids << command.ParamCommand().ParamList().GetParam("DllID");
        }
        return ids;
    }

    test::ReportPluginFakeServer m_server{0};
    TZVParty m_party;
    TZVReportPluginData m_module{nullptr};
    FixedLink m_link;
    std::unique_ptr<TfrmReportPluginOverView> m_frame;
    QStringList m_executed;
    int m_closed = 0;
};

TEST_F(ReportPluginOverViewTest, ListsThePluginsAndOpensTheSelectedOne)
{
    TfrmReportPluginOverView& frame = Open();
    TZVTreeList& list = frame.TreeList();
    ASSERT_EQ(list.GetRowCount(), 2);
    EXPECT_EQ(Cell(0, 0), "Visits");
    EXPECT_EQ(Cell(1, 0), "Visits per unit and month");
    EXPECT_EQ(Cell(2, 1), "{B0000000-0000-0000-0000-000000000002}");
    EXPECT_FALSE(list.GetColumn(2)->GetVisible());
    EXPECT_EQ(list.GetSelectedIndex(), 0);
    EXPECT_EQ(frame.Caption(), "Report");

    auto* open = Control<QToolButton>(frame, "btnView");
    ASSERT_TRUE(open->isEnabled());
    open->click();
    list.SetSelectedIndex(1);
    open->click();
    EXPECT_EQ(OpenedIds(), QStringList({"{A0000000-0000-0000-0000-000000000001}", "{B0000000-0000-0000-0000-000000000002}"}));
    EXPECT_EQ(m_closed, 0);
}

TEST_F(ReportPluginOverViewTest, TheDescriptionTakesTheFreeWidth)
{
    TfrmReportPluginOverView& frame = Open();
    TZVTreeList& list = frame.TreeList();
    for (const int width : {500, 1100}) {
        frame.resize(width, 400);
        frame.show();
        QApplication::processEvents();
        EXPECT_EQ(list.GetColumn(0)->GetWidth(), 200) << width;
        EXPECT_EQ(list.GetColumn(0)->GetWidth() + list.GetColumn(1)->GetWidth(), list.GetGrid().viewport()->width()) << width;
    }
}

TEST_F(ReportPluginOverViewTest, WithoutTheIntegrationLinkNothingOpens)
{
    m_link.connected = false;
    TfrmReportPluginOverView& frame = Open();
    EXPECT_EQ(frame.TreeList().GetRowCount(), 2);
    auto* open = Control<QToolButton>(frame, "btnView");
    EXPECT_FALSE(open->isEnabled());
    QTest::keyClick(&frame.TreeList().GetGrid(), Qt::Key_Return);
    EXPECT_TRUE(m_executed.isEmpty());
}

TEST_F(ReportPluginOverViewTest, TheDebugStartAddsTheRowThatLoadsALibraryFromAFile)
{
    m_server.FrameData().SetDebugStart(true);
    TfrmReportPluginOverView& frame = Open();
    ASSERT_EQ(frame.TreeList().GetRowCount(), 3);
    EXPECT_EQ(Cell(0, 2), "---LOAD FROM FILE---");
    EXPECT_EQ(Cell(1, 2), "---DEBUG STATE---");
    frame.TreeList().SetSelectedIndex(2);
    Control<QToolButton>(frame, "btnView")->click();
    EXPECT_EQ(OpenedIds(), QStringList({"-1"}));
}

TEST_F(ReportPluginOverViewTest, AnEmptyListOffersNothingToOpenAndAFailedReadClosesTheFrame)
{
    m_server.plugins.clear();
    EXPECT_FALSE(Control<QToolButton>(Open(), "btnView")->isEnabled());
    EXPECT_EQ(m_closed, 0);

    m_server.offerPluginReports = false;
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    Open();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().type, MsgDlgType::mtError);
    EXPECT_EQ(m_closed, 1);
}

TEST(ReportPluginOverViewTextTest, ADescriptionBecomesOneLine)
{
    EXPECT_EQ(TfrmReportPluginOverView::OneLine("a\r\nb\rc\nd"), "a b cd");
}

} // namespace
} // namespace qor
