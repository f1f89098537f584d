/*
 * Paints the panel's background as a gradient or a plain fill; each setter stores its value and
 * requests a repaint.
 */
#include "GradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

namespace qor {

TGradientPanel::TGradientPanel(QWidget* parent) : QWidget(parent) {}

void TGradientPanel::SetGradientVisible(bool visible)
{
    m_gradientVisible = visible;
    update();
}

void TGradientPanel::SetStartColor(const QColor& color)
{
    m_startColor = color;
    update();
}

void TGradientPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor end = palette().color(QPalette::Window);
    // A default QColor is invalid, so a panel without a start colour is filled plainly even with
    // the gradient switched on.
    if (!m_gradientVisible || !m_startColor.isValid()) {
        painter.fillRect(rect(), end);
        return;
    }
    QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
    gradient.setColorAt(0, m_startColor);
    gradient.setColorAt(1, end);
    painter.fillRect(rect(), gradient);
}

} // namespace qor
