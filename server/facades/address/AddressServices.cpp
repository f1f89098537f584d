/*
 * Answers two calls that tell a client how to reach the address download service: the ticket of
 * the user's unit, and the service's URL with the sender's EID. Both build a small data set of
 * text columns in memory and fill it with one row at most. What is not set up gives an empty data
 * set with its columns, not an error. The migration here creates the table the tickets are read
 * from.
 */
#include "AddressServices.h"

#include "AddressSchema.h"
#include "AddressServiceFacades.h"
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "ServerSettings.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// The order of the names fixes the column indexes that AppendRow fills.
FacadeDataSet Rows(std::initializer_list<const char*> names)
{
    auto rows = std::make_unique<DataSet>();
    for (const char* name : names)
        rows->AddFieldDef({QLatin1String(name), FieldType::String});
    return rows;
}

// Values go in by position, so they must follow the order of the names given to Rows and not
// outnumber them.
void AppendRow(DataSet& rows, const QStringList& values)
{
    rows.Append();
    for (int i = 0; i < values.size(); ++i)
        rows.FieldByIndex(i).SetAsString(values[i]);
    rows.Post();
}

FacadeDataSet GetAuthentTickets(CallContext& context)
{
    FacadeDataSet rows = Rows({"EAN", "AuthentTicket"});
    // The inner join needs both a ticket and an address row for the unit; with either missing
    // there is no row.
    SqlQuery query(context.Db(), QStringLiteral("SELECT a.eid, t.ticket FROM unit_authent_tickets t "
                                                "JOIN unit_addresses a ON a.unit_id = t.unit_id WHERE t.unit_id = :unit"));
    // The unit comes from the session, not from the caller, so a client gets the ticket of the
    // unit it is logged in to.
    query.Bind(QStringLiteral("unit"), context.CurrentSession().unitId).Exec();
    if (query.Next())
        AppendRow(*rows, {query.Value(0).toString(), query.Value(1).toString()});
    rows->AcceptChanges();
    return rows;
}

FacadeDataSet GetServices(CallContext& context)
{
    FacadeDataSet rows = Rows({"GantuService", "URL", "SenderEID"});
    const QString url = ServiceUrlSetting(context.Db(), QString(kAddressDownloadUrlSetting),
                                          QString(kAddressDownloadPlainHttpSetting));
    // Without a usable URL the service is left out altogether, rather than listed with an empty
    // address.
    if (!url.isEmpty())
        AppendRow(*rows, {AdminGantuFacade::kAddressDownloadService, url,
                          ServerSetting(context.Db(), QString(kAddressServiceEidSetting)).trimmed()});
    rows->AcceptChanges();
    return rows;
}

} // namespace

Migration AddressServiceMigration()
{
    // Follows number 1 in AddressMigrations under the same area name. unit_id is the primary key,
    // so a unit has one ticket at most.
    return {QString(kAddressSchemaArea), 2, QStringLiteral("the units' tickets for the address download service"),
            {QStringLiteral("CREATE TABLE unit_authent_tickets (unit_id INTEGER PRIMARY KEY REFERENCES units (unit_id), "
                            "ticket TEXT NOT NULL)")},
            {}};
}

void RegisterAddressServiceFacades(Dispatcher& dispatcher)
{
    dispatcher.Register(AdminOrvexFacade::GetAuthentTickets, GetAuthentTickets);
    dispatcher.Register(AdminGantuFacade::GetServices, GetServices);
}

} // namespace qor
