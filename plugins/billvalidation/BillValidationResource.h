#pragma once

#include <QByteArray>

namespace qor {

// Our bill validation library as built in the tree: the library and its detached signature by
// the demo key.
struct BillValidationResource {
    QByteArray library;
    QByteArray signature;
};

// Empty when the program was built without it.
BillValidationResource BuiltBillValidationLibrary();

} // namespace qor
