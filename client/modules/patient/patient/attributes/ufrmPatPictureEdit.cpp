/*
 * Lets the user place, zoom, colour-adjust and turn a picture behind a fixed crop rectangle, then
 * cuts out what lies inside it. LoadImage keeps an unchanged working copy, and EditImage renders
 * from that copy each time with the current control values, so repeated edits do not add up their
 * losses. The rendered result is both shown in a label and kept for cropping. Mouse drags and
 * arrow keys move only the label, whose position relative to the rectangle decides what
 * GetClippedBitmap returns. ShowWithClip sets the rectangle's size and must come before cropping.
 */
#include "ufrmPatPictureEdit.h"

#include "BicubicResize.h"
#include "ColorAdjust.h"
#include "RotateFlip.h"
#include "Timer.h"
#include "WorkingCopy.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <tuple>

namespace qor {

namespace {

constexpr QSize kViewportSize(340, 272);
constexpr int kMinimumHeight = 322;
constexpr int kZoomMinimum = 10;
constexpr int kZoomMaximum = 200;
// The starting value of the zoom, gamma and saturation controls; EditImage skips the gamma or
// saturation step while its control stands here.
constexpr int kNeutralPercent = 100;
constexpr int kAdjustMinimum = 50;
constexpr int kAdjustMaximum = 200;
constexpr int kAdjustStep = 5;
// The tags only identify menu items; RotateFlipIncrement turns them into steps of the rotate/flip
// type.
constexpr int kFlipTag = 1;
constexpr int kRotate90Tag = 90;
constexpr int kRotate180Tag = 180;
// The highest type RotateOrFlip lets through; a larger sum starts again at 0.
constexpr int kLastRotateFlipType = 7;
const QColor kClipOutline(0, 255, 0);

// The crop rectangle: a dotted outline the mouse passes through.
class ClipShape final : public QWidget {
public:
    explicit ClipShape(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ShapeClipRect"));
        setEnabled(false);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(kClipOutline, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // A one pixel pen draws the right and bottom edges just outside the given rectangle, so it
        // is shrunk by one to keep them inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel* NewLabel(const char* name, const QString& text = QString())
{
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Quarter turns count one each, so choosing 90 twice gives the same type as choosing 180 once: 0 +
// 1 + 1 = 2. An unknown tag changes nothing.
int RotateFlipIncrement(int tag)
{
    switch (tag) {
    case kFlipTag:
        return kFlipHorizontally;
    case kRotate90Tag:
        return 1;
    case kRotate180Tag:
        return 2;
    default:
        return 0;
    }
}

} // namespace

TFramePatPictureEdit::TFramePatPictureEdit(QWidget* owner) : QWidget(owner), m_zoomOnKee(new Timer(this))
{
    setObjectName(QStringLiteral("FramePatPictureEdit"));
    setMinimumHeight(kMinimumHeight);
    BuildControls();
    m_zoomOnKee->setObjectName(QStringLiteral("ZoomOnKee"));
    m_zoomOnKee->SetInterval(kZoomKeyDelay);
    connect(m_zoomOnKee, &Timer::timeout, this, &TFramePatPictureEdit::ZoomOnKeeTimer);
    // Stays hidden until ShowWithClip has given the crop rectangle its size.
    hide();
}

TFramePatPictureEdit::~TFramePatPictureEdit()
{
    // Override cursors form an application-wide stack, so a drag cut short here must still take
    // its own cursor off.
    if (m_dragging)
        QApplication::restoreOverrideCursor();
    ClearImage();
}

// --- Construction ---

void TFramePatPictureEdit::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildViewport());
    layout->addLayout(BuildZoomRow());
    layout->addLayout(BuildAdjustRow());
    layout->addStretch();
}

QWidget* TFramePatPictureEdit::BuildViewport()
{
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("PanelEdit"));
    panel->setFixedSize(kViewportSize);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setBackgroundRole(QPalette::Dark);
    panel->setAutoFillBackground(true);
    m_panelEdit = panel;
    m_imageEdit = NewLabel("ImageEdit");
    // The label gets the panel as parent but no layout, so it can be moved freely and the panel
    // clips whatever sticks out.
    m_imageEdit->setParent(panel);
    m_imageEdit->setCursor(Qt::PointingHandCursor);
    m_imageEdit->installEventFilter(this);
    m_shapeClipRect = new ClipShape(panel);
    // Keeps the outline above the picture. Both are children of the same panel, which is why their
    // positions can be subtracted from each other when cropping.
    m_shapeClipRect->raise();
    return panel;
}

QLayout* TFramePatPictureEdit::BuildZoomRow()
{
    m_trackZoom = new QSlider(Qt::Horizontal);
    m_trackZoom->setObjectName(QStringLiteral("TrackZoom"));
    m_trackZoom->setRange(kZoomMinimum, kZoomMaximum);
    // Set before valueChanged is connected, because UpdateZoomText writes to a label that is
    // created only further down.
    m_trackZoom->setValue(kNeutralPercent);
    m_trackZoom->setTickPosition(QSlider::NoTicks);
    m_trackZoom->installEventFilter(this);
    m_labelZoomVale = NewLabel("LabelZoomVale");
    m_labelSize = NewLabel("LabelSize");
    // The picture renders when the mouse lets go of the track bar, not on every change.
    connect(m_trackZoom, &QSlider::valueChanged, this, &TFramePatPictureEdit::UpdateZoomText);
    auto* row = new QGridLayout;
    row->addWidget(NewLabel("LabelZoom", tr("Zoom:")), 0, 0);
    row->addWidget(m_trackZoom, 0, 1);
    row->addWidget(m_labelZoomVale, 0, 2);
    row->addWidget(m_labelSize, 1, 1, 1, 2);
    row->setColumnStretch(1, 1);
    return row;
}

QLayout* TFramePatPictureEdit::BuildAdjustRow()
{
    m_spinGamma = NewPercentSpin("SpinGamma");
    m_spinSaturation = NewPercentSpin("SpinSaturation");
    m_btnPosition = new QPushButton(tr("Rotate"));
    m_btnPosition->setObjectName(QStringLiteral("btnPosition"));
    m_popup = BuildPopup();
    connect(m_btnPosition, &QPushButton::clicked, this, &TFramePatPictureEdit::btnPositionClick);
    auto* row = new QHBoxLayout;
    row->addWidget(NewLabel("lblGamma", tr("Gamma:")));
    row->addWidget(m_spinGamma);
    row->addWidget(NewLabel("lblSaturation", tr("Saturation:")));
    row->addWidget(m_spinSaturation);
    row->addStretch();
    row->addWidget(m_btnPosition);
    return row;
}

// 50..200 in steps of 5 from 100; changed with the arrows only.
QSpinBox* TFramePatPictureEdit::NewPercentSpin(const char* name)
{
    auto* spin = new QSpinBox;
    spin->setObjectName(QLatin1String(name));
    spin->setRange(kAdjustMinimum, kAdjustMaximum);
    spin->setSingleStep(kAdjustStep);
    spin->setValue(kNeutralPercent);
    // The spin box's inner editor is made read-only, which blocks typing but leaves the arrows
    // working.
    spin->findChild<QLineEdit*>()->setReadOnly(true);
    // Connected after the starting value is set, so building the control renders nothing; from
    // then on each step renders at once.
    connect(spin, &QSpinBox::valueChanged, this, &TFramePatPictureEdit::EditImage);
    return spin;
}

QMenu* TFramePatPictureEdit::BuildPopup()
{
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("Popup"));
    const std::tuple<const char*, QString, int> items[] = {{"rotate90", tr("Rotate 90"), kRotate90Tag},
                                                           {"Rotate180", tr("Rotate 180"), kRotate180Tag},
                                                           {"Flip", tr("Flip"), kFlipTag}};
    for (const auto& [name, caption, tag] : items) {
        QAction* action = popup->addAction(caption);
        action->setObjectName(QLatin1String(name));
        // The tag is copied into a capture of its own, since C++17 does not allow a lambda to
        // capture a structured binding directly.
        connect(action, &QAction::triggered, this, [this, tag = tag] { RotateOrFlip(tag); });
    }
    return popup;
}

// --- Loading and showing ---

void TFramePatPictureEdit::LoadImage(const QImage& picture)
{
    // Only the rotation is reset here. The working copy is shown as it is, and the zoom, gamma and
    // saturation controls keep their values.
    m_rotateFlip = 0;
    m_workingImage = MakeWorkingCopy(picture);
    ShowPicture(m_workingImage);
    CentreInViewport(*m_imageEdit);
    UpdateZoomText();
    // Describes the working copy, so the text does not change with the zoom.
    m_labelSize->setText(
        QString::asprintf("%dx%d pixels %d dpi", m_workingImage.width(), m_workingImage.height(), HorizontalDpi(m_workingImage)));
}

// Width and height are pixels in the viewport. Later moves shift the picture, while the rectangle
// stays centred.
void TFramePatPictureEdit::ShowWithClip(int width, int height)
{
    m_shapeClipRect->resize(width, height);
    CentreInViewport(*m_shapeClipRect);
    UpdateZoomText();
    show();
    m_trackZoom->setFocus();
}

// Returns what the rectangle covers at the current zoom. With the picture at (20, 16) and the
// rectangle at (70, 36), drawing starts at (-50, -20), so the rectangle's corner falls on picture
// pixel (50, 20). Parts the picture does not reach stay white.
QImage TFramePatPictureEdit::GetClippedBitmap() const
{
    QImage clipped(m_shapeClipRect->size(), QImage::Format_RGB32);
    clipped.fill(Qt::white);
    {
        // The inner scope ends the painter before the image it paints on is converted.
        QPainter painter(&clipped);
        painter.drawImage(m_imageEdit->pos() - m_shapeClipRect->pos(), m_shownImage);
    }
    return clipped.convertToFormat(QImage::Format_RGB888);
}

// Label and m_shownImage must always change together: the label gives the position and the image
// gives the pixels for cropping.
void TFramePatPictureEdit::ShowPicture(const QImage& picture)
{
    m_shownImage = picture;
    m_imageEdit->setPixmap(QPixmap::fromImage(picture));
    m_imageEdit->resize(picture.size());
}

// A widget larger than the viewport gets a negative position, so it overlaps evenly on both sides:
// 600 pixels in a width of 340 start at -130.
void TFramePatPictureEdit::CentreInViewport(QWidget& widget) const
{
    widget.move((m_panelEdit->width() - widget.width()) / 2, (m_panelEdit->height() - widget.height()) / 2);
}

void TFramePatPictureEdit::UpdateZoomText()
{
    m_labelZoomVale->setText(QString::number(m_trackZoom->value()) + QLatin1Char('%'));
}

void TFramePatPictureEdit::ClearImage()
{
    m_trackZoom->setValue(kNeutralPercent);
    m_imageEdit->clear();
    m_shownImage = QImage();
    m_workingImage = QImage();
}

// --- Rendering ---

void TFramePatPictureEdit::EditImage()
{
    // The controls can change while no picture is loaded.
    if (m_workingImage.isNull())
        return;
    QImage picture = m_workingImage;
    const QSize zoomed = ZoomedSize(picture.size(), m_trackZoom->value());
    // An empty target size means the zoom cannot be applied, and the picture keeps its size.
    const bool resized = !zoomed.isEmpty();
    if (resized && zoomed != picture.size())
        picture = BicubicResize(picture, zoomed);
    // The controls hold percentages, so 150 becomes a gamma of 1.5.
    if (m_spinGamma->value() != kNeutralPercent)
        ApplyGamma(picture, m_spinGamma->value() / 100.0);
    if (m_spinSaturation->value() != kNeutralPercent)
        ApplyColorMatrix(picture, SaturationMatrix(m_spinSaturation->value() / 100.0f));
    const bool rotated = m_rotateFlip != 0;
    // Turning comes last, so the zoomed size is worked out from the unturned picture.
    if (rotated)
        picture = RotateFlipImage(picture, m_rotateFlip);
    // Must be read before ShowPicture, which resizes the label.
    const QSize oldSize = m_imageEdit->size();
    ShowPicture(picture);
    // Keeps the picture's centre in place. Growing from 200x100 to 300x150 moves it by (-50, -25),
    // and a quarter turn from 200x100 to 100x200 moves it by (50, -50).
    if (resized || rotated)
        MoveImageBy(QPoint(-(picture.width() - oldSize.width()) / 2, -(picture.height() - oldSize.height()) / 2));
}

// Adds the step to the current type and wraps to exactly 0, not to the remainder: type 7 plus a
// quarter turn gives 0, and so does type 7 plus a half turn.
void TFramePatPictureEdit::RotateOrFlip(int tag)
{
    m_rotateFlip += RotateFlipIncrement(tag);
    if (m_rotateFlip > kLastRotateFlipType)
        m_rotateFlip = 0;
    EditImage();
}

void TFramePatPictureEdit::btnPositionClick()
{
    m_popup->popup(m_btnPosition->mapToGlobal(QPoint(0, m_btnPosition->height())));
}

// --- Keyboard and mouse ---

void TFramePatPictureEdit::HandleKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        MoveImageBy(QPoint(-kKeyMoveStep, 0));
        break;
    case Qt::Key_Up:
        MoveImageBy(QPoint(0, -kKeyMoveStep));
        break;
    case Qt::Key_Right:
        MoveImageBy(QPoint(kKeyMoveStep, 0));
        break;
    case Qt::Key_Down:
        MoveImageBy(QPoint(0, kKeyMoveStep));
        break;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        // Restarting the timer on each press delays the costly rendering until the keys rest. The
        // percentage text follows at once through valueChanged, and the track bar holds the value
        // within 10 to 200.
        m_zoomOnKee->Stop();
        m_trackZoom->setValue(m_trackZoom->value() + (key == Qt::Key_Plus ? kKeyZoomStep : -kKeyZoomStep));
        m_zoomOnKee->SetInterval(kZoomKeyDelay);
        m_zoomOnKee->Start();
        break;
    default:
        break;
    }
}

