#pragma once

#include <QByteArray>
#include <QString>

namespace qor {

// Our demo report plug-in as built in the tree: the library and its detached signature by the
// demo key.
struct ReportDemoPlugin {
    QByteArray library;
    QByteArray signature;
};

// Empty when the program was built without it.
ReportDemoPlugin BuiltReportDemoPlugin();
// A signed library kept as resources: the library at path and its signature at path + ".sig";
// empty when the program was built without it.
ReportDemoPlugin SignedLibraryResource(const QString& path);

} // namespace qor
