#pragma once

#include "TabStops.h"

#include <QDateTime>
#include <QPointer>
#include <QWidget>

namespace qor {

// The tab order through a version 1 plug-in library's form, which lives in the client's panel
// but tabs on its own: two invisible sentinels "a" and "b" beside it stand for the places just
// before and just after the library, and move the focus to its first or last tab stop.
class TTabOrderList final : public QWidget {
    Q_OBJECT

public:
    // No current window.
    static constexpr int kNoIndex = 1000;

    // The sentinels go into parent.
    explicit TTabOrderList(QWidget* parent);
    ~TTabOrderList() override;

    // Collects the tab stops of the library's form.
    void Collect(QWidget* libraryWindow);
    void Clear();
    // The library reports that window received the focus.
    void FocusChanged(const QWidget* window);
    void SetInside(bool inside) { m_inside = inside; }
    bool Inside() const { return m_inside; }

    int CurrentIndex() const { return m_currentIndex; }
    bool Backwards() const { return m_backwards; }
    const WidgetList& Windows() const { return m_windows; }
    QWidget* LeadingSentinel() const { return m_leading; }
    QWidget* TrailingSentinel() const { return m_trailing; }

signals:
    void Focus(QWidget* window, bool focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* MakeSentinel(QWidget* parent, const char* name);
    void SentinelEnter(const QWidget* sentinel);
    void FocusIndex(int index);

    QPointer<QWidget> m_leading;
    QPointer<QWidget> m_trailing;
    QPointer<QWidget> m_libraryWindow;
    int m_currentIndex = kNoIndex;
    WidgetList m_windows;
    bool m_backwards = false;
    QDateTime m_lastNotification;
    bool m_inside = false;
};

} // namespace qor
