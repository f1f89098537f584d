#pragma once

#include <QtGlobal>

namespace qor {

// The colour schemas the frameset can be drawn in; stored in the settings as their number.
enum class TColorSchema : quint8 {
    csWindow = 0,
    csQor = 1,
    csXPTheme = 2,
    csCustom = 3,
    csQor_Flat = 4,
    csNone = 5,
};

} // namespace qor
