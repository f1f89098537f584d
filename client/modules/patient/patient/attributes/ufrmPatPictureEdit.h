#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;

namespace qor {

class Timer;

// The editor in which the user prepares a new patient photo: the loaded picture is reduced to a
// working copy, zoomed (TrackZoom), changed in gamma and saturation (SpinGamma, SpinSaturation),
// rotated or flipped (btnPosition and its menu) and moved under the fixed crop rectangle
// (ShapeClipRect) by dragging or with the arrow keys; GetClippedBitmap hands back the part under
// the rectangle. Every rendering starts again from the working copy. Hidden until ShowWithClip.
class TFramePatPictureEdit : public QWidget {
    Q_OBJECT

public:
    static constexpr int kZoomKeyDelay = 300;
    static constexpr int kKeyMoveStep = 2;
    static constexpr int kKeyZoomStep = 2;

    explicit TFramePatPictureEdit(QWidget* owner = nullptr);
    ~TFramePatPictureEdit() override;

    // Makes the working copy of the picture, resets the rotation and shows the copy centred.
    void LoadImage(const QImage& picture);
    // Sizes the crop rectangle, centres it, shows the frame and focuses the zoom.
    void ShowWithClip(int width, int height);
    // The crop rectangle's size with the shown picture under it; white where it does not cover.
    QImage GetClippedBitmap() const;
    // key is a Qt::Key: the arrows move the picture 2 pixels; plus and minus (the caller passes
    // those of the numeric keypad) zoom by 2 and render 300 ms after the last such key.
    void HandleKey(int key);
    // Zoom back to 100, the picture emptied and the working copy dropped.
    void ClearImage();

    // 24-bit RGB; null before LoadImage and after ClearImage.
    const QImage& WorkingImage() const { return m_workingImage; }
    // 0..7, see RotateFlip.h.
    int RotateFlip() const { return m_rotateFlip; }
    // The picture as rendered last.
    const QImage& ShownImage() const { return m_shownImage; }

    // Renders the working copy with the zoom, gamma, saturation and rotation, keeping the
    // picture's centre in place when the size changed.
    void EditImage();
    // The menu items' tags: 1 "Flip" adds 4, 90 "Rotate 90" adds 1, 180 "Rotate 180" adds 2; above
    // 7 starts again at 0. Then renders.
    void RotateOrFlip(int tag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildViewport();
    QLayout* BuildZoomRow();
    QLayout* BuildAdjustRow();
    QSpinBox* NewPercentSpin(const char* name);
    QMenu* BuildPopup();

    void ShowPicture(const QImage& picture);
    void CentreInViewport(QWidget& widget) const;
    void UpdateZoomText();
    void MoveImageBy(const QPoint& offset);
    void btnPositionClick();
    void ImageEditMouseDown(const QPoint& position);
    void ImageEditMouseMove(const QPoint& position);
    void ImageEditMouseUp(const QPoint& position);
    void ZoomOnKeeTimer();

    QImage m_workingImage;
    QImage m_shownImage;
    int m_rotateFlip = 0;
    bool m_dragging = false;
    QPoint m_dragStart;

    QWidget* m_panelEdit = nullptr;
    QLabel* m_imageEdit = nullptr;
    QWidget* m_shapeClipRect = nullptr;
    QSlider* m_trackZoom = nullptr;
    QLabel* m_labelZoomVale = nullptr;
    QLabel* m_labelSize = nullptr;
    QSpinBox* m_spinGamma = nullptr;
    QSpinBox* m_spinSaturation = nullptr;
    QPushButton* m_btnPosition = nullptr;
    QMenu* m_popup = nullptr;
    Timer* m_zoomOnKee = nullptr;
};

} // namespace qor
