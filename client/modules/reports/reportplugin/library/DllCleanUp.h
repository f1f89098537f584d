#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace qor {

// The widgets a plug-in library left when its form is closed: every widget whose class the
// library's code defines, outermost ones only. They must be gone before the library is unloaded,
// since their code goes with it.
class TDllCleanUp {
public:
    // Lists the widgets whose class lives in the library that libraryCode (any address of its
    // code) belongs to.
    void Snapshot(const void* libraryCode);
    // Asks the listed widgets to close, up to five rounds with the event loop run between, and
    // deletes those still there.
    void CloseWindows();

private:
    QList<QPointer<QWidget>> m_windows;
};

} // namespace qor
