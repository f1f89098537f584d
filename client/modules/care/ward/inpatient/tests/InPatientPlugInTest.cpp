/*
 * Opens the in-patient list page against seeded stays and checks what a user would see: column
 * widths, filtering, selection, typed search, recovery after a failed fetch, and the state kept
 * between two openings. SetUp adds a second ward and three stays, and the tests rely on the row
 * order this gives: heading, Märta, Karl, heading, Karl. Tree turns that list into plain strings
 * for comparison, while Choose and Type stand in for the user's mouse and keyboard. The suite runs
 * once for each backend.
 */
#include "InPatientCasebookTest.h"
#include "InPatientSettings.h"
#include "InPatient_PlugIn.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;
using Col = TfrmInPatientPlugIn::Column;

class InPatientPlugInTest : public test::InPatientCasebookTest {
protected:
    // The second ward carries the same name as the first, so a list that groups by name instead of
    // by ID would merge the two headings and fail.
    void SetUp() override
    {
        InPatientCasebookTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the lines below would run on a fixture that was not set up.
        if (IsSkipped())
            return;
        InMyWork();
        m_wardB = AddPlace(QStringLiteral("ip_wards"), QStringLiteral("unit_id"), m_norrby, QStringLiteral("Ward A"));
        m_roomB = AddPlace(QStringLiteral("ip_rooms"), QStringLiteral("ward_id"), m_wardB, QStringLiteral("B1"));
        // Märta's is the one stay that names Anna as care provider here, which is why choosing
        // Anna later leaves a single patient.
        AddStay(Anna(), {.wardId = m_wardA, .roomId = m_room1, .careProviderDataIds = {m_annaDataId}});
        // Karl has two stays: this out-patient one in the first ward and an ordinary one in the
        // second. Leaving out out-patients must therefore drop one of his rows and keep the other.
        AddStay(Anna(), {.patientId = m_karl, .wardId = m_wardA, .roomId = m_room2, .outPatient = true});
        AddStay(Anna(),
                {.patientId = m_karl, .start = QDateTime(QDate(2026, 3, 3), QTime(8, 0)), .wardId = m_wardB, .roomId = m_roomB});
    }

    std::unique_ptr<TfrmInPatientPlugIn> OpenPage()
    {
        auto page = std::make_unique<TfrmInPatientPlugIn>();
        page->ActivatePage();
        return page;
    }

    // Group rows become their first cell's text in brackets and patient rows their name, so one
    // list comparison covers headings, order and patients.
    static QStringList Tree(const TfrmInPatientPlugIn& page)
    {
        QStringList rows;
        const TZVTreeList& list = page.TreeList();
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            rows << (row->GetIsGroup() ? QStringLiteral("[%1]").arg(row->GetCell(0)->GetText())
                                       : row->GetCell(Col::colName)->GetText());
        }
        return rows;
    }

    // QComboBox emits activated only when the user picks an entry, not on setCurrentIndex, so it
    // is emitted here by hand. It also fires when the index is already current, which lets a test
    // repeat a choice.
    static void Choose(QComboBox& box, int index)
    {
        box.setCurrentIndex(index);
        emit box.activated(index);
    }

    // The character travels as the event's text and the key code stays unknown, so the search has
    // to read the text. sendEvent delivers before it returns, so the event can live on the stack.
    static void Type(TfrmInPatientPlugIn& page, QChar character)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(&page.TreeList().GetGrid(), &press);
    }

    int m_wardB = 0;
    int m_roomB = 0;
};

