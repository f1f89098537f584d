#include "DllCleanUp.h"

#include <QApplication>

#include <dlfcn.h>

namespace qor {

namespace {

constexpr int kCloseRounds = 5;

// The start of the loaded object that holds address; nullptr when none does.
const void* ObjectBase(const void* address)
{
    Dl_info info{};
    return address && dladdr(address, &info) ? info.dli_fbase : nullptr;
}

// Where the widget's virtual table lies: in the object that defines its class.
const void* ClassCode(const QWidget* widget)
{
    return *reinterpret_cast<const void* const*>(widget);
}

void DropGone(QList<QPointer<QWidget>>& windows)
{
    windows.removeIf([](const QPointer<QWidget>& window) { return window.isNull(); });
}

} // namespace

void TDllCleanUp::Snapshot(const void* libraryCode)
{
    m_windows.clear();
    const void* library = ObjectBase(libraryCode);
    if (!library)
        return;
    const QWidgetList all = QApplication::allWidgets();
    const auto fromLibrary = [library](const QWidget* widget) { return ObjectBase(ClassCode(widget)) == library; };
    for (QWidget* widget : all) {
        if (!fromLibrary(widget))
            continue;
        bool insideAnother = false;
        for (const QWidget* parent = widget->parentWidget(); parent && !insideAnother; parent = parent->parentWidget())
            insideAnother = fromLibrary(parent);
        if (!insideAnother)
            m_windows << widget;
    }
}

void TDllCleanUp::CloseWindows()
{
    for (int round = 0; round < kCloseRounds && !m_windows.isEmpty(); ++round) {
        for (const QPointer<QWidget>& window : std::as_const(m_windows)) {
            if (window) {
                window->setAttribute(Qt::WA_DeleteOnClose);
                window->close();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        DropGone(m_windows);
    }
    qDeleteAll(m_windows);
    m_windows.clear();
}

} // namespace qor
