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

int ImportReportDef(const TFormRegImport& form, TXMLRegReportDef element)
{
    const TRemoteFacade reports = CoAdminReport::CreateRemote(form.Server());
    const QString reportName = element.ReportName();
    const QString name = element.Name();
    FacadeDataSet definition = reports.Call(form.Session(), facade::GetReportDefsByName, reportName, name);
    // A stored definition keeps its id, also when the file changes nothing of it.
    int storedId = 0;
    if (definition->IsEmpty()) {
        definition = reports.Call(form.Session(), facade::GetNewReportDef);
        definition->Append();
    } else {
        definition->First();
        storedId = definition->FieldByName(QStringLiteral("ReportDefId")).AsInteger();
        definition->Edit();
    }
    definition->FieldByName(QStringLiteral("ReportName")).SetAsString(reportName);
    definition->FieldByName(QStringLiteral("Name")).SetAsString(name);
    definition->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    definition->FieldByName(QStringLiteral("Template")).SetAsBytes(element.Template());
    definition->Post();
    const int savedId = reports.Call(form.Session(), facade::SaveReportDef, FacadeDelta(*definition));
    return storedId != 0 ? storedId : savedId;
}

} // namespace qor
