/*
 * Fits an image frame into the document editor as one attachment part and translates between the
 * two. Loading and saving pass through the base class first and then hand the stream to the frame,
 * with the ink text travelling beside it. In the other direction the frame reports changes through
 * handlers, which the constructor turns into modified notices, stored settings and a call to the
 * image info handler. Most other methods simply forward to the frame.
 */
#include "frDocImage.h"

#include "MessageDialogs.h"
#include "frImgFrame.h"

#include <QIODevice>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

TZVDocImage::TZVDocImage(QWidget* owner) : TDocFrame(owner), m_frame(new TZVImgFrame(this))
{
    SetReportName(QStringLiteral("Document_Image"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_frame->hide();
    // Folder and resolution are put in before their handlers are set, so these starting values are
    // not written straight back to where they came from.
    m_frame->SetImageFolder(GetImageFolder());
    m_frame->SetResolution(GetImageScale());
    m_frame->SetOnFolderChanged([this] { SetImageFolder(m_frame->ImageFolder()); });
    m_frame->SetOnChange([this](bool modified) {
        if (modified)
            NotifyModified(1);
    });
    m_frame->SetOnResolutionChanged([this] { SetImageScale(m_frame->Resolution()); });
    m_frame->SetOnStoredSize([this] {
        if (m_onImageInfo)
            m_onImageInfo();
    });
    m_frame->SetOnContentReplaced([this] { ContentChanged(); });
}

TZVDocImage::~TZVDocImage() = default;

QString TZVDocImage::GetFileExtension() const
{
    return m_frame->GetFileExtension();
}

bool TZVDocImage::IsModified() const
{
    if (m_frame->IsModified()) {
        // The query also notifies the host, which is not a const operation, hence the cast.
        const_cast<TZVDocImage*>(this)->NotifyModified(1);
        return true;
    }
    return m_contentChanged;
}

void TZVDocImage::SaveToStream(QIODevice& stream)
{
    TDocFrame::SaveToStream(stream);
    m_frame->SaveImageToStream(stream);
}

void TZVDocImage::SaveToStreamNamed(QIODevice& stream, QString& data)
{
    TDocFrame::SaveToStreamNamed(stream, data);
    m_frame->SaveImageToStream(stream);
    data = m_frame->GetInkDocument();
}

void TZVDocImage::LoadFromStream(QIODevice& stream)
{
    TDocFrame::LoadFromStream(stream);
    LoadImageFrom(stream);
}

void TZVDocImage::LoadFromStreamNamed(QIODevice& stream, const QString& data)
{
    TDocFrame::LoadFromStreamNamed(stream, data);
    // The ink text goes in before the image is read, so the message that SetInkDocument shows for
    // a non-empty text comes up before the new image is loaded.
    m_frame->SetInkDocument(data);
    LoadImageFrom(stream);
}

void TZVDocImage::LoadImageFrom(QIODevice& stream)
{
    // Takes everything from the stream's current position to its end as the image. The bytes live
    // in a local variable, so the pointer given to the frame is good only during the call.
    const QByteArray bytes = stream.readAll();
    m_frame->show();
    m_frame->LoadImage(&bytes);
}

DataSet* TZVDocImage::GetDataSet()
{
    return m_frame->GetImageDataSet();
}

void TZVDocImage::ContentChanged()
{
    m_contentChanged = true;
}

void TZVDocImage::FramePlaced()
{
    TDocFrame::FramePlaced();
    m_frame->show();
    if (m_frame->IsModified())
        NotifyModified(1);
}

bool TZVDocImage::ConfirmSave(QString& message, bool& showMessage)
{
    // Both outputs keep the caller's values whenever the answer is true; only the refusal at the
    // end changes them.
    if (!m_frame->CropActive())
        return true;
    if (ShowMessageDlg(tr("Selection for cropping is active. Do you want to crop image and save?"),
                       MsgDlgType::mtConfirmation, mbYesNo) == mrYes) {
        m_frame->ApplyCrop();
        return true;
    }
    m_frame->ClearCrop();
    message.clear();
    showMessage = false;
    return false;
}

void TZVDocImage::SetMode(int mode)
{
    m_frame->SetMode(mode);
}

void TZVDocImage::ApplyCrop()
{
    m_frame->ApplyCrop();
}

void TZVDocImage::ClearCrop()
{
    m_frame->ClearCrop();
}

QString TZVDocImage::GetImageInfoText() const
{
    return m_frame->GetImageInfoText();
}

bool TZVDocImage::IsImageChanged() const
{
    return m_frame->ImageChanged();
}

bool TZVDocImage::IsCropActive() const
{
    return m_frame->CropActive();
}

void TZVDocImage::SetMaxSize(qint64 bytes)
{
    m_frame->SetMaxSize(bytes);
}

void TZVDocImage::SetWarningSize(qint64 bytes)
{
    m_frame->SetWarningSize(bytes);
}

void TZVDocImage::HideCrop()
{
    m_frame->HideCropTool();
}

QWidget* TZVDocImage::MainControl() const
{
    auto* scan = m_frame->findChild<QToolButton*>(QStringLiteral("btnScan"));
    // isVisibleTo asks whether the button would show if the frame did, so the choice is right even
    // while the frame itself is still hidden. If the button is missing, hidden or disabled, the
    // key field is taken instead, or nullptr if that is not found either.
    if (scan && scan->isVisibleTo(m_frame) && scan->isEnabled())
        return scan;
    return m_frame->findChild<QWidget*>(QStringLiteral("edtKeys"));
}

} // namespace qor
