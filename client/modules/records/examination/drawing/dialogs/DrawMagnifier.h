#pragma once

#include "ZVStoredPosForm.h"

#include <QImage>
#include <QPointer>

class QAction;
class QMenu;

namespace qor {

// "Magnify": a small window inside the canvas that shows the part of the drawing under it
// enlarged. Its context menu chooses the zoom ("200%" to "400%") and the size ("Small" to
// "Large", kept centred). The editor sets the source picture and the picture control the window
// lies over, in image pixels when the control is a graphics view.
class TZVDrawMagnifier : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kDefaultSize = 140;
    static constexpr float kDefaultZoom = 2.0f;

    explicit TZVDrawMagnifier(QWidget* owner = nullptr);

    void SetSource(const QImage& source);
    const QImage& Source() const { return m_source; }
    void SetImageControl(QWidget* control) { m_imageControl = control; }
    QWidget* ImageControl() const { return m_imageControl; }
    float Zoom() const { return m_zoom; }
    void SetZoom(float zoom) { m_zoom = zoom; }

    QMenu& PopupMenu() const { return *m_popup; }
    // The item's number ("mnuZoom3": 3) becomes the zoom; 0 or less gives 2.
    void ZoomClick(const QAction& item);
    // The item's number is the new width and height; the centre stays.
    void SizeClick(const QAction& item);
    // The part of the source shown: centred under the window's centre, its size divided by the
    // zoom.
    QRectF SourceRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QPointF SourceCentre() const;

    QImage m_source;
    float m_zoom = kDefaultZoom;
    QPointer<QWidget> m_imageControl;
    QMenu* m_popup;
};

} // namespace qor
