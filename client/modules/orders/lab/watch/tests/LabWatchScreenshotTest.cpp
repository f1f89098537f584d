/*
 * Renders the watch frames and checks what is really drawn, not just what the models hold. One
 * test counts the painted pixels of each row in a grabbed image of the order list; the other opens
 * the selection panel of both lists and compares widget widths with their size hints. Both run for
 * each backend.
 */
#include "LabWatchFixture.h"
#include "ScreenshotInk.h"
#include "TreeListModel.h"
#include "ZVSlidePanel.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using LabWatchScreenshotTest = LabWatchFixture;

TEST_P(LabWatchScreenshotTest, TheOrderListPaintsItsGroupsRowsAndPreview)
{
    TrackedOrder(3);
    TrackedOrder(1, {}, QStringLiteral("S"));
    const int partly = TrackedOrder(0);
    Answer(partly, QStringLiteral("PA"));
    TrackedOrder(0, QDateTime(Today().addDays(5), QTime(8, 0)));
    auto frame = Open<OrderList>();
    frame->resize(1000, 640);
    frame->show();
    Select(*frame, 1);
    frame->PreViewSlide()->Button()->SetMiniMized(false);
    const QImage shot = frame->grab().toImage();
    // The image is written to disk only when the variable names a path; the checks below do not
    // depend on it.
    if (const QByteArray path = qgetenv("QOR_LAB_WATCH_SCREENSHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));

    TZVCustomcxTreeList& grid = frame->TreeList()->GetGrid();
    const QColor background = grid.viewport()->palette().color(QPalette::Base);
    // visualRect answers in viewport coordinates but the image covers the whole frame, so each
    // rectangle is shifted by this origin before its pixels are counted.
    const QPoint origin = grid.viewport()->mapTo(frame.get(), QPoint(0, 0));
    const TZVTreeList& list = *frame->TreeList();
    // Three group captions and four orders: two not answered, one partly answered and one in the
    // future.
    ASSERT_EQ(list.GetRowCount(), 7);
    QRect last;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const QModelIndex cell = list.GetModel().IndexOf(*list.GetRow(index), index == 1 ? OrderList::colPatient : 0);
        const QRect rect = grid.visualRect(cell).translated(origin).intersected(shot.rect());
        ASSERT_FALSE(rect.isEmpty()) << index;
        EXPECT_GT(InkPixels(shot, rect, background), 20) << "row " << index;
        last = grid.visualRect(list.GetModel().IndexOf(*list.GetRow(index), 0));
    }
    const QRect below = QRect(0, last.bottom() + 4, grid.viewport()->width(), 30).translated(origin).intersected(shot.rect());
    EXPECT_EQ(InkPixels(shot, below, background), 0) << "nothing is painted below the last row";
    EXPECT_TRUE(frame->Preview()->isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->Preview()->RichView()->toPlainText().simplified().isEmpty());
}

// Each caption of the open "Selection" panel and each date or number in it is shown whole.
void ExpectSelectionShownWhole(TLabWatchFrame& frame)
{
    frame.resize(1000, 640);
    frame.show();
    frame.SlidePanel()->SetPanelState(TPanelState::spFixed);
    // Lets the pending layout work finish, so that the widths read below are the final ones.
    QApplication::processEvents();
    const auto* selection = frame.findChild<QGroupBox*>(QStringLiteral("pnlSelection"));
    // A failed ASSERT returns from this helper only, which is why it returns void; the calling
    // test goes on.
    ASSERT_TRUE(selection && selection->isVisible());
    const QList<QLabel*> captions = selection->findChildren<QLabel*>();
    ASSERT_FALSE(captions.isEmpty());
    for (const QLabel* caption : captions)
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();
    // A QDateEdit is also a QAbstractSpinBox, so the second search finds the dates again. The
    // contains check keeps each widget once and lets the threshold box of the order list in.
    QList<QWidget*> values;
    for (QWidget* value : selection->findChildren<QDateEdit*>())
        values << value;
    for (QWidget* value : selection->findChildren<QAbstractSpinBox*>())
        if (!values.contains(value))
            values << value;
    for (const QWidget* value : values)
        EXPECT_GE(value->width(), value->sizeHint().width()) << value->objectName().toStdString();
}

TEST_P(LabWatchScreenshotTest, TheSelectionPanelShowsItsCaptionsDatesAndThresholdWhole)
{
    TrackedOrder(1);
    {
        SCOPED_TRACE("orders");
        // The temporary frame lives until the end of this statement, so it outlasts the call. The
        // inner block ends the "orders" trace before the results are checked.
        ExpectSelectionShownWhole(*Open<OrderList>());
    }
    SCOPED_TRACE("results");
    ExpectSelectionShownWhole(*Open<ResultList>());
}

INSTANTIATE_TEST_SUITE_P(Backends, LabWatchScreenshotTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
