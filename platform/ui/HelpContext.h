#pragma once

class QWidget;

namespace qor {

// A form's or frame's help context, kept on the widget.
void SetHelpContext(QWidget* widget, int context);
// The context of the nearest of widget and its parents that has one; 0 when none has.
int HelpContextOf(const QWidget* widget);
// The context set on the widget itself; 0 when it has none or there is no widget.
int OwnHelpContext(const QWidget* widget);

} // namespace qor
