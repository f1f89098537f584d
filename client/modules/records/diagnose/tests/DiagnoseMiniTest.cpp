/*
 * Runs the small diagnosis panel in its Contact, Chronic and Combined variants against a casebook
 * filled by the fixture, once for each backend. The tests add diagnoses first, then build a panel
 * a given number of 16-pixel lines high, and compare the grid's visible rows with the expected
 * text. Contact and Chronic fill the panel's own grid, while Combined hides it and stacks
 * captioned groups in GroupGrid(). Height is therefore the main input: it decides how many rows
 * are asked for, where "more..." appears and how the groups share the space.
 */
#include "BusMessages.h"
#include "DiagnoseCasebookTest.h"
#include "Diagnose_Mini.h"
#include "DynamicMiniModuleGrid.h"
#include "ZVMiniStringGrid.h"

#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

using test::NewDiagnose;

using test::Day;

class DiagnoseMiniTest : public test::DiagnoseCasebookTest {
protected:
    // The mini panel of the variant, lines rows high, bound to the module and loaded.
    std::unique_ptr<TfrmDiagnoseMini> Mini(TDiagnoseMiniVariant variant, int lines)
    {
        // The panel has no Qt parent, so the unique_ptr is its sole owner. It works on the
        // fixture's party and module through plain pointers and has to be gone before they are; as
        // a local of the test body it is.
        auto mini = std::make_unique<TfrmDiagnoseMini>(nullptr, variant);
        mini->SetParty(&m_party);
        mini->SetDataModule(m_module.get());
        // The size must stand before LoadData(), because the load asks for as many rows as the
        // height calls for: 3 lines give 48 pixels and a fill of 4 rows.
        mini->resize(506, lines * 16);
        mini->show();
        mini->LoadData();
        return mini;
    }

    // The grid's rows as shown: the cells of the columns joined by "|", "more..." as it stands.
    static QStringList Shown(const TZVMiniStringGrid& grid, QList<int> columns = {1, 2})
    {
        QStringList rows;
        const int visible = grid.CalcVisibleRows();
        // The grid can hold one row more than it shows, so the smaller of the two counts ends the
        // loop. With 4 rows loaded and 3 visible, rows 0 to 2 are read.
        for (int row = 0; row < std::min(grid.RowCount(), visible); ++row) {
            // The "more..." row keeps its text in column 0, which the default columns 1 and 2
            // would miss.
            if (row == grid.MoreRow()) {
                rows << grid.model()->index(row, 0).data().toString();
                continue;
            }
            QStringList cells;
            for (int column : columns)
                cells << grid.Cells(column, row);
            rows << cells.join(u'|');
        }
        return rows;
    }

    void AddContacts(int count)
    {
        // Each contact is a day newer than the one before, so a list with the newest first starts
        // with the highest number.
        for (int day = 1; day <= count; ++day)
            Add({.code = QStringLiteral("C%1").arg(day), .name = QStringLiteral("Contact %1").arg(day), .dataDate = Day(day)});
    }
};

TEST_P(DiagnoseMiniTest, AContactListLongerThanTheFrameEndsWithMore)
{
    AddContacts(5);
    const auto mini = Mini(TDiagnoseMiniVariant::Contact, 3);
    EXPECT_EQ(mini->Caption(), QStringLiteral("Contact diagnoses"));
    EXPECT_EQ(Shown(mini->Grid()), QStringList({"C5|Contact 5", "C4|Contact 4", "more..."}));
    EXPECT_EQ(mini->Grid().RowCount(), 4) << "one diagnosis more than fits was asked for";
    EXPECT_EQ(mini->Grid().columnWidth(3), 0);
    EXPECT_GE(mini->Grid().columnWidth(0), 70) << "its own width, or its dates' when they are wider";
    EXPECT_GE(mini->Grid().columnWidth(0), mini->Grid().sizeHintForIndex(mini->Grid().model()->index(0, 0)).width())
        << "the date shows whole";
}

TEST_P(DiagnoseMiniTest, ComplementsThatDoNotFitCutTheListInsideThem)
{
    Add({.code = "E11",
         .name = "Diabetes",
         .chronic = true,
         .chronicYear = "2019",
         .complements = {"K01 Kidney", "K02 Eye", "K03 Nerves", "K04 Feet"},
         .dataDate = Day(2)});
    Add({.code = "J45", .name = "Asthma", .chronic = true, .dataDate = Day(1)});
    const auto mini = Mini(TDiagnoseMiniVariant::Chronic, 3);
    EXPECT_EQ(mini->Caption(), QStringLiteral("Chronic diagnoses"));
    // The full list would be six rows: E11, its four complements and J45. Three lines leave room
    // for E11, one complement and "more...", so the cut falls between complements of one
    // diagnosis. The complement cells carry two leading spaces, and the third column stays empty
    // for them.
    EXPECT_EQ(Shown(mini->Grid(), {1, 2, 3}), QStringList({"E11|Diabetes|Since 2019", "  K01|  K01 Kidney|", "more..."}));
    EXPECT_EQ(mini->Grid().RowCount(), 4) << "the fill stops inside the complements";
    EXPECT_EQ(mini->Grid().columnWidth(0), 1);
    EXPECT_EQ(mini->Grid().columnWidth(3), 75);
}

