#pragma once

#include <QLine>
#include <QPen>
#include <QWidget>
#include <vector>

namespace qor {

// The edge of its rectangle a line is drawn along.
enum class TppLinePositionType { lpTop, lpBottom, lpLeft, lpRight, lpDiagLeft, lpDiagRight };
enum class TppLineStyleType { lsSingle, lsDouble };

// The one-pixel strokes of a line of weight points along an edge of a widget of that size:
// max(1, round(dpi * weight / 72)) adjacent strokes from the edge inwards, a second group as
// many strokes further in for a double line. The diagonal positions give none.
std::vector<QLine> LineStrokes(const QSize& size, TppLinePositionType position, TppLineStyleType style, double weight,
                               int dpi);

// A screen control showing a line of a form along one of its edges.
class TZVLine : public QWidget {
    Q_OBJECT

public:
    explicit TZVLine(QWidget* parent = nullptr);

    const QPen& Pen() const { return m_pen; }
    void SetPen(const QPen& pen);
    TppLinePositionType Position() const { return m_position; }
    void SetPosition(TppLinePositionType position);
    TppLineStyleType Style() const { return m_style; }
    void SetStyle(TppLineStyleType style);
    double Weight() const { return m_weight; }
    void SetWeight(double points);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPen m_pen;
    TppLinePositionType m_position = TppLinePositionType::lpTop;
    TppLineStyleType m_style = TppLineStyleType::lsSingle;
    double m_weight = 0.75;
};

} // namespace qor
