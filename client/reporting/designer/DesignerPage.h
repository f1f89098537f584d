#pragma once

#include "DesignerItems.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <optional>

class QMimeData;

namespace qor {

class DesignerDocument;

// The page as it prints: the bands one below the other, each under a caption strip, with their
// components drawn as they print and data shown as "[Pipeline.Field]", at 1/96 inch a pixel.
// The left button selects, moves an item and resizes it by the handle at its lower right corner;
// with snapping the new left, top, right and bottom edges fall on the grid. The arrow keys move
// the selected component by one pixel, with Shift they change its size; Delete removes the
// selected item. A field dropped onto a band becomes a data text there.
class DesignerPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMargin = 12;
    static constexpr int kCaptionHeight = 18;
    static constexpr int kHandleSize = 6;

    explicit DesignerPage(DesignerDocument& document, QWidget* parent = nullptr);

    // A grid below 2 pixels is taken as 2.
    void SetGrid(int size, bool snap, bool show);
    int GridSize() const { return m_gridSize; }
    bool SnapToGrid() const { return m_snap; }

    // In widget coordinates.
    QRect BandRect(int band) const;
    QRect ComponentRect(const ItemRef& component) const;
    QRect HandleRect(const ItemRef& component) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class Drag { None, Move, Resize };

    int PageWidth() const;
    int BandAt(const QPoint& point) const;
    ItemRef ComponentAtPoint(const QPoint& point) const;
    int Snap(int value) const;
    Geometry DraggedGeometry(const QPoint& point) const;
    Geometry ShownGeometry(const ItemRef& component) const;
    bool AcceptsDrop(const QMimeData* data, const QPoint& point) const;
    void PaintBand(QPainter& painter, int band) const;
    void PaintGrid(QPainter& painter, const QRect& area) const;
    void Relayout();

    DesignerDocument& m_document;
    int m_gridSize = 8;
    bool m_snap = true;
    bool m_showGrid = true;
    Drag m_drag = Drag::None;
    QPoint m_dragStart;
    Geometry m_dragOrigin;
    std::optional<Geometry> m_dragGeometry;
};

} // namespace qor
