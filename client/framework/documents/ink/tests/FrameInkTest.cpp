/*
 * Drives the ink tool frame with synthetic mouse events on its overlay and checks the strokes,
 * layers, change notifications and saved text that result. The fixture holds a 400 by 300 widget
 * as the image, a frame attached to it by each test, and a counter fed by the frame's change
 * handler. Saved text is either parsed as a DrawDoc or loaded into a second frame, so both
 * directions of the format are exercised.
 */
#include "DrawDoc.h"
#include "InkOverlay.h"
#include "ScriptedDialogs.h"
#include "frInk.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

const TInkAuthor kAnna{QStringLiteral("Anna"), QStringLiteral("Ward 1")};

class FrameInkTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_image.resize(400, 300);
        m_image.show();
    }

    // The handler is set after Attach, so m_changes counts none of the notifications that
    // attaching itself might raise.
    TFrameInk& Attached(bool newLayer)
    {
        m_ink.Attach(&m_image, newLayer, kAnna);
        m_ink.SetOnChange([this] { ++m_changes; });
        m_ink.SetEnabled(true);
        return m_ink;
    }

    // Positions are in the overlay's own pixels. The move goes to the midpoint, for example (55,
    // 30) between (10, 10) and (100, 50), so the stroke gets a drag and not just two ends.
    void Draw(Qt::MouseButton button, QPoint from, QPoint to)
    {
        TInkOverlay* overlay = m_ink.Overlay();
        QTest::mousePress(overlay, button, {}, from);
        QTest::mouseMove(overlay, (from + to) / 2);
        QTest::mouseRelease(overlay, button, {}, to);
    }

    QString Saved() const
    {
        QString text;
        m_ink.SaveDrawDoc(text);
        return text;
    }

    // Members are destroyed in reverse order, so the frame goes before the image widget it is
    // attached to, and the scripted dialogs outlive both.
    ScriptedDialogs m_dialogs;
    QWidget m_image;
    TFrameInk m_ink;
    int m_changes = 0;
};

TEST_F(FrameInkTest, ANewLayerOfTodayTakesTheStrokesDrawn)
{
    Attached(true);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    ASSERT_EQ(m_ink.LayerList()->count(), 1);
    EXPECT_EQ(m_ink.LayerList()->item(0)->text(), today + QStringLiteral(" [New]"));
    EXPECT_EQ(m_ink.findChild<QLineEdit*>(QStringLiteral("edtLayer"))->text(), today + QStringLiteral(" [New]"));
    Draw(Qt::LeftButton, {10, 10}, {100, 50});
    Draw(Qt::LeftButton, {20, 200}, {300, 200});
    EXPECT_EQ(m_ink.Ink().Count(), 2);
    // The layer records strokes by id in drawing order; ids start at 1, and each finished stroke
    // raises one change.
    EXPECT_EQ(m_ink.Layers().front().StrokeIDs, (QList<qint32>{1, 2}));
    EXPECT_EQ(m_changes, 2);
    // Pixels become ink units.
    EXPECT_NEAR(m_ink.Ink().Find(1)->points.first().x(), 10 * kInkUnitsPerPixel, 1e-6);
}

TEST_F(FrameInkTest, AStrokeDrawnWithTheRightButtonIsDiscarded)
{
    Attached(true);
    Draw(Qt::RightButton, {10, 10}, {100, 50});
    EXPECT_EQ(m_ink.Ink().Count(), 0);
    EXPECT_TRUE(m_ink.Layers().front().StrokeIDs.isEmpty());
    EXPECT_EQ(m_changes, 0);
    // The discard must cover just the one stroke: a left-button stroke straight afterwards is kept
    // again.
    Draw(Qt::LeftButton, {10, 10}, {100, 50});
    EXPECT_EQ(m_ink.Ink().Count(), 1);
}

TEST_F(FrameInkTest, ThePenAndTheMarkerDrawWithTheirOwnAttributes)
{
    Attached(true);
    m_ink.SetPenWidth(3);
    Draw(Qt::LeftButton, {10, 10}, {100, 50});
    m_ink.MarkerClick();
    Draw(Qt::LeftButton, {10, 100}, {100, 150});
    const TInkStroke& pen = *m_ink.Ink().Find(1);
    const TInkStroke& marker = *m_ink.Ink().Find(2);
    EXPECT_DOUBLE_EQ(pen.width, 3 * kInkUnitsPerPenWidth);
    EXPECT_FALSE(pen.marker);
    // The marker keeps its default width of 10 and its yellow although the pen was set to 3, so
    // the two tools must not share attributes.
    EXPECT_DOUBLE_EQ(marker.width, 10 * kInkUnitsPerPenWidth);
    EXPECT_EQ(marker.color, QColor(255, 255, 0));
    EXPECT_TRUE(marker.marker);
}

TEST_F(FrameInkTest, TheEraserRemovesWholeStrokes)
{
    Attached(true);
    Draw(Qt::LeftButton, {10, 10}, {200, 10});
    Draw(Qt::LeftButton, {10, 100}, {200, 100});
    m_ink.EraserClick();
    // The click lands one pixel below the first line, which runs along y = 10, and far from either
    // of its end points. The hit therefore needs a tolerance and a test against the whole segment.
    QTest::mouseClick(m_ink.Overlay(), Qt::LeftButton, {}, QPoint(100, 11));
    EXPECT_EQ(m_ink.Ink().Count(), 1);
    EXPECT_NE(m_ink.Ink().Find(2), nullptr);
}

