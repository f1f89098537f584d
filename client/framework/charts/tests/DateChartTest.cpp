/*
 * Drives the date chart in a real window through synthetic mouse and key events and tool clicks,
 * then reads the result from the chart's axes, series and widgets. The fixture shows three points
 * and activates the window, since several tests depend on keyboard focus. Zooming and scrolling
 * are judged by the axis minimum: a later start means the view moved or shrank towards later
 * dates. Mouse events go to the view's viewport and keys to the key strip, the two objects the
 * chart filters.
 */
#include "ZVChartView.h"
#include "DateUtils.h"
#include "ScopedDefaultLocale.h"
#include "ZVDateChart.h"

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace qor {
namespace {

const QDateTime kFirst(QDate(2026, 3, 2), QTime(0, 0));

// A shown window of a tool bar with the chart's tools above a chart of three values ten days
// apart.
class DateChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(&m_toolBar);
        layout->addWidget(&m_chart, 1);
        m_chart.AddTools(m_toolBar);
        m_chart.ShowPoints({{kFirst, 64}, {kFirst.addDays(10), 66}, {kFirst.addDays(20), 65}}, false);
        m_window.resize(800, 540);
        m_window.show();
        // Focus checks need an active window, and the pending events have to run so that the plot
        // area has its laid out size before a test reads it.
        QApplication::setActiveWindow(&m_window);
        QCoreApplication::processEvents();
    }

    QToolButton& Tool(const char* name) { return *m_toolBar.findChild<QToolButton*>(QString::fromLatin1(name)); }

    // Declared first and so destroyed last: the tool bar and the chart are members as well as
    // children, and have to leave the window before it would delete its children.
    QWidget m_window;
    QToolBar m_toolBar{&m_window};
    TZVDateChart m_chart{&m_window};
};

