#pragma once

#include "frDocBase.h"

namespace qor {

class TZVImgFrame;

// The part of an image attachment (kind "I") in the document editor and view: one image frame
// filling the work area, its ink text kept in the attachment's AttachmentData. Report name
// "Document_Image".
class TZVDocImage : public TDocFrame {
    Q_OBJECT

public:
    using TNotify = std::function<void()>;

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
    DataSet* GetDataSet() override;
    void ContentChanged() override;
    void FramePlaced() override;
    // With an active crop selection asks whether to crop and save; No clears the selection
    // and stops the save silently.
    bool ConfirmSave(QString& message, bool& showMessage) override;

    void SetMode(int mode);
    void ApplyCrop();
    void ClearCrop();
    QString GetImageInfoText() const;
    bool IsImageChanged() const;
    bool IsCropActive() const;
    void SetMaxSize(qint64 bytes);
    void SetWarningSize(qint64 bytes);
    // After the frame computed the image's stored size anew.
    void SetOnImageInfo(TNotify handler) { m_onImageInfo = std::move(handler); }
    void HideCrop();
    // The attachment's name is not used by the image.
    void SetAttachmentName(const QString&) {}

protected:
    QWidget* MainControl() const override;

private:
    void LoadImageFrom(QIODevice& stream);

    TZVImgFrame* m_frame;
    bool m_contentChanged = false;
    TNotify m_onImageInfo;
};

} // namespace qor
