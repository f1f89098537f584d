/*
 * Answers the administrator calls that list, fetch and save printout definitions and document
 * forms. Each read passes through one of two helpers, which ask for administrator rights and then
 * run a select: one takes a whole statement and at most one id, the other builds its columns from
 * ReportDefinitionsTable(). Saving demands a system administrator, checks file sizes and item
 * names, stamps the rows and only then hands the data set to ApplyEditedRows. Column lists and
 * field lists are kept apart here, so a change to one needs the same change in the other.
 */
#include "AdminReportOperations.h"

#include "AdminReportFacade.h"
#include "CallContext.h"
#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "ReportSchema.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminReportFacade;

// The aliases spell the key as FormFields() and DefinitionFields() do. The blob columns are left
// out, so a list call does not carry the content of every form or template.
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

// The default id is an invalid QVariant, which marks a statement without a placeholder. An int id
// is a valid QVariant even when it is 0, so it is bound and the statement must then contain :id.
QCborArray Rows(CallContext& context, const QString& statement, const QList<FieldDef>& fields, const QVariant& id = {})
{
    RequireAdminRights(context);
    SqlQuery query(context.Db(), statement);
    if (id.isValid())
        query.Bind(QStringLiteral("id"), id);
    return RowsResult(query, fields);
}

// The where text is pasted into the statement, so it must be fixed text; values from the caller go
// through the bindings.
QCborArray DefinitionRows(CallContext& context, const QString& where, const QList<std::pair<QString, QString>>& bindings)
{
    RequireAdminRights(context);
    const EditableTable& table = ReportDefinitionsTable();
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM %2 %3").arg(table.SelectList(), table.table, where));
    for (const auto& [name, value] : bindings)
        query.Bind(name, value);
    return RowsResult(query, table.Fields());
}

// The new and changed definitions name report items the server knows and are stamped Modified.
int SaveDefinitions(CallContext& context, DataSet& definitions)
{
    RequireSystemAdmin(context);
    RequireReportFilesWithinLimit(ReportDefinitionsTable(), definitions);
    // Taken once before the loop, so all rows stamped by one save carry the same Modified.
    const QDateTime now = CurrentClock().Now();
    for (definitions.First(); !definitions.Eof(); definitions.Next()) {
        // A deleted row needs no known report item to be removed, and an unchanged row keeps its
        // old Modified.
        if (definitions.UpdateStatus() == RowStatus::Unchanged || definitions.UpdateStatus() == RowStatus::Deleted)
            continue;
        const QVariant item = SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM report_items WHERE ReportName = :name"))
                                  .Bind(QStringLiteral("name"), definitions.FieldByName(QStringLiteral("ReportName")).AsString())
                                  .ExecScalar();
        // No match leaves the scalar invalid. The throw comes before ApplyEditedRows, so an
        // unknown item in the third of five rows means none of the five is written.
        if (!item.isValid())
            throw FacadeError(facade::kUnknownReportItemCode);
        definitions.Edit();
        definitions.FieldByName(QStringLiteral("Modified")).SetAsDateTime(now);
        definitions.Post();
    }
    // The new ids exist only after the write, so the key to answer is worked out last.
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), ReportDefinitionsTable(), definitions);
    return LastSavedKey(definitions, QStringLiteral("ReportDefId"), newIds);
}

} // namespace

void RegisterAdminReportFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetDocForms, FacadeCaller::Administrator, [](CallContext& context) {
        return Rows(context, QStringLiteral("SELECT %1 FROM doc_forms ORDER BY FormName, DocFormId").arg(kFormColumns),
                    FormFields());
    });
    dispatcher.Register(facade::GetReportDefs, FacadeCaller::Administrator, [](CallContext& context) {
        return Rows(context,
                    QStringLiteral("SELECT %1 FROM report_definitions ORDER BY Name, ReportDefId").arg(kDefinitionColumns),
                    DefinitionFields());
    });
    dispatcher.Register(facade::GetDocForm, FacadeCaller::Administrator, [](CallContext& context, int docFormId) {
        // The select adds Form and the field list adds its BlobField; the two belong together.
        // FormFields() returns a new list each time, so appending here does not touch the list
        // call.
        return Rows(context, QStringLiteral("SELECT %1, Form FROM doc_forms WHERE DocFormId = :id").arg(kFormColumns),
                    FormFields() << BlobField(QStringLiteral("Form")), docFormId);
    });
    dispatcher.Register(facade::GetReportDef, FacadeCaller::Administrator, [](CallContext& context, int reportDefId) {
        return Rows(context,
                    QStringLiteral("SELECT %1, Template FROM report_definitions WHERE ReportDefId = :id").arg(kDefinitionColumns),
                    DefinitionFields() << BlobField(QStringLiteral("Template")), reportDefId);
    });
    dispatcher.Register(facade::GetReportDefsByName, FacadeCaller::Administrator,
                        [](CallContext& context, const QString& reportName, const QString& name) {
                            // Item and name together are not declared unique in the table, so
                            // several rows can match; the order by key keeps their sequence
                            // stable.
                            return DefinitionRows(
                                context, QStringLiteral("WHERE ReportName = :item AND Name = :name ORDER BY ReportDefId"),
                                {{QStringLiteral("item"), reportName}, {QStringLiteral("name"), name}});
                        });
    dispatcher.Register(facade::GetNewReportDef, FacadeCaller::Administrator,
                        [](CallContext& context) { return DefinitionRows(context, QStringLiteral("WHERE 1 = 0"), {}); });
    dispatcher.Register(facade::SaveReportDef, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& definitions) {
                            return SaveDefinitions(context, *definitions);
                        });
}

} // namespace qor
