/*
 * Shows the patient's stored photo and replaces it with a picture from a file or a scanner. A new
 * picture first opens in an embedded editor; applying it there copies the clipped part to
 * m_picture, the image that SavePage encodes. The editor lives from StartEditing to FreeEditor,
 * and a key filter on the whole application lives with it. The photo is read on the first
 * activation and written in SavePage only. Button states follow these steps, so methods that
 * change the picture also set the buttons.
 */
#include "frmPicture.h"

#include "Attrib_Patient.h"
#include "DataSet.h"
#include "DialogService.h"
#include "EditPatientFacade.h"
#include "FacadeProxy.h"
#include "HelpService.h"
#include "ImagingError.h"
#include "JpegCodec.h"
#include "MessageDialogs.h"
#include "Patientattributes2_Data.h"
#include "Scanner.h"
#include "ScannerError.h"
#include "SettingsPaths.h"
#include "ZVCustomSettings.h"
#include "ZVFrameData.h"
#include "ufrmPatPictureEdit.h"

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace qor {

namespace {

using EditPatientFacade::Fields::kPatientID;
using EditPatientFacade::Fields::kPhoto;
const QString kDialogPath = QStringLiteral("DialogPath");
// Size of the picture panel in pixels. StartEditing hands the same 180 by 240 to the editor as
// clip size, so an applied picture matches the panel.
constexpr QSize kPictureSize(180, 240);

FacadeSession CardSession()
{
    return SessionFrameData().Facade();
}

TZVCustomSettings ModuleSettings()
{
    return TZVCustomSettings(SessionFrameData().Settings(), ModuleSettingsPath(TModuleID::miPatAttributes));
}

// The stored photo; null when there is none or it is no JPEG picture.
QImage StoredPhoto(DataSet& photo)
{
    if (photo.IsEmpty())
        return QImage();
    photo.First();
    const Field& field = photo.FieldByName(kPhoto);
    if (field.IsNull())
        return QImage();
    // Only a decoding failure counts as "no photo", which keeps the page usable for taking a new
    // one. Other exceptions reach the caller.
    try {
        return DecodeJpeg(field.AsBytes());
    } catch (const ImagingError&) {
        return QImage();
    }
}

// QImage reports an unreadable file by a null image. It becomes an exception here, which ends
// LoadFileClick before it changes anything.
QImage ReadPictureFile(const QString& path)
{
    QImage picture(path);
    if (picture.isNull())
        throw ImagingError(QStringLiteral("The file %1 is no picture").arg(path));
    return picture;
}

} // namespace

TAttrib_Picture::TAttrib_Picture(QWidget* owner) : TZVEditPropertyFrame(owner)
{
    setObjectName(QStringLiteral("Attrib_Picture"));
    SetCaption(tr("Picture"));
    SetHelpContext(this, kHelpContext);
    BuildControls();
    UpdateDeleteButton();
}

// Takes the key filter off the application before the base class tears down the child widgets.
TAttrib_Picture::~TAttrib_Picture()
{
    FreeEditor();
}

// --- Construction ---

void TAttrib_Picture::BuildControls()
{
    auto* group = new QGroupBox(tr("Picture"));
    group->setObjectName(QStringLiteral("grpPicture"));
    m_pnlPictureEdit = new QFrame;
    m_pnlPictureEdit->setObjectName(QStringLiteral("pnlPictureEdit"));
    m_pnlPictureEdit->setFixedWidth(kEditorPanelWidth);
    // Stays empty here; CreateEditor adds the editor to this layout.
    auto* editorLayout = new QVBoxLayout(m_pnlPictureEdit);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(BuildPictureColumn());
    groupLayout->addStretch();
    groupLayout->addWidget(m_pnlPictureEdit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
}

QWidget* TAttrib_Picture::BuildPictureColumn()
{
    m_pnlPicture = new QFrame;
    m_pnlPicture->setObjectName(QStringLiteral("pnlPicture"));
    m_pnlPicture->setFixedSize(kPictureSize);
    m_pnlPicture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_imgPicture = new QLabel;
    m_imgPicture->setObjectName(QStringLiteral("imgPicture"));
    m_imgPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* pictureLayout = new QVBoxLayout(m_pnlPicture);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addWidget(m_imgPicture);

    m_btnAcquire = NewButton("btnAcquire", tr("&Acquire..."));
    m_btnDelete = NewButton("btnDelete", tr("&Delete"));
    m_btnEdit = NewButton("btnEdit", tr("&Edit"));
    m_btnGetPicture = NewButton("btnGetPicture", tr("<< Apply"));
    m_btnEdit->setEnabled(false);
    m_btnGetPicture->setEnabled(false);
    m_popUpAcquire = new QMenu(this);
    m_popUpAcquire->setObjectName(QStringLiteral("PopUpAcquire"));
    QAction* loadFile = m_popUpAcquire->addAction(tr("Load from file"));
    loadFile->setObjectName(QStringLiteral("LoadFile"));
    // Exceptions must not pass through Qt's signal delivery, so the failures of loading are caught
    // and reported around the call. The scanner items do the same.
    connect(loadFile, &QAction::triggered, this, [this] { ReportingFailures([this] { LoadFileClick(); }); });
    connect(m_btnAcquire, &QPushButton::clicked, this, &TAttrib_Picture::btnAcquireClick);
    connect(m_btnDelete, &QPushButton::clicked, this, &TAttrib_Picture::btnDeleteClick);
    connect(m_btnEdit, &QPushButton::clicked, this, &TAttrib_Picture::btnEditClick);
    connect(m_btnGetPicture, &QPushButton::clicked, this, &TAttrib_Picture::btnGetPictureClick);

    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pnlPicture);
    for (QPushButton* button : {m_btnAcquire, m_btnDelete, m_btnEdit, m_btnGetPicture})
        layout->addWidget(button);
    layout->addStretch();
    return column;
}

QPushButton* TAttrib_Picture::NewButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    return button;
}

