/*
 * Drives the day planner through mouse, wheel, key and drag events and checks what becomes of the
 * items. Press, DragTo and Release send events straight to the viewport, so their effect can be
 * read at once, while most drops are made by calling DragOver and DragDrop. A press on an item
 * selects it and sets the anchor row, from which a later drop measures its time shift. Changes end
 * up in the test source's posted list or in an OnItemChange handler. The last tests cover the drag
 * object's exchange document and hint wrapping.
 */
#include "SPDay.h"
#include "ZVDragObject.h"

#include "PlannerTestSupport.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace test;

// Belongs to unit 2, which the copy-on-drop test needs: a drop here copies, a drop on Mads moves.
const TSPPlannerResource kOtherUnit = MakeResource(2, 12, QStringLiteral("Lab"));

void Send(TSPBasePlanner& planner, QEvent::Type type, QPoint point, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // As Qt does, a move names no button as its cause, and buttons holds the state after the
    // event. A release therefore passes no buttons.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, planner.viewport()->mapToGlobal(point), button, buttons, modifiers);
    QApplication::sendEvent(planner.viewport(), &event);
}

void Press(TSPBasePlanner& p, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Send(p, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
}
void DragTo(TSPBasePlanner& p, QPoint at)
{
    Send(p, QEvent::MouseMove, at, Qt::LeftButton);
}
void Release(TSPBasePlanner& p, QPoint at)
{
    Send(p, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// A planner of one day per resource, grouped by resource.
struct MouseFixture : PlannerFixture, ::testing::Test {
    int itemChanges = 0;
    TSPPlanItem* changed = nullptr;

    MouseFixture()
    {
        planner.SetResources({kAnna, kMads, kOtherUnit});
        planner.SetDate(kGridMonday);
        // Does nothing, so that a drag begun by the mouse leaves the moving and dropping to the
        // test's own calls.
        planner.OnStartDrag = [](TSPBasePlanner*) {};
    }
    // Called only by tests that want the handler, because others check that a change is posted
    // through the source when no handler is set.
    void CountItemChanges()
    {
        planner.OnItemChange = [this](TSPBasePlanner*, TSPPlanItem* item) {
            ++itemChanges;
            changed = item;
        };
    }
    // Gives an empty rectangle when the item is not shown in that column. The result is a snapshot
    // and must be taken again after scrolling or a change of the item.
    QRect RectOf(const TSPPlanItem* item, int col)
    {
        bool before = false;
        bool after = false;
        QRect rect;
        const TSPDisplayItem* d = planner.FindDisplayItem(item, col, 0);
        if (d)
            planner.GetDisplayItemRect(*d, col, before, after, rect, 0);
        return rect;
    }
    // A point in the item's first row but away from its top edge, so a press there grabs the body
    // and does not start a resize.
    QPoint BodyOf(const TSPPlanItem* item, int col)
    {
        const QRect rect = RectOf(item, col);
        return QPoint(rect.center().x() + 4, rect.top() + planner.RowHeight(0) / 2 + 4);
    }
};

TEST_F(MouseFixture, TheControlEventsReachTheFrameAfterTheGridsOwnHandling)
{
    QStringList heard;
    planner.OnMouseDown = [&](TSPBasePlanner*, QMouseEvent*) { heard << "down"; };
    // The handlers record the selected column or focus row, so the text shows whether the grid had
    // already updated itself when they ran.
    planner.OnMouseUp = [&](TSPBasePlanner* grid, QMouseEvent*) { heard << QStringLiteral("up %1").arg(grid->SelStartCol()); };
    planner.OnClick = [&](TSPBasePlanner* grid) { heard << QStringLiteral("click %1").arg(grid->SelStartCol()); };
    planner.OnKeyDown = [&](TSPBasePlanner* grid, int key, Qt::KeyboardModifiers) {
        heard << QStringLiteral("key %1 row %2").arg(key == Qt::Key_Down ? "down" : "other").arg(grid->FocusRow());
    };
    Press(planner, CellCentre(1, 20));
    Release(planner, CellCentre(1, 20));
    QTest::keyClick(&planner, Qt::Key_Down);
    // The click comes before the release handler, and the key handler sees row 21, the row moved
    // to from 20.
    EXPECT_EQ(heard, QStringList({"down", "click 1", "up 1", "key down row 21"}));

    heard.clear();
    // Released over column 0, but the selection is still that of the earlier press, hence column
    // 1.
    Send(planner, QEvent::MouseButtonRelease, CellCentre(0, 20), Qt::NoButton);
    EXPECT_EQ(heard, QStringList({"up 1"})) << "a release without a press on the grid is no click";
}

TEST_F(MouseFixture, AHandledWheelDoesNotScroll)
{
    planner.ScrollTo(10);
    bool handle = true;
    int wheels = 0;
    // Captures handle by reference, so changing the variable below changes the answer for the
    // second turn.
    planner.OnMouseWheel = [&](TSPBasePlanner*, QWheelEvent*, bool& handled) {
        ++wheels;
        handled = handle;
    };
    const auto wheel = [&] {
        // An angle of -120 is one notch down. With Control held it moves the grid by one row when
        // the handler leaves it alone.
        QWheelEvent event(CellCentre(0, 12), planner.mapToGlobal(CellCentre(0, 12)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(planner.viewport(), &event);
    };
    wheel();
    EXPECT_EQ(planner.TopRow(), 10);
    handle = false;
    wheel();
    EXPECT_EQ(planner.TopRow(), 11);
    EXPECT_EQ(wheels, 2);
}

TEST_F(MouseFixture, SmallMovesWithTheButtonDownDoNothing)
{
    const QPoint start = CellCentre(0, 20);
    Press(planner, start);
    EXPECT_EQ(planner.SelStartRow(), 20);
    // Five pixels each way do not count as a drag yet; the move to row 22 does.
    DragTo(planner, start + QPoint(5, 5));
    EXPECT_EQ(planner.SelEndRow(), 20);
    DragTo(planner, CellCentre(0, 22));
    EXPECT_EQ(planner.SelStartRow(), 20);
    EXPECT_EQ(planner.SelEndRow(), 22) << "dragging over empty cells extends the selection";
    Release(planner, CellCentre(0, 22));
}

TEST_F(MouseFixture, DraggingTheEndEdgeMovesTheEndByTheCellDifference)
{
    CountItemChanges();
    planner.SetTimeScale(TSPTimeScale::ts15Minutes);
    TSPPlanItem* item = source.Add(At(kGridMonday, 9), At(kGridMonday, 9, 30), kAnna);
    const QRect rect = RectOf(item, 0);
    ASSERT_TRUE(rect.isValid());
    // The end moves by the difference between the cell pressed and the cell reached, not to the
    // cell itself: row 37 to row 40 is 3 * 15 = 45 minutes, which takes 09:30 to 10:15.
    Press(planner, QPoint(rect.center().x(), rect.bottom() - 1)); // in the 09:15 row
    EXPECT_EQ(planner.SizingEdge(), seEnd);
    DragTo(planner, CellCentre(0, 40)); // the 10:00 row
    // The item already has its new end during the drag, before the button is released.
    EXPECT_NEAR(item->EndTime(), At(kGridMonday, 10, 15), 1e-9);
    EXPECT_NEAR(item->StartTime(), At(kGridMonday, 9), 1e-9);
    Release(planner, CellCentre(0, 40));
    EXPECT_EQ(planner.SizingEdge(), seNone);
    // One notification for the whole gesture, checked after the release.
    EXPECT_EQ(itemChanges, 1);
    EXPECT_EQ(changed, item);
}

TEST_F(MouseFixture, AResizeWithoutAHandlerIsPostedThroughTheSource)
{
    TSPPlanItem* item = source.Add(At(kGridMonday, 9), At(kGridMonday, 10), kAnna);
    const QRect rect = RectOf(item, 0);
    Press(planner, QPoint(rect.center().x(), rect.bottom() - 1));
    // Row 19 to row 21 is two half hours, so 10:00 becomes 11:00.
    DragTo(planner, CellCentre(0, 21));
    Release(planner, CellCentre(0, 21));
    EXPECT_NEAR(item->EndTime(), At(kGridMonday, 11), 1e-9);
    EXPECT_EQ(source.posted, std::vector<TSPPlanItem*>{item});
    EXPECT_NEAR(item->SavedEndTime(), At(kGridMonday, 11), 1e-9) << "posting saves the new times";
}

TEST_F(MouseFixture, TheStartEdgeAndEscape)
{
    TSPPlanItem* item = source.Add(At(kGridMonday, 10), At(kGridMonday, 11), kAnna);
    const QRect rect = RectOf(item, 0);
    Press(planner, QPoint(rect.center().x(), rect.top() + 1)); // 10:00 row
    EXPECT_EQ(planner.SizingEdge(), seStart);
    DragTo(planner, CellCentre(0, 18)); // 09:00 row
    EXPECT_NEAR(item->StartTime(), At(kGridMonday, 9), 1e-9);
    planner.setFocus();
    // Pressed with the mouse button still down: the item goes back to its saved times and the
    // resize is over without a release.
    QTest::keyClick(&planner, Qt::Key_Escape);
    EXPECT_NEAR(item->StartTime(), At(kGridMonday, 10), 1e-9) << "Escape restores the saved times";
    EXPECT_EQ(planner.SizingEdge(), seNone);
}

TEST_F(MouseFixture, AnEndDraggedPastMidnightIsLeftAlone)
{
    planner.SetResources({kAnna});
    // With one resource in week view the columns are days, so column 1 is the next day.
    planner.SetViewMode(TSPDayViewMode::vmWeek);
    TSPPlanItem* item = source.Add(At(kGridMonday, 23), At(kGridMonday, 23, 30), kAnna);
    // A row past the end brings the last rows into view. The item's rectangle is taken afterwards,
    // since it depends on the scroll position.
    planner.ScrollTo(planner.RowCount());
    const QRect rect = RectOf(item, 0);
    Press(planner, QPoint(rect.center().x(), rect.bottom() - 1));
    ASSERT_EQ(planner.SizingEdge(), seEnd);
    // Brings the early rows into view while the resize is still going on.
    planner.ScrollTo(0);
    DragTo(planner, CellCentre(1, 1)); // Tuesday 00:30
    // An end on the next day is ignored, not cut off at midnight, so the item keeps 23:30.
    EXPECT_NEAR(item->EndTime(), At(kGridMonday, 23, 30), 1e-9);
    Release(planner, CellCentre(1, 1));
}

TEST_F(MouseFixture, LockedItemsAreNeitherResizedNorDragged)
{
    int drags = 0;
    planner.OnStartDrag = [&](TSPBasePlanner*) { ++drags; };
    TSPPlanItem* item = source.Add(At(kGridMonday, 10), At(kGridMonday, 11), kAnna);
    item->CodeID = TSPPlanItem::kLockedCodeID;
    const QRect rect = RectOf(item, 0);
    Press(planner, QPoint(rect.center().x(), rect.top() + 1));
    DragTo(planner, CellCentre(0, 18));
    EXPECT_NEAR(item->StartTime(), At(kGridMonday, 10), 1e-9);
    Release(planner, CellCentre(0, 18));

    // Unlocks the same item. The count of one below also shows that the locked attempt started no
    // drag.
    item->CodeID = -1;
    Press(planner, BodyOf(item, 0));
    DragTo(planner, BodyOf(item, 0) + QPoint(0, 20));
    EXPECT_EQ(drags, 1) << "an unlocked item's body starts a drag";
}

TEST_F(MouseFixture, DropOnAnotherResourceMovesAndPosts)
{
    TSPPlanItem* item = source.Add(At(kGridMonday, 10), At(kGridMonday, 11), kAnna);
    // A press and release select the item and set the anchor row that the offset below is measured
    // from.
    Press(planner, BodyOf(item, 0));
    Release(planner, BodyOf(item, 0));
    ASSERT_TRUE(planner.IsItemSelected(item));
    const QPoint target = CellCentre(1, planner.AnchorRow() + 2); // Mads, an hour later
    bool accept = false;
    planner.DragOver(&planner, target, accept);
    EXPECT_TRUE(accept);
    EXPECT_EQ(planner.DragResourceID(), 11);
    // Two rows of 30 minutes make one hour, 1/24 of a day.
    EXPECT_NEAR(planner.DragOffset(), 1.0 / 24, 1e-9);
    EXPECT_NE(planner.FindDisplayItem(item, 1, planner.AnchorRow() + 2), nullptr) << "shown at the pending place";

    planner.DragDrop(&planner, target);
    EXPECT_EQ(item->ResourceID(), 11);
    EXPECT_NEAR(item->StartTime(), At(kGridMonday, 11), 1e-9);
    EXPECT_EQ(source.posted, std::vector<TSPPlanItem*>{item}) << "posted without an OnItemChange";
    // Moved, not copied: the source still has a single item.
    EXPECT_EQ(source.ItemCount(), 1);
}

TEST_F(MouseFixture, DropOnTheSameColumnKeepsTheSavedResource)
{
    TSPPlanItem* item = source.Add(At(kGridMonday, 10), At(kGridMonday, 11), kAnna);
    Press(planner, BodyOf(item, 0));
    Release(planner, BodyOf(item, 0));
    bool accept = false;
    planner.DragOver(&planner, CellCentre(1, planner.AnchorRow()), accept); // the preview takes Mads
    // The preview has already written the new resource into the item, so the drop has to go by the
    // saved one to see that column 0 is where it came from.
    EXPECT_EQ(item->ResourceID(), 11);
    planner.DragDrop(&planner, CellCentre(0, planner.AnchorRow() + 1));
    EXPECT_EQ(item->ResourceID(), 10);
    // One row below the anchor adds 30 minutes to the saved 10:00; the preview leaves nothing
    // behind.
    EXPECT_NEAR(item->StartTime(), At(kGridMonday, 10, 30), 1e-9);
}

TEST_F(MouseFixture, ItemsOfDifferentResourcesCannotBeDroppedTogether)
{
    TSPPlanItem* anna = source.Add(At(kGridMonday, 10), At(kGridMonday, 11), kAnna);
    TSPPlanItem* mads = source.Add(At(kGridMonday, 10), At(kGridMonday, 11), kMads);
    Press(planner, BodyOf(anna, 0));
    Release(planner, BodyOf(anna, 0));
    // Control adds to the selection, so both items are being dragged.
    Press(planner, BodyOf(mads, 1), Qt::ControlModifier);
    Release(planner, BodyOf(mads, 1));
    ASSERT_EQ(planner.SelectedCount(), 2);
    // Starts as true so that the false below must have been written by DragOver.
    bool accept = true;
    planner.DragOver(&planner, CellCentre(2, 30), accept);
    EXPECT_FALSE(accept);
    EXPECT_EQ(planner.DragOffset(), 0);
}

TEST_F(MouseFixture, CopyOnDropCopiesOnlyToAnotherUnitsResource)
{
    planner.SetCopyOnDrop(true);
    TSPPlanItem* item = source.Add(At(kGridMonday, 10), At(kGridMonday, 11), kAnna);
    Press(planner, BodyOf(item, 0));
    Release(planner, BodyOf(item, 0));
    // No DragOver came first, so DragDrop has to work out the resource and time from the point
    // itself.
    planner.DragDrop(&planner, CellCentre(2, planner.AnchorRow()));
    ASSERT_EQ(source.ItemCount(), 2);
    EXPECT_EQ(item->ResourceID(), 10) << "the original stays";
    // Finds the copy by elimination, without relying on the order in which the source keeps its
    // items.
    TSPPlanItem* copy = source.GetItem(0) == item ? source.GetItem(1) : source.GetItem(0);
    EXPECT_EQ(copy->ResourceID(), 12);
    EXPECT_EQ(copy->UnitID(), 2);
    EXPECT_EQ(copy->Source(), &source);

    // The original, not its copy, is what the second drop moves, and the item count stays at two.
    planner.DragDrop(&planner, CellCentre(1, planner.AnchorRow()));
    EXPECT_EQ(source.ItemCount(), 2) << "the same unit's other resource: a move";
    EXPECT_EQ(item->ResourceID(), 11);
}

TEST_F(MouseFixture, DropFromAPlannerOfAnotherSourceCopiesIntoThisOne)
{
    PlannerFixture other;
    other.planner.SetResources({kAnna});
    other.planner.SetDate(kGridMonday);
    TSPPlanItem* item = other.source.Add(At(kGridMonday, 10), At(kGridMonday, 11), kAnna);
    // RectOf works on this fixture's planner, so the rectangle is asked of the other one here.
    const QRect rect = [&] {
        bool before = false, after = false;
        QRect r;
        other.planner.GetDisplayItemRect(*other.planner.FindDisplayItem(item, 0, 0), 0, before, after, r, 0);
        return r;
    }();
    Press(other.planner, QPoint(rect.center().x() + 4, rect.top() + 10));
    Release(other.planner, QPoint(rect.center().x() + 4, rect.top() + 10));
    CountItemChanges();
    // The anchor row comes from the planner where the item was pressed. Copy on drop is not
    // switched on; the differing source is enough to make a copy.
    planner.DragDrop(&other.planner, CellCentre(1, other.planner.AnchorRow()));
    ASSERT_EQ(source.ItemCount(), 1);
    EXPECT_EQ(source.GetItem(0)->ResourceID(), 11);
    EXPECT_EQ(other.source.ItemCount(), 1);
    EXPECT_EQ(item->ResourceID(), 10);
    // The copy is announced by the planner that receives it.
    EXPECT_EQ(itemChanges, 1);
}

TEST_F(MouseFixture, OtherDragsGoToTheFrame)
{
    TzvDragObject row;
    int dropped = 0;
    planner.OnDragOver = [&](TSPBasePlanner*, QObject* source, QPoint, bool& accept) { accept = source == &row; };
    // The comparison adds one only when the source is this very object, so a call with another
    // source would leave the count at zero.
    planner.OnDragDrop = [&](TSPBasePlanner*, QObject* source, QPoint) { dropped += source == &row; };
    bool accept = false;
    planner.DragOver(&row, CellCentre(0, 20), accept);
    EXPECT_TRUE(accept);
    // A drag that does not come from a planner is not recorded as a drag source, even though it is
    // accepted.
    EXPECT_EQ(planner.DragSource(), nullptr);
    planner.DragDrop(&row, CellCentre(0, 20));
    EXPECT_EQ(dropped, 1);
}

TEST_F(MouseFixture, AQtDragCarryingADragObjectReachesTheFrameWithTheObject)
{
    TzvDragObjectData carried;
    carried.Object().Text = QStringLiteral("{entry}");
    // Has the same text as the carried object but no object inside, so text alone must not be
    // taken for one.
    QMimeData foreign;
    foreign.setText(QStringLiteral("{entry}"));
    QList<QObject*> over;
    QList<QObject*> dropped;
    planner.OnDragOver = [&](TSPBasePlanner*, QObject* source, QPoint, bool& accept) {
        over << source;
        accept = qobject_cast<TzvDragObject*>(source) != nullptr;
    };
    planner.OnDragDrop = [&](TSPBasePlanner*, QObject* source, QPoint) { dropped << source; };
    const QPoint at = CellCentre(0, 20);
    QDragEnterEvent refused(at, Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(planner.viewport(), &refused);
    EXPECT_FALSE(refused.isAccepted());
    QDragEnterEvent enter(at, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(planner.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(planner.viewport(), &drop);
    // With no drag object to be found, the handler gets the mime data itself as the source. The
    // two entries come from the two enter events; the drop adds none.
    EXPECT_EQ(over, (QList<QObject*>{&foreign, &carried.Object()}));
    EXPECT_EQ(dropped, QList<QObject*>{&carried.Object()});
    EXPECT_EQ(DragObjectOf(&carried), &carried.Object());
    EXPECT_EQ(DragObjectOf(&foreign), nullptr);
}

TEST(DragObjectTest, ExchangeDocumentRoundTripAndBadText)
{
    TzvDragObject drag;
    EXPECT_EQ(drag.ID, -1);
    EXPECT_FALSE(drag.GetExchangeDocument().has_value());
    auto document = ModuleDataExchange::NewQorModuleDataExchange();
    document.SetType(QStringLiteral("Request"));
    document.SetRequestIdent(QStringLiteral("{entry}"));
    drag.SetExchangeDocument(document);
    auto back = drag.GetExchangeDocument();
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Type(), QStringLiteral("Request"));
    EXPECT_EQ(back->RequestIdent(), QStringLiteral("{entry}"));
    // Writing the text directly replaces the document set before. Broken XML, and below it sound
    // XML with another root element, both give an empty result.
    drag.ExchangeXML = QStringLiteral("<QorModuleDataExchange><broken");
    EXPECT_FALSE(drag.GetExchangeDocument().has_value());
    drag.ExchangeXML = QStringLiteral("<Other/>");
    EXPECT_FALSE(drag.GetExchangeDocument().has_value());
}

TEST_F(MouseFixture, HintsOfItemsAndHeaderCells)
{
    TSPPlanItem* item = source.Add(At(kGridMonday, 9), At(kGridMonday, 10), kAnna, QStringLiteral("Berg, Eva"));
    item->NoteText = QStringLiteral("Control");
    QRect rect;
    // Without a handler the planner builds the text itself from times, caption and note, on
    // separate lines.
    EXPECT_EQ(planner.HintAt(BodyOf(item, 0), rect), QStringLiteral("09:00-10:00\r\nBerg, Eva\r\nControl"));
    EXPECT_EQ(rect, RectOf(item, 0));
    // The handler's text replaces the built one entirely.
    planner.OnItemHint = [](TSPPlanItem* hinted, QString& text) { text = hinted->InfoText; };
    EXPECT_EQ(planner.HintAt(BodyOf(item, 0), rect), QStringLiteral("Berg, Eva"));

    // Three pixels below the header's top, in the middle of the second resource's column.
    const QPoint header((planner.Column(1).Left + planner.Column(1).Right) / 2, planner.HeaderRect().top() + 3);
    const QString headerHint = planner.HintAt(header, rect);
    EXPECT_TRUE(headerHint.startsWith(QStringLiteral("Mads\r\n"))) << headerHint.toStdString();
    EXPECT_EQ(planner.HintKey(), static_cast<int>(kGridMonday) + 200 * 1 + 11);
    EXPECT_TRUE(planner.HintAt(CellCentre(2, 30), rect).isEmpty()) << "an empty cell";
}

} // namespace
} // namespace qor

namespace qor {
namespace {

TEST(WrapHintTest, LongLinesBreakAtWordsAndLineBreaksStay)
{
    const QFontMetrics metrics(QApplication::font());
    const QString word = QStringLiteral("word");
    QString longLine;
    // The line is built by measured width, so the test does not depend on the font. Over 1000
    // pixels at 400 a line need at least three lines, four with the time line.
    while (metrics.horizontalAdvance(longLine) < 1000)
        longLine += word + u' ';
    longLine = longLine.trimmed();
    const QString wrapped = WrapHint(QStringLiteral("09:00-10:00\r\n") + longLine, metrics, 400);
    const QStringList lines = wrapped.split(u'\n');
    ASSERT_GE(lines.size(), 4);
    // The carriage return is gone as well: the CRLF of the input comes back as a single line feed.
    EXPECT_EQ(lines[0], QStringLiteral("09:00-10:00"));
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), 400) << line.toStdString();
        // The space at a break is dropped, not carried to the next line, so joining with single
        // spaces below restores the text exactly.
        EXPECT_FALSE(line.startsWith(u' '));
    }
    EXPECT_EQ(lines.mid(1).join(u' '), longLine) << "no word is lost";
}

} // namespace
} // namespace qor
