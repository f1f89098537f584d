#pragma once

#include <QWidget>

namespace qor {

// The thin strip at the top of the frame area: the mouse over it asks for the hidden menu bar.
class TEdgeStrip : public QWidget {
    Q_OBJECT

public:
    explicit TEdgeStrip(QWidget* parent = nullptr);

signals:
    void MouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace qor
