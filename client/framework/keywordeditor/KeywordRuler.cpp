/*
 * Paints the ruler strip and turns a drag of the column marker into a new keyword text column.
 * Hovering over the marker shows a split cursor, and a left press starts a drag only while that
 * cursor is set. Moves shift just a dotted preview; the release stores the column and then emits
 * KeywordTextStartPosMoved.
 */
#include "KeywordRuler.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qor {

namespace {

constexpr int kMarkerGrip = 3;

} // namespace

TKeywordRuler::TKeywordRuler(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(10);
    resize(410, 10);
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void TKeywordRuler::SetLeftMarginPos(int position)
{
    m_leftMargin = position;
    update();
}

void TKeywordRuler::SetRightMarginPos(int position)
{
    // Measured against the left margin at the time of this call, so set the left margin first:
    // with 20 there, a request for 30 gives 60.
    m_rightMargin = std::max(position, m_leftMargin + 40);
    update();
}

void TKeywordRuler::SetKeywordTextStartPos(int position)
{
    m_keywordTextStart = std::max(position, m_leftMargin + 50);
    update();
}

void TKeywordRuler::SetTabMarkCount(int count)
{
    m_tabMarks.resize(std::max(count, 0));
}

void TKeywordRuler::SetTabMark(int index, int position)
{
    if (index < 0 || index >= m_tabMarks.size())
        return;
    m_tabMarks[index] = position;
    update();
}

void TKeywordRuler::SetTabMarks(const QList<int>& positions)
{
    m_tabMarks = positions;
    update();
}

QColor TKeywordRuler::BackgroundColor() const
{
    return palette().color(QPalette::Window);
}

void TKeywordRuler::SetBackgroundColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
}

QList<int> TKeywordRuler::VisibleTabMarks() const
{
    QList<int> xs;
    for (int mark : m_tabMarks) {
        const int x = m_leftMargin + mark;
        // Relies on ascending marks: the first one past the right margin ends the loop, and a
        // smaller one after it would not be shown.
        if (x > m_rightMargin)
            break;
        // Drops marks that would crowd the column marker: with the column at 150, 150 to 155 are
        // hidden, while 149 and 156 stay.
        if (x < m_keywordTextStart || x > m_keywordTextStart + 5)
            xs.append(x);
    }
    return xs;
}

bool TKeywordRuler::MarkerVisible() const
{
    return m_leftMargin < m_keywordTextStart && m_keywordTextStart <= m_rightMargin + 1;
}

void TKeywordRuler::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int h = height();
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, h - 1, width() - 1, h - 1);
    painter.setPen(Qt::black);
    painter.drawLine(m_leftMargin, h - 8, m_leftMargin, h - 1);
    painter.drawLine(m_rightMargin, h - 8, m_rightMargin, h - 1);
    if (MarkerVisible()) {
        painter.drawLine(m_keywordTextStart, 0, m_keywordTextStart, h);
        painter.drawLine(m_keywordTextStart - 1, 0, m_keywordTextStart - 1, h);
    }
    for (int x : VisibleTabMarks())
        painter.drawLine(x, h - 2, x, h - 6);
    if (m_dragging) {
        painter.setPen(QColor(0x80, 0x80, 0x80));
        for (int y = 0; y <= 8; y += 2) {
            painter.drawPoint(m_dragPos, y);
            painter.drawPoint(m_dragPos - 1, y);
        }
    }
}

int TKeywordRuler::ClampedX(int x) const
{
    // The right margin is applied last and so wins when the margins are under 50 apart: with 0 and
    // 40, every x gives 40.
    return std::min(std::max(std::max(x, 0), m_leftMargin + 50), m_rightMargin);
}

bool TKeywordRuler::OverMarker(const QPoint& point) const
{
    // A marker at 150 is gripped from 148 to 152. Because x is clamped first, a pointer further
    // left also grips a marker standing at the minimum column.
    return std::abs(ClampedX(point.x()) - m_keywordTextStart) < kMarkerGrip && point.y() > 1 && point.y() < height() - 1;
}

void TKeywordRuler::ShowSplitCursor(bool split)
{
    if (split)
        setCursor(Qt::SplitHCursor);
    else
        unsetCursor();
}

void TKeywordRuler::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!m_dragging) {
        ShowSplitCursor(OverMarker(point));
        return;
    }
    m_dragPos = ClampedX(point.x());
    repaint();
}

void TKeywordRuler::mousePressEvent(QMouseEvent* event)
{
    // The cursor set by the last hover serves as the hit test; WA_SetCursor rules out a split
    // cursor inherited from the parent widget.
    if (event->button() == Qt::LeftButton && cursor().shape() == Qt::SplitHCursor && testAttribute(Qt::WA_SetCursor)) {
        m_dragging = true;
        m_dragPos = ClampedX(event->position().toPoint().x());
        grabMouse();
    }
}

void TKeywordRuler::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_dragging)
        return;
    // Stored before the signal, so that slots read the new column. Dragging() still answers true
    // while they run.
    SetKeywordTextStartPos(ClampedX(event->position().toPoint().x()));
    emit KeywordTextStartPosMoved();
    releaseMouse();
    m_dragging = false;
    repaint();
}

void TKeywordRuler::leaveEvent(QEvent*)
{
    // During a drag the pointer may leave the strip, and the split cursor has to stay.
    if (!m_dragging)
        ShowSplitCursor(false);
}

} // namespace qor
