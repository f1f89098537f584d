#pragma once

#include "PageList.h"

namespace qor::test {

inline const QSizeF kA4Portrait(794, 1123);

// count pages of the given size, page n showing the text "Page n" and a black square at
// (100, 100) of 50 x 50.
PageList NumberedPages(int count, QSizeF size = kA4Portrait);

} // namespace qor::test
