/*
 * Shows the document's bands as stacked rows and turns mouse, keyboard, wheel and field drops into
 * calls on the document. Relayout flattens the report and its subreports into m_rows, in unscaled
 * layout units; painting and hit testing both work from these rows, and Scale() leads from units
 * to widget pixels. The page never edits the layout itself: it asks the document and rebuilds its
 * rows on layoutChanged. A drag is kept as a preview in the page from press to release and reaches
 * the document as one SetGeometry call.
 */
#include "DesignerPage.h"

#include "DesignerComponentMenu.h"
#include "DesignerDocument.h"
#include "DesignerFieldMime.h"
#include "DesignerPainting.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace qor {

namespace {

// Snap divides by the grid size and PaintGrid steps by it, so a size of 0 would break the one and
// keep the other from ending.
constexpr int kMinimumGrid = 2;

QRect RectOf(const Geometry& geometry, const QPoint& origin)
{
    return QRect(origin.x() + geometry.left, origin.y() + geometry.top, geometry.width, geometry.height);
}

QPen CosmeticPen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, 1, style);
    // A cosmetic pen stays one pixel wide whatever the painter's scale.
    pen.setCosmetic(true);
    return pen;
}

} // namespace

DesignerPage::DesignerPage(DesignerDocument& document, QWidget* parent) : QWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("pgDesign"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAutoFillBackground(true);
    connect(&m_document, &DesignerDocument::layoutChanged, this, &DesignerPage::Relayout);
    connect(&m_document, &DesignerDocument::selectionChanged, this, qOverload<>(&QWidget::update));
    Relayout();
}

void DesignerPage::SetGrid(int size, bool snap, bool show)
{
    m_gridSize = std::max(kMinimumGrid, size);
    m_snap = snap;
    m_showGrid = show;
    update();
}

void DesignerPage::SetZoom(int percent)
{
    // Values between two steps are kept; only those beyond the first and last step are pulled in.
    const int zoom = std::clamp(percent, kZoomSteps.front(), kZoomSteps.back());
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    Relayout();
    emit zoomChanged(m_zoom);
}

void DesignerPage::ZoomIn()
{
    // Finds the first step above the current zoom, which need not be a step itself: between steps
    // of 100 and 150, a zoom of 120 goes in to 150 and out to 100. The steps must be in ascending
    // order.
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), m_zoom);
    SetZoom(next != kZoomSteps.end() ? *next : kZoomSteps.back());
}

void DesignerPage::ZoomOut()
{
    const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), m_zoom);
    SetZoom(next != kZoomSteps.begin() ? *(next - 1) : kZoomSteps.front());
}

int DesignerPage::PageWidth() const
{
    const PageSetup& page = m_document.GetLayout().page;
    return qRound(PageSizePx96(page).width()) - page.marginLeft - page.marginRight;
}

// Here top is a running position shared by the whole recursion: it enters as the end of the
// previous row and leaves as the end of the last one added. With captions 20 high and top at 10,
// two bands of height 50 get areas starting at 30 and 100.
void DesignerPage::AddRows(const Report& report, const ReportPath& path, int left, int width, const QString& prefix, int& top)
{
    for (int band = 0; band < int(report.bands.size()); ++band) {
        const Band& data = report.bands[band];
        top += kCaptionHeight;
        m_rows.push_back({ItemRef{band, -1, path}, QRect(left, top, width, data.height), prefix + KindWord(data.kind)});
        top += data.height;
        for (int component = 0; component < int(data.components.size()); ++component) {
            const auto* sub = std::get_if<SubReport>(&data.components[component]);
            if (!sub)
                continue;
            ReportPath child = path;
            child.push_back({band, component});
            // The child's bands become rows of their own below the whole parent band, indented by
            // the subreport's left edge, which adds up through nested levels. A width of at least
            // 1 keeps the rows from being empty.
            AddRows(*sub->report, child, left + sub->geometry.left, std::max(1, sub->geometry.width),
                    prefix + sub->name + QStringLiteral(": "), top);
        }
    }
}

