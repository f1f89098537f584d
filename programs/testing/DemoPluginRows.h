#pragma once

#include <QStringList>

namespace qor {
class Database;
}

namespace qor::test {

// What a made demo lacks of our demo plug-ins' rows (the validation library, the three printouts,
// the two plug-in reports, each with its library and signature, the report layout and "Bankfil"),
// one line per missing kind; empty when the demo holds them all. A program that makes a demo
// without linking their registration leaves them out silently.
QStringList MissingDemoPluginRows(Database& database);

} // namespace qor::test
