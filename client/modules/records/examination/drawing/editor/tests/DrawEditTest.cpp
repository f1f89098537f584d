/*
 * Drives the drawing editor through its own buttons, fields and canvases on a test casebook, then
 * checks the outcome on the canvases, in the rows read back through the facade, in the posted
 * messages and in the recorded dialogs and prints. The fixture stores three catalogue images
 * before each test; a test opens an editor on them, sends pointer events to the current canvas and
 * often saves, then opens a second editor on the stored row to compare. Page 0 of the editor is
 * the drawing's own page, so the image with index i sits on page i + 1. Handlers for modal dialogs
 * have to be queued before the click that opens the dialog. The parameterised tests run once for
 * each database backend.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DrawChoiceCombos.h"
#include "DrawMagnifier.h"
#include "DrawProperties.h"
#include "DrawTemplateEdit.h"
#include "DrawCasebookTest.h"
#include "DrawNeedle.h"
#include "DrawSelectImage.h"
#include "DrawSymbolCache.h"
#include "DrawUtilities.h"
#include "DrawTestPictures.h"
#include "FacadeProxy.h"
#include "FrameDrawImage.h"
#include "ImageFile.h"
#include "RegItem.h"
#include "SqlQuery.h"
#include "ModalDialogs.h"
#include "BusMessages.h"
#include "frmDrawEdit.h"
#include "frmNotatInfo.h"
#include "ZVFrameData.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QColor>
#include <QImage>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTreeWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;

// Encodes the body picture in memory, so the tests need no image file on disk. QBuffer writes
// straight into png, which therefore has to be declared before the buffer and holds the full data
// once save returns.
QByteArray BodyPng()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    test::BodyPicture().save(&buffer, "PNG");
    return png;
}

// Two points on LI and one on ST, at pixel positions of the image. The tests count on these
// numbers: two meridians in the combo, two points under LI, a single one under ST, and a needle on
// ST 36 with its tip at (180, 260).
QString PointMap()
{
    return QStringLiteral("<ImageData><Acupuncture>"
                          "<Needle><X>150</X><Y>200</Y><Meridian>LI</Meridian><Point>4</Point></Needle>"
                          "<Needle><X>120</X><Y>300</Y><Meridian>LI</Meridian><Point>11</Point></Needle>"
                          "<Needle><X>180</X><Y>260</Y><Meridian>ST</Meridian><Point>36</Point></Needle>"
                          "</Acupuncture></ImageData>");
}

// What a canvas holds, comparable across a save and a reopen.
struct TShownObject {
    GraphicType type;
    // Whole pixels, so that a fraction lost on the way through the database does not make two
    // objects differ.
    QPoint start;
    QPoint end;
    QString display;
    // Compares the four members above. Colour, pen width and the inner points of a freehand line
    // are not among them, so a change there goes unnoticed unless the display text shows it.
    bool operator==(const TShownObject&) const = default;
};

// Takes the objects in canvas order, so comparing two results also compares which object lies
// above which.
QList<TShownObject> ObjectsOf(TFrameDrawImage& canvas)
{
    QList<TShownObject> objects;
    for (int i = 0; i < canvas.ItemCount(); ++i) {
        TDrawGraphic& object = canvas.Item(i);
        // The display text is read after a build, because an object changed since its last build
        // could still carry the old text.
        object.BuildItem();
        objects.append({object.ItemType(), object.StartPoint().toPoint(), object.EndPoint().toPoint(), object.DisplayText()});
    }
    return objects;
}

class DrawEditTest : public test::DrawCasebookTest {
protected:
    // The base class goes first, since the images below are written to the database it provides.
    void SetUp() override
    {
        DrawCasebookTest::SetUp();
        // A skip inside the base SetUp leaves that function alone, not this one. Without the check
        // the lines below would still run for a skipped test.
        if (IsSkipped())
            return;
        // The cache is one instance for the whole process. Emptying it here and again in TearDown
        // keeps symbols of one test or backend from turning up in the next, where the same ids may
        // mean other pictures.
        TDrawSymbolCache::Instance().Clear();
        RegisterDrawEditor();
        m_front = test::AddTestImage(Db(), QStringLiteral("Front"), BodyPng());
        m_acupuncture = test::AddTestImage(Db(), QStringLiteral("Meridians"), BodyPng(), {}, kAcupunctureImageType, PointMap());
        // Bytes that do not decode as an image, stored like a normal catalogue entry. The entry
        // shows up in the picker and causes trouble when it is opened.
        m_broken = test::AddTestImage(Db(), QStringLiteral("Broken"), "no picture");
    }

    void TearDown() override
    {
        TDrawSymbolCache::Instance().Clear();
        DrawCasebookTest::TearDown();
    }

    // The editor on the casebook; closing it counts in m_closed.
    std::unique_ptr<TfrmDrawEdit> Editor(TViewState viewState, int dataRowID = -1)
    {
        auto editor = OpenFrame<TfrmDrawEdit>(viewState, dataRowID);
        // The callback holds the fixture's this pointer, so an editor must not outlive its test.
        // All editors of one test add to the same counter.
        editor->SetOnClose([this](TZVFrame&) { ++m_closed; });
        return editor;
    }

    // The -1 stands for "no template". After AddImages the last image added is the current page,
    // so a test can draw at once, and with two images the drawing lands on the second.
    std::unique_ptr<TfrmDrawEdit> NewEditor(const QList<int>& images)
    {
        auto editor = Editor(TViewState::vsNew);
        editor->AddImages(images, -1);
        return editor;
    }

    // Plays one complete pointer gesture on the current canvas. An image page has to be current,
    // because the canvas pointer is dereferenced unchecked, and points must hold at least one
    // entry. With a single point the loop does not run and the gesture is a plain click, which is
    // how needles and the treatment symbols are placed.
    static void Draw(TfrmDrawEdit& editor, int tool, const QList<QPointF>& points)
    {
        editor.ChooseTool(tool);
        TFrameDrawImage& canvas = *editor.CurrentCanvas();
        // Hovering comes before the press, as with a real mouse. The needle tool depends on it:
        // its waiting needle picks the acupuncture point while the pointer moves, and the click
        // then takes that point over.
        canvas.MoveTo(points.first());
        canvas.PressAt(points.first());
        for (qsizetype i = 1; i < points.size(); ++i)
            canvas.MoveTo(points[i]);
        canvas.ReleaseAt(points.last());
    }

    // Image ids as stored by SetUp; 0 until then.
    int m_front = 0;
    int m_acupuncture = 0;
    int m_broken = 0;
    // Number of close requests from all editors made by Editor or NewEditor in this test.
    int m_closed = 0;
};

// The streamed command number tells which of the two pairs failed, as both run in one loop.
TEST_P(DrawEditTest, TheModuleMakesTheEditorForNewAndEditCommands)
{
    for (const auto& [command, state] :
         {std::pair{TModuleCommand::mcNew, TViewState::vsNew}, std::pair{TModuleCommand::mcEdit, TViewState::vsEdit}})
        EXPECT_NE(Open<TfrmDrawEdit>(command, state), nullptr) << int(command);
}

// The full round trip: pick images, draw on both, save, open the stored drawing in a second frame
// and compare it with a snapshot taken before the save.
TEST_P(DrawEditTest, ADrawingWithPenAreaAndNeedleIsSavedAndReopenedAsDrawn)
{
    auto editor = Editor(TViewState::vsNew);
    EXPECT_EQ(editor->NameEdit().text(), QStringLiteral("New drawing"));
    // isVisibleTo is asked instead of isVisible because the editor is not shown in this test, and
    // isVisible would then be false for every child.
    EXPECT_FALSE(editor->Strip().isVisibleTo(editor.get()));
    // The start page's picker lists the catalogue; its "Add" takes the chosen images.
    QListWidget& images = editor->Picker().Images();
    ASSERT_EQ(images.count(), 3);
    // value(0) yields a null pointer when nothing matches, where at(0) would assert; the check
    // below turns that into a readable failure.
    QListWidgetItem* frontItem = images.findItems(QStringLiteral("Front"), Qt::MatchExactly).value(0);
    QListWidgetItem* meridiansItem = images.findItems(QStringLiteral("Meridians"), Qt::MatchExactly).value(0);
    ASSERT_TRUE(frontItem && meridiansItem);
    // Current and selected are separate here: the current item is the one previewed, while the
    // selected ones are those that Add takes.
    images.setCurrentItem(frontItem);
    frontItem->setSelected(true);
    meridiansItem->setSelected(true);
    // Qt emits itemClicked for a real mouse click and not for a selection made in code, so the
    // test sends it to let the picker update its preview and button.
    emit images.itemClicked(frontItem);
    EXPECT_FALSE(editor->Picker().Preview().pixmap().isNull()) << "the focused image is previewed";
    QToolButton& add = Child<QToolButton>(*editor, "btnAddImages");
    ASSERT_TRUE(add.isEnabled());
    add.click();
    ASSERT_EQ(editor->ImageCount(), 2);
    // Two images take pages 1 and 2, and the last one added is shown.
    EXPECT_EQ(editor->Pages().currentIndex(), 2);
    // Three catalogue images less the two now open.
    EXPECT_EQ(editor->Picker().Images().count(), 1) << "open images are no longer offered";

    editor->NameEdit().setText(QStringLiteral("Shoulder"));
    editor->CommentEdit().setPlainText(QStringLiteral("after the fall"));
    // Choosing the page decides which canvas Draw works on: page 1 is Front, page 2 is Meridians.
    editor->Pages().setCurrentIndex(1);
    Draw(*editor, int(GraphicType::FreePen), {{20, 20}, {40, 35}, {60, 30}, {80, 60}});
    Draw(*editor, int(GraphicType::FreeArea), {{100, 100}, {160, 110}, {150, 170}, {105, 160}});
    editor->Pages().setCurrentIndex(2);
    // The click is about 7 pixels from LI 4 at (150, 200) and about 60 from the next point, ST 36
    // at (180, 260), so the needle has to bind to LI 4.
    Draw(*editor, int(GraphicType::Needle), {{155, 205}});
    // The snapshot is taken before Save, so the comparison after reopening also covers anything
    // the save might do to the objects.
    const QList<TShownObject> front = ObjectsOf(editor->Canvas(0));
    const QList<TShownObject> meridians = ObjectsOf(editor->Canvas(1));
    ASSERT_EQ(front.size(), 2);
    ASSERT_EQ(meridians.size(), 1);
    EXPECT_TRUE(meridians.first().display.startsWith(QStringLiteral("Needle#DRAW#LI 4, ")))
        << "the needle took the nearest point: " << meridians.first().display.toStdString();

    ASSERT_TRUE(editor->Save());
    EXPECT_FALSE(editor->IsModified());
    EXPECT_EQ(Posted(WM_DATAROW_ADDED).size(), 1);
    const std::unique_ptr<DataSet> list = FacadeProxy::Call(Anna(), GetDrawingList, kPatient, m_primary);
    ASSERT_EQ(list->RecordCount(), 1);
    list->First();
    const int dataRowID = list->FieldByName(kDataRowID).AsInteger();

    // A new frame built from the stored rows. It shares no canvas with the first editor, so equal
    // objects must have come through the database.
    auto reopened = Editor(TViewState::vsEdit, dataRowID);
    EXPECT_EQ(reopened->NameEdit().text(), QStringLiteral("Shoulder"));
    EXPECT_EQ(reopened->CommentEdit().toPlainText(), QStringLiteral("after the fall"));
    EXPECT_TRUE(reopened->Strip().isVisibleTo(reopened.get()));
    ASSERT_EQ(reopened->ImageCount(), 2);
    EXPECT_EQ(reopened->Pages().tabText(1), QStringLiteral("Front"));
    EXPECT_EQ(ObjectsOf(reopened->Canvas(0)), front);
    EXPECT_EQ(ObjectsOf(reopened->Canvas(1)), meridians);
    // Loading name, comment and objects goes through the same widgets a user edits, yet it must
    // not count as a change.
    EXPECT_FALSE(reopened->IsModified());
}

TEST_P(DrawEditTest, UndoTakesBackTheLastObjectAndRedoBringsItAgain)
{
    // Two objects of different types, so that the type alone tells which one an undo removed and
    // at which place a redo put it back.
    auto editor = NewEditor({m_front});
    Draw(*editor, int(GraphicType::FreePen), {{20, 20}, {60, 60}});
    Draw(*editor, int(GraphicType::AreaRectangle), {{100, 100}, {150, 160}});
    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    ASSERT_EQ(canvas.ItemCount(), 2);
    canvas.UndoStack().undo();
    ASSERT_EQ(canvas.ItemCount(), 1);
    EXPECT_EQ(canvas.Item(0).ItemType(), GraphicType::FreePen);
    canvas.UndoStack().redo();
    ASSERT_EQ(canvas.ItemCount(), 2);
    EXPECT_EQ(canvas.Item(1).ItemType(), GraphicType::AreaRectangle);
    EXPECT_TRUE(editor->IsModified());
}

TEST_P(DrawEditTest, ADrawingWithoutImagesIsNotSaved)
{
    auto editor = Editor(TViewState::vsNew);
    // Tried both by direct call and through the button. The button closes the frame after a
    // successful save, so m_closed staying 0 shows that the refusal also stopped the closing.
    EXPECT_FALSE(editor->Save());
    Child<QToolButton>(*editor, "btnSave").click();
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetDrawingList, kPatient, m_primary)->RecordCount(), 0);
    EXPECT_TRUE(Posted(WM_DATAROW_ADDED).isEmpty());
}

TEST_P(DrawEditTest, ARefusedSaveKeepsWhatWasEntered)
{
    auto editor = NewEditor({m_front});
    Draw(*editor, int(GraphicType::FreePen), {{20, 20}, {60, 60}});
    // The empty name is what makes the save fail; the image and the pen line would be enough
    // otherwise.
    editor->NameEdit().clear();
    // The answer has to be queued before the click, because the message box opens inside it.
    m_dialogs.AnswerMessage(mrOk);
    Child<QToolButton>(*editor, "btnSave").click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().type, MsgDlgType::mtError);
    EXPECT_EQ(m_closed, 0);
    // A failed save must leave the frame as it was: still modified, the name still empty, the
    // object still on the canvas and no row in the list.
    EXPECT_TRUE(editor->IsModified());
    EXPECT_TRUE(editor->NameEdit().text().isEmpty());
    EXPECT_EQ(editor->CurrentCanvas()->ItemCount(), 1);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetDrawingList, kPatient, m_primary)->RecordCount(), 0);
    // The same frame saves once the name is given, and without the signature Sign asked for.
    editor->NameEdit().setText(QStringLiteral("Knee"));
    ASSERT_TRUE(editor->Save());
    const std::unique_ptr<DataSet> list = FacadeProxy::Call(Anna(), GetDrawingList, kPatient, m_primary);
    ASSERT_EQ(list->RecordCount(), 1);
    list->First();
    EXPECT_EQ(list->FieldByName(kName).AsString(), QStringLiteral("Knee"));
}

// Two paths lead to a signature. With unsaved changes the button saves and signs in one go and
// closes the frame; for a stored drawing opened without changes it signs the version on screen.
TEST_P(DrawEditTest, SignSavesTheChangesWithTheSignatureOrSignsTheVersionShown)
{
    auto editor = NewEditor({m_front});
    Draw(*editor, int(GraphicType::FreePen), {{20, 20}, {60, 60}});
    Child<QToolButton>(*editor, "btnSign").click();
    EXPECT_EQ(m_closed, 1);
    std::unique_ptr<DataSet> list = FacadeProxy::Call(Anna(), GetDrawingList, kPatient, m_primary);
    ASSERT_EQ(list->RecordCount(), 1);
    list->First();
    EXPECT_FALSE(list->FieldByName(QStringLiteral("SignedBy")).IsNull());
    EXPECT_EQ(list->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);

    auto second = NewEditor({m_front});
    second->NameEdit().setText(QStringLiteral("Unsigned"));
    Draw(*second, int(GraphicType::PenLine), {{20, 20}, {90, 90}});
    ASSERT_TRUE(second->Save());
    // Called for its effect and not its result: the check further down expects just the id of the
    // drawing signed after this point.
    Posted(WM_DATAROW_SIGNED);
    list = FacadeProxy::Call(Anna(), GetDrawingList, kPatient, m_primary);
    // Stays -1 when no row has the name, which the assertion after the loop catches. The list has
    // two rows by now, so the drawing is looked up by name and not by position.
    int unsignedID = -1;
    for (list->First(); !list->Eof(); list->Next())
        if (list->FieldByName(kName).AsString() == QStringLiteral("Unsigned"))
            unsignedID = list->FieldByName(kDataRowID).AsInteger();
    ASSERT_GT(unsignedID, 0);
    auto opened = Editor(TViewState::vsEdit, unsignedID);
    Child<QToolButton>(*opened, "btnSign").click();
    EXPECT_EQ(Posted(WM_DATAROW_SIGNED), QList<qintptr>({unsignedID}));
    auto [drawing, images, items] = FacadeProxy::Call(Anna(), GetDrawing, unsignedID);
    drawing->First();
    EXPECT_EQ(drawing->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    // Signing an unchanged drawing must not create a new version, so the stored version is still
    // the one the editor shows.
    EXPECT_EQ(drawing->FieldByName(kVersion).AsInteger(), opened->Version());
}

TEST_P(DrawEditTest, AddingStopsAtARefusedPictureAndSkipsImagesAlreadyOpen)
{
    auto editor = NewEditor({m_front});
    m_dialogs.AnswerMessage(mrOk);
    // Three cases in one call: m_front is open already and is skipped without a message, m_broken
    // is refused with one, and m_acupuncture behind it is no longer tried. The count therefore
    // stays at 1.
    editor->AddImages({m_front, m_broken, m_acupuncture}, -1);
    EXPECT_EQ(editor->ImageCount(), 1);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls().front().text.startsWith(QStringLiteral("ERROR: ")))
        << m_dialogs.Calls().front().text.toStdString();
    // The drawing's page plus Front; the refused picture must not leave an empty tab behind.
    EXPECT_EQ(editor->Pages().count(), 2);
}

TEST_P(DrawEditTest, RemovingTheLastImageClearsTheModifiedMark)
{
    auto editor = NewEditor({m_front, m_acupuncture});
    editor->Pages().setCurrentIndex(2);
    QToolButton& remove = Child<QToolButton>(*editor, "btnRemove");
    remove.click();
    EXPECT_EQ(editor->ImageCount(), 1);
    // Removing page 2 moves to the image page before it and not back to the drawing's page.
    EXPECT_EQ(editor->Pages().currentIndex(), 1);
    EXPECT_TRUE(editor->IsModified());
    remove.click();
    EXPECT_EQ(editor->ImageCount(), 0);
    // A new drawing that has lost its last image has nothing left to save, so the mark is cleared
    // and closing need not ask.
    EXPECT_FALSE(editor->IsModified());
    EXPECT_FALSE(Child<QToolButton>(*editor, "btnSign").isEnabled());
    // Removed images return to the picker, which then offers the full catalogue of three again.
    EXPECT_EQ(editor->Picker().Images().count(), 3);
}

// There is no expectation after the reset: the test passes when destroying the editor with the
// last acupuncture page current runs through without a crash.
TEST_P(DrawEditTest, AnEditorClosesWithSeveralAcupunctureImagesAndTheLastOneShown)
{
    const int back = test::AddTestImage(Db(), QStringLiteral("Meridians back"), BodyPng(), {}, kAcupunctureImageType, PointMap());
    std::unique_ptr<TfrmDrawEdit> editor = NewEditor({m_acupuncture, back});
    ASSERT_EQ(editor->ImageCount(), 2);
    editor->Pages().setCurrentIndex(2);
    // Each canvas takes its tab along as it goes; the tab then shown must not read a page going.
    editor.reset();
}

TEST_P(DrawEditTest, TheAcupunctureTabFollowsTheImageTypeAndBindsNeedlesToPoints)
{
    auto editor = NewEditor({m_front, m_acupuncture});
    QTabWidget& objects = Child<QTabWidget>(*editor, "pgcObjects");
    editor->Pages().setCurrentIndex(1);
    // Tab 2 of the side panel is the acupuncture tab. Front is not of the acupuncture type, so the
    // tab is disabled there.
    EXPECT_FALSE(objects.isTabEnabled(2));
    editor->Pages().setCurrentIndex(0);
    // Without an image on the page the whole tab widget is disabled, not just single tabs.
    EXPECT_FALSE(objects.isEnabled());
    editor->Pages().setCurrentIndex(2);
    EXPECT_TRUE(objects.isTabEnabled(2));
    QComboBox& meridian = Child<QComboBox>(*editor, "cmbMeridian");
    QComboBox& point = Child<QComboBox>(*editor, "cmbPoint");
    ASSERT_EQ(meridian.count(), 2);
    EXPECT_EQ(meridian.itemText(1), QStringLiteral("ST"));
    // LI is the first meridian and so the current one; the map gives it the points 4 and 11.
    EXPECT_EQ(point.count(), 2) << "the points of LI";

    meridian.setCurrentIndex(1);
    ASSERT_EQ(point.count(), 1);
    QToolButton& add = Child<QToolButton>(*editor, "btnAddNeedle");
    ASSERT_TRUE(add.isEnabled());
    // Places the needle from the two combos alone, with no click on the canvas. The position comes
    // from the image's point map.
    add.click();
    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    ASSERT_EQ(canvas.ItemCount(), 1);
    // A cast to a reference throws std::bad_cast for an object of another type, so a wrong type
    // fails the test here instead of giving a null pointer.
    const auto& needle = dynamic_cast<const TDrawNeedle&>(canvas.Item(0));
    EXPECT_EQ(needle.Meridian(), QStringLiteral("ST"));
    EXPECT_EQ(needle.Point(), 36);
    EXPECT_EQ(needle.Tip(), QPointF(180, 260));
    EXPECT_FALSE(add.isEnabled());
    // Choosing the point again makes the editor check once more. The button must stay off, because
    // an image takes a given point once when needles are bound to points.
    point.setCurrentIndex(0);
    EXPECT_FALSE(add.isEnabled()) << "the image holds ST 36 already";

    QCheckBox& free = Child<QCheckBox>(*editor, "chkFreeNeedle");
    // A free needle is tied to no point, so both combos have nothing to say until the box is
    // cleared again.
    free.setChecked(true);
    EXPECT_FALSE(meridian.isEnabled());
    EXPECT_FALSE(point.isEnabled());
    free.setChecked(false);
    EXPECT_TRUE(meridian.isEnabled());
}

TEST_P(DrawEditTest, TheNeedleToolWaitsWithANeedleThatFindsThePointUnderThePointer)
{
    auto editor = NewEditor({m_acupuncture});
    // Needles are bound to points in this test; with free needles the hovering below would not
    // look for one.
    editor->Tools().FreeNeedle = false;
    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    editor->ChooseTool(int(GraphicType::Needle));
    // The waiting needle belongs to the canvas but is not counted among its items, so it is
    // neither saved nor compared as an object.
    const TDrawNeedle* waiting = canvas.PreviewNeedle();
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->Preview());
    EXPECT_EQ(canvas.ItemCount(), 0) << "the waiting needle is not an object of the drawing";

    // Hovering: the pointer is the needle's tip, and the cursor shows the point under it.
    canvas.MoveTo({182, 258});
    // The pointer is 2 pixels off ST 36 in each direction, which is near enough to bind to it.
    EXPECT_EQ(waiting->Meridian(), QStringLiteral("ST"));
    EXPECT_EQ(waiting->Point(), 36);
    const QCursor overSt36 = canvas.viewport()->cursor();
    EXPECT_EQ(overSt36.shape(), Qt::BitmapCursor);
    // The hot spot is at x = 0 and half the height, the middle of the left edge, which is where
    // the tip is drawn. With another hot spot the tip on screen and the point it finds would not
    // agree.
    EXPECT_EQ(overSt36.hotSpot(), QPoint(0, waiting->PictureSize().height() / 2)) << "the tip of a needle pointing left";
    canvas.MoveTo({151, 201});
    EXPECT_EQ(waiting->Meridian(), QStringLiteral("LI"));
    EXPECT_EQ(waiting->Point(), 4);
    // The cursor picture contains the point's label, so moving from ST 36 to LI 4 has to draw a
    // new one.
    EXPECT_NE(canvas.viewport()->cursor().pixmap().toImage(), overSt36.pixmap().toImage()) << "a new label";

    // The click's needle takes the waiting needle's point, wherever its own corner lies.
    canvas.MoveTo({182, 258});
    // This position is about 7 pixels from LI 11 at (120, 300). The new needle must still become
    // ST 36, the point of the last hover, so the press must not search again from its own
    // position.
    canvas.PressAt({125, 295});
    canvas.ReleaseAt({125, 295});
    ASSERT_EQ(canvas.ItemCount(), 1);
    const auto& placed = dynamic_cast<const TDrawNeedle&>(canvas.Item(0));
    EXPECT_EQ(placed.Meridian(), QStringLiteral("ST"));
    EXPECT_EQ(placed.Point(), 36);
    EXPECT_EQ(placed.Tip(), QPointF(180, 260));
    EXPECT_FALSE(placed.Preview());
    // The same object as before the click: placing a needle makes a separate one and leaves the
    // preview in place for the next click.
    EXPECT_EQ(canvas.PreviewNeedle(), waiting) << "the needle tool keeps waiting";

    // Choosing another tool takes the waiting needle away, so the pointer kept in waiting is not
    // used from here on.
    editor->ChooseTool(TfrmDrawEdit::kSelectTag);
    EXPECT_EQ(canvas.PreviewNeedle(), nullptr);
    canvas.MoveTo({151, 201});
    EXPECT_EQ(placed.Point(), 36) << "hovering with the selection tool changes no needle";
}

TEST_P(DrawEditTest, TheHiddenZoomButtonsStartTheZoomAndEndTheMagnifier)
{
    auto editor = NewEditor({m_front});
    editor->resize(1000, 700);
    // The frame has to be shown, or isVisible would be false for every button and the checks below
    // would prove nothing.
    editor->show();
    QToolButton& zoomIn = Child<QToolButton>(*editor, "btnZoomIn");
    QToolButton& zoomOut = Child<QToolButton>(*editor, "btnZoomOut");
    EXPECT_FALSE(zoomIn.isVisible());
    EXPECT_FALSE(zoomOut.isVisible());
    EXPECT_FALSE(Child<QComboBox>(*editor, "cmbZoom").isVisible());
    EXPECT_EQ(zoomIn.text(), QStringLiteral("+"));
    EXPECT_EQ(zoomOut.text(), QStringLiteral("-"));
    // Hidden yet enabled. This matters because click() on a disabled button does nothing, and the
    // loop below works through click().
    EXPECT_TRUE(zoomIn.isEnabled());
    editor->Pages().setCurrentIndex(0);
    EXPECT_FALSE(zoomIn.isEnabled()) << "no image on the drawing's tab";
    editor->Pages().setCurrentIndex(1);

    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    // Each pass opens a new magnifier and ends it with one of the buttons. Direction 1 is zoom in
    // and 2 is zoom out; the second pass also starts with the zoom still on from the first.
    for (const auto& [button, direction] : {std::pair{&zoomIn, 1}, std::pair{&zoomOut, 2}}) {
        Child<QToolButton>(*editor, "btnMagnifier").click();
        // The magnifier is a child of the canvas, so counting children tells whether it is open.
        ASSERT_EQ(canvas.findChildren<TZVDrawMagnifier*>().size(), 1);
        button->click();
        EXPECT_TRUE(canvas.findChildren<TZVDrawMagnifier*>().isEmpty()) << direction;
        EXPECT_FALSE(editor->Tools().MagnifierMode);
        EXPECT_TRUE(editor->Tools().ZoomMode);
        EXPECT_EQ(editor->Tools().ZoomDirection, direction);
    }
    editor->ChooseTool(int(GraphicType::FreePen));
    EXPECT_FALSE(editor->Tools().ZoomMode) << "a tool ends the zoom";
}

TEST_P(DrawEditTest, ThePenAndAreaButtonsShowTheImageOfTheirSubTool)
{
    auto editor = NewEditor({m_front});
    QToolButton& pen = Child<QToolButton>(*editor, "btnPen");
    QToolButton& area = Child<QToolButton>(*editor, "btnArea");
    // Both sides are brought to ARGB32 because QImage treats pictures of different pixel formats
    // as unequal, and a pixmap may hand back another format than the tool image has.
    const auto shows = [](const QToolButton& button, int imageIndex) {
        return button.icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32) == DrawToolImage(imageIndex);
    };
    EXPECT_TRUE(shows(pen, 1));
    EXPECT_TRUE(shows(area, 6));
    EXPECT_TRUE(shows(Child<QToolButton>(*editor, "btnSelect"), 0));
    EXPECT_TRUE(shows(Child<QToolButton>(*editor, "btnText"), 9));
    // Menu item, tool and image index.
    const std::tuple<QToolButton*, int, int> cases[] = {{&pen, 1, 2}, {&pen, 4, 5}, {&area, 2, 8}, {&pen, 0, 1}};
    // The last case goes back from the area button to the first pen, so returning to a tool used
    // before is covered too.
    for (const auto& [button, item, imageIndex] : cases) {
        QAction* subTool = button->menu()->actions().at(item);
        EXPECT_TRUE(subTool->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32) == DrawToolImage(imageIndex));
        subTool->trigger();
        // Image 0 belongs to Select, so a tool's image lies one past its number: item 2 of the
        // area menu shows image 8 and sets tool 7.
        EXPECT_EQ(editor->Tools().Tool, imageIndex - 1);
        EXPECT_TRUE(button->isChecked());
        EXPECT_TRUE(shows(*button, imageIndex)) << subTool->text().toStdString();
    }
}

TEST_P(DrawEditTest, SidePanelSettingsGoToTheToolsAndTheSelectedObject)
{
    auto editor = NewEditor({m_front});
    QSlider& opacity = Child<QSlider>(*editor, "tbOpacity");
    QLabel& label = Child<QLabel>(*editor, "lblOpacity");
    // The label counts from slider position 1: 1 reads 0%, 128 reads 50% and 255 reads 100%. The
    // position itself goes unchanged into the top byte of the tool colour, which is the alpha.
    for (const auto& [position, text] : {std::pair{255, "100%"}, std::pair{1, "0%"}, std::pair{128, "50%"}}) {
        opacity.setValue(position);
        EXPECT_EQ(label.text(), QString::fromLatin1(text));
        EXPECT_EQ(int(editor->Tools().Color >> 24), position);
    }
    Draw(*editor, int(GraphicType::PenLine), {{20, 20}, {120, 20}});
    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    // The middle of the line from (20, 20) to (120, 20).
    canvas.SelectAt({70, 20});
    ASSERT_NE(canvas.Current(), nullptr);
    QComboBox& color = Child<QComboBox>(*editor, "cmbColor");
    color.setCurrentIndex(color.findText(QStringLiteral("Red")));
    // The alpha byte is masked out because the loop above left the opacity at 128; the combo is
    // expected to set red, green and blue.
    EXPECT_EQ(canvas.Current()->Color() & 0x00FFFFFFu, 0xFF0000u);
    QComboBox& width = Child<QComboBox>(*editor, "cmbPenWidth");
    width.setCurrentIndex(width.findData(16));
    EXPECT_EQ(canvas.Current()->PenWidth(), 16);
    // A setting made while an object is selected changes that object and also stays with the tool
    // for the next one.
    EXPECT_EQ(editor->Tools().PenWidth, 16);
    QComboBox& style = Child<QComboBox>(*editor, "cmbPenStyle");
    style.setCurrentIndex(2);
    EXPECT_EQ(dynamic_cast<TDrawPen&>(*canvas.Current()).PenStyle(), 2);
}

TEST_P(DrawEditTest, ATemplateGivesANewDrawingItsNameOnlyOnce)
{
    auto source = NewEditor({m_front});
    // The ellipse serves as the mark by which the template's content is recognised in the new
    // drawing.
    Draw(*source, int(GraphicType::AreaEllipse), {{50, 50}, {120, 140}});
    source->SaveAsTemplate(QStringLiteral("Back pain"), QStringLiteral("lumbar"));
    const std::unique_ptr<DataSet> templates = FacadeProxy::Call(Anna(), GetTemplateList, m_primary);
    ASSERT_EQ(templates->RecordCount(), 1);
    templates->First();
    const int templateID = templates->FieldByName(kTemplateID).AsInteger();

    auto editor = Editor(TViewState::vsNew);
    editor->AddImages({m_front}, templateID);
    ASSERT_EQ(editor->ImageCount(), 1);
    EXPECT_EQ(editor->NameEdit().text(), QStringLiteral("Back pain"));
    EXPECT_EQ(editor->CommentEdit().toPlainText(), QStringLiteral("lumbar"));
    ASSERT_EQ(editor->Canvas(0).ItemCount(), 1);
    EXPECT_EQ(editor->Canvas(0).Item(0).ItemType(), GraphicType::AreaEllipse);
    // A name typed by the user must survive a second use of the same template; the template may
    // fill name and comment of a drawing just once.
    editor->NameEdit().setText(QStringLiteral("Mine"));
    editor->AddImages({m_acupuncture}, templateID);
    EXPECT_EQ(editor->NameEdit().text(), QStringLiteral("Mine"));
}

TEST_P(DrawEditTest, ATemplateHoldsEveryOpenImageWithItsObjects)
{
    auto source = NewEditor({m_front, m_acupuncture});
    ASSERT_EQ(source->ImageCount(), 2);
    // Lands on the acupuncture image, which was added last and is therefore current.
    Draw(*source, int(GraphicType::AreaEllipse), {{50, 50}, {120, 140}});
    source->SaveAsTemplate(QStringLiteral("Both sides"), QString());
    const std::unique_ptr<DataSet> templates = FacadeProxy::Call(Anna(), GetTemplateList, m_primary);
    ASSERT_EQ(templates->RecordCount(), 1);
    templates->First();
    const int templateID = templates->FieldByName(kTemplateID).AsInteger();

    auto editor = Editor(TViewState::vsNew);
    editor->AddImages({m_front, m_acupuncture}, templateID);
    ASSERT_EQ(editor->ImageCount(), 2);
    // The objects of both canvases are added up, so the test asks that the ellipse arrives exactly
    // once and does not depend on which image carries it.
    EXPECT_EQ(editor->Canvas(0).ItemCount() + editor->Canvas(1).ItemCount(), 1);
    auto [head, images, items] = FacadeProxy::Call(Anna(), GetTemplate, templateID);
    QList<int> imageIds;
    for (images->First(); !images->Eof(); images->Next()) {
        imageIds << images->FieldByName(kImageID).AsInteger();
        // fromData gives a null image for empty or unreadable bytes, so this proves that a picture
        // was stored and not just some value.
        EXPECT_FALSE(QImage::fromData(images->FieldByName(kThumbNail).AsBytes()).isNull()) << "a thumbnail of each image";
    }
    EXPECT_EQ(imageIds, (QList<int>{m_front, m_acupuncture}));
}

TEST_P(DrawEditTest, TheEditorIsShownWithItsToolsAndTheDrawing)
{
    auto editor = NewEditor({m_front});
    editor->resize(1000, 700);
    editor->show();
    Draw(*editor, int(GraphicType::FreePen), {{30, 60}, {60, 40}, {90, 70}, {120, 50}});
    Draw(*editor, int(GraphicType::FreeArea), {{110, 150}, {190, 160}, {180, 260}, {115, 250}});
    Draw(*editor, int(GraphicType::PenArrow), {{250, 400}, {200, 320}});
    editor->ChooseTool(TfrmDrawEdit::kSelectTag);
    // Layout and painting happen in the event loop; without this the grab could show a window that
    // is not laid out yet.
    QCoreApplication::processEvents();
    const QImage shot = editor->grab().toImage();
    ASSERT_TRUE(shot.save(QStringLiteral(QOR_SCREENSHOT_DIR "/drawing-editor.png")));
    // The canvas shows the body picture with the objects drawn on it.
    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    const QImage composed = canvas.Compose(false);
    // (150, 200) lies inside the freehand area, which spans about 110 to 190 by 150 to 260. The
    // second pixel, (10, 580), is far from every object and must still show the picture itself.
    EXPECT_NE(composed.pixel(150, 200), test::kBodySkin.rgb()) << "the area covers the body";
    EXPECT_EQ(composed.pixel(10, 580), test::kBodySkin.rgb());
}

TEST_P(DrawEditTest, TheEditorFitsTheCasebookOfASmallScreen)
{
    // A 1024 by 768 screen leaves the casebook's frames about 740 by 460 pixels.
    auto editor = NewEditor({m_acupuncture});
    editor->show();
    QCoreApplication::processEvents();
    // A widget's lower limit can come from its layout or from a size set on it, so the larger of
    // the two is tested in each direction.
    const QSize least = editor->minimumSizeHint().expandedTo(editor->minimumSize());
    EXPECT_LE(least.width(), 740);
    EXPECT_LE(least.height(), 460) << "the side panel's groups scroll instead";
    auto* tabs = editor->findChild<QTabWidget*>(QStringLiteral("pgcObjects"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_TRUE(tabs->isVisibleTo(editor.get()));
    const auto& scroller = Child<QScrollArea>(*editor, "scrSidePanel");
    // The panel scrolls when it is too high, but a panel wider than the viewport would lose its
    // right edge, so the width has to fit.
    EXPECT_LE(tabs->parentWidget()->width(), scroller.viewport()->width()) << "nothing is cut off at the right";
}

TEST_P(DrawEditTest, ThePickerDialogAddsTheChosenImagesAndItsCancelClosesAnEmptyDrawing)
{
    auto editor = Editor(TViewState::vsNew);
    QToolButton& add = Child<QToolButton>(*editor, "btnAdd");
    // Queued before the click because the dialog is modal: the click does not return until the
    // handler has closed it.
    test::OnNextModal<TfGetImageDialog>([](TfGetImageDialog& dialog) {
        QListWidget& images = dialog.Frame().Images();
        QListWidgetItem* front = images.findItems(QStringLiteral("Front"), Qt::MatchExactly).value(0);
        ASSERT_NE(front, nullptr);
        EXPECT_FALSE(dialog.OkButton().isEnabled());
        images.setCurrentItem(front);
        // A double click chooses the image and accepts the dialog at once, without the OK button.
        emit images.itemDoubleClicked(front);
    });
    add.click();
    ASSERT_EQ(editor->ImageCount(), 1);
    EXPECT_EQ(editor->Canvas(0).ImageID(), m_front);
    EXPECT_EQ(m_closed, 0);

    test::OnNextModal<TfGetImageDialog>([this](TfGetImageDialog& dialog) {
        EXPECT_TRUE(dialog.Frame().Images().findItems(QStringLiteral("Front"), Qt::MatchExactly).isEmpty());
        dialog.reject();
    });
    // Cancel has two meanings: it closes a drawing that has no image yet, and it changes nothing
    // when one is open. The counter therefore stays at 0 here and goes to 1 with the empty editor
    // below.
    add.click();
    EXPECT_EQ(m_closed, 0) << "a drawing with images stays open";

    auto empty = Editor(TViewState::vsNew);
    test::OnNextModal<TfGetImageDialog>([](TfGetImageDialog& dialog) { dialog.reject(); });
    Child<QToolButton>(*empty, "btnAdd").click();
    EXPECT_EQ(m_closed, 1);
}

TEST_P(DrawEditTest, PrintingAndSaveAsTakeTheCurrentImageWithItsObjects)
{
    auto editor = NewEditor({m_front});
    Draw(*editor, int(GraphicType::AreaRectangle), {{100, 100}, {200, 200}});
    editor->Print();
    // Print jobs are collected in m_printed, so the test can read the card's name and its main
    // row.
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("Draw_Card1"));
    EXPECT_EQ(m_printed[0].mainName, QStringLiteral("Image_Info"));
    ASSERT_EQ(m_printed[0].mainRows.size(), 1);
    EXPECT_EQ(m_printed[0].mainRows[0].value(QStringLiteral("ImageName")), QStringLiteral("Front"));

    // The folder and the files written to it are removed when the object goes out of scope.
    QTemporaryDir folder;
    // Every type the save dialog offers is written as that type.
    const struct {
        const char* fileName;
        int format;
    } types[] = {
        {"front.jpg", iffJpeg}, {"front.bmp", iffBmp}, {"front.gif", iffGif}, {"front.png", iffPng}, {"front.tiff", iffTiff}};
    for (const auto& type : types) {
        const QString fileName = folder.filePath(QString::fromLatin1(type.fileName));
        ASSERT_TRUE(editor->SaveImageAs(fileName)) << type.fileName;
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << type.fileName;
        // The reader gets the bytes and not the file name, so the format it reports comes from the
        // content. A BMP saved under the name front.gif would be caught.
        const ImageFileContent saved = ReadImageFile(file.readAll());
        EXPECT_EQ(saved.info.format, type.format) << type.fileName;
        ASSERT_EQ(saved.image.size(), QSize(300, 600)) << type.fileName;
        // The point is inside the rectangle from (100, 100) to (200, 200). The limit is 40 and not
        // 0 because JPEG is lossy and may shift black a little.
        EXPECT_LT(qGray(saved.image.pixel(150, 150)), 40) << type.fileName << ": the black area is in the file";
    }
    EXPECT_TRUE(m_dialogs.Calls().empty());
    // Up to here no dialog may have opened; the answer is for the unknown extension, which has to
    // give one message and return false.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(editor->SaveImageAs(folder.filePath(QStringLiteral("front.nosuchformat"))));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_TRUE(m_dialogs.Calls().front().text.startsWith(QStringLiteral("Unknown imageformat [")));

    editor->Pages().setCurrentIndex(0);
    editor->Print();
    EXPECT_EQ(m_printed.size(), 1) << "the drawing page prints nothing";
}

// Needs neither the database nor an editor, since PrepareSaveDialog is static, and so it stands
// outside the fixture and runs once.
TEST(DrawSaveDialogTest, TheFileNameTakesTheExtensionOfTheChosenType)
{
    QFileDialog dialog;
    // Qt's own dialog keeps its selected file and filter without being shown, which the checks
    // below read; a native one may not.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    TfrmDrawEdit::PrepareSaveDialog(dialog, QStringLiteral("Front"));
    // Asked anew on each call, as the name in the dialog changes with the filter.
    const auto fileName = [&dialog] { return QFileInfo(dialog.selectedFiles().value(0)).fileName(); };
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("JPEG (*.jpg *.jpeg)"));
    EXPECT_EQ(fileName(), QStringLiteral("Front.jpg"));
    const struct {
        const char* filter;
        const char* suffix;
    } cases[] = {{"PNG (*.png)", "png"},
                 {"Bitmap (*.bmp)", "bmp"},
                 {"GIF (*.gif)", "gif"},
                 {"JPEG (*.jpg *.jpeg)", "jpg"},
                 {"TIFF (*.tiff)", "tiff"}};
    for (const auto& entry : cases) {
        // Sent by hand in place of a user's choice in the filter list. JPEG comes fourth and not
        // first because it is the starting filter, so each case is a real change; of its two
        // patterns the first, jpg, gives the suffix.
        emit dialog.filterSelected(QString::fromLatin1(entry.filter));
        EXPECT_EQ(fileName(), QStringLiteral("Front.") + QLatin1String(entry.suffix)) << entry.filter;
        EXPECT_EQ(dialog.defaultSuffix(), QLatin1String(entry.suffix)) << entry.filter;
    }
}

TEST_P(DrawEditTest, PropertiesOpenTheInstalledDialogForTheSelectedObject)
{
    auto editor = NewEditor({m_front});
    QToolButton& properties = Child<QToolButton>(*editor, "btnProperties");
    // The hook is emptied before drawing, so that the update after the new object finds no dialog
    // and leaves the button disabled.
    DrawEditDialogs().properties = nullptr;
    Draw(*editor, int(GraphicType::AreaRectangle), {{100, 100}, {200, 200}});
    EXPECT_FALSE(properties.isEnabled()) << "no dialog is installed";
    DrawEditDialogs().properties = [](TDrawGraphic& object, TFrameDrawImage&) {
        object.SetColor(0xFF00FF00);
        return true;
    };
    // The hook outlives this test and an ASSERT leaves the function early; the guard clears it on
    // every way out.
    const auto uninstall = qScopeGuard([] { DrawEditDialogs().properties = nullptr; });
    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    canvas.ClearPreview();
    // Selecting the object makes the editor work out its button states again, now with a dialog
    // installed.
    canvas.SelectAt({150, 150});
    ASSERT_TRUE(properties.isEnabled());
    // Drawing has already set the mark, so it is cleared to make sure that the later check sees
    // the effect of the properties alone.
    editor->ClearModified();
    properties.click();
    EXPECT_EQ(canvas.Current()->Color(), 0xFF00FF00u);
    EXPECT_TRUE(editor->IsModified());
    // No object lies at (10, 10), so this drops the selection.
    canvas.SelectAt({10, 10});
    EXPECT_FALSE(properties.isEnabled());
}

TEST_P(DrawEditTest, TheObjectMenuOrdersUndoesAndDeletesTheSelectedObject)
{
    auto editor = NewEditor({m_front});
    Draw(*editor, int(GraphicType::AreaRectangle), {{100, 100}, {200, 200}});
    Draw(*editor, int(GraphicType::AreaRectangle), {{300, 300}, {400, 400}});
    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    canvas.ClearPreview();
    QMenu none;
    canvas.FillObjectMenu(none);
    EXPECT_TRUE(none.isEmpty()) << "no menu without a selected object";

    canvas.SelectAt({350, 350});
    TDrawGraphic* top = canvas.Current();
    ASSERT_NE(top, nullptr);
    QMenu menu;
    canvas.FillObjectMenu(menu);
    QStringList texts;
    for (QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(texts, (QStringList{"Send to back", "Move back", "Move forward", "Send to front", "-", "Undo", "Delete", "-",
                                  "Properties"}));
    // The cast in the last line gives both return statements the type QAction*, which a lambda
    // with a deduced return type requires.
    const auto action = [&menu](const char* text) {
        for (QAction* entry : menu.actions())
            if (entry->text() == QLatin1String(text))
                return entry;
        return static_cast<QAction*>(nullptr);
    };
    EXPECT_TRUE(action("Undo")->isEnabled()) << "the drawing can be undone";
    EXPECT_TRUE(action("Properties")->isEnabled()) << "an area has properties";

    action("Send to back")->trigger();
    // Compared by address: the object is moved within the canvas and not rebuilt, so the selection
    // and the pointers to it stay valid.
    EXPECT_EQ(&canvas.Item(0), top);
    action("Delete")->trigger();
    ASSERT_EQ(canvas.ItemCount(), 1);
    // After the deletion the pointer is used for its address alone and must not be followed.
    EXPECT_NE(&canvas.Item(0), top);
}

// Clicks "Properties" on the selected object and lets act fill the dialog and close it.
void EditProperties(TfrmDrawEdit& editor, std::function<void(TfDrawProperties&)> act)
{
    // The handler has to be in place before the click, which runs the dialog to its end. Callers
    // can therefore check the object right after this function returns.
    test::OnNextModal<TfDrawProperties>(std::move(act));
    editor.findChild<QToolButton*>(QStringLiteral("btnProperties"))->click();
}

TEST_P(DrawEditTest, PropertiesChangeAnAreasPainUndoablyAndCancelChangesNothing)
{
    auto editor = NewEditor({m_front});
    Draw(*editor, int(GraphicType::AreaRectangle), {{100, 100}, {200, 200}});
    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    canvas.ClearPreview();
    canvas.SelectAt({150, 150});
    // The same reference is read after undo and redo, so the undo step has to change the object in
    // place and must not replace it.
    auto& area = dynamic_cast<TDrawArea&>(*canvas.Current());
    const int undoSteps = canvas.UndoStack().count();

    // Builds a handler that fills the dialog and then accepts or rejects it. The values are
    // captured by copy, since the handler runs after enter has returned and its parameters are
    // gone.
    const auto enter = [](int painMin, int painMax, int painKindIndex, const QString& comment, bool accept) {
        return [=](TfDrawProperties& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Properties of Area"));
            auto* frame = qobject_cast<TFrameDrawPropertiesArea*>(dialog.Frame());
            ASSERT_NE(frame, nullptr);
            EXPECT_TRUE(frame->isEnabled());
            frame->SetPainValues(painMin, painMax);
            frame->findChild<QComboBox*>()->setCurrentIndex(painKindIndex);
            dialog.Comment().setPlainText(comment);
            accept ? dialog.accept() : dialog.reject();
        };
    };
    EditProperties(*editor, enter(3, 8, 2, QStringLiteral("cancelled"), false));
    // An area without pain data has -1 for both ends of the scale, kind 0 and no comment.
    EXPECT_EQ(std::tuple(area.PainMin(), area.PainMax(), area.PainKind(), area.Comment()), std::tuple(-1, -1, 0, QString()));
    EXPECT_EQ(canvas.UndoStack().count(), undoSteps) << "Cancel puts nothing on the undo stack";

    editor->ClearModified();
    EditProperties(*editor, enter(3, 8, 2, QStringLiteral("sharp"), true));
    // The stored kind need not equal the combo's index 2, so it is remembered for the redo check
    // and otherwise just required to differ from 0, the unset kind.
    const auto painKind = area.PainKind();
    EXPECT_EQ(std::tuple(area.PainMin(), area.PainMax(), area.Comment()), std::tuple(3, 8, QStringLiteral("sharp")));
    EXPECT_NE(painKind, 0);
    EXPECT_TRUE(editor->IsModified());
    area.BuildItem();
    EXPECT_TRUE(area.DisplayText().startsWith(QStringLiteral("Area#DRAW#VAS1: 3, VAS2: 8, ")))
        << area.DisplayText().toStdString();

    canvas.UndoStack().undo();
    // One undo must bring back the pain values, the kind and the comment together, so the dialog
    // may add no more than a single step.
    EXPECT_EQ(std::tuple(area.PainMin(), area.PainMax(), area.PainKind(), area.Comment()), std::tuple(-1, -1, 0, QString()));
    canvas.UndoStack().redo();
    EXPECT_EQ(std::tuple(area.PainMin(), area.PainMax(), area.PainKind(), area.Comment()),
              std::tuple(3, 8, painKind, QStringLiteral("sharp")));

    EditProperties(*editor, [](TfDrawProperties& dialog) { dialog.accept(); });
    // The count includes the step that was undone and redone, hence undoSteps + 1. Accepting
    // unchanged values must not add a second one.
    EXPECT_EQ(canvas.UndoStack().count(), undoSteps + 1) << "OK without a change adds no step";
}

TEST_P(DrawEditTest, PropertiesChangeANeedlesTreatmentUndoably)
{
    auto editor = NewEditor({m_acupuncture});
    Draw(*editor, int(GraphicType::Needle), {{155, 205}});
    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    ASSERT_EQ(canvas.ItemCount(), 1);
    auto& needle = dynamic_cast<TDrawNeedle&>(canvas.Item(0));
    editor->ChooseTool(TfrmDrawEdit::kSelectTag);
    // The tip lies at the edge of the needle's outline, so the middle of the outline is the surer
    // place to hit it.
    canvas.SelectAt(needle.Path().boundingRect().center());
    ASSERT_EQ(canvas.Current(), &needle);
    // A copy, not a reference, so that it keeps the old values while the dialog changes the
    // needle.
    const TNeedleTreatment before = needle.Treatment();

    EditProperties(*editor, [](TfDrawProperties& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Properties of Needle LI 4"));
        auto* frame = qobject_cast<TFrameDrawPropertiesNeedle*>(dialog.Frame());
        ASSERT_NE(frame, nullptr);
        // The numbers all differ from each other, so two fields swapped between dialog and object
        // would show.
        frame->Cun().setValue(2.5);
        frame->Minutes().setValue(25);
        frame->Stimuli().setCurrentIndex(2);
        frame->Placement().setCurrentIndex(3);
        frame->ManualCount().setValue(7);
        frame->HertzLow().setValue(4);
        frame->HertzHigh().setValue(90);
        frame->MilliAmpere().setValue(12);
        frame->HertzCombine().setChecked(true);
        dialog.accept();
    });
    const TNeedleTreatment after = needle.Treatment();
    EXPECT_EQ(after.cun, 2.5);
    EXPECT_EQ(std::tuple(after.minutes, after.manualCount, after.hertzLow, after.hertzHigh, after.milliAmpere,
                         after.combineHertz),
              std::tuple(25, 7, 4, 90, 12, true));
    EXPECT_NE(after.stimuli, before.stimuli);
    EXPECT_EQ(needle.PlacementSymbol(), QStringLiteral("<>"));
    canvas.UndoStack().undo();
    // The whole treatment is compared, which also covers stimuli and placement, for which the test
    // has no fixed expected value.
    EXPECT_EQ(needle.Treatment(), before);
    canvas.UndoStack().redo();
    EXPECT_EQ(needle.Treatment(), after);
}

TEST_P(DrawEditTest, TreatmentPropertiesShowTheObjectsValuesAndTakeTheChangedOnes)
{
    // One row for each kind: the dialog's title, a change to make in its frame and a piece of text
    // the object must show afterwards. The text is looked up as a part, so a row need not spell
    // out the whole display.
    const struct {
        GraphicType type;
        QString caption;
        std::function<void(QFrame&)> change;
        QString changedDisplay;
    } kinds[] = {
        {GraphicType::Tens, QStringLiteral("Properties of Tens"),
         [](QFrame& frame) {
             auto& tens = dynamic_cast<TFrameDrawPropertiesTens&>(frame);
             tens.Frequency().setValue(80);
             tens.Pulse().setValue(150);
             tens.Intensity().setValue(20);
             tens.Minutes().setValue(15);
         },
         QStringLiteral("Tens#DRAW#80 Hz, 150 µs, 20 mA, ")},
        {GraphicType::Ultra, QStringLiteral("Properties of Ultra"),
         [](QFrame& frame) { dynamic_cast<TFrameDrawPropertiesUltra&>(frame).Minutes().setValue(9); }, QStringLiteral(", 9 min")},
    };
    for (const auto& kind : kinds) {
        // Adds the kind to any failure message below, as the same lines run for each row.
        SCOPED_TRACE(kind.caption.toStdString());
        auto editor = NewEditor({m_front});
        Draw(*editor, int(kind.type), {{100, 100}});
        TFrameDrawImage& canvas = *editor->CurrentCanvas();
        ASSERT_EQ(canvas.ItemCount(), 1);
        TDrawGraphic& object = canvas.Item(0);
        editor->ChooseTool(TfrmDrawEdit::kSelectTag);
        canvas.SelectAt(object.Path().boundingRect().center());
        ASSERT_EQ(canvas.Current(), &object);
        const auto display = [&object] {
            object.BuildItem();
            return object.DisplayText();
        };
        const QString before = display();
        const int undoSteps = canvas.UndoStack().count();

        // The first visit accepts without touching a field. A frame that failed to load one of the
        // object's values would write its own default back here, and the display or the undo count
        // would change.
        EditProperties(*editor, [&](TfDrawProperties& dialog) {
            EXPECT_EQ(dialog.windowTitle(), kind.caption);
            dialog.accept();
        });
        EXPECT_EQ(display(), before) << "the frame shows the object's values as they are";
        EXPECT_EQ(canvas.UndoStack().count(), undoSteps);

        EditProperties(*editor, [&](TfDrawProperties& dialog) {
            ASSERT_NE(dialog.Frame(), nullptr);
            kind.change(*qobject_cast<QFrame*>(dialog.Frame()));
            dialog.accept();
        });
        EXPECT_TRUE(display().contains(kind.changedDisplay)) << display().toStdString();
        canvas.UndoStack().undo();
        EXPECT_EQ(display(), before);
    }
}

TEST_P(DrawEditTest, TheMagnifierOpensOverTheCurrentImage)
{
    auto editor = NewEditor({m_front});
    editor->resize(1000, 700);
    editor->show();
    QToolButton& button = Child<QToolButton>(*editor, "btnMagnifier");
    ASSERT_TRUE(button.isEnabled());
    button.click();
    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    const QList<TZVDrawMagnifier*> magnifiers = canvas.findChildren<TZVDrawMagnifier*>();
    ASSERT_EQ(magnifiers.size(), 1);
    EXPECT_TRUE(magnifiers.first()->isVisible());
    // The magnifier has to work on the full composed image and not on the part now visible in the
    // scroll area.
    EXPECT_EQ(magnifiers.first()->Source().size(), canvas.Compose(false).size());
    EXPECT_EQ(magnifiers.first()->ImageControl(), &canvas);
    editor->ChooseTool(int(GraphicType::FreePen));
    EXPECT_TRUE(canvas.findChildren<TZVDrawMagnifier*>().isEmpty()) << "a tool ends the magnifier";
}

TEST_P(DrawEditTest, TemplatesAreNotOfferedWithoutAdministration)
{
    // States the condition the test rests on: the session has no administration level. If the
    // fixture's default changed, this line would fail first.
    ASSERT_EQ(SessionFrameData().AdminLevel(), 0);
    auto editor = NewEditor({m_front});
    editor->resize(1000, 700);
    editor->show();
    QToolButton& templates = Child<QToolButton>(*editor, "btnTemplates");
    EXPECT_FALSE(templates.isVisible());
    EXPECT_FALSE(templates.isEnabled());
}

TEST_P(DrawEditTest, TheTemplateEditorSavesAndRenamesThroughTheEditor)
{
    auto editor = NewEditor({m_front});
    Draw(*editor, int(GraphicType::AreaEllipse), {{50, 50}, {120, 140}});
    // The hook is called directly, because the button that leads to it is disabled for this
    // session.
    ASSERT_TRUE(DrawEditDialogs().templates);
    // Add starts a new entry, so it comes before the fields are filled. Save writes the template,
    // so the reject that follows merely closes the dialog and takes nothing back.
    const auto add = [](TDrawTemplateEdit& dialog) {
        dialog.btnAddClick();
        dialog.NameEdit().setText(QStringLiteral("Knee"));
        dialog.CommentEdit().setPlainText(QStringLiteral("left"));
        dialog.btnSaveClick();
        dialog.reject();
    };
    test::OnNextModal<TDrawTemplateEdit>(add);
    DrawEditDialogs().templates(*editor);
    std::unique_ptr<DataSet> templates = FacadeProxy::Call(Anna(), GetTemplateList, m_primary);
    ASSERT_EQ(templates->RecordCount(), 1);
    templates->First();
    EXPECT_EQ(templates->FieldByName(kName).AsString(), QStringLiteral("Knee"));
    const int templateID = templates->FieldByName(kTemplateID).AsInteger();

    test::OnNextModal<TDrawTemplateEdit>([](TDrawTemplateEdit& dialog) {
        ASSERT_EQ(dialog.Templates().topLevelItemCount(), 1) << "the saved template is listed";
        dialog.Templates().setCurrentItem(dialog.Templates().topLevelItem(0));
        // Setting the current item in code is not a click, so the click handler is called by hand
        // to load the entry before renaming.
        dialog.lvTemplatesClick();
        dialog.btnRenameClick();
        dialog.NameEdit().setText(QStringLiteral("Right knee"));
        dialog.btnSaveClick();
        dialog.reject();
    });
    DrawEditDialogs().templates(*editor);
    templates = FacadeProxy::Call(Anna(), GetTemplateList, m_primary);
    ASSERT_EQ(templates->RecordCount(), 1);
    templates->First();
    EXPECT_EQ(templates->FieldByName(kName).AsString(), QStringLiteral("Right knee"));
    // The same id and still one row: renaming changes the stored template and does not save a copy
    // under the new name.
    EXPECT_EQ(templates->FieldByName(kTemplateID).AsInteger(), templateID);
}

TEST_P(DrawEditTest, SymbolsAreChosenFromTheActiveOnesDrawnAndTurnedByUpdate)
{
    // A white 20 by 10 picture with a black block inside. The sides differ, so a quarter turn can
    // be seen in the size alone.
    QImage square(20, 10, QImage::Format_ARGB32);
    square.fill(Qt::white);
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 18; ++x)
            square.setPixel(x, y, 0xFF000000);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    square.save(&buffer, "PNG");
    // Stored before the editor is made, so that the symbol is there when the editor fills its
    // combo.
    test::AddTestSymbol(Db(), QStringLiteral("Scar"), 1, png);
    auto editor = NewEditor({m_front});
    QComboBox& symbols = Child<QComboBox>(*editor, "cmbSymbols");
    ASSERT_EQ(symbols.count(), 1);
    EXPECT_TRUE(Child<QTabWidget>(*editor, "pgcObjects").isTabEnabled(0));
    EXPECT_EQ(Child<QLabel>(*editor, "lblSymbolSize").text(), QStringLiteral("20x10 pixels"));
    EXPECT_TRUE(editor->Tools().SymbolBW);
    EXPECT_TRUE(editor->Tools().SymbolTransparent);

    Child<QToolButton>(*editor, "imgSymbol").click();
    EXPECT_EQ(editor->Tools().Tool, int(GraphicType::Symbol));
    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    canvas.PressAt({50, 50});
    canvas.ReleaseAt({50, 50});
    ASSERT_EQ(canvas.ItemCount(), 1);
    auto& symbol = dynamic_cast<TDrawSymbol&>(canvas.Item(0));
    EXPECT_TRUE(symbol.HasPicture());
    // The outline runs from the first to the last pixel, so a 20 by 10 picture gives 19 by 9, and
    // 9 by 19 after the turn.
    EXPECT_EQ(symbol.Path().boundingRect().size(), QSizeF(19, 9));

    canvas.SelectAt({55, 55});
    ASSERT_EQ(canvas.Current(), &symbol);
    // Turns the preview in the side panel by a quarter, so its label changes from 20x10 to 10x20.
    // The selected symbol follows when Update is pressed.
    Child<QComboBox>(*editor, "cmbRotate").setCurrentIndex(1);
    EXPECT_EQ(Child<QLabel>(*editor, "lblSymbolSize").text(), QStringLiteral("10x20 pixels"));
    EXPECT_EQ(symbol.Rotate(), 0) << "the selection keeps its rotation until Update";
    Child<QToolButton>(*editor, "btnUpdateSymbol").click();
    EXPECT_EQ(symbol.Rotate(), 1);
    EXPECT_EQ(symbol.Path().boundingRect().size(), QSizeF(9, 19));
}

TEST_P(DrawEditTest, KeysOfTheSidePanelGoToTheTrackedObject)
{
    auto editor = NewEditor({m_front});
    Draw(*editor, int(GraphicType::AreaRectangle), {{100, 100}, {150, 150}});
    TFrameDrawImage& canvas = *editor->CurrentCanvas();
    QComboBox& width = Child<QComboBox>(*editor, "cmbPenWidth");
    const int widthIndex = width.currentIndex();
    canvas.SelectAt({120, 120});
    ASSERT_TRUE(canvas.Tracker().Visible());
    const QPointF before = canvas.Current()->StartPoint();
    // The key is sent to the combo, but with an object tracked it moves the object 3 pixels to the
    // right and the combo keeps its value.
    QTest::keyClick(&width, Qt::Key_Right);
    EXPECT_EQ(canvas.Current()->StartPoint(), before + QPointF(3, 0));
    EXPECT_EQ(width.currentIndex(), widthIndex);
    // Deletes the object, which also ends the tracking; from then on the same combo reacts to its
    // keys again.
    QTest::keyClick(&width, Qt::Key_Delete);
    EXPECT_EQ(canvas.ItemCount(), 0);
    // Without a tracked object the control takes its keys.
    QTest::keyClick(&width, Qt::Key_Down);
    EXPECT_EQ(width.currentIndex(), widthIndex + 1);
}

TEST_P(DrawEditTest, EditingADrawingSavesANewVersionWithEveryObject)
{
    auto editor = NewEditor({m_front});
    editor->NameEdit().setText(QStringLiteral("Hip"));
    Draw(*editor, int(GraphicType::PenRectangle), {{20, 20}, {80, 90}});
    ASSERT_TRUE(editor->Save());
    const std::unique_ptr<DataSet> list = FacadeProxy::Call(Anna(), GetDrawingList, kPatient, m_primary);
    list->First();
    const int dataRowID = list->FieldByName(kDataRowID).AsInteger();
    // Reads off the messages of the first save, so that the check after the second one expects a
    // single id.
    Posted(WM_DATAROW_CHANGED);

    auto edited = Editor(TViewState::vsEdit, dataRowID);
    EXPECT_EQ(edited->Version(), 1);
    Draw(*edited, int(GraphicType::AreaEllipse), {{120, 120}, {180, 200}});
    edited->CommentEdit().setPlainText(QStringLiteral("worse"));
    ASSERT_TRUE(edited->Save());
    EXPECT_EQ(Posted(WM_DATAROW_CHANGED), QList<qintptr>({dataRowID}));

    auto [drawing, images, items] = FacadeProxy::Call(Anna(), GetDrawing, dataRowID);
    drawing->First();
    EXPECT_EQ(drawing->FieldByName(kVersion).AsInteger(), 2);
    EXPECT_EQ(drawing->FieldByName(kName).AsString(), QStringLiteral("Hip"));
    EXPECT_EQ(drawing->FieldByName(kComment).AsString(), QStringLiteral("worse"));
    EXPECT_EQ(images->RecordCount(), 1);
    // Two lines with sort orders 0 and 1: the new version carries the old rectangle along with the
    // new ellipse and not just what was added.
    EXPECT_EQ(test::DrawColumn(*items, kSortOrder), QStringList({QStringLiteral("0"), QStringLiteral("1")}));
    auto reopened = Editor(TViewState::vsEdit, dataRowID);
    EXPECT_EQ(ObjectsOf(reopened->Canvas(0)), ObjectsOf(edited->Canvas(0)));
}

TEST_P(DrawEditTest, ObjectsAreRebuiltInTheirSortOrderWhateverOrderTheyAreStoredIn)
{
    auto editor = NewEditor({m_front});
    Draw(*editor, int(GraphicType::PenRectangle), {{20, 20}, {80, 90}});
    Draw(*editor, int(GraphicType::AreaEllipse), {{120, 120}, {180, 200}});
    ASSERT_TRUE(editor->Save());
    const QList<TShownObject> drawn = ObjectsOf(editor->Canvas(0));
    // Exactly two objects are needed, because the update below swaps sort orders 0 and 1 by
    // computing 1 minus the old value; a third line would get -1.
    ASSERT_EQ(drawn.size(), 2);
    const std::unique_ptr<DataSet> list = FacadeProxy::Call(Anna(), GetDrawingList, kPatient, m_primary);
    list->First();
    const int dataRowID = list->FieldByName(kDataRowID).AsInteger();
    // The first stored line now comes last.
    SqlQuery(Db(), QStringLiteral("UPDATE draw_items SET c_sortorder = 1 - c_sortorder")).Exec();

    auto reopened = Editor(TViewState::vsEdit, dataRowID);
    // The reversed order shows that the editor goes by the sort order and not by the order in
    // which the rows were stored.
    EXPECT_EQ(ObjectsOf(reopened->Canvas(0)), QList<TShownObject>({drawn.at(1), drawn.at(0)}));
}

TEST_P(DrawEditTest, ThePickerAcceptsNothingWhenEveryImageIsOpenAndNoTemplateExists)
{
    TFrameDrawSelectImage picker;
    QPushButton accept;
    picker.SetSource(m_module->Session(), m_primary);
    picker.SetAcceptButton(&accept);
    // A push button starts enabled. It is switched off here so that the checks below notice if the
    // picker turns it on with nothing to choose.
    accept.setEnabled(false);
    picker.LoadImageList();
    picker.LoadTemplateList();
    // ExcludedIDs gives access to the picker's own list, so this adds to it; the images shown
    // change with the next ShowAvailableImages.
    picker.ExcludedIDs() << m_front << m_acupuncture << m_broken;
    picker.ShowAvailableImages();
    EXPECT_EQ(picker.Images().count(), 0);
    EXPECT_FALSE(accept.isEnabled());
    picker.Pages().setCurrentIndex(1);
    EXPECT_EQ(picker.Templates().count(), 0);
    EXPECT_FALSE(accept.isEnabled());
    // The -1 for "no template focused" is the same value that AddImages takes for "no template".
    EXPECT_EQ(picker.FocusedTemplateID(), -1);
}

TEST_P(DrawEditTest, ThePickerShowsATemplateImageByItsStoredThumbnail)
{
    // Plain red does not look like the body picture of the image the template refers to, so the
    // pixel checked at the end tells which of the two was shown.
    QImage red(90, 90, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    // The template is written through the facade and not by an editor, since an editor would make
    // its own thumbnail. The rows are posted first and then saved together.
    auto [head, images, items] = FacadeProxy::Call(Anna(), NewTemplate);
    head->Append();
    head->FieldByName(kJournalTypeID).SetAsInteger(m_primary);
    head->FieldByName(kName).SetAsString(QStringLiteral("Red"));
    head->Post();
    images->Append();
    images->FieldByName(kImageID).SetAsInteger(m_front);
    images->FieldByName(kThumbNail).SetAsBytes(png);
    images->Post();
    FacadeProxy::Call(Anna(), SaveTemplate, *head, *images, *items);

    TFrameDrawSelectImage picker;
    QPushButton accept;
    picker.SetSource(m_module->Session(), m_primary);
    picker.SetAcceptButton(&accept);
    picker.LoadImageList();
    picker.LoadTemplateList();
    picker.ShowAvailableImages();
    const QList<QLabel*> thumbnails = picker.Thumbnails();
    ASSERT_EQ(thumbnails.size(), 1);
    // The middle of the 90 by 90 thumbnail.
    EXPECT_EQ(thumbnails[0]->pixmap().toImage().pixelColor(45, 45), QColor(Qt::red));
}

TEST_P(DrawEditTest, TheToolsAreStoredAsTheUserAskedToRememberThem)
{
    for (const bool remember : {true, false}) {
        // A new store for each pass, so nothing kept by the first pass can be found by the second.
        TRegItem item;
        TZVDrawSettings(&item).SetRememberSettings(remember);
        auto editor = NewEditor({m_front});
        editor->LoadUserSettings(item);
        editor->Tools().PenWidth = 16;
        editor->Tools().FontName.clear();
        editor->Tools().SymbolRotate = 2;
        editor->Tools().ArrowDirection = 3;
        editor->SaveUserSettings(item);
        const TZVDrawSettings stored(&item);
        // Symbol rotation and arrow direction are stored in both passes; the user's choice does
        // not affect them.
        EXPECT_EQ(stored.GetDefSymbolRotate(), 2) << remember;
        EXPECT_EQ(stored.GetDefAcuArrowDirection(), 3) << remember;
        // The pen width is stored on request. Otherwise the new 16 is dropped and reading gives 4.
        EXPECT_EQ(stored.GetDefPenWidth(), remember ? 16 : 4) << remember;
        // Looks for the entry itself, because the getter below answers Arial in both passes and
        // could not show whether anything was written.
        EXPECT_EQ(item.Find(QStringLiteral("DefFontName")) != nullptr, remember);
        EXPECT_EQ(stored.GetDefFontName(), QStringLiteral("Arial")) << "an empty name is stored as Arial";
    }
}

// The font list puts the fonts chosen last on top, as the settings page does, and keeps them with
// the drawing settings for the next editor.
TEST_P(DrawEditTest, TheFontsChosenLastStandOnTopOfTheFontListAndAreKept)
{
    TRegItem item;
    auto editor = NewEditor({m_front});
    editor->LoadUserSettings(item);
    auto& fonts = Child<TDrawFontNameCombo>(*editor, "cmbFontName");
    // With one font the last entry would already be on top, and moving it there would prove
    // nothing.
    ASSERT_GE(fonts.count(), 2);
    const int last = fonts.count() - 1;
    const QString chosen = fonts.itemText(last);
    fonts.setCurrentIndex(last);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so it is sent by
    // hand to let the list note the font as chosen.
    emit fonts.activated(last);
    EXPECT_EQ(fonts.itemText(0), chosen);
    EXPECT_EQ(editor->Tools().FontName, chosen);
    editor->SaveUserSettings(item);
    EXPECT_EQ(TZVDrawSettings(&item).GetRecentFonts(), QStringList{chosen});

    // A second editor with the same store must start with that font on top, which shows that the
    // order comes from the settings and not from the first combo.
    auto again = NewEditor({m_front});
    again->LoadUserSettings(item);
    EXPECT_EQ(Child<TDrawFontNameCombo>(*again, "cmbFontName").itemText(0), chosen);
}

// Without this line the TEST_P cases would have no parameters to run with. The name function puts
// the backend into each test's name.
INSTANTIATE_TEST_SUITE_P(Backends, DrawEditTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
