/*
 * Drives the read-only drawing view through real rows: a fixture stores test images and a drawing,
 * opens the view for the row id, and each test then works the tree, the tool buttons or a canvas
 * and checks what changed. The tree decides which part shows, and the canvases are numbered as the
 * image nodes under the root, so child 1 belongs to ImageFrame(1). Tests select a node before they
 * click a button, because the magnifier and large needles buttons depend on the current node and
 * the properties button on the selected object. Printing, messages and dialogs are caught by the
 * fixture or by hooks set beforehand.
 */
#include "BusMessages.h"
#include "DataRowLinks.h"
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DrawCasebookTest.h"
#include "DrawMagnifier.h"
#include "DrawProperties.h"
#include "ModalDialogs.h"
#include "DrawSettings.h"
#include "DrawViewPreview.h"
#include "Draw_View.h"
#include "FacadeProxy.h"
#include "FrameDrawImage.h"
#include "frmNotatInfo.h"

#include <QBuffer>
#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;

// The tests rely on this area covering the point (30, 30) and leaving (150, 280) free. Its pain
// range of 2 to 8 is what the properties dialog must show.
const QString kArea = QStringLiteral(
    "<DrawItem DrawVersion=\"1\" ItemType=\"6\"><Graphic Color=\"$80FF0000\" Points=\"00A00A03C03C\">"
    "<Area DrawType=\"6\" Pattern=\"0\" PainMin=\"2\" PainMax=\"8\" PainKind=\"6\"/></Graphic></DrawItem>");
const QString kNeedle = QStringLiteral("<DrawItem DrawVersion=\"0\" ItemType=\"20\"><Graphic Color=\"$FF00FFFF\" "
                                       "PointsB64=\"\"><Needle Meridian=\"LI\" Point=\"0\" Cun=\"1,5\"/></Graphic></DrawItem>");

// Gives a plain picture with an ellipse outline as PNG bytes. With the default size of 200 by 300
// the ellipse is 67 by 100 with its corner at (40, 40).
QByteArray Png(const QColor& color, QSize size = {200, 300})
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(color);
    // The painter is a temporary, so it is destroyed at the end of this statement and has let go
    // of the picture before it is saved.
    QPainter(&picture).drawEllipse(QRect(QPoint(40, 40), size / 3));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// Each test starts with three stored images and no drawing; it saves the drawing it needs and
// opens the view on the returned id.
class DrawViewTest : public test::DrawCasebookTest {
protected:
    void SetUp() override
    {
        DrawCasebookTest::SetUp();
        // A skip in the base SetUp ends only that function, so without this check the images would
        // be added to a database that was not set up.
        if (IsSkipped())
            return;
        RegisterDrawViewFrame();
        m_front = test::AddTestImage(Db(), QStringLiteral("Front"), Png(QColor(0xF6, 0xE3, 0xD4)));
        // The acupuncture type is what sets this image apart from Front: only its node enables the
        // large needles box.
        m_back = test::AddTestImage(Db(), QStringLiteral("Back"), Png(QColor(0xE0, 0xE8, 0xF0)), {}, kAcupunctureImageType);
        // No picture bytes are given, which makes this the image whose loading fails.
        m_broken = test::AddTestImage(Db(), QStringLiteral("Broken"));
    }

    // Saves a new drawing for the fixture's patient and returns its row id, the value OpenView
    // takes. Each item names its image by id, so that id should also stand in the images list.
    int SaveDrawing(const QList<int>& images, const QList<test::TestDrawItem>& items,
                    const QString& name = QStringLiteral("Shoulder"))
    {
        DrawingSet set = test::NewTestDrawing(Anna(), kPatient, m_primary, name, images, items);
        return test::SaveTestDrawing(Anna(), set);
    }

