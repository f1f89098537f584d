#pragma once

#include <QString>

namespace qor {

// The "Open casebook" box: the message in a memo, with OK and Cancel. Asked through the
// dialog service.
class TZVMsgBox {
public:
    static constexpr const char* kCaption = "Open casebook";

    // True when the user answers OK.
    static bool Execute(const QString& message);
};

} // namespace qor
