#include "CommunicationImages.h"

#include "Pictures.h"

namespace qor {

namespace {

const char* PictureName(TMessagePicture picture)
{
    switch (picture) {
    case TMessagePicture::Rejected:
        return "stop";
    case TMessagePicture::Importable:
        return "sign_ok";
    case TMessagePicture::NeedsWork:
        return "warning";
    case TMessagePicture::Message:
        break;
    }
    return "item";
}

} // namespace

QIcon MessagePictureIcon(TMessagePicture picture)
{
    return QIcon(RenderPicture(QString::fromLatin1(PictureName(picture)), 16));
}

} // namespace qor
