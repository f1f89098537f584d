/*
 * Serves the address download service's ticket and the settings of two external services as string
 * tables, and stores changes to those settings. The list in GantuServices ties a service's public
 * name to its setting keys; reading walks that list, while updating looks up one entry by name.
 * Both take and leave the values in the server settings, so no state is held here besides the
 * constant list. Tickets come from unit_authent_tickets, the table that the migration creates.
 */
#include "AddressServices.h"

#include "AddressSchema.h"
#include "AddressServiceFacades.h"
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "Rights.h"
#include "ServerSettings.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// Starts an empty table whose fields are all strings, in the order of the names; AppendRow relies
// on that order.
FacadeDataSet Rows(std::initializer_list<const char*> names)
{
    auto rows = std::make_unique<DataSet>();
    for (const char* name : names)
        rows->AddFieldDef({QLatin1String(name), FieldType::String});
    return rows;
}

// Fills the fields by position, so the values must follow the order given to Rows and may not
// outnumber its fields.
void AppendRow(DataSet& rows, const QStringList& values)
{
    rows.Append();
    for (int i = 0; i < values.size(); ++i)
        rows.FieldByIndex(i).SetAsString(values[i]);
    rows.Post();
}

// The unit comes from the session and not from an argument, so a caller cannot ask for another
// unit's ticket. The inner join needs both a ticket and an address row; a unit that lacks either
// gets an empty table.
FacadeDataSet GetAuthentTickets(CallContext& context)
{
    FacadeDataSet rows = Rows({"EAN", "AuthentTicket"});
    SqlQuery query(context.Db(), QStringLiteral("SELECT a.eid, t.ticket FROM unit_authent_tickets t "
                                                "JOIN unit_addresses a ON a.unit_id = t.unit_id WHERE t.unit_id = :unit"));
    query.Bind(QStringLiteral("unit"), context.ScopeUnitId()).Exec();
    if (query.Next())
        AppendRow(*rows, {query.Value(0).toString(), query.Value(1).toString()});
    // Marks the row as unchanged data, so it does not leave as a newly added one.
    rows->AcceptChanges();
    return rows;
}

// A service and the server settings of its address.
struct TGantuService {
    QString name;
    QLatin1StringView urlSetting;
    QLatin1StringView plainHttpSetting;
};

// A further service needs one more entry here, but the sender EID is tied to the download service
// by name in GetServices and UpdateServices.
const QList<TGantuService>& GantuServices()
{
    static const QList<TGantuService> services = {
        {AdminGantuFacade::kEServicePortalService, kEServicePortalUrlSetting, kEServicePortalPlainHttpSetting},
        {AdminGantuFacade::kAddressDownloadService, kAddressDownloadUrlSetting, kAddressDownloadPlainHttpSetting},
    };
    return services;
}

// The name must match exactly, including case. The reference stays valid because the list is
// static.
const TGantuService& GantuService(const QString& name)
{
    for (const TGantuService& service : GantuServices())
        if (service.name == name)
            return service;
    throw FacadeError(AdminGantuFacade::kUnknownServiceCode);
}

FacadeDataSet GetServices(CallContext& context)
{
    FacadeDataSet rows = Rows({"GantuService", "URL", "SenderEID"});
    for (const TGantuService& service : GantuServices()) {
        const QString url = ServiceUrlSetting(context.Db(), QString(service.urlSetting), QString(service.plainHttpSetting));
        // A service without a usable address is left out altogether instead of being returned with
        // an empty URL.
        if (url.isEmpty())
            continue;
        const bool download = service.name == AdminGantuFacade::kAddressDownloadService;
        AppendRow(*rows, {service.name, url,
                          download ? ServerSetting(context.Db(), QString(kAddressServiceEidSetting)).trimmed() : QString()});
    }
    rows->AcceptChanges();
    return rows;
}

// New and modified rows take the same path, so a new row for a service that is already configured
// overwrites its settings.
void UpdateServices(CallContext& context, const FacadeDataSet& delta)
{
    for (const DeltaRow& row : delta->DeltaRows()) {
        const QString name = DeltaCell(*delta, row, QStringLiteral("GantuService")).toString();
        // The name is the row's key: renaming one service to the other would write the new one and
        // leave the old one's settings in place.
        if (row.status == RowStatus::Modified && DeltaCell(*delta, row, QStringLiteral("GantuService"), true).toString() != name)
            throw FacadeError(AdminGantuFacade::kUnknownServiceCode);
        const TGantuService& service = GantuService(name);
        const bool download = service.name == AdminGantuFacade::kAddressDownloadService;
        if (row.status == RowStatus::Deleted) {
            // Deleting a service empties its settings but leaves the plain http setting as it was.
            SetServerSetting(context.Db(), QString(service.urlSetting), QString());
            if (download)
                SetServerSetting(context.Db(), QString(kAddressServiceEidSetting), QString());
            continue;
        }
        // Only the exact text True permits plain http; "true" or "1" counts as no.
        const bool plainHttp = ServerSetting(context.Db(), QString(service.plainHttpSetting)).trimmed() == QLatin1String("True");
        const QString url = UsableServiceUrl(DeltaCell(*delta, row, QStringLiteral("URL")).toString(), plainHttp);
        // Checked before either setting is written, so a refused address leaves this service's
        // stored values untouched.
        if (url.isEmpty())
            throw FacadeError(AdminGantuFacade::kServiceUrlNotUsableCode);
        SetServerSetting(context.Db(), QString(service.urlSetting), url);
        // A caller that sends no sender keeps the stored one.
        if (download && delta->FindField(QStringLiteral("SenderEID")))
            SetServerSetting(context.Db(), QString(kAddressServiceEidSetting),
                             DeltaCell(*delta, row, QStringLiteral("SenderEID")).toString().trimmed());
    }
}

} // namespace

// Version 2 of the address area; the message client migrations continue with 3 to 5. The primary
// key on unit_id limits a unit to one ticket.
Migration AddressServiceMigration()
{
    return {QString(kAddressSchemaArea),
            2,
            QStringLiteral("the units' tickets for the address download service"),
            {QStringLiteral("CREATE TABLE unit_authent_tickets (unit_id INTEGER PRIMARY KEY REFERENCES units (unit_id), "
                            "ticket TEXT NOT NULL)")},
            {}};
}

// The handlers check no rights themselves, so the caller level given here is what guards each
// operation.
void RegisterAddressServiceFacades(Dispatcher& dispatcher)
{
    dispatcher.Register(AdminOrvexFacade::GetAuthentTickets, FacadeCaller::UnitData, GetAuthentTickets);
    dispatcher.Register(AdminGantuFacade::GetServices, FacadeCaller::AnyUser, GetServices);
    dispatcher.Register(AdminGantuFacade::UpdateServices, FacadeCaller::SystemAdministrator, UpdateServices);
}

} // namespace qor
