#include "Sodium.h"

#include "Error.h"

#include <sodium.h>

namespace qor {

void EnsureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Exception(QStringLiteral("The cryptography library cannot be initialised"));
}

} // namespace qor