    // Front: an area and a pen; Back: two needles.
    int TwoImageDrawing()
    {
        // The item texts read kind, then #DRAW#, then detail. The second area has no text and so
        // counts as an item on the canvas but gives no line in the preview or the printout. The
        // needles are stored with LI 4 before Free, against the alphabet, so that sorted output
        // can be told from item order.
        return SaveDrawing({m_front, m_back},
                           {{m_front, kArea, QStringLiteral("Area#DRAW#VAS1: 2, VAS2: 8, Stabbing"), QStringLiteral("night")},
                            {m_front, kArea, QString()},
                            {m_back, kNeedle, QStringLiteral("Needle#DRAW#LI 4, 1.5 cun")},
                            {m_back, kNeedle, QStringLiteral("Needle#DRAW#Free, 1.5 cun")}});
    }

    // The view the module makes for mcView, initialized as its container does.
    TfrmDrawView* OpenView(int id)
    {
        // The result can be null, so each caller asserts on it before use; InitializeFrame is run
        // only on a view that was made.
        auto* view = Open<TfrmDrawView>(TModuleCommand::mcView, TViewState::vsView, id);
        if (view)
            view->InitializeFrame();
        return view;
    }

    // Lists the names depth first, the root before its children, so the drawing's name comes first
    // and the images follow in tree order.
    static QStringList NodeNames(const QTreeWidget& tree)
    {
        QStringList names;
        // The iterator takes only a non-const tree, hence the cast; the loop just reads.
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it)
            names << (*it)->text(TfrmDrawView::colName);
        return names;
    }

    int m_front = 0;
    int m_back = 0;
    int m_broken = 0;
};

// Walks the selection through root, both images and back to the root, checking at each stop which
// part is visible and which buttons are enabled.
TEST_P(DrawViewTest, TheTreeHoldsTheDrawingAndItsImagesAndEachNodeShowsItsPart)
{
    const int id = TwoImageDrawing();
    TfrmDrawView* view = OpenView(id);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Caption(), QStringLiteral("View Draw"));
    EXPECT_EQ(NodeNames(view->Tree()),
              QStringList({QStringLiteral("Shoulder"), QStringLiteral("Front"), QStringLiteral("Back")}));
    EXPECT_EQ(view->ShownPart(), &view->Preview()) << "the root node shows the preview";
    ASSERT_NE(view->ImageFrame(1), nullptr);
    EXPECT_EQ(view->ImageFrame(0)->ItemCount(), 2);
    EXPECT_EQ(view->ImageFrame(1)->ItemCount(), 2);
    EXPECT_TRUE(view->ImageFrame(0)->ReadOnly());
    EXPECT_TRUE(view->ImageFrame(0)->objectName().startsWith(QStringLiteral("ViewDrawImage")));

    auto* magnifier = view->findChild<QToolButton*>(QStringLiteral("btnMagnifier"));
    auto* largeNeedles = view->findChild<QCheckBox*>(QStringLiteral("cbLargeNeedles"));
    EXPECT_FALSE(magnifier->isEnabled());
    QTreeWidgetItem* root = view->Tree().topLevelItem(0);
    const struct {
        int child;
        // Child 0 is Front, an ordinary image, and child 1 is Back with the acupuncture type, so
        // only the second expects the large needles box to be enabled.
        bool largeNeedles;
    } nodes[] = {{0, false}, {1, true}};
    for (const auto& node : nodes) {
        view->Tree().setCurrentItem(root->child(node.child));
        EXPECT_EQ(view->ShownPart(), view->ImageFrame(node.child)) << node.child;
        EXPECT_TRUE(view->Preview().isHidden());
        EXPECT_TRUE(magnifier->isEnabled());
        EXPECT_EQ(largeNeedles->isEnabled(), node.largeNeedles) << "only an acupuncture image";
    }
    // The loop ended on child 1, so the canvas of child 0 must have been hidden again.
    EXPECT_TRUE(view->ImageFrame(0)->isHidden()) << "one part at a time";
    view->Tree().setCurrentItem(root->child(0));
    auto* properties = view->findChild<QToolButton*>(QStringLiteral("btnProperties"));
    const struct {
        QPointF at;
        // The first click hits the area and selects it; the second lands on bare picture and must
        // clear that selection, which disables the button again.
        bool enabled;
    } clicks[] = {{{30, 30}, true}, {{150, 280}, false}};
    for (const auto& click : clicks) {
        view->ImageFrame(0)->PressAt(click.at);
        view->ImageFrame(0)->ReleaseAt(click.at);
        EXPECT_EQ(properties->isEnabled(), click.enabled) << "the area selected: " << click.enabled;
    }
    view->Tree().setCurrentItem(root->child(1));
    EXPECT_FALSE(properties->isEnabled()) << "another node";
    view->Tree().setCurrentItem(root);
    EXPECT_FALSE(magnifier->isEnabled());
    EXPECT_FALSE(largeNeedles->isEnabled());
}

