#pragma once

#include "DesignerItems.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QMenu;
class QMimeData;

namespace qor {

class DesignerDocument;

// The page as it prints: the bands one below the other, each under a caption strip, with their
// components drawn as they print and data shown as "[Pipeline.Field]". The bands of a
// subreport's child report follow the band the subreport is in, below the subreport and as
// wide as it, captioned with its name. At 100 % zoom 1/96 inch is a pixel; Ctrl and the wheel
// zoom in steps. The left button selects, moves an item and resizes it by the handle at its
// lower right corner; with snapping the new left, top, right and bottom edges fall on the grid.
// The arrow keys move the selected component by one unit, with Shift they change its size;
// Delete removes the selected item. A field dropped onto a band becomes a data text there. The
// right button selects the component under the pointer and shows the installed component menu.
class DesignerPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMargin = 12;
    static constexpr int kCaptionHeight = 18;
    static constexpr int kHandleSize = 6; // screen pixels at every zoom
    static constexpr std::array<int, 8> kZoomSteps{25, 50, 75, 100, 150, 200, 300, 400};

    explicit DesignerPage(DesignerDocument& document, QWidget* parent = nullptr);

    // A grid below 2 units is taken as 2.
    void SetGrid(int size, bool snap, bool show);
    int GridSize() const { return m_gridSize; }
    bool SnapToGrid() const { return m_snap; }

    // In percent; clamped to the first and last step.
    int Zoom() const { return m_zoom; }
    void SetZoom(int percent);
    // To the next step up or down.
    void ZoomIn();
    void ZoomOut();

    // In widget coordinates; empty for an item the page does not show.
    QRect BandRect(const ItemRef& band) const;
    QRect ComponentRect(const ItemRef& component) const;
    QRect HandleRect(const ItemRef& component) const;

    QSize sizeHint() const override;

    // The installed component menu's items for a component; empty without an installed menu.
    void FillComponentMenu(QMenu& menu, const ItemRef& component);

signals:
    void zoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class Drag { None, Move, Resize };

    // A band as the page shows it; the area is in 1/96 inch, below the caption.
    struct BandRow {
        ItemRef band;
        QRect area;
        QString caption;
    };

    void AddRows(const Report& report, const ReportPath& path, int left, int width, const QString& prefix, int& top);
    const BandRow* RowOf(const ItemRef& band) const;
    int PageWidth() const;
    double Scale() const { return m_zoom / 100.0; }
    QRect ToWidget(const QRect& units) const;
    QRect UnitRect(const ItemRef& component) const;
    ItemRef BandAtPoint(const QPoint& point) const;
    ItemRef ComponentAtPoint(const QPoint& point) const;
    int Snap(int value) const;
    Geometry DraggedGeometry(const QPoint& point) const;
    Geometry ShownGeometry(const ItemRef& component) const;
    bool AcceptsDrop(const QMimeData* data, const QPoint& point) const;
    void PaintRow(QPainter& painter, const BandRow& row) const;
    void PaintGrid(QPainter& painter, const QRect& area) const;
    void Relayout();

    DesignerDocument& m_document;
    std::vector<BandRow> m_rows;
    QSize m_unitSize;
    int m_gridSize = 8;
    bool m_snap = true;
    bool m_showGrid = true;
    int m_zoom = 100;
    Drag m_drag = Drag::None;
    QPoint m_dragStart;
    Geometry m_dragOrigin;
    std::optional<Geometry> m_dragGeometry;
};

} // namespace qor
