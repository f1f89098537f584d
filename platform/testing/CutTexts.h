#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <string>

namespace qor::test {

// The texts of the area of the frame that show cut at 1024 px: labels, buttons, dates and group
// titles narrower than they ask for or reaching past the area's edge, joined by " | "; empty when
// everything shows whole, never for an area that shows nothing.
inline std::string CutTexts(QWidget& frame, const QWidget& area)
{
    QWidget& window = *frame.window();
    window.resize(1024, 700);
    window.show();
    QCoreApplication::processEvents();
    QStringList cut;
    int shown = 0;
    for (QWidget* widget : area.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&frame))
            continue;
        ++shown;
        const bool whole = area.rect().contains(QRect(widget->mapTo(&area, QPoint(0, 0)), widget->size())) &&
                           widget->width() >= widget->minimumSizeHint().width();
        if (whole)
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            cut << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            cut << button->text();
        else if (auto* date = qobject_cast<QDateEdit*>(widget))
            cut << date->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            cut << group->title();
    }
    if (shown == 0)
        cut << QStringLiteral("(the area shows nothing)");
    return cut.join(QStringLiteral(" | ")).toStdString();
}

} // namespace qor::test