TEST_P(DrawViewTest, AClickOnAnImageOnlySelectsAndLargeNeedlesRedrawTheNeedles)
{
    TfrmDrawView* view = OpenView(TwoImageDrawing());
    ASSERT_NE(view, nullptr);
    // Entering the frame is what the test relies on to have the selection tool active before the
    // canvas gets mouse input.
    view->FrameEntered();
    EXPECT_EQ(view->Tools().Tool, kSelectionTool);
    view->Tree().setCurrentItem(view->Tree().topLevelItem(0)->child(1));
    TFrameDrawImage& canvas = *view->ImageFrame(1);
    // A drag of 30 by 30 pixels would be enough to draw something with a drawing tool. Here the
    // count must stay at the two stored needles.
    canvas.PressAt({150, 250});
    canvas.MoveTo({180, 280});
    canvas.ReleaseAt({180, 280});
    EXPECT_EQ(canvas.ItemCount(), 2) << "no object is created";

    const QImage small = canvas.Compose(false);
    auto* largeNeedles = view->findChild<QCheckBox*>(QStringLiteral("cbLargeNeedles"));
    // A click on a disabled box does nothing in Qt, so the Back node has to be current by now. The
    // picture was composed before the click to have something to compare with.
    largeNeedles->click();
    EXPECT_TRUE(view->Tools().LargeNeedles);
    EXPECT_NE(canvas.Compose(false), small) << "large needles are drawn otherwise";
}

// Checks that size and zoom come from the settings and that the lens starts over the middle of the
// visible image.
TEST_P(DrawViewTest, TheMagnifierOpensOverTheFocusedImageAsTheSettingsSay)
{
    TZVDrawSettings settings(GetDrawSettingsRoot(*m_session.Settings()));
    // The settings are written before the view is opened and the lens made, so both find the new
    // values.
    settings.SetDefMagnifySize(210);
    settings.SetDefMagnifyZoom(3);
    TfrmDrawView* view = OpenView(TwoImageDrawing());
    ASSERT_NE(view, nullptr);
    view->resize(900, 650);
    // The view is sized and shown so that the canvas has a real viewport, whose centre is compared
    // below.
    view->show();
    view->Tree().setCurrentItem(view->Tree().topLevelItem(0)->child(0));
    view->findChild<QToolButton*>(QStringLiteral("btnMagnifier"))->click();
    TZVDrawMagnifier* magnifier = view->Magnifier();
    ASSERT_NE(magnifier, nullptr);
    EXPECT_EQ(magnifier->size(), QSize(210, 210));
    EXPECT_EQ(magnifier->Zoom(), 3.0f);
    // The source is the lens size divided by the zoom: 210 / 3 = 70 scene units each way.
    EXPECT_EQ(magnifier->SourceRect().size(), QSizeF(70, 70));
    TFrameDrawImage& canvas = *view->ImageFrame(0);
    const QPointF middle = canvas.mapToScene(canvas.viewport()->rect().center());
    EXPECT_NEAR(magnifier->SourceRect().center().x(), middle.x(), 2.0) << "centred over the image";
    EXPECT_NEAR(magnifier->SourceRect().center().y(), middle.y(), 2.0);
    EXPECT_EQ(magnifier->Source().size(), canvas.Compose(false).size());

    view->findChild<QToolButton*>(QStringLiteral("btnMagnifier"))->click();
    // No event loop runs in the test, so objects marked with deleteLater would still be found as
    // children. Sending the deferred deletes first makes the count show only living magnifiers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->findChildren<TZVDrawMagnifier*>().size(), 1) << "one magnifier at a time";
}

