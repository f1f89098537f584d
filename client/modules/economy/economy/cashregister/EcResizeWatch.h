#pragma once

#include <QObject>

#include <functional>

namespace qor {

// Calls resized after every resize of the widget, for as long as the widget lives.
void OnResize(QWidget& widget, std::function<void()> resized);

} // namespace qor