TEST_P(InPatientPlugInTest, TheSelectedRowShowsTheInactiveCaptionColoursAndThePatientIdKeepsItsMinimumWidth)
{
    auto page = OpenPage();
    TZVCustomcxTreeList& grid = page->TreeList().GetGrid();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_EQ(grid.palette().color(group, QPalette::Highlight), TfrmInPatientPlugIn::kInactiveCaption) << group;
        EXPECT_EQ(grid.palette().color(group, QPalette::HighlightedText), TfrmInPatientPlugIn::kInactiveCaptionText) << group;
    }

    QHeaderView& header = *grid.header();
    page->resize(120, 400);
    page->TreeList().FitColumns();
    EXPECT_GE(header.sectionSize(Col::colPatientCode), TfrmInPatientPlugIn::kPatientCodeMinWidth) << "fitted narrow";
    // Widths under the minimum must spring back to it, and larger ones must stay as dragged.
    for (const int dragged : {10, 89, 90, 140}) {
        header.resizeSection(Col::colPatientCode, dragged);
        EXPECT_EQ(header.sectionSize(Col::colPatientCode), std::max(dragged, TfrmInPatientPlugIn::kPatientCodeMinWidth))
            << dragged;
    }
}

TEST_P(InPatientPlugInTest, ThePatientIdsShowWholeAndTheNamesTakeTheRest)
{
    auto page = OpenPage();
    page->resize(520, 400);
    // The viewport has its real width only after the page is shown and the pending events have
    // run; the sum further down is compared with that width.
    page->show();
    page->TreeList().FitColumns();
    QCoreApplication::processEvents();
    const TZVTreeList& list = page->TreeList();
    const QHeaderView& header = *list.GetGrid().header();
    int widest = 0;
    for (int index = 0; index < list.GetRowCount(); ++index)
        widest = std::max(widest, list.GetGrid().fontMetrics().horizontalAdvance(
                                      list.GetRow(index)->GetCell(Col::colPatientCode)->GetText()));
    // Guards the next check, which would pass for any visible column if no ID text had been
    // measured.
    ASSERT_GT(widest, 0);
    EXPECT_GT(header.sectionSize(Col::colPatientCode), widest) << "no patient ID is cut";
    int shown = 0;
    for (int column = 0; column < header.count(); ++column)
        shown += header.isSectionHidden(column) ? 0 : header.sectionSize(column);
    EXPECT_LE(shown, list.GetGrid().viewport()->width()) << "the name gives way";
}

TEST_P(InPatientPlugInTest, WardRoomAndOutpatientsOnlyFilterTheKeptRowsWhileUnitAndCareProviderFetchAgain)
{
    auto page = OpenPage();
    EXPECT_EQ(page->Fetches(), 1);
    EXPECT_EQ(Tree(*page), QStringList({"[Ward A]", "Öberg, Märta", "Ek, Karl", "[Ward A]", "Ek, Karl"}))
        << "headings follow the ward id, also for wards of one name";

    Choose(page->Wards(), page->Wards().findData(m_wardA));
    EXPECT_EQ(Tree(*page), QStringList({"[Ward A]", "Öberg, Märta", "Ek, Karl"}));
    // Takes out Karl's out-patient stay, so three rows become two while the fetch count stays at
    // 1.
    page->OutPatients().button(1)->click();
    EXPECT_EQ(Tree(*page), QStringList({"[Ward A]", "Öberg, Märta"}));
    EXPECT_EQ(page->Fetches(), 1) << "filters use the kept rows";

    Choose(page->CareProviders(), page->CareProviders().findData(m_annaUserId));
    EXPECT_EQ(page->Fetches(), 2);
    EXPECT_EQ(Tree(*page), QStringList({"[Ward A]", "Öberg, Märta"}));
}

TEST_P(InPatientPlugInTest, AHighlightedPatientIsTheSelectionAndAHeadingClearsIt)
{
    auto page = OpenPage();
    page->TreeList().SetSelectedIndex(1);
    EXPECT_TRUE(page->HasSelection());
    EXPECT_EQ(page->GetSelectedPatients(), TDynIntegerArray({m_marta}));
    EXPECT_TRUE(page->PreviewTimer().isActive()) << "the preview waits for the timer";

    page->PreviewSlide().Button()->SetMiniMized(false);
    // Called directly so that the test does not have to wait for the timer.
    page->RefreshPreview();
    EXPECT_TRUE(page->Preview().RichView()->toPlainText().contains(QStringLiteral("Pneumonia")));
    EXPECT_TRUE(page->Preview().RichView()->toPlainText().contains(QStringLiteral("Anna Berg")));

    // Row 0 is the ward heading. With no patient highlighted the selection is the single entry -1,
    // not an empty list.
    page->TreeList().SetSelectedIndex(0);
    EXPECT_FALSE(page->HasSelection());
    EXPECT_EQ(page->GetSelectedPatients(), TDynIntegerArray({-1}));
}

