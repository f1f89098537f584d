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
    const std::pair<int, const char*> kinds[] = {
        {ExternalPrintoutFacade::kSchoolCasebook, "School casebook cover sheet (demo)"},
        {ExternalPrintoutFacade::kChildCareCasebook, "Child care casebook cover sheet (demo)"},
        {ExternalPrintoutFacade::kCasebookExport, "Casebook cover sheet (demo)"},
    };
    DemoWriter rows(database);
    for (const auto& [type, description] : kinds)
        rows.Ensure(QStringLiteral("SELECT printout_id FROM external_printouts WHERE type_of_printout = :type"),
                    QStringLiteral("INSERT INTO external_printouts (type_of_printout, description, library, signature) "
                                   "VALUES (:type, :description, :library, :signature)"),
                    {{QStringLiteral("type"), type},
                     {QStringLiteral("description"), QString::fromLatin1(description)},
                     {QStringLiteral("library"), printout.library},
                     {QStringLiteral("signature"), printout.signature}});
    return rows.Added();
}

} // namespace qor
