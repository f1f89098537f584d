#pragma once

#include <QObject>
#include <functional>

class QPoint;
class QWidget;

namespace qor {

// How long hints stay, for the whole application: while a pause is set, every hint a widget asks
// for is shown for that many milliseconds. Installed on the application by the main window.
class THintHidePause : public QObject {
    Q_OBJECT

public:
    using HintShower = std::function<void(const QPoint& globalPos, const QString& text, QWidget* widget, int msecs)>;

    // The shower puts the hint on the screen (QToolTip by default).
    explicit THintHidePause(QObject* parent = nullptr, HintShower shower = {});

    // Milliseconds; below 0 Qt's own timing.
    int HidePause() const { return m_hidePause; }
    void SetHidePause(int msecs) { m_hidePause = msecs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HintShower m_shower;
    int m_hidePause = -1;
};

} // namespace qor
