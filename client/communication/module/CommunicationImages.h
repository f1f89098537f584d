#pragma once

#include <QIcon>

namespace qor {

// The 16-pixel pictures of received messages, by the indexes the frames use.
enum class TMessagePicture {
    Message = 0,       // a plain message
    Rejected = 8,      // rejected or of a kind no frame can process
    Importable = 9,    // ready to import, or imported
    NeedsWork = 10,    // needs processing
};

QIcon MessagePictureIcon(TMessagePicture picture);

} // namespace qor