// One item per scanner source after "Load from file"; none without a scanner library.
void TAttrib_Picture::AddScannerSources()
{
    // Set before the sources are asked: if the scanner library is missing, later activations do
    // not try again.
    m_scannerSourcesListed = true;
    QList<ScanSource> sources;
    try {
        sources = Scanners().Sources();
    } catch (const ScannerError&) {
        return;
    }
    for (const ScanSource& source : std::as_const(sources)) {
        QAction* item = m_popUpAcquire->addAction(source.productName.left(kProductNameLength));
        item->setData(source.index);
        // The index is captured by value, because the list of sources is gone when the item is
        // clicked.
        connect(item, &QAction::triggered, this,
                [this, index = source.index] { ReportingFailures([this, index] { ScanClick(index); }); });
    }
}

// --- Loading and showing ---

void TAttrib_Picture::ActivatePage()
{
    if (!Loaded())
        LoadPhoto();
    // Has its own flag, as the menu is filled once for the page while the photo can be loaded
    // again.
    if (!m_scannerSourcesListed)
        AddScannerSources();
    TZVEditPropertyFrame::ActivatePage();
}

void TAttrib_Picture::RefreshPage()
{
    if (m_pictureEditor) {
        // The picture in the editor is dropped, not applied.
        FreeEditor();
        m_btnGetPicture->setEnabled(false);
        m_btnEdit->setEnabled(true);
        m_hasPicture = false;
    }
    // Opening the editor with Edit does not mark the page, and m_picture is still the stored photo
    // then, so nothing has to be read. After a real change the panel is cleared first, because
    // LoadPhoto leaves it alone when no photo is stored.
    if (Modified()) {
        ClearPicture();
        LoadPhoto();
    }
    UpdateDeleteButton();
}

