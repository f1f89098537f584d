#pragma once

#include <QString>

namespace qor {

class TRegItem;

namespace test {

// The whole item in one line, to compare trees: name:type=value{children}, a trailing "*"
// on a changed item.
QString TreeText(const TRegItem& item);

} // namespace test
} // namespace qor
