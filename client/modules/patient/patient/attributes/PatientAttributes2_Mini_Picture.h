#pragma once

#include "PatientAttributesMiniFrame.h"

#include <QRect>

class QLabel;

namespace qor {

// The mini panel "4": the party's patient's photo, stretched to a 3:4 portrait inside the panel.
class TfrmPatientAttributes2MiniPictures : public TPatientAttributesMiniFrame {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 104017;

    // Caption "Picture", 250 x 200, an empty image control.
    explicit TfrmPatientAttributes2MiniPictures(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    // The image control the panel shows now; RefreshData replaces it.
    QLabel& Image() const { return *m_image; }

    // Where a 3:4 portrait goes in a panel of that size: 4 pixels in from the left and top and as
    // wide as the panel allows, or, when that is too high, as high as the panel allows and
    // centred across.
    static QRect PhotoPlacement(const QSize& panelSize);

    // Load the photo; a patient without one leaves the image as it is. A photo that is no JPEG
    // picture raises qor::Exception, the image unchanged.
    void LoadData() override;
    // Starts again from an empty image control.
    void RefreshData() override;
    // Reloads on the photo notification.
    void DoModuleNotify(int value) override;

private:
    void LoadPhoto();
    void ShowPhoto(const QByteArray& jpeg);
    void ReplaceImage();

    QLabel* m_image = nullptr;
};

} // namespace qor
