#pragma once

#include "ImageFile.h"
#include "ImageStoredFormat.h"
#include "ViewStates.h"
#include "frInk.h"

#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QIODevice;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QToolButton;

namespace qor {

class DataSet;
class TFlowLayout;
class TImageCanvas;
class TZVScrollBox;

// How the document editor sets up the ink of an image: with UseDefaults 0 the colours (RGB
// values) and widths below replace the ink frame's own.
struct TImgInkSettings {
    quint8 UseDefaults = 1;
    quint8 InkEnabled = 1;
    int InkColor = 0x000000;
    int InkWidth = 1;
    int MaskColor = 0xFFFF00;
    int MaskWidth = TFrameInk::kDefaultMarkerWidth;
};

// One image in a scrolling view with zoom, rotation, flip and crop; new images come from the
// scanner or a picture file, and are stored in the format the mode gives (ImageStoredFormat.h)
// after a check against the size limits. Hosts the ink frame over the image when ink is on. Used
// by the image part of documents, the stand-alone image viewer and the laboratory editor.
//
// Controls by name: tool bar lblZoom, btnFullSize, btnFit, btnZoomIn, btnZoomOut, btnRotateLeft,
// btnRotateRight, btnFlip, btnCrop; the scan panel btnSource, btnScan, lblSource (the selected
// source, or that none is installed); the resolution panel lblDPI with edtDPI (spin edit) or
// cmbDPI (list); the hidden type panel cmbImgType and edtName; the scroll box sbImage with the
// image imgImage; the scan preview imgPreview; the key edit edtKeys; the pop-up menu pmImage.
class TZVImgFrame : public QFrame {
    Q_OBJECT

public:
    static constexpr double kDefaultResolution = 150.0;
    static constexpr int kResolutionStep = 50;
    static constexpr int kPreviewRowStep = 10;
    static constexpr int kArrowScrollStep = 15;
    static constexpr int kPrintNameSize = 20;

    using TChange = std::function<void(bool modified)>;
    using TNotify = std::function<void()>;

    explicit TZVImgFrame(QWidget* owner = nullptr);
    ~TZVImgFrame() override;

    // How a new image arrives (TImageMode): captions, panels and the scan button.
    void SetMode(int mode);
    int Mode() const { return m_mode; }
    // Set before SetMode(imStoredImage) by the stand-alone viewer: the scan button reads "Close".
    void SetViewerMode(bool value) { m_viewerMode = value; }
    bool ViewerMode() const { return m_viewerMode; }
    // Shows the type chooser and name of the laboratory editor.
    void ShowTypePanel(bool visible);

    void SetOnChange(TChange handler) { m_onChange = std::move(handler); }
    void SetOnFolderChanged(TNotify handler) { m_onFolderChanged = std::move(handler); }
    void SetOnResolutionChanged(TNotify handler) { m_onResolutionChanged = std::move(handler); }
    // After the stored size was computed anew.
    void SetOnStoredSize(TNotify handler) { m_onStoredSize = std::move(handler); }
    // A picture file replaced the content.
    void SetOnContentReplaced(TNotify handler) { m_onContentReplaced = std::move(handler); }

