#include "DesignerPage.h"

#include "DesignerDocument.h"
#include "DesignerFieldMime.h"
#include "DesignerPainting.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace qor {

namespace {

constexpr int kMinimumGrid = 2;

QRect RectOf(const Geometry& geometry, const QPoint& origin)
{
    return QRect(origin.x() + geometry.left, origin.y() + geometry.top, geometry.width, geometry.height);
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

int DesignerPage::PageWidth() const
{
    const PageSetup& page = m_document.GetLayout().page;
    return qRound(PageSizePx96(page).width()) - page.marginLeft - page.marginRight;
}

QRect DesignerPage::BandRect(int band) const
{
    const auto& bands = m_document.GetLayout().report.bands;
    int top = kMargin;
    for (int i = 0; i < band && i < int(bands.size()); ++i)
        top += kCaptionHeight + bands[i].height;
    if (band < 0 || band >= int(bands.size()))
        return {};
    return QRect(kMargin, top + kCaptionHeight, PageWidth(), bands[band].height);
}

QRect DesignerPage::ComponentRect(const ItemRef& component) const
{
    if (!component.IsComponent() || !Contains(m_document.GetLayout(), component))
        return {};
    return RectOf(ShownGeometry(component), BandRect(component.band).topLeft());
}

QRect DesignerPage::HandleRect(const ItemRef& component) const
{
    const QRect rect = ComponentRect(component);
    if (rect.isNull())
        return {};
    return QRect(rect.left() + rect.width() - kHandleSize / 2, rect.top() + rect.height() - kHandleSize / 2, kHandleSize,
                 kHandleSize);
}

QSize DesignerPage::sizeHint() const
{
    const auto& bands = m_document.GetLayout().report.bands;
    int height = 2 * kMargin;
    for (const Band& band : bands)
        height += kCaptionHeight + band.height;
    return QSize(PageWidth() + 2 * kMargin, height);
}

void DesignerPage::Relayout()
{
    m_drag = Drag::None;
    m_dragGeometry.reset();
    resize(sizeHint());
    setMinimumSize(sizeHint());
    update();
}

Geometry DesignerPage::ShownGeometry(const ItemRef& component) const
{
    if (m_dragGeometry && component == m_document.Selection())
        return *m_dragGeometry;
    return Common(ComponentAt(m_document.GetLayout(), component)).geometry;
}

int DesignerPage::BandAt(const QPoint& point) const
{
    for (int band = 0; band < int(m_document.GetLayout().report.bands.size()); ++band) {
        if (BandRect(band).contains(point))
            return band;
    }
    return -1;
}

ItemRef DesignerPage::ComponentAtPoint(const QPoint& point) const
{
    const auto& bands = m_document.GetLayout().report.bands;
    for (int band = int(bands.size()) - 1; band >= 0; --band) {
        for (int component = int(bands[band].components.size()) - 1; component >= 0; --component) {
            const ItemRef ref{band, component};
            if (ComponentRect(ref).adjusted(-1, -1, 1, 1).contains(point))
                return ref;
        }
    }
    return {};
}

int DesignerPage::Snap(int value) const
{
    return m_snap ? int(std::lround(double(value) / m_gridSize)) * m_gridSize : value;
}

Geometry DesignerPage::DraggedGeometry(const QPoint& point) const
{
    const QPoint delta = point - m_dragStart;
    Geometry geometry = m_dragOrigin;
    if (m_drag == Drag::Move) {
        geometry.left = std::max(0, Snap(m_dragOrigin.left + delta.x()));
        geometry.top = std::max(0, Snap(m_dragOrigin.top + delta.y()));
        return geometry;
    }
    const int minimum = m_snap ? m_gridSize : 1;
    geometry.width = std::max(minimum, Snap(m_dragOrigin.left + m_dragOrigin.width + delta.x()) - geometry.left);
    geometry.height = std::max(minimum, Snap(m_dragOrigin.top + m_dragOrigin.height + delta.y()) - geometry.top);
    return geometry;
}

void DesignerPage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    const QPoint point = event->position().toPoint();
    const ItemRef selected = m_document.Selection();
    ItemRef target;
    if (selected.IsComponent() && HandleRect(selected).contains(point)) {
        m_drag = Drag::Resize;
        target = selected;
    } else if (const ItemRef hit = ComponentAtPoint(point); hit.IsComponent()) {
        m_drag = Drag::Move;
        target = hit;
    } else {
        m_drag = Drag::None;
        target = ItemRef{BandAt(point), -1};
    }
    m_document.Select(target);
    if (m_drag != Drag::None) {
        m_dragStart = point;
        m_dragOrigin = Common(ComponentAt(m_document.GetLayout(), target)).geometry;
    }
}

void DesignerPage::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag == Drag::None)
        return QWidget::mouseMoveEvent(event);
    m_dragGeometry = DraggedGeometry(event->position().toPoint());
    update();
}

