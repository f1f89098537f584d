/*
 * Drives the magnifier through its popup menu actions and checks the resulting geometry, zoom and
 * painted pixels. Menu items are found by object name, so the names used here must match those the
 * menu assigns. The last test compares the painting with a source image whose red block has a
 * known place.
 */
#include "DrawMagnifier.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace qor {
namespace {

QAction& Item(const TZVDrawMagnifier& magnifier, const char* name)
{
    auto* item = magnifier.PopupMenu().findChild<QAction*>(QString::fromLatin1(name));
    // Throwing fails the running test with the missing name instead of dereferencing null.
    if (!item)
        throw std::runtime_error(name);
    return *item;
}

TEST(DrawMagnifierTest, TheMenuOffersTheZoomsAndSizesOfTheValueTables)
{
    TZVDrawMagnifier magnifier;
    QStringList captions;
    for (const char* name : {"mnuZoom2", "mnuZoom3", "mnuZoom4", "mnuSize140", "mnuSize210", "mnuSize280"})
        captions << Item(magnifier, name).text();
    EXPECT_EQ(captions, QStringList({QStringLiteral("200%"), QStringLiteral("300%"), QStringLiteral("400%"),
                                     QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")}));
    EXPECT_EQ(magnifier.windowTitle(), QStringLiteral("Magnify"));
}

TEST(DrawMagnifierTest, ASizeKeepsTheCentreAndTheZoomDecidesThePartShown)
{
    TZVDrawMagnifier magnifier;
    magnifier.move(200, 200);
    Item(magnifier, "mnuSize280").trigger();
    EXPECT_EQ(magnifier.size(), QSize(280, 280));
    // The side grows from 140 to 280, and half the difference comes off each coordinate: 200 - 70
    // = 130.
    EXPECT_EQ(magnifier.pos(), QPoint(130, 130)) << "70 pixels up and left";
    Item(magnifier, "mnuSize280").trigger();
    EXPECT_EQ(magnifier.pos(), QPoint(130, 130)) << "the same size changes nothing";
    Item(magnifier, "mnuSize210").trigger();
    // Half of 280 - 210 is 35, and 130 + 35 = 165.
    EXPECT_EQ(magnifier.pos(), QPoint(165, 165)) << "shrinking moves down and right";

    Item(magnifier, "mnuZoom3").trigger();
    EXPECT_EQ(magnifier.Zoom(), 3.0f);
    // The window is 210 wide here, so zoom 3 shows 210 / 3 = 70 source pixels.
    EXPECT_EQ(magnifier.SourceRect().size(), QSizeF(70, 70));
    QAction unnumbered(QStringLiteral("mnuZoom"));
    unnumbered.setObjectName(QStringLiteral("mnuZoom"));
    magnifier.ZoomClick(unnumbered);
    EXPECT_EQ(magnifier.Zoom(), 2.0f) << "no number gives 2";
}

TEST(DrawMagnifierTest, ThePaintingEnlargesThePartOfTheSourceUnderTheWindow)
{
    QWidget picture;
    picture.setGeometry(0, 0, 400, 400);
    picture.show();
    QImage source(400, 400, QImage::Format_RGB32);
    source.fill(Qt::white);
    for (int y = 95; y < 105; ++y)
        for (int x = 95; x < 105; ++x)
            source.setPixel(x, y, qRgb(255, 0, 0));
    TZVDrawMagnifier magnifier;
    magnifier.SetImageControl(&picture);
    magnifier.SetSource(source);
    magnifier.move(30, 30);
    magnifier.show();
    const QPointF centre = magnifier.SourceRect().center();
    // (70, 70) is the middle of the 140 pixel window, taken through global coordinates into the
    // picture.
    const QPointF expected = picture.mapFromGlobal(magnifier.mapToGlobal(QPoint(70, 70)));
    EXPECT_EQ(centre, expected);
    const QImage shown = magnifier.grab().toImage();
    // Source to window pixels: subtract the shown part's corner, then multiply by the zoom.
    const QPoint redAt = ((QPointF(100, 100) - magnifier.SourceRect().topLeft()) * magnifier.Zoom()).toPoint();
    ASSERT_TRUE(shown.rect().contains(redAt)) << redAt.x() << "," << redAt.y();
    EXPECT_EQ(QColor(shown.pixel(redAt)), QColor(Qt::red));
    // The red block reaches about 5 source pixels from its centre, 10 in the window at zoom 2, so
    // an offset of 16 lands on white.
    EXPECT_EQ(QColor(shown.pixel(redAt + QPoint(16, 16))), QColor(Qt::white)) << "10 pixels shown 20 wide";
}

} // namespace
} // namespace qor
