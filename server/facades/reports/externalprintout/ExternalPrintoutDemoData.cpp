/*
 * Stores demo printouts through a process-wide registry. AddExternalPrintoutDemoData asks the
 * registry to add its rows, and EnsureDemoPrintout writes a single printout.
 */
#include "ExternalPrintoutDemoData.h"

#include "DemoWriter.h"

#include <QVariantHash>

namespace qor {

void EnsureDemoPrintout(DemoWriter& rows, const DemoPrintout& printout)
{
    if (printout.built.library.isEmpty())
        return;
    // The type alone decides whether a printout exists, so a second one of the same type is
    // skipped even if its name or GUID differs.
    rows.Ensure(QStringLiteral("SELECT printout_id FROM external_printouts WHERE type_of_printout = :type"),
                QStringLiteral("INSERT INTO external_printouts (type_of_printout, name, description, ver, guid, "
                               "library, signature) VALUES (:type, :name, :description, '1.0', :guid, :library, "
                               ":signature)"),
                {{QStringLiteral("type"), printout.type},
                 {QStringLiteral("name"), printout.name},
                 {QStringLiteral("description"), printout.description},
                 {QStringLiteral("guid"), printout.guid},
                 {QStringLiteral("library"), printout.built.library},
                 {QStringLiteral("signature"), printout.built.signature}});
}

PluginDemoRows& ExternalPrintoutDemoPlugins()
{
    // Created on the first call, so registration works even from another file's static
    // initialiser.
    static PluginDemoRows plugins;
    return plugins;
}

int AddExternalPrintoutDemoData(Database& database)
{
    return ExternalPrintoutDemoPlugins().AddTo(database);
}

} // namespace qor