void TAttrib_Picture::LoadPhoto()
{
    ClearModified();
    const std::unique_ptr<DataSet> photo = FacadeProxy::Call(CardSession(), EditPatientFacade::GetPatientPhoto, PatientID());
    const QImage stored = StoredPhoto(*photo);
    if (stored.isNull())
        m_hasPicture = false;
    else
        ShowPhoto(stored);
    UpdateDeleteButton();
}

// Sets the image and its display together: m_picture is what Edit and SavePage use, the label only
// shows it.
void TAttrib_Picture::ShowPhoto(const QImage& photo)
{
    m_picture = photo;
    m_imgPicture->setPixmap(QPixmap::fromImage(photo));
    m_hasPicture = true;
    m_btnEdit->setEnabled(true);
}

void TAttrib_Picture::ClearPicture()
{
    m_picture = QImage();
    m_imgPicture->clear();
    m_hasPicture = false;
    UpdateDeleteButton();
    // The focus moves on from the Delete button, which may just have been disabled. A hidden page
    // must not ask for it.
    if (m_btnAcquire->isEnabled() && m_btnAcquire->isVisible())
        m_btnAcquire->setFocus();
}

void TAttrib_Picture::UpdateDeleteButton()
{
    m_btnDelete->setEnabled(m_hasPicture);
}

// --- The editor ---

void TAttrib_Picture::CreateEditor()
{
    // At most one editor exists: taking another picture replaces the open one.
    FreeEditor();
    m_pictureEditor = new TFramePatPictureEdit(m_pnlPictureEdit);
    m_pnlPictureEdit->layout()->addWidget(m_pictureEditor);
    m_pictureEditor->show();
    // Installed on the application, since the keys go to whichever widget has the focus, not to
    // the page.
    qApp->installEventFilter(this);
}

// Does nothing without an editor, so it can be called at any time. The null pointer tells
// EditorShown and RefreshPage that none is open.
void TAttrib_Picture::FreeEditor()
{
    if (!m_pictureEditor)
        return;
    qApp->removeEventFilter(this);
    delete m_pictureEditor;
    m_pictureEditor = nullptr;
}

// Opens the editor on the picture but leaves m_picture unchanged until the user applies the clip.
// Edit is locked and Apply unlocked meanwhile. Callers update the Delete button and mark the page
// themselves.
void TAttrib_Picture::StartEditing(const QImage& picture)
{
    CreateEditor();
    m_pictureEditor->LoadImage(picture);
    m_pictureEditor->ShowWithClip(m_pnlPicture->width(), m_pnlPicture->height());
    m_hasPicture = true;
    m_btnGetPicture->setEnabled(true);
    m_btnEdit->setEnabled(false);
}

// False also while the page is hidden with its editor still open, so keys typed elsewhere are left
// alone.
bool TAttrib_Picture::EditorShown() const
{
    return m_pictureEditor && m_pictureEditor->isVisible();
}

bool TAttrib_Picture::IsEditorKey(const QKeyEvent& event) const
{
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        // Plus and minus count only from the numeric keypad; on the main keys they stay ordinary
        // input.
        return event.modifiers().testFlag(Qt::KeypadModifier);
    default:
        return false;
    }
}

bool TAttrib_Picture::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !EditorShown())
        return TZVEditPropertyFrame::eventFilter(watched, event);
    auto* target = qobject_cast<QWidget*>(watched);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // The filter sees the events of every object in the application. Only keys sent to the page or
    // a widget inside it go to the editor, everything else takes its normal way.
    if (!target || (target != this && !isAncestorOf(target)) || !IsEditorKey(key))
        return TZVEditPropertyFrame::eventFilter(watched, event);
    m_pictureEditor->HandleKey(key.key());
    return true;
}

// --- Taking a picture ---

void TAttrib_Picture::btnAcquireClick()
{
    m_popUpAcquire->popup(m_btnAcquire->mapToGlobal(QPoint(0, m_btnAcquire->height())));
}

