/*
 * Tests the status table frame through its grid, calendars, buttons, messages and print output,
 * with every case run once per backend. A test stores its checks and writes the table settings
 * first and opens the frame only then, because the frame is built from both. Most cases go through
 * OpenTable, which fixes the end of the range and clicks Update. Results are read from the grid's
 * texts or the layout behind it, and from the commands, dialogs, posted messages and printed
 * reports that the fixture collects.
 */
#include "DateUtils.h"
#include "StatusFramesFixture.h"

#include "Clock.h"
#include "FrozenEdges.h"
#include "StatusSettings.h"
#include "Status_Table.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVSlidePanel.h"

#include <QComboBox>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

namespace qor {
namespace {

using test::Short;

// The texts of the grid, row by row, the cells of a row joined by "|".
QStringList GridTexts(const QTableWidget& grid)
{
    QStringList rows;
    for (int row = 0; row < grid.rowCount(); ++row) {
        // A cell without an item reads as an empty text, so a missing item and an empty one look
        // the same in the result.
        QStringList cells;
        for (int col = 0; col < grid.columnCount(); ++col)
            cells << (grid.item(row, col) ? grid.item(row, col)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

class StatusTableTest : public test::StatusFramesTest {
protected:
    // The templates checked beforehand and how many months back the table starts.
    void Prechoose(const QList<int>& templates, int monthsBack)
    {
        // Has to run before the frame is opened. A test that needs other settings calls it again
        // and opens a new table, as the range test does for each of its cases.
        TZVStatusSettings settings(StatusSettingsRoot(*m_session.Settings()));
        settings.SetTemplatesPrechoosen(m_primary, templates);
        settings.SetGridStartFrom(monthsBack);
    }
    std::unique_ptr<TfrmStatusTable> OpenTable()
    {
        // The To date is set before the click, so the grid is built for a range ending on 9 May
        // 2026 whatever day the tests run.
        auto table = OpenFrame<TfrmStatusTable>(TViewState::vsNone);
        Find<TZVDropDownMonthCalendar>(*table, "ZVDropDownTo")->SetDate(m_may9);
        Find<QPushButton>(*table, "btnUpdate")->click();
        return table;
    }

    // Fixed days keep the expected column headings the same on every run.
    const QDate m_may1{2026, 5, 1};
    const QDate m_may9{2026, 5, 9};
};

TEST_P(StatusTableTest, WithoutACheckedTemplateTheGridIsOneEmptyCell)
{
    // A check is stored on purpose: the empty grid must come from the empty choice of templates,
    // not from a lack of data.
    AddLung(m_may1, QStringLiteral("Normal"), QStringLiteral("16"));
    Prechoose({}, 0);
    auto table = OpenTable();
    // One row with one empty cell joins to one empty string; a second column would already give
    // "|".
    EXPECT_EQ(GridTexts(table->StrGrid()), QStringList{QString()});
    EXPECT_EQ(table->StrGrid().columnWidth(0), TfrmStatusTable::kEmptyNameColumnWidth);
    EXPECT_FALSE(Find<QToolButton>(*table, "btnView")->isEnabled());
}

TEST_P(StatusTableTest, TheCheckedTemplatesShowTheirItemsOverTheDaysOfTheRange)
{
    AddLung(m_may1, QStringLiteral("Normal"), QStringLiteral("16"));
    AddLung(m_may9, QStringLiteral("Absent"), QStringLiteral("22"));
    // Lies one day past the To date. If the range let it in, a fourth column with the value 30
    // would appear.
    AddLung(m_may9.addDays(1), QStringLiteral("Normal"), QStringLiteral("30"));
    Prechoose({m_lung, m_heart}, 0);
    auto table = OpenTable();
    // Three columns come out: the names, 1 May and 9 May, with none for the days between that have
    // no check. Heart status keeps its heading and item row although no check fills them, so their
    // day cells are empty.
    EXPECT_EQ(GridTexts(table->StrGrid()),
              (QStringList{"|" + Short(m_may1) + "|" + Short(m_may9), "Heart status||", "Heart rhythm||", "Lung status||",
                           "Breath sounds|Normal|Absent", "Respiratory rate|16|22"}))
        << "templates by name; the day after the To date is left out";
    EXPECT_EQ(table->StrGrid().columnSpan(1, 0), 3) << "a template's heading spans the grid";
    EXPECT_EQ(table->StrGrid().columnWidth(0), TfrmStatusTable::kNameColumnWidth);
}

TEST_P(StatusTableTest, TheRangeReachesFromTheMonthsBackToTheEndOfTheToDay)
{
    // This case leaves the To calendar as the frame opens it, so its checks are placed around
    // today and not on the fixed days in May.
    const QDate today = Today();
    AddCheck(m_lung, QStringLiteral("Lung status"), today.addMonths(-3).startOfDay(),
             {{QStringLiteral("Breath sounds"), QStringLiteral("Old")}});
    // Half past eleven at night is kept only if the range runs to the end of the To day and not
    // just to its start.
    AddCheck(m_lung, QStringLiteral("Lung status"), QDateTime(today, QTime(23, 30)),
             {{QStringLiteral("Breath sounds"), QStringLiteral("Late")}});
    struct Case {
        int monthsBack;
        QStringList breath;
    };
    // With 0 months the From date is empty and both checks count. With 2 months the range starts
    // after the check of three months ago, which leaves only "Late".
    for (const Case& c : {Case{0, {"Old", "Late"}}, Case{2, {"Late"}}}) {
        Prechoose({m_lung}, c.monthsBack);
        auto table = OpenFrame<TfrmStatusTable>(TViewState::vsNone);
        EXPECT_EQ(Find<TZVDropDownMonthCalendar>(*table, "ZVDropDownFrom")->IsDateEmpty(), c.monthsBack == 0);
        const TStatusTableLayout& layout = *table->Layout();
        QStringList breath;
        // Column 0 holds the names, so the days start at 1. Row 2 is the first item, below the
        // dates in row 0 and the template heading in row 1.
        for (int col = 1; col < layout.ColCount(); ++col)
            breath << layout.ItemAt(col, 2)->ItemValue;
        EXPECT_EQ(breath, c.breath) << c.monthsBack;
    }
}

TEST_P(StatusTableTest, TheSelectedCellsCheckIsViewedSignedAndDeletedAfterAsking)
{
    AddLung(m_may1, QStringLiteral("Normal"), QStringLiteral("16"));
    const int newest = AddLung(m_may9, QStringLiteral("Absent"), QStringLiteral("22"));
    Prechoose({m_lung}, 0);
    auto table = OpenTable();
    // Asserted and not just expected, because the next line reads through the pointer.
    ASSERT_NE(table->SelectedItem(), nullptr) << "the last column of the first item row is selected";
    EXPECT_EQ(table->SelectedItem()->DataRowID, newest);

    Find<QToolButton>(*table, "btnView")->click();
    EXPECT_EQ(m_executed, QStringList{QStringLiteral("miStatus;mcView;vsView:%1:").arg(newest)});
    Find<QToolButton>(*table, "btnSign")->click();
    // Read back through the facade, so the signature is proved in the stored data and not only in
    // the frame.
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), StatusCheckFacade::GetPatientStatusChecks, kPatient, m_primary);
    ASSERT_TRUE(rows->Locate(QStringLiteral("DataRowID"), newest));
    EXPECT_FALSE(rows->FieldByName(QStringLiteral("SignedBy")).IsNull());
    EXPECT_EQ(m_posted.Drain().filter(QStringLiteral("1041:")), QStringList{QStringLiteral("1041:%1").arg(newest)});

    // The answer is queued before the click, since the question comes up while the click is being
    // handled. Cancel must leave both checks stored.
    m_dialogs.AnswerMessage(ModalResult::mrCancel);
    Find<QToolButton>(*table, "btnDelete")->click();
    EXPECT_EQ(StoredChecks().size(), 2);
    // Throws away what was posted so far, so the message checked below can only come from the
    // confirmed delete.
    m_posted.Drain();
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    Find<QToolButton>(*table, "btnDelete")->click();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_EQ(StoredChecks().size(), 1);
    EXPECT_EQ(m_posted.Drain().filter(QStringLiteral("1043:")), QStringList{QStringLiteral("1043:%1").arg(newest)});
    // The two columns left are the names and 1 May.
    EXPECT_EQ(table->Layout()->ColCount(), 2) << "rebuilt without it";
}

TEST_P(StatusTableTest, PrintingGivesEveryValueShownColumnByColumn)
{
    // Only this check has a comment. It is expected on both of its printed rows, while the rows of
    // the second check have none.
    const int first = AddLung(m_may1, QStringLiteral("Normal"), QStringLiteral("16"), QStringLiteral("calm"));
    const int second = AddLung(m_may9, QStringLiteral("Absent"), QStringLiteral("22"));
    Prechoose({m_lung}, 0);
    auto table = OpenTable();
    table->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kStatusGridReport);
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Status"));
    QStringList printed;
    // Each printed row becomes one string with its fields in a fixed order, so a single comparison
    // covers the number, order and content of the rows.
    for (const auto& row : m_printed[0].rows)
        printed << QStringList{row["Date"],       row["Template"],   row["ItemName"], row["ItemValue"],
                               row["Rowcomment"], row["RemarkItem"], row["RowID"]}
                       .join(QLatin1Char('|'));
    const auto line = [](const QDate& day, const char* item, const char* value, const char* comment, int id) {
        return QStringList{Short(day), "Lung status", item, value, comment, "0", QString::number(id)}.join('|');
    };
    EXPECT_EQ(printed, (QStringList{line(m_may1, "Breath sounds", "Normal", "calm", first),
                                    line(m_may1, "Respiratory rate", "16", "calm", first),
                                    line(m_may9, "Breath sounds", "Absent", "", second),
                                    line(m_may9, "Respiratory rate", "22", "", second)}));
}

TEST_P(StatusTableTest, AFromDateAfterTheToDateIsReportedWhenEitherEditIsLeft)
{
    Prechoose({m_lung}, 0);
    auto table = OpenTable();
    auto* from = Find<TZVDropDownMonthCalendar>(*table, "ZVDropDownFrom");
    from->SetDate(m_may1);
    // The exit handlers are called directly, so the case does not depend on which widget has the
    // focus.
    table->ZVDropDownFromExit();
    table->ZVDropDownToExit();
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "the dates are in order";
    // 10 May against a To date of 9 May: one day too late is enough for both messages.
    from->SetDate(m_may9.addDays(1));
    // Two answers are queued because each of the two exit calls shows a message of its own.
    m_dialogs.AnswerMessage(ModalResult::mrOk).AnswerMessage(ModalResult::mrOk);
    table->ZVDropDownFromExit();
    table->ZVDropDownToExit();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("From date cant be set later then to date"));
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("To date cant be set earlier then from date"));
    EXPECT_EQ(from->GetDate(), m_may9.addDays(1)) << "the dates are not corrected";
}

