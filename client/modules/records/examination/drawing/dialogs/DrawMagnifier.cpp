/*
 * Paints an enlarged copy of the picture region lying under the window. Each paint works out the
 * region afresh: SourceCentre turns the window's screen centre into picture coordinates,
 * SourceRect sizes the region by the zoom, and paintEvent stretches it over the whole window.
 * Moving, resizing and the menu choices therefore need only a repaint. SetSource and
 * SetImageControl must both be given before the picture and its position make sense.
 */
#include "DrawMagnifier.h"

#include "DrawSettings.h"
#include "StrUtils.h"

#include <QContextMenuEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>

namespace qor {

TZVDrawMagnifier::TZVDrawMagnifier(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVDrawMagnifier")), m_popup(new QMenu(this))
{
    setWindowTitle(tr("Magnify"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kDefaultSize, kDefaultSize);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    QMenu* zoom = m_popup->addMenu(tr("Zoom"));
    zoom->setObjectName(QStringLiteral("mnuZoom"));
    for (const TZVNameEntry& entry : TDrawValueTables::MagnifierZooms()) {
        QAction* item = zoom->addAction(entry.name);
        item->setObjectName(QStringLiteral("mnuZoom%1").arg(entry.value));
        // The menu items carry their number in the object name alone, so renaming them breaks
        // ZoomClick and SizeClick.
        connect(item, &QAction::triggered, this, [this, item] { ZoomClick(*item); });
    }
    QMenu* size = m_popup->addMenu(tr("Size"));
    size->setObjectName(QStringLiteral("mnuSize"));
    for (const TZVNameEntry& entry : TDrawValueTables::MagnifierSizes()) {
        QAction* item = size->addAction(entry.name);
        item->setObjectName(QStringLiteral("mnuSize%1").arg(entry.value));
        connect(item, &QAction::triggered, this, [this, item] { SizeClick(*item); });
    }
}

void TZVDrawMagnifier::SetSource(const QImage& source)
{
    m_source = source.convertToFormat(QImage::Format_RGB32);
    update();
}

void TZVDrawMagnifier::ZoomClick(const QAction& item)
{
    const int zoom = ExtractFirstInteger(item.objectName());
    m_zoom = zoom <= 0 ? kDefaultZoom : float(zoom);
    update();
}

void TZVDrawMagnifier::SizeClick(const QAction& item)
{
    const int size = ExtractFirstInteger(item.objectName());
    if (size <= 0 || size == width())
        return;
    // The position must be worked out before resize, while width() is still the old one. From 140
    // to 200 the growth is 60, so the window moves 30 left and 30 up.
    const int growth = size - width();
    const QPoint centreKept = pos() - QPoint(growth / 2, growth / 2);
    resize(size, size);
    move(centreKept);
    update();
}

QPointF TZVDrawMagnifier::SourceCentre() const
{
    // A graphics view may be scrolled or scaled, so its point goes on through mapToScene; another
    // control gives its own pixels, and without one the screen point is used.
    const QPoint centre = mapToGlobal(QPoint(width() / 2, height() / 2));
    if (auto* view = qobject_cast<QGraphicsView*>(m_imageControl.data()))
        return view->mapToScene(view->viewport()->mapFromGlobal(centre));
    if (m_imageControl)
        return m_imageControl->mapFromGlobal(centre);
    return centre;
}

QRectF TZVDrawMagnifier::SourceRect() const
{
    // At 140 pixels and zoom 2 the part is 70 by 70 source pixels.
    const QSizeF part(width() / m_zoom, height() / m_zoom);
    const QPointF centre = SourceCentre();
    return {centre - QPointF(part.width() / 2, part.height() / 2), part};
}

void TZVDrawMagnifier::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // WA_OpaquePaintEvent stops Qt from erasing the background, so the white fill is what shows
    // where the part reaches beyond the picture.
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), m_source, SourceRect());
}

void TZVDrawMagnifier::moveEvent(QMoveEvent* event)
{
    TZVStoredPosForm::moveEvent(event);
    update();
}

void TZVDrawMagnifier::contextMenuEvent(QContextMenuEvent* event)
{
    m_popup->popup(event->globalPos());
}

} // namespace qor