// Sends press, two moves and release straight to the widget, so event filters see them as they
// would real input. The stop halfway makes a pan arrive in two steps, and the release reports no
// button as still held.
void Drag(QWidget& widget, Qt::MouseButton button, const QPoint& from, const QPoint& to)
{
    const auto send = [&](QEvent::Type type, const QPoint& at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    };
    send(QEvent::MouseButtonPress, from, button);
    send(QEvent::MouseMove, (from + to) / 2, button);
    send(QEvent::MouseMove, to, button);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

TEST_F(DateChartTest, AZoomByDraggingTurnsPanningOnUntilTheZoomIsUndone)
{
    QWidget& viewport = *m_chart.ChartView().viewport();
    const QPoint middle = m_chart.Chart().plotArea().center().toPoint();
    const auto shownFrom = [&] { return m_chart.BottomAxis().min(); };

    const QDateTime unzoomed = shownFrom();
    m_chart.MarksBox().setFocus();
    // Without a zoom the left press goes to the base class, but the chart's event filter has
    // already moved the focus to the key strip.
    Drag(viewport, Qt::LeftButton, middle, middle + QPoint(120, 0));
    EXPECT_EQ(shownFrom(), unzoomed) << "no panning before a zoom";
    EXPECT_TRUE(m_chart.FakeFocus().hasFocus()) << "a click on the chart focuses the key strip";
    // The corners are both part of a QRect, so this drag is 3 by 3 pixels, below kLeastZoomDrag of
    // 4.
    Drag(viewport, Qt::MiddleButton, middle, middle + QPoint(2, 2));
    EXPECT_FALSE(m_chart.Chart().isZoomed()) << "a click is no zoom";

    Drag(viewport, Qt::MiddleButton, middle - QPoint(100, 60), middle + QPoint(100, 60));
    EXPECT_TRUE(m_chart.Chart().isZoomed());
    EXPECT_TRUE(m_chart.ChartView().IsPanning());
    EXPECT_EQ(viewport.cursor().shape(), Qt::OpenHandCursor);
    const QDateTime zoomed = shownFrom();
    // The dragged rectangle lies around the middle of the plot, so its left edge is later than the
    // first date.
    EXPECT_GT(zoomed, unzoomed);
    Drag(viewport, Qt::LeftButton, middle, middle + QPoint(120, 0));
    EXPECT_LT(shownFrom(), zoomed) << "dragging right shows earlier dates";
    EXPECT_EQ(viewport.cursor().shape(), Qt::OpenHandCursor);

    // A zoom by dragging leaves ZoomLevel at 0. ZoomOut then computes max(0, 0 - 5) = 0 and takes
    // its reset branch, so both ways end the panning.
    for (const auto undo : {&TZVDateChart::ResetZoom, &TZVDateChart::ZoomOut}) {
        Drag(viewport, Qt::MiddleButton, middle - QPoint(100, 60), middle + QPoint(100, 60));
        ASSERT_TRUE(m_chart.ChartView().IsPanning());
        (m_chart.*undo)();
        EXPECT_FALSE(m_chart.ChartView().IsPanning());
        EXPECT_EQ(viewport.cursor().shape(), Qt::ArrowCursor);
    }
}

TEST_F(DateChartTest, TheZoomLevelStaysBetweenZeroAndOneHundredAndZoomingOutToZeroResets)
{
    // Twenty steps of 5 reach 100; the one after that checks that the level stops there.
    for (int step = 0; step < 21; ++step)
        Tool("btnZ1").click();
    EXPECT_EQ(m_chart.ZoomLevel(), 100);
    EXPECT_TRUE(m_chart.Chart().isZoomed());
    EXPECT_TRUE(m_chart.FakeFocus().hasFocus()) << "a tool leaves the focus in the key strip";
    Tool("btnZReset").click();
    EXPECT_EQ(m_chart.ZoomLevel(), 0);
    EXPECT_FALSE(m_chart.Chart().isZoomed());
    // Two steps in and one out pass through 5, 10 and 5, so the chart has to stay zoomed; the next
    // step out reaches zero and resets.
    Tool("btnZ1").click();
    Tool("btnZ1").click();
    Tool("btnZ2").click();
    EXPECT_EQ(m_chart.ZoomLevel(), 5);
    EXPECT_TRUE(m_chart.Chart().isZoomed());
    Tool("btnZ2").click();
    EXPECT_EQ(m_chart.ZoomLevel(), 0);
    EXPECT_FALSE(m_chart.Chart().isZoomed());
}

TEST_F(DateChartTest, KeysInTheKeyStripZoomCycleTheMarksResetAndScroll)
{
    m_chart.FakeFocus().setFocus();
    // The event is sent to the strip directly, with the modifier that tells the numeric pad from
    // the main keys.
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&m_chart.FakeFocus(), &event);
    };
    press(Qt::Key_Plus, Qt::KeypadModifier);
    press(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(m_chart.ZoomLevel(), 10);
    press(Qt::Key_Plus);
    EXPECT_EQ(m_chart.ZoomLevel(), 10) << "only the numeric pad's plus zooms";
    press(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(m_chart.ZoomLevel(), 5);
    press(Qt::Key_Space);
    EXPECT_EQ(m_chart.ZoomLevel(), 0);

    // Starts from no marks, the first entry of the box, so three presses go through the whole
    // cycle and back.
    const TZVDateChart::TMarks cycle[] = {TZVDateChart::mkValue, TZVDateChart::mkDate, TZVDateChart::mkNone};
    for (const TZVDateChart::TMarks marks : cycle) {
        press(Qt::Key_M);
        EXPECT_EQ(m_chart.Marks(), marks);
        EXPECT_EQ(m_chart.MarksBox().currentIndex(), int(marks));
        EXPECT_EQ(m_chart.Series().pointLabelsVisible(), marks == TZVDateChart::mkValue);
    }

    // Space has just reset the chart, so this is the start of the full range, which the last check
    // compares with.
    const QDateTime from = m_chart.BottomAxis().min();
    press(Qt::Key_Right);
    EXPECT_GT(m_chart.BottomAxis().min(), from);
    // The first press takes back the step to the right; the second goes past the starting range.
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_LT(m_chart.BottomAxis().min(), from);
    const double low = m_chart.LeftAxis().min();
    press(Qt::Key_Up);
    EXPECT_GT(m_chart.LeftAxis().min(), low);
    // These scrolls happened at zoom level 0, so undoing a zoom alone would not restore the range.
    press(Qt::Key_R);
    EXPECT_EQ(m_chart.BottomAxis().min(), from) << "reset brings the scrolled range back";
}

TEST_F(DateChartTest, TheKeyStripLightsItsBarWhileFocused)
{
    const QColor highlight = m_chart.palette().color(QPalette::Highlight);
    m_chart.FakeFocus().setFocus();
    EXPECT_EQ(m_chart.FakeFocusStrip().palette().color(QPalette::Window), highlight);
    // Any other widget taking the focus will do; the strip then goes back to the window colour.
    m_chart.MarksBox().setFocus();
    EXPECT_NE(m_chart.FakeFocusStrip().palette().color(QPalette::Window), highlight);
}

TEST_F(DateChartTest, DatesAreLabelledWithTheYearInFourDigits)
{
    for (const auto& [name, format] : {std::pair{"en_US", "M/d/yyyy"}, std::pair{"lv_LV", "dd.MM.yyyy"}}) {
        SCOPED_TRACE(name);
        // Set before ShowPoints, because that call is what gives the axis its format; an axis
        // already shown keeps the old one.
        const test::ScopedDefaultLocale locale(name);
        m_chart.ShowPoints({{kFirst, 1}}, false);
        EXPECT_EQ(m_chart.BottomAxis().format(), QString::fromLatin1(format));
    }
}

TEST_F(DateChartTest, DatesAreLabelledWithTimesOnlyWhenAsked)
{
    const QString dates = ShortDateFormat();
    EXPECT_EQ(m_chart.BottomAxis().format(), dates);
    // One point is enough here: its lone moment still gets a valid date range, and the flag alone
    // decides whether times are shown.
    m_chart.ShowPoints({{kFirst.addSecs(8 * 3600), 1}}, true);
    EXPECT_EQ(m_chart.BottomAxis().format(), dates + u' ' + ShortTimeFormat());
    EXPECT_TRUE(m_chart.BottomAxis().isVisible());
    m_chart.Clear();
    EXPECT_EQ(m_chart.Series().count(), 0);
    EXPECT_FALSE(m_chart.BottomAxis().isVisible());
    EXPECT_FALSE(m_chart.LeftAxis().isVisible());
}

TEST_F(DateChartTest, ThePictureIsTheChartOnTheBackgroundAsked)
{
    // Taken before any picture, as Picture swaps the chart's background while it renders and has
    // to put this one back.
    const QColor shown = m_chart.Chart().backgroundBrush().color();
    for (const char* format : {"BMP", "PNG"}) {
        const QImage picture = QImage::fromData(m_chart.Picture(format, Qt::white), format);
        ASSERT_FALSE(picture.isNull()) << format;
        EXPECT_EQ(picture.size(), m_chart.ChartView().viewport()->size());
        // A pixel near the corner lies outside the plot, where only the background is drawn. Both
        // formats store colours without loss, so the comparison can be exact.
        EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::white)) << format;
    }
    EXPECT_EQ(m_chart.Chart().backgroundBrush().color(), shown) << "the chart on screen keeps its background";
}

} // namespace
} // namespace qor
