#pragma once

#include <QObject>

class QScrollArea;
class QWheelEvent;

namespace qor {

// A wheel turn inside a view's work space scrolls it by the system's wheel lines, sideways with
// Shift; turns outside the work space are left to others.
class TSheetWheelScroll : public QObject {
public:
    // Watches the work space's viewport and what the viewport holds now.
    explicit TSheetWheelScroll(QScrollArea& workSpace);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Scroll(const QWheelEvent& wheel);

    QScrollArea& m_workSpace;
};

} // namespace qor
