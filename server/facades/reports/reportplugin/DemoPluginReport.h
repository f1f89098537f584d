#pragma once

#include "PluginDemoRows.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace qor {

class DemoWriter;

// A layout a plug-in report names, kept under the report's GUID.
struct DemoPluginLayout {
    QString name;
    QByteArray layout;
};

// A plug-in report of the demo: its row, its built library, its query names, each with the
// catalogue's query it runs, and its layouts.
struct DemoPluginReport {
    QString id;
    QString name;
    QString description;
    int runParam = 0;
    SignedDemoLibrary built;
    QList<std::pair<QString, QString>> queries;
    QList<DemoPluginLayout> layouts;
};

// Keeps the plug-in report, its queries and its layouts unless they are kept already; false (and
// nothing kept) when the program was built without its library.
bool EnsureDemoPluginReport(DemoWriter& rows, const DemoPluginReport& report);

} // namespace qor
