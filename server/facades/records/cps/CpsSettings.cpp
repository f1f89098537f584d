/*
 * Reads and replaces the single row of portal settings, while the portal's address is kept in a
 * server setting outside the table. Tickets are sealed before they are stored and go out as a
 * placeholder; a placeholder that comes back in a save means the stored ticket is kept. Reading
 * and saving both follow the order of kStoredFields. A save prepares and checks all values first,
 * and only then deletes the old row, inserts the new one and sets the address.
 */
#include "CpsSettings.h"

#include "CPSFacade.h"
#include "CallContext.h"
#include "CpsPortal.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "SecretSeal.h"
#include "ServerSettings.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminCPSFacade;

constexpr int kIdSize = 100;
constexpr int kUrlSize = 500;

// A field of the settings row and the column that keeps it; the URL lives in the portal's setting.
// The tickets are stored sealed and answered as the placeholder only.
struct TCpsField {
    const char* field;
    const char* column;
    // The greatest length in characters; 0 turns the length check off, as for the tickets, whose
    // columns are TEXT.
    int size;
    bool secret = false;
};

// The order must match the SELECT in GetCPSInfo and the placeholders p0 to p4 in StoreRow, since
// both go by position. Reordering the entries here alone would put values into the wrong columns.
const TCpsField kStoredFields[] = {
    {"HCOID", "hco_id", kIdSize},         {"CPSTicket", "cps_ticket", 0, true},
    {"CPSID", "cps_id", kIdSize},         {"PatientAdmURL", "patient_adm_url", kUrlSize},
    {"HCOTicket", "hco_ticket", 0, true},
};

// Null and empty text both come out as null.
QVariant Nullable(const QVariant& value)
{
    return value.toString().isEmpty() ? QVariant() : value;
}

FacadeDataSet GetCPSInfo(CallContext& context)
{
    auto rows = std::make_unique<DataSet>();
    for (const auto& [name, size] :
         {std::pair{"HCOID", kIdSize}, std::pair{"CPSTicket", 0}, std::pair{"URL", kUrlSize}, std::pair{"CPSID", kIdSize},
          std::pair{"PatientAdmURL", kUrlSize}, std::pair{"HCOTicket", 0}})
        rows->AddFieldDef(TextField(QLatin1String(name), size));
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT hco_id, cps_ticket, cps_id, patient_adm_url, hco_ticket FROM cps_settings"));
    // Without a settings row the answer is empty, and the portal's address is not given either.
    if (query.Exec().Next()) {
        rows->Append();
        for (int i = 0; i < int(std::size(kStoredFields)); ++i) {
            // A missing ticket stays null and does not become the placeholder, so the client can
            // tell whether one is stored.
            const QVariant value = Nullable(query.Value(i));
            rows->FieldByName(QLatin1String(kStoredFields[i].field))
                .SetValue(kStoredFields[i].secret && value.isValid() ? QVariant(facade::kTicketPlaceholder) : value);
        }
        rows->FieldByName(QStringLiteral("URL")).SetValue(Nullable(ServerSetting(context.Db(), QString(kCpsPortalUrlSetting))));
        rows->Post();
    }
    rows->AcceptChanges();
    return rows;
}

QVariant StoredSecret(Database& database, const char* column)
{
    // A column name cannot be bound as a parameter, so it is put into the SQL text; it comes from
    // kStoredFields and not from the request.
    return SqlQuery(database, QStringLiteral("SELECT %1 FROM cps_settings").arg(QLatin1String(column))).ExecScalar();
}

// An address of the settings: empty, or one the server may reach.
QString CheckedAddress(Database& database, const QVariant& value)
{
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    // Plain http is allowed only when the setting reads exactly "True" after trimming; "true" or
    // "1" leaves it off.
    const bool plainHttp = ServerSetting(database, QString(kCpsPortalPlainHttpSetting)).trimmed() == QLatin1String("True");
    if (UsableServiceUrl(text, plainHttp).isEmpty())
        throw FacadeError(facade::kCpsAddressNotUsableCode);
    return text;
}

