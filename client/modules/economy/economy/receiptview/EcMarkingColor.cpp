/*
 * Changes the colours of unvisited and visited links in a copy of the label's palette, then sets
 * that copy.
 */
#include "EcMarkingColor.h"

#include "ZVFrameData.h"

#include <QLabel>
#include <QPalette>

namespace qor {

void ShowLinksInMarkingColor(QLabel& label)
{
    QPalette palette = label.palette();
    const QColor marking = MarkingColor();
    palette.setColor(QPalette::Link, marking);
    palette.setColor(QPalette::LinkVisited, marking);
    label.setPalette(palette);
}

} // namespace qor
