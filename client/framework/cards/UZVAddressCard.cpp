/*
 * Draws a card with a frame and a list of named text lines, and reports which line is pointed at
 * or clicked. Changes to the lines pass through ItemsChanged, which BeginUpdate and EndUpdate can
 * hold back, while changes of look go straight to LookChanged. Painting walks the lines from top
 * to bottom and stores the lower edge of each; HitTest reads those edges, so mouse positions are
 * resolved against the last paint. Images are kept in a separate list and found by line name, not
 * by position.
 */
#include "UZVAddressCard.h"

#include "ImageList.h"

#include <QMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace qor {

namespace {

// Initial size of a new card; the height is also the least that sizeHint asks for with auto
// height.
const QSize kDesignedSize(200, 100);
const QColor kBorderColor(Qt::black);
constexpr int kBorderWidth = 1;
constexpr int kShadowSize = 4;
constexpr int kCornerSize = 10;
constexpr int kImageGap = 4;
// The first line starts this far above the top padding.
constexpr int kFirstLineRaise = 5;

using AlphaRows = std::array<std::array<int, kShadowSize>, kShadowSize>;

// The table is indexed row first, and each number is the opacity of a black pixel from 0 to 255.
QImage ShadowTile(const AlphaRows& alpha)
{
    QImage tile(kShadowSize, kShadowSize, QImage::Format_ARGB32);
    for (int y = 0; y < kShadowSize; ++y)
        for (int x = 0; x < kShadowSize; ++x)
            tile.setPixelColor(x, y, QColor(0, 0, 0, alpha[y][x]));
    return tile;
}

// Opacity is highest next to the card and fades outwards. The right tile has equal rows and the
// bottom tile equal columns, so DrawShadow can stretch them along an edge without changing the
// fade.
struct ShadowTiles {
    QImage topRight = ShadowTile({{{10, 7, 4, 1}, {30, 22, 11, 4}, {60, 45, 22, 7}, {80, 60, 30, 10}}});
    QImage right = ShadowTile({{{90, 68, 34, 11}, {90, 68, 34, 11}, {90, 68, 34, 11}, {90, 68, 34, 11}}});
    QImage bottomRight = ShadowTile({{{80, 60, 30, 10}, {60, 45, 22, 7}, {30, 22, 11, 4}, {10, 7, 4, 1}}});
    QImage bottom = ShadowTile({{{90, 90, 90, 90}, {68, 68, 68, 68}, {34, 34, 34, 34}, {11, 11, 11, 11}}});
    QImage bottomLeft = ShadowTile({{{10, 30, 60, 80}, {7, 22, 45, 60}, {4, 11, 22, 30}, {1, 4, 7, 10}}});
};

// Built at the first call and then shared by all cards.
const ShadowTiles& Shadows()
{
    static const ShadowTiles tiles;
    return tiles;
}

// Draws the shadow along the right and bottom of card.
void DrawShadow(QPainter& painter, const QRect& card)
{
    const ShadowTiles& tiles = Shadows();
    const int left = card.x();
    const int top = card.y();
    // First column beyond the card, one more than QRect::right() would give. For a 200 by 100
    // widget the card is 196 by 96, so the corner tile starts at 196,96 and the shadow fills the
    // remaining 4 pixels.
    const int right = card.x() + card.width();
    const int bottom = card.y() + card.height();
    painter.drawImage(QPoint(right, top), tiles.topRight);
    painter.drawImage(QRect(right, top + kShadowSize, kShadowSize, bottom - top - kShadowSize), tiles.right);
    painter.drawImage(QPoint(right, bottom), tiles.bottomRight);
    painter.drawImage(QRect(left + kShadowSize, bottom, right - left - kShadowSize, kShadowSize), tiles.bottom);
    painter.drawImage(QPoint(left, bottom), tiles.bottomLeft);
}

// The style of the line under the mouse: underlined and nothing else.
void SetHoverFontStyle(QFont& font)
{
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(true);
    font.setStrikeOut(false);
}

// An entry without an equals sign is all name.
QString NameOf(const QString& entry)
{
    return entry.section(QLatin1Char('='), 0, 0);
}

// Splits at the first equals sign only, so a=b=c has the name a and the value b=c. Without a sign
// the value is empty.
QString ValueOf(const QString& entry)
{
    const qsizetype separator = entry.indexOf(QLatin1Char('='));
    return separator < 0 ? QString() : entry.mid(separator + 1);
}

// Text that is empty or not a number counts as no image.
int ImageNumber(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : -1;
}

} // namespace

