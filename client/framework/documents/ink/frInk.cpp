/*
 * Runs the ink toolbar and its layer list, and keeps the ink overlay, the view state and the
 * stored document in step. Attach creates the overlay; without one, most operations on the ink do
 * nothing. Row n of the list widget belongs to entry n of m_layers, and each layer knows its
 * strokes only by id. Hiding a layer moves its strokes far to the left instead of removing them,
 * so code that stores strokes has to move them back first. Changes of scale, rotation or flip go
 * through ApplyViewTransform.
 */
#include "frInk.h"

#include "Clock.h"
#include "DateUtils.h"
#include "DrawDoc.h"
#include "ImageViewMath.h"
#include "InkOverlay.h"
#include "MessageDialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QWidgetAction>

#include <cmath>

namespace qor {

namespace {

// Largest width the spin box offers; at 53 ink units per step that is a stroke of 530.
constexpr int kMaxPenWidth = 10;
constexpr int kPenWidthLargeStep = 5;

QString DateCaption(const QDateTime& date)
{
    return date.date().toString(QStringLiteral("yyyy-MM-dd"));
}

// Black must stay first: Attach selects index 0 together with a black pen.
const QList<QColor>& PenColors()
{
    static const QList<QColor> colors{Qt::black, Qt::red, Qt::blue, Qt::darkGreen, Qt::yellow, Qt::white};
    return colors;
}

} // namespace

TFrameInk::TFrameInk(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameInk"));
    BuildControls();
}

TFrameInk::~TFrameInk() = default;

// Auto-exclusive buttons exclude one another only under the same parent, so each tool has to be a
// child of this frame.
QToolButton* TFrameInk::NewTool(const char* name, const QString& caption)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(caption);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    button->setAutoRaise(true);
    return button;
}

// The signals are connected last, so filling in the starting values calls no handler.
void TFrameInk::BuildControls()
{
    m_btnPen = NewTool("btnInkPen", tr("Ink pen"));
    m_btnMarker = NewTool("btnInkMarker", tr("Ink marker"));
    m_btnEraser = NewTool("btnInkEraser", tr("Ink eraser"));
    m_btnSelect = NewTool("btnInkSelect", tr("Select"));
    m_btnSelect->hide();
    m_cmbPenColor = new QComboBox(this);
    m_cmbPenColor->setObjectName(QStringLiteral("cmbPenColor"));
    m_cmbPenColor->setToolTip(tr("Pen color"));
    for (const QColor& color : PenColors()) {
        QPixmap swatch(16, 16);
        swatch.fill(color);
        // The colour is kept as item data, where SetPenColor looks it up and the combo box handler
        // reads it back.
        m_cmbPenColor->addItem(QIcon(swatch), QString(), color);
    }
    m_edtPenWidth = new QSpinBox(this);
    m_edtPenWidth->setObjectName(QStringLiteral("edtPenWidth"));
    m_edtPenWidth->setToolTip(tr("Pen width"));
    m_edtPenWidth->setRange(1, kMaxPenWidth);
    m_edtPenWidth->setSingleStep(1);
    m_edtPenWidth->setValue(1);
    m_edtLayer = new QLineEdit(this);
    m_edtLayer->setObjectName(QStringLiteral("edtLayer"));
    m_edtLayer->setReadOnly(true);
    m_btnLayers = new QToolButton(this);
    m_btnLayers->setObjectName(QStringLiteral("btnLayers"));
    m_btnLayers->setArrowType(Qt::DownArrow);
    m_btnLayers->setPopupMode(QToolButton::InstantPopup);
    // Created without a parent because the widget action below takes ownership of it.
    m_lstLayers = new QListWidget;
    m_lstLayers->setObjectName(QStringLiteral("lstLayers"));
    m_lstLayers->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* dropDown = new QMenu(m_btnLayers);
    auto* listAction = new QWidgetAction(dropDown);
    listAction->setDefaultWidget(m_lstLayers);
    dropDown->addAction(listAction);
    m_btnLayers->setMenu(dropDown);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (QWidget* control : std::initializer_list<QWidget*>{m_btnPen, m_btnMarker, m_btnEraser, m_btnSelect, m_cmbPenColor,
                                                            m_edtPenWidth, m_edtLayer, m_btnLayers})
        layout->addWidget(control);

    connect(m_btnPen, &QToolButton::clicked, this, &TFrameInk::PenClick);
    connect(m_btnMarker, &QToolButton::clicked, this, &TFrameInk::MarkerClick);
    connect(m_btnEraser, &QToolButton::clicked, this, &TFrameInk::EraserClick);
    connect(m_btnSelect, &QToolButton::clicked, this, &TFrameInk::SelectClick);
    // activated comes only from a choice by the user, not from setCurrentIndex, so code that sets
    // the index must apply the pen itself.
    connect(m_cmbPenColor, &QComboBox::activated, this, [this](int index) {
        m_penColor = m_cmbPenColor->itemData(index).value<QColor>();
        if (!m_markerMode)
            ApplyPen();
    });
    // Unlike activated above, valueChanged also comes when code sets the value. While the marker
    // is active, the new width is only remembered until the pen is chosen again.
    connect(m_edtPenWidth, &QSpinBox::valueChanged, this, [this](int value) {
        m_penWidth = value;
        if (!m_markerMode)
            ApplyPen();
    });
    connect(m_lstLayers, &QListWidget::itemClicked, this, &TFrameInk::ShowCurrentLayer);
    connect(m_lstLayers, &QListWidget::itemChanged, this, &TFrameInk::LayerChecked);
    // Catches a row that became current without a click, for instance by keyboard. With no current
    // row the item is null and the caption stays.
    connect(dropDown, &QMenu::aboutToHide, this, [this] { ShowCurrentLayer(m_lstLayers->currentItem()); });
    connect(m_lstLayers, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        QMenu menu;
        menu.addAction(tr("Lock"), this, [this] { AskAboutLayer(tr("Lock layer?")); });
        menu.addAction(tr("Delete"), this, [this] { AskAboutLayer(tr("Delete layer?")); });
        menu.exec(m_lstLayers->mapToGlobal(point));
    });
}

