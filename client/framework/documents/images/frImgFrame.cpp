/*
 * Runs the image panel: takes a picture from stored bytes, a file or a scan, shows it at a zoom
 * and hands it back encoded for storing or printing. Stored bytes and files come in through
 * ReadImage, scans through AfterAcquisition; both fill m_image, m_fileInfo and m_fileExtension and
 * then lay the picture out. m_mode selects the visible controls as well as the encoding, so it has
 * to be set before a picture is loaded or measured. Owners learn of changes through optional
 * callbacks.
 */
#include "frImgFrame.h"

#include "DataSet.h"
#include "DialogService.h"
#include "FlowLayout.h"
#include "ImageCanvas.h"
#include "ImageViewMath.h"
#include "ImagingError.h"
#include "MessageDialogs.h"
#include "StrUtils.h"
#include "ZVScrollBox.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace qor {

namespace {

const QString kAttaName = QStringLiteral("AttaName");
const QString kAttachment = QStringLiteral("Attachment");

QWidget* NewPanel(QWidget* parent, const char* name)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QLatin1String(name));
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return panel;
}

} // namespace

TZVImgFrame::TZVImgFrame(QWidget* owner) : QFrame(owner), m_printRecord(std::make_unique<DataSet>())
{
    setObjectName(QStringLiteral("ZVImgFrame"));
    BuildControls();
    BuildPopupMenu();
    ConnectControls();
    m_printRecord->AddFieldDef({kAttaName, FieldType::String, kPrintNameSize});
    m_printRecord->AddFieldDef({kAttachment, FieldType::Blob});
    // The record's single row is created here once; GetImageDataSet goes to the first row and
    // edits it, so it relies on this one being there.
    m_printRecord->Append();
    m_printRecord->Post();
    // With no picture yet, this starts the frame with the zoom, rotate, flip and crop buttons
    // disabled.
    EnableTools();
    LookUpSources();
}

TZVImgFrame::~TZVImgFrame()
{
    if (m_ink)
        m_ink->FreeLayers();
}

QToolButton* TZVImgFrame::NewToolButton(const char* name, const QString& caption)
{
    // The frame is only the first parent. Adding a button to a panel's layout moves it to that
    // panel, so hiding pnlScan, for example, hides btnScan with it.
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(caption);
    button->setAutoRaise(true);
    return button;
}

