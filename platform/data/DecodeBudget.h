#pragma once

#include <QtGlobal>

namespace qor {

// What decoding received bytes may build, so that a few bytes announcing much cannot make a
// reader allocate much: memory in proportion to the bytes received (plus a small floor), and a
// number of items. A reader takes from it before the allocation it stands for.
class DecodeBudget {
public:
    DecodeBudget(qint64 inputBytes, int memoryPerInputByte, qint64 maxItems);

    // Charges the items and their memory; false, charging nothing, when either exceeds what is
    // left.
    bool Take(qint64 items, qint64 memoryBytes);

private:
    qint64 m_memoryLeft;
    qint64 m_itemsLeft;
};

} // namespace qor
