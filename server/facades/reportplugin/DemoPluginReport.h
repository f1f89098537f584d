#pragma once

#include "PluginDemoRows.h"

#include <QList>
#include <QString>

#include <utility>

namespace qor {

class DemoWriter;

// A plug-in report of the demo: its row, its built library and its query names, each with the
// catalogue's query it runs.
struct DemoPluginReport {
    QString id;
    QString name;
    QString description;
    int runParam = 0;
    SignedDemoLibrary built;
    QList<std::pair<QString, QString>> queries;
};

// Keeps the plug-in report and its queries unless they are kept already; false (and nothing
// kept) when the program was built without its library.
bool EnsureDemoPluginReport(DemoWriter& rows, const DemoPluginReport& report);

} // namespace qor
