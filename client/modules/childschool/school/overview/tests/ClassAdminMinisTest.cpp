/*
 * Checks the date rules for mentors and current attendances, then the contents of the attendance
 * panels on the school test data. OpenMini builds a panel, gives it party and data module and
 * loads it, and Lines turns its grid into text that a test can compare in one step. The panel
 * tests add rows of their own to the shared fixture data before they open a panel, since loading
 * happens inside OpenMini.
 */
#include "ClassAdminMinis.h"
#include "SchoolFrameTest.h"

#include "ZVColorGrid.h"
#include "ZVMiniStringGrid.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(MentorOverlaps, CountsBoundsAndCoveringPeriods)
{
    const QDate start(2025, 8, 15);
    const QDate end(2026, 6, 12);
    struct Case {
        const char* name;
        QDate from;
        QDate to;
        bool overlaps;
    };
    // Both bounds count as inside. A mentor period ending on 2025-08-15 meets an attendance
    // starting that day, while one ending on 2025-08-14 does not.
    const Case cases[] = {
        {"ends the day the attendance starts", {2025, 1, 1}, start, true},
        {"starts the day the attendance ends", end, {2026, 12, 31}, true},
        {"within", {2025, 9, 1}, {2025, 12, 1}, true},
        {"covers", {2025, 1, 1}, {2026, 12, 31}, true},
        {"ends the day before", {2025, 1, 1}, start.addDays(-1), false},
        {"starts the day after", end.addDays(1), {2026, 12, 31}, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(MentorOverlaps(test.from, test.to, start, end), test.overlaps) << test.name;
    EXPECT_TRUE(IsCurrentAttendance(start, end, start));
    EXPECT_TRUE(IsCurrentAttendance(start, end, end));
    // The last day, 2026-06-12, still counts as current; the day after does not.
    EXPECT_FALSE(IsCurrentAttendance(start, end, end.addDays(1)));
}

class ClassAdminMinisTest : public test::SchoolFrameTest {
protected:
    template <typename Mini>
    std::unique_ptr<Mini> OpenMini()
    {
        auto mini = std::make_unique<Mini>();
        // Party and data module are set before LoadData, which has to know whose attendances to
        // load and where from.
        mini->SetParty(&m_party);
        mini->SetDataModule(m_module.get());
        mini->resize(400, 200);
        mini->show();
        // Lets the pending show and layout events run, so that the grid has its real geometry
        // before the data arrives.
        QCoreApplication::processEvents();
        mini->LoadData();
        return mini;
    }

    static QStringList Lines(TClassAdminMiniFrame& mini)
    {
        QStringList lines;
        TZVCustomMiniColorGrid& grid = mini.Grid();
        for (int row = 0; row < grid.RowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid.ColCount(); ++column)
                cells << grid.GetCell(column, row).Text();
            // One line per grid row with the cells joined by a bar, so a row of two empty cells
            // reads "|".
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }
};

TEST_P(ClassAdminMinisTest, AllAttendancesStarTheCurrentOne)
{
    const int old2A = m_rows->AddClass(m_norrby, QStringLiteral("2A"), QStringLiteral("Ekskolan"), QStringLiteral("2024/25"));
    m_rows->AddAttendance(QStringLiteral("Alva"), old2A, {2024, 8, 15}, {2025, 6, 13});
    auto mini = OpenMini<TfrmClassAdminMiniAtt>();
    const QStringList lines = Lines(*mini);
    ASSERT_EQ(lines.size(), 2);
    // The order of the two rows is left open: the starred one is looked up and the other is 1 -
    // current. If neither has a star, current becomes 1 and the next check fails.
    const int current = lines[0].startsWith(QLatin1Char('*')) ? 0 : 1;
    EXPECT_TRUE(lines[current].startsWith(QLatin1Char('*')));
    EXPECT_TRUE(lines[current].contains(QStringLiteral("  -  ")));
    EXPECT_TRUE(lines[current].endsWith(QStringLiteral("|3A|Ekskolan")));
    EXPECT_FALSE(lines[1 - current].startsWith(QLatin1Char('*')));
    EXPECT_TRUE(mini->Grid().GetCell(0, current).FontColor().isValid());
}

TEST_P(ClassAdminMinisTest, CurrentAttendanceListsTheClassContactsAndTheOverlappingMentors)
{
    auto mini = OpenMini<TfrmClassAdminMiniCurrAtt>();
    EXPECT_EQ(Lines(*mini), (QStringList{QStringLiteral("3A Ekskolan|"), QStringLiteral("Contact persons:|Lena Lind"),
                                         QStringLiteral("|"), QStringLiteral("Mentors:|Lena Lind")}));
}

// The current attendance is a string grid: a click on its rows is the panel's, which opens the
// overview; the other two panels keep the colour grid.
TEST_P(ClassAdminMinisTest, CurrentAttendanceLeavesClicksOnItsGridToThePanel)
{
    auto current = OpenMini<TfrmClassAdminMiniCurrAtt>();
    const auto* grid = qobject_cast<const TZVMiniStringGrid*>(&current->Grid());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("Lena Lind"));
    // childAt passes over widgets that are transparent for mouse events, so null at the centre of
    // the grid means that a click there lands on the panel.
    EXPECT_EQ(current->childAt(current->Grid().geometry().center()), nullptr);
    auto all = OpenMini<TfrmClassAdminMiniAtt>();
    EXPECT_NE(qobject_cast<const TZVMiniColorGrid*>(&all->Grid()), nullptr);
}

TEST_P(ClassAdminMinisTest, NoCurrentAttendanceShowsNoRows)
{
    const int ebba = m_rows->AddPatient(QStringLiteral("Ebba"));
    const int old2A = m_rows->AddClass(m_norrby, QStringLiteral("2A"), QStringLiteral("Ekskolan"), QStringLiteral("2024/25"));
    // Ebba's one attendance ended with the earlier school year, so not even the row naming the
    // class may appear.
    m_rows->AddAttendance(QStringLiteral("Ebba"), old2A, {2024, 8, 15}, {2025, 6, 13});
    OpenCasebook(ebba, m_primary);
    auto mini = OpenMini<TfrmClassAdminMiniCurrAtt>();
    EXPECT_TRUE(Lines(*mini).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ClassAdminMinisTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
