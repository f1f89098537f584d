/*
 * Builds the console's picture list in one pass over the indexes 0 to kAdminImageCount - 1. An
 * index gets a drawn user picture from SharedPicture when there is one, otherwise a standard icon
 * of the application's Qt style. Callers refer to pictures by position, so the pass has to add
 * them in index order.
 */
#include "AdminImages.h"

#include "Pictures.h"
#include "SnapinImages.h"

#include <QApplication>
#include <QStyle>

namespace qor {

namespace {

constexpr int kPictureSize = 16;

// The pictures of the client's image resources that the console shares.
QIcon SharedPicture(int index)
{
    switch (index) {
    case kImageUser:
        return QIcon(RenderPicture(QStringLiteral("user"), kPictureSize));
    case kImageInactiveUser:
        return QIcon(GreyedPicture(RenderPicture(QStringLiteral("user"), kPictureSize)));
    default:
        // The null icon tells FillAdminImages that the index has no shared picture and a style
        // icon is due.
        return {};
    }
}

} // namespace

void FillAdminImages(TSnapinImages& images)
{
    QStyle* style = QApplication::style();
    // Each turn adds exactly one picture, on either path; skipping one would shift the pictures
    // after it away from their kImage constants.
    for (int index = 0; index < kAdminImageCount; ++index) {
        if (const QIcon shared = SharedPicture(index); !shared.isNull()) {
            images.Add(shared);
            continue;
        }
        // The folder stays for an index the switch does not name, such as kImageTerm (12).
        QStyle::StandardPixmap picture = QStyle::SP_DirIcon;
        switch (index) {
        case kImageServer:
            picture = QStyle::SP_DriveNetIcon;
            break;
        case kImageLogin:
            picture = QStyle::SP_DialogApplyButton;
            break;
        case kImageRoot:
            picture = QStyle::SP_ComputerIcon;
            break;
        case kImageOpenedCasebooks:
            picture = QStyle::SP_FileDialogContentsView;
            break;
        case kImageLoginSessions:
            picture = QStyle::SP_FileDialogDetailedView;
            break;
        case kImageApplicationErrors:
            picture = QStyle::SP_MessageBoxWarning;
            break;
        case kImageAdminEventLog:
            picture = QStyle::SP_FileDialogInfoView;
            break;
        default:
            break;
        }
        images.Add(style->standardIcon(picture));
    }
    // A node that names no picture of its own shows the folder.
    images.SetNodeFallback(kImageFolder);
}

} // namespace qor
