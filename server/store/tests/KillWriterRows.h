#pragma once

#include <QString>

// What the kill writer stores, so that the test can tell a whole entry from a torn one.
namespace qor::test {

constexpr int kPartsPerEntry = 4;

inline QString EntryPayload(int id)
{
    return QStringLiteral("entry %1 ").arg(id).repeated(1 + id % 50);
}

inline QString PartPayload(int id, int part)
{
    return QStringLiteral("part %1.%2 ").arg(id).arg(part).repeated(1 + (id + part) % 30);
}

} // namespace qor::test