// Changes values in the open dialog and accepts it, the strongest attempt to get an edit through,
// then checks that the object and the undo stack are untouched.
TEST_P(DrawViewTest, PropertiesShowTheSelectedObjectReadOnlyAndChangeNothing)
{
    TfrmDrawView* view = OpenView(TwoImageDrawing());
    ASSERT_NE(view, nullptr);
    view->Tree().setCurrentItem(view->Tree().topLevelItem(0)->child(0));
    TFrameDrawImage& canvas = *view->ImageFrame(0);
    canvas.PressAt({30, 30});
    canvas.ReleaseAt({30, 30});
    auto* area = dynamic_cast<TDrawArea*>(canvas.Current());
    ASSERT_NE(area, nullptr);
    // The comment is set on the object itself, not through a dialog, so the dialog can only have
    // it from the selected object.
    area->SetComment(QStringLiteral("evening"));
    auto* properties = view->findChild<QToolButton*>(QStringLiteral("btnProperties"));
    ASSERT_TRUE(properties->isEnabled());
    // The handler is set before the click because the dialog is opened and answered while the
    // click is being handled.
    test::OnNextModal<TfDrawProperties>([](TfDrawProperties& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Properties of Area"));
        auto* frame = qobject_cast<TFrameDrawPropertiesArea*>(dialog.Frame());
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->isEnabled());
        EXPECT_EQ(std::pair(frame->PainMin(), frame->PainMax()), std::pair(2, 8));
        EXPECT_EQ(dialog.Comment().toPlainText(), QStringLiteral("evening"));
        // Disabling a widget stops user input but not calls from code, so these setters still
        // work. The area must keep 2 and 8 although the dialog is accepted with 5 and 6.
        frame->SetPainValues(5, 6);
        dialog.Comment().setPlainText(QStringLiteral("changed"));
        dialog.accept();
    });
    properties->click();
    EXPECT_EQ(std::tuple(area->PainMin(), area->PainMax(), area->Comment()), std::tuple(2, 8, QStringLiteral("evening")));
    EXPECT_EQ(canvas.UndoStack().count(), 0);
}

TEST_P(DrawViewTest, TheObjectMenuOfTheViewOffersOnlyTheProperties)
{
    TfrmDrawView* view = OpenView(TwoImageDrawing());
    ASSERT_NE(view, nullptr);
    view->Tree().setCurrentItem(view->Tree().topLevelItem(0)->child(0));
    TFrameDrawImage& canvas = *view->ImageFrame(0);
    canvas.SelectAt({30, 30});
    ASSERT_NE(canvas.Current(), nullptr);
    QMenu menu;
    // The canvas fills the menu for its current object, so the selection has to come first.
    // Disabled entries may be present; the test compares only the enabled ones.
    canvas.FillObjectMenu(menu);
    QStringList enabled;
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && action->isEnabled())
            enabled << action->text();
    EXPECT_EQ(enabled, QStringList{QStringLiteral("Properties")}) << "nothing changes a shown drawing";
    bool shown = false;
    test::OnNextModal<TfDrawProperties>([&shown](TfDrawProperties& dialog) {
        shown = true;
        dialog.reject();
    });
    // Properties is expected as the last entry. The flag proves that the trigger opened the
    // dialog, since checks inside a handler that never runs could not fail.
    menu.actions().constLast()->trigger();
    EXPECT_TRUE(shown);
}

