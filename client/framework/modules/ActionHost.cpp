/*
 * Lets a host widget and an action exchange a control through two dynamic properties of the
 * action: the host goes in, the width comes back. Both are set only around one synchronous
 * trigger.
 */
#include "ActionHost.h"

#include <QAction>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace qor {

namespace {

const char* const kHostProperty = "Host";
const char* const kWidthProperty = "HostWidth";

} // namespace

// Enabled for the run only, so that an action resting in this container still builds its control.
std::optional<int> BuildActionControl(QAction& action, QWidget& host)
{
    // An answer left from an earlier run would otherwise pass for this one's.
    action.setProperty(kWidthProperty, QVariant());
    action.setProperty(kHostProperty, QVariant::fromValue(QPointer<QWidget>(&host)));
    const bool enabled = action.isEnabled();
    // Triggering a disabled QAction does nothing.
    action.setEnabled(true);
    action.trigger();
    action.setEnabled(enabled);
    action.setProperty(kHostProperty, QVariant());
    const QVariant width = action.property(kWidthProperty);
    action.setProperty(kWidthProperty, QVariant());
    // A width of 0 is still an answer; only an unset property means none.
    return width.isValid() ? std::optional<int>(width.toInt()) : std::nullopt;
}

QWidget* ActionHost(const QAction& action)
{
    return action.property(kHostProperty).value<QPointer<QWidget>>();
}

void AnswerActionControl(QAction& action, int width)
{
    action.setProperty(kWidthProperty, width);
}

} // namespace qor
