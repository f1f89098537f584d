/*
 * Moves the focus between the client's tab order and a library form through two zero-sized
 * widgets. A sentinel that receives the focus passes it to the first or last collected stop, while
 * the library's own reports keep the current index up to date. When a report shows a wrap from one
 * end to the other, the focus goes to the sentinel at the end being left. Collect has to run
 * first, or the sentinels have no stop to lead to.
 */
#include "TabOrderList.h"

#include "Clock.h"

#include <QApplication>
#include <QEvent>

namespace qor {

namespace {

// Focus reports closer together than this are one report.
constexpr qint64 kNotificationGapMs = 100;

} // namespace

TTabOrderList::TTabOrderList(QWidget* parent)
    : QWidget(parent), m_leading(MakeSentinel(parent, "a")), m_trailing(MakeSentinel(parent, "b")), m_lastNotification(Now())
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(1, 1);
    // setTabOrder needs both widgets in one window, and without a parent each sentinel is a window
    // of its own.
    if (parent)
        QWidget::setTabOrder(m_leading, m_trailing);
}

TTabOrderList::~TTabOrderList()
{
    // The sentinels belong to parent, not to this object; if parent has already deleted one, its
    // QPointer is null and the delete does nothing.
    delete m_leading;
    delete m_trailing;
}

QWidget* TTabOrderList::MakeSentinel(QWidget* parent, const char* name)
{
    auto* sentinel = new QWidget(parent);
    sentinel->setObjectName(QString::fromLatin1(name));
    sentinel->setFocusPolicy(Qt::TabFocus);
    sentinel->setFixedSize(0, 0);
    sentinel->installEventFilter(this);
    sentinel->show();
    return sentinel;
}

void TTabOrderList::Collect(QWidget* libraryWindow)
{
    m_libraryWindow = libraryWindow;
    if (libraryWindow)
        m_windows += CollectTabStops(libraryWindow);
}

void TTabOrderList::Clear()
{
    m_windows.clear();
    m_currentIndex = kNoIndex;
}

bool TTabOrderList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (watched == m_leading || watched == m_trailing))
        SentinelEnter(static_cast<QWidget*>(watched));
    return QWidget::eventFilter(watched, event);
}

void TTabOrderList::SentinelEnter(const QWidget* sentinel)
{
    if (m_inside)
        return;
    FocusIndex(sentinel == m_leading ? 0 : int(m_windows.size()) - 1);
}

void TTabOrderList::FocusIndex(int index)
{
    // This also keeps the focus on a sentinel after a wrap: FocusChanged leaves the index at the
    // end being left, so the sentinel's own request for that stop ends here.
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    QWidget* window = index >= 0 && index < m_windows.size() ? m_windows.at(index).data() : nullptr;
    if (!CanTakeFocus(window)) {
        m_currentIndex += m_backwards ? -1 : 1;
        return;
    }
    if (QApplication::focusWidget() != window)
        window->setFocus(Qt::TabFocusReason);
    emit Focus(window, true);
}

void TTabOrderList::FocusChanged(const QWidget* window)
{
    const QDateTime now = Now();
    const bool tooSoon = m_lastNotification.msecsTo(now) <= kNotificationGapMs;
    // Stored even for a dropped report, so a run of reports, each within 100 ms of the one before,
    // stays one report however long it lasts.
    m_lastNotification = now;
    if (tooSoon)
        return;
    const int index = int(m_windows.indexOf(window));
    const int last = int(m_windows.size()) - 1;
    if (index < 0 || index == m_currentIndex)
        return;
    if (m_currentIndex == 0 && index == last) {
        m_backwards = true;
        m_leading->setFocus(Qt::BacktabFocusReason);
    } else if (m_currentIndex == last && index == 0) {
        m_backwards = false;
        m_trailing->setFocus(Qt::TabFocusReason);
    } else {
        m_currentIndex = index;
    }
}

} // namespace qor