void DesignerPage::Relayout()
{
    // A running drag is dropped, since its origin may no longer match the layout. This also
    // happens when the zoom changes.
    m_drag = Drag::None;
    m_dragGeometry.reset();
    m_rows.clear();
    int top = kMargin;
    AddRows(m_document.GetLayout().report, {}, kMargin, PageWidth(), QString(), top);
    int right = kMargin + PageWidth();
    // Rows of a subreport may reach past the page's right edge. QRect::right() is one less than
    // left plus width, hence the 1.
    for (const BandRow& row : m_rows)
        right = std::max(right, row.area.right() + 1);
    m_unitSize = QSize(right + kMargin, top + kMargin);
    resize(sizeHint());
    setMinimumSize(sizeHint());
    update();
}

QSize DesignerPage::sizeHint() const
{
    return QSize(qRound(m_unitSize.width() * Scale()), qRound(m_unitSize.height() * Scale()));
}

// The pointer leads into m_rows and is valid only until the next Relayout.
const DesignerPage::BandRow* DesignerPage::RowOf(const ItemRef& band) const
{
    const auto row = std::find_if(m_rows.begin(), m_rows.end(), [&band](const BandRow& r) { return r.band == band; });
    return row != m_rows.end() ? &*row : nullptr;
}

QRect DesignerPage::ToWidget(const QRect& units) const
{
    const double scale = Scale();
    return QRectF(units.x() * scale, units.y() * scale, units.width() * scale, units.height() * scale).toRect();
}

QRect DesignerPage::BandRect(const ItemRef& band) const
{
    const BandRow* row = band.IsBand() ? RowOf(band) : nullptr;
    return row ? ToWidget(row->area) : QRect();
}

QRect DesignerPage::UnitRect(const ItemRef& component) const
{
    const BandRow* row = component.IsComponent() ? RowOf(component.BandRef()) : nullptr;
    // The layout can already have lost the component while the rows still show its band; without
    // this check ShownGeometry would throw.
    if (!row || !Contains(m_document.GetLayout(), component))
        return {};
    return RectOf(ShownGeometry(component), row->area.topLeft());
}

QRect DesignerPage::ComponentRect(const ItemRef& component) const
{
    const QRect units = UnitRect(component);
    return units.isNull() ? QRect() : ToWidget(units);
}

QRect DesignerPage::HandleRect(const ItemRef& component) const
{
    const QRect rect = ComponentRect(component);
    if (rect.isNull())
        return {};
    // Centred on the bottom right corner and sized in pixels, so part of the handle lies outside
    // the component.
    return QRect(rect.left() + rect.width() - kHandleSize / 2, rect.top() + rect.height() - kHandleSize / 2, kHandleSize,
                 kHandleSize);
}

Geometry DesignerPage::ShownGeometry(const ItemRef& component) const
{
    // Pressing the mouse selects the dragged component, so the preview belongs to the selection.
    if (m_dragGeometry && component == m_document.Selection())
        return *m_dragGeometry;
    return Common(ComponentAt(m_document.GetLayout(), component)).geometry;
}

ItemRef DesignerPage::BandAtPoint(const QPoint& point) const
{
    // A row's area leaves out its caption strip, so a point on a caption finds no band.
    for (const BandRow& row : m_rows) {
        if (ToWidget(row.area).contains(point))
            return row.band;
    }
    return {};
}

ItemRef DesignerPage::ComponentAtPoint(const QPoint& point) const
{
    // Runs against the painting order, so of overlapping components the one drawn on top is found.
    for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row) {
        const int count = int(BandAt(m_document.GetLayout(), row->band).components.size());
        for (int component = count - 1; component >= 0; --component) {
            const ItemRef ref{row->band.band, component, row->band.report};
            // One pixel more on each side makes thin lines easier to hit.
            if (ComponentRect(ref).adjusted(-1, -1, 1, 1).contains(point))
                return ref;
        }
    }
    return {};
}

int DesignerPage::Snap(int value) const
{
    // Rounds to the nearest grid point: with a grid of 8, 11 becomes 8 and 13 becomes 16.
    return m_snap ? int(std::lround(double(value) / m_gridSize)) * m_gridSize : value;
}

