/*
 * Checks how the small attestation view shares its height among three sections of rows and where
 * it places their grids. AllotAttestationRows is tested alone, as plain arithmetic on three
 * counts. The other tests start a session, give the frame its party and a size and then call
 * LoadData, after which grids 0, 1 and 2 can be read. Those that check position or visibility also
 * show the frame first.
 */
#include "Attestation_Data.h"
#include "Attestation_Mini.h"
#include "WorklistFixture.h"
#include "ZVMiniStringGrid.h"

#include <QCoreApplication>
#include <QLayout>

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(AttestationRowAllotmentTest, SectionsKeepTheirRowsWhenTheyFitElseTheLargerOnesGiveWay)
{
    struct Case {
        QList<int> counts; // own, sign for, contrasign for
        int fit;
        QList<int> rows;
    };
    // For {5, 5, 1} with room for 7, the sum of 11 is four too many: the second count falls from 5
    // to 1 and the first keeps its rows, since 5 + 1 + 1 = 7.
    const Case cases[] = {
        {{3, 2, 1}, 6, {3, 2, 1}}, {{3, 2, 1}, 9, {3, 2, 1}}, {{2, 2, 6}, 6, {2, 2, 2}}, // contrasign gives way first
        {{5, 5, 1}, 7, {5, 1, 1}}, // then sign for while it has more than another
        {{4, 1, 1}, 3, {1, 1, 1}}, // and last the own
        {{4, 4, 4}, 1, {1, 1, 1}}, // at least three rows in all
        {{0, 0, 5}, 2, {0, 0, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllotAttestationRows(c.counts, c.fit), c.rows) << c.counts[0] << c.counts[1] << c.counts[2] << c.fit;
}

class AttestationMiniTest : public test::WorklistTest {};

TEST_F(AttestationMiniTest, TheCountsOfAnnasDemoEntriesFillTheSections)
{
    StartAs(QStringLiteral("anna"));
    TZVAttestationData module(nullptr);
    TfrmAttestationMini mini;
    mini.SetParty(&m_party);
    mini.resize(380, 265);
    mini.LoadData();
    // Cells takes the column first, then the row. Row 0 holds the headings, so two rows must exist
    // before cell (0, 1) is read.
    TZVMiniStringGrid& own = *mini.Grid(0);
    ASSERT_GE(own.RowCount(), 2);
    EXPECT_EQ(own.Cells(1, 0), QStringLiteral("Total"));
    EXPECT_EQ(own.Cells(0, 1), QStringLiteral("Primary care"));
    EXPECT_GT(own.Cells(3, 1).toInt(), 0) << "mads wrote two of anna's notes";
    for (int section : {1, 2}) {
        TZVMiniStringGrid& users = *mini.Grid(section);
        ASSERT_EQ(users.RowCount(), 1) << section;
        EXPECT_TRUE(users.Cells(0, 0).startsWith(QStringLiteral("Mads"))) << section;
        EXPECT_EQ(users.Cells(3, 0), QStringLiteral("-"));
    }
}

TEST_F(AttestationMiniTest, EachSectionLiesBelowTheGridBeforeIt)
{
    StartAs(QStringLiteral("anna"));
    TfrmAttestationMini mini;
    mini.SetParty(&m_party);
    mini.resize(380, 265);
    mini.show();
    mini.LoadData();
    // Delivers pending layout requests and then forces the layout, so that the positions read
    // below are final.
    QCoreApplication::sendPostedEvents();
    mini.layout()->activate();
    int bottom = 0;
    for (int section = 0; section < 3; ++section) {
        const TZVMiniStringGrid& grid = *mini.Grid(section);
        ASSERT_FALSE(grid.isHidden()) << section;
        const int rows = section == 0 ? grid.RowCount() : 1;
        EXPECT_GE(grid.y(), bottom) << section;
        EXPECT_EQ(grid.height(), rows * TfrmAttestationMini::kRowHeight) << section;
        // QRect::bottom() is y + height - 1, so a grid at y 0 with height 40 gives 39, and the
        // next may start at 40.
        bottom = grid.geometry().bottom() + 1;
    }
    EXPECT_LE(bottom, mini.height());
}

TEST_F(AttestationMiniTest, ASectionWithoutRowsIsHidden)
{
    // The admin at Norrby owns no entries; anna's and mads's are there for him to sign for.
    StartAs(QStringLiteral("admin"));
    TfrmAttestationMini mini;
    mini.SetParty(&m_party);
    mini.resize(380, 265);
    mini.show();
    mini.LoadData();
    EXPECT_TRUE(mini.Grid(0)->isHidden());
    EXPECT_FALSE(mini.Grid(1)->isHidden());
    EXPECT_TRUE(mini.Grid(2)->isHidden());
}

} // namespace
} // namespace qor
