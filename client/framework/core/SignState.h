#pragma once

namespace qor {

// The index of a data row's signing state in the sign images: never signed 3 (draft 4); signed
// and unchanged 0 (draft 6); changed after signing 1 with a signer, 2 without (draft 5).
// Callers show no image for 3.
int GetSignStateImageIndex(int version, int firstSignedVersion, int signedBy, bool draft);

} // namespace qor
