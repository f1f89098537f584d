/*
 * Drives the lab result overview on the test backends, in both its modes: a row per result, or
 * sample rows with analysis rows below. Tests save results through the fixture, open the frame and
 * act on checked or selected rows. They then check the list cells, the preview text, the stored
 * signature, the dialogs asked or the command last executed. Dialog answers have to be set before
 * the call that asks for them.
 */
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "LabCasebookTest.h"
#include "Lab_ResultOverView.h"
#include "ModuleFrameTesting.h"
#include "OpenModuleCommand.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColors.h"
#include "ZVTreeListColumn.h"
#include "PreViewSlide.h"
#include "ZVDivWorkSpaceColor.h"
#include "ZVFramesetColor.h"
#include "ZVTreeListRow.h"

#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using Overview = TfrmLabResultOverView;

class LabResultOverviewTest : public LabCasebookTest {
protected:
    // The mode is switched after InitializeFrame() and followed by Reload(), so the rows read
    // afterwards belong to the mode asked for.
    std::unique_ptr<Overview> Open(bool bySample = false)
    {
        auto overview = std::make_unique<Overview>();
        overview->SetParty(&m_party);
        overview->SetDataModule(m_module.get());
        overview->SetModuleId(TModuleID::miLab);
        overview->InitializeFrame();
        if (bySample) {
            overview->SetBySample(true);
            overview->Reload();
        }
        return overview;
    }

    // Runs over all rows, so by sample the texts of sample rows and analysis rows come mixed, in
    // display order.
    static QStringList Column(const Overview& overview, int column)
    {
        QStringList texts;
        for (int index = 0; index < overview.List().GetRowCount(); ++index)
            texts << overview.List().GetRow(index)->GetCell(column)->GetText();
        return texts;
    }

    std::unique_ptr<TZVOpenModuleCommand> LastCommand() const
    {
        auto command = std::make_unique<TZVOpenModuleCommand>();
        command->Parse(m_executed.last());
        return command;
    }

    // Fetches the result from the facade again instead of reading the list, so it tells what was
    // stored and not what is shown. A SignedBy that is not null counts as signed.
    bool Signed(int result)
    {
        auto set = FacadeProxy::Call(Anna(), LabFacade::GetResult, result);
        DataSet& row = *std::get<0>(set);
        row.First();
        return !row.FieldByName(QStringLiteral("SignedBy")).IsNull();
    }
};

TEST_P(LabResultOverviewTest, ResultsGiveOneRowEachAndSamplesTheirAnalysesBelow)
{
    const int first = SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9"), QStringLiteral("B-Hb=138")});
    const int second = SaveResult(SaveOrder({}), {QStringLiteral("P-Glukos=6.1")});
    auto overview = Open();
    EXPECT_EQ(Column(*overview, Overview::colDataRowID), QStringList({QString::number(second), QString::number(first)}));
    // Row 0 is the later result, saved with an order, and shows an image in the order column. Row
    // 1 was saved without one, and its negative image index means no image.
    EXPECT_GE(overview->List().GetRow(0)->GetCell(Overview::colOrd)->GetImageIndex(), 0);
    EXPECT_LT(overview->List().GetRow(1)->GetCell(Overview::colOrd)->GetImageIndex(), 0);

    overview->SetBySample(true);
    overview->Reload();
    const QStringList names = Column(*overview, Overview::colName);
    // Each result gives one Plasma row, and the analyses come to 2 + 1 = 3 rows. Their names are
    // indented by three spaces, which the expected texts include.
    EXPECT_EQ(names.count(QStringLiteral("Plasma")), 2);
    EXPECT_TRUE(names.contains(QStringLiteral("   P-Glukos")));
    EXPECT_TRUE(names.contains(QStringLiteral("   B-Hb")));
    EXPECT_EQ(Column(*overview, Overview::colIsAnalysis).count(QStringLiteral("1")), 3);
}

TEST_P(LabResultOverviewTest, TheDateColumnFitsItsWidestDate)
{
    SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    auto overview = Open();
    // At three times the font size, a width that does not follow the font would be too narrow for
    // the dates.
    QFont large = overview->List().font();
    large.setPointSize(3 * large.pointSize());
    overview->List().setFont(large);
    overview->Reload();
    // Measured with the font of the inner grid, as that is the widget drawing the cells.
    const QFontMetrics metrics(overview->List().GetGrid().font());
    int widest = 0;
    for (const QString& date : Column(*overview, Overview::colDate))
        widest = std::max(widest, metrics.horizontalAdvance(date));
    // If the date cells were empty, widest would be 0 and the comparison below would prove
    // nothing.
    ASSERT_GT(widest, 0);
    EXPECT_GT(overview->List().GetColumn(Overview::colDate)->GetWidth(), widest);
}

