/*
 * Carries printout definitions between register files and the server. Export copies a row into an
 * element; import looks the definition up by report name and name, then overwrites it or adds a
 * new one. The overload for the dialog only unpacks the element, so the other can be called
 * without a dialog.
 */
#include "ReportDefRegister.h"

#include "AdminFacades.h"
#include "AdminReportFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "ImportHelpers.h"
#include "RegImport.h"

namespace qor {

namespace facade = AdminReportFacade;

void WriteReportDef(TXMLRegReportDef element, const DataSet& row)
{
    element.SetReportName(FieldText(row, "ReportName"));
    element.SetName(FieldText(row, "Name"));
    element.SetTemplate(FieldBytes(row, "Template"));
}

int ImportReportDef(const QString& server, const QString& session, const TReportDefImport& imported)
{
    const TRemoteFacade reports = CoAdminReport::CreateRemote(server);
    FacadeDataSet definition = reports.Call(session, facade::GetReportDefsByName, imported.reportName, imported.name);
    // A stored definition keeps its id, also when the file changes nothing of it.
    int storedId = 0;
    if (definition->IsEmpty()) {
        definition = reports.Call(session, facade::GetNewReportDef);
        definition->Append();
    } else {
        // If several definitions match, the first is the one updated.
        definition->First();
        storedId = definition->FieldByName(QStringLiteral("ReportDefId")).AsInteger();
        definition->Edit();
    }
    definition->FieldByName(QStringLiteral("ReportName")).SetAsString(imported.reportName);
    definition->FieldByName(QStringLiteral("Name")).SetAsString(imported.name);
    // An import also reactivates a stored definition that had been inactive.
    definition->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    definition->FieldByName(QStringLiteral("Template")).SetAsBytes(imported.templateBytes);
    definition->Post();
    const int savedId = reports.Call(session, facade::SaveReportDef, FacadeDelta(*definition));
    // For a stored definition with id 12 the result is 12, whatever the save returned; for a new
    // one storedId is 0 and the saved id counts.
    return storedId != 0 ? storedId : savedId;
}

int ImportReportDef(const TFormRegImport& form, TXMLRegReportDef element)
{
    return ImportReportDef(form.Server(), form.Session(), {element.ReportName(), element.Name(), element.Template()});
}

} // namespace qor
