/*
 * Answers the report calls: people, patients, units, printout definitions, forms, templates, codes
 * and the printout log. Most reads end in Rows, which binds the named values and turns the result
 * into wire rows; reads of the editable tables reach it through TableRows, which takes columns and
 * fields from the same table description. The saves share SaveDelta, which checks and stamps the
 * rows before it writes. RegisterReportFacade ties each handler to its call and to the caller
 * level it needs, and some handlers make a further check of their own on the unit or journal type.
 */
#include "ReportFacadeOperations.h"

#include "CallContext.h"
#include "Clock.h"
#include "CurrentWarnings.h"
#include "DataSet.h"
#include "EditableTable.h"
#include "Dispatcher.h"
#include "FacadeErrors.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "PatientAddressFields.h"
#include "Rights.h"
#include "SharedLookups.h"
#include "SqlQuery.h"

#include <QUuid>

#include <algorithm>

#include "ReportFacade.h"
#include "ReportSchema.h"

namespace qor {

namespace fields = ReportFacade::Fields;

namespace {

// The rows of a statement with named bindings.
QCborArray Rows(CallContext& context, const QString& statement, const QList<FieldDef>& fields,
                const QList<std::pair<QString, QVariant>>& bindings)
{
    SqlQuery query(context.Db(), statement);
    // Names are given without the colon: the pair "id" and 7 fills :id in the statement.
    for (const auto& [name, value] : bindings)
        query.Bind(name, value);
    return RowsResult(query, fields);
}

// Select list and field list come from one table description, so they cannot drift apart. The
// where text becomes part of the statement and must be fixed text, with values passed as bindings.
// One arg call with three strings replaces the markers in a single pass, so a percent sign within
// an inserted text is not expanded again.
QCborArray TableRows(CallContext& context, const EditableTable& table, const QString& where,
                     const QList<std::pair<QString, QVariant>>& bindings)
{
    return Rows(context, QStringLiteral("SELECT %1 FROM %2 %3").arg(table.SelectList(), table.table, where), table.Fields(),
                bindings);
}

// A new or changed row without a value for a column that takes no null is refused by name, Active
// too (whose column defaults to TRUE).
void RequireValues(const EditableTable& table, const DataSet& delta)
{
    for (const EditableColumn& column : table.columns) {
        if ((column.required || column.nullAs.isValid()) && delta.FieldByName(column.field.name).IsNull())
            throw FacadeProtocolError(QStringLiteral("%1 needs a value in %2").arg(column.field.name, table.table));
    }
}

// Checks and stamps Modified on the new and changed rows, then writes the delta; the number of
// rows sent.
int SaveDelta(CallContext& context, const EditableTable& table, DataSet& delta)
{
    // Rights and file sizes are checked before the loop, so a refusal there leaves the rows as
    // they came.
    RequireSystemAdmin(context);
    RequireReportFilesWithinLimit(table, delta);
    // One time for the whole save, so the rows it stamps agree on Modified.
    const QDateTime now = Now();
    for (delta.First(); !delta.Eof(); delta.Next()) {
        if (delta.UpdateStatus() == RowStatus::Unchanged)
            continue;
        // Runs before the row is edited, and the write waits until the loop has ended. A missing
        // value in the last row therefore still keeps the earlier rows out of the database.
        RequireValues(table, delta);
        delta.Edit();
        delta.FieldByName(QStringLiteral("Modified")).SetAsDateTime(now);
        delta.Post();
    }
    ApplyEditedRows(context.Db(), table, delta);
    // The ids of inserted rows are not used here; the client gets a count, unlike the
    // administrator's save, which answers a key.
    return int(delta.DeltaRows().size());
}

QCborArray GetPerson(CallContext& context, int personId)
{
    // A user can have several user_data rows, and the one with the highest id is answered: with
    // rows 4 and 9 it is 9. For an unknown user MAX gives NULL, which equals nothing, so the
    // result has no rows.
    return Rows(context,
                QStringLiteral("SELECT user_id AS PersonId, user_data_id AS DataId, name AS Name, title AS Title, "
                               "initial AS Initials FROM user_data WHERE user_data_id = "
                               "(SELECT MAX(user_data_id) FROM user_data WHERE user_id = :id)"),
                {IntegerField("PersonId"), IntegerField("DataId"), TextField("Name", 200), TextField("Title", 100),
                 TextField("Initials", 20)},
                {{QStringLiteral("id"), personId}});
}

QCborArray GetPatient(CallContext& context, int patientId)
{
    return PatientRecordResult(context.Db(), patientId);
}

QCborArray GetReportItem(CallContext& context, const QString& reportName)
{
    // ReportName is the primary key of report_items, so the answer holds one row or none.
    return Rows(context,
                QStringLiteral("SELECT ReportName, PatientPipe, CareliablePipe, UserPipe, UnitPipe FROM report_items "
                               "WHERE ReportName = :name"),
                {TextField(fields::kReportName, 60), BooleanField(fields::kPatientPipe), BooleanField(fields::kCareliablePipe),
                 BooleanField(fields::kUserPipe), BooleanField(fields::kUnitPipe)},
                {{QStringLiteral("name"), reportName}});
}

QCborArray GetReportDefinition(CallContext& context, int reportDefId)
{
    return TableRows(context, ReportDefinitionsTable(), QStringLiteral("WHERE ReportDefId = :id"),
                     {{QStringLiteral("id"), reportDefId}});
}

QCborArray GetReportDefinitions(CallContext& context, const QString& reportName)
{
    // Inactive definitions are answered too, with their Active flag; the caller has to choose
    // among them.
    return TableRows(context, ReportDefinitionsTable(), QStringLiteral("WHERE ReportName = :name ORDER BY ReportDefId"),
                     {{QStringLiteral("name"), reportName}});
}

// The handler owns the data set and frees it on return. It is dereferenced without a check, so it
// must not be null. The answer is an array with the row count as its one element.
QCborArray SaveReportDefinitions(CallContext& context, std::unique_ptr<DataSet> definitions)
{
    return {SaveDelta(context, ReportDefinitionsTable(), *definitions)};
}

QCborArray NewReportDefinition(CallContext& context)
{
    // The condition matches no row, so the client gets the column layout of a definition with
    // nothing in it, ready for a new row. NewDocForm and NewTemplate work the same way.
    return TableRows(context, ReportDefinitionsTable(), QStringLiteral("WHERE 1 = 0"), {});
}

QCborArray GetUnit(CallContext& context, int unitId)
{
    // The left join keeps a unit that has no address row: its id and name are answered and
    // COALESCE turns the absent address columns into empty texts. An inner join would make such a
    // unit look unknown.
    return Rows(context,
                QStringLiteral("SELECT u.unit_id AS UnitId, u.name AS Name, COALESCE(a.address1, '') AS Address1, "
                               "COALESCE(a.address2, '') AS Address2, COALESCE(a.zip_code, '') AS ZipCode, "
                               "COALESCE(a.city, '') AS City, COALESCE(a.phone_number, '') AS PhoneNumber, "
                               "COALESCE(a.eid, '') AS Eid FROM units u "
                               "LEFT JOIN unit_addresses a ON a.unit_id = u.unit_id WHERE u.unit_id = :id"),
                {IntegerField("UnitId"), TextField("Name", 200), TextField("Address1", 200), TextField("Address2", 200),
                 TextField("ZipCode", 20), TextField("City", 100), TextField("PhoneNumber", 40), TextField("Eid", 40)},
                {{QStringLiteral("id"), unitId}});
}

QCborArray NewDocForm(CallContext& context)
{
    return TableRows(context, DocFormsTable(), QStringLiteral("WHERE 1 = 0"), {});
}

QCborArray GetDocForm(CallContext& context, int docFormId)
{
    return TableRows(context, DocFormsTable(), QStringLiteral("WHERE DocFormId = :id"), {{QStringLiteral("id"), docFormId}});
}

QCborArray GetDocForms(CallContext& context)
{
    // Uses the full table description, so the Form content of each document form travels with the
    // list, where the administrator's list leaves it out.
    return TableRows(context, DocFormsTable(), QStringLiteral("ORDER BY DocFormId"), {});
}

QCborArray SaveDocForms(CallContext& context, std::unique_ptr<DataSet> forms)
{
    return {SaveDelta(context, DocFormsTable(), *forms)};
}

QCborArray GetPatientAddresses(CallContext& context, int patientId)
{
    // Addresses are not filtered by domicile; the Domiciled flag goes along so the caller can tell
    // them apart.
    return Rows(context,
                QStringLiteral("SELECT address_id AS AddressId, domiciled AS Domiciled, address1 AS Address1, "
                               "address2 AS Address2, zip_code AS ZipCode, city AS City, state AS State, "
                               "care_of AS CareOf FROM patient_addresses WHERE patient_id = :id ORDER BY address_id"),
                {IntegerField("AddressId"), BooleanField(PatientAddressFields::kDomiciled), TextField("Address1", 200),
                 TextField("Address2", 200), TextField("ZipCode", 20), TextField("City", 100), TextField("State", 100),
                 TextField("CareOf", 200)},
                {{QStringLiteral("id"), patientId}});
}

// The patient and journal type bound; 15 unless the session's unit may read the type.
QList<std::pair<QString, QVariant>> PatientInCasebook(const CallContext& context, int patientId, int journalTypeId)
{
    // The check comes before the bindings are handed out, so a query that takes its values from
    // here cannot run for a journal type the session may not read.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    return {{QStringLiteral("patient"), patientId}, {QStringLiteral("type"), journalTypeId}};
}

// The warning rows keep no category: Category answers empty.
FacadeDataSet GetPatientWarnings(CallContext& context, int patientId, int journalTypeId)
{
    // The warning's DataRowID is answered under the name WarningId, the field name this call's
    // clients get.
    return CurrentWarnings(context, patientId, journalTypeId,
                           {.fields = {IntegerField("WarningId"), TextField("Category", 1), TextField("Text", 200),
                                       MemoField("Comment")},
                            .warningFieldOf = {{QStringLiteral("WarningId"), QStringLiteral("DataRowID")}},
                            .fixed = {{QStringLiteral("Category"), QString()}}});
}

QCborArray GetPatientAttentions(CallContext& context, int patientId, int journalTypeId)
{
    // The bindings are an argument of Rows, so the access check inside PatientInCasebook is done
    // before the statement is prepared or run.
    return Rows(context,
                QStringLiteral("SELECT text AS Text, atc_code AS ATCCode, atc_code_desc AS ATCCodeDesc, "
                               "comment AS Comment, category AS Category FROM patient_attentions "
                               "WHERE patient_id = :patient AND journal_type_id = :type ORDER BY attention_id"),
                {TextField("Text", 40), TextField("ATCCode", 8), TextField("ATCCodeDesc", 100), MemoField("Comment"),
                 TextField("Category", 1)},
                PatientInCasebook(context, patientId, journalTypeId));
}

QCborArray GetSchoolAttendance(CallContext& context, int patientId)
{
    return Rows(context,
                QStringLiteral("SELECT start_date AS StartDate, end_date AS EndDate, class_id AS ClassId, "
                               "class_name AS ClassName FROM school_attendance WHERE patient_id = :id "
                               "ORDER BY start_date"),
                {DateTimeField("StartDate"), DateTimeField("EndDate"), IntegerField("ClassId"), TextField("ClassName", 100)},
                {{QStringLiteral("id"), patientId}});
}

QCborArray GetTemplate(CallContext& context, const QString& templateGuid, const QString& templateName)
{
    // Text that does not parse gives a null QUuid, and so does the GUID made of zeros alone; both
    // are refused here, before the database is asked.
    const QUuid guid(templateGuid);
    if (guid.isNull())
        throw FacadeProtocolError(QStringLiteral("Facade argument 0 must be a GUID"));
    // The parsed GUID is written back in one form, lower case with braces, whatever form the
    // client sent. That is 36 characters plus 2 braces, the 38 that the TemplateGuid column holds.
    // The lookup compares texts, so a row is found by this form.
    return TableRows(context, ReportTemplatesTable(), QStringLiteral("WHERE TemplateGuid = :guid AND TemplateName = :name"),
                     {{QStringLiteral("guid"), guid.toString(QUuid::WithBraces)}, {QStringLiteral("name"), templateName}});
}

QCborArray NewTemplate(CallContext& context)
{
    return TableRows(context, ReportTemplatesTable(), QStringLiteral("WHERE 1 = 0"), {});
}

QCborArray SaveTemplate(CallContext& context, std::unique_ptr<DataSet> templates)
{
    // The row count is dropped, as this call answers an empty array.
    SaveDelta(context, ReportTemplatesTable(), *templates);
    return {};
}

QCborArray LogPrintout(CallContext& context, int unitId, const QString& reportItemName, const QString& reportName, int patientId,
                       int journalTypeId)
{
    // The numbers 1 and 2 are the positions of the arguments counted from 0, where unitId is 0.
    // Length and membership checks come before the insert, so a refused call leaves no log row.
    RequireArgLength(reportItemName, 1, kMaxReportItemLength);
    RequireArgLength(reportName, 2, kMaxReportNameLength);
    RequireUnitMember(context, unitId);
    // The user comes from the session and not from an argument, so a client cannot log a printout
    // under another user. The patient and journal type columns take no null and have no foreign
    // key, so a negative id is stored as 0: patient -1 becomes 0, patient 12 stays 12.
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO printout_log (user_id, unit_id, report_item, report_name, "
                                          "patient_id, journal_type_id, printed_at) "
                                          "VALUES (:user, :unit, :item, :name, :patient, :type, :at)"))
        .Bind(QStringLiteral("user"), context.CurrentSession().userId)
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("item"), reportItemName)
        .Bind(QStringLiteral("name"), reportName)
        .Bind(QStringLiteral("patient"), std::max(patientId, 0))
        .Bind(QStringLiteral("type"), std::max(journalTypeId, 0))
        .Bind(QStringLiteral("at"), Now())
        .Exec();
    return {};
}