TEST_P(LabResultOverviewTest, TheCommentTakesTheWidthTheOtherColumnsLeaveInBothViews)
{
    SaveResult(QVariant(), {QStringLiteral("P-Glukos=5")});
    for (const bool bySample : {false, true}) {
        SCOPED_TRACE(bySample ? "by sample" : "results");
        auto overview = Open(bySample);
        overview->List().resize(900, 300);
        // Called directly after the resize, so that the widths are settled without the window
        // being shown.
        overview->List().FitColumns();
        int shown = 0;
        for (int column = 0; column < overview->List().GetColCount(); ++column)
            if (overview->List().GetColumn(column)->GetVisible())
                shown += overview->List().GetColumn(column)->GetWidth();
        // Hidden columns are left out of the sum. Equality means that the visible columns neither
        // leave a gap nor run past the viewport.
        EXPECT_EQ(shown, overview->List().GetGrid().viewport()->width());
    }
}

TEST_P(LabResultOverviewTest, TheListTakesTheSchemasGridLinesAndBandedRows)
{
    // Set before the frame is opened, so that the list is built with the table colours switched
    // on.
    m_session.FramesetColor().SetUseTableColor(true);
    auto overview = Open();
    const TZVDivWorkSpaceColor& schema = m_session.FramesetColor().GetDivWorkSpaceColor();
    const TZVTreeListColors& colors = overview->List().GetColors();
    EXPECT_TRUE(colors.bandedRows);
    EXPECT_EQ(colors.bandRow, schema.GetTabulatorColor());
    EXPECT_EQ(colors.gridLine, schema.GetGridLineColor());
}

TEST_P(LabResultOverviewTest, ThePreviewIsTheLabModulesAndFollowsTheSelectionAndStyle)
{
    SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    const int newest = SaveResult(QVariant(), {QStringLiteral("B-Hb=138")});
    auto overview = Open();
    // Minimising first and then opening makes the test independent of the state in which the slide
    // starts.
    overview->PreViewSlide()->Button()->SetMiniMized(true);
    EXPECT_EQ(overview->PreviewView(), nullptr);
    overview->PreViewSlide()->Button()->SetMiniMized(false);
    ASSERT_NE(overview->PreviewView(), nullptr);
    EXPECT_EQ(overview->PreviewView()->contentsMargins(), QMargins(0, TZVPreViewSlide::kPreviewTop, 0, 0))
        << "placed below the slide's top like every row preview";
    // The reference is taken after the slide is opened and belongs to that preview, so it must not
    // be used once the slide is minimised again at the end.
    QTextBrowser& text = *overview->PreviewView()->RichView();
    ASSERT_EQ(overview->SelectedRowID(), newest);
    EXPECT_TRUE(text.toPlainText().contains(QStringLiteral("B-Hb"))) << text.toPlainText().toStdString();

    // Row 1 is the older result. UpdatePreview() is called directly to avoid waiting for the
    // list's selection delay.
    overview->List().SetSelectedIndex(1);
    overview->UpdatePreview();
    EXPECT_TRUE(text.toPlainText().contains(QStringLiteral("P-Glukos")));
    EXPECT_FALSE(text.toPlainText().contains(QStringLiteral("B-Hb")));

    const QString shown = text.toPlainText();
    // Emptied so that equal text afterwards can only come from a new rendering.
    text.clear();
    // The handler is protected in the overview, so the call goes through the bus client base and
    // reaches the override by virtual dispatch.
    static_cast<TZVBusClient&>(*overview).DoStyleChanged(TModuleID::miLab);
    EXPECT_EQ(text.toPlainText(), shown);

    overview->PreViewSlide()->Button()->SetMiniMized(true);
    EXPECT_EQ(overview->PreviewView(), nullptr);
}

TEST_P(LabResultOverviewTest, TheDataRowLinksAreTheCheckedResultsOrElseTheSelectedOne)
{
    const int first = SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    const int second = SaveResult(QVariant(), {QStringLiteral("B-Hb=138")});
    auto overview = Open();
    // Collects the linked ids in the order of the link list and checks on the way that each link
    // carries the party's journal type.
    const auto linked = [&] {
        TZVDataRowLinkList links;
        overview->GetDataRowLinks(links, 0);
        QList<int> ids;
        for (int index = 0; index < links.Count(); ++index) {
            ids << links.GetLink(index).DataRowID;
            EXPECT_EQ(links.GetLink(index).JournalTypeID, m_party.JournalTypeID());
        }
        return ids;
    };
    // Nothing is checked yet, so the selected row counts, which after opening is the newest
    // result.
    EXPECT_EQ(linked(), QList<int>({second}));
    for (int index = 0; index < overview->List().GetRowCount(); ++index)
        overview->List().GetRow(index)->SetChecked(true);
    // With both rows checked the links follow the list, newest first.
    EXPECT_EQ(linked(), QList<int>({second, first}));
}

