/*
 * Follows one drawing from the first mouse press to the printed page, once for each database
 * backend. The fixture stores a body picture with one acupuncture point, and the test draws three
 * items on it with synthetic mouse events and saves. The saved drawing is then looked up in the
 * list, and its id opens the casebook view, whose text and PDF output are searched for what was
 * drawn. Each stage needs the one before, so the steps cannot be reordered.
 */
#include "DataRowPreViewRich.h"
#include "DataSetField.h"
#include "DrawNeedle.h"
#include "DrawPdfCasebookTest.h"
#include "DrawTestPictures.h"
#include "Draw_View.h"
#include "FacadeProxy.h"
#include "FrameDrawImage.h"
#include "frmDrawEdit.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DrawFacade;

// A new user draws on a body image with the mouse, saves, finds the drawing in the casebook and
// prints it.
class DrawWalkTest : public test::DrawPdfCasebookTest {
protected:
    void SetUp() override
    {
        DrawPdfCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one must check for it
        // before it uses the database.
        if (IsSkipped())
            return;
        RegisterDrawEditor();
        RegisterDrawViewFrame();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        test::BodyPicture().save(&buffer, "PNG");
        // The point LI 4 lies at 150, 200 in the picture's own data, and the needle click in the
        // test aims next to it.
        m_body = test::AddTestImage(Db(), QStringLiteral("Body front"), png, {}, kAcupunctureImageType,
                                    QStringLiteral("<ImageData><Acupuncture><Needle><X>150</X><Y>200</Y>"
                                                   "<Meridian>LI</Meridian><Point>4</Point></Needle>"
                                                   "</Acupuncture></ImageData>"));
    }

    // The mouse over the canvas: to the first point, pressed, along the others, released.
    static void Drag(TFrameDrawImage& canvas, const QList<QPointF>& points)
    {
        // A scroll area receives its mouse events on the viewport, so they are sent there and not
        // to the canvas itself.
        QWidget* viewport = canvas.viewport();
        const auto send = [&canvas, viewport](QEvent::Type type, const QPointF& point, Qt::MouseButton button,
                                              Qt::MouseButtons held) {
            // Points are given in scene coordinates and mapped for each event, which keeps the
            // drags independent of zoom and scroll position.
            const QPointF at = canvas.mapFromScene(point);
            QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
            QCoreApplication::sendEvent(viewport, &event);
        };
        // As in Qt's own events, a move names no button and reports the held one separately, and a
        // release no longer counts its button as held. A list with a single point makes a plain
        // click; an empty one is not allowed.
        send(QEvent::MouseMove, points.first(), Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton);
        for (qsizetype i = 1; i < points.size(); ++i)
            send(QEvent::MouseMove, points[i], Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton);
    }

    int m_body = 0;
};

TEST_P(DrawWalkTest, ANewUserDrawsAPenAPainAreaAndANeedleSavesSeesItInTheRecordAndPrintsIt)
{
    auto* editor = Open<TfrmDrawEdit>(TModuleCommand::mcNew, TViewState::vsNew);
    ASSERT_NE(editor, nullptr);
    editor->InitializeFrame();
    editor->resize(1100, 760);
    editor->show();
    editor->AddImages({m_body}, -1);
    ASSERT_EQ(editor->ImageCount(), 1);
    // Cleared first, since typed keys would otherwise be added to any name already there.
    editor->NameEdit().clear();
    QTest::keyClicks(&editor->NameEdit(), QStringLiteral("Left shoulder"));
    editor->Pages().setCurrentIndex(1);
    TFrameDrawImage& canvas = *editor->CurrentCanvas();

    Child<QToolButton>(*editor, "btnPen").click();
    Drag(canvas, {{30, 60}, {60, 40}, {90, 70}, {120, 50}});
    Child<QToolButton>(*editor, "btnArea").click();
    Drag(canvas, {{110, 250}, {190, 260}, {180, 340}, {115, 330}});
    // With free needles off, the click at 151, 201 takes the meridian and number of the nearby
    // point at 150, 200. The box must be unchecked before the click.
    Child<QCheckBox>(*editor, "chkFreeNeedle").setChecked(false);
    Child<QToolButton>(*editor, "btnNeedle").click();
    Drag(canvas, {{151, 201}});
    // Items keep the order of drawing, so the needle is item 2. The count is asserted first
    // because Item(2) relies on it.
    ASSERT_EQ(canvas.ItemCount(), 3);
    const auto& needle = dynamic_cast<const TDrawNeedle&>(canvas.Item(2));
    EXPECT_EQ(needle.Meridian(), QStringLiteral("LI"));
    EXPECT_EQ(needle.Point(), 4);

    // Lets pending layout and paint events run before the window is grabbed.
    QCoreApplication::processEvents();
    ASSERT_TRUE(editor->grab().save(QStringLiteral(QOR_SCREENSHOT_DIR "/drawing-walk.png")));
    Child<QToolButton>(*editor, "btnSave").click();
    const FacadeDataSet drawings = FacadeProxy::Call(Anna(), GetDrawingList, kPatient, m_primary);
    ASSERT_EQ(drawings->RecordCount(), 1) << "saved";
    drawings->First();
    const int id = drawings->FieldByName(Fields::kDataRowID).AsInteger();

    auto* view = Open<TfrmDrawView>(TModuleCommand::mcView, TViewState::vsView, id);
    ASSERT_NE(view, nullptr);
    view->InitializeFrame();
    // Reads the text as displayed, so the check covers what the reader of the casebook sees and
    // not just the stored fields.
    const QString record = view->Preview().findChild<QTextBrowser*>()->toPlainText();
    for (const QString& shown :
         {QStringLiteral("Left shoulder"), QStringLiteral("Body front"), QStringLiteral("Area"), QStringLiteral("LI 4")})
        EXPECT_TRUE(record.contains(shown)) << shown.toStdString() << " in " << record.toStdString();

    view->Print();
    EXPECT_EQ(m_pdf->DialogsShown(), 1);
    const QStringList pages = m_pdf->Pages();
    ASSERT_FALSE(pages.isEmpty()) << "a PDF file was written";
    // The pages are joined, so a text may stand on any of them, and the names are searched without
    // their spaces: Left shoulder becomes Leftshoulder.
    const QString printed = pages.join(QString());
    for (const QString& shown : {QStringLiteral("Leftshoulder"), QStringLiteral("Bodyfront"), QStringLiteral("LI4")})
        EXPECT_TRUE(printed.contains(shown)) << shown.toStdString() << " in " << printed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, DrawWalkTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
