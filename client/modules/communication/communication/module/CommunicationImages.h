#pragma once

#include <QIcon>

class QWidget;

namespace qor {

// The 16-pixel pictures of received messages and their action frames, by the indexes the frames use.
enum class TMessagePicture {
    Message = 0,    // a plain message; heads what the message says
    SystemInfo = 7, // heads what the system chose
    Rejected = 8,   // rejected or of a kind no frame can process
    Importable = 9, // ready to import, or imported
    NeedsWork = 10, // needs processing
};

QIcon MessagePictureIcon(TMessagePicture picture);

// A caption headed by a 16-pixel picture; the picture's label carries the given object name.
QWidget* NewPictureCaption(QWidget* parent, const QString& pictureName, const QIcon& picture, QWidget* caption);
QWidget* NewPictureCaption(QWidget* parent, const QString& pictureName, const QIcon& picture, const QString& caption);

} // namespace qor