TEST_P(LabResultOverviewTest, SignWithCheckedRowsByResultSignsThemAndBySampleNothing)
{
    const int result = SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    auto overview = Open(true);
    // indexOf gives -1 when no analysis row exists, which the assertion stops before it is used as
    // a row index.
    const int analysis = Column(*overview, Overview::colIsAnalysis).indexOf(QStringLiteral("1"));
    ASSERT_GE(analysis, 0);
    overview->List().GetRow(analysis)->SetChecked(true);
    overview->Sign();
    EXPECT_FALSE(Signed(result));

    // The reload replaces the sample and analysis rows by one row for the result, which is then
    // checked and signed.
    overview->SetBySample(false);
    overview->Reload();
    overview->List().GetRow(0)->SetChecked(true);
    overview->Sign();
    EXPECT_TRUE(Signed(result));
}

TEST_P(LabResultOverviewTest, TheTimeSerieTakesEachCheckedAnalysisNameOnceWithoutItsMark)
{
    SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    SaveResult(QVariant(), {QStringLiteral("P-Glukos=6.1")});
    auto overview = Open(true);
    // Checks the analysis rows of both results, so P-Glukos is ticked twice. The command is
    // expected to name it once, without the three leading spaces it has in the list.
    for (int index = 0; index < overview->List().GetRowCount(); ++index)
        if (overview->List().GetRow(index)->GetCell(Overview::colIsAnalysis)->GetText() == QLatin1String("1"))
            overview->List().GetRow(index)->SetChecked(true);
    overview->ShowTimeSerie();
    const auto command = LastCommand();
    EXPECT_EQ(command->GetModuleID(), 120);
    EXPECT_EQ(command->ParamCommand().ParamList().GetParam(QStringLiteral("FromLab")), QStringLiteral("<a>P-Glukos</a>\n"));
}

TEST_P(LabResultOverviewTest, WithoutATimeSerieModuleOpenTheToolBarOffersNoTimeSerie)
{
    auto overview = Open();
    const QStringList shown = ShownToolButtonNames(*overview->findChild<QToolBar*>());
    // The Delete button is checked as well, so that an empty tool bar cannot pass as a missing
    // time series button.
    EXPECT_TRUE(shown.contains(QStringLiteral("btnDelete")));
    EXPECT_FALSE(shown.contains(QStringLiteral("btnTimeSerie")));
}

TEST_P(LabResultOverviewTest, LinkingALinkedResultAsksAndNoKeepsTheLink)
{
    const int order = SaveOrder({});
    SaveResult(order, {QStringLiteral("P-Glukos=7.9")});
    auto overview = Open();
    overview->List().SetSelectedIndex(0);
    // The result is linked from the start, so LinkToOrder() has to ask, and the answer No must
    // leave the order id in its column.
    m_dialogs.AnswerMessage(mrNo);
    overview->LinkToOrder();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text,
              QStringLiteral("The result is already linked to an order.\nDo you wish to continue?"));
    EXPECT_EQ(Column(*overview, Overview::colOrderDataRowId), QStringList({QString::number(order)}));
}

TEST_P(LabResultOverviewTest, DeletingTheSelectedResultAsksFirst)
{
    SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    auto overview = Open();
    overview->List().SetSelectedIndex(0);
    // Cancel is answered first and must leave the row; the second round answers OK and empties the
    // list.
    m_dialogs.AnswerMessage(mrCancel);
    overview->Delete();
    EXPECT_EQ(overview->List().GetRowCount(), 1);
    m_dialogs.AnswerMessage(mrOk);
    overview->Delete();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_EQ(overview->List().GetRowCount(), 0);
}

TEST_P(LabResultOverviewTest, NewAndEditOpenTheResultEditorsThroughTheLabModule)
{
    const int result = SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    auto overview = Open();
    overview->List().SetSelectedIndex(0);
    overview->Edit(true);
    auto edit = LastCommand();
    EXPECT_EQ(edit->GetCommand(), TModuleCommand::mcEdit);
    EXPECT_EQ(edit->ParamCommand().DataRowID(), result);
    EXPECT_EQ(edit->ParamCommand().ParamList().GetParam(QStringLiteral("Simple")), QStringLiteral("True"));
    overview->NewResult(false);
    auto added = LastCommand();
    EXPECT_EQ(added->GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(added->ParamCommand().ParamList().GetParam(QStringLiteral("FromOverView")), QStringLiteral("True"));
    // In full mode the Simple parameter is left out instead of being sent as False.
    EXPECT_TRUE(added->ParamCommand().ParamList().GetParam(QStringLiteral("Simple")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, LabResultOverviewTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
