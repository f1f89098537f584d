/*
 * Chooses the sign image; never signed is tested first, so version 0 cannot pass for signed and
 * unchanged.
 */
#include "SignState.h"

namespace qor {

int GetSignStateImageIndex(int version, int firstSignedVersion, int signedBy, bool draft)
{
    if (firstSignedVersion == 0)
        return draft ? 4 : 3;
    if (version == firstSignedVersion)
        return draft ? 6 : 0;
    if (draft)
        return 5;
    return signedBy != 0 ? 1 : 2;
}

} // namespace qor
