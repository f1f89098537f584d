/*
 * Paints a label by hand: the picture at the left edge, the text clipped to its own area and, if
 * one is set, the arrow behind it. TextRect is the common measure, since ArrowRect starts from its
 * right edge and the painting uses both, so the place reported for the arrow is the place where it
 * is drawn.
 */
#include "StatusBarPanel.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace qor {

namespace {

constexpr int kPictureSize = 16;
constexpr int kTextIndent = 25;
constexpr int kArrowSpace = 14;
constexpr int kArrowWidth = 7;
constexpr int kArrowHeight = 4;
constexpr int kShownArrowShift = 100;
constexpr int kFaintArrowShift = 40;

// The bar colour moved by shift towards the opposite end of its lightness.
QColor Shifted(const QColor& colour, int shift)
{
    // Lightness runs from 0 to 255. A grey of 200 with shift 40 becomes 160, a grey of 50 becomes
    // 90, and the clamp stops at black or white.
    const int step = colour.lightness() >= 128 ? -shift : shift;
    const auto channel = [step](int value) { return std::clamp(value + step, 0, 255); };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

} // namespace

TStatusBarPanel::TStatusBarPanel(const QIcon& picture, int width, QWidget* parent) : QLabel(parent), m_picture(picture)
{
    setMinimumWidth(width);
    // The margins make the label's size hint leave room for picture and arrow; the painting itself
    // goes by TextRect.
    setContentsMargins(kTextIndent, 0, kArrowSpace, 0);
}

void TStatusBarPanel::SetArrow(Arrow arrow)
{
    if (m_arrow == arrow)
        return;
    m_arrow = arrow;
    update();
}

QRect TStatusBarPanel::TextRect() const
{
    return rect().adjusted(kTextIndent, 0, m_arrow == Arrow::None ? 0 : -kArrowSpace, 0);
}

QRect TStatusBarPanel::ArrowRect() const
{
    if (m_arrow == Arrow::None)
        return {};
    const QRect text = TextRect();
    // In a panel 100 wide and 20 high the text ends at 85, so the arrow starts at 87, 8 from the
    // top.
    return QRect(text.right() + 2, height() / 2 - kArrowHeight / 2, kArrowWidth, kArrowHeight);
}

void TStatusBarPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_picture.paint(&painter, QRect(0, (height() - kPictureSize) / 2, kPictureSize, kPictureSize));
    const QRect text = TextRect();
    // The clip keeps a long text from running into the arrow.
    painter.setClipRect(text);
    painter.drawText(text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, this->text());
    painter.setClipping(false);
    if (m_arrow == Arrow::None)
        return;
    const QRect arrow = ArrowRect();
    const int shift = m_arrow == Arrow::Shown ? kShownArrowShift : kFaintArrowShift;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Shifted(palette().color(backgroundRole()), shift));
    painter.drawPolygon(QPolygon({QPoint(arrow.left(), arrow.bottom() + 1), QPoint(arrow.right() + 1, arrow.bottom() + 1),
                                  QPoint(arrow.center().x() + 1, arrow.top())}));
}

} // namespace qor