// The code terms of a scope, and the codes of one person, patient, unit or address in it.
void RegisterCodeTable(Dispatcher& dispatcher, const FacadeOp<FacadeDataSet()>& codeTerms,
                       const FacadeOp<FacadeDataSet(int ownerId)>& codes, const QString& scope)
{
    // The scope is captured by value because the handler lives on after this function returns,
    // when the referenced parameter may be gone.
    dispatcher.Register(codeTerms, FacadeCaller::AnyUser, [scope](CallContext& context) {
        return Rows(context,
                    QStringLiteral("SELECT c.term_id AS TermId, t.term_name AS TermName FROM report_code_terms c "
                                   "JOIN terms t ON t.term_id = c.term_id WHERE c.scope = :scope ORDER BY c.term_id"),
                    {IntegerField("TermId"), TextField("TermName", 200)}, {{QStringLiteral("scope"), scope}});
    });
    dispatcher.Register(codes, FacadeCaller::AnyUser, [scope](CallContext& context, int ownerId) {
        // An owner id has meaning only within its scope: person 5 and unit 5 are different owners,
        // so leaving the scope out of the condition would mix their codes.
        return Rows(context,
                    QStringLiteral("SELECT term_id AS TermId, code AS Code FROM report_code_values "
                                   "WHERE scope = :scope AND owner_id = :id ORDER BY term_id"),
                    {IntegerField("TermId"), TextField("Code", 50)},
                    {{QStringLiteral("scope"), scope}, {QStringLiteral("id"), ownerId}});
    });
}

} // namespace

