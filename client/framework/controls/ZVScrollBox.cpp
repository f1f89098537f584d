/*
 * Exposes the values of the two scroll bars as positions and passes their changes on as signals.
 */
#include "ZVScrollBox.h"

#include <QScrollBar>

namespace qor {

TZVScrollBox::TZVScrollBox(QWidget* parent) : QScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TZVScrollBox::HorzScroll);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TZVScrollBox::VertScroll);
}

int TZVScrollBox::HorzPosition() const
{
    return horizontalScrollBar()->value();
}

void TZVScrollBox::SetHorzPosition(int pos)
{
    horizontalScrollBar()->setValue(pos);
}

int TZVScrollBox::VertPosition() const
{
    return verticalScrollBar()->value();
}

void TZVScrollBox::SetVertPosition(int pos)
{
    // The bar does the limiting: with a range of 0 to 100, 150 becomes 100, and setting 100 again
    // emits nothing.
    verticalScrollBar()->setValue(pos);
}

} // namespace qor
