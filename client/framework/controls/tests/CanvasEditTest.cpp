/*
 * Tests the run of marked words in TzvCanvasEdit: how text positions map to word numbers, how a
 * double click grows, shortens or cuts the run, and that the run is underlined. The double-click
 * tests set a text and a run, send a simulated double click to the shown edit, then compare the
 * run and the number of Change signals. A run is a first word, counted from 1, and a word count; 0
 * and 0 mean no run.
 */
#include "ZVCanvasEdit.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

class CanvasEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(600, 40);
        edit = new TzvCanvasEdit(&form);
        edit->setObjectName(QStringLiteral("edtPatFirstName"));
        edit->setGeometry(0, 0, 580, 30);
        form.show();
        // A failed ASSERT in SetUp also keeps the test body from running, so no click goes to a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Double-clicks the middle of the n-th word (from 1) of the given text.
    void DoubleClickWord(const QString& text, int n)
    {
        auto* target = form.findChild<TzvCanvasEdit*>(QStringLiteral("edtPatFirstName"));
        const QStringList words = text.split(u' ');
        // For "Anna Maria Louise" and n = 3, start is 5 + 6 = 11 and middle is 11 + 3 = 14. The
        // text must be the one in the edit, with single blanks, and n must lie between 1 and the
        // number of words.
        int start = 0;
        for (int i = 1; i < n; ++i)
            start += int(words.at(i - 1).size()) + 1;
        const int middle = start + int(words.at(n - 1).size()) / 2;

        // The caret at position 0 gives the text origin; the word's middle lies at its advance.
        target->setCursorPosition(0);
        const QFontMetrics metrics(target->font());
        const int origin = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        const int x = origin + metrics.horizontalAdvance(text.left(middle)) + metrics.horizontalAdvance(text.at(middle)) / 2;
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(x, target->height() / 2));
    }

    QWidget form;
    TzvCanvasEdit* edit = nullptr;
};

TEST_F(CanvasEditTest, WordAtFollowsBlanksCommasAndFullStops)
{
    // The full stop at 17 and the blank at 18 adjoin but make no empty word between them: Eva is
    // word 4, not 5.
    edit->setText(QStringLiteral("Anna Maria,Louise. Eva"));
    EXPECT_EQ(edit->WordAt(0), 1);
    EXPECT_EQ(edit->WordAt(4), 0); // the blank
    EXPECT_EQ(edit->WordAt(5), 2);
    EXPECT_EQ(edit->WordAt(11), 3); // after the comma
    EXPECT_EQ(edit->WordAt(17), 0); // the full stop
    EXPECT_EQ(edit->WordAt(19), 4);
}

struct ToggleCase {
    const char* name;
    int start;
    int count;
    int clicked;
    int expectedStart;
    int expectedCount;
};

class CanvasEditToggleTest : public CanvasEditTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(CanvasEditToggleTest, DoubleClickTogglesTheWordAndSignalsChange)
{
    const ToggleCase& c = GetParam();
    const QString text = QStringLiteral("Anna Maria Louise Eva Karin");
    edit->setText(text);
    edit->SetMarkWordStart(c.start);
    edit->SetMarkWordCount(c.count);
    edit->SetMarking(c.count > 0);
    // The spy starts after the setters, so it counts the double click's signals alone.
    QSignalSpy changes(edit, &TzvCanvasEdit::Change);

    DoubleClickWord(text, c.clicked);

    EXPECT_EQ(edit->MarkWordStart(), c.expectedStart);
    EXPECT_EQ(edit->MarkWordCount(), c.expectedCount);
    EXPECT_EQ(edit->Marking(), c.expectedCount > 0);
    EXPECT_EQ(changes.count(), 1);
}

// A click outside the run also marks the words between: run 2 with a click on 4 becomes 2 to 4. A
// click on an inner word keeps the part before it: 1 to 5 with a click on 3 leaves 1 and 2, and
// words 4 and 5 lose their marks.
INSTANTIATE_TEST_SUITE_P(
    Runs, CanvasEditToggleTest,
    ::testing::Values(ToggleCase{"FirstMarkOnEmptyRun", 0, 0, 2, 2, 1}, ToggleCase{"ExtendToTheRight", 2, 1, 4, 2, 3},
                      ToggleCase{"ExtendToTheLeft", 3, 2, 1, 1, 4}, ToggleCase{"RemoveFirstWord", 2, 3, 2, 3, 2},
                      ToggleCase{"RemoveLastWord", 2, 3, 4, 2, 2}, ToggleCase{"RemoveInnerWordCutsTheRun", 1, 5, 3, 1, 2},
                      ToggleCase{"RemoveOnlyWordClearsTheMark", 3, 1, 3, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasEditTest, DoubleClickOffAnyWordChangesNothing)
{
    edit->setText(QStringLiteral("Anna"));
    edit->SetMarkWordStart(1);
    edit->SetMarkWordCount(1);
    edit->SetMarking(true);
    QSignalSpy changes(edit, &TzvCanvasEdit::Change);

    // Five pixels from the right edge lies far past "Anna". Were the click taken for word 1, the
    // mark would go.
    QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 5, edit->height() / 2));

    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(edit->MarkWordStart(), 1);
    EXPECT_EQ(edit->MarkWordCount(), 1);
}

TEST_F(CanvasEditTest, RunNeverHoldsMoreThanTwentyWords)
{
    QStringList words;
    for (int i = 0; i < 22; ++i)
        words << QStringLiteral("w%1").arg(i);
    const QString text = words.join(u' ');
    edit->setText(text);
    edit->SetMarkWordCount(25);
    EXPECT_EQ(edit->MarkWordCount(), TzvCanvasEdit::kMaxMarkedWords);

    edit->SetMarkWordStart(1);
    edit->SetMarkWordCount(20);
    edit->SetMarking(true);
    QSignalSpy changes(edit, &TzvCanvasEdit::Change);
    // Word 21 would stretch the run 1 to 20 beyond the limit, so the click is refused whole: no
    // change and no signal.
    DoubleClickWord(text, 21);

    EXPECT_EQ(edit->MarkWordCount(), 20);
    EXPECT_EQ(changes.count(), 0);

    // Twenty words from the second on still fit.
    edit->SetMarkWordCount(19);
    // Words 1 to 19 are marked now, and word 20 brings the run exactly to the limit. The total of
    // one signal also shows that SetMarkWordCount sends none.
    DoubleClickWord(text, 20);
    EXPECT_EQ(edit->MarkWordCount(), 20);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(CanvasEditTest, MarkedRunIsUnderlinedInRed)
{
    const QString text = QStringLiteral("Anna Maria");
    edit->setText(text);
    auto countRed = [this] {
        const QImage image = edit->grab().toImage();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += image.pixelColor(x, y) == QColor(Qt::red);
        return red;
    };
    EXPECT_EQ(countRed(), 0);

    edit->SetMarkWordStart(2);
    edit->SetMarkWordCount(1);
    edit->SetMarking(true);
    const QFontMetrics metrics(edit->font());
    // A line one pixel thick under "Maria" already gives this many red pixels; a thicker or longer
    // one gives more, hence a lower bound.
    EXPECT_GE(countRed(), metrics.horizontalAdvance(QStringLiteral("Maria")));
}

} // namespace
} // namespace qor
