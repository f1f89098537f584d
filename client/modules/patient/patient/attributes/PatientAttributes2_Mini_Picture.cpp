/*
 * Fetches a patient's photo as JPEG bytes and shows it in a label that scales its picture to a
 * portrait rectangle. LoadData, RefreshData and the photo notification all go through LoadPhoto,
 * which hands any bytes it gets to ShowPhoto for decoding and placing. RefreshData also swaps in a
 * new label first, so the former picture is gone even if no photo follows.
 */
#include "PatientAttributes2_Mini_Picture.h"

#include "Error.h"
#include "HelpService.h"
#include "PatTypes.h"
#include "Patientattributes2_Data.h"
#include "UserFramesetSettings.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace qor {

namespace {

constexpr QSize kPanelSize(250, 200);
constexpr int kPhotoMargin = 4;
// Height divided by width.
constexpr double kPortraitRatio = 4.0 / 3.0;

} // namespace

TfrmPatientAttributes2MiniPictures::TfrmPatientAttributes2MiniPictures(QWidget* owner, TZVBusDispatcher& bus)
    : TPatientAttributesMiniFrame(owner, bus)
{
    SetCaption(QStringLiteral("Picture"));
    SetHelpContext(this, kHelpContext);
    resize(kPanelSize);
    ReplaceImage();
}

QRect TfrmPatientAttributes2MiniPictures::PhotoPlacement(const QSize& panelSize)
{
    int left = kPhotoMargin;
    int width = panelSize.width() - 2 * kPhotoMargin;
    int height = qRound(width * kPortraitRatio);
    const int maxHeight = panelSize.height() - 2 * kPhotoMargin;
    // A 250 x 200 panel first gives 242 x 323, but only 192 pixels of height are free. The photo
    // becomes 192 high and 144 wide, with its left edge at 53. A 100 x 200 panel gives 92 x 123,
    // which fits and keeps the left margin of 4.
    if (height > maxHeight) {
        height = maxHeight;
        width = qRound(height / kPortraitRatio);
        left = qRound((panelSize.width() - width) / 2.0);
    }
    return QRect(left, kPhotoMargin, width, height);
}

void TfrmPatientAttributes2MiniPictures::LoadData()
{
    TZVMiniFrame::LoadData();
    LoadPhoto();
}

void TfrmPatientAttributes2MiniPictures::RefreshData()
{
    TZVMiniFrame::RefreshData();
    ReplaceImage();
    LoadPhoto();
}

void TfrmPatientAttributes2MiniPictures::DoModuleNotify(int value)
{
    TZVMiniFrame::DoModuleNotify(value);
    if (value == PatientAttributesNotify::kPhoto)
        LoadPhoto();
}

void TfrmPatientAttributes2MiniPictures::LoadPhoto()
{
    const int patientID = PatientID();
    if (patientID < 1)
        return;
    TZVFrameData& frameData = SessionFrameData();
    const QByteArray jpeg = ReadPatientPhoto(frameData.Facade(), patientID);
    if (!jpeg.isEmpty())
        ShowPhoto(jpeg);
}

void TfrmPatientAttributes2MiniPictures::ShowPhoto(const QByteArray& jpeg)
{
    QImage picture;
    // Decoding comes before the label is touched, so a failure leaves the picture already shown.
    if (!picture.loadFromData(jpeg, "JPEG"))
        throw Exception(QStringLiteral("The patient's photo is not a JPEG picture"));
    m_image->setPixmap(QPixmap::fromImage(picture));
    m_image->setGeometry(PhotoPlacement(size()));
}

void TfrmPatientAttributes2MiniPictures::ReplaceImage()
{
    // The first call, from the constructor, deletes a null pointer, which does nothing.
    delete m_image;
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("Image1"));
    m_image->setScaledContents(true);
    // A child created after its parent became visible stays hidden until it is shown explicitly.
    m_image->show();
}

} // namespace qor
