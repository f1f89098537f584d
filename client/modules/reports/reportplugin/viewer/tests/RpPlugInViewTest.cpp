/*
 * Drives the viewer widget on its own, without a frame, through archives written to a temporary
 * folder. Buttons are found by object name and clicked, and keys are sent to edtFake, so the tests
 * take the same path as a user's input. Results are read both from the PageView and from the tool
 * bar, which shows that the two stay in step. Printing goes to a recorder that can also play a
 * cancelled dialog.
 */
#include "ChildControls.h"
#include "ImageList.h"
#include "ImageModules.h"
#include "PageView.h"
#include "PrintDialogState.h"
#include "RecordingPrinting.h"
#include "ReportArchive.h"
#include "ReportError.h"
#include "frRpPlugInView.h"

#include <QApplication>
#include <algorithm>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

// Every page carries its own number as text, so lists of different lengths or orders do not
// compare equal.
PageList PagesOf(int count)
{
    PageList pages;
    for (int page = 1; page <= count; ++page)
        pages.Pages().push_back(
            {QSizeF(794, 1123), {TextRun{QPointF(40, 40), FontSpec{}, Qt::black, QStringLiteral("page %1").arg(page)}}});
    return pages;
}

class RpPlugInViewTest : public ::testing::Test {
protected:
    // The viewer on an archive of count pages.
    void Show(int count)
    {
        const QString path = m_dir.filePath("report.rep");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(WriteArchive(PagesOf(count)));
        // Closed before the viewer opens the path, so that buffered bytes are in the file by then.
        file.close();
        m_view.ShowArchive(path);
    }
    QString PageNo() { return Control<QLineEdit>(m_view, "edtPageNo")->text(); }
    QString Percent() { return Control<QLineEdit>(m_view, "edtPercent")->text(); }
    // Whether First, Previous, Next and Last are enabled.
    std::vector<bool> Navigation()
    {
        std::vector<bool> enabled;
        for (const char* name : {"tbnFirst", "tbnPrevious", "tbnNext", "tbnLast"})
            enabled.push_back(Control<QToolButton>(m_view, name)->isEnabled());
        return enabled;
    }
    // The event goes straight to edtFake, so the window needs neither to be shown nor to have the
    // focus.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Control<QLineEdit>(m_view, "edtFake"), Qt::Key(key), modifiers);
    }

    QTemporaryDir m_dir;
    TRpPlugInView m_view;
};

TEST_F(RpPlugInViewTest, TheButtonsShowTheirPictures)
{
    const ImageList& images = ImageModule2().Common_Images16();
    const std::pair<const char*, int> buttons[] = {{"tbnZoomOut", 7},   {"tbnZoomIn", 8}, {"tbnPage", 9},
                                                   {"tbnWidth", 10},    {"tbn100", 11},   {"tbnFirst", 12},
                                                   {"tbnPrevious", 13}, {"tbnNext", 14},  {"tbnLast", 15}};
    for (const auto& [name, image] : buttons) {
        const QIcon icon = Control<QToolButton>(m_view, name)->icon();
        ASSERT_FALSE(icon.isNull()) << name;
        // Copies of one icon share a cache key, so equal keys mean the button has the very picture
        // of that index and not a similar one.
        EXPECT_EQ(icon.cacheKey(), images.GetIcon(image).cacheKey()) << name;
    }
}