void TZVImgFrame::BuildControls()
{
    // The tools wrap onto further rows where the frame is narrower than their row.
    m_toolBar = new QWidget(this);
    m_toolBar->setObjectName(QStringLiteral("pnlTools"));
    m_tools = new TFlowLayout(m_toolBar, 2);
    m_lblZoom = new QLabel(QStringLiteral("100 %"), m_toolBar);
    m_lblZoom->setObjectName(QStringLiteral("lblZoom"));
    m_btnFullSize = NewToolButton("btnFullSize", tr("Full size (Z)"));
    m_btnFit = NewToolButton("btnFit", tr("Fit (F)"));
    m_btnZoomIn = NewToolButton("btnZoomIn", tr("Zoom in (+)"));
    m_btnZoomOut = NewToolButton("btnZoomOut", tr("Zoom out (-)"));
    m_btnRotateLeft = NewToolButton("btnRotateLeft", tr("Rotate left"));
    m_btnRotateRight = NewToolButton("btnRotateRight", tr("Rotate right"));
    m_btnFlip = NewToolButton("btnFlip", tr("Flip image"));
    m_btnCrop = NewToolButton("btnCrop", tr("Crop (X)"));

    m_pnlScan = NewPanel(m_toolBar, "pnlScan");
    m_btnSource = NewToolButton("btnSource", tr("&Source"));
    m_btnScan = NewToolButton("btnScan", tr("Sc&an"));
    m_lblSource = new QLabel(m_pnlScan);
    m_lblSource->setObjectName(QStringLiteral("lblSource"));
    for (QWidget* control :
         {static_cast<QWidget*>(m_btnSource), static_cast<QWidget*>(m_btnScan), static_cast<QWidget*>(m_lblSource)})
        m_pnlScan->layout()->addWidget(control);

    m_pnlResolution = NewPanel(m_toolBar, "pnlResolution");
    m_lblDPI = new QLabel(tr("&DPI"), m_pnlResolution);
    m_lblDPI->setObjectName(QStringLiteral("lblDPI"));
    m_edtDPI = new QSpinBox(m_pnlResolution);
    m_edtDPI->setObjectName(QStringLiteral("edtDPI"));
    m_edtDPI->setRange(kResolutionStep, 9600);
    m_edtDPI->setSingleStep(kResolutionStep);
    // Set before ConnectControls runs, so this first value does not reach SetResolution.
    m_edtDPI->setValue(int(kDefaultResolution));
    m_cmbDPI = new QComboBox(m_pnlResolution);
    m_cmbDPI->setObjectName(QStringLiteral("cmbDPI"));
    m_cmbDPI->hide();
    m_lblDPI->setBuddy(m_edtDPI);
    for (QWidget* control : {static_cast<QWidget*>(m_lblDPI), static_cast<QWidget*>(m_edtDPI), static_cast<QWidget*>(m_cmbDPI)})
        m_pnlResolution->layout()->addWidget(control);

    m_pnlType = NewPanel(m_toolBar, "pnlType");
    auto* lblType = new QLabel(tr("Type:"), m_pnlType);
    m_cmbImgType = new QComboBox(m_pnlType);
    m_cmbImgType->setObjectName(QStringLiteral("cmbImgType"));
    // The order must match TImageMode 0 to 2, because cmbImgTypeChange passes the index straight
    // to SetMode.
    m_cmbImgType->addItems({tr("Scanning, document"), tr("Picture, from Twain UI"), tr("Picture, from file")});
    auto* lblName = new QLabel(tr("&Name:"), m_pnlType);
    m_edtName = new QLineEdit(m_pnlType);
    m_edtName->setObjectName(QStringLiteral("edtName"));
    lblName->setBuddy(m_edtName);
    for (QWidget* control : {static_cast<QWidget*>(lblType), static_cast<QWidget*>(m_cmbImgType), static_cast<QWidget*>(lblName),
                             static_cast<QWidget*>(m_edtName)})
        m_pnlType->layout()->addWidget(control);
    m_pnlType->hide();

    // Holds the focus so the frame receives its keys.
    m_keyEdit = new QLineEdit(m_toolBar);
    m_keyEdit->setObjectName(QStringLiteral("edtKeys"));
    m_keyEdit->setReadOnly(true);
    // Shrunk to nothing rather than hidden, since a hidden widget cannot take the keyboard focus.
    m_keyEdit->setFixedSize(0, 0);
    m_keyEdit->setFrame(false);

    for (QWidget* control : std::initializer_list<QWidget*>{m_lblZoom, m_btnFullSize, m_btnFit, m_btnZoomIn, m_btnZoomOut,
                                                            m_btnRotateLeft, m_btnRotateRight, m_btnFlip, m_btnCrop, m_pnlScan,
                                                            m_pnlResolution, m_pnlType, m_keyEdit})
        m_tools->addWidget(control);

    m_scrollBox = new TZVScrollBox(this);
    m_scrollBox->setObjectName(QStringLiteral("sbImage"));
    m_scrollBox->setAlignment(Qt::AlignCenter);
    m_scrollBox->setBackgroundRole(QPalette::Dark);
    m_canvas = new TImageCanvas;
    // The canvas keeps this pointer. Later pictures are assigned to the same member, so the next
    // repaint finds them without another SetImage call.
    m_canvas->SetImage(&m_image);
    m_canvas->setFixedSize(0, 0);
    m_scrollBox->setWidget(m_canvas);
    // The canvas draws the picture over its whole area, so its size must come from the zoom. If
    // the scroll box resized it to the viewport, the picture would be distorted.
    m_scrollBox->setWidgetResizable(false);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("imgPreview"));
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_scrollBox, 1);
    // Shares the place of the scroll box; while hidden it takes no room in the layout.
    layout->addWidget(m_preview, 1);
}