void DesignerPage::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drag == Drag::None || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const Geometry geometry = DraggedGeometry(event->position().toPoint());
    m_drag = Drag::None;
    m_dragGeometry.reset();
    const bool changed = geometry.left != m_dragOrigin.left || geometry.top != m_dragOrigin.top ||
                         geometry.width != m_dragOrigin.width || geometry.height != m_dragOrigin.height;
    if (changed)
        m_document.SetGeometry(m_document.Selection(), geometry);
    update();
}

void DesignerPage::keyPressEvent(QKeyEvent* event)
{
    const ItemRef selected = m_document.Selection();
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
    if (!selected.IsComponent())
        return;
    Geometry geometry = Common(ComponentAt(m_document.GetLayout(), selected)).geometry;
    if (event->modifiers() & Qt::ShiftModifier) {
        geometry.width = std::max(1, geometry.width + step.x());
        geometry.height = std::max(1, geometry.height + step.y());
    } else {
        geometry.left = std::max(0, geometry.left + step.x());
        geometry.top = std::max(0, geometry.top + step.y());
    }
    m_document.SetGeometry(selected, geometry);
}

bool DesignerPage::AcceptsDrop(const QMimeData* data, const QPoint& point) const
{
    return FieldFromMimeData(data) && BandAt(point) >= 0;
}

void DesignerPage::dragEnterEvent(QDragEnterEvent* event)
{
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
    const int band = BandAt(point);
    const QPoint inBand = point - BandRect(band).topLeft();
    m_document.AddDataText(band, *FieldFromMimeData(event->mimeData()), QPoint(Snap(inBand.x()), Snap(inBand.y())));
    event->acceptProposedAction();
}

void DesignerPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    for (int band = 0; band < int(m_document.GetLayout().report.bands.size()); ++band)
        PaintBand(painter, band);
}

void DesignerPage::PaintGrid(QPainter& painter, const QRect& area) const
{
    painter.setPen(QColor(0xc0, 0xc0, 0xc0));
    for (int y = area.top(); y < area.bottom(); y += m_gridSize) {
        for (int x = area.left(); x < area.right(); x += m_gridSize)
            painter.drawPoint(x, y);
    }
}

void DesignerPage::PaintBand(QPainter& painter, int band) const
{
    const Band& data = m_document.GetLayout().report.bands[band];
    const QRect area = BandRect(band);
    const QRect caption(area.left(), area.top() - kCaptionHeight, area.width(), kCaptionHeight);
    const bool bandSelected = m_document.Selection() == ItemRef{band, -1};
    painter.fillRect(caption, bandSelected ? palette().highlight() : palette().button());
    painter.setPen(bandSelected ? palette().highlightedText().color() : palette().buttonText().color());
    painter.drawText(caption.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, KindWord(data.kind));
    painter.fillRect(area, Qt::white);
    if (m_showGrid)
        PaintGrid(painter, area);
    for (int component = 0; component < int(data.components.size()); ++component) {
        const ItemRef ref{band, component};
        const QRect rect = ComponentRect(ref);
        PaintComponent(painter, data.components[component], rect);
        if (ref == m_document.Selection()) {
            painter.setPen(QPen(palette().highlight().color(), 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
            painter.fillRect(HandleRect(ref), palette().highlight());
        }
    }
}

} // namespace qor
