#pragma once

#include "PluginDemoRows.h"

#include <QString>

namespace qor {

class Database;
class DemoWriter;

// A casebook printout of the demo: the kind of printout it prints, its row and its built library.
struct DemoPrintout {
    int type = 0;
    QString name;
    QString description;
    QString guid;
    SignedDemoLibrary built;
};

// Keeps the printout (version 1.0) unless one of its kind is kept already; nothing when the
// program was built without its library.
void EnsureDemoPrintout(DemoWriter& rows, const DemoPrintout& printout);

// The demo's casebook printout libraries, registered by the program that builds them.
PluginDemoRows& ExternalPrintoutDemoPlugins();

// The registered demo printouts; the number of rows added.
int AddExternalPrintoutDemoData(Database& database);

} // namespace qor