Geometry DesignerPage::DraggedGeometry(const QPoint& point) const
{
    // The mouse moves in screen pixels, the layout in units.
    const QPointF moved = QPointF(point - m_dragStart) / Scale();
    // At a Scale() of 2, a mouse movement of 30 pixels is 15 units.
    const int dx = int(std::lround(moved.x()));
    const int dy = int(std::lround(moved.y()));
    Geometry geometry = m_dragOrigin;
    if (m_drag == Drag::Move) {
        // The new position is snapped, not the distance: left 13 moved by 6 on a grid of 8 is
        // Snap(19), or 16. Positions stop at 0 but have no upper limit, so a component may reach
        // beyond its band.
        geometry.left = std::max(0, Snap(m_dragOrigin.left + dx));
        geometry.top = std::max(0, Snap(m_dragOrigin.top + dy));
        return geometry;
    }
    const int minimum = m_snap ? m_gridSize : 1;
    // The right and bottom edges are snapped, not the size. With left 10, width 30, a movement of
    // 5 and a grid of 8, the edge goes from 45 to 48 and the width becomes 38. The size never
    // falls below one grid step, or 1 without snapping.
    geometry.width = std::max(minimum, Snap(m_dragOrigin.left + m_dragOrigin.width + dx) - geometry.left);
    geometry.height = std::max(minimum, Snap(m_dragOrigin.top + m_dragOrigin.height + dy) - geometry.top);
    return geometry;
}

void DesignerPage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    // A copy, because Select below replaces the document's selection.
    const ItemRef selected = m_document.Selection();
    ItemRef target;
    // The handle comes first because it sticks out over neighbouring components, which would
    // otherwise take the press.
    if (selected.IsComponent() && HandleRect(selected).contains(point)) {
        m_drag = Drag::Resize;
        target = selected;
    } else if (const ItemRef hit = ComponentAtPoint(point); hit.IsComponent()) {
        m_drag = Drag::Move;
        target = hit;
    } else {
        m_drag = Drag::None;
        target = BandAtPoint(point);
    }
    // A press that hits neither component nor band passes an empty reference and so clears the
    // selection.
    m_document.Select(target);
    if (m_drag != Drag::None) {
        m_dragStart = point;
        m_dragOrigin = Common(ComponentAt(m_document.GetLayout(), target)).geometry;
    }
}

void DesignerPage::FillComponentMenu(QMenu& menu, const ItemRef& component)
{
    // With no menu installed nothing is added, and contextMenuEvent then shows no menu.
    if (DesignerComponentMenu* installed = InstalledDesignerComponentMenu())
        installed->AddItems(menu, m_document, component, window());
}

void DesignerPage::contextMenuEvent(QContextMenuEvent* event)
{
    const ItemRef hit = ComponentAtPoint(event->pos());
    if (!hit.IsComponent())
        return QWidget::contextMenuEvent(event);
    m_document.Select(hit);
    QMenu menu(this);
    FillComponentMenu(menu, hit);
    if (!menu.isEmpty())
        menu.exec(event->globalPos());
}

void DesignerPage::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag == Drag::None)
        return QWidget::mouseMoveEvent(event);
    // Only the preview changes; the document gets no undo steps while the mouse moves.
    m_dragGeometry = DraggedGeometry(event->position().toPoint());
    update();
}

void DesignerPage::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drag == Drag::None || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const Geometry geometry = DraggedGeometry(event->position().toPoint());
    // The drag must end before SetGeometry, so that whatever the change sets off sees the
    // document's geometry and not the preview.
    m_drag = Drag::None;
    m_dragGeometry.reset();
    const bool changed = geometry.left != m_dragOrigin.left || geometry.top != m_dragOrigin.top ||
                         geometry.width != m_dragOrigin.width || geometry.height != m_dragOrigin.height;
    // A release that leaves the geometry as it was adds no undo step.
    if (changed)
        m_document.SetGeometry(m_document.Selection(), geometry);
    update();
}

