#pragma once

#include <QByteArray>

namespace qor {

// Our demo report plug-in as built in the tree: the library and its detached signature by the
// demo key.
struct ReportDemoPlugin {
    QByteArray library;
    QByteArray signature;
};

// Empty when the program was built without it.
ReportDemoPlugin BuiltReportDemoPlugin();

} // namespace qor
