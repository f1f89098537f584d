/*
 * Keeps an action's image index in a dynamic property and reads a missing or non-numeric value as
 * -1.
 */
#include "ActionImage.h"

#include <QAction>
#include <QVariant>

namespace qor {

namespace {
constexpr const char* kImageIndexProperty = "ImageIndex";
}

int ActionImageIndex(const QAction& action)
{
    bool ok = false;
    const int index = action.property(kImageIndexProperty).toInt(&ok);
    return ok ? index : -1;
}

void SetActionImageIndex(QAction& action, int index)
{
    action.setProperty(kImageIndexProperty, index);
}

} // namespace qor