    // With bytes: reads them as the stored image. Without: mode 2 opens the file dialog at once.
    void LoadImage(const QByteArray* stored);
    // Empties the frame for the next stored image: no image, nothing modified.
    void Empty();
    enum class TPictureFileResult { Taken, Unreadable, TooLarge };
    // Takes the bytes of a picture file as if opened: a change, checked against the size limits
    // (too large: the image is cleared).
    TPictureFileResult LoadPictureFile(const QByteArray& bytes, const QString& fileName);
    // The image in the stored format of the mode; nothing without an image.
    void SaveImageToStream(QIODevice& stream);
    // "tif" (mode 0), "jpg" (mode 1), the file's extension (mode 2), empty (mode 3).
    QString GetFileExtension() const;
    QString GetImageInfoText() const;
    // The DrawDoc of the ink when an ink frame exists (empty without strokes), else the ink text
    // that came with the image, unchanged.
    QString GetInkDocument() const;
    // With an ink frame a stored text is shown on it; text it cannot read, or text without an
    // ink frame, is kept unchanged and the image may not be changed.
    void SetInkDocument(const QString& text);
    // With InkEnabled an ink frame in the tool bar over the image: new layers by the author in
    // the edit and new states; in the view state no drawing tools and no crop; in the new state
    // no layer chooser. Again with an ink frame: the settings are applied to it.
    void InitInk(TViewState viewState, const TImgInkSettings& settings, const TInkAuthor& author);
    // The left button draws ink instead of moving the image.
    void SetLeftButtonDraws(bool value) { m_leftButtonDraws = value; }
    bool IsModified() const { return m_modified; }
    // The print record "Attachment": AttaName (the name) and Attachment (the image as a bitmap
    // with its ink drawn on it).
    DataSet* GetImageDataSet();

    // The scan button: closes the viewer; asks before replacing an image with ink; scans or opens.
    void btnScanClick();
    // The type chooser's index as the mode.
    void cmbImgTypeChange();

    // --- Scanning. ---
    // Takes the source: its name on the scan button and, in mode 0, its resolutions.
    void SelectSource(int sourceIndex);
    // Scans in mode 0 (black and white, row by row into the preview) or 1 (colour through the
    // source's dialog); nothing while a scan runs.
    void Acquire();
    int SourceIndex() const { return m_sourceIndex; }
    int SourceCount() const { return m_sourceCount; }
    bool TwainMissing() const { return m_twainMissing; }
    int PreviewCounter() const { return m_previewCounter; }
    double Resolution() const { return m_resolution; }
    void SetResolution(double dpi);

    // --- View tools. ---
    void Fit();
    void FullSize();
    void ZoomIn();
    void ZoomOut();
    // By 90 (right) or 270 (left) degrees.
    void RotateImage(int degrees);
    void FlipImage();
    // The crop tool: arms the crop, or asks to apply an active selection.
    void CropClick();
    void ApplyCrop();
    void ClearCrop();
    void HideCropTool();