void TZVImgFrame::BuildPopupMenu()
{
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("pmImage"));
    m_popup->addAction(tr("Fit"), this, &TZVImgFrame::Fit);
    m_popup->addAction(tr("100%"), this, &TZVImgFrame::FullSize);
    m_popup->addAction(tr("Zoom in"), this, &TZVImgFrame::ZoomIn);
    m_popup->addAction(tr("Zoom out"), this, &TZVImgFrame::ZoomOut);
    // A left turn is given as 270 and not as -90, because AddRotation only brings sums of 360 and
    // more back into range and would leave a negative one negative.
    m_popup->addAction(tr("Rotate left"), this, [this] { RotateImage(270); });
    m_popup->addAction(tr("Rotate right"), this, [this] { RotateImage(90); });
    m_popup->addAction(tr("Flip"), this, &TZVImgFrame::FlipImage);
    m_actCrop = m_popup->addAction(tr("Crop"), this, &TZVImgFrame::CropClick);
    m_actClearCrop = m_popup->addAction(tr("Clear crop"), this, &TZVImgFrame::ClearCrop);
    m_scrollBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_scrollBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        // Read each time the menu opens, since a selection can come and go between two openings.
        m_actCrop->setEnabled(m_cropActive);
        m_actClearCrop->setEnabled(m_cropActive);
        m_popup->popup(m_scrollBox->mapToGlobal(point));
    });
}

void TZVImgFrame::ConnectControls()
{
    connect(m_btnFullSize, &QToolButton::clicked, this, &TZVImgFrame::FullSize);
    connect(m_btnFit, &QToolButton::clicked, this, &TZVImgFrame::Fit);
    connect(m_btnZoomIn, &QToolButton::clicked, this, &TZVImgFrame::ZoomIn);
    connect(m_btnZoomOut, &QToolButton::clicked, this, &TZVImgFrame::ZoomOut);
    connect(m_btnRotateLeft, &QToolButton::clicked, this, [this] { RotateImage(270); });
    connect(m_btnRotateRight, &QToolButton::clicked, this, [this] { RotateImage(90); });
    connect(m_btnFlip, &QToolButton::clicked, this, &TZVImgFrame::FlipImage);
    connect(m_btnCrop, &QToolButton::clicked, this, &TZVImgFrame::CropClick);
    connect(m_btnScan, &QToolButton::clicked, this, &TZVImgFrame::btnScanClick);
    connect(m_btnSource, &QToolButton::clicked, this, &TZVImgFrame::btnSourceClick);
    // The activated signal comes only from a choice by the user, so setting the index in code does
    // not switch the mode. In the same way textEdited below ignores a name set in code.
    connect(m_cmbImgType, &QComboBox::activated, this, &TZVImgFrame::cmbImgTypeChange);
    connect(m_edtName, &QLineEdit::textEdited, this, &TZVImgFrame::MarkModified);
    // Unlike textEdited, valueChanged also fires when code sets a new value, as SetMode does, so
    // SetResolution is called then too. An emptied field is skipped.
    connect(m_edtDPI, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_edtDPI->text().isEmpty())
            SetResolution(value);
    });
    connect(m_cmbDPI, &QComboBox::activated, this, [this](int index) { SetResolution(m_cmbDPI->itemText(index).toDouble()); });
    connect(m_scrollBox, &TZVScrollBox::HorzScroll, this, &TZVImgFrame::ScrollMoved);
    connect(m_scrollBox, &TZVScrollBox::VertScroll, this, &TZVImgFrame::ScrollMoved);
    // Qt delivers keys to the focused child and mouse events to the one under the pointer, so the
    // frame has to watch these children to see them. The scroll box is watched at its viewport,
    // the widget that receives the mouse events beside the picture.
    for (QObject* watched : {static_cast<QObject*>(m_keyEdit), static_cast<QObject*>(m_btnScan), static_cast<QObject*>(m_canvas),
                             static_cast<QObject*>(m_scrollBox->viewport())})
        watched->installEventFilter(this);
}

// Shows the scan panel, the source button and the resolution panel first and lets each case hide
// what it does not use, so the state of these three does not depend on the mode before.
void TZVImgFrame::SetMode(int mode)
{
    m_mode = mode;
    m_pnlScan->show();
    m_btnSource->show();
    m_pnlResolution->show();
    // Has to run before the switch, so that the cases that enable btnScan have the last word on
    // it.
    ApplyScanPanels();
    switch (mode) {
    case imScannedDocument:
        m_btnScan->setText(tr("Sc&an"));
        // The spin box holds whole numbers only: a resolution of 299.6 is shown as 300.
        m_edtDPI->setValue(int(std::lround(m_resolution)));
        m_edtDPI->setMinimumWidth(m_cmbDPI->sizeHint().width());
        break;
    case imScannedPicture:
        m_btnScan->setText(tr("A&quire"));
        m_pnlResolution->hide();
        break;
    case imPictureFile:
        m_btnScan->setText(tr("&Open..."));
        m_btnScan->setEnabled(true);
        m_pnlResolution->hide();
        m_btnSource->hide();
        m_lblSource->hide();
        break;
    // Taken for stored images and for any unknown mode. There is nothing to acquire here, so the
    // scan panel stays visible only in a viewer, where its button closes the window.
    default:
        m_pnlResolution->hide();
        m_btnSource->hide();
        m_lblSource->hide();
        m_pnlScan->setVisible(m_viewerMode);
        if (m_viewerMode) {
            m_btnCrop->hide();
            m_btnScan->setText(tr("Close"));
            m_btnScan->setEnabled(true);
        }
        break;
    }
}

