#pragma once

#include <QGuiApplication>

namespace qor {

// The wait cursor while the drug database is asked, restored also when a call fails.
class SilBusyCursor {
public:
    SilBusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~SilBusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    SilBusyCursor(const SilBusyCursor&) = delete;
    SilBusyCursor& operator=(const SilBusyCursor&) = delete;
};

} // namespace qor
