/*
 * Draws a flat panel and its shadow inside one widget. The switch and the width meet in
 * EffectiveShadow(), which feeds both the contents margins and the painted face, so a change to
 * either has to run ApplyMargins().
 */
#include "ZVShadowPanel.h"

#include <QPainter>

#include <algorithm>

namespace qor {

TZVCustomShadowPanel::TZVCustomShadowPanel(QWidget* parent)
    : QFrame(parent), m_shadowColor(palette().color(QPalette::Shadow)), m_color(palette().color(QPalette::Window))
{
    ApplyMargins();
}

void TZVCustomShadowPanel::SetShadow(bool shadow)
{
    m_shadow = shadow;
    ApplyMargins();
}

void TZVCustomShadowPanel::SetShadowWidth(int width)
{
    m_shadowWidth = std::max(0, width);
    ApplyMargins();
}

void TZVCustomShadowPanel::SetShadowColor(const QColor& color)
{
    m_shadowColor = color;
    update();
}

void TZVCustomShadowPanel::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void TZVCustomShadowPanel::SetLeft(int left)
{
    move(left, y());
}

void TZVCustomShadowPanel::SetTop(int top)
{
    move(x(), top);
}

QRect TZVCustomShadowPanel::FaceRect() const
{
    const int shadow = EffectiveShadow();
    // A 100 by 50 widget with a shadow of 5 has a 95 by 45 face.
    return rect().adjusted(0, 0, -shadow, -shadow);
}

void TZVCustomShadowPanel::ApplyMargins()
{
    const int shadow = EffectiveShadow();
    setContentsMargins(0, 0, shadow, shadow);
    update();
}

void TZVCustomShadowPanel::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QFrame::paintEvent opens its own on the same
        // widget.
        QPainter painter(this);
        const QRect face = FaceRect();
        const int shadow = EffectiveShadow();
        if (shadow > 0)
            painter.fillRect(face.translated(shadow, shadow), m_shadowColor);
        // Painted after the shadow, the face covers their overlap and leaves only the right and
        // bottom strips.
        painter.fillRect(face, m_color);
    }
    QFrame::paintEvent(event);
}

} // namespace qor
