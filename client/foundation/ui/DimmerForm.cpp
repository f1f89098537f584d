/*
 * Draws a veil over its parent window by filling its rectangle with black at the set alpha.
 * ShowOver moves the veil to the given window, together with its event filter, then sizes, shows
 * and raises it.
 */
#include "DimmerForm.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace qor {

TDimmerForm::TDimmerForm(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TDimmerForm::SetAlphaBlendValue(int alpha)
{
    m_alpha = std::clamp(alpha, 0, 255);
    update();
}

bool TDimmerForm::ShowOver(QWidget* mainWindow)
{
    if (m_alpha == 0 || !mainWindow || !mainWindow->isActiveWindow())
        return false;
    if (parentWidget() != mainWindow) {
        if (parentWidget())
            parentWidget()->removeEventFilter(this);
        // Reparenting hides a widget, so show() has to come after this.
        setParent(mainWindow);
        mainWindow->installEventFilter(this);
    }
    setGeometry(mainWindow->rect());
    show();
    // Siblings added to the window later would otherwise lie above the veil.
    raise();
    return true;
}

void TDimmerForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, m_alpha));
}

bool TDimmerForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace qor