TEST_F(RpPlugInViewTest, TheKeysOfTheViewerPageThroughTheArchive)
{
    Show(3);
    EXPECT_EQ(PageNo(), " 1");
    EXPECT_EQ(Navigation(), (std::vector<bool>{false, false, true, true}));
    // The steps build on each other. From page 1 they lead to 2, 3, 3, 2, 1 and 1; the repeated
    // numbers show that paging past either end stays where it is.
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        int page;
    } steps[] = {
        {Qt::Key_Return, Qt::NoModifier, 2},         {Qt::Key_Enter, Qt::ControlModifier, 3},
        {Qt::Key_Return, Qt::NoModifier, 3},         {Qt::Key_Backspace, Qt::NoModifier, 2},
        {Qt::Key_Backspace, Qt::ControlModifier, 1}, {Qt::Key_Backspace, Qt::NoModifier, 1},
    };
    for (const auto& step : steps) {
        Key(step.key, step.modifiers);
        EXPECT_EQ(m_view.Viewer().CurrentPage(), step.page) << step.key;
        EXPECT_EQ(PageNo(), QStringLiteral(" %1").arg(step.page));
    }
    // Moves from page 1 to 2, the middle of three, where every direction is open.
    Key(Qt::Key_Return);
    EXPECT_EQ(Navigation(), (std::vector<bool>{true, true, true, true}));
    Control<QToolButton>(m_view, "tbnLast")->click();
    EXPECT_EQ(Navigation(), (std::vector<bool>{true, true, false, false}));
}