void TAttrib_Picture::LoadFileClick()
{
    FileRequest request;
    request.kind = FileRequest::Kind::Open;
    request.caption = tr("Open picture");
    request.directory = ReadDialogPath();
    request.filter = tr("Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff);;All files (*)");
    const QStringList chosen = Dialogs().ChooseFiles(request);
    if (chosen.isEmpty())
        return;
    // A file that is no picture throws here: no editor opens, the folder is not remembered and the
    // page is not marked modified.
    StartEditing(ReadPictureFile(chosen.first()));
    WriteDialogPath(QFileInfo(chosen.first()).absolutePath());
    UpdateDeleteButton();
    MarkModified();
}

void TAttrib_Picture::ScanClick(int sourceIndex)
{
    m_scanSourceIndex = sourceIndex;
    bool taken = false;
    // The callback sets a local variable by reference, which is read after Acquire has returned.
    // One image is enough, so the first one requests the cancel. If none arrives, the page stays
    // unmodified.
    Scanners().Acquire(sourceIndex, [this, &taken](const QImage& image, bool& cancel) {
        StartEditing(image);
        taken = true;
        cancel = true;
    });
    UpdateDeleteButton();
    if (taken)
        MarkModified();
}

// Works on the current picture and does not mark the page, since nothing changes until the clip is
// applied.
void TAttrib_Picture::btnEditClick()
{
    if (m_picture.isNull())
        return;
    StartEditing(m_picture);
    UpdateDeleteButton();
}

void TAttrib_Picture::btnGetPictureClick()
{
    if (!EditorShown())
        return;
    MarkModified();
    // Has to be fetched before FreeEditor deletes the editor.
    const QImage clipped = m_pictureEditor->GetClippedBitmap();
    m_picture = clipped;
    m_imgPicture->setPixmap(QPixmap::fromImage(clipped));
    FreeEditor();
    m_btnGetPicture->setEnabled(false);
    m_btnEdit->setEnabled(true);
    m_hasPicture = false;
    UpdateDeleteButton();
    setFocus();
}

// Leaves m_picture null, which SavePage takes as the order to clear the stored photo.
void TAttrib_Picture::btnDeleteClick()
{
    MarkModified();
    ClearPicture();
    m_btnEdit->setEnabled(false);
}

// --- Settings ---

QString TAttrib_Picture::ReadDialogPath() const
{
    return ModuleSettings().ReadString(kDialogPath, QString());
}

void TAttrib_Picture::WriteDialogPath(const QString& folder) const
{
    ModuleSettings().WriteString(kDialogPath, folder);
}

// --- Saving ---

void TAttrib_Picture::SavePage()
{
    if (!Modified())
        return;
    const FacadeSession session = CardSession();
    // The row is read again, which decides between adding one for the patient and changing the
    // existing one.
    const std::unique_ptr<DataSet> photo = FacadeProxy::Call(session, EditPatientFacade::GetPatientPhoto, PatientID());
    if (photo->IsEmpty()) {
        photo->Append();
        photo->FieldByName(kPatientID).SetAsInteger(PatientID());
    } else {
        photo->First();
        photo->Edit();
    }
    Field& field = photo->FieldByName(kPhoto);
    // A deleted picture empties the field; the row itself stays.
    if (m_picture.isNull())
        field.Clear();
    else
        field.SetAsBytes(EncodeJpeg(m_picture, kPhotoJpegQuality));
    photo->Post();
    FacadeProxy::Call(session, EditPatientFacade::SavePatientPhoto, *photo);
    // Posted after the save, so that receivers reading the photo get the new one. A new patient or
    // a page without a module sends nothing.
    if (!NewPatient() && DataModule())
        DataModule()->PostModuleNotify(PatientAttributesNotify::kPhoto);
}

void TAttrib_Picture::CancelPage() {}

} // namespace qor
