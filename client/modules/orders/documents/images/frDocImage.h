#pragma once

#include "frDocBase.h"
#include "frImgFrame.h"

namespace qor {

// The part of an image attachment (kind "I") in the document editor and view: one image frame
// filling the work area, its ink text kept in the attachment's AttachmentData. Report name
// "Document_Image".
class TZVDocImage : public TDocFrame {
    Q_OBJECT

public:
    explicit TZVDocImage(QWidget* owner);
    ~TZVDocImage() override;

    TZVImgFrame& ImageFrame() const { return *m_frame; }

    bool FillsClientArea() override { return true; }
    QString GetFileExtension() const override;
    // Modified frame: tells the host and answers true; else true only after ContentChanged.
    bool IsModified() const override;
    void SaveToStream(QIODevice& stream) override;
    // The data is the ink document, stored when not empty.
    void SaveToStreamNamed(QIODevice& stream, QString& data) override;
    void LoadFromStream(QIODevice& stream) override;
    // The data is the stored ink document.
    void LoadFromStreamNamed(QIODevice& stream, const QString& data) override;
    // The pixels changed or new content was put in; a change of the ink alone keeps the blob.
    bool IsStoredContentChanged() const override;
    DataSet* GetDataSet() override;
    void ContentChanged() override;
    void FramePlaced() override;
    // With an active crop selection asks whether to crop and save; No clears the selection
    // and stops the save silently.
    bool ConfirmSave(QString& message, bool& showMessage) override;

    // Who draws new ink layers.
    void SetInkAuthor(const TInkAuthor& author) { m_inkAuthor = author; }
    // Remembers InkEnabled and sets up the frame's ink.
    void InitInk(TViewState viewState, const TImgInkSettings& settings);
    bool InkEnabled() const { return m_inkEnabled; }
    void SetMode(int mode);
    void ApplyCrop();
    void ClearCrop();
    QString GetImageInfoText() const;
    // The image's information; the part tells its host each time the stored size is computed.
    QString GetInfoText() const override;
    bool DropPendingSelection() override;
    bool IsImageChanged() const;
    bool IsCropActive() const;
    void SetMaxSize(qint64 bytes);
    void SetWarningSize(qint64 bytes);
    void HideCrop();
    // The attachment's name is not used by the image.
    void SetAttachmentName(const QString&) {}

protected:
    QWidget* MainControl() const override;

private:
    TZVImgFrame* m_frame;
    bool m_contentChanged = false;
    bool m_inkEnabled = false;
    TInkAuthor m_inkAuthor;
};

class TAttachmentPartRegistry;

// Registers the image kind "I": stored images, pictures from files (also taken in by "Multiple,
// from files") and the two scan kinds.
void RegisterImageAttachmentPart(TAttachmentPartRegistry& registry);

} // namespace qor