TEST_P(DrawViewTest, APictureThatDoesNotDecodeIsReportedAndTheOtherImagesStillLoad)
{
    const int id = SaveDrawing({m_broken, m_front}, {{m_front, kArea, QStringLiteral("Area#DRAW#VAS1: 2")}});
    // The answer is queued before the view is opened, because the message appears during loading
    // and would otherwise have no reply.
    m_dialogs.AnswerMessage(mrOk);
    TfrmDrawView* view = OpenView(id);
    ASSERT_NE(view, nullptr);
    // Exactly one message is expected for two images, so Front loaded without a complaint. The
    // failed image keeps its place as ImageFrame(0), and Front stays at index 1 with its item.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("Error loading image: could not load image"));
    EXPECT_EQ(view->ImageFrame(0)->ItemCount(), 0);
    EXPECT_EQ(view->ImageFrame(1)->ItemCount(), 1);
}

// Checks the preview in three steps: the lines built from the rows, the fragment with its links,
// and the jump from a link to the image node.
TEST_P(DrawViewTest, ThePreviewTableListsEachImagesSortedLinesAndItsLinksFocusTheImage)
{
    TfrmDrawView* view = OpenView(TwoImageDrawing());
    ASSERT_NE(view, nullptr);
    TDrawingRows rows = m_module->LoadDrawing(view->DataRowID());
    const TDrawViewLines back = DrawViewLines(*rows.items, m_back);
    EXPECT_EQ(back.kinds, QStringList({QStringLiteral("Needle"), QStringLiteral("Needle")}));
    // Free sorts before LI 4, the reverse of the stored order. Kinds and details are parallel
    // lists, so entry 0 of one belongs to entry 0 of the other.
    EXPECT_EQ(back.details, QStringList({QStringLiteral("Free, 1.5 cun"), QStringLiteral("LI 4, 1.5 cun")}));
    EXPECT_EQ(DrawViewLines(*rows.items, m_front).details, QStringList({QStringLiteral("VAS1: 2, VAS2: 8, Stabbing")}))
        << "an item without a display line is left out";

    QTextDocument document;
    QTextCursor(&document).insertFragment(BuildDrawViewThumbnails(*rows.images, *rows.items));
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("LI 4, 1.5 cun")));
    // The link is looked for in the HTML because plain text drops link targets.
    EXPECT_TRUE(document.toHtml().contains(DrawViewImageLink(1)));
    // Index 3 must survive the way into a link and back. A link with no number after its prefix
    // and a link of another kind both give -1.
    for (const auto& [link, index] : {std::pair{DrawViewImageLink(3), 3}, std::pair{QStringLiteral("drawimage:x"), -1},
                                      std::pair{QStringLiteral("qorlink:0"), -1}})
        EXPECT_EQ(DrawViewImageIndex(link), index) << link.toStdString();

    auto* browser = view->Preview().findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    // Emitting the signal stands for a click on the link. Index 1 must select the second image
    // node, and the tree selection then brings up its canvas.
    emit browser->anchorClicked(QUrl(DrawViewImageLink(1)));
    EXPECT_EQ(view->Tree().currentItem(), view->Tree().topLevelItem(0)->child(1));
    EXPECT_EQ(view->ShownPart(), view->ImageFrame(1));
}

// Guards the layout at a modest window size: a long drawing name must fit its column, and no
// detail may wrap, or the lines would no longer stand level with their kinds.
TEST_P(DrawViewTest, TheTreeShowsWholeNamesAndEachPreviewLineStaysBesideItsKind)
{
    const QString name = QStringLiteral("Neck and shoulder pain after a fall");
    QList<test::TestDrawItem> needles;
    for (const char* point : {"GB 20", "LI 15", "LI 4"})
        needles.append({m_back, kNeedle, QStringLiteral("Needle#DRAW#%1, Manual, 30 min.").arg(QLatin1String(point))});
    TfrmDrawView* view = OpenView(SaveDrawing({m_back}, needles, name));
    ASSERT_NE(view, nullptr);
    view->resize(740, 520);
    view->show();
    // Lets pending resize and layout events run, so that the widths measured below are those of
    // the shown window.
    QCoreApplication::processEvents();

    const QTreeWidget& tree = view->Tree();
    EXPECT_GE(tree.columnWidth(TfrmDrawView::colName), tree.fontMetrics().horizontalAdvance(name));

    auto* browser = view->Preview().findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    QTextDocument& document = *browser->document();
    // Asking for the size makes the text layout finish. Without it blocks might not be laid out
    // yet and their line counts would mean nothing.
    document.documentLayout()->documentSize();
    int details = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().endsWith(QStringLiteral("min."))) {
            ++details;
            EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString() << " wraps away from its kind";
        }
    // The loop checks only blocks that end in "min.", so this count makes sure it found all three
    // needles and did not pass by finding none.
    EXPECT_EQ(details, 3);
}