// Both colours are copied from the palette once, while the text colour is read from it again at
// each paint. Mouse tracking brings moves without a pressed button, which hovering needs. The
// opaque attribute stops Qt from clearing the background, so DrawFrame has to fill the whole
// widget.
TZVCustomAddressCard::TZVCustomAddressCard(QWidget* parent)
    : QWidget(parent), m_hoverColor(palette().color(QPalette::Link)), m_color(palette().color(QPalette::Base))
{
    resize(kDesignedSize);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TZVCustomAddressCard::BeginUpdate()
{
    ++m_updateCount;
}

// Calls may be nested, and only the one that brings the count to zero refreshes the card. A
// surplus call is ignored instead of driving the count negative.
void TZVCustomAddressCard::EndUpdate()
{
    if (m_updateCount > 0 && --m_updateCount == 0)
        ItemsChanged();
}

// Appends even if the name exists already; lookups by name then find the earlier line. An image
// entry is added as well, so SetLineImage works for the name later.
int TZVCustomAddressCard::AddLine(const QString& name, const QString& value, int imageIndex)
{
    m_lines.append({name, value.isEmpty() ? kBlank : value});
    m_imageEntries.append({name, QString::number(imageIndex)});
    ItemsChanged();
    return LineCount() - 1;
}

// Changes the first line of that name or appends one. A line added here gets no image entry.
void TZVCustomAddressCard::SetLine(const QString& name, const QString& text)
{
    const QString value = text.isEmpty() ? kBlank : text;
    const qsizetype index = IndexOfLine(name);
    if (index < 0)
        m_lines.append({name, value});
    else
        m_lines[index].value = value;
    ItemsChanged();
}

// Blanks the values but keeps the names, their order and the images.
void TZVCustomAddressCard::ClearLines()
{
    for (Line& line : m_lines)
        line.value = kBlank;
    ItemsChanged();
}

QString TZVCustomAddressCard::GetLine(const QString& name) const
{
    const qsizetype index = IndexOfLine(name);
    return index < 0 ? QString() : m_lines.at(index).value;
}

// Changes an existing image entry and never adds one, so a name without an entry returns false.
bool TZVCustomAddressCard::SetLineImage(const QString& name, int imageIndex)
{
    const qsizetype index = IndexOfImage(name);
    if (index < 0)
        return false;
    m_imageEntries[index].value = QString::number(imageIndex);
    LookChanged();
    return true;
}

int TZVCustomAddressCard::GetLineImage(const QString& name) const
{
    const qsizetype index = IndexOfImage(name);
    return index < 0 ? -1 : ImageNumber(m_imageEntries.at(index).value);
}

// The position counts image entries, which match the line numbers only if both lists were filled
// in step.
int TZVCustomAddressCard::GetImageIndexAt(int position) const
{
    if (position < 0 || position >= m_imageEntries.size())
        return -1;
    return ImageNumber(m_imageEntries.at(position).value);
}

QStringList TZVCustomAddressCard::Items() const
{
    QStringList items;
    for (const Line& line : m_lines)
        items.append(line.name + QLatin1Char('=') + line.value);
    return items;
}

// Replaces the lines but not the image entries, which go on applying to lines of the same name.
// Values are stored as given, without putting kBlank in for empty ones.
void TZVCustomAddressCard::SetItems(const QStringList& items)
{
    m_lines.clear();
    for (const QString& entry : items)
        m_lines.append({NameOf(entry), ValueOf(entry)});
    ItemsChanged();
}

QStringList TZVCustomAddressCard::ImageIndex() const
{
    QStringList entries;
    for (const ImageEntry& entry : m_imageEntries)
        entries.append(entry.name + QLatin1Char('=') + entry.value);
    return entries;
}

void TZVCustomAddressCard::SetImageIndex(const QStringList& entries)
{
    m_imageEntries.clear();
    for (const QString& entry : entries)
        m_imageEntries.append({NameOf(entry), ValueOf(entry)});
    LookChanged();
}

int TZVCustomAddressCard::HitTest(const QPoint& point) const
{
    if (point.x() <= m_padding || point.x() >= width() - m_padding)
        return -1;
    int previousBottom = m_padding;
    for (int index = 0; index < LineCount(); ++index) {
        const int bottom = m_lines.at(index).bottom;
        if (previousBottom < point.y() && point.y() < bottom)
            return index;
        previousBottom = bottom;
    }
    return -1;
}

void TZVCustomAddressCard::SetLineSpace(int lineSpace)
{
    m_lineSpace = lineSpace;
    LookChanged();
}

// The card reads the list whenever it paints or measures, so the list has to live for as long as
// it is set here.
void TZVCustomAddressCard::SetImages(const ImageList* images)
{
    m_images = images;
    LookChanged();
}

void TZVCustomAddressCard::SetShowImages(bool showImages)
{
    m_showImages = showImages;
    LookChanged();
}

void TZVCustomAddressCard::SetBorderStyle(TZVBorderStyle borderStyle)
{
    m_borderStyle = borderStyle;
    LookChanged();
}

// A repaint is enough: LinesHeight and ContentWidth count hidden lines too, so the size hints do
// not change.
void TZVCustomAddressCard::SetHideEmptyItems(bool hide)
{
    m_hideEmptyItems = hide;
    update();
}

void TZVCustomAddressCard::SetHover(bool hover)
{
    m_hover = hover;
    if (!hover && m_hoverLine >= 0) {
        m_hoverLine = -1;
        update();
    }
}

void TZVCustomAddressCard::SetHoverColor(const QColor& color)
{
    m_hoverColor = color;
    update();
}

void TZVCustomAddressCard::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

// Runs the custom draw handler for every line on a one pixel image, so a handler must expect calls
// from layout and not just from painting. The const_cast is there because the handler takes a card
// it may change.
int TZVCustomAddressCard::ContentWidth() const
{
    // The lines are laid out on a scratch surface exactly as paintEvent draws them.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    auto& self = const_cast<TZVCustomAddressCard&>(*this);
    int widest = 0;
    for (int index = 0; index < LineCount(); ++index) {
        // Reset for each line, or a font set by the handler for one line would widen the next.
        painter.setFont(font());
        TZVDrawItem item{index,
                         QRect(m_padding, 0, width() - 2 * m_padding, LineStep()),
                         m_lines[index].value,
                         LineStep(),
                         true,
                         TZVDrawMode::dmNormal};
        if (m_onCustomDrawItem)
            m_onCustomDrawItem(self, painter, item);
        QFont drawn = painter.font();
        // A line the custom drawing writes itself may set part of it in bold.
        drawn.setBold(drawn.bold() || !item.defaultDraw);
        const bool image = m_showImages && m_images && GetLineImage(m_lines[index].name) >= 0;
        widest = std::max(widest, QFontMetrics(drawn).horizontalAdvance(item.text) + (image ? m_images->Size() + kImageGap : 0));
    }
    // Adds the padding and what the frame takes. A widest line of 120 with padding 10 gives 144
    // with the shadow border, 142 with the round one and 140 with the plain one.
    return widest + 2 * m_padding + width() - CardRect().width();
}

// The shadow needs 4 free pixels at the right and bottom, the rounded frame one pixel on each
// side, and the plain frame uses the whole widget.
QRect TZVCustomAddressCard::CardRect() const
{
    switch (m_borderStyle) {
    case TZVBorderStyle::bsShaddowRect:
        return QRect(0, 0, width() - kShadowSize, height() - kShadowSize);
    case TZVBorderStyle::bsRoundRect:
        return QRect(1, 1, width() - 2, height() - 2);
    case TZVBorderStyle::bsRect:
        break;
    }
    return rect();
}

void TZVCustomAddressCard::SetPadding(int padding)
{
    m_padding = padding;
    ItemsChanged();
}

void TZVCustomAddressCard::ApplyCursor()
{
    if (WantsHandCursor())
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TZVCustomAddressCard::paintEvent(QPaintEvent*)
{
    // DrawFrame may ask ParentColor, which uses the parent without a check.
    if (!parentWidget())
        return;
    QPainter painter(this);
    DrawFrame(painter);
    // DrawFrame leaves its border pen behind, so the painter is set up again for text before the
    // handler sees it.
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font());
    painter.setPen(FontColor());
    if (m_onBeforeDrawText)
        m_onBeforeDrawText(*this, painter);
    const int imageHeight = m_images && m_showImages ? m_images->Size() : 0;
    // Cleared before the lines and set by DrawLine when one is drawn in hover style, so it is
    // settled by the time ApplyCursor runs.
    m_handOverLine = false;
    int y = m_padding - kFirstLineRaise;
    for (int index = 0; index < LineCount(); ++index)
        y = DrawLine(painter, index, index == m_hoverLine ? TZVDrawMode::dmHoverIn : TZVDrawMode::dmNormal, y, imageHeight);
    ApplyCursor();
}

void TZVCustomAddressCard::changeEvent(QEvent* event)
{
    // Line height follows the font, so the size hints have to be asked for again.
    if (event->type() == QEvent::FontChange)
        LookChanged();
    QWidget::changeEvent(event);
}

void TZVCustomAddressCard::mouseMoveEvent(QMouseEvent* event)
{
    if (m_hover) {
        const int hot = HitTest(event->position().toPoint());
        // The highlight moves only on reaching another line. Over a gap m_hotLine becomes -1 while
        // m_hoverLine stays, so the last line remains highlighted until the pointer leaves the
        // card.
        if (hot >= 0 && hot != m_hotLine) {
            m_hoverLine = hot;
            update();
        }
        m_hotLine = hot;
    }
    QWidget::mouseMoveEvent(event);
}

void TZVCustomAddressCard::mousePressEvent(QMouseEvent* event)
{
    // The line under the pointer even when no move was reported before the press.
    if (m_hover)
        m_hotLine = HitTest(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void TZVCustomAddressCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Qt ends a double click with a second release; without this flag it would be reported as
    // another click.
    if (m_releaseEndsDoubleClick) {
        m_releaseEndsDoubleClick = false;
        return;
    }
    // Letting go outside the card cancels the click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    // Copied first because a slot of Clicked may change m_hotLine before the line is reported.
    const int hot = m_hotLine;
    emit Clicked();
    emit ItemClick(hot);
    if (m_itemClickProc)
        m_itemClickProc(*this, hot);
}

void TZVCustomAddressCard::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base implementation calls mousePressEvent, which refreshes m_hotLine when hovering is
    // on, so it has to run before ItemDblClick.
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_releaseEndsDoubleClick = true;
    emit DoubleClicked();
    emit ItemDblClick(m_hotLine);
}

void TZVCustomAddressCard::leaveEvent(QEvent* event)
{
    if (m_hover) {
        m_hoverLine = -1;
        update();
    }
    QWidget::leaveEvent(event);
}

// Resizes first and then announces the change, so the layout and the repaint see the new height.
// During an update it does nothing, as the last EndUpdate calls it again.
void TZVCustomAddressCard::ItemsChanged()
{
    if (m_updateCount > 0)
        return;
    ApplyAutoHeight();
    LookChanged();
}

void TZVCustomAddressCard::LookChanged()
{
    updateGeometry();
    update();
}

void TZVCustomAddressCard::SetAutoHeight(bool autoHeight)
{
    m_autoHeight = autoHeight;
    updateGeometry();
}

int TZVCustomAddressCard::LineStep() const
{
    return std::max(m_lineSpace, fontMetrics().height());
}

// Three lines of 16 pixels with padding 10 need 68.
int TZVCustomAddressCard::LinesHeight() const
{
    return LineCount() * LineStep() + 2 * m_padding;
}

// Only grows the card; removing lines leaves the height as it is.
void TZVCustomAddressCard::ApplyAutoHeight()
{
    if (!m_autoHeight)
        return;
    if (height() < LinesHeight())
        resize(width(), LinesHeight());
}

// The width is left to minimumSizeHint. Three lines needing 68 pixels still ask for 100, while six
// need 116 and get it.
QSize TZVCustomAddressCard::sizeHint() const
{
    if (!m_autoHeight)
        return QWidget::sizeHint();
    return {0, std::max(kDesignedSize.height(), LinesHeight())};
}

QSize TZVCustomAddressCard::minimumSizeHint() const
{
    return {ContentWidth(), m_autoHeight ? LinesHeight() : 0};
}

// Names match without regard to case, and the first of several equal names wins.
qsizetype TZVCustomAddressCard::IndexOfLine(const QString& name) const
{
    for (qsizetype index = 0; index < m_lines.size(); ++index)
        if (m_lines.at(index).name.compare(name, Qt::CaseInsensitive) == 0)
            return index;
    return -1;
}

qsizetype TZVCustomAddressCard::IndexOfImage(const QString& name) const
{
    for (qsizetype index = 0; index < m_imageEntries.size(); ++index)
        if (m_imageEntries.at(index).name.compare(name, Qt::CaseInsensitive) == 0)
            return index;
    return -1;
}

QColor TZVCustomAddressCard::ParentColor() const
{
    const QWidget* parent = parentWidget();
    return parent->palette().color(parent->backgroundRole());
}

QColor TZVCustomAddressCard::FontColor() const
{
    return palette().color(foregroundRole());
}

// Leaves family and size alone, so a size set through SetCanvasFontSize survives when DrawLine
// restores the normal style.
void TZVCustomAddressCard::CopyFontStyle(QFont& target, const QFont& source)
{
    target.setWeight(source.weight());
    target.setItalic(source.italic());
    target.setUnderline(source.underline());
    target.setStrikeOut(source.strikeOut());
}

// Counts from the card's own font, not the painter's, so repeated calls do not add up: 9 points
// with an increase of 2 gives 11 each time. A font set in pixels reports no point size and takes
// the second branch.
void TZVCustomAddressCard::SetCanvasFontSize(QPainter& painter, int increase) const
{
    QFont canvasFont = painter.font();
    if (font().pointSizeF() > 0)
        canvasFont.setPointSizeF(font().pointSizeF() + increase);
    else
        canvasFont.setPixelSize(font().pixelSize() + increase);
    painter.setFont(canvasFont);
}

void TZVCustomAddressCard::DrawFrame(QPainter& painter) const
{
    painter.fillRect(rect(), m_color);
    painter.setPen(QPen(kBorderColor, kBorderWidth));
    painter.setBrush(Qt::NoBrush);
    const QRect card = CardRect();
    switch (m_borderStyle) {
    case TZVBorderStyle::bsRect:
        // A one pixel pen draws one pixel beyond the given width and height, so both are reduced
        // to stay inside the card.
        painter.drawRect(card.adjusted(0, 0, -1, -1));
        break;
    case TZVBorderStyle::bsShaddowRect:
        painter.drawRect(card.adjusted(0, 0, -1, -1));
        DrawShadow(painter, card);
        break;
    case TZVBorderStyle::bsRoundRect:
        // The corners outside the rounding take the parent's colour.
        painter.fillRect(rect(), ParentColor());
        painter.setBrush(m_color);
        // kCornerSize is the diameter of the rounding, so the radius is 5.
        painter.drawRoundedRect(QRectF(card.adjusted(0, 0, -1, -1)), kCornerSize / 2.0, kCornerSize / 2.0);
        painter.setBrush(Qt::NoBrush);
        break;
    }
}

// Returns the y at which the next line starts. The handler gets the item by reference and may
// change its text, height, mode or defaultDraw before anything is drawn. It must not add or remove
// lines, because the reference to the current one is used afterwards.
int TZVCustomAddressCard::DrawLine(QPainter& painter, int index, TZVDrawMode mode, int y, int imageHeight)
{
    Line& line = m_lines[index];
    const int image = m_showImages ? GetLineImage(line.name) : -1;
    const int step = LineStep();
    TZVDrawItem item{index, QRect(m_padding, y, width() - 2 * m_padding, step), line.value, step, true, mode};
    if (m_onCustomDrawItem)
        m_onCustomDrawItem(*this, painter, item);
    // The handler can move the line sideways or change its width and height, but y always comes
    // from the caller.
    QRect rect(item.rect.x(), y, item.rect.width(), item.height);
    if (m_hideEmptyItems && item.text == kBlank) {
        // Takes no space, and no point hits it.
        if (item.mode == TZVDrawMode::dmNormal)
            line.bottom = y;
        return y;
    }
    if (item.defaultDraw) {
        QFont canvasFont = painter.font();
        switch (item.mode) {
        case TZVDrawMode::dmNormal:
            CopyFontStyle(canvasFont, font());
            painter.setPen(FontColor());
            break;
        case TZVDrawMode::dmHoverIn:
            m_handOverLine = true;
            SetHoverFontStyle(canvasFont);
            painter.setPen(m_hoverColor);
            break;
        // Keeps the font and pen that the handler has set.
        case TZVDrawMode::dmClientFont:
            break;
        }
        painter.setFont(canvasFont);
        if (m_images && image >= 0) {
            painter.drawPixmap(m_padding, y, m_images->GetPixmap(image));
            // Moves only the left edge, so the text also loses that width and is shortened to what
            // is left.
            rect.setLeft(rect.left() + m_images->Size() + kImageGap);
        }
        const QString shown = painter.fontMetrics().elidedText(item.text, Qt::ElideRight, rect.width());
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
    }
    // A line in hover style keeps the edge from its last normal drawing, so hovering does not
    // shift the areas that HitTest uses.
    if (item.mode == TZVDrawMode::dmNormal)
        line.bottom = y + item.height;
    // With an image the taller of step and image decides: a step of 16 and an image of 24 advance
    // by 24. Without one the item's height counts, which the handler may have changed.
    return y + (image >= 0 ? qMax(step, imageHeight) : item.height);
}

} // namespace qor
