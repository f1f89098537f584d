#include "ExternalPrintoutDemoData.h"

#include "CasebookPrintoutResource.h"
#include "DemoWriter.h"
#include "ExternalPrintoutFacade.h"

#include <QVariantHash>

namespace qor {

int AddExternalPrintoutDemoData(Database& database)
{
    const CasebookPrintoutResource printout = BuiltDemoCasebookPrintout();
    if (printout.library.isEmpty())
        return 0;
    // The demo library prints the cover sheet of every kind of casebook printout.
    const struct {
        int type;
        const char* name;
        const char* description;
        const char* guid;
    } kinds[] = {
        {ExternalPrintoutFacade::kSchoolCasebook, "School cover sheet", "School casebook cover sheet (demo)",
         "{6C1F0E52-3A41-4C7B-9D8E-2F5B1A0C7E11}"},
        {ExternalPrintoutFacade::kChildCareCasebook, "Child care cover sheet", "Child care casebook cover sheet (demo)",
         "{6C1F0E52-3A41-4C7B-9D8E-2F5B1A0C7E12}"},
        {ExternalPrintoutFacade::kCasebookExport, "Casebook cover sheet", "Casebook cover sheet (demo)",
         "{6C1F0E52-3A41-4C7B-9D8E-2F5B1A0C7E13}"},
    };
    DemoWriter rows(database);
    for (const auto& kind : kinds)
        rows.Ensure(QStringLiteral("SELECT printout_id FROM external_printouts WHERE type_of_printout = :type"),
                    QStringLiteral("INSERT INTO external_printouts (type_of_printout, name, description, ver, guid, "
                                   "library, signature) VALUES (:type, :name, :description, '1.0', :guid, :library, "
                                   ":signature)"),
                    {{QStringLiteral("type"), kind.type},
                     {QStringLiteral("name"), QString::fromLatin1(kind.name)},
                     {QStringLiteral("description"), QString::fromLatin1(kind.description)},
                     {QStringLiteral("guid"), QString::fromLatin1(kind.guid)},
                     {QStringLiteral("library"), printout.library},
                     {QStringLiteral("signature"), printout.signature}});
    return rows.Added();
}

} // namespace qor
