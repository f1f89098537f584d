/*
 * Drives the drawing canvas the way a user would, with presses, moves, releases, keys and menu
 * entries, and checks the objects, undo steps, cursors and saved rows that come out. Each test
 * starts with a fresh editable canvas, and its tool settings are shared with any further canvas
 * the test builds on the same context. Drawing helpers change those settings and leave them
 * changed, so a test that goes on to select must switch the tool itself. Read-only canvases get
 * their objects by saving rows from the editable canvas and adding the XML of those rows. Points
 * are in picture coordinates, so expected positions follow by adding the drag's offset to the
 * points drawn.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DrawFacade.h"
#include "DrawNeedle.h"
#include "DrawTestContext.h"
#include "DrawTestPictures.h"
#include "DrawUtilities.h"
#include "FrameDrawImage.h"

#include <QMenu>
#include <QPainter>
#include <cmath>
#include <QTest>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;
using test::BodyPicture;

// Builds an empty row set with the given columns. The save methods fill it, so the columns must be
// in place before it is handed to them.
std::unique_ptr<DataSet> Layout(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

class FrameDrawImageTest : public ::testing::Test {
protected:
    // Prepares an editable canvas (the second argument false) with a picture and image number 5,
    // which the saved rows must carry later. A fatal failure here keeps the test body from
    // running, so no test works on a canvas without a picture.
    void SetUp() override
    {
        m_canvas = std::make_unique<TFrameDrawImage>(m_world.context, false);
        ASSERT_TRUE(m_canvas->SetImage(BodyPicture()));
        m_canvas->SetImageID(5);
        // Collects the codes in order, so a test can look at the latest one after an action.
        m_canvas->SetOnNotify([this](int code) { m_notified << code; });
    }

    // Makes one complete gesture with the given tool. The list must hold at least one point; with
    // exactly one the loop is skipped and the gesture is a plain click, which is how needles,
    // symbols and electrodes are placed.
    void Draw(int tool, const QList<QPointF>& points)
    {
        m_world.tools.Tool = tool;
        m_canvas->PressAt(points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            m_canvas->MoveTo(points[i]);
        m_canvas->ReleaseAt(points.last());
    }

    // Selects whatever lies under the first point and moves it by the difference of the two
    // points. The selection tool stays active afterwards.
    void Drag(const QPointF& from, const QPointF& to)
    {
        m_world.tools.Tool = kSelectionTool;
        m_canvas->PressAt(from);
        m_canvas->MoveTo(to);
        m_canvas->ReleaseAt(to);
    }

    // Declared before the canvas because the canvas works with its context; members are destroyed
    // in reverse order, so the canvas goes first.
    test::TDrawTestContext m_world;
    std::unique_ptr<TFrameDrawImage> m_canvas;
    QList<int> m_notified;
};

TEST_F(FrameDrawImageTest, AClickWithAPenLeavesNothingAndAStrokeStaysAsAnUndoableStep)
{
    // These points span only 5 by 3, so the gesture counts as a click and must not leave an object
    // behind.
    Draw(0, {{50, 50}, {55, 53}});
    EXPECT_EQ(m_canvas->ItemCount(), 0) << "under 10 by 10 pixels";
    Draw(0, {{50, 50}, {60, 52}, {70, 60}});
    ASSERT_EQ(m_canvas->ItemCount(), 1);
    // A finished stroke becomes the current object without a separate selection.
    EXPECT_EQ(m_canvas->Current(), &m_canvas->Item(0));
    Draw(6, {{100, 200}, {160, 260}});
    ASSERT_EQ(m_canvas->ItemCount(), 2);
    EXPECT_EQ(m_notified.last(), TFrameDrawImage::kCurrentWithProperties);

    m_canvas->UndoStack().undo();
    EXPECT_EQ(m_canvas->ItemCount(), 1);
    m_canvas->UndoStack().redo();
    ASSERT_EQ(m_canvas->ItemCount(), 2);
    // Redo must bring the rectangle back on top of the stroke, at index 1, and not merely restore
    // the count.
    EXPECT_EQ(m_canvas->Item(1).ItemType(), GraphicType::AreaRectangle);
}

TEST_F(FrameDrawImageTest, ADragOnALineEndWithCtrlTurnsTheLineAndUndoTakesTheTurnBack)
{
    // The tool number of a drawing tool is the value of the graphic type it creates, hence the
    // cast.
    Draw(int(GraphicType::PenLine), {{100, 200}, {180, 200}});
    ASSERT_EQ(m_canvas->ItemCount(), 1);
    TDrawGraphic& line = m_canvas->Item(0);
    m_world.tools.Tool = kSelectionTool;
    m_canvas->SelectAt({140, 200});
    ASSERT_EQ(m_canvas->Current(), &line);
    // The end handle dragged with Ctrl from the right of the centre (140, 200) an eighth of a
    // turn clockwise.
    m_canvas->PressAt({180, 200}, true);
    // Seen from the centre, the pointer goes from (40, 0) to (40, 40). Only the direction counts
    // for the turn: the distance grows to about 56.6, but the line must keep its half length of
    // 40.
    m_canvas->MoveTo({180, 240});
    m_canvas->ReleaseAt({180, 240});
    // Half the line's length split evenly over x and y, about 28.28. The end therefore lands near
    // (168.28, 228.28) and the start, turning the opposite way round the centre, near (111.72,
    // 171.72).
    const double arm = 40 / std::sqrt(2.0);
    EXPECT_NEAR(line.StartPoint().x(), 140 - arm, 1e-6);
    EXPECT_NEAR(line.StartPoint().y(), 200 - arm, 1e-6);
    EXPECT_NEAR(line.EndPoint().x(), 140 + arm, 1e-6);
    EXPECT_NEAR(line.EndPoint().y(), 200 + arm, 1e-6);
    m_canvas->UndoStack().undo();
    EXPECT_EQ(line.EndPoint(), QPointF(180, 200));
    // Without Ctrl the same drag moves the end.
    m_canvas->SelectAt({140, 200});
    m_canvas->PressAt({180, 200});
    m_canvas->MoveTo({140, 240});
    m_canvas->ReleaseAt({140, 240});
    // Without the turn the other end stays fixed, so the line changes both its length and its
    // direction.
    EXPECT_EQ(line.StartPoint(), QPointF(100, 200));
    EXPECT_EQ(line.EndPoint(), QPointF(140, 240));
}

TEST_F(FrameDrawImageTest, AHandleOfABoxDraggedWithCtrlTurnsTheBoxAndUndoTakesTheTurnBack)
{
    Draw(6, {{100, 200}, {180, 240}});
    ASSERT_EQ(m_canvas->ItemCount(), 1);
    TDrawGraphic& box = m_canvas->Item(0);
    m_world.tools.Tool = kSelectionTool;
    m_canvas->SelectAt({140, 220});
    ASSERT_EQ(m_canvas->Current(), &box);
    // The right handle from the right of the centre (140, 220) to above it: a quarter turn.
    m_canvas->PressAt({180, 220}, true);
    m_canvas->MoveTo({140, 180});
    m_canvas->ReleaseAt({140, 180});
    // The turn is measured on the path's bounds. The box is 80 by 40 round (140, 220), so a
    // quarter turn swaps its half sizes: left is 140 - 20 = 120, top is 220 - 40 = 180, and the
    // size becomes 40 by 80.
    const QRectF turned = box.Path().boundingRect();
    EXPECT_NEAR(turned.left(), 120, 1e-6);
    EXPECT_NEAR(turned.top(), 180, 1e-6);
    EXPECT_NEAR(turned.width(), 40, 1e-6);
    EXPECT_NEAR(turned.height(), 80, 1e-6);
    m_canvas->UndoStack().undo();
    EXPECT_EQ(box.Path().boundingRect(), QRectF(100, 200, 80, 40));
}

TEST_F(FrameDrawImageTest, TheSelectionToolPicksTheTopObjectAndMovesItWithUndo)
{
    Draw(6, {{100, 200}, {160, 260}});
    Draw(7, {{120, 220}, {180, 280}});
    m_canvas->ClearPreview();
    m_world.tools.Tool = kSelectionTool;
    // This point lies in both shapes: it is about 28.3 from the ellipse's centre (150, 250),
    // within the radius of 30. The later object must win.
    m_canvas->SelectAt({130, 230});
    EXPECT_EQ(m_canvas->Current(), &m_canvas->Item(1)) << "the ellipse lies on top";
    m_canvas->SelectAt({105, 205});
    EXPECT_EQ(m_canvas->Current(), &m_canvas->Item(0));
    // A press on bare picture clears the selection instead of keeping the last object.
    m_canvas->SelectAt({290, 590});
    EXPECT_EQ(m_canvas->Current(), nullptr);

    Drag({105, 205}, {125, 215});
    TDrawGraphic& box = m_canvas->Item(0);
    // The drag went 20 right and 10 down, so the start moves from (100, 200) to (120, 210).
    EXPECT_EQ(box.StartPoint(), QPointF(120, 210));
    m_canvas->UndoStack().undo();
    EXPECT_EQ(box.StartPoint(), QPointF(100, 200));
    m_canvas->UndoStack().redo();
    EXPECT_EQ(box.StartPoint(), QPointF(120, 210));

    // The moved box now covers (120, 210) to (180, 270). This point is inside it but about 40 from
    // the ellipse's centre, so the ellipse on top does not catch the press.
    m_canvas->SelectAt({130, 215});
    ASSERT_EQ(m_canvas->Current(), &box);
    // This key shifts the object 3 to the right, as a step of its own on the undo stack.
    m_canvas->HandleKey(39);
    EXPECT_EQ(box.StartPoint(), QPointF(123, 210));
    m_canvas->UndoStack().undo();
    EXPECT_EQ(box.StartPoint(), QPointF(120, 210));
    // Sent as a real key event to check the path through the widget. With Ctrl the same 3 go into
    // the width, 60 to 63, while the start point stays.
    QTest::keyClick(m_canvas.get(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(box.StartPoint(), QPointF(120, 210));
    EXPECT_NEAR(box.Path().boundingRect().width(), 63, 0.01) << "Ctrl and an arrow widen the object";
}

// The object menu's "Undo" entry, enabled or not; null without a menu.
QAction* ObjectMenuUndo(TFrameDrawImage& canvas, QMenu& menu)
{
    canvas.FillObjectMenu(menu);
    for (QAction* entry : menu.actions())
        if (entry->text() == QLatin1String("Undo"))
            return entry;
    return nullptr;
}

// The menu's undo differs from the stack's: it returns the current object to its place at the time
// of selection, however many moves came since, and leaves other objects alone.
TEST_F(FrameDrawImageTest, TheMenusUndoPutsTheSelectedObjectBackWhereItWasSelectedAndNoOtherObject)
{
    Draw(6, {{100, 200}, {160, 260}});
    Draw(7, {{220, 320}, {280, 380}});
    m_canvas->ClearPreview();
    TDrawGraphic& box = m_canvas->Item(0);
    TDrawGraphic& ellipse = m_canvas->Item(1);
    Drag({105, 205}, {125, 215});
    // Starts where the first drag ended, so it hits the box that is already selected and the
    // selection carries on. The two moves add up to 30 right and 30 down.
    Drag({125, 215}, {135, 235});
    ASSERT_EQ(m_canvas->Current(), &box);
    ASSERT_EQ(box.StartPoint(), QPointF(130, 230));
    QMenu menu;
    QAction* undo = ObjectMenuUndo(*m_canvas, menu);
    ASSERT_NE(undo, nullptr);
    // Triggering a disabled action does nothing, so this has to hold for the next step to mean
    // anything.
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(box.StartPoint(), QPointF(100, 200)) << "both moves since the selection are taken back";
    QMenu again;
    EXPECT_FALSE(ObjectMenuUndo(*m_canvas, again)->isEnabled()) << "once per selection";

    // Moves the ellipse last, so its move is the newest step on the stack while the box is
    // selected next.
    Drag({250, 350}, {260, 360});
    ASSERT_EQ(m_canvas->Current(), &ellipse);
    m_canvas->SelectAt({105, 205});
    ASSERT_EQ(m_canvas->Current(), &box);
    QMenu boxMenu;
    ObjectMenuUndo(*m_canvas, boxMenu)->trigger();
    EXPECT_EQ(box.StartPoint(), QPointF(100, 200));
    EXPECT_EQ(ellipse.StartPoint(), QPointF(230, 330)) << "the ellipse keeps its move";
    // This single undo must reach the ellipse's move, so the menu entry triggered for the box may
    // not have left a step above it.
    m_canvas->UndoStack().undo();
    EXPECT_EQ(ellipse.StartPoint(), QPointF(220, 320)) << "the undo stack still takes steps back in turn";
}

// One object holds two electrodes, each with its own point. A drag must move only the electrode it
// grabbed, and undo must restore that same one.
TEST_F(FrameDrawImageTest, EachTensElectrodeIsDraggedOnItsOwnWithUndo)
{
    Draw(30, {{100, 200}});
    auto& tens = dynamic_cast<TDrawTens&>(m_canvas->Item(0));
    // A single click sets both electrodes, the second 30 right and 30 down of the first.
    ASSERT_EQ(tens.SecondPoint(), QPointF(130, 230));
    // Grabs 12 right and 12 down of the second electrode's point and moves it 20 to the right.
    Drag({142, 242}, {162, 242});
    EXPECT_EQ(tens.SecondPoint(), QPointF(150, 230));
    EXPECT_EQ(tens.StartPoint(), QPointF(100, 200));
    m_canvas->MoveTo({112, 212}); // hovering over the first electrode
    // The hover above must not matter here: the step has to remember which electrode it moved, not
    // use the one now under the pointer.
    m_canvas->UndoStack().undo();
    EXPECT_EQ(tens.SecondPoint(), QPointF(130, 230));
    EXPECT_EQ(tens.StartPoint(), QPointF(100, 200));
    m_canvas->UndoStack().redo();
    EXPECT_EQ(tens.SecondPoint(), QPointF(150, 230));
    Drag({112, 212}, {112, 232});
    EXPECT_EQ(tens.StartPoint(), QPointF(100, 220));
    EXPECT_EQ(tens.SecondPoint(), QPointF(150, 230));
}

TEST_F(FrameDrawImageTest, TheSelectionToolsCursorShowsWhatAPressWouldDo)
{
    Draw(6, {{100, 200}, {160, 260}});
    m_canvas->ClearPreview();
    m_world.tools.Tool = kSelectionTool;
    // A move without a press is a hover, so it changes the cursor but no object. The shape is read
    // from the viewport, which is where the canvas sets it.
    const auto cursorAt = [](TFrameDrawImage& canvas, const QPointF& point) {
        canvas.MoveTo(point);
        return canvas.viewport()->cursor().shape();
    };
    EXPECT_EQ(cursorAt(*m_canvas, {130, 230}), DrawCursor(kCursorHand).shape()) << "over an object";
    EXPECT_EQ(cursorAt(*m_canvas, {20, 20}), DrawCursor(kCursorDefault).shape()) << "over the picture";

    m_canvas->SelectAt({130, 230});
    // Corners get the diagonal that runs through them and edge middles the direction in which they
    // stretch. The box spans (100, 200) to (160, 260), so its edge middles are at 130 and 230.
    const struct {
        QPointF at;
        Qt::CursorShape shape;
    } handles[] = {{{100, 200}, Qt::SizeFDiagCursor}, {{130, 200}, Qt::SizeVerCursor},   {{160, 200}, Qt::SizeBDiagCursor},
                   {{160, 230}, Qt::SizeHorCursor},   {{160, 260}, Qt::SizeFDiagCursor}, {{100, 230}, Qt::SizeHorCursor}};
    for (const auto& handle : handles)
        EXPECT_EQ(cursorAt(*m_canvas, handle.at), handle.shape) << handle.at.x() << "," << handle.at.y();
    EXPECT_EQ(cursorAt(*m_canvas, {125, 225}), DrawCursor(kCursorHand).shape()) << "inside the tracker";

    auto items = Layout(DrawingItemFields());
    m_canvas->SaveItems(*items, false);
    // Fields are read from the current row, so the row set has to stand on its first row before
    // the XML is fetched.
    items->First();
    TFrameDrawImage view(m_world.context, true);
    view.SetImage(BodyPicture());
    view.AddItem(items->FieldByName(kItemXML).AsString(), {}, 0);
    EXPECT_EQ(cursorAt(view, {130, 230}), DrawCursor(kCursorPointerOn).shape()) << "a shown drawing";
    view.SelectAt({130, 230});
    // The same corner gives a resize cursor in the editor, but on a read-only canvas even a
    // selected object offers no handle.
    EXPECT_EQ(cursorAt(view, {100, 200}), DrawCursor(kCursorPointerOn).shape()) << "no handles to drag";
}

// Order changes that would have no effect must not add undo steps, or a later undo would seem to
// do nothing.
TEST_F(FrameDrawImageTest, ReorderingChangesOnlyWhatCanMoveAndDeletingIsUndone)
{
    // Three overlapping boxes, each 30 further right. The last one drawn is both topmost and
    // current, so the commands below act on it.
    for (int i = 0; i < 3; ++i)
        Draw(6, {{10.0 + 30 * i, 10}, {60.0 + 30 * i, 60}});
    TDrawGraphic* top = &m_canvas->Item(2);
    const int steps = m_canvas->UndoStack().count();
    m_canvas->MoveForward();
    EXPECT_EQ(m_canvas->UndoStack().count(), steps) << "the top object moves no further";
    m_canvas->SendToBack();
    EXPECT_EQ(&m_canvas->Item(0), top);
    m_canvas->SendToBack();
    // Of the two calls only the first moved the object, so exactly one step was added.
    EXPECT_EQ(m_canvas->UndoStack().count(), steps + 1);
    m_canvas->MoveForward();
    EXPECT_EQ(&m_canvas->Item(1), top);
    m_canvas->SendToFront();
    EXPECT_EQ(&m_canvas->Item(2), top);
    m_canvas->DeleteCurrent();
    EXPECT_EQ(m_canvas->ItemCount(), 2);
    EXPECT_EQ(m_canvas->Current(), nullptr);
    m_canvas->UndoStack().undo();
    ASSERT_EQ(m_canvas->ItemCount(), 3);
    // Compares addresses: undoing the deletion returns the object itself to its old index, so
    // references held elsewhere stay meaningful.
    EXPECT_EQ(&m_canvas->Item(2), top);
}

TEST_F(FrameDrawImageTest, ItemsAndTheThumbnailAreWrittenAsRowsAndReadBack)
{
    Draw(0, {{50, 50}, {60, 52}, {70, 60}});
    Draw(5, {{100, 200}, {160, 200}, {160, 260}});
    auto items = Layout(DrawingItemFields());
    ASSERT_TRUE(m_canvas->SaveItems(*items, false));
    ASSERT_EQ(items->RecordCount(), 2);
    items->Last();
    EXPECT_EQ(items->FieldByName(kImageID).AsInteger(), 5);
    // Sort order counts from 0, so the second of two objects has 1.
    EXPECT_EQ(items->FieldByName(kSortOrder).AsInteger(), 1);
    EXPECT_TRUE(items->FieldByName(kDisplayStr).AsString().startsWith(QStringLiteral("Area#DRAW#")));

    auto templateItems = Layout(DrawingItemFields());
    // The second argument marks rows for a template, which carry no display text.
    m_canvas->SaveItems(*templateItems, true);
    templateItems->Last();
    EXPECT_EQ(templateItems->FieldByName(kDisplayStr).AsString(), QString());

    TFrameDrawImage reread(m_world.context, true);
    reread.SetImage(BodyPicture());
    for (items->First(); !items->Eof(); items->Next())
        EXPECT_TRUE(reread.AddItem(items->FieldByName(kItemXML).AsString(), items->FieldByName(kComment).AsString(), 0));
    // Compares the composed pictures as a whole, so anything lost on the way through the XML shows
    // up here.
    EXPECT_EQ(reread.Compose(false), m_canvas->Compose(false)) << "the same picture in view and editor";

    auto images = Layout(DrawingImageFields());
    ASSERT_TRUE(m_canvas->SaveThumbnail(*images));
    const QImage thumbnail = QImage::fromData(images->FieldByName(kThumbNail).AsBytes());
    EXPECT_EQ(thumbnail.size(), QSize(90, 90));
    // The picture is scaled to fit a 90 by 90 square and centred. 200 by 100 becomes 90 by 45,
    // leaving 45 spare rows, and half of that rounds down to a top of 22.
    EXPECT_EQ(TFrameDrawImage::ThumbnailRect({200, 100}), QRect(0, 22, 90, 45));
    EXPECT_EQ(TFrameDrawImage::ThumbnailRect({300, 600}), QRect(22, 0, 45, 90));
    EXPECT_EQ(TFrameDrawImage::ThumbnailRect({50, 50}), QRect(0, 0, 90, 90));
}

TEST_F(FrameDrawImageTest, AReadOnlyCanvasSelectsButNeverCreatesOrChanges)
{
    TFrameDrawImage view(m_world.context, true);
    view.SetImage(BodyPicture());
    Draw(6, {{100, 200}, {160, 260}});
    auto items = Layout(DrawingItemFields());
    m_canvas->SaveItems(*items, false);
    items->First();
    view.AddItem(items->FieldByName(kItemXML).AsString(), {}, 0);
    // A creating tool is left active on purpose: on a read-only canvas a press must still select,
    // and a drag must not create.
    m_world.tools.Tool = 6;
    view.PressAt({20, 20});
    view.MoveTo({80, 80});
    view.ReleaseAt({80, 80});
    EXPECT_EQ(view.ItemCount(), 1);
    view.PressAt({120, 220});
    ASSERT_NE(view.Current(), nullptr);
    view.MoveTo({150, 250});
    view.ReleaseAt({150, 250});
    EXPECT_EQ(view.Item(0).StartPoint(), QPointF(100, 200));
    view.HandleKey(46);
    EXPECT_EQ(view.ItemCount(), 1);
    // Adding items from rows is not a step either, so the stack stays empty throughout.
    EXPECT_EQ(view.UndoStack().count(), 0);
}

TEST_F(FrameDrawImageTest, ANeedleSnapsToTheImagesPointOnRelease)
{
    m_canvas->SetImageType(kAcupunctureImageType);
    // The image type is set before the data, since the type decides whether the points are taken;
    // the plain canvas below shows data being dropped for type 1.
    m_canvas->SetImageData(QStringLiteral("<ImageData><Acupuncture><Needle><X>150</X><Y>300</Y><Meridian>ST</Meridian>"
                                          "<Point>36</Point></Needle></Acupuncture></ImageData>"));
    m_world.tools.FreeNeedle = false;
    // The click is 20 right and 20 down of the image's point. With free needles off, the needle
    // takes over that point's position and its meridian.
    Draw(20, {{170, 320}});
    ASSERT_EQ(m_canvas->ItemCount(), 1);
    auto& needle = static_cast<TDrawNeedle&>(m_canvas->Item(0));
    EXPECT_EQ(needle.Meridian(), QStringLiteral("ST"));
    EXPECT_EQ(needle.StartPoint(), QPointF(150, 300));
    m_canvas->HandleKey(37);
    EXPECT_EQ(needle.StartPoint(), QPointF(150, 300)) << "a bound needle does not move by keys";

    TFrameDrawImage plain(m_world.context, false);
    plain.SetImage(BodyPicture());
    plain.SetImageType(1);
    plain.SetImageData(QStringLiteral("<ImageData><Acupuncture><Needle><X>150</X><Y>300</Y></Needle></Acupuncture></ImageData>"));
    EXPECT_TRUE(plain.ImageData().isEmpty()) << "an image of type 1 has no points";
}

TEST_F(FrameDrawImageTest, TheEditorCanvasDrawsWithTheMouseAndShowsEveryKind)
{
    // The widget needs a size and must be shown before picture points are mapped to viewport
    // positions for real mouse events.
    m_canvas->resize(340, 640);
    m_canvas->show();
    m_world.tools.Tool = 0;
    m_world.tools.Color = 0xFF1E4FD8;
    QWidget* viewport = m_canvas->viewport();
    const QPoint origin = m_canvas->mapFromScene(QPointF(0, 0));
    QTest::mousePress(viewport, Qt::LeftButton, {}, origin + QPoint(96, 112));
    for (const QPoint& step : {QPoint(104, 108), QPoint(114, 106), QPoint(124, 106), QPoint(134, 110)}) {
        // Built by hand so that the event reports the left button as held while no button caused
        // it, which is how Qt describes a drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(origin + step), viewport->mapToGlobal(QPointF(origin + step)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, origin + QPoint(134, 110));
    // The stroke spans 38 by 6 and is still kept, so being small in one direction alone does not
    // make it a click.
    ASSERT_EQ(m_canvas->ItemCount(), 1) << "drawn through the view's mouse events";
    EXPECT_EQ(m_canvas->Item(0).ItemType(), GraphicType::FreePen);

    m_world.tools.Color = 0x80FF0000;
    Draw(5, {{84, 118}, {100, 110}, {116, 116}, {118, 136}, {104, 150}, {86, 146}, {78, 132}});
    m_world.tools.Color = 0xFF000000;
    m_world.tools.FontSize = 16;
    Draw(8, {{180, 60}});
    m_canvas->HandleKey(65, QStringLiteral("Neck"));
    m_world.tools.SymbolID = 7;
    Draw(10, {{200, 200}});
    Draw(30, {{120, 380}});
    Draw(31, {{160, 420}});
    m_world.tools.FreeNeedle = true;
    m_world.tools.AcuStimuli = 2;
    Draw(20, {{150, 250}});
    m_world.tools.Color = 0x8000A000;
    m_world.tools.AreaPattern = 18;
    Draw(6, {{150, 480}, {200, 540}});
    QList<int> kinds;
    for (int i = 0; i < m_canvas->ItemCount(); ++i)
        kinds << int(m_canvas->Item(i).ItemType());
    // The items stay in the order they were drawn, with no sorting by kind: the needle, 20, comes
    // after 30 and 31.
    EXPECT_EQ(kinds, QList<int>({0, 5, 8, 10, 30, 31, 20, 6}));
    QApplication::processEvents();
    const QImage shot = m_canvas->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The directory macro is joined to the file name as a string literal. Saving does not create
    // directories, so it must already exist.
    EXPECT_TRUE(shot.save(QStringLiteral(QOR_SCREENSHOT_DIR "/draw_canvas.png")));
    const QPointF centre = m_canvas->Item(1).Path().boundingRect().center();
    const QRgb areaPixel = shot.pixel(m_canvas->mapFromScene(centre));
    // Far from every object the screen must show the picture's own pixel unchanged, while the
    // middle of the filled area must differ from it.
    EXPECT_EQ(shot.pixel(m_canvas->mapFromScene(QPointF(290, 590))), BodyPicture().pixel(290, 590));
    EXPECT_NE(areaPixel, BodyPicture().pixel(centre.toPoint()));
}

} // namespace
} // namespace qor