void TZVImgFrame::ShowTypePanel(bool visible)
{
    m_pnlType->setVisible(visible);
}

void TZVImgFrame::cmbImgTypeChange()
{
    SetMode(m_cmbImgType->currentIndex());
}

void TZVImgFrame::btnScanClick()
{
    if (m_viewerMode) {
        // window() returns the frame itself when it has no parent window, and then there is
        // nothing to close.
        if (QWidget* window = this->window(); window != this)
            window->close();
        return;
    }
    // Asked before any state changes, so a refusal leaves the frame exactly as it was.
    if (!ConfirmImageReplaced())
        return;
    // CheckImageSize sets this flag and the callers skip the check while it is set, so it is
    // cleared here to have the coming picture measured.
    m_sizeChecked = false;
    if (m_mode == imScannedDocument || m_mode == imScannedPicture)
        Acquire();
    else if (m_mode == imPictureFile)
        OpenPictureFile();
}

// A null pointer means there is no stored picture yet: picture file mode then asks for a file at
// once, while the scan modes only show the frame and wait for the button.
void TZVImgFrame::LoadImage(const QByteArray* stored)
{
    if (stored) {
        // Stored bytes are not checked against the limits. The size is taken from encoding the
        // picture again, not from the bytes read, since the two can differ, for instance when a
        // CRI file is kept as TIFF.
        if (ReadImage(*stored, false))
            m_storedSize = ComputeStoredSize();
        return;
    }
    if (m_mode == imPictureFile)
        OpenPictureFile();
    else if (m_mode == imScannedDocument || m_mode == imScannedPicture)
        show();
}

// Goes further than ClearImage: the change flags, the size and the file format are forgotten too.
// The mode and the name stay, and no change is reported.
void TZVImgFrame::Empty()
{
    ClearImage();
    m_modified = false;
    m_imageChanged = false;
    m_sizeChecked = false;
    m_storedSize = 0;
    m_fileInfo = ImageFileInfo();
    m_fileExtension.clear();
}

void TZVImgFrame::SaveImageToStream(QIODevice& stream)
{
    if (m_image.isNull())
        return;
    // An ImagingError from the encoder is passed on to the caller here, while ComputeStoredSize
    // swallows it.
    stream.write(EncodeStoredImage(m_image, m_mode, m_fileInfo));
}

// Scans have a fixed extension. For a picture file it comes from the format found in the content,
// not from the chosen name, so a PNG named as a JPEG is still treated as a PNG. A stored image
// gets an empty string.
QString TZVImgFrame::GetFileExtension() const
{
    switch (m_mode) {
    case imScannedDocument:
        return QStringLiteral("tif");
    case imScannedPicture:
        return QStringLiteral("jpg");
    case imPictureFile:
        return m_fileExtension;
    default:
        return {};
    }
}

QString TZVImgFrame::GetImageInfoText() const
{
    return ImageInfoText(m_image.size(), m_storedSize, m_warningSize);
}

void TZVImgFrame::OpenPictureFile()
{
    for (;;) {
        FileRequest request;
        request.kind = FileRequest::Kind::Open;
        request.directory = m_imageFolder;
        request.filter = tr("Pictures (*.jpg *.jpeg *.gif *.bmp *.png *.tif *.tiff);;JPEG files (*.jpg *.jpeg);;"
                            "GIF files (*.gif);;Bitmaps (*.bmp);;PNG files (*.png);;TIFF files (*.tif *.tiff)");
        const QStringList chosen = Dialogs().ChooseFiles(request);
        // Cancelling keeps whatever the frame holds at this point; after a refused picture that is
        // nothing, because LoadPictureFile has cleared it.
        if (chosen.isEmpty())
            return;
        QFile input(chosen.first());
        // A file that cannot be opened goes on as empty bytes, which leaves the outcome to
        // ReadImage.
        const QByteArray bytes = input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
        // A picture refused for its size: the user picks another.
        if (LoadPictureFile(bytes, chosen.first()) != TPictureFileResult::TooLarge)
            return;
    }
}

