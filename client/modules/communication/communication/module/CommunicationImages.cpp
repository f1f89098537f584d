#include "CommunicationImages.h"

#include "ImageModules.h"

#include <QHBoxLayout>
#include <QLabel>

namespace qor {

QIcon MessagePictureIcon(TMessagePicture picture)
{
    return ImageModule().Communication_Action16().GetIcon(static_cast<int>(picture));
}

QWidget* NewPictureCaption(QWidget* parent, const QString& pictureName, const QIcon& picture, QWidget* caption)
{
    auto* row = new QWidget(parent);
    auto* image = new QLabel(row);
    image->setObjectName(pictureName);
    image->setPixmap(picture.pixmap(16));
    caption->setParent(row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(image);
    layout->addWidget(caption, 1);
    return row;
}

QWidget* NewPictureCaption(QWidget* parent, const QString& pictureName, const QIcon& picture, const QString& caption)
{
    return NewPictureCaption(parent, pictureName, picture, new QLabel(caption));
}

} // namespace qor
