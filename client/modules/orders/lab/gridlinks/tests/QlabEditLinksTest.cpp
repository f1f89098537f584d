/*
 * Checks which link each grid cell gets and how that link moves a value between its record field
 * and its editor. TRows plays the grid's rows with plain records, so a test can set a field, open
 * the cell through Edit, change the control and read the field back after Store. Both helpers work
 * on the one link kept in m_link, so Edit has to come before Store. Row 0 holds the sample, rows 1
 * and 2 hold analyses[0] and analyses[1].
 */
#include "QlabEditLinks.h"
#include "ZVDropDownMonthCalendar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <typeinfo>

namespace qor {
namespace {

using namespace QlabEditLinks;

// Row 0 a sample, row 1 and 2 its analyses.
class TRows final : public IResultRows {
public:
    // Each lookup answers null for rows that are not its kind, so row 3 is neither sample nor
    // analysis and must get no link.
    TSampleResultRec* SampleAt(int row) override { return row == 0 ? &sample : nullptr; }
    TAnaResultRec* AnalysisAt(int row) override { return row >= 1 && row <= 2 ? &analyses[row - 1] : nullptr; }
    // Counts the notifications, which lets a test tell a real change from a store of the same
    // text.
    void RowEdited() override { ++modified; }

    TSampleResultRec sample;
    TAnaResultRec analyses[2];
    int modified = 0;
};

// Holds one open editor at a time. A pointer from an earlier Edit must not be used after the next
// one, because the next call destroys that editor first.
class QlabEditLinksTest : public ::testing::Test {
protected:
    // m_rows is declared ahead of m_links, so it is already constructed when it is passed here.
    QlabEditLinksTest() : m_links(m_rows)
    {
        // The specimen and location lists start with an empty entry, so "Arm" has index 1. The
        // analysis list has none, so index 0 is B-Hb with unit g/L and index 1 is P-Glukos with
        // mmol/L.
        m_links.SingleSel().SetLists({QString(), QStringLiteral("Blod"), QStringLiteral("Plasma")},
                                     {QString(), QStringLiteral("Arm")},
                                     {{QStringLiteral("B-Hb"), QStringLiteral("NPU02319"), QStringLiteral("g/L")},
                                      {QStringLiteral("P-Glukos"), QStringLiteral("NPU22089"), QStringLiteral("mmol/L")}});
    }

    // The cell's editor, loaded.
    template <typename Editor>
    Editor* Edit(int row, int column)
    {
        if (m_link)
            m_link->DestroyEditor();
        m_link = m_links.LinkFor(row, column);
        // The cast yields null when the link creates another kind of control, which is what the
        // ASSERT_NE checks look for.
        auto* editor = qobject_cast<Editor*>(m_link->CreateEditor(&m_parent));
        // The text passed in matches no field, so a test that finds the right value in the editor
        // proves it was loaded from the record.
        m_link->SetEditorValue(QStringLiteral("the cell's text is not read"));
        return editor;
    }

    // The cell's text after the store.
    QString Store() { return m_link->GetEditorValue(); }

