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
    DemoWriter rows(database);
    rows.Ensure(QStringLiteral("SELECT printout_id FROM external_printouts WHERE type_of_printout = :type"),
                QStringLiteral("INSERT INTO external_printouts (type_of_printout, description, library, signature) "
                               "VALUES (:type, :description, :library, :signature)"),
                {{QStringLiteral("type"), ExternalPrintoutFacade::kSchoolCasebook},
                 {QStringLiteral("description"), QStringLiteral("School casebook cover sheet (demo)")},
                 {QStringLiteral("library"), printout.library},
                 {QStringLiteral("signature"), printout.signature}});
    return rows.Added();
}

} // namespace qor
