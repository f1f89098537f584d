#pragma once

#include "ReportLayout.h"

#include <QWidget>

namespace qor {

// The look-alikes of a form's lines and shapes, drawn as they print. A line runs along the edge
// of its box that its position names, as thick as its weight at the screen's resolution.
class TZVLine : public QWidget {
    Q_OBJECT

public:
    TZVLine(const Line& line, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Line m_line;
};

class TFormShape : public QWidget {
    Q_OBJECT

public:
    TFormShape(const Shape& shape, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape m_shape;
};

} // namespace qor