TEST_F(RpPlugInViewTest, OnAOnePageReportNoNavigationButtonIsEnabled)
{
    Show(1);
    EXPECT_EQ(Navigation(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(RpPlugInViewTest, TheZoomButtonsStepByTenWithinTheirBounds)
{
    Show(1);
    // The first three cases meet the bounds: 245 + 10 and 250 + 10 both end at 250, and 30 - 10
    // ends at 25. The button names run opposite to the effect, so tbnZoomOut raises the value.
    const struct {
        int from;
        const char* button;
        int to;
    } cases[] = {
        {245, "tbnZoomOut", 250}, {250, "tbnZoomOut", 250}, {30, "tbnZoomIn", 25},
        {100, "tbnZoomIn", 90},   {100, "tbnZoomOut", 110}, {60, "tbn100", 100},
    };
    for (const auto& c : cases) {
        // Each case sets its own starting zoom, so their order does not matter.
        m_view.Viewer().SetZoomPercent(c.from);
        Control<QToolButton>(m_view, c.button)->click();
        EXPECT_EQ(m_view.Viewer().ZoomPercent(), c.to) << c.button << " from " << c.from;
        EXPECT_EQ(Percent(), QStringLiteral(" %1 %").arg(c.to));
    }
    // The fitting modes are checked by mode and not by percentage, which depends on the size of
    // the widget.
    Control<QToolButton>(m_view, "tbnPage")->click();
    EXPECT_EQ(m_view.Viewer().Zoom(), ZoomMode::WholePage);
    Control<QToolButton>(m_view, "tbnWidth")->click();
    EXPECT_EQ(m_view.Viewer().Zoom(), ZoomMode::PageWidth);
}

TEST_F(RpPlugInViewTest, LetterAndNumberPadPlusMinusKeysZoom)
{
    Show(1);
    // The order matters here: S sets 100, then plus gives 110 and minus returns to 100. The 0 in
    // the first two cases is not compared.
    const struct {
        int key;
        ZoomMode mode;
        int percent; // for Percent
    } cases[] = {
        {Qt::Key_H, ZoomMode::WholePage, 0},    {Qt::Key_B, ZoomMode::PageWidth, 0},     {Qt::Key_S, ZoomMode::Percent, 100},
        {Qt::Key_Plus, ZoomMode::Percent, 110}, {Qt::Key_Minus, ZoomMode::Percent, 100},
    };
    for (const auto& c : cases) {
        // Plus and minus are sent as number pad keys, because HandleKey ignores them without that
        // modifier.
        Key(c.key, c.key == Qt::Key_Plus || c.key == Qt::Key_Minus ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(m_view.Viewer().Zoom(), c.mode) << c.key;
        if (c.mode == ZoomMode::Percent) {
            EXPECT_EQ(m_view.Viewer().ZoomPercent(), c.percent) << c.key;
        }
    }
    // The zoom is 100 from the last case above, so a key that wrongly worked would show as 110 or
    // 90.
    for (const int key : {Qt::Key_Plus, Qt::Key_Minus}) {
        Key(key);
        EXPECT_EQ(m_view.Viewer().ZoomPercent(), 100) << key << " of the main keyboard leaves the zoom";
    }
}

TEST_F(RpPlugInViewTest, TheArrowKeysScrollThePageAStepEachWay)
{
    Show(1);
    // A small window and a large zoom make the page bigger than the view, and the start at 100,
    // 100 leaves room to scroll up and left as well.
    m_view.resize(300, 300);
    m_view.show();
    m_view.Viewer().SetZoomPercent(250);
    m_view.Viewer().ScrollTo(QPoint(100, 100));
    const struct {
        int key;
        QPoint moved;
    } cases[] = {{Qt::Key_Down, {0, 1}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Left, {-1, 0}}};
    for (const auto& c : cases) {
        const QPoint before = m_view.Viewer().ScrollPosition();
        Key(c.key);
        const QPoint moved = m_view.Viewer().ScrollPosition() - before;
        // Clamping reduces the movement to its direction: 20 down becomes 0, 1. The check
        // therefore holds for any step size, but still fails if the other axis moves.
        EXPECT_EQ(QPoint(std::clamp(moved.x(), -1, 1), std::clamp(moved.y(), -1, 1)), c.moved) << c.key;
    }
}

TEST_F(RpPlugInViewTest, TheStripShowsWhetherTheViewerHasTheKeyboard)
{
    auto* strip = Control<QFrame>(m_view, "Panel1");
    auto* fake = Control<QLineEdit>(m_view, "edtFake");
    // Focus events are sent by hand, so the result does not depend on whether the test window can
    // become active.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(fake, &in);
    EXPECT_EQ(strip->palette().color(QPalette::Window), m_view.palette().color(QPalette::Highlight));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(fake, &out);
    EXPECT_EQ(strip->palette().color(QPalette::Window), m_view.palette().color(QPalette::Dark));
}

TEST_F(RpPlugInViewTest, PrintingHidesThePreviewButtonOnlyWhileTheDialogShows)
{
    Show(2);
    test::RecordingPrinting printing;
    EXPECT_TRUE(m_view.Print());
    ASSERT_EQ(printing.printer.printed.size(), 1u);
    EXPECT_EQ(printing.printer.printed.front(), PagesOf(2));
    // Recorded while the dialog was open; the next check reads the flag after Print has returned,
    // so together they cover both sides of HiddenPreview.
    EXPECT_EQ(printing.dialog.previewHidden, std::vector<bool>{true});
    EXPECT_FALSE(ProcessPrintDialogState().hidePreview);

    printing.dialog.answerOk = false;
    EXPECT_FALSE(m_view.Print());
    // Still the one print job from before, so the cancelled dialog sent nothing to the printer.
    EXPECT_EQ(printing.printer.printed.size(), 1u);
    EXPECT_FALSE(ProcessPrintDialogState().hidePreview);
    // Put back by hand, since the print dialog state is shared by the whole process and would
    // carry over into later tests.
    ProcessPrintDialogState().printCancelled = false;
}

// Two pages are shown first, so that a viewer cleared by the failed load would be noticed.
TEST_F(RpPlugInViewTest, ADamagedArchiveIsRefusedAndLeavesTheViewerAsItWas)
{
    Show(2);
    const QString path = m_dir.filePath("damaged.rep");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("QRAF not an archive");
    file.close();
    // Unreadable content and a missing file fail at different points: the first in ReadArchive
    // with ReportError, the second when opening the file, with Exception.
    EXPECT_THROW(m_view.ShowArchive(path), ReportError);
    EXPECT_EQ(m_view.Viewer().PageCount(), 2);
    EXPECT_THROW(m_view.ShowArchive(m_dir.filePath("missing.rep")), Exception);
}

} // namespace
} // namespace qor
