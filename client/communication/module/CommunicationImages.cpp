/*
 * Maps each kind of message picture to a named picture, renders it at 16 pixels on first request
 * and serves later requests from a cache that lives as long as the program.
 */
#include "CommunicationImages.h"

#include "Pictures.h"

#include <QHash>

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
    // Plain messages end here, as does a value without a case.
    return "item";
}

} // namespace

QIcon MessagePictureIcon(TMessagePicture picture)
{
    // Drawn once per picture: a list shows thousands of them.
    static QHash<TMessagePicture, QIcon> icons;
    auto found = icons.find(picture);
    if (found == icons.end())
        found = icons.insert(picture, QIcon(RenderPicture(QString::fromLatin1(PictureName(picture)), 16)));
    return *found;
}

} // namespace qor
