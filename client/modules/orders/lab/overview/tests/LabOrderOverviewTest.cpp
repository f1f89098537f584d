/*
 * Drives the lab order overview on the test backends. Tests save their orders before Open(), so
 * that the list holds them once the frame is initialised, and then read the list, the preview
 * slide, the printed reports and the row links back from the frame. What the overview asks of the
 * lab module is checked by parsing the last entry of m_executed into an open-module command.
 */
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "LabCasebookTest.h"
#include "Lab_Data.h"
#include "Lab_OrderOverView.h"
#include "LincOrderFrame.h"
#include "OpenModuleCommand.h"
#include "PreViewSlide.h"
#include "RegItem.h"
#include "ZVCustomSettings.h"

#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class LabOrderOverviewTest : public LabCasebookTest {
protected:
    // The party, data module and module id are handed over before InitializeFrame(), after which
    // the tests read the list straight away.
    std::unique_ptr<TfrmLabOrderOverView> Open()
    {
        auto overview = std::make_unique<TfrmLabOrderOverView>();
        overview->SetParty(&m_party);
        overview->SetDataModule(m_module.get());
        overview->SetModuleId(TModuleID::miLab);
        overview->InitializeFrame();
        return overview;
    }

    // The ids come in display order, so comparing two calls also compares the sorting.
    static QStringList ListedIds(const TfrmLabOrderOverView& overview)
    {
        QStringList ids;
        const QTreeWidget& list = overview.Orders().List();
        for (int index = 0; index < list.topLevelItemCount(); ++index)
            ids << list.topLevelItem(index)->text(TZVLincOrderFrame::kDataRowIDColumn);
        return ids;
    }

    // Needs at least one executed command, as last() on an empty list is invalid. A new command
    // object is parsed per call, so earlier results keep their values.
    std::unique_ptr<TZVOpenModuleCommand> LastCommand() const
    {
        auto command = std::make_unique<TZVOpenModuleCommand>();
        command->Parse(m_executed.last());
        return command;
    }
};

TEST_P(LabOrderOverviewTest, TheOrdersAreListedNewestFirstUntilTheSortTurns)
{
    const int older = SaveOrder({});
    const int newer = SaveOrder({});
    auto overview = Open();
    const QStringList listed = ListedIds(*overview);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed.first(), QString::number(newer)) << "orders of one moment: the later saved first";
    overview->SetSortAscending(true);
    // With two orders the descending list is {newer, older}; turning the sort has to give its
    // exact mirror, {older, newer}.
    QStringList reversed = listed;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(ListedIds(*overview), reversed);
    EXPECT_TRUE(ListedIds(*overview).contains(QString::number(older)));
    EXPECT_TRUE(ListedIds(*overview).contains(QString::number(newer)));
}

TEST_P(LabOrderOverviewTest, PrintingGivesTheTickedOrdersCardsOrElseTheList)
{
    RecordReports();
    const int older = SaveOrder({});
    SaveOrder({});
    auto overview = Open();
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kLabOrderListReport);

    // Emptied so that the count of one below belongs to the second print alone.
    m_printed.clear();
    QTreeWidget& list = overview->Orders().List();
    // The older order is ticked, which is the second row, so a card of the first row would fail
    // the OrderId check.
    for (int index = 0; index < list.topLevelItemCount(); ++index)
        if (list.topLevelItem(index)->text(TZVLincOrderFrame::kDataRowIDColumn) == QString::number(older))
            list.topLevelItem(index)->setCheckState(0, Qt::Checked);
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kLabOrderCardReport);
    EXPECT_EQ(m_printed[0].mainRows.value(0).value(QStringLiteral("OrderId")), QString::number(older));
}