TEST_F(FrameInkTest, NoStrokesStoreNoDocumentEvenWithLayers)
{
    Attached(true);
    EXPECT_TRUE(Saved().isEmpty());
}

TEST_F(FrameInkTest, SavedLayersReadBackWithTheirCaptionsAndIds)
{
    Attached(true);
    Draw(Qt::LeftButton, {10, 10}, {100, 50});
    m_ink.Rotate(90);
    const QString text = Saved();
    TDrawDocument document = ParseDrawDoc(text);
    XmlChildList regs = document.Root().DrawRegs();
    ASSERT_EQ(regs.Count(), 1);
    EXPECT_EQ(TXMLDrawReg(regs.Item(0)).Date(), QDate::currentDate());
    EXPECT_EQ(document.Root().Rotate(), 90);

    QWidget image;
    image.resize(400, 300);
    TFrameInk reader;
    // Without a new layer of its own, the reader's list holds just the loaded one. Its caption is
    // built from the stored date, user and unit instead of "[New]".
    reader.Attach(&image, false, kAnna);
    ASSERT_TRUE(reader.LoadDrawDoc(text));
    ASSERT_EQ(reader.LayerList()->count(), 1);
    EXPECT_EQ(reader.LayerList()->item(0)->text(),
              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" Anna Ward 1"));
    EXPECT_EQ(reader.Layers().front().StrokeIDs, (QList<qint32>{1}));
    EXPECT_EQ(reader.Ink().Count(), 1);
    EXPECT_EQ(reader.Rotation(), 90);
    EXPECT_FALSE(reader.Overlay()->Collecting());
}

TEST_F(FrameInkTest, ALayerWithoutStrokesIsNotWrittenAndErasedStrokesKeepTheirIds)
{
    Attached(true);
    Draw(Qt::LeftButton, {10, 10}, {200, 10});
    Draw(Qt::LeftButton, {10, 100}, {200, 100});
    m_ink.EraserClick();
    QTest::mouseClick(m_ink.Overlay(), Qt::LeftButton, {}, QPoint(100, 11));
    TDrawDocument document = ParseDrawDoc(Saved());
    XmlChildList regs = document.Root().DrawRegs();
    ASSERT_EQ(regs.Count(), 1);
    // Stroke 1 is gone from the ink, yet the layer still lists ids 1 and 2. Readers of the text
    // must therefore accept ids that have no stroke.
    EXPECT_EQ(TXMLDrawReg(regs.Item(0)).StrokeIDs(), (QList<qint32>{1, 2}));

    m_ink.ClearInk();
    EXPECT_TRUE(Saved().isEmpty());
}

TEST_F(FrameInkTest, AnUncheckedLayerMovesItsStrokesOutOfSightAndBackAndIsSavedInPlace)
{
    Attached(true);
    Draw(Qt::LeftButton, {10, 10}, {100, 50});
    const QPointF start = m_ink.Ink().Find(1)->points.first();
    QListWidgetItem* layer = m_ink.LayerList()->item(0);
    layer->setCheckState(Qt::Unchecked);
    // Hiding does not delete: the points move left by kHiddenShift ink units, and the id stays
    // findable.
    EXPECT_DOUBLE_EQ(m_ink.Ink().Find(1)->points.first().x(), start.x() - TFrameInk::kHiddenShift);
    TDrawDocument document = ParseDrawDoc(Saved());
    TInk saved;
    ASSERT_TRUE(saved.FromBase64(document.Root().Ink()));
    // Saving while the layer is hidden must undo the shift, otherwise the stored stroke would lie
    // 200000 units off the image. The comparison is exact, so shifting there and back may not lose
    // precision.
    EXPECT_EQ(saved.Find(1)->points.first(), start);
    layer->setCheckState(Qt::Checked);
    EXPECT_EQ(m_ink.Ink().Find(1)->points.first(), start);
}

TEST_F(FrameInkTest, InkOfAnotherKindIsNotLoaded)
{
    Attached(false);
    // The text is a well-formed DrawDoc, so the refusal shows as a false result and not as an
    // XmlError.
    EXPECT_FALSE(m_ink.LoadDrawDoc(QStringLiteral("<DrawDoc><Scale>1</Scale><Ink>AAECAw==</Ink></DrawDoc>")));
    EXPECT_EQ(m_ink.Ink().Count(), 0);
}

TEST_F(FrameInkTest, RotatingFourTimesComesBackToZero)
{
    Attached(false);
    for (int turn = 0; turn < 4; ++turn)
        m_ink.Rotate(90);
    EXPECT_EQ(m_ink.Rotation(), 0);
    // Four quarter turns must leave no rounding residue or leftover offset in the view, not merely
    // a rotation of 0.
    EXPECT_TRUE(m_ink.Overlay()->ViewTransform().isIdentity());
}

TEST_F(FrameInkTest, LockAndDeleteOnlyAsk)
{
    Attached(true);
    Draw(Qt::LeftButton, {10, 10}, {100, 50});
    m_dialogs.AnswerMessage(mrOk);
    // Queued before the signal is emitted, because the emit returns only after the menu has
    // closed. The menu's own event loop runs this call, which picks the first entry with Down and
    // Return.
    QMetaObject::invokeMethod(
        m_ink.LayerList(),
        [this] {
            QWidget* menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        },
        Qt::QueuedConnection);
    emit m_ink.LayerList()->customContextMenuRequested(QPoint(5, 5));
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().text, QStringLiteral("Lock layer?"));
    EXPECT_EQ(m_ink.Ink().Count(), 1);
    EXPECT_EQ(m_ink.Layers().size(), 1u);
}

} // namespace
} // namespace qor::test
