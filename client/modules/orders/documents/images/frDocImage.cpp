/*
 * Joins an image frame to the document editor's part interface and registers it as an attachment
 * kind. TZVDocImage passes most calls on to its frame, and turns the frame's callbacks into
 * notifications for the host or stored folder and scale settings. It adds a flag of its own for
 * replaced content, which counts together with the frame's state when the host asks what has
 * changed. MakeImagePart builds a part for the registry, setting up ink and size limits before it
 * loads a picture file, stored content or a blank image.
 */
#include "frDocImage.h"

#include "AttachmentParts.h"
#include "MessageDialogs.h"
#include "PartyServices.h"
#include "ZVParty.h"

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
    // Stays hidden until content is loaded or the part is placed.
    m_frame->hide();
    // Folder and resolution are set before their callbacks are installed, so these starting values
    // are not written straight back to the settings.
    m_frame->SetImageFolder(GetImageFolder());
    m_frame->SetResolution(GetImageScale());
    m_frame->SetOnFolderChanged([this] { SetImageFolder(m_frame->ImageFolder()); });
    m_frame->SetOnChange([this](bool modified) {
        if (modified)
            NotifyModified(1);
    });
    m_frame->SetOnResolutionChanged([this] { SetImageScale(m_frame->Resolution()); });
    m_frame->SetOnStoredSize([this] { NotifyInfoChanged(); });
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
        // Asking also notifies the host, on each call while the frame is modified; the const_cast
        // is there because the query itself is const.
        const_cast<TZVDocImage*>(this)->NotifyModified(1);
        return true;
    }
    return m_contentChanged;
}

void TZVDocImage::SaveToStream(QIODevice& stream)
{
    m_frame->SaveImageToStream(stream);
}

void TZVDocImage::SaveToStreamNamed(QIODevice& stream, QString& data)
{
    SaveToStream(stream);
    data = m_frame->GetInkDocument();
}

void TZVDocImage::LoadFromStreamNamed(QIODevice& stream, const QString& data)
{
    // The ink document is handed over before the image is loaded.
    m_frame->SetInkDocument(data);
    LoadFromStream(stream);
}

bool TZVDocImage::IsStoredContentChanged() const
{
    return m_contentChanged || m_frame->ImageChanged();
}

void TZVDocImage::LoadFromStream(QIODevice& stream)
{
    const QByteArray bytes = stream.readAll();
    m_frame->show();
    // The pointer form lets null stand for no stored image, which MakeImagePart passes for a
    // picker kind. An empty stream still gives a non-null pointer, to an empty array.
    m_frame->LoadImage(&bytes);
}

DataSet* TZVDocImage::GetDataSet()
{
    return m_frame->GetImageDataSet();
}

void TZVDocImage::ContentChanged()
{
    // Nothing in this class sets the flag back, so from here on IsModified and
    // IsStoredContentChanged stay true for the life of the part.
    m_contentChanged = true;
}

void TZVDocImage::FramePlaced()
{
    TDocFrame::FramePlaced();
    m_frame->show();
    // Tells the host about changes made before the part was placed, such as a picture already
    // loaded into the frame and marked as modified.
    if (m_frame->IsModified())
        NotifyModified(1);
}

bool TZVDocImage::ConfirmSave(QString& message, bool& showMessage)
{
    if (!m_frame->CropActive())
        return true;
    // Any answer but Yes, closing the dialog included, takes the path below that drops the
    // selection and stops the save.
    if (ShowMessageDlg(tr("Selection for cropping is active. Do you want to crop image and save?"), MsgDlgType::mtConfirmation,
                       mbYesNo) == mrYes) {
        m_frame->ApplyCrop();
        return true;
    }
    m_frame->ClearCrop();
    message.clear();
    showMessage = false;
    return false;
}