// Has to run before LoadDrawDoc: it creates the overlay that receives the loaded ink, puts the new
// layer in front of the loaded ones, and resets scale, rotation and scroll position, which would
// undo loaded values. Collecting stays off until SetEnabled or LoadDrawDoc turns it on.
void TFrameInk::Attach(QWidget* imageControl, bool newLayerAllowed, const TInkAuthor& author)
{
    m_overlay = new TInkOverlay(imageControl);
    m_overlay->show();
    m_overlay->raise();
    m_overlay->SetOnStrokeAdded([this](qint32 id) { StrokeAdded(id); });
    // A press of the right button marks the coming stroke for removal in StrokeAdded; a press of
    // another button takes the mark back.
    m_overlay->SetOnButtonPressed([this](Qt::MouseButton button) { SetCancelNextStroke(button == Qt::RightButton); });
    m_newLayerAllowed = newLayerAllowed;
    // Added while the list is still empty, this layer becomes row 0 and the front of m_layers,
    // which is where StrokeAdded records new ids.
    if (newLayerAllowed) {
        TZVInkLayer layer;
        layer.Date = Now();
        layer.UnitName = author.unitName;
        layer.UserName = author.userName;
        AddLayer(std::move(layer), DateCaption(Now()) + QStringLiteral(" [New]"));
        m_lstLayers->setCurrentRow(0);
        ShowCurrentLayer(m_lstLayers->item(0));
    }
    m_scale = 1.0;
    m_rotation = 0;
    m_scrollX = 0;
    m_scrollY = 0;
    m_markerMode = false;
    m_penColor = Qt::black;
    m_markerColor = QColor(255, 255, 0);
    m_penWidth = 1;
    m_markerWidth = kDefaultMarkerWidth;
    m_cmbPenColor->setCurrentIndex(0);
    m_edtPenWidth->setValue(1);
    m_btnPen->setChecked(true);
    // Both calls need the overlay and the values reset above, so they come last.
    ApplyPen();
    ApplyViewTransform();
}

// Switches only the collecting of ink; the tool buttons are left as they are.
void TFrameInk::SetEnabled(bool value)
{
    if (m_overlay)
        m_overlay->SetCollecting(value);
}

