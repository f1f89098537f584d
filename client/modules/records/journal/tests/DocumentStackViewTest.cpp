/*
 * Checks a scrolling view that stacks many text documents, makes each through a callback and lays
 * out only those near the screen. Heights of the others are estimated from weights, so the scroll
 * range and the positions shift as entries get their real layout. Much of what follows asks that
 * the user does not notice this. Every test starts with 60 entries in a shown view of 400 by 300
 * pixels, sends it Qt key, mouse and wheel events, and then reads the scroll bar, the entries'
 * rectangles in viewport coordinates and the selected text.
 */
#include "DocumentStackView.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <QWheelEvent>

#include <functional>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Enough entries that the last one is far below the first screen and starts without a layout;
// tests rely on that.
constexpr int kEntries = 60;
const QString kLinkedEntry = QStringLiteral("qor-item:7");

// Entries of one to nine paragraphs that wrap at the view's width, every one weighing the same,
// so the estimates are wrong for most of them; entry 1's first line is a link.
std::unique_ptr<QTextDocument> EntryDocument(int entry)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    QTextCharFormat title;
    if (entry == 1) {
        title.setAnchor(true);
        title.setAnchorHref(kLinkedEntry);
    }
    // The title's format is a link for entry 1 and plain for the others. The full stop matters to
    // the searches, which use it to tell "Entry 3." from "Entry 30.".
    cursor.insertText(QStringLiteral("Entry %1.").arg(entry), title);
    // The remainder runs from 0 to 8, so there are 1 to 9 paragraphs with no steady growth: entry
    // 1 has 7 % 9 + 1 = 8, entry 2 has 14 % 9 + 1 = 6 and entry 9 has 1.
    for (int paragraph = 0; paragraph <= entry * 7 % 9; ++paragraph) {
        cursor.insertBlock();
        // The format is given explicitly because the cursor would otherwise carry entry 1's link
        // on into the paragraphs.
        cursor.insertText(QStringLiteral(
                              "The words of a paragraph long enough to wrap at the width of the view, twice or more. "),
                          QTextCharFormat());
    }
    return document;
}

// Counts the paint events of a widget.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for others. Returning false below passes
        // the event on, so the widget still paints as usual.
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

class DocumentStackViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_view.resize(400, 300);
        // Gives the view its maker of documents and a weight of 1 for any entry; the entries
        // themselves come with AppendEntries.
        m_view.Reset(EntryDocument, [](int) { return 1; });
        m_view.AppendEntries(kEntries);
        m_view.show();
    }

    QScrollBar& Scroll() { return *m_view.verticalScrollBar(); }
    QWidget& Viewport() { return *m_view.viewport(); }
    static int Last() { return kEntries - 1; }
    // The y of the first line of an entry, in the viewport.
    int FirstLineY(int entry) { return m_view.EntryRect(entry).top() + m_view.fontMetrics().height() / 2; }

    // Scrolls so that the entry's top is at the viewport's top, as far as the estimates say.
    void ScrollEntryToTop(int entry) { Scroll().setValue(Scroll().value() + m_view.EntryRect(entry).top()); }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        // A move event has no button of its own and reports the held ones in the other argument;
        // press, release and double click name the left button.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, Viewport().mapToGlobal(at), button, buttons, Qt::NoModifier);
        // The event is handled before sendEvent returns, so the tests can look at the result at
        // once.
        QCoreApplication::sendEvent(&Viewport(), &event);
    }

    void Wheel(int steps)
    {
        const QPoint at = Viewport().rect().center();
        // One wheel notch is 120 units, and a negative y turns towards the user, which scrolls
        // down: three steps give -360.
        QWheelEvent event(at, Viewport().mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Viewport(), &event);
    }

    void ExpectLastEntryLaidOutAtTheBottom(const char* way)
    {
        SCOPED_TRACE(way);
        // Stops here if there is no layout, as the document read next is made only for entries the
        // view has needed.
        ASSERT_TRUE(m_view.IsLaidOut(Last()));
        const QTextDocument& last = *m_view.MadeDocument(Last());
        EXPECT_EQ(last.textWidth(), Viewport().width());
        EXPECT_GT(last.lastBlock().layout()->lineCount(), 0);
        EXPECT_EQ(Scroll().value(), Scroll().maximum());
        // The range has to match the real height of the content; a maximum left over from
        // estimates would stop short of the last line or scroll past it.
        EXPECT_EQ(Scroll().maximum(), m_view.ContentHeight() - Viewport().height());
        const int bottom = m_view.EntryRect(Last()).bottom();
        // QRect's bottom is the last row inside the rectangle. In a viewport 300 pixels high the
        // two checks allow 291 to 299: the entry is fully visible with less than ten pixels under
        // it.
        EXPECT_LT(bottom, Viewport().height());
        EXPECT_GT(bottom, Viewport().height() - 10) << "only the margin below it";
    }

    TDocumentStackView m_view;
};

