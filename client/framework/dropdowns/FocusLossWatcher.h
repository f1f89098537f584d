#pragma once

#include <QObject>

class QWidget;

namespace qor {

// Tells when the keyboard focus leaves a widget: a focus-out event reaching the widget itself
// (not one caused by opening a pop-up menu), or the application's focus moving from the widget or
// anything inside it (pop-up windows it owns included) to a widget outside it or to none.
class FocusLossWatcher final : public QObject {
    Q_OBJECT

public:
    // Lives as a child of watched.
    explicit FocusLossWatcher(QWidget* watched);

signals:
    void FocusLost();

private:
    bool eventFilter(QObject* object, QEvent* event) override;
    void OnFocusChanged(QWidget* old, QWidget* now);
    bool Holds(const QWidget* widget) const;

    QWidget* m_watched;
};

} // namespace qor