void TFrameInk::SetPenColor(const QColor& value)
{
    m_penColor = value;
    int index = m_cmbPenColor->findData(value);
    // A colour outside the palette gets an entry of its own, so the box can show it. A second call
    // with the same colour finds that entry again.
    if (index < 0) {
        QPixmap swatch(16, 16);
        swatch.fill(value);
        m_cmbPenColor->addItem(QIcon(swatch), QString(), value);
        index = m_cmbPenColor->count() - 1;
    }
    m_cmbPenColor->setCurrentIndex(index);
    if (!m_markerMode)
        ApplyPen();
}

// The spin box reports only an actual change, so the width is also stored and applied here.
void TFrameInk::SetPenWidth(int value)
{
    m_edtPenWidth->setValue(value);
    m_penWidth = value;
    if (!m_markerMode)
        ApplyPen();
}

void TFrameInk::PenClick()
{
    m_markerMode = false;
    // Needed when this is called from code rather than by a click. setChecked does not emit
    // clicked, so the method is not entered again.
    m_btnPen->setChecked(true);
    ApplyPen();
}

void TFrameInk::MarkerClick()
{
    m_markerMode = true;
    m_btnMarker->setChecked(true);
    ApplyPen();
}

void TFrameInk::EraserClick()
{
    m_markerMode = false;
    m_btnEraser->setChecked(true);
    if (m_overlay)
        m_overlay->SetEditingMode(TInkOverlay::TEditingMode::Delete);
}

void TFrameInk::SelectClick()
{
    m_markerMode = false;
    if (m_overlay)
        m_overlay->SetEditingMode(TInkOverlay::TEditingMode::Select);
}

// Hands the settings of the active tool to the overlay and also puts it into ink mode, which ends
// erasing or selecting. Pen width 1 becomes 53 ink units, about 2 pixels at scale 1.
void TFrameInk::ApplyPen()
{
    if (!m_overlay)
        return;
    m_overlay->SetEditingMode(TInkOverlay::TEditingMode::Ink);
    if (m_markerMode)
        m_overlay->SetDrawingAttributes(m_markerColor, m_markerWidth * kInkUnitsPerPenWidth, true);
    else
        m_overlay->SetDrawingAttributes(m_penColor, m_penWidth * kInkUnitsPerPenWidth, false);
}

void TFrameInk::AddLayer(TZVInkLayer layer, const QString& caption)
{
    // Creating and checking the item would otherwise emit itemChanged and run LayerChecked before
    // m_layers has its matching entry.
    const QSignalBlocker blocker(m_lstLayers);
    auto* item = new QListWidgetItem(caption, m_lstLayers);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    // List row and entry are both appended, which keeps their indexes equal; neither may be added,
    // removed or sorted alone.
    m_layers.push_back(std::move(layer));
}

void TFrameInk::ShowCurrentLayer(QListWidgetItem* item)
{
    if (item)
        m_edtLayer->setText(item->text());
}

void TFrameInk::AskAboutLayer(const QString& question)
{
    ShowMessageDlg(question, MsgDlgType::mtInformation, mbOK);
}

// Rebuilds the visible state from the check boxes in two passes. First every hidden stroke, known
// by a left edge below kHiddenLimit, is moved back; then the strokes of unchecked layers are moved
// out. Without the first pass, a layer that stays unchecked would be shifted again on each change.
// This relies on visible ink lying right of the limit and shifted ink left of it.
void TFrameInk::LayerChecked()
{
    if (!m_overlay)
        return;
    TInk& ink = m_overlay->Ink();
    // Loops over a copy because Move changes the strokes in the ink itself.
    for (const TInkStroke& stroke : QList<TInkStroke>(ink.Strokes()))
        if (stroke.BoundingBox().left() < kHiddenLimit)
            ink.Move(stroke.id, kHiddenShift, 0);
    for (int row = 0; row < m_lstLayers->count() && row < int(m_layers.size()); ++row)
        if (m_lstLayers->item(row)->checkState() != Qt::Checked)
            for (qint32 id : m_layers.at(size_t(row)).StrokeIDs)
                ink.Move(id, -kHiddenShift, 0);
    m_overlay->update();
}

void TFrameInk::StrokeAdded(qint32 id)
{
    // A cancelled stroke is removed before any layer records it, and m_onChange is not called for
    // it. The flag holds for one stroke only.
    if (m_cancelNextStroke) {
        m_overlay->Ink().DeleteStroke(id);
        m_cancelNextStroke = false;
        m_overlay->update();
        return;
    }
    // New strokes belong to the front layer, the one Attach added for the current author.
    if (!m_layers.empty())
        m_layers.front().StrokeIDs.append(id);
    if (m_onChange)
        m_onChange();
}