    // --- State. ---
    const QImage& Image() const { return m_image; }
    double Zoom() const { return m_zoom; }
    bool ImagePresent() const { return m_imagePresent; }
    bool ImageChanged() const { return m_imageChanged; }
    bool SizeChecked() const { return m_sizeChecked; }
    qint64 StoredSize() const { return m_storedSize; }
    void SetMaxSize(qint64 bytes) { m_maxSize = bytes; }
    void SetWarningSize(qint64 bytes) { m_warningSize = bytes; }
    qint64 WarningSize() const { return m_warningSize; }
    const ImageFileInfo& FileInfo() const { return m_fileInfo; }
    const QString& FileExtension() const { return m_fileExtension; }
    const QString& FileName() const { return m_fileName; }
    const QString& ImageFolder() const { return m_imageFolder; }
    void SetImageFolder(const QString& folder) { m_imageFolder = folder; }
    int Rotation() const { return m_rotation; }
    bool Flipped() const { return m_flipped; }
    bool CropArmed() const { return m_cropArmed; }
    bool CropActive() const { return m_cropActive; }
    const QRect& CropRect() const { return m_cropRect; }
    const QString& InkText() const { return m_inkText; }
    bool HasInk() const { return m_ink != nullptr; }
    TFrameInk* Ink() const { return m_ink; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TImageCanvas;

    void BuildControls();
    QToolButton* NewToolButton(const char* name, const QString& caption);
    void BuildPopupMenu();
    void ConnectControls();

    // Reading and storing.
    bool ReadImage(const QByteArray& bytes, bool fromFile);
    void OpenPictureFile();
    bool AfterAcquisition(const QImage& image);
    bool CheckImageSize();
    qint64 ComputeStoredSize() const;
    void ClearImage();
    void MarkModified();
    void FireChange();
    // Before a new image replaces one with ink strokes: OK deletes them, Cancel keeps all.
    bool ConfirmImageReplaced();
    void EnableTools();

    // Scanning.
    void LookUpSources();
    void UpdateSourceHint();
    void ApplyScanPanels();
    void RebuildResolutions();
    void btnSourceClick();
    void ShowPreviewRows(const QImage& picture, int rowsDone);

    // View.
    void LayoutImage();
    void ApplyCursorRule();
    void ScrollMoved();
    void FocusKeys();
    bool HandleKey(const QKeyEvent& event);
    bool HandleCanvasMouse(QEvent* event);
    void StartCropDrag(const QPoint& point);
    void FinishCropDrag(const QPoint& point);
    void AskToCrop();
    void UpdateCropGlyph();

    // Ink: the ink frame follows the image; all do nothing without one.
    void ApplyInkEnabled();
    void ChooseLoadZoom();
    void SetInkCollecting(bool enabled);
    void InkScaled();
    // The overlay is hidden while a crop is drawn: its strokes are in the working image then.
    void ShowInk(bool shown);
    void ApplyInkSettings(const TImgInkSettings& settings);
    void DropUnreadableInk();
    void InkRotated(int degrees);
    void InkFlipped();
    void InkScrolled(int x, int y);
    void InkButtonPressed(bool rightButton);
    void CropInk(const QRect& imageRect);
    void DrawInkInto(QImage& image) const;

    // Controls.
    QWidget* m_toolBar;
    TFlowLayout* m_tools;
    QLabel* m_lblZoom;
    QToolButton* m_btnFullSize;
    QToolButton* m_btnFit;
    QToolButton* m_btnZoomIn;
    QToolButton* m_btnZoomOut;
    QToolButton* m_btnRotateLeft;
    QToolButton* m_btnRotateRight;
    QToolButton* m_btnFlip;
    QToolButton* m_btnCrop;
    QWidget* m_pnlScan;
    QToolButton* m_btnSource;
    QToolButton* m_btnScan;
    QLabel* m_lblSource;
    QWidget* m_pnlResolution;
    QLabel* m_lblDPI;
    QSpinBox* m_edtDPI;
    QComboBox* m_cmbDPI;
    QWidget* m_pnlType;
    QComboBox* m_cmbImgType;
    QLineEdit* m_edtName;
    TZVScrollBox* m_scrollBox;
    TImageCanvas* m_canvas;
    QLabel* m_preview;
    QLineEdit* m_keyEdit;
    QMenu* m_popup;
    QAction* m_actCrop;
    QAction* m_actClearCrop;
    TFrameInk* m_ink = nullptr;
    std::unique_ptr<DataSet> m_printRecord;

    // State.
    int m_mode = imScannedDocument;
    double m_zoom = 1.0;
    // The zoom is still the one the loaded image chose (ChooseLoadZoom).
    bool m_loadZoom = false;
    double m_resolution = kDefaultResolution;
    bool m_imagePresent = false;
    bool m_modified = false;
    bool m_imageChanged = false;
    bool m_sizeChecked = false;
    qint64 m_storedSize = 0;
    qint64 m_maxSize = 0;
    qint64 m_warningSize = 0;
    ImageFileInfo m_fileInfo;
    QString m_fileExtension;
    QString m_fileName;
    QString m_imageFolder;
    int m_rotation = 0;
    bool m_flipped = false;
    bool m_cropArmed = false;
    bool m_cropActive = false;
    bool m_dragging = false;
    bool m_panning = false;
    QRect m_cropRect;
    QPoint m_downPoint;
    QImage m_uncroppedImage;
    int m_sourceIndex = 0;
    int m_sourceCount = 0;
    bool m_twainMissing = false;
    bool m_acquiring = false;
    int m_previewCounter = 0;
    QString m_inkText;
    bool m_inkEnabled = false;
    bool m_viewerMode = false;
    bool m_leftButtonDraws = false;
    QImage m_image;

    TChange m_onChange;
    TNotify m_onFolderChanged;
    TNotify m_onResolutionChanged;
    TNotify m_onStoredSize;
    TNotify m_onContentReplaced;
};

} // namespace qor