TEST_P(StatusTableTest, TheFirstRowAndColumnStayInPlaceWhileTheGridScrolls)
{
    // Nine days give nine columns beside the names, with the rates 11 to 19. The two templates
    // together give six rows: the dates, two headings and three items.
    for (int day = 1; day <= 9; ++day)
        AddLung(QDate(2026, 5, day), QStringLiteral("Normal"), QString::number(10 + day));
    Prechoose({m_lung, m_heart}, 0);
    auto table = OpenTable();
    // Folded, the selection panel leaves the frame its small height.
    table->SlidePanel()->SetPanelState(TPanelState::spSlide);
    table->resize(420, 150);
    table->show();
    // Sizes and scroll ranges are settled only after the pending events have run.
    QCoreApplication::processEvents();
    QTableWidget& grid = table->StrGrid();
    TFrozenEdges& edges = table->Edges();
    ASSERT_TRUE(edges.IsFrozen());
    QTableView& column = edges.FixedColumn();
    QTableView& row = edges.FixedRow();
    EXPECT_TRUE(column.isVisible());
    EXPECT_EQ(column.width(), grid.columnWidth(0));
    EXPECT_EQ(row.height(), grid.rowHeight(0));
    // With a range of 0 nothing could scroll, and the comparisons below would pass without proving
    // anything.
    ASSERT_GT(grid.horizontalScrollBar()->maximum(), 0) << "more days than fit";
    ASSERT_GT(grid.verticalScrollBar()->maximum(), 0) << "more rows than fit";

    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    EXPECT_EQ(row.horizontalScrollBar()->value(), grid.horizontalScrollBar()->value()) << "the dates follow sideways";
    EXPECT_EQ(column.verticalScrollBar()->value(), grid.verticalScrollBar()->value()) << "the names follow down";
    EXPECT_EQ(column.columnViewportPosition(0), 0) << "the names stay at the left";
    EXPECT_EQ(row.rowViewportPosition(0), 0) << "the dates stay at the top";
    // Each fixed view shows its edge alone: the name view hides the first day column, the date
    // view the first row below the dates.
    EXPECT_TRUE(column.isColumnHidden(1));
    EXPECT_TRUE(row.isRowHidden(1));

    // Unchecking the templates in the open frame and updating takes it from a frozen grid to the
    // single empty cell, so the fixed views must go away again.
    auto* templates = Find<QListWidget>(*table, "chkGrpTemplates");
    for (int index = 0; index < templates->count(); ++index)
        templates->item(index)->setCheckState(Qt::Unchecked);
    Find<QPushButton>(*table, "btnUpdate")->click();
    EXPECT_FALSE(edges.IsFrozen()) << "one empty cell has no fixed edges";
    EXPECT_FALSE(column.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Backends, StatusTableTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