TEST_F(DocumentStackViewTest, EveryWayToTheEndShowsTheLastEntryLaidOutAtTheBottom)
{
    // Repeats a step until the view no longer moves.
    const auto untilStill = [this](const std::function<void()>& step) {
        // The bound ends the loop for a view that never comes to rest; the checks afterwards then
        // fail, and the test does not hang.
        for (int steps = 0; steps < 1000; ++steps) {
            const int before = Scroll().value();
            step();
            if (Scroll().value() == before)
                return;
        }
    };
    // The first three jump to the end in one go, past entries that were never laid out. The others
    // get there step by step and lay out the entries on their way.
    const struct {
        const char* way;
        std::function<void()> go;
    } ways[] = {
        {"Ctrl+End", [this] { QTest::keyClick(&m_view, Qt::Key_End, Qt::ControlModifier); }},
        {"End", [this] { QTest::keyClick(&m_view, Qt::Key_End); }},
        {"the scroll bar to its end", [this] { Scroll().triggerAction(QAbstractSlider::SliderToMaximum); }},
        {"Page Down", [&] { untilStill([this] { QTest::keyClick(&m_view, Qt::Key_PageDown); }); }},
        {"Space", [&] { untilStill([this] { QTest::keyClick(&m_view, Qt::Key_Space); }); }},
        {"the wheel", [&] { untilStill([this] { Wheel(3); }); }},
    };
    bool withControl = false;
    for (const auto& way : ways) {
        // From the top (Home and Ctrl+Home in turn), at a width no entry at the end was laid out at.
        withControl = !withControl;
        QTest::keyClick(&m_view, Qt::Key_Home, withControl ? Qt::ControlModifier : Qt::NoModifier);
        // Each way takes 10 pixels off the width, from 390 down to 340 over the six, so a layout
        // from the way before does not fit the new one.
        m_view.resize(m_view.width() - 10, m_view.height());
        QCoreApplication::processEvents();
        ASSERT_EQ(Scroll().value(), 0) << way.way;
        // Without this the checks at the end could pass on a layout that was there before the
        // step.
        ASSERT_FALSE(m_view.IsLaidOut(Last())) << way.way << ": the view lays out only what is near the screen";
        way.go();
        ExpectLastEntryLaidOutAtTheBottom(way.way);
    }
}