void RegisterReportFacade(Dispatcher& dispatcher)
{
    namespace facade = ReportFacade;
    // The qualified name is the call's description and the plain name is the handler in this file,
    // though both are spelled alike.
    dispatcher.Register(facade::GetPerson, FacadeCaller::AnyUser, GetPerson);
    dispatcher.Register(facade::GetPatient, FacadeCaller::AnyUser, GetPatient);
    dispatcher.Register(facade::GetReportItem, FacadeCaller::AnyUser, GetReportItem);
    dispatcher.Register(facade::GetReportDefinition, FacadeCaller::AnyUser, GetReportDefinition);
    dispatcher.Register(facade::GetReportDefinitions, FacadeCaller::AnyUser, GetReportDefinitions);
    // The level asked for here is checked once more by SaveDelta, so the two must be changed
    // together.
    dispatcher.Register(facade::SaveReportDefinitions, FacadeCaller::SystemAdministrator, SaveReportDefinitions);
    dispatcher.Register(facade::NewReportDefinition, FacadeCaller::AnyUser, NewReportDefinition);
    dispatcher.Register(facade::GetUnit, FacadeCaller::AnyUser, GetUnit);
    dispatcher.Register(facade::NewDocForm, FacadeCaller::AnyUser, NewDocForm);
    dispatcher.Register(facade::GetDocForm, FacadeCaller::AnyUser, GetDocForm);
    dispatcher.Register(facade::GetDocForms, FacadeCaller::AnyUser, GetDocForms);
    dispatcher.Register(facade::SaveDocForms, FacadeCaller::SystemAdministrator, SaveDocForms);
    dispatcher.Register(facade::GetPatientAddresses, FacadeCaller::AnyUser, GetPatientAddresses);
    // This level goes with the calls that depend on a unit or on the unit's access to a journal
    // type; their handlers still check the particular id.
    dispatcher.Register(facade::GetPatientWarnings, FacadeCaller::UnitData, GetPatientWarnings);
    dispatcher.Register(facade::GetTemplate, FacadeCaller::AnyUser, GetTemplate);
    dispatcher.Register(facade::NewTemplate, FacadeCaller::AnyUser, NewTemplate);
    dispatcher.Register(facade::SaveTemplate, FacadeCaller::SystemAdministrator, SaveTemplate);
    dispatcher.Register(facade::GetPatientAttentions, FacadeCaller::UnitData, GetPatientAttentions);
    dispatcher.Register(facade::GetSchoolAttendance, FacadeCaller::AnyUser, GetSchoolAttendance);
    dispatcher.Register(facade::LogPrintout, FacadeCaller::UnitData, LogPrintout);
    // These four texts are stored in the scope columns, which hold 10 characters. Changing one
    // would leave its existing terms and codes unfound.
    RegisterCodeTable(dispatcher, facade::GetPersonCodeTerms, facade::GetPersonCodes, QStringLiteral("person"));
    RegisterCodeTable(dispatcher, facade::GetPatientCodeTerms, facade::GetPatientCodes, QStringLiteral("patient"));
    RegisterCodeTable(dispatcher, facade::GetUnitCodeTerms, facade::GetUnitCodes, QStringLiteral("unit"));
    RegisterCodeTable(dispatcher, facade::GetAddressCodeTerms, facade::GetAddressCodes, QStringLiteral("address"));
}

} // namespace qor
