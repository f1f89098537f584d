#pragma once

#include <QtGlobal>

namespace qor {

// Posts a message to the application window's bus: the sender's module id and the payload.
// The message bus implements it.
class IBusPoster {
public:
    virtual ~IBusPoster() = default;
    virtual void Post(quint32 message, int senderModuleId, qintptr lParam) = 0;
};

} // namespace qor