void TFramePatPictureEdit::ZoomOnKeeTimer()
{
    // Stopped first, so that one series of key presses leads to a single rendering.
    m_zoomOnKee->Stop();
    EditImage();
}

void TFramePatPictureEdit::MoveImageBy(const QPoint& offset)
{
    m_imageEdit->move(m_imageEdit->pos() + offset);
}

bool TFramePatPictureEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_trackZoom && event->type() == QEvent::MouseButtonRelease) {
        // The track bar has its final position by now.
        EditImage();
        // The track bar must still get the release itself, or it would go on behaving as if it
        // were held.
        return false;
    }
    if (watched != m_imageEdit)
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        ImageEditMouseDown(mouse->position().toPoint());
        return true;
    case QEvent::MouseMove:
        ImageEditMouseMove(mouse->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        ImageEditMouseUp(mouse->position().toPoint());
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TFramePatPictureEdit::ImageEditMouseDown(const QPoint& position)
{
    // A second button pressed during a drag must not push another override cursor, because the end
    // of the drag removes only one.
    if (!m_dragging)
        QApplication::setOverrideCursor(Qt::SizeAllCursor);
    m_dragging = true;
    m_dragStart = position;
}

// Positions are relative to the label, which moves along, so m_dragStart stays as it was. Grabbed
// at (10, 10), a move to (15, 12) shifts the label by (5, 2) and brings the mouse back to (10, 10)
// within it.
void TFramePatPictureEdit::ImageEditMouseMove(const QPoint& position)
{
    if (m_dragging)
        MoveImageBy(position - m_dragStart);
}

void TFramePatPictureEdit::ImageEditMouseUp(const QPoint& position)
{
    // A release without a drag must not take off a cursor that was set elsewhere.
    if (!m_dragging)
        return;
    MoveImageBy(position - m_dragStart);
    m_dragging = false;
    m_imageEdit->update();
    QApplication::restoreOverrideCursor();
}

} // namespace qor
