/*
 * Supplies the drawing editor with cursors, tool pictures and filled combo boxes. Cursor ids pass
 * from GetToolCursor to DrawCursor, which prefers a cursor registered through
 * CreateCursorFromBitmap and otherwise falls back on a standard one. The Fill functions store each
 * entry's value as item data, and ChoiceValue and SelectChoice work on that data, so callers deal
 * in values and not in row numbers.
 */
#include "DrawUtilities.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "DrawFacade.h"
#include "DrawGraphic.h"
#include "DrawPictures.h"

#include <QBitmap>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qor {

namespace {

using namespace DrawFacade::Fields;

QString Tr(const char* text)
{
    return QCoreApplication::translate("DrawUtilities", text);
}

// The one table shared by CreateCursorFromBitmap, which writes it, and DrawCursor, which reads it;
// created on first use.
QHash<int, QCursor>& RegisteredCursors()
{
    static QHash<int, QCursor> cursors;
    return cursors;
}

QCursor StandardCursor(int cursorID)
{
    switch (cursorID) {
    case kCursorPointerOn:
        return Qt::PointingHandCursor;
    case kCursorMove:
        return Qt::SizeAllCursor;
    case kCursorHand:
        return Qt::OpenHandCursor;
    case kCursorPen:
    case kCursorArea:
        return Qt::CrossCursor;
    case kCursorTens:
        return QCursor(QPixmap::fromImage(TensPicture()), 0, 0);
    case kCursorUltra:
        return QCursor(QPixmap::fromImage(UltraPicture()), 0, 0);
    case kCursorIBeam:
        return Qt::IBeamCursor;
    // kCursorSymbol and kCursorNeedle have no case of their own and show the arrow until a cursor
    // is registered under their id.
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

// The pen and area ranges are tested as plain numbers before the conversion to GraphicType;
// negative or unknown values end at the default cursor.
int GetToolCursor(int graphicType)
{
    if (graphicType >= 0 && graphicType <= 4)
        return kCursorPen;
    if (graphicType >= 5 && graphicType <= 7)
        return kCursorArea;
    switch (GraphicType(graphicType)) {
    case GraphicType::Text:
        return kCursorIBeam;
    case GraphicType::Symbol:
        return kCursorSymbol;
    case GraphicType::Needle:
        return kCursorNeedle;
    case GraphicType::Tens:
        return kCursorTens;
    case GraphicType::Ultra:
        return kCursorUltra;
    default:
        return kCursorDefault;
    }
}

QCursor DrawCursor(int cursorID)
{
    const auto found = RegisteredCursors().constFind(cursorID);
    return found != RegisteredCursors().constEnd() ? *found : StandardCursor(cursorID);
}

// hotY comes before hotX here, whereas QCursor takes x first; swapped arguments would still
// compile.
void CreateCursorFromBitmap(const QImage& picture, int cursorID, bool transparent, bool lowColor, int hotY, int hotX)
{
    const QImage colors = picture.convertToFormat(lowColor ? QImage::Format_RGB16 : QImage::Format_RGB32);
    QPixmap shown = QPixmap::fromImage(colors);
    // The top-left pixel gives the colour to mask out. It is read after the conversion, so it
    // matches the other pixels even when 16-bit colour has rounded them. A null picture has no
    // such pixel.
    if (transparent && !colors.isNull())
        shown.setMask(QBitmap::fromImage(colors.createMaskFromColor(colors.pixel(0, 0), Qt::MaskInColor)));
    RegisteredCursors().insert(cursorID, QCursor(shown, hotX, hotY));
}

QImage CopyToBitmap(const QImage& picture, bool transparent, TArgb color, bool blackAndWhite)
{
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    // Cleared pixels get alpha 0 and thus differ from the opaque black that the next step replaces
    // with color.
    if (transparent && !shown.isNull())
        shown = Recoloured(shown, shown.pixel(0, 0), qRgba(0, 0, 0, 0));
    return blackAndWhite ? Recoloured(shown, 0xFF000000u, color) : shown;
}

QImage DrawToolImage(int imageIndex)
{
    if (imageIndex < 0 || imageIndex > 9)
        return {};
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    // Areas are filled, pens only outlined.
    painter.setBrush(imageIndex >= 6 && imageIndex <= 8 ? QBrush(QColor(0x60, 0x90, 0xD0)) : QBrush(Qt::NoBrush));
    const QRectF box(2.5, 3.5, 11, 9);
    QPainterPath free;
    // One curve serves two tools: left open for index 1, closed and filled for index 6.
    free.moveTo(2, 12);
    free.cubicTo(4, 1, 9, 15, 14, 4);
    switch (imageIndex) {
    case 0:
        painter.setBrush(Qt::white);
        painter.drawPolygon(QPolygonF({{4, 1}, {4, 13}, {7, 10}, {9.5, 15}, {11.5, 14}, {9, 9}, {13, 9}}));
        break;
    case 1:
        painter.drawPath(free);
        break;
    case 6:
        free.closeSubpath();
        painter.drawPath(free);
        break;
    case 2:
    case 7:
        painter.drawRect(box);
        break;
    case 3:
    case 8:
        painter.drawEllipse(box);
        break;
    case 4:
        painter.drawLine(QPointF(2, 14), QPointF(14, 2));
        break;
    case 5:
        painter.drawLine(QPointF(2, 14), QPointF(13, 3));
        // The arrow head is solid although the tool counts as an outlined pen.
        painter.setBrush(Qt::black);
        painter.drawPolygon(QPolygonF({{14, 2}, {8, 4}, {12, 8}}));
        break;
    // Only index 9 arrives here, since the check at the top turns away everything outside 0..9.
    default: {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(14);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    }
    return image;
}

void FillChoiceList(QComboBox& list, const TZVNameArray& items)
{
    list.clear();
    for (const TZVNameEntry& item : items)
        list.addItem(item.name, item.value);
}

void FillArrowDirections(QComboBox& list)
{
    // The values run clockwise from left, but the list shows opposite directions together, so row
    // and value differ: row 1 is "Right" with value 2.
    FillChoiceList(list, {{0, Tr("Left")}, {2, Tr("Right")}, {1, Tr("Up")}, {3, Tr("Down")}});
    list.setCurrentIndex(0);
}

void FillRotations(QComboBox& list)
{
    FillChoiceList(list, TDrawValueTables::SymbolRotations());
}

void FillPenWidths(QComboBox& list)
{
    FillChoiceList(list, TDrawValueTables::PenWidths());
}

void FillPenStyles(QComboBox& list)
{
    FillChoiceList(list, TDrawValueTables::PenStyles());
}

void FillAreaPatterns(QComboBox& list)
{
    FillChoiceList(list, TDrawValueTables::AreaPatterns());
}

void FillFontSizes(QComboBox& list)
{
    FillChoiceList(list, TDrawValueTables::FontSizes());
}

void FillSymbols(QComboBox& list, DataSet& symbols)
{
    list.clear();
    for (symbols.First(); !symbols.Eof(); symbols.Next()) {
        // Inactive symbols are left out, so a row of the list need not match a row of the data
        // set.
        if (!symbols.FieldByName(kActive).AsBoolean())
            continue;
        list.addItem(symbols.FieldByName(kName).AsString(), symbols.FieldByName(kSymbolID).AsInteger());
        // addItem stores just the id; the type goes under a second role of the row just added,
        // count() - 1.
        list.setItemData(list.count() - 1, symbols.FieldByName(kSymbolType).AsInteger(), kSymbolTypeRole);
    }
    list.setCurrentIndex(list.count() > 0 ? 0 : -1);
}

// The fallback applies when nothing is selected, as in an empty list, where currentData is
// invalid.
int ChoiceValue(const QComboBox& list, int fallback)
{
    const QVariant value = list.currentData();
    return value.isValid() ? value.toInt() : fallback;
}

// A value not in the list selects the first entry, so ChoiceValue then returns that entry's value
// and not the one asked for. An empty list gets no selection.
void SelectChoice(QComboBox& list, int value)
{
    const int index = list.findData(value);
    list.setCurrentIndex(index >= 0 ? index : (list.count() > 0 ? 0 : -1));
}

} // namespace qor
