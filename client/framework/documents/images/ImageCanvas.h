#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace qor {

// The image control of the image frame: draws the image scaled to its own size (smoothly below
// 100 %), darkens everything outside an active crop selection and draws the focus rectangle of
// a selection being dragged. Mouse events go to the frame's event filter.
class TImageCanvas : public QWidget {
    Q_OBJECT

public:
    static constexpr int kShadeAlpha = 120;

    explicit TImageCanvas(QWidget* parent = nullptr);

    // Not owned; kept until replaced.
    void SetImage(const QImage* image);
    void SetZoom(double zoom);
    // The selection in image pixels outside which the image is darkened; empty: none.
    void SetShade(const QRect& imageRect);
    // The rectangle being dragged, in control pixels; empty: none.
    void SetFocusRect(const QRect& controlRect);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* m_image = nullptr;
    double m_zoom = 1.0;
    QRect m_shade;
    QRect m_focusRect;
};

} // namespace qor