// The printout has one main row for each image and a separate header row for the drawing.
TEST_P(DrawViewTest, PrintingGivesEachImageItsOwnLinesByKind)
{
    TfrmDrawView* view = OpenView(TwoImageDrawing());
    ASSERT_NE(view, nullptr);
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    const test::TPrintedReport& report = m_printed.first();
    EXPECT_EQ(report.name, QStringLiteral("Draw_Card2"));
    EXPECT_EQ(report.mainName, QStringLiteral("Image_Info"));
    ASSERT_EQ(report.mainRows.size(), 2);
    const auto& front = report.mainRows[0];
    const auto& back = report.mainRows[1];
    EXPECT_EQ(front.value(QStringLiteral("ImageName")), QStringLiteral("Front"));
    EXPECT_EQ(front.value(QStringLiteral("DrawItem")), QStringLiteral("Area: VAS1: 2, VAS2: 8, Stabbing"));
    EXPECT_EQ(front.value(QStringLiteral("Painareas")), QStringLiteral("VAS1: 2, VAS2: 8, Stabbing"));
    EXPECT_EQ(front.value(QStringLiteral("Needles")), QString());
    // DrawItem joins kind and detail and is sorted, so Free comes first. The Needles field below
    // holds the bare details in stored order, and each of the two kind fields stays empty for an
    // image without such items.
    EXPECT_EQ(back.value(QStringLiteral("DrawItem")), QStringLiteral("Needle: Free, 1.5 cun\nNeedle: LI 4, 1.5 cun"));
    EXPECT_EQ(back.value(QStringLiteral("Needles")), QStringLiteral("LI 4, 1.5 cun\nFree, 1.5 cun")) << "in item order";
    EXPECT_EQ(back.value(QStringLiteral("Painareas")), QString());
    EXPECT_FALSE(back.value(QStringLiteral("Image")).isEmpty()) << "the composed picture";
    const auto header = report.extraRows.value(QStringLiteral("Header_Info"));
    ASSERT_EQ(header.size(), 1);
    EXPECT_EQ(header.first().value(QStringLiteral("DrawingName")), QStringLiteral("Shoulder"));
}

// With no images the report still gets one main row, with an empty name, and the header keeps its
// single row.
TEST_P(DrawViewTest, ADrawingWithoutImagesPrintsOneEmptyImageRecordWithTheHeader)
{
    TfrmDrawView* view = OpenView(SaveDrawing({}, {}));
    ASSERT_NE(view, nullptr);
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    ASSERT_EQ(m_printed.first().mainRows.size(), 1);
    EXPECT_EQ(m_printed.first().mainRows.first().value(QStringLiteral("ImageName")), QString());
    EXPECT_EQ(m_printed.first().extraRows.value(QStringLiteral("Header_Info")).size(), 1);
}

TEST_P(DrawViewTest, SigningSignsTheVersionShownAnnouncesItAndCloses)
{
    const int id = TwoImageDrawing();
    TfrmDrawView* view = OpenView(id);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Version(), 1);
    view->findChild<QToolButton*>(QStringLiteral("btnSign"))->click();
    // Exactly one message is expected, and it carries the row id.
    EXPECT_EQ(Posted(WM_DATAROW_SIGNED), QList<qintptr>({id}));
    // The row is loaded again, so the signature is checked in what was stored and not in what the
    // view holds.
    TDrawingRows rows = m_module->LoadDrawing(id);
    rows.drawing->First();
    EXPECT_FALSE(rows.drawing->FieldByName(QStringLiteral("SignedBy")).IsNull());
}