    TRows m_rows;
    TResultCellLinks m_links;
    QWidget m_parent;
    // Null until the first Edit, then the link of the cell opened last.
    TRecordEditLink* m_link = nullptr;
};

// Each row kind is tried with its columns. Specimen and analysis appear twice, because their link
// changes from a selection list to a masked edit when the lab is fixed.
TEST_F(QlabEditLinksTest, EachCellGetsTheLinkOfItsRowKindAndColumn)
{
    const struct {
        int row;
        int column;
        bool labFixed;
        const char* link; // the link's type name, "" none
    } cases[] = {
        {0, 0, false, ""},
        {0, colSpecimen, false, typeid(TZVSingleSelLink).name()},
        {0, colSpecimen, true, typeid(TZVMaskEditLink).name()},
        {0, colSampleDate, false, typeid(TZVDateEditLink).name()},
        {0, colTime, false, typeid(TZVTimeEditLink).name()},
        {0, colLocation, false, typeid(TZVSingleSelLink).name()},
        {0, colReported, false, typeid(TZVDateEditLink).name()},
        {0, colPat, false, ""},
        {0, colComment, false, typeid(TZVMemoEditLink).name()},
        {1, colAnalysis, false, typeid(TZVSingleSelLink).name()},
        {1, colAnalysis, true, typeid(TZVMaskEditLink).name()},
        {1, colResult, false, typeid(TZVMaskEditLink).name()},
        {1, colRange, false, typeid(TZVMaskEditLink).name()},
        {1, colPat, false, typeid(TZVPathoSelLink).name()},
        {1, colComment, false, typeid(TZVMemoEditLink).name()},
        {3, colComment, false, ""},
    };
    for (const auto& c : cases) {
        m_links.SetLabFixed(c.labFixed);
        const TRecordEditLink* link = m_links.LinkFor(c.row, c.column);
        // typeid on the dereferenced pointer names the concrete link class, although LinkFor
        // returns the base type.
        EXPECT_EQ(link ? QString::fromLatin1(typeid(*link).name()) : QString(), QString::fromLatin1(c.link))
            << c.row << '/' << c.column << '/' << c.labFixed;
    }
}

TEST_F(QlabEditLinksTest, TextCellsLoadAndStoreTheirFieldAndOnlyAChangeMarksTheFrame)
{
    // With the lab fixed, specimen and analysis are masked line edits, so the QLineEdit casts
    // below succeed.
    m_links.SetLabFixed(true);
    m_rows.sample.Specimen = QStringLiteral("Blod");
    m_rows.analyses[0].Analysis = QStringLiteral("B-Hb");
    m_rows.analyses[0].Result = QStringLiteral("141");
    auto* specimen = Edit<QLineEdit>(0, colSpecimen);
    ASSERT_NE(specimen, nullptr);
    EXPECT_EQ(specimen->text(), QStringLiteral("Blod"));
    EXPECT_FALSE(specimen->isReadOnly());
    // Storing the text just loaded must not reach RowEdited; the count goes to 1 only after
    // "Serum" replaces "Blod".
    Store();
    EXPECT_EQ(m_rows.modified, 0) << "unchanged";
    specimen->setText(QStringLiteral("Serum"));
    Store();
    EXPECT_EQ(m_rows.sample.Specimen, QStringLiteral("Serum"));
    EXPECT_EQ(m_rows.modified, 1);

    EXPECT_TRUE(Edit<QLineEdit>(1, colAnalysis)->isReadOnly()) << "without register an analysis is not renamed";
    auto* result = Edit<QLineEdit>(1, colResult);
    EXPECT_EQ(result->text(), QStringLiteral("141"));
    EXPECT_FALSE(result->isReadOnly());
    result->setText(QStringLiteral("139"));
    Store();
    EXPECT_EQ(m_rows.analyses[0].Result, QStringLiteral("139"));

    // Sample and analysis rows share the comment column but not the field: a comment typed in row
    // 1 goes to AnalysisComment and leaves the sample's GroupComment empty.
    auto* comment = Edit<QPlainTextEdit>(1, colComment);
    comment->setPlainText(QStringLiteral("Hemolys"));
    Store();
    EXPECT_EQ(m_rows.analyses[0].AnalysisComment, QStringLiteral("Hemolys"));
    EXPECT_TRUE(m_rows.sample.GroupComment.isEmpty());
}

// An emptied editor must store an invalid date or time, not keep the old value.
TEST_F(QlabEditLinksTest, ClearedDatesAndTimesLeaveNoneInTheSample)
{
    m_rows.sample.SampleDate = QDate(2026, 3, 2);
    m_rows.sample.SampleTime = QTime(8, 30);
    m_rows.sample.ReportedTime = QDateTime(QDate(2026, 3, 3), QTime(0, 0));
    for (const int column : {int(colSampleDate), int(colReported)}) {
        auto* calendar = Edit<TZVDropDownMonthCalendar>(0, column);
        ASSERT_NE(calendar, nullptr);
        EXPECT_FALSE(calendar->IsDateEmpty());
        // Allowing empty comes before Clear, so that the calendar may hold no date when it is
        // stored.
        calendar->SetAllowEmpty(true);
        calendar->Clear();
        Store();
    }
    EXPECT_FALSE(m_rows.sample.SampleDate.isValid());
    EXPECT_FALSE(m_rows.sample.ReportedTime.isValid());

    const struct {
        QString typed;
        // Midnight counts as no time: "00:00" is stored as the invalid QTime(), not as QTime(0,
        // 0). The 8:45 entry goes first so that the empty text has a stored time to remove.
        QTime stored;
    } times[] = {{QStringLiteral("8:45"), QTime(8, 45)}, {QString(), QTime()}, {QStringLiteral("00:00"), QTime()}};
    for (const auto& t : times) {
        auto* time = Edit<QLineEdit>(0, colTime);
        time->setText(t.typed);
        Store();
        EXPECT_EQ(m_rows.sample.SampleTime, t.stored) << t.typed.toStdString();
    }
    EXPECT_TRUE(Edit<QLineEdit>(0, colTime)->text().isEmpty()) << "no time shows an empty edit";
    m_rows.sample.SampleDate = QDate(2026, 3, 4);
    auto* date = Edit<TZVDropDownMonthCalendar>(0, colSampleDate);
    date->SetDate(QDate(2026, 3, 5));
    Store();
    EXPECT_EQ(m_rows.sample.SampleDate, QDate(2026, 3, 5));
}

// The unit is filled in only by the first edit of an analysis row. Row 1 shows a first and a
// second pick, row 2 a pick that follows another edit.
TEST_F(QlabEditLinksTest, PickingAnAnalysisFillsAnEmptyUnitOnceUnlessThePathologicalMarkCameFirst)
{
    auto* list = Edit<QComboBox>(1, colAnalysis);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable());
    EXPECT_EQ(list->count(), 2);
    list->setCurrentIndex(1);
    Store();
    EXPECT_EQ(m_rows.analyses[0].Analysis, QStringLiteral("P-Glukos"));
    EXPECT_EQ(m_rows.analyses[0].Unit, QStringLiteral("mmol/L"));
    // The unit is emptied by hand, so if the second pick filled it again the check below would see
    // g/L.
    m_rows.analyses[0].Unit.clear();
    list = Edit<QComboBox>(1, colAnalysis);
    EXPECT_EQ(list->currentIndex(), 1) << "the stored analysis is chosen";
    list->setCurrentIndex(0);
    Store();
    EXPECT_TRUE(m_rows.analyses[0].Unit.isEmpty()) << "a second pick leaves the unit alone";

