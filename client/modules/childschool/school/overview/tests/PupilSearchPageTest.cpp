/*
 * Checks the pupil search page, where a school year, a school and a class are chosen in turn and
 * the list then shows pupils or classes. Tests open the page with OpenPage, make choices with
 * Choose as a user would, and read the rows with Names. They also cover which patient a row
 * selects, what is kept for the next page, and what a change of year clears.
 */
#include "ClassAdmin_PlugIn.h"
#include "SchoolFrameTest.h"

#include "OverviewRows.h"
#include "TreeListChecks.h"
#include "ZVTreeList.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace qor {
namespace {

using Column = TfrmClassAdminPlugIn::Column;

class PupilSearchPageTest : public test::SchoolFrameTest {
protected:
    // When this returns, choices stored by an earlier SavePageState are in place again and the
    // list is filled from them.
    std::unique_ptr<TfrmClassAdminPlugIn> OpenPage()
    {
        auto page = std::make_unique<TfrmClassAdminPlugIn>();
        page->SetDataModule(m_module.get());
        page->ActivatePage();
        return page;
    }

    static void Choose(TfrmClassAdminPlugIn& page, const char* name, const QString& text)
    {
        auto* list = page.findChild<QComboBox*>(QString::fromLatin1(name));
        // A failed assertion leaves only Choose; the calling test goes on.
        ASSERT_NE(list, nullptr) << name;
        // findText gives -1 for a text that is not in the list, which the next assertion catches.
        list->setCurrentIndex(list->findText(text));
        ASSERT_GE(list->currentIndex(), 0) << name << " " << text.toStdString();
        // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the
        // signal is sent by hand.
        emit list->activated(list->currentIndex());
    }

    static QStringList Names(const TZVTreeList& list)
    {
        QStringList names;
        // A group row has its text in column 0, a pupil row in the name column.
        for (int index = 0; index < list.GetRowCount(); ++index)
            names << CellText(list.GetRow(index), list.GetRow(index)->GetIsGroup() ? 0 : Column::colName);
        return names;
    }
};

TEST_P(PupilSearchPageTest, TheNameColumnTakesTheFreeWidthAndTheFirstTwoKeepTheirLeastWidths)
{
    const auto page = OpenPage();
    TZVTreeList& list = page->TreeList();
    EXPECT_EQ(test::UncoveredWidth(*page, list, QSize(800, 500)), 0);
    EXPECT_GT(list.GetColumn(Column::colName)->GetWidth(), 200);
    EXPECT_EQ(list.GetColumn(Column::colCode)->GetMinWidth(), 120);
    EXPECT_EQ(list.GetColumn(Column::colImage)->GetMinWidth(), 25);
    Choose(*page, "cmbSchoolYear", QStringLiteral("2025/26"));
    Choose(*page, "cmbSchool", QStringLiteral("Ekskolan"));
    Choose(*page, "cmbClass", QStringLiteral("3A"));
    // Pending layout events have to run first, or the scroll bar's visibility could be out of
    // date.
    QApplication::processEvents();
    EXPECT_FALSE(list.GetGrid().horizontalScrollBar()->isVisible()) << "the narrow image column counts as the header shows it";
}

TEST_P(PupilSearchPageTest, TheChosenClassListsItsPupilsAndAPupilRowSelectsThePatient)
{
    auto page = OpenPage();
    EXPECT_EQ(page->TreeList().GetRowCount(), 0);
    // The order matters: a new year clears the school, so the year comes first and the class last.
    Choose(*page, "cmbSchoolYear", QStringLiteral("2025/26"));
    Choose(*page, "cmbSchool", QStringLiteral("Ekskolan"));
    Choose(*page, "cmbClass", QStringLiteral("3A"));
    EXPECT_EQ(Names(page->TreeList()), QStringList{QStringLiteral("Alva")});
    page->TreeList().SetSelectedIndex(0);
    // Lets any pending selection events reach the page before it is asked for its patients.
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->HasSelection());
    EXPECT_EQ(page->GetSelectedPatients(), TDynIntegerArray{m_alva});

    // "Show all": one row per class; a class row selects nobody.
    Choose(*page, "cmbClass", QStringLiteral("Show all"));
    EXPECT_EQ(Names(page->TreeList()), (QStringList{QStringLiteral("3A"), QStringLiteral("3B")}));
    // Row 1 is class 3B, so the page has a selected row but no patient.
    page->TreeList().SetSelectedIndex(1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->HasSelection());
}

TEST_P(PupilSearchPageTest, TheChoicesAreKeptForTheNextTimeAndAnotherYearClearsTheList)
{
    {
        auto page = OpenPage();
        Choose(*page, "cmbSchoolYear", QStringLiteral("2025/26"));
        Choose(*page, "cmbSchool", QStringLiteral("Ekskolan"));
        Choose(*page, "cmbClass", QStringLiteral("3B"));
        // Saved before the block ends and the page is destroyed; the next page can get the choices
        // only from what was stored.
        page->SavePageState();
    }
    auto page = OpenPage();
    EXPECT_EQ(page->findChild<QComboBox*>(QStringLiteral("cmbClass"))->currentText(), QStringLiteral("3B"));
    // The kept class also fills the list, with no new choice made.
    EXPECT_EQ(Names(page->TreeList()), QStringList{QStringLiteral("Bo")});
    Choose(*page, "cmbSchoolYear", QStringLiteral("2024/25"));
    EXPECT_EQ(page->TreeList().GetRowCount(), 0);
    // An index of -1 means that no school is chosen, so the old school does not carry over to the
    // new year.
    EXPECT_EQ(page->findChild<QComboBox*>(QStringLiteral("cmbSchool"))->currentIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(Backends, PupilSearchPageTest, ::testing::Values(test::TestBackend::SQLite), test::BackendParamName);

} // namespace
} // namespace qor