TEST_P(InPatientPlugInTest, CharactersTypedInQuickSuccessionSelectThePatientIdAndAPauseStartsAnewSearch)
{
    auto page = OpenPage();
    const QString code = page->TreeList().GetRow(1)->GetCell(Col::colPatientCode)->GetText();
    ASSERT_GE(code.size(), 2);
    // If both characters were equal, the second one alone would match the start of this ID too,
    // and the check after the pause could not tell a new search from a continued one.
    ASSERT_NE(code.at(0), code.at(1));
    const int karl = 4;
    ASSERT_EQ(page->TreeList().GetRow(karl)->GetCell(Col::colName)->GetText(), QStringLiteral("Ek, Karl"));

    page->TreeList().SetSelectedIndex(karl);
    Type(*page, code.at(0));
    Type(*page, code.at(1));
    EXPECT_EQ(page->TreeList().GetSelectedIndex(), 1);

    // The first search has left row 1 selected, so the start row is set again to make a wrong jump
    // visible.
    page->TreeList().SetSelectedIndex(karl);
    // One millisecond beyond the input interval on the test clock, so no real waiting is needed.
    m_clock.AdvanceMSecs(QApplication::keyboardInputInterval() + 1);
    Type(*page, code.at(1));
    EXPECT_EQ(page->TreeList().GetSelectedIndex(), karl) << "after a pause only the new character is searched";
}

TEST_P(InPatientPlugInTest, AFetchThatFailsLeavesTheListUnlockedAndTheNextOneFillsIt)
{
    auto page = OpenPage();
    // Makes the fetch for Anna fail while the page, opened before, still offers her in the box.
    SetAnnaAtNorrby(false);
    const int anna = page->CareProviders().findData(m_annaUserId);
    EXPECT_ANY_THROW(Choose(page->CareProviders(), anna));
    // An update lock left behind by the exception would keep the list from showing later rows.
    EXPECT_FALSE(page->TreeList().IsUpdating());
    EXPECT_TRUE(page->IsIdle());

    SetAnnaAtNorrby(true);
    Choose(page->CareProviders(), anna);
    EXPECT_EQ(Tree(*page), QStringList({"[Ward A]", "Öberg, Märta"}));
}

TEST_P(InPatientPlugInTest, ThePageStateIsKeptAndAStoredWardThatIsGoneLeavesShowAll)
{
    {
        auto page = OpenPage();
        Choose(page->Wards(), page->Wards().findData(m_wardB));
        page->OutPatients().button(1)->click();
        // The page is closed and destroyed before the settings are read, so the second page can
        // get its state only from what was stored.
        page->ClosePage();
    }
    const TZVInPatientSettings settings = InPatientUserSettings();
    EXPECT_EQ(settings.DefaultUnit(), m_norrby);
    EXPECT_EQ(settings.DefaultWard(), m_wardB);
    EXPECT_EQ(settings.ExcludeOutpatient(), 1);

    auto again = OpenPage();
    EXPECT_EQ(again->Wards().currentData().toInt(), m_wardB);
    EXPECT_EQ(again->OutPatients().checkedId(), 1);
    EXPECT_EQ(Tree(*again), QStringList({"[Ward A]", "Ek, Karl"}));

    // No ward or unit has this ID, so the page must fall back to the user's unit and to the first
    // ward entry.
    InPatientUserSettings().SetDefaultWard(9999);
    InPatientUserSettings().SetDefaultUnit(9999);
    auto stale = OpenPage();
    EXPECT_EQ(stale->Units().currentData().toInt(), m_norrby);
    EXPECT_EQ(stale->Wards().currentIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, InPatientPlugInTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