    auto* patho = Edit<QComboBox>(2, colPat);
    // The list index and the enum value are the same number, so the test compares and sets the
    // index with the enum names.
    EXPECT_EQ(patho->currentIndex(), TAnaResultRec::No);
    patho->setCurrentIndex(TAnaResultRec::NotStated);
    EXPECT_EQ(Store(), QStringLiteral("N/S")) << "the cell's text";
    EXPECT_EQ(m_rows.analyses[1].Pathological, TAnaResultRec::NotStated);
    // Row 2 was already edited through its mark, so picking B-Hb here sets the name but not its
    // unit.
    list = Edit<QComboBox>(2, colAnalysis);
    list->setCurrentIndex(0);
    Store();
    EXPECT_EQ(m_rows.analyses[1].Analysis, QStringLiteral("B-Hb"));
    EXPECT_TRUE(m_rows.analyses[1].Unit.isEmpty()) << "the mark touched the row first";
}

TEST_F(QlabEditLinksTest, SpecimenListsKeepTypedTextsAndShowATextTheListLacks)
{
    m_rows.sample.Specimen = QStringLiteral("Saliv");
    auto* list = Edit<QComboBox>(0, colSpecimen);
    EXPECT_TRUE(list->isEditable());
    // "Saliv" is not among the choices, so no index is selected, yet the edit part still has to
    // show the stored text.
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_EQ(list->currentText(), QStringLiteral("Saliv"));
    list->setEditText(QStringLiteral("Urin"));
    Store();
    EXPECT_EQ(m_rows.sample.Specimen, QStringLiteral("Urin"));
    EXPECT_EQ(Edit<QComboBox>(0, colLocation)->itemText(1), QStringLiteral("Arm"));
}

TEST_F(QlabEditLinksTest, LeftAtTheStartAndRightAtTheEndOfAMaskedTextMoveToTheNeighbouringCell)
{
    m_links.SetLabFixed(true);
    // The trailing blank matters: the string has four characters, but caret 3, just after "7.9",
    // already counts as the end for the Right key.
    m_rows.analyses[0].Result = QStringLiteral("7.9 ");
    const struct {
        Qt::Key key;
        int caret;
        bool gridTakes;
    } cases[] = {
        {Qt::Key_Left, 0, true},   {Qt::Key_Left, 2, false}, {Qt::Key_Right, 3, true},
        {Qt::Key_Right, 1, false}, {Qt::Key_Home, 2, false},
    };
    // A new editor is opened for each case, so no caret position carries over from the one before.
    for (const auto& c : cases) {
        auto* edit = Edit<QLineEdit>(1, colResult);
        edit->setCursorPosition(c.caret);
        const QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
        EXPECT_EQ(m_link->GridTakesKey(key), c.gridTakes) << c.key << '/' << c.caret;
    }
    const QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(m_link->GridTakesKey(altDown)) << "Alt+Down stays with the control";
    const QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    EXPECT_TRUE(m_link->GridTakesKey(down));
    // Only the switch of m_link to a list cell is needed here. In a list Home stays with the
    // control, while a plain Down goes to the grid.
    Edit<QComboBox>(0, colLocation);
    EXPECT_FALSE(m_link->GridTakesKey(QKeyEvent(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier)));
    EXPECT_TRUE(m_link->GridTakesKey(down)) << "a closed list leaves Down to the grid";
}

} // namespace
} // namespace qor
