// The image frame's side of the ink over its image.
#include "frImgFrame.h"

#include "FlowLayout.h"
#include "ImageCanvas.h"
#include "InkOverlay.h"
#include "MessageDialogs.h"
#include "XmlError.h"

#include <QToolButton>

namespace qor {

// Keeps an ink frame in step with the image under it: zoom, rotation, flip, scroll position and
// crop are passed on to it. InitInk creates the ink frame, or applies the settings again when
// there is one. SetInkDocument and GetInkDocument carry the drawing in and out as text; while no
// ink frame exists, the text waits in m_inkText and is handed back unchanged. Because text that
// cannot be shown deletes the ink frame, callers have to allow for m_ink becoming null.
void TZVImgFrame::InitInk(TViewState viewState, const TImgInkSettings& settings, const TInkAuthor& author)
{
    m_inkEnabled = settings.InkEnabled != 0;
    if (m_ink) {
        ApplyInkSettings(settings);
        ApplyInkEnabled();
        return;
    }
    if (!m_inkEnabled)
        return;
    m_ink = new TFrameInk(m_toolBar);
    m_tools->InsertWidget(m_tools->indexOf(m_btnCrop) + 1, m_ink);
    const bool newLayer = viewState == TViewState::vsEdit || viewState == TViewState::vsNew;
    m_ink->Attach(m_canvas, newLayer, author);
    m_ink->SetOnChange([this] { MarkModified(); });
    for (const char* tool : {"btnInkPen", "btnInkMarker", "btnInkEraser", "cmbPenColor", "edtPenWidth"})
        m_ink->findChild<QWidget*>(QLatin1String(tool))->setVisible(viewState != TViewState::vsView);
    if (viewState == TViewState::vsView)
        HideCropTool();
    if (viewState == TViewState::vsNew)
        for (const char* chooser : {"edtLayer", "btnLayers"})
            m_ink->findChild<QWidget*>(QLatin1String(chooser))->hide();
    m_leftButtonDraws = newLayer;
    ApplyInkSettings(settings);
    // The image may already be zoomed when the ink frame is created, so the scale is given now and
    // not only at the next layout.
    InkScaled();
    ApplyInkEnabled();
    EnableTools();
}

void TZVImgFrame::ApplyInkSettings(const TImgInkSettings& settings)
{
    m_ink->SetInkEnabled(settings.InkEnabled != 0);
    if (settings.UseDefaults != 0)
        return;
    m_ink->SetPenColor(QColor::fromRgb(QRgb(settings.InkColor)));
    m_ink->SetPenWidth(settings.InkWidth);
    // QColor::fromRgb ignores the alpha byte, so the default 0xFFFF00, with a top byte of 0, still
    // gives an opaque yellow.
    m_ink->SetMarkerColor(QColor::fromRgb(QRgb(settings.MaskColor)));
    m_ink->SetMarkerWidth(settings.MaskWidth);
}

QString TZVImgFrame::GetInkDocument() const
{
    if (!m_ink)
        return m_inkText;
    QString text;
    m_ink->SaveDrawDoc(text);
    return text;
}

void TZVImgFrame::SetInkDocument(const QString& text)
{
    // Stored before the attempt to show it, so the text survives if the ink frame is dropped
    // below.
    m_inkText = text;
    if (m_ink && !text.isEmpty()) {
        bool shown = false;
        try {
            shown = m_ink->LoadDrawDoc(text);
        } catch (const XmlError&) {
            shown = false;
        }
        if (shown)
            m_zoom = m_ink->Scale();
        else
            DropUnreadableInk();
    } else if (m_ink) {
        for (const char* chooser : {"edtLayer", "btnLayers"})
            m_ink->findChild<QWidget*>(QLatin1String(chooser))->hide();
    }
    // Tested apart from the branches above, because DropUnreadableInk may just have set m_ink to
    // null.
    if (!m_ink && !text.isEmpty())
        ShowMessageDlg(tr("Image contains ink. To view it Ink has to be enabled.\r\n"
                          "Editing image is not allowed until Ink is viewable."),
                       MsgDlgType::mtInformation, mbOK);
    EnableTools();
}

// Ink we cannot show is kept as text and protected like ink of a missing ink component.
void TZVImgFrame::DropUnreadableInk()
{
    // The overlay is reached through the ink frame and so has to be deleted before it.
    m_ink->FreeLayers();
    delete m_ink->Overlay();
    delete m_ink;
    m_ink = nullptr;
    m_leftButtonDraws = false;
}

bool TZVImgFrame::ConfirmImageReplaced()
{
    // Without strokes nothing can be lost, so no question is asked. Cancel is the default button
    // of the dialog.
    if (!m_ink || !m_ink->HasStrokes())
        return true;
    if (MessageDlgDefault(tr("Changing image deletes all drawn ink"), MsgDlgType::mtInformation, mbOKCancel, mbCancel, 0) != mrOk)
        return false;
    m_ink->ClearInk();
    return true;
}

void TZVImgFrame::ApplyInkEnabled()
{
    if (m_ink)
        m_ink->SetEnabled(m_inkEnabled && m_ink->NewLayerAllowed() && m_imagePresent);
}

void TZVImgFrame::SetInkCollecting(bool enabled)
{
    // Goes through ApplyInkEnabled, so the end of a crop cannot switch on ink that the settings or
    // the layer rule forbid.
    if (enabled)
        ApplyInkEnabled();
    else if (m_ink)
        m_ink->SetEnabled(false);
}

void TZVImgFrame::ShowInk(bool shown)
{
    if (m_ink)
        m_ink->Overlay()->setVisible(shown);
}

void TZVImgFrame::InkScaled()
{
    if (m_ink)
        m_ink->SetScale(m_zoom);
}

void TZVImgFrame::InkRotated(int degrees)
{
    if (m_ink)
        m_ink->Rotate(degrees);
}

void TZVImgFrame::InkFlipped()
{
    if (m_ink)
        m_ink->ToggleFlip();
}

void TZVImgFrame::InkScrolled(int x, int y)
{
    if (m_ink) {
        m_ink->SetScrollX(x);
        m_ink->SetScrollY(y);
    }
}

void TZVImgFrame::InkButtonPressed(bool rightButton)
{
    if (m_ink)
        m_ink->SetCancelNextStroke(rightButton);
}

void TZVImgFrame::CropInk(const QRect& imageRect)
{
    if (!m_ink)
        return;
    m_ink->CropInk(imageRect);
    m_canvas->update();
}

void TZVImgFrame::DrawInkInto(QImage& image) const
{
    if (m_ink)
        m_ink->DrawInto(image);
}

} // namespace qor
