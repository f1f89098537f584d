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

int HelpContextOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const int context = widget->property(kHelpContextProperty).toInt();
        if (context != 0)
            return context;
    }
    return 0;
}

} // namespace qor
