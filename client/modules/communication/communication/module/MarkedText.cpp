#include "MarkedText.h"

#include "ZVFrameData.h"

#include <QLabel>

namespace qor {

void ShowMarked(QLabel& label, bool marked)
{
    // The text is drawn in WindowText on a window background and in Text on a base one.
    const QPalette plain = label.parentWidget() ? label.parentWidget()->palette() : QPalette();
    const QColor mark = MarkingColor();
    QPalette palette = label.palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, marked ? mark : plain.color(role));
    label.setPalette(palette);
}

} // namespace qor
