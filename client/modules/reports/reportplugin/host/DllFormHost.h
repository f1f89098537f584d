#pragma once

#include "ReportPluginAbi.h"
#include "TabStops.h"

#include <QPointer>
#include <QWidget>

namespace qor {

// The panel a version 2 or 3 plug-in library creates its form in. It answers the library's
// registered messages, keeps the library's tab stops (followed by the form itself), moves the
// focus into the library when the user tabs or clicks into the panel and passes keys on.
class TDllFormHost final : public QWidget {
    Q_OBJECT

public:
    explicit TDllFormHost(QWidget* owner);

    void SetLibraryWindow(QWidget* window) { m_libraryWindow = window; }
    QWidget* LibraryWindow() const { return m_libraryWindow; }

    bool IsActive() const { return m_active; }
    // A new true value gives the panel the focus.
    void SetActive(bool active);

    // Sends a key message (PluginMessages::kKeyDown or kDialogChar) to the library window
    // while the panel is active and its window is the active one; true when the library used it.
    bool ForwardKey(QorMessageId message, QorMessageParam wParam, QorMessageParam lParam);
    // A mouse press on target while not active makes the panel active when target is one of
    // the library's listed windows; true when that happened.
    bool ActivateByClick(const QWidget* target);

    bool ContainsWindow(const QWidget* window) const;
    const WidgetList& Windows() const { return m_windows; }

    void FocusFirst();
    void FocusLast();
    // Appends the library window's tab stops in tab order, then the window itself.
    void CollectWindows(QWidget* libraryWindow);

signals:
    void ReadyToDoReport(bool ready);
    void ActiveChanged(bool active);
    void CloseReport(TDllFormHost* host);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool HandleLibraryMessage(QorMessageId message, QorMessageParam wParam);
    void Enter(bool backwards);
    void FocusChanged(QWidget* now);
    void FocusWindow(QWidget* window);

    QPointer<QWidget> m_libraryWindow;
    bool m_active = false;
    WidgetList m_windows;
};

} // namespace qor
