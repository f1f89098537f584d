#pragma once

#include "Error.h"

#include <QString>
#include <QtGlobal>

namespace qor {

class TRegItem;

// A settings branch that cannot be loaded or saved: a corrupt file or blob, an item a store
// cannot hold, a branch that belongs to no store.
class ESettingsError : public Exception {
public:
    using Exception::Exception;
};

// The backslash path of item from the top of its tree, the top item's name included.
QString ItemPathOf(const TRegItem& item);

// The value of an integer item; throws ESettingsError when it is no 32-bit whole number.
qint32 IntegerValueOf(const TRegItem& item);

} // namespace qor
