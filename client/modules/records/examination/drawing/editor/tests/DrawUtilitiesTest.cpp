/*
 * Checks the small helpers behind the drawing editor: cursors and images for the tools, recoloured
 * symbol pictures, choice lists and the layout of the image picker. Everything runs on values
 * built in memory, without a database or an editor window. Choice lists are read back as pairs of
 * text and number, so a wrong label, a wrong stored value and a wrong order all fail the same
 * comparison.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DrawFacade.h"
#include "DrawSelectImage.h"
#include "DrawUtilities.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DrawFacade;
using namespace DrawFacade::Fields;

QList<std::pair<QString, int>> Items(const QComboBox& list)
{
    QList<std::pair<QString, int>> items;
    for (int i = 0; i < list.count(); ++i)
        items.append({list.itemText(i), list.itemData(i).toInt()});
    return items;
}

TEST(DrawUtilitiesTest, EveryToolHasItsCursor)
{
    // The numbers sit on both sides of the borders: 4 still gets the pen and 5 already the area
    // cursor, while 9 and 255 get the default.
    const std::pair<int, int> cases[] = {{0, kCursorPen},   {4, kCursorPen},     {5, kCursorArea},     {7, kCursorArea},
                                         {8, kCursorIBeam}, {9, kCursorDefault}, {10, kCursorSymbol},  {20, kCursorNeedle},
                                         {30, kCursorTens}, {31, kCursorUltra},  {255, kCursorDefault}};
    for (const auto& [tool, cursor] : cases)
        EXPECT_EQ(GetToolCursor(tool), cursor) << "tool " << tool;
}

TEST(DrawUtilitiesTest, EveryToolImageIsDrawnAndTellsItsToolApart)
{
    QList<QImage> images;
    for (int index = 0; index <= 9; ++index) {
        const QImage image = DrawToolImage(index);
        ASSERT_EQ(image.size(), QSize(16, 16)) << index;
        EXPECT_FALSE(images.contains(image)) << "image " << index << " repeats an earlier one";
        images.append(image);
    }
    // Valid indexes run from 0 to 9, and one step outside either end gives a null image.
    EXPECT_TRUE(DrawToolImage(-1).isNull());
    EXPECT_TRUE(DrawToolImage(10).isNull());
}

TEST(DrawUtilitiesTest, ACursorMadeFromAPictureReplacesTheStandardOne)
{
    // This has to be asked before the picture is set, because afterwards DrawCursor returns the
    // bitmap cursor.
    EXPECT_EQ(DrawCursor(kCursorSymbol).shape(), Qt::ArrowCursor);
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    picture.setPixel(4, 4, 0xFF000000);
    // The hot spot is passed row first: 2, 3 comes back as QPoint(3, 2). Unequal numbers make a
    // swap visible.
    CreateCursorFromBitmap(picture, kCursorSymbol, true, false, 2, 3);
    const QCursor made = DrawCursor(kCursorSymbol);
    EXPECT_EQ(made.shape(), Qt::BitmapCursor);
    EXPECT_EQ(made.hotSpot(), QPoint(3, 2));
    // The colour of the corner is see-through, the black dot is not.
    const QImage mask = made.pixmap().mask().toImage();
    EXPECT_NE(mask.pixelIndex(0, 0), mask.pixelIndex(4, 4));
}

TEST(DrawUtilitiesTest, ShownSymbolsTakeTheToolColourAndLoseTheirCorner)
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    picture.setPixel(2, 2, 0xFF000000);
    // The two flags act independently. Transparency clears the white of the corner, and black and
    // white turns the black dot into the tool colour, here green, but leaves white as it is.
    const struct {
        bool transparent;
        bool blackAndWhite;
        QRgb corner;
        QRgb dot;
    } cases[] = {{false, false, 0xFFFFFFFF, 0xFF000000},
                 {true, false, 0x00000000, 0xFF000000},
                 {false, true, 0xFFFFFFFF, 0xFF00FF00},
                 {true, true, 0x00000000, 0xFF00FF00}};
    for (const auto& c : cases) {
        const QImage shown = CopyToBitmap(picture, c.transparent, 0xFF00FF00, c.blackAndWhite);
        EXPECT_EQ(shown.pixel(0, 0), c.corner) << c.transparent << c.blackAndWhite;
        EXPECT_EQ(shown.pixel(2, 2), c.dot) << c.transparent << c.blackAndWhite;
    }
}

TEST(DrawUtilitiesTest, ChoiceListsHoldTheirValuesInOrder)
{
    QComboBox list;
    FillArrowDirections(list);
    // Row and stored value differ here: Right stands in row 1 but holds 2, so callers must go by
    // the item data.
    EXPECT_EQ(Items(list), (QList<std::pair<QString, int>>{{"Left", 0}, {"Right", 2}, {"Up", 1}, {"Down", 3}}));
    EXPECT_EQ(list.currentIndex(), 0);
    FillPenWidths(list);
    EXPECT_EQ(list.count(), 9);
    // The same box is filled again and again. Row 3 would still be Down if the filling did not
    // clear the arrow directions first.
    EXPECT_EQ(Items(list).at(3), (std::pair<QString, int>{"8 px", 8}));
    FillFontSizes(list);
    EXPECT_EQ(Items(list).first(), (std::pair<QString, int>{"8 pt", 8}));
    EXPECT_EQ(Items(list).last(), (std::pair<QString, int>{"72 pt", 72}));
    FillAreaPatterns(list);
    EXPECT_EQ(Items(list).first(), (std::pair<QString, int>{"Solid", -1}));
    EXPECT_EQ(Items(list).last(), (std::pair<QString, int>{"Diamond", 51}));
    FillRotations(list);
    EXPECT_EQ(Items(list).at(1), (std::pair<QString, int>{"90", 1}));

    // The box now holds the rotations. 3 is among their values, 99 is not, and an unknown value
    // selects the first row.
    SelectChoice(list, 3);
    EXPECT_EQ(ChoiceValue(list), 3);
    SelectChoice(list, 99);
    EXPECT_EQ(list.currentIndex(), 0);
    list.clear();
    EXPECT_EQ(ChoiceValue(list, -7), -7);
}

TEST(DrawUtilitiesTest, SymbolListsSkipInactiveSymbols)
{
    DataSet symbols;
    for (const FieldDef& field : SymbolFields())
        symbols.AddFieldDef(field);
    QComboBox list;
    FillSymbols(list, symbols);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.currentIndex(), -1);
    const struct {
        int id;
        const char* name;
        bool active;
        int type;
    } rows[] = {{3, "Scar", true, 1}, {4, "Old", false, 2}, {5, "Joint", true, 3}};
    for (const auto& row : rows) {
        symbols.Append();
        symbols.FieldByName(kSymbolID).SetAsInteger(row.id);
        symbols.FieldByName(kName).SetAsString(QString::fromLatin1(row.name));
        symbols.FieldByName(kActive).SetAsBoolean(row.active);
        symbols.FieldByName(kSymbolType).SetAsInteger(row.type);
        symbols.Post();
    }
    // The inactive symbol 4 is left out, so list row 1 is the third record, and its type must be
    // 3, not the 2 of the skipped one.
    FillSymbols(list, symbols);
    EXPECT_EQ(Items(list), (QList<std::pair<QString, int>>{{"Scar", 3}, {"Joint", 5}}));
    EXPECT_EQ(list.itemData(1, kSymbolTypeRole).toInt(), 3);
    EXPECT_EQ(list.currentIndex(), 0);
}

TEST(DrawUtilitiesTest, PickerPlacesThumbnailsInRowsAndFitsThePreview)
{
    // Thumbnails start at 8 and repeat every 98 pixels. A fourth in the row would start at 302,
    // beyond the width of 282, so it wraps to the next row.
    EXPECT_EQ(TFrameDrawSelectImage::ThumbnailPositions(4, 282), (QList<QPoint>{{8, 8}, {106, 8}, {204, 8}, {8, 106}}));
    EXPECT_EQ(TFrameDrawSelectImage::ThumbnailPositions(2, 100), (QList<QPoint>{{8, 8}, {8, 106}}));
    // The preview keeps its proportions within the frame less 32 pixels each way, 250 by 242. A
    // 300 by 100 picture becomes 250 by 83, and 100 by 300 becomes 81 by 242, rounded from 80.67.
    EXPECT_EQ(TFrameDrawSelectImage::PreviewSize({300, 100}, {282, 274}), QSize(250, 83));
    EXPECT_EQ(TFrameDrawSelectImage::PreviewSize({100, 300}, {282, 274}), QSize(81, 242));
    EXPECT_EQ(TFrameDrawSelectImage::PreviewSize({}, {282, 274}), QSize());
}

} // namespace
} // namespace qor