// Text that is no DrawDoc throws XmlError from ParseDrawDoc; ink that cannot be decoded gives
// false before any member has changed. Layers are appended to those already present, so FreeLayers
// has to come first where they are to be replaced.
bool TFrameInk::LoadDrawDoc(const QString& text)
{
    TDrawDocument document = ParseDrawDoc(text);
    TXMLDrawDoc& doc = document.Root();
    TInk ink;
    if (!ink.FromBase64(doc.Ink()))
        return false;
    m_scale = doc.Scale();
    m_rotation = doc.Rotate();
    // Without a Flip element the present flip state stays.
    if (doc.HasFlip())
        m_flipped = doc.Flip();
    // The document does not hold the angle at which the flip was made, so the loaded rotation
    // stands in for it and InkViewTransform mirrors across the horizontal middle.
    m_flipRotation = m_rotation;
    m_scrollX = doc.ScrollX();
    m_scrollY = doc.ScrollY();
    XmlChildList regs = doc.DrawRegs();
    for (int index = 0; index < regs.Count(); ++index) {
        TXMLDrawReg reg(regs.Item(index));
        TZVInkLayer layer;
        // Only the day is stored, so the layer's time becomes the start of that day.
        layer.Date = reg.Date().startOfDay();
        layer.UnitName = reg.Unit();
        layer.UserName = reg.User();
        layer.StrokeIDs = reg.StrokeIDs();
        const QString caption = DateCaption(layer.Date) + QLatin1Char(' ') + layer.UserName + QLatin1Char(' ') + layer.UnitName;
        AddLayer(std::move(layer), caption);
    }
    const bool hasLayers = m_lstLayers->count() > 0;
    if (hasLayers) {
        m_lstLayers->setCurrentRow(0);
        ShowCurrentLayer(m_lstLayers->item(0));
    }
    m_edtLayer->setVisible(hasLayers);
    m_btnLayers->setVisible(hasLayers);
    if (m_overlay) {
        // Turning collecting off drops a stroke in progress before the ink under it is exchanged.
        // Afterwards it is on only if there is a new layer to take the strokes.
        m_overlay->SetCollecting(false);
        // The id counter comes along with the strokes, so new strokes get numbers above the loaded
        // ones.
        m_overlay->Ink() = ink;
        m_overlay->SetCollecting(m_newLayerAllowed);
    }
    ApplyViewTransform();
    return true;
}

// Leaves the text empty when there is no ink, so no document without strokes is written.
void TFrameInk::SaveDrawDoc(QString& text) const
{
    text.clear();
    if (!HasStrokes())
        return;
    // Works on a copy: strokes of hidden layers are stored at their true place while the display
    // stays as it is. Which layers were hidden is not saved.
    TInk visible = Ink();
    for (const TInkStroke& stroke : Ink().Strokes())
        if (stroke.BoundingBox().left() < kHiddenLimit)
            visible.Move(stroke.id, kHiddenShift, 0);
    TDrawDocument document = NewDrawDoc();
    TXMLDrawDoc& doc = document.Root();
    doc.SetScale(m_scale);
    doc.SetRotate(m_rotation);
    doc.SetFlip(m_flipped);
    doc.SetScrollX(m_scrollX);
    doc.SetScrollY(m_scrollY);
    doc.SetInk(visible.ToBase64());
    XmlChildList regs = doc.DrawRegs();
    for (const TZVInkLayer& layer : m_layers) {
        // A layer without strokes, such as a new one nobody drew on, leaves no entry in the
        // document.
        if (layer.StrokeIDs.isEmpty())
            continue;
        TXMLDrawReg reg(regs.Add());
        reg.SetDate(layer.Date.date());
        reg.SetUnit(layer.UnitName);
        reg.SetUser(layer.UserName);
        reg.SetStrokeIDs(layer.StrokeIDs);
    }
    text = document.ToString();
}

void TFrameInk::ClearInk()
{
    if (!m_overlay)
        return;
    m_overlay->Ink().Clear();
    m_overlay->update();
}

bool TFrameInk::HasStrokes() const
{
    return m_overlay && m_overlay->Ink().Count() > 0;
}

