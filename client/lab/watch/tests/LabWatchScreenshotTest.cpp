/*
 * Renders the order list of the lab watch and checks its pixels: ink in each row, none below the
 * last, and a preview with text. Grid cells are located through the tree model and then looked up
 * in the grabbed image of the whole frame.
 */
#include "LabWatchFixture.h"
#include "ScreenshotInk.h"
#include "TreeListModel.h"

#include <QImage>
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
    // The preview is opened before the grab, since its visibility and text are checked at the end.
    frame->PreViewSlide()->Button()->SetMiniMized(false);
    const QImage shot = frame->grab().toImage();
    // Setting the environment variable keeps a copy of the picture; the checks do not depend on
    // it.
    if (const QByteArray path = qgetenv("QOR_LAB_WATCH_SCREENSHOT"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));

    TZVCustomcxTreeList& grid = frame->TreeList()->GetGrid();
    const QColor background = grid.viewport()->palette().color(QPalette::Base);
    // Cell rectangles are relative to the viewport, the picture to the frame. With the viewport at
    // (10, 60), a cell at (0, 20) is found at (10, 80).
    const QPoint origin = grid.viewport()->mapTo(frame.get(), QPoint(0, 0));
    const TZVTreeList& list = *frame->TreeList();
    // Four orders make seven rows, because group rows count too.
    ASSERT_EQ(list.GetRowCount(), 7);
    QRect last;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const QModelIndex cell = list.GetModel().IndexOf(*list.GetRow(index), index == 1 ? OrderList::colPatient : 0);
        const QRect rect = grid.visualRect(cell).translated(origin).intersected(shot.rect());
        // A cell outside the picture has nothing to measure, so the test stops instead of counting
        // ink there.
        ASSERT_FALSE(rect.isEmpty()) << index;
        EXPECT_GT(InkPixels(shot, rect, background), 20) << "row " << index;
        // Kept in viewport coordinates; the strip below is moved by the origin once, when it is
        // built.
        last = grid.visualRect(list.GetModel().IndexOf(*list.GetRow(index), 0));
    }
    // If the last row ends at y 159, the strip covers 163 to 192 before it is moved.
    const QRect below = QRect(0, last.bottom() + 4, grid.viewport()->width(), 30).translated(origin).intersected(shot.rect());
    EXPECT_EQ(InkPixels(shot, below, background), 0) << "nothing is painted below the last row";
    EXPECT_TRUE(frame->Preview()->isVisibleTo(frame.get()));
    EXPECT_FALSE(frame->Preview()->RichView()->toPlainText().simplified().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, LabWatchScreenshotTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