void TZVDocImage::InitInk(TViewState viewState, const TImgInkSettings& settings)
{
    m_inkEnabled = settings.InkEnabled != 0;
    // The author is passed on at this moment, so SetInkAuthor has to come first; a later change is
    // not forwarded to the frame.
    m_frame->InitInk(viewState, settings, m_inkAuthor);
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

QString TZVDocImage::GetInfoText() const
{
    return GetImageInfoText();
}

bool TZVDocImage::DropPendingSelection()
{
    if (!IsCropActive())
        return false;
    ClearCrop();
    return true;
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
    // isVisibleTo asks whether the button would show once the frame does, so the answer is right
    // even while the frame is still hidden.
    if (scan && scan->isVisibleTo(m_frame) && scan->isEnabled())
        return scan;
    return m_frame->findChild<QWidget*>(QStringLiteral("edtKeys"));
}

namespace {

int ModeOfPickerKind(int pickerKind)
{
    switch (pickerKind) {
    case pkScanDocument:
        return imScannedDocument;
    case pkScanUserInterface:
        return imScannedPicture;
    default:
        return imPictureFile;
    }
}

// A part of stored content, of a file taken in, or blank for a chooser kind.
// A stored colour holds red in its low byte.
int RgbOfStoredColor(int stored)
{
    // A stored 0x123456 has red 0x56, green 0x34 and blue 0x12, and becomes 0x563412. The mask
    // removes the alpha byte that qRgb sets.
    return qRgb(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF) & 0xFFFFFF;
}

// The user's ink settings as the image frame takes them.
TImgInkSettings ImageInkOf(const TInkSettings& user)
{
    return {.UseDefaults = 0,
            .InkEnabled = quint8(user.enabled ? 1 : 0),
            .InkColor = RgbOfStoredColor(user.inkColor),
            .InkWidth = user.inkWidth,
            .MaskColor = RgbOfStoredColor(user.maskColor),
            .MaskWidth = user.maskWidth};
}

// A stream takes precedence over the picker kind: a changed one is read as a picture file, an
// unchanged one as stored content with its ink. Without a stream the part starts blank in the mode
// of its picker kind.
TAttachmentPart MakeImagePart(const TAttachmentPartContext& context, const TAttachmentSource& source)
{
    auto* part = new TZVDocImage(context.owner);
    TZVImgFrame& frame = part->ImageFrame();
    if (context.viewState == TViewState::vsView)
        part->HideCrop();
    // Without a party or its frame data the ink author stays as constructed. This must come before
    // InitInk, which hands the author to the frame.
    if (IFrameDataServices* frameData = context.party ? context.party->FrameData() : nullptr)
        part->SetInkAuthor({frameData->LoginUser().Name(), frameData->UnitName()});
    part->InitInk(context.viewState, ImageInkOf(context.ink));
    part->SetMaxSize(context.maxSize);
    part->SetWarningSize(context.warningSize);
    if (source.stream && source.changed) {
        part->SetMode(imPictureFile);
        // LoadPictureFile is called on the frame directly, past LoadFromStream, so the hidden
        // frame has to be shown here. The file name is put together again, "scan" and "png" giving
        // "scan.png".
        frame.show();
        if (frame.LoadPictureFile(source.stream->readAll(), source.name + QLatin1Char('.') + source.extension) !=
            TZVImgFrame::TPictureFileResult::Taken) {
            // A refused file gives an empty result. Without the delete, the part would stay behind
            // as a child of the owner.
            delete part;
            return {};
        }
    } else if (source.stream) {
        part->SetMode(imStoredImage);
        part->LoadFromStreamNamed(*source.stream, source.data);
    } else {
        part->SetMode(ModeOfPickerKind(source.pickerKind));
        frame.show();
        frame.LoadImage(nullptr);
    }
    return {part, TAttachmentNodeKind::Image};
}

} // namespace

void RegisterImageAttachmentPart(TAttachmentPartRegistry& registry)
{
    TAttachmentPartKind kind;
    kind.letter = QLatin1Char('I');
    kind.pickerKinds = {pkImageFromFile, pkScanDocument, pkScanUserInterface};
    kind.fileSuffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("gif"),
                         QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("bmp"), QStringLiteral("png")};
    kind.create = MakeImagePart;
    registry.Register(std::move(kind));
}

} // namespace qor
