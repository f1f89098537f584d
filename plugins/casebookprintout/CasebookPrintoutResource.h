#pragma once

#include <QByteArray>

namespace qor {

// Our demo casebook printout library as built in the tree: the library and its detached
// signature by the demo key.
struct CasebookPrintoutResource {
    QByteArray library;
    QByteArray signature;
};

// Empty when the program was built without it.
CasebookPrintoutResource BuiltDemoCasebookPrintout();

} // namespace qor