TZVImgFrame::TPictureFileResult TZVImgFrame::LoadPictureFile(const QByteArray& bytes, const QString& fileName)
{
    const QFileInfo file(fileName);
    m_fileName = file.filePath().toLower();
    // Remembered before the content is read, so the next file dialog starts in this folder even if
    // the picture is then refused.
    m_imageFolder = file.absolutePath();
    if (m_onFolderChanged)
        m_onFolderChanged();
    m_modified = true;
    m_imageChanged = true;
    FireChange();
    if (m_onContentReplaced)
        m_onContentReplaced();
    if (!ReadImage(bytes, true))
        return TPictureFileResult::Unreadable;
    if (m_sizeChecked || CheckImageSize())
        return TPictureFileResult::Taken;
    ClearImage();
    return TPictureFileResult::TooLarge;
}

bool TZVImgFrame::ReadImage(const QByteArray& bytes, bool fromFile)
{
    // Decoding goes into a local first, so a failure leaves the picture held before and its format
    // untouched.
    ImageFileContent read;
    try {
        read = ReadImageFile(bytes);
    } catch (const ImagingError& error) {
        ShowMessageDlg(tr("Error reading image: ") + error.Message(), MsgDlgType::mtError, mbOK);
        return false;
    }
    m_image = read.image;
    // The adjusted format is what later encoding uses, so it must be in place before a size is
    // computed.
    m_fileInfo = AsLoadedFileInfo(read.info);
    m_fileExtension = ImageFileExtension(m_fileInfo.format);
    // Only a picture chosen by the user counts as a change; showing a stored one leaves both flags
    // as they are.
    if (fromFile) {
        m_modified = true;
        m_imageChanged = true;
    }
    // EnableTools requires this flag as well as a non-null image, so it has to be set before the
    // call below.
    m_imagePresent = true;
    FireChange();
    LayoutImage();
    ApplyInkEnabled();
    ChooseLoadZoom();
    EnableTools();
    return true;
}

// Larger than the box the image fits it, else it shows at full size; a part loaded before it is
// shown or while its box changes size chooses again until the user zooms.
void TZVImgFrame::ChooseLoadZoom()
{
    // maximumViewportSize is the room without scroll bars, so bars visible at the moment do not
    // affect the choice. In an 800x600 box an 800x600 image shows at full size and an 800x601 one
    // is fitted.
    if (ScaledLargerThanBox(m_image.size(), m_scrollBox->maximumViewportSize()))
        Fit();
    else
        FullSize();
    // Set last, so that nothing Fit or FullSize does to the flag can undo it.
    m_loadZoom = true;
}

void TZVImgFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // With the flag off, a resize leaves the current zoom alone.
    if (m_loadZoom && !m_image.isNull())
        ChooseLoadZoom();
}

// Takes over a scanned picture. False means that it was refused for its size and that the frame is
// empty again.
bool TZVImgFrame::AfterAcquisition(const QImage& image)
{
    m_image = image;
    m_modified = true;
    m_imagePresent = true;
    FireChange();
    // A scan brings no file header, so its format is made up here, before CheckImageSize, which
    // encodes with it. In mode 0 a 1-bit page becomes TIFF with CCITT Group 4 and a colour page
    // TIFF with PackBits.
    m_fileInfo = {m_mode == imScannedPicture ? iffJpeg : iffTiff, ScannedImageCompression(m_mode, image), kDefaultImageQuality};
    m_fileExtension = ImageFileExtension(m_fileInfo.format);
    EnableTools();
    if (!m_sizeChecked && !CheckImageSize()) {
        ClearImage();
        return false;
    }
    show();
    LayoutImage();
    ApplyInkEnabled();
    return true;
}

