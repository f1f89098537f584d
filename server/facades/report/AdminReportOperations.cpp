/*
 * Serves the administrator's reads of document forms and report definitions. Each registered
 * operation pairs a SELECT with a field list and passes both to Rows, which checks the rights,
 * binds an id if one is given and returns the result. The two list operations leave out the
 * layout; the two single-row operations append it as the last column of statement and field list
 * alike.
 */
#include "AdminReportOperations.h"

#include "AdminReportFacade.h"
#include "CallContext.h"
#include "Dispatcher.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminReportFacade;

// The aliases give the columns the names and order that FormFields declares, so change the two
// together.
const QString kFormColumns = QStringLiteral("DocFormId AS DocFormID, FormName, Modified, Active");
const QString kDefinitionColumns = QStringLiteral("ReportDefId AS ReportDefID, ReportName, Name, Modified, Active");

QList<FieldDef> FormFields()
{
    return {IntegerField(QStringLiteral("DocFormID")), TextField(QStringLiteral("FormName"), 100),
            DateTimeField(QStringLiteral("Modified")), BooleanField(QStringLiteral("Active"))};
}

QList<FieldDef> DefinitionFields()
{
    return {IntegerField(QStringLiteral("ReportDefID")), TextField(QStringLiteral("ReportName"), 60),
            TextField(QStringLiteral("Name"), 100), DateTimeField(QStringLiteral("Modified")),
            BooleanField(QStringLiteral("Active"))};
}

QCborArray Rows(CallContext& context, const QString& statement, const QList<FieldDef>& fields, const QVariant& id = {})
{
    // Comes before the query is built, so a caller without the rights reaches no SQL.
    RequireAdminRights(context);
    SqlQuery query(context.Db(), statement);
    // The list statements have no :id and leave the argument at its default, an invalid QVariant.
    if (id.isValid())
        query.Bind(QStringLiteral("id"), id);
    return RowsResult(query, fields);
}

} // namespace

void RegisterAdminReportFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetDocForms, [](CallContext& context) {
        return Rows(context, QStringLiteral("SELECT %1 FROM doc_forms ORDER BY FormName, DocFormId").arg(kFormColumns),
                    FormFields());
    });
    dispatcher.Register(facade::GetReportDefs, [](CallContext& context) {
        return Rows(context,
                    QStringLiteral("SELECT %1 FROM report_definitions ORDER BY Name, ReportDefId").arg(kDefinitionColumns),
                    DefinitionFields());
    });
    dispatcher.Register(facade::GetDocForm, [](CallContext& context, int docFormId) {
        return Rows(context, QStringLiteral("SELECT %1, Form FROM doc_forms WHERE DocFormId = :id").arg(kFormColumns),
                    FormFields() << BlobField(QStringLiteral("Form")), docFormId);
    });
    dispatcher.Register(facade::GetReportDef, [](CallContext& context, int reportDefId) {
        return Rows(context,
                    QStringLiteral("SELECT %1, Template FROM report_definitions WHERE ReportDefId = :id")
                        .arg(kDefinitionColumns),
                    DefinitionFields() << BlobField(QStringLiteral("Template")), reportDefId);
    });
}

} // namespace qor