TEST_P(DiagnoseMiniTest, CommentsShowOnOneLineAndChangesReloadTheList)
{
    const int id = Add({.code = "J06", .name = "Cold", .dataDate = Day(1)});
    SetComment(id, QStringLiteral("Fever\nthree days"));
    const auto mini = Mini(TDiagnoseMiniVariant::Contact, 4);
    EXPECT_EQ(mini->Grid().Cells(5, 0), QStringLiteral("Fever three days"));
    Add({.code = "R05", .name = "Cough", .dataDate = Day(28)});
    // The message is handed straight to the panel, with 0 in place of a row id. R05 has the later
    // date and must come out on top, which shows that the list was read again and not just
    // appended to.
    mini->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miDiagnose, 0);
    EXPECT_EQ(Shown(mini->Grid()), QStringList({"R05|Cough", "J06|Cold"}));
}

TEST_P(DiagnoseMiniTest, TheCombinedVariantStacksBothGroupsSharingTheLines)
{
    Add({.code = "E11", .name = "Diabetes", .chronic = true, .complements = {"K01 Kidney"}, .dataDate = Day(9)});
    AddContacts(6);
    const auto mini = Mini(TDiagnoseMiniVariant::Combined, 6);
    EXPECT_EQ(mini->Caption(), QStringLiteral("Diagnosis"));
    EXPECT_FALSE(mini->Grid().isVisibleTo(mini.get()));
    ASSERT_NE(mini->GroupGrid(), nullptr);
    const QList<TZVGridItem*> items = mini->GroupGrid()->Items();
    ASSERT_EQ(items.size(), 2);
    // 6 lines, 2 captions: the chronic group's 2 rows fit, the contacts take the other 2.
    EXPECT_EQ(items[0]->CaptionLabel().text(), QStringLiteral("Chronic diagnoses"));
    EXPECT_EQ(Shown(items[0]->Grid()), QStringList({"E11|Diabetes", "  K01|  K01 Kidney"}));
    EXPECT_EQ(items[1]->CaptionLabel().text(), QStringLiteral("Contact diagnoses"));
    EXPECT_EQ(Shown(items[1]->Grid()), QStringList({"C6|Contact 6", "more..."}));
    // The first group takes its caption and two rows, 3 × 16 = 48 pixels, and the second starts
    // right below it.
    EXPECT_EQ(items[1]->geometry().top(), 48);
}

TEST_P(DiagnoseMiniTest, WithoutChronicDiagnosesTheContactGroupGetsEveryLine)
{
    AddContacts(3);
    const auto mini = Mini(TDiagnoseMiniVariant::Combined, 5);
    const QList<TZVGridItem*> items = mini->GroupGrid()->Items();
    // A group without diagnoses is not created at all, so just one caption is taken off: 5 lines
    // leave 4 for rows, and the 3 contacts fit without a "more..." row.
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->CaptionLabel().text(), QStringLiteral("Contact diagnoses"));
    EXPECT_EQ(items[0]->ShownRows(), 3);
    EXPECT_EQ(Shown(items[0]->Grid()), QStringList({"C3|Contact 3", "C2|Contact 2", "C1|Contact 1"}));
}

TEST_P(DiagnoseMiniTest, AFrameLowerThanTwoLinesShowsBothCaptionsOnly)
{
    Add({.code = "E11", .name = "Diabetes", .chronic = true});
    AddContacts(1);
    // One line is less than the two captions need. The captions keep their 16 pixels each and the
    // rows drop to 0, rather than the count going negative.
    const auto mini = Mini(TDiagnoseMiniVariant::Combined, 1);
    const QList<TZVGridItem*> items = mini->GroupGrid()->Items();
    ASSERT_EQ(items.size(), 2);
    for (const TZVGridItem* item : items) {
        EXPECT_EQ(item->ShownRows(), 0);
        EXPECT_EQ(item->height(), 16);
    }
    // Items() is asked again after the reload, as the pointers fetched above belong to the groups
    // that were replaced. A count of 4 would mean that the old groups had stayed.
    mini->LoadData();
    EXPECT_EQ(mini->GroupGrid()->Items().size(), 2) << "a reload replaces the groups";
}

TEST_P(DiagnoseMiniTest, OpensTheOverviewAndOffersNewDiagnose)
{
    const auto mini = Mini(TDiagnoseMiniVariant::Contact, 3);
    // The callback stands in for the program's command handling: it records the command text, so
    // no overview is really opened. The -1 in that text is the row id of a command without a row.
    mini->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    mini->OpenOverview();
    EXPECT_EQ(m_executed, QStringList({"miDiagnose;mcOverView;-1:"}));
    EXPECT_EQ(mini->GetNewCaption(), QStringLiteral("diagnose"));
    EXPECT_TRUE(mini->EnabledMark());
}

INSTANTIATE_TEST_SUITE_P(Backends, DiagnoseMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
