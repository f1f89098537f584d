/*
 * Keeps the number as a dynamic property of the widget. An unset property converts to 0, so a
 * widget set to 0 is passed over and the search goes on to its parent.
 */
#include "HelpContext.h"

#include <QVariant>
#include <QWidget>

namespace qor {

namespace {

constexpr const char* kHelpContextProperty = "HelpContext";

} // namespace

void SetHelpContext(QWidget* widget, int context)
{
    widget->setProperty(kHelpContextProperty, context);
}

int OwnHelpContext(const QWidget* widget)
{
    return widget ? widget->property(kHelpContextProperty).toInt() : 0;
}

int HelpContextOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const int context = OwnHelpContext(widget); context != 0)
            return context;
    }
    return 0;
}

} // namespace qor
