#pragma once

#include "StoredLimits.h"

#include <QString>

#include <functional>
#include <initializer_list>

namespace qor::test {

// One operation's save of a value of the size given.
struct LimitedSave {
    const char* operation;
    std::function<void(qsizetype size)> save;
};

// Each save of a value one past the limit is refused with the limit's code and leaves what
// `stored` reads as it was; a save of a value at the limit is stored.
void ExpectStoredUpToLimit(const StoredSizeLimit& limit, std::initializer_list<LimitedSave> saves,
                           const std::function<QString()>& stored);

} // namespace qor::test