void DesignerPage::keyPressEvent(QKeyEvent* event)
{
    const ItemRef selected = m_document.Selection();
    // Removes a selected band as well as a component.
    if (event->key() == Qt::Key_Delete && !selected.IsNone())
        return m_document.RemoveItem(selected);
    QPoint step;
    switch (event->key()) {
    case Qt::Key_Left:
        step = {-1, 0};
        break;
    case Qt::Key_Right:
        step = {1, 0};
        break;
    case Qt::Key_Up:
        step = {0, -1};
        break;
    case Qt::Key_Down:
        step = {0, 1};
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    // With a band or nothing selected, the arrow keys are used up here without effect.
    if (!selected.IsComponent())
        return;
    Geometry geometry = Common(ComponentAt(m_document.GetLayout(), selected)).geometry;
    // Shift changes the size, the bare arrow key the position, by one unit each time and
    // regardless of the grid.
    if (event->modifiers() & Qt::ShiftModifier) {
        geometry.width = std::max(1, geometry.width + step.x());
        geometry.height = std::max(1, geometry.height + step.y());
    } else {
        geometry.left = std::max(0, geometry.left + step.x());
        geometry.top = std::max(0, geometry.top + step.y());
    }
    m_document.SetGeometry(selected, geometry);
}

void DesignerPage::wheelEvent(QWheelEvent* event)
{
    // Without Ctrl the event goes on to the base class, so a surrounding scroll area can scroll. A
    // purely horizontal wheel has a y of 0 and no zoom direction.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0)
        return QWidget::wheelEvent(event);
    if (event->angleDelta().y() > 0)
        ZoomIn();
    else
        ZoomOut();
    event->accept();
}

bool DesignerPage::AcceptsDrop(const QMimeData* data, const QPoint& point) const
{
    return FieldFromMimeData(data) && BandAtPoint(point).IsBand();
}

void DesignerPage::dragEnterEvent(QDragEnterEvent* event)
{
    // The position is not checked yet: Qt sends no move events after a refused enter, and
    // dragMoveEvent decides for each point.
    if (FieldFromMimeData(event->mimeData()))
        event->acceptProposedAction();
}

void DesignerPage::dragMoveEvent(QDragMoveEvent* event)
{
    if (AcceptsDrop(event->mimeData(), event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DesignerPage::dropEvent(QDropEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!AcceptsDrop(event->mimeData(), point))
        return event->ignore();
    const ItemRef band = BandAtPoint(point);
    // AcceptsDrop has just found this band among the rows, so RowOf cannot be null. At a Scale()
    // of 2, the point (130, 90) over an area starting at (40, 20) is (25, 25) in the band, or (24,
    // 24) on a grid of 8.
    const QPointF inBand = QPointF(point) / Scale() - QPointF(RowOf(band)->area.topLeft());
    const QPoint position(Snap(int(std::lround(inBand.x()))), Snap(int(std::lround(inBand.y()))));
    m_document.AddDataText(band, *FieldFromMimeData(event->mimeData()), position);
    event->acceptProposedAction();
}

void DesignerPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // Set after the background fill, because rect() is in pixels while the rows are in units.
    painter.scale(Scale(), Scale());
    for (const BandRow& row : m_rows)
        PaintRow(painter, row);
    // Handles keep their size on the screen.
    painter.resetTransform();
    // Drawn after the rows so that no later band or component covers the handle.
    if (m_document.Selection().IsComponent())
        painter.fillRect(HandleRect(m_document.Selection()), palette().highlight());
}

void DesignerPage::PaintGrid(QPainter& painter, const QRect& area) const
{
    painter.setPen(CosmeticPen(QColor(0xc0, 0xc0, 0xc0)));
    // Starts at the band's own corner, where component positions count from, so the points lie
    // where Snap puts components.
    for (int y = area.top(); y < area.bottom(); y += m_gridSize) {
        for (int x = area.left(); x < area.right(); x += m_gridSize)
            painter.drawPoint(x, y);
    }
}

void DesignerPage::PaintRow(QPainter& painter, const BandRow& row) const
{
    const Band& band = BandAt(m_document.GetLayout(), row.band);
    const QRect& area = row.area;
    // Fills the strip that AddRows left free above the area.
    const QRect caption(area.left(), area.top() - kCaptionHeight, area.width(), kCaptionHeight);
    const bool bandSelected = m_document.Selection() == row.band;
    painter.fillRect(caption, bandSelected ? palette().highlight() : palette().button());
    painter.setPen(bandSelected ? palette().highlightedText().color() : palette().buttonText().color());
    painter.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, row.caption);
    painter.fillRect(area, Qt::white);
    if (m_showGrid)
        PaintGrid(painter, area);
    // Index order puts later components on top; ComponentAtPoint relies on this.
    for (int component = 0; component < int(band.components.size()); ++component) {
        const ItemRef ref{row.band.band, component, row.band.report};
        const QRect rect = UnitRect(ref);
        PaintComponent(painter, band.components[component], rect);
        if (ref == m_document.Selection()) {
            painter.setPen(CosmeticPen(palette().highlight().color(), Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
        }
    }
}

} // namespace qor