TEST_F(DocumentStackViewTest, EntriesLaidOutAboveTheTopEntryLeaveItInPlace)
{
    constexpr int kTarget = 40;
    // The scroll value at which entry 40 should be at the top, going by the estimated heights of
    // the entries above it.
    const int requested = Scroll().value() + m_view.EntryRect(kTarget).top();
    Scroll().setValue(requested);
    EXPECT_TRUE(m_view.IsLaidOut(kTarget));
    // The entry is exactly at the top although the scroll bar has another value than was asked
    // for: the view corrects the value, not the picture.
    EXPECT_EQ(m_view.EntryRect(kTarget).top(), 0);
    EXPECT_NE(Scroll().value(), requested) << "the entries laid out above it were estimated otherwise";

    const int placed = Scroll().value();
    // Lets the paints still due from scrolling happen first, so the counter starts with none
    // pending.
    QCoreApplication::processEvents();
    PaintCount paints(Viewport());
    m_view.AppendEntries(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_view.EntryRect(kTarget).top(), 0) << "entries appended below";
    EXPECT_EQ(Scroll().value(), placed);
    EXPECT_EQ(paints.count, 0) << "nothing on screen changed";
    // A counterpart to the zero above: a scroll by one line must paint, which shows that the
    // counter works.
    QTest::keyClick(&m_view, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_GT(paints.count, 0) << "scrolled by a line, no entry to lay out";
}

TEST_F(DocumentStackViewTest, AfterTheWidthChangesTheRangeFollowsTheEntriesAtTheNewWidth)
{
    // Goes to the end first, so the maximum kept for comparison comes from a view that has laid
    // out its last entry at the wide size.
    QTest::keyClick(&m_view, Qt::Key_End, Qt::ControlModifier);
    const int wideMaximum = Scroll().maximum();
    ScrollEntryToTop(30);
    ASSERT_EQ(m_view.EntryRect(30).top(), 0);

    m_view.resize(250, 300);
    QCoreApplication::processEvents();
    // Narrower text makes the entries above taller, so the scroll value has to change for entry 30
    // to stay at the top.
    EXPECT_EQ(m_view.EntryRect(30).top(), 0) << "the top entry stays in place";
    EXPECT_EQ(m_view.MadeDocument(30)->textWidth(), Viewport().width());

    QTest::keyClick(&m_view, Qt::Key_End, Qt::ControlModifier);
    ExpectLastEntryLaidOutAtTheBottom("narrower");
    EXPECT_GT(Scroll().maximum(), wideMaximum) << "the paragraphs wrap into more lines";
}

TEST_F(DocumentStackViewTest, FindGoesThroughEveryEntryAndScrollsToTheHit)
{
    // The last entry has no layout yet and perhaps no document, so the search has to reach beyond
    // what the view has shown.
    ASSERT_TRUE(m_view.Find(QStringLiteral("Entry 59.")));
    EXPECT_EQ(m_view.SelectedText(), "Entry 59.");
    EXPECT_TRUE(m_view.IsLaidOut(Last()));
    EXPECT_TRUE(Viewport().rect().contains(QPoint(0, FirstLineY(Last())))) << "the hit is on screen";
    // A search goes on from the selected hit and does not start over at the first entry.
    EXPECT_FALSE(m_view.Find(QStringLiteral("Entry 59."))) << "no further one";

    // Backwards from entry 59 the search passes 39 down to 30 before it comes to 3; the full stop
    // keeps those from matching.
    ASSERT_TRUE(m_view.Find(QStringLiteral("Entry 3."), QTextDocument::FindBackward));
    EXPECT_EQ(m_view.SelectedText(), "Entry 3.");
    EXPECT_TRUE(Viewport().rect().contains(QPoint(0, FirstLineY(3))));
    EXPECT_FALSE(m_view.Find(QStringLiteral("no such words")));
    EXPECT_EQ(m_view.SelectedText(), "Entry 3.") << "a failed find keeps the selection";
}

TEST_F(DocumentStackViewTest, DraggingSelectsAcrossEntriesAndCopies)
{
    // At the left edge and one pixel into the entry, so the selection begins ahead of its first
    // letter.
    const QPoint start(0, m_view.EntryRect(0).top() + 1);
    // The middle of entry 2 is below its title line, so the title is selected whole while entry 3
    // is not touched.
    const QPoint end = m_view.EntryRect(2).center();
    Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    Mouse(QEvent::MouseMove, end, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, end, Qt::NoButton);
    const QString selected = m_view.SelectedText();
    EXPECT_TRUE(selected.startsWith("Entry 0.\n")) << selected.toStdString();
    EXPECT_TRUE(selected.contains("\nEntry 1.\n"));
    EXPECT_TRUE(selected.contains("\nEntry 2.\n"));
    EXPECT_FALSE(selected.contains("Entry 3."));

    // Cleared first, so text left on the clipboard cannot make the check pass.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&m_view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), selected);
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    EXPECT_TRUE(html.contains("Entry 0.") && html.contains("Entry 2.")) << "and as rich text";

    QTest::keyClick(&m_view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(m_view.SelectedText(), m_view.PlainText());
}

TEST_F(DocumentStackViewTest, ADoubleClickSelectsTheWord)
{
    const QTextDocument& first = *m_view.MadeDocument(0);
    // The block's rectangle is in the document's coordinates; two pixels below its top is inside
    // the first wrapped line. The entry's own top is added in the next line to get a viewport
    // position.
    const int secondLine = int(first.documentLayout()->blockBoundingRect(first.firstBlock().next()).top()) + 2;
    // Three pixels past the document's margin lies on the first letter of the paragraph, which
    // begins with "The".
    const QPoint word(int(first.documentMargin()) + 3, m_view.EntryRect(0).top() + secondLine);
    // The order in which Qt reports a double click: press, release, double click, release. The
    // first pair is an ordinary click and must not disturb the word selection.
    Mouse(QEvent::MouseButtonPress, word, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, word, Qt::NoButton);
    Mouse(QEvent::MouseButtonDblClick, word, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, word, Qt::NoButton);
    EXPECT_EQ(m_view.SelectedText(), "The");
}

TEST_F(DocumentStackViewTest, AClickOnALinkReportsItAndADragFromItDoesNot)
{
    const QPoint link(int(m_view.MadeDocument(1)->documentMargin()) + 10, FirstLineY(1));
    const struct {
        const char* what;
        // Where the button is let go: on the link itself, or 60 pixels below it and so off the
        // title line.
        QPoint releasedAt;
        int clicks;
    } cases[] = {{"a click", link, 1}, {"a drag away", link + QPoint(0, 60), 0}};
    for (const auto& c : cases) {
        // A new spy for each case starts its count at zero.
        QSignalSpy clicked(&m_view, &TDocumentStackView::anchorClicked);
        Mouse(QEvent::MouseButtonPress, link, Qt::LeftButton);
        Mouse(QEvent::MouseMove, c.releasedAt, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, c.releasedAt, Qt::NoButton);
        ASSERT_EQ(clicked.count(), c.clicks) << c.what;
        if (c.clicks > 0) {
            EXPECT_EQ(clicked.at(0).at(0).toUrl(), QUrl(kLinkedEntry));
        }
    }
}

TEST_F(DocumentStackViewTest, TabSelectsTheLinksThatEnterOpens)
{
    m_view.setFocus();
    QSignalSpy clicked(&m_view, &TDocumentStackView::anchorClicked);
    // With no link selected Enter has nothing to open, even though there is a link on the screen.
    QTest::keyClick(&m_view, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0) << "no link selected";
    QTest::keyClick(&m_view, Qt::Key_Tab);
    EXPECT_EQ(m_view.SelectedText(), "Entry 1.");
    QTest::keyClick(&m_view, Qt::Key_Return);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toUrl(), QUrl(kLinkedEntry));

    // Entry 1 holds the only link, so a second Tab runs out of links and Enter must not open the
    // old one again.
    QTest::keyClick(&m_view, Qt::Key_Tab);
    QTest::keyClick(&m_view, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1) << "past the last link Tab selects none";
    // From past the end, Backtab comes back to the last link.
    QTest::keyClick(&m_view, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(m_view.SelectedText(), "Entry 1.");
}

// A reset view goes back to where it was scrolled once the new entries reach there.
TEST_F(DocumentStackViewTest, AResetViewReturnsWhereItWasOnceTheEntriesReachThere)
{
    Scroll().setValue(500);
    // The value is read back because laying out entries may have moved it away from 500.
    const int scrolledTo = Scroll().value();
    m_view.Reset(EntryDocument, [](int) { return 1; });
    EXPECT_FALSE(m_view.ScreenComplete());
    int entries = 0;
    // Adds entries one by one, as a slow load would, and stops as soon as the view says that its
    // screen is filled. The second condition ends the loop if it never does.
    while (!m_view.ScreenComplete() && entries < kEntries) {
        m_view.AppendEntries(1);
        ++entries;
    }
    EXPECT_LT(entries, kEntries);
    EXPECT_EQ(Scroll().value(), scrolledTo);
    // The last entry added begins no lower than the viewport's bottom edge, so the view did not
    // ask for entries out of sight.
    EXPECT_LE(m_view.EntryRect(entries - 1).top(), Viewport().height()) << "no more entries than reach the screen";
}

} // namespace
} // namespace qor