// Stores two versions that differ in name and in image count, then switches from the newer to the
// older and checks that everything shown follows.
TEST_P(DrawViewTest, PickingAnOlderVersionShowsItsImagesAndItsLink)
{
    const int id = SaveDrawing({m_front}, {{m_front, kArea, QStringLiteral("Area#DRAW#VAS1: 2")}});
    // Editing loaded rows and saving them gives version 2: the name becomes Knee and Back is
    // added, while version 1 keeps Shoulder with Front alone.
    TDrawingRows rows = m_module->LoadDrawing(id);
    rows.drawing->First();
    rows.drawing->Edit();
    rows.drawing->FieldByName(kName).SetAsString(QStringLiteral("Knee"));
    rows.drawing->Post();
    rows.images->Append();
    rows.images->FieldByName(kImageID).SetAsInteger(m_back);
    rows.images->Post();
    m_module->SaveDrawing(rows);

    TfrmDrawView* view = OpenView(id);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Version(), 2);
    EXPECT_EQ(NodeNames(view->Tree()), QStringList({QStringLiteral("Knee"), QStringLiteral("Front"), QStringLiteral("Back")}));
    EXPECT_TRUE(view->CanCopyLink());
    QMenu* versions = view->findChild<QToolButton*>(QStringLiteral("btnVersions"))->menu();
    // The menu's entries are read only after this signal, which Qt would send by itself if the
    // menu were popped up.
    emit versions->aboutToShow();
    ASSERT_EQ(versions->actions().size(), 2);
    // The newest version is listed first, so entry 1 is version 1. Do not keep canvas pointers
    // across this call, since the canvases are replaced.
    versions->actions()[1]->trigger();
    EXPECT_EQ(view->Version(), 1);
    EXPECT_EQ(NodeNames(view->Tree()), QStringList({QStringLiteral("Shoulder"), QStringLiteral("Front")}));
    EXPECT_EQ(view->ImageFrame(0)->ItemCount(), 1);
    EXPECT_EQ(view->ImageFrame(1), nullptr) << "the canvases of the newer version are gone";
    EXPECT_FALSE(view->CanCopyLink()) << "only while the newest version shows";
    TZVDataRowLinkList links;
    view->GetDataRowLinks(links, 0);
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0).DataRowID, id);
    // The link names the version on show, 1, and not the newest, 2.
    EXPECT_EQ(links.GetLink(0).Version, 1);
}

// Saves a picture of the whole view, then checks the composed image by its pixels.
TEST_P(DrawViewTest, TheViewLooksAsTheCanvasDraws)
{
    TfrmDrawView* view = OpenView(TwoImageDrawing());
    ASSERT_NE(view, nullptr);
    view->resize(900, 650);
    view->Tree().setCurrentItem(view->Tree().topLevelItem(0)->child(0));
    const QImage shot = view->grab().toImage();
    EXPECT_TRUE(shot.save(QStringLiteral(QOR_SCREENSHOT_DIR "/draw_view.png")));
    const QImage composed = view->ImageFrame(0)->Compose(false);
    // The composed image has the size of the stored picture, whatever the size of the window.
    EXPECT_EQ(composed.size(), QSize(200, 300));
    // Counts pixels whose red exceeds green by more than 60. Front's background has red 246 and
    // green 227, a difference of 19, so it never counts, and neither does the black ellipse.
    // QRect's bottom and right are inclusive, hence the <= in both loops.
    const auto reddish = [&composed](const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += qRed(composed.pixel(x, y)) > qGreen(composed.pixel(x, y)) + 60;
        return count;
    };
    EXPECT_GT(reddish(QRect(10, 10, 50, 50)), 0) << "the hatched area over the picture";
    // This square lies clear of the area and must have no red pixel, which shows that the colour
    // is not spread over the whole picture.
    EXPECT_EQ(reddish(QRect(100, 150, 50, 50)), 0);
}

// Runs each test once for every backend in the list, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, DrawViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