void StoreRow(Database& database, const DataSet& delta, const DeltaRow& row)
{
    QVariantList values;
    for (const TCpsField& field : kStoredFields) {
        QVariant value = DeltaCell(delta, row, QLatin1String(field.field));
        // The placeholder has to be recognised before sealing; otherwise the placeholder text
        // itself would be sealed and replace the real ticket.
        if (field.secret && value.toString() == facade::kTicketPlaceholder)
            value = StoredSecret(database, field.column);
        else if (field.secret)
            value = SealSecret(value.toString());
        else if (QLatin1String(field.field) == QLatin1String("PatientAdmURL"))
            value = CheckedAddress(database, value);
        // Measured after the address was trimmed. A CPSID of 100 characters passes and one of 101
        // is refused.
        if (field.size > 0 && value.toString().size() > field.size)
            throw FacadeError(facade::kCpsTextTooLongCode);
        // The organisation id is kept as the empty text, the others as null.
        values << (QLatin1String(field.field) == QLatin1String("HCOID") ? QVariant(value.toString()) : Nullable(value));
    }
    // This check stands before the first write, so a refused address leaves the stored row and the
    // setting as they were.
    const QString url = CheckedAddress(database, DeltaCell(delta, row, QStringLiteral("URL")));
    if (url.size() > kUrlSize)
        throw FacadeError(facade::kCpsTextTooLongCode);
    // Replacing the row lets the first save and later ones take the same path, and the table
    // allows no settings_id but 1. The kept tickets must have been read by now, because this
    // removes them.
    SqlQuery(database, QStringLiteral("DELETE FROM cps_settings")).Exec();
    SqlQuery insert(database, QStringLiteral("INSERT INTO cps_settings (settings_id, hco_id, cps_ticket, cps_id, "
                                             "patient_adm_url, hco_ticket) VALUES (1, :p0, :p1, :p2, :p3, :p4)"));
    for (int i = 0; i < int(values.size()); ++i)
        insert.Bind(QStringLiteral("p%1").arg(i), values[i]);
    insert.Exec();
    // An empty address is stored as well, which turns the portal off.
    SetServerSetting(database, QString(kCpsPortalUrlSetting), url);
}

void UpdateCPSInfo(CallContext& context, const FacadeDataSet& delta)
{
    // Each row that is not deleted replaces the whole settings, so with several rows the last one
    // stands. A deleted row clears both the table and the address.
    for (const DeltaRow& row : delta->DeltaRows()) {
        if (row.status != RowStatus::Deleted) {
            StoreRow(context.Db(), *delta, row);
            continue;
        }
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM cps_settings")).Exec();
        SetServerSetting(context.Db(), QString(kCpsPortalUrlSetting), QString());
    }
}

} // namespace

QList<Migration> CpsMigrations()
{
    return {{QStringLiteral("cps"),
             1,
             QStringLiteral("the patient-overview portal's settings"),
             {QStringLiteral("CREATE TABLE cps_settings (settings_id INTEGER PRIMARY KEY CHECK (settings_id = 1), "
                             "hco_id VARCHAR(100) NOT NULL DEFAULT '', cps_ticket TEXT, cps_id VARCHAR(100), "
                             "patient_adm_url VARCHAR(500), hco_ticket TEXT)")},
             {}},
            {QStringLiteral("cps"), 2, QStringLiteral("the portal's tickets sealed"), {}, [](Database& database) {
                 // This step runs code instead of SQL, to seal tickets that were stored while only
                 // version 1 was in place. On a new database the table is still empty and nothing
                 // changes.
                 SealClearSecrets(database, QStringLiteral("cps_settings"), QStringLiteral("settings_id"),
                                  {QStringLiteral("cps_ticket"), QStringLiteral("hco_ticket")});
             }}};
}

void RegisterAdminCpsFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetCPSInfo, FacadeCaller::Administrator, GetCPSInfo);
    dispatcher.Register(facade::UpdateCPSInfo, FacadeCaller::SystemAdministrator, UpdateCPSInfo);
}

} // namespace qor
