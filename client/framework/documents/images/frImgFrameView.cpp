// The view tools of the image frame: zoom, rotation, flip, crop, panning, keys and wheel.
#include "frImgFrame.h"

#include "ImageCanvas.h"
#include "ImageViewMath.h"
#include "MessageDialogs.h"
#include "ZVScrollBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QTransform>
#include <QWheelEvent>

#include <cmath>

namespace qor {

namespace {

// Zooms, turns, flips, crops and scrolls the image, by tool button, key, mouse or wheel. Zoom,
// rotation and flip end in LayoutImage, which brings canvas, ink scale and cursor up to date. A
// crop passes through stages: CropClick arms it, a drag marks the area, and the selection then
// waits until ApplyCrop cuts it or ClearCrop drops it. From the start of the drag m_uncroppedImage
// holds the picture as it was. Events arrive through eventFilter, which hands them to
// HandleCanvasMouse or HandleKey.
constexpr double kWheelDeltaPerStep = 30.0;

} // namespace

// Has to run after a change of m_zoom or of the image size. A null image shrinks the canvas to
// nothing and leaves the zoom label as it was. The cursor comes last, because its rule compares
// the new canvas size with the box.
void TZVImgFrame::LayoutImage()
{
    m_canvas->SetZoom(m_zoom);
    m_canvas->setFixedSize(m_image.isNull() ? QSize(0, 0) : ScaledSize(m_image.size(), m_zoom));
    m_canvas->update();
    if (!m_image.isNull())
        m_lblZoom->setText(ZoomLabelText(m_zoom));
    InkScaled();
    ApplyCursorRule();
}

void TZVImgFrame::ApplyCursorRule()
{
    if (m_cropArmed)
        m_canvas->setCursor(Qt::CrossCursor);
    else if (ScaledLargerThanBox(m_canvas->size(), m_scrollBox->maximumViewportSize()))
        m_canvas->setCursor(Qt::OpenHandCursor);
    else
        m_canvas->unsetCursor();
    FocusKeys();
}

void TZVImgFrame::FocusKeys()
{
    // Key presses reach HandleKey through the event filter on the key edit, hence the focus.
    // Viewer mode leaves the focus where it is.
    if (!m_viewerMode && isVisible())
        m_keyEdit->setFocus();
}

void TZVImgFrame::Fit()
{
    // Cleared even without an image: a zoom command ends the zoom that was chosen on loading.
    m_loadZoom = false;
    if (m_image.isNull())
        return;
    m_zoom = FitZoom(m_scrollBox->maximumViewportSize(), m_image.size());
    LayoutImage();
}

void TZVImgFrame::FullSize()
{
    m_loadZoom = false;
    if (m_image.isNull())
        return;
    m_zoom = 1.0;
    LayoutImage();
    m_scrollBox->SetHorzPosition(0);
    m_scrollBox->SetVertPosition(0);
}

void TZVImgFrame::ZoomIn()
{
    m_loadZoom = false;
    if (!m_imagePresent)
        return;
    m_zoom = StepZoom(m_zoom, 1);
    LayoutImage();
}

void TZVImgFrame::ZoomOut()
{
    m_loadZoom = false;
    if (!m_imagePresent)
        return;
    m_zoom = StepZoom(m_zoom, -1);
    LayoutImage();
}

void TZVImgFrame::RotateImage(int degrees)
{
    if (m_image.isNull())
        return;
    QImage rotated = m_image.transformed(QTransform().rotate(degrees));
    if (rotated.isNull()) {
        ShowMessageDlg(tr("Error rotating image: ") + tr("the image is too large"), MsgDlgType::mtError, mbOK);
        return;
    }
    // The transformation may return a deeper format; a 1-bit image is brought back to 1 bit, by
    // threshold and not by a dither pattern.
    if (m_image.depth() == 1)
        rotated = rotated.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    // A quarter turn swaps the axes, so the two resolutions swap as well: 200 across and 100 down
    // become 100 across and 200 down. A half turn keeps them.
    if (degrees % 180 != 0) {
        rotated.setDotsPerMeterX(m_image.dotsPerMeterY());
        rotated.setDotsPerMeterY(m_image.dotsPerMeterX());
    }
    m_image = rotated;
    m_rotation = AddRotation(m_rotation, degrees);
    InkRotated(degrees);
    LayoutImage();
    // In the other modes the turned image is not reported as a change here.
    if (m_mode == imStoredImage) {
        m_imageChanged = true;
        MarkModified();
    }
}

void TZVImgFrame::FlipImage()
{
    if (m_image.isNull())
        return;
    m_image = m_image.mirrored(false, true);
    m_flipped = !m_flipped;
    InkFlipped();
    LayoutImage();
    if (m_mode == imStoredImage) {
        m_imageChanged = true;
        MarkModified();
    }
}

void TZVImgFrame::CropClick()
{
    if (m_cropActive) {
        AskToCrop();
        return;
    }
    if (!m_imagePresent || m_image.isNull())
        return;
    m_cropArmed = true;
    // Keeps the coming drag from being drawn as a stroke; ApplyCrop and ClearCrop allow ink again.
    SetInkCollecting(false);
    ApplyCursorRule();
}

void TZVImgFrame::StartCropDrag(const QPoint& point)
{
    // The copy shares its pixels with m_image until ink is drawn into m_image; then the two part,
    // and the copy stays without strokes.
    m_uncroppedImage = m_image;
    // The overlay is off while cropping: its strokes go into the working image to stay visible.
    DrawInkInto(m_image);
    ShowInk(false);
    m_downPoint = point;
    m_dragging = true;
    m_canvas->SetFocusRect(QRect(point, QSize(1, 1)));
}

void TZVImgFrame::FinishCropDrag(const QPoint& point)
{
    m_dragging = false;
    m_cropArmed = false;
    m_cropActive = true;
    // The drag is in canvas pixels, the result in image pixels: at zoom 0.5 a drag from 10,10 to
    // 60,60 covers roughly 20,20 to 120,120 of the image.
    m_cropRect = CropRectBetween(m_downPoint, point, m_zoom, m_image.size());
    m_canvas->SetFocusRect({});
    m_canvas->SetShade(m_cropRect);
    UpdateCropGlyph();
    ApplyCursorRule();
    if (m_mode == imStoredImage) {
        m_imageChanged = true;
        m_modified = true;
    }
    FireChange();
}

void TZVImgFrame::AskToCrop()
{
    // An answer other than Yes drops the selection and does not leave it waiting.
    if (ShowMessageDlg(tr("Do you want to crop this image?"), MsgDlgType::mtInformation, mbYesNo) == mrYes) {
        ApplyCrop();
        if (m_mode == imStoredImage) {
            m_imageChanged = true;
            MarkModified();
        }
    } else {
        ClearCrop();
    }
}

void TZVImgFrame::ApplyCrop()
{
    if (m_uncroppedImage.isNull()) {
        ShowMessageDlg(tr("Original bitmap not assigned"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // Cut from the saved copy, since m_image has the strokes drawn in and the overlay would show
    // them a second time.
    m_image = m_uncroppedImage.copy(m_cropRect);
    m_uncroppedImage = QImage();
    // Uses the same rectangle as the picture, so it must come before m_cropRect is reset.
    CropInk(m_cropRect);
    m_cropArmed = false;
    m_cropActive = false;
    m_cropRect = QRect();
    m_canvas->SetShade({});
    LayoutImage();
    ShowInk(true);
    SetInkCollecting(true);
    m_storedSize = ComputeStoredSize();
    if (m_onStoredSize)
        m_onStoredSize();
    UpdateCropGlyph();
}

void TZVImgFrame::ClearCrop()
{
    // Takes the drawn-in strokes away again. If the crop was only armed, no copy exists and
    // m_image stays.
    if (!m_uncroppedImage.isNull())
        m_image = m_uncroppedImage;
    m_uncroppedImage = QImage();
    m_cropArmed = false;
    m_cropActive = false;
    m_dragging = false;
    m_cropRect = QRect();
    m_canvas->SetShade({});
    m_canvas->SetFocusRect({});
    UpdateCropGlyph();
    LayoutImage();
    ShowInk(true);
    SetInkCollecting(true);
}

void TZVImgFrame::HideCropTool()
{
    m_btnCrop->hide();
}

void TZVImgFrame::UpdateCropGlyph()
{
    // The pending selection shows as a green button.
    m_btnCrop->setStyleSheet(m_cropActive ? QStringLiteral("QToolButton { background: rgba(0, 160, 0, 128); }") : QString());
}

void TZVImgFrame::ScrollMoved()
{
    InkScrolled(m_scrollBox->HorzPosition(), m_scrollBox->VertPosition());
}

// True means the key was used and the event ends in eventFilter; false lets it go on to the
// control that has the focus.
bool TZVImgFrame::HandleKey(const QKeyEvent& event)
{
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Plus:
        if (!keypad)
            return false;
        ZoomIn();
        return true;
    case Qt::Key_Minus:
        if (!keypad)
            return false;
        ZoomOut();
        return true;
    case Qt::Key_Z:
        FullSize();
        return true;
    case Qt::Key_F:
        Fit();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_cropActive)
            return false;
        AskToCrop();
        return true;
    case Qt::Key_Down:
        m_scrollBox->SetVertPosition(m_scrollBox->VertPosition() + kArrowScrollStep);
        return true;
    case Qt::Key_Up:
        m_scrollBox->SetVertPosition(m_scrollBox->VertPosition() - kArrowScrollStep);
        return true;
    case Qt::Key_Right:
        m_scrollBox->SetHorzPosition(m_scrollBox->HorzPosition() + kArrowScrollStep);
        return true;
    case Qt::Key_Left:
        m_scrollBox->SetHorzPosition(m_scrollBox->HorzPosition() - kArrowScrollStep);
        return true;
    default:
        return false;
    }
}

bool TZVImgFrame::HandleCanvasMouse(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        InkButtonPressed(mouse.button() == Qt::RightButton);
        if (mouse.button() != Qt::LeftButton)
            return false;
        FocusKeys();
        // While a selection waits, a left click repeats the question and neither pans nor starts
        // another selection.
        if (m_cropActive) {
            AskToCrop();
            return true;
        }
        if (m_cropArmed) {
            StartCropDrag(mouse.position().toPoint());
            return true;
        }
        // Not handled here, so the press goes on and the ink can take it.
        if (m_leftButtonDraws)
            return false;
        m_panning = true;
        m_downPoint = mouse.position().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint point = static_cast<const QMouseEvent&>(*event).position().toPoint();
        if (m_cropArmed && m_dragging) {
            m_canvas->SetFocusRect(QRect(m_downPoint, point));
            return true;
        }
        if (m_panning) {
            // Dragging from x 100 to x 80 gives 20 and scrolls 20 to the right, so the image
            // follows the pointer. m_downPoint stays fixed because positions are relative to the
            // canvas, which moves along with the scrolling.
            const QPoint delta = m_downPoint - point;
            m_scrollBox->SetHorzPosition(m_scrollBox->HorzPosition() + delta.x());
            m_scrollBox->SetVertPosition(m_scrollBox->VertPosition() + delta.y());
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<const QMouseEvent&>(*event);
        if (mouse.button() != Qt::LeftButton)
            return false;
        m_panning = false;
        if (m_cropArmed && m_dragging) {
            FinishCropDrag(mouse.position().toPoint());
            return true;
        }
        return false;
    }
    case QEvent::Wheel: {
        const auto& wheel = static_cast<const QWheelEvent&>(*event);
        // An ordinary wheel notch reports 120, which gives 120 / 30 = 4 per notch; turning the
        // wheel away from the user is positive and scrolls up.
        m_scrollBox->SetVertPosition(m_scrollBox->VertPosition() - int(std::lround(wheel.angleDelta().y() / kWheelDeltaPerStep)));
        return true;
    }
    default:
        return false;
    }
}

bool TZVImgFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_canvas)
        return HandleCanvasMouse(event) || QFrame::eventFilter(watched, event);
    if (watched == m_scrollBox->viewport()) {
        // A new viewport size can decide whether the image still fits, and with it which cursor
        // applies.
        if (event->type() == QEvent::Resize)
            ApplyCursorRule();
        return QFrame::eventFilter(watched, event);
    }
    if ((watched == m_keyEdit || watched == m_btnScan) && event->type() == QEvent::KeyPress &&
        HandleKey(static_cast<const QKeyEvent&>(*event)))
        return true;
    return QFrame::eventFilter(watched, event);
}

} // namespace qor
