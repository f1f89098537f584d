/*
 * Paints a label's text cut to the room it has and offers the whole text in the tooltip. Painting,
 * the elision test and the tooltip all go through ShownText(), which works from the current width
 * and font on each call, so no stored text can go stale after a resize.
 */
#include "ZVElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace qor {

TZVElidedLabel::TZVElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize TZVElidedLabel::minimumSizeHint() const
{
    QSize hint = QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    const int ellipsis = fontMetrics().horizontalAdvance(QChar(0x2026)) + 2 * margin() + margins.left() + margins.right();
    // The ellipsis with its margins is an upper limit only: a text narrower than that keeps its
    // own smaller hint.
    hint.setWidth(qMin(hint.width(), ellipsis));
    return hint;
}

QString TZVElidedLabel::ShownText() const
{
    const int width = contentsRect().width() - 2 * margin();
    // Margins wider than the label would give a negative width, so it stops at 0.
    return fontMetrics().elidedText(text(), Qt::ElideRight, qMax(width, 0));
}

QString TZVElidedLabel::ToolTipText() const
{
    if (!IsElided())
        return toolTip();
    return toolTip().isEmpty() ? text() : text() + QLatin1Char('\n') + toolTip();
}

void TZVElidedLabel::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
                          ShownText(), foregroundRole());
}

bool TZVElidedLabel::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QLabel::event(event);
    const QString tip = ToolTipText();
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
    // Handled here in both cases, so QLabel's own tooltip code does not run as well.
    return true;
}

} // namespace qor
