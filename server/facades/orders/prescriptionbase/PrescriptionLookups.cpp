/*
 * Answers read-only look-ups as data sets in the layouts of PrescSVFacade. Receivers and attention
 * signals come from SQL whose column aliases are the layout's field names, warnings are mapped
 * from the shared current-warnings query, and the drug server list is one row made of two server
 * settings. A change to a layout therefore has to be followed by the query or the value list that
 * fills it.
 */
#include "PrescriptionLookups.h"

#include "CallContext.h"
#include "CurrentWarnings.h"
#include "LayoutRows.h"
#include "PrescSVFacade.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "ServerSettings.h"
#include "SqlQuery.h"

namespace qor::PrescriptionLookups {

namespace {

using namespace PrescSVFacade;
using namespace PrescSVFacade::Fields;

// The casebook's warnings or attention signals: the table and its id column are the code's.
FacadeDataSet CasebookSignals(CallContext& context, const QString& table, const QString& idColumn, const QList<FieldDef>& fields,
                              int patientId, int journalTypeId)
{
    // Checked before the query is built, so a caller without read access gets no rows.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // Table and column names cannot be bound, so they are put into the text, while patient and
    // journal type are bound. The id column is answered under the name of the layout's first
    // field, so fields must begin with the id: for attentions, attention_id is selected under the
    // first name of AttentionFields().
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %2 AS %3, text AS Text, atc_code AS ATCCode, atc_code_desc AS ATCCodeDesc, "
                                  "comment AS Comment, category AS Category, cancel_data_row_id AS CancelDataRowID "
                                  "FROM %1 WHERE patient_id = :patient AND journal_type_id = :type ORDER BY %2")
                       .arg(table, idColumn, fields.first().name));
    query.Bind(QStringLiteral("patient"), patientId).Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, fields);
}

} // namespace

FacadeDataSet MessageReceivers(CallContext& context, const QString& messageType)
{
    // Inner joins drop an address not linked to the type and a link whose type is not in
    // msg_types. Addresses of the same name are ordered by id, which keeps the list stable between
    // calls.
    SqlQuery query(context.Db(), QStringLiteral("SELECT a.address_id AS AddressID, a.name AS Name, a.eid AS EID "
                                                "FROM addresses a JOIN address_message_types m ON m.address_id = a.address_id "
                                                "JOIN msg_types t ON t.msg_type = m.msg_type "
                                                "WHERE m.msg_type = :type AND t.active = :yes AND a.active = :yes "
                                                "ORDER BY a.name, a.address_id"));
    query.Bind(QStringLiteral("type"), messageType).Bind(QStringLiteral("yes"), true);
    return ExecToDataSet(query, ReceiverFields());
}

// The warning rows keep no category; a current warning is in force (CancelDataRowID 0).
FacadeDataSet PatientWarnings(CallContext& context, int patientId, int journalTypeId)
{
    // The WarningID field is filled from the warning's DataRowID; the two fixed fields get the
    // same value in each row.
    return CurrentWarnings(context, patientId, journalTypeId,
                           {.fields = WarningFields(),
                            .warningFieldOf = {{kWarningID, QStringLiteral("DataRowID")}},
                            .fixed = {{kCancelDataRowID, 0}, {kCategory, QString()}}});
}

FacadeDataSet PatientAttentions(CallContext& context, int patientId, int journalTypeId)
{
    return CasebookSignals(context, QStringLiteral("patient_attentions"), QStringLiteral("attention_id"), AttentionFields(),
                           patientId, journalTypeId);
}

FacadeDataSet DrugServerList(CallContext& context, const QString& urlsSetting, const QString& randomizeSetting)
{
    // The two values must stand in the order of ServerListFields(). Only the exact text 1 turns
    // random order on; a setting of "true" or a missing one gives false.
    return LayoutRowsToDataSet(ServerListFields(), {{ServerSetting(context.Db(), urlsSetting),
                                                     ServerSetting(context.Db(), randomizeSetting) == QLatin1StringView("1")}});
}

} // namespace qor::PrescriptionLookups