const TInk& TFrameInk::Ink() const
{
    // Gives callers a valid empty ink to refer to while there is no overlay.
    static const TInk none;
    return m_overlay ? m_overlay->Ink() : none;
}

// Uses scale 1.0 because the target is the image itself, not its zoomed display. The size must be
// that of the already rotated image: at rotation 90 and 100 x 200 pixels, the ink origin lands on
// pixel (100, 0).
QTransform TFrameInk::ImagePixelTransform(const QSize& imagePixels) const
{
    const QTransform view = InkViewTransform(1.0, m_rotation, m_flipped, m_flipRotation, imagePixels.width() * kInkUnitsPerPixel,
                                             imagePixels.height() * kInkUnitsPerPixel);
    return view * QTransform::fromScale(1.0 / kInkUnitsPerPixel, 1.0 / kInkUnitsPerPixel);
}

void TFrameInk::DrawInto(QImage& image) const
{
    if (!HasStrokes() || image.isNull())
        return;
    // These formats hold two colours or palette indexes and are no target for coloured, blended
    // strokes. The conversion replaces the caller's image, so its format changes, and it has to
    // happen before the painter opens it.
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB ||
        image.format() == QImage::Format_Indexed8)
        image = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    Ink().Draw(painter, ImagePixelTransform(image.size()));
}

// Takes the rectangle in unscaled pixels of the image as currently turned. PixelToInk works with
// the view set by the last ApplyViewTransform, so that must still be the view of the uncropped
// image.
void TFrameInk::CropInk(const QRect& imageRect)
{
    if (!m_overlay)
        return;
    const QPointF first = m_overlay->PixelToInk(
        QPointF(std::round(imageRect.left() * m_scale), std::round(imageRect.top() * m_scale)));
    // QRect::right() is the last pixel inside, hence the + 1: left 10 and width 20 give 29 + 1 =
    // 30, which at scale 1.5 spans 15 to 45.
    const QPointF second = m_overlay->PixelToInk(
        QPointF(std::round((imageRect.right() + 1) * m_scale), std::round((imageRect.bottom() + 1) * m_scale)));
    // Rotation or flip can swap the corners, which would leave a negative width or height.
    const QRectF inkRect = QRectF(first, second).normalized();
    TInk& ink = m_overlay->Ink();
    // Each new part joins the layers that hold the stroke it was cut from; otherwise hiding or
    // saving that layer would miss it.
    for (const auto& [cut, part] : ink.ClipTo(inkRect))
        for (TZVInkLayer& layer : m_layers)
            if (layer.StrokeIDs.contains(cut))
                layer.StrokeIDs.append(part);
    // Makes the corner of the cropped area the new ink origin, matching the cropped image.
    for (const TInkStroke& stroke : QList<TInkStroke>(ink.Strokes()))
        ink.Move(stroke.id, -inkRect.left(), -inkRect.top());
    ApplyViewTransform();
}

// m_flipRotation stays as it is, so InkViewTransform can see whether the image has changed between
// upright and sideways since the flip.
void TFrameInk::Rotate(int degrees)
{
    m_rotation = AddRotation(m_rotation, degrees);
    ApplyViewTransform();
}

void TFrameInk::ToggleFlip()
{
    m_flipped = !m_flipped;
    // Remembers the orientation of the flip: one made at 0 and then viewed at 90 is mirrored
    // across the other middle.
    m_flipRotation = m_rotation;
    ApplyViewTransform();
}

void TFrameInk::SetScale(double value)
{
    m_scale = value;
    ApplyViewTransform();
}

void TFrameInk::ApplyViewTransform()
{
    if (!m_overlay)
        return;
    // The resize comes first because the overlay's width and height go into the transform, where
    // rotation and flip depend on them.
    if (QWidget* image = m_overlay->parentWidget())
        m_overlay->resize(image->size());
    m_overlay->SetViewTransform(InkViewTransform(m_scale, m_rotation, m_flipped, m_flipRotation,
                                                 m_overlay->width() * kInkUnitsPerPixel,
                                                 m_overlay->height() * kInkUnitsPerPixel));
}

void TFrameInk::FreeLayers()
{
    // Rows and entries are cleared together to keep their indexes matched, with the list's signals
    // blocked meanwhile.
    m_layers.clear();
    const QSignalBlocker blocker(m_lstLayers);
    m_lstLayers->clear();
}

} // namespace qor