// Measures the picture and applies two limits, each switched off by 0. With a recommended size of
// 1,000,000 and a maximum of 5,000,000 bytes, 2,000,000 asks the user and 6,000,000 is refused; a
// size equal to a limit passes it.
bool TZVImgFrame::CheckImageSize()
{
    if (m_image.isNull())
        return true;
    m_sizeChecked = true;
    m_storedSize = ComputeStoredSize();
    // 0 means the picture could not be encoded, so there is no size to report.
    if (m_storedSize > 0 && m_onStoredSize)
        m_onStoredSize();
    if (m_maxSize > 0 && m_storedSize > m_maxSize) {
        ShowMessageDlg(tr("Selected image exceeding maxsize:\r\nSelection size: %1\r\nMaxsize: %2\r\n"
                          "Click Help for more information.")
                           .arg(FormatByteSize(m_storedSize), FormatByteSize(m_maxSize)),
                       MsgDlgType::mtError, mbOK | mbHelp);
        return false;
    }
    if (m_warningSize > 0 && m_storedSize > m_warningSize) {
        const ModalResult answer =
            MessageDlgDefault(tr("Selected image exceeding recommended size:\r\nSelection size: %1\r\nRecommended size: %2\r\n"
                                 "Click Help for more information.\r\nContinue loading image?")
                                  .arg(FormatByteSize(m_storedSize), FormatByteSize(m_warningSize)),
                              MsgDlgType::mtWarning, mbOK | mbCancel | mbHelp, mbOK, 0);
        // Every answer other than Cancel accepts the picture.
        return answer != mrCancel;
    }
    return true;
}

// Encodes the whole picture just to count its bytes, so a call costs about as much as saving. A
// picture that cannot be encoded yields 0 instead of an exception, which lets callers use the
// result without a handler.
qint64 TZVImgFrame::ComputeStoredSize() const
{
    if (m_image.isNull())
        return 0;
    try {
        return EncodeStoredImage(m_image, m_mode, m_fileInfo).size();
    } catch (const ImagingError&) {
        return 0;
    }
}

// Drops the picture but keeps m_modified and m_fileInfo; Empty resets those. The canvas needs no
// call to SetImage, as it points at m_image, and its zero size takes it off the screen.
void TZVImgFrame::ClearImage()
{
    m_image = QImage();
    m_imagePresent = false;
    m_canvas->setFixedSize(0, 0);
    m_lblZoom->clear();
    EnableTools();
}

// Leaves m_imageChanged alone, so an edited name can be told from a new picture.
void TZVImgFrame::MarkModified()
{
    m_modified = true;
    FireChange();
}

void TZVImgFrame::FireChange()
{
    // The flag is passed as it stands, so the callback can also receive false, for example after a
    // stored picture has been loaded.
    if (m_onChange)
        m_onChange(m_modified);
}

// Zooming needs only a picture, changing it needs more: with text in m_inkText but HasInk false,
// the zoom buttons are enabled while rotate, flip and crop are not.
void TZVImgFrame::EnableTools()
{
    const bool present = m_imagePresent && !m_image.isNull();
    for (QToolButton* button : {m_btnFullSize, m_btnFit, m_btnZoomIn, m_btnZoomOut})
        button->setEnabled(present);
    // An image with ink that cannot be shown must not be changed.
    const bool changeable = present && (HasInk() || m_inkText.isEmpty());
    for (QToolButton* button : {m_btnRotateLeft, m_btnRotateRight, m_btnFlip, m_btnCrop})
        button->setEnabled(changeable);
}

// Refills the one print row and returns it. The frame keeps ownership, and the next call
// overwrites the content.
DataSet* TZVImgFrame::GetImageDataSet()
{
    m_printRecord->First();
    m_printRecord->Edit();
    // A copy, so the ink is drawn into the printed picture only and m_image stays free of it.
    QImage printed = m_image;
    DrawInkInto(printed);
    // Printing gets an uncompressed bitmap whatever the mode, or an empty blob when there is no
    // picture.
    m_printRecord->FieldByName(kAttachment)
        .SetAsBytes(printed.isNull() ? QByteArray() : WriteImageFile(printed, iffBmp, icNone, 0));
    // Cut to the size the field was defined with in the constructor.
    m_printRecord->FieldByName(kAttaName).SetAsString(m_edtName->text().left(kPrintNameSize));
    m_printRecord->Post();
    return m_printRecord.get();
}

void TZVImgFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Before the frame is shown its layout may not have given the scroll box its final size, so a
    // zoom chosen on loading is worked out again.
    if (m_loadZoom && !m_image.isNull())
        ChooseLoadZoom();
    ApplyCursorRule();
}

} // namespace qor
