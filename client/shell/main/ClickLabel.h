#pragma once

#include <QLabel>

namespace qor {

// A label that reports a click of the left mouse button.
class TClickLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace qor
