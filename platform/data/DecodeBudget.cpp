#include "DecodeBudget.h"

namespace qor {

namespace {

// Enough for any small message, whatever its shape.
constexpr qint64 kMemoryFloor = 64 * 1024;

} // namespace

DecodeBudget::DecodeBudget(qint64 inputBytes, int memoryPerInputByte, qint64 maxItems)
    : m_memoryLeft(inputBytes * memoryPerInputByte + kMemoryFloor), m_itemsLeft(maxItems)
{
}

bool DecodeBudget::Take(qint64 items, qint64 memoryBytes)
{
    if (items > m_itemsLeft || memoryBytes > m_memoryLeft)
        return false;
    m_itemsLeft -= items;
    m_memoryLeft -= memoryBytes;
    return true;
}

} // namespace qor