TEST_P(LabOrderOverviewTest, ThePreviewToggleAndItsStoredStateAreTheListsPreview)
{
    SaveOrder({});
    auto overview = Open();
    TZVPreViewSlide& slide = overview->Orders().PreviewSlide();
    TRegItem item(QStringLiteral("local"));
    // A stored -1 minimises the slide and 0 opens it. All cases run on one frame, so the second
    // one has to open the slide that the first one closed.
    for (const auto& [stored, minimised] : {std::pair{"-1", true}, std::pair{"0", false}, std::pair{"", false}}) {
        TZVCustomSettings(&item).WriteString(QStringLiteral("PreView"), QString::fromLatin1(stored));
        overview->LoadLocalSettings(item);
        EXPECT_EQ(slide.IsMiniMized(), minimised) << stored;
    }
    // The loop leaves the slide open: this toggle closes it and stores -1, the next one opens it
    // and stores 0.
    overview->TogglePreview();
    EXPECT_TRUE(slide.IsMiniMized());
    TRegItem saved(QStringLiteral("saved"));
    overview->SaveLocalSettings(saved);
    EXPECT_EQ(TZVCustomSettings(&saved).ReadString(QStringLiteral("PreView"), QString()), QStringLiteral("-1"));
    overview->TogglePreview();
    EXPECT_FALSE(slide.IsMiniMized());
    overview->SaveLocalSettings(saved);
    EXPECT_EQ(TZVCustomSettings(&saved).ReadString(QStringLiteral("PreView"), QString()), QStringLiteral("0"));
}

TEST_P(LabOrderOverviewTest, AStyleChangeOrAChangedRowRendersTheFocusedOrderAgain)
{
    SaveOrder({});
    auto overview = Open();
    overview->Orders().PreviewSlide().Button()->SetMiniMized(false);
    overview->Orders().ShowPreview();
    QTextBrowser& text = *overview->Orders().Preview().RichView();
    const QString shown = text.toPlainText();
    ASSERT_TRUE(shown.contains(QStringLiteral("P-Glukos"))) << shown.toStdString();
    // Without clearing, the comparison would also pass if nothing were rendered again.
    text.clear();
    static_cast<TZVBusClient&>(*overview).DoStyleChanged(TModuleID::miLab);
    EXPECT_EQ(text.toPlainText(), shown);
    text.clear();
    // The id is a fixed 0, not taken from the saved order, and the focused order is still expected
    // to be rendered.
    static_cast<TZVBusClient&>(*overview).DoDataRowChanged(TModuleID::miLab, 0);
    EXPECT_EQ(text.toPlainText(), shown);
}

TEST_P(LabOrderOverviewTest, TheCommandsActOnTheFocusedOrder)
{
    const int order = SaveOrder({});
    auto overview = Open();
    ASSERT_EQ(overview->Orders().GetSelectedDataRowID(), order);
    overview->ViewOrder();
    EXPECT_EQ(LastCommand()->GetCommand(), TModuleCommand::mcView);
    EXPECT_EQ(LastCommand()->ParamCommand().DataRowID(), order);
    // A new result and a new order both go out as mcNew. The Results parameter tells them apart:
    // True here, absent after NewOrder() below.
    overview->NewResult(true);
    const auto added = LastCommand();
    EXPECT_EQ(added->GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(added->ParamCommand().ParamList().GetParam(QStringLiteral("DataRowId")), QString::number(order));
    EXPECT_EQ(added->ParamCommand().ParamList().GetParam(QStringLiteral("Results")), QStringLiteral("True"));
    EXPECT_EQ(added->ParamCommand().ParamList().GetParam(QStringLiteral("Simple")), QStringLiteral("True"));
    overview->NewOrder();
    EXPECT_EQ(LastCommand()->GetCommand(), TModuleCommand::mcNew);
    EXPECT_TRUE(LastCommand()->ParamCommand().ParamList().GetParam(QStringLiteral("Results")).isEmpty());
}

TEST_P(LabOrderOverviewTest, WithoutOrdersANewResultAnswersNoOrder)
{
    auto overview = Open();
    overview->NewResult(false);
    // An id of -1 stands for no order, so the command is still sent when the list is empty.
    EXPECT_EQ(LastCommand()->ParamCommand().ParamList().GetParam(QStringLiteral("DataRowId")), QStringLiteral("-1"));
    EXPECT_FALSE(overview->Button(QStringLiteral("btnEdit")).isEnabled());
}

TEST_P(LabOrderOverviewTest, TheLinksAreTheFocusedOrderWhenNoneIsTicked)
{
    // Nothing is ticked, so the single link has to come from the focused row.
    const int order = SaveOrder({});
    auto overview = Open();
    TZVDataRowLinkList links;
    overview->GetDataRowLinks(links, 0);
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0).DataRowID, order);
    EXPECT_EQ(links.GetLink(0).JournalTypeID, m_primary);
}

INSTANTIATE_TEST_SUITE_P(Backends, LabOrderOverviewTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
