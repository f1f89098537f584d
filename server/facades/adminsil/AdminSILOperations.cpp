/*
 * Reads and replaces the server address lists of the drug-database services, one row per service
 * type with its addresses in one text, parted by CRLF. A read returns a data set that the client
 * edits and sends back as a delta; the update checks each delta row and rewrites the stored row of
 * its type. Reading is registered for administrators, changing for system administrators.
 */
#include "AdminSILOperations.h"

#include "AdminATCCodeFacade.h"
#include "AdminSILFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "ServerSettings.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

namespace qor {

namespace {

namespace facade = AdminSILFacade;

const QString kTypeID = QStringLiteral("TypeID");
const QString kURLList = QStringLiteral("URLList");

// The type is not checked here: one without a stored row, known or not, gives an empty data set,
// to which a client appends its first list.
FacadeDataSet GetServerUrls(CallContext& context, int typeId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT url_list AS URLList, type_id AS TypeID FROM drug_db_server_urls "
                                                "WHERE type_id = :type"));
    query.Bind(QStringLiteral("type"), typeId);
    return ExecToDataSet(query, {MemoField(kURLList), IntegerField(kTypeID)});
}

int CheckedType(const QVariant& value)
{
    const int type = value.toInt();
    if (type != facade::kSILType && type != facade::kVEXType)
        throw FacadeError(facade::kUnknownDrugDatabaseTypeCode);
    return type;
}

// Every line an address the clients may reach.
void RequireUsableLines(Database& database, const QString& list)
{
    // Read afresh for each list, so a changed setting counts from the next save on.
    const bool plainHttp = ServerSetting(database, QString(kDrugDatabasePlainHttpSetting)).trimmed() == QLatin1String("True");
    // The split keeps empty parts, so a list that ends in CRLF has an empty last line and is
    // refused for it.
    for (const QString& line : list.split(QStringLiteral("\r\n")))
        if (UsableServiceUrl(line, plainHttp).isEmpty())
            throw FacadeError(facade::kServerUrlNotUsableCode);
}

void UpdateServerUrls(CallContext& context, const FacadeDataSet& delta)
{
    for (const DeltaRow& row : delta->DeltaRows()) {
        // A deleted row carries its values on the old side of the delta, hence the last argument.
        const int type = CheckedType(DeltaCell(*delta, row, kTypeID, row.status == RowStatus::Deleted));
        // A row may not move to another type: the delete below would clear that type's list and
        // leave the row's old one standing.
        if (row.status == RowStatus::Modified && DeltaCell(*delta, row, kTypeID, true).toInt() != type)
            throw FacadeError(facade::kUnknownDrugDatabaseTypeCode);
        // Delete and insert serve new and changed rows alike; a row appended for a type that
        // already has a list replaces it instead of breaking the primary key.
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM drug_db_server_urls WHERE type_id = :type"))
            .Bind(QStringLiteral("type"), type)
            .Exec();
        if (row.status == RowStatus::Deleted)
            continue;
        const QString list = DeltaCell(*delta, row, kURLList).toString();
        RequireStoredWithinLimits({list});
        RequireUsableLines(context.Db(), list);
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO drug_db_server_urls (type_id, url_list) VALUES (:type, :list)"))
            .Bind(QStringLiteral("type"), type)
            .Bind(QStringLiteral("list"), list)
            .Exec();
    }
}

} // namespace

QList<Migration> AdminSILMigrations()
{
    return {{QStringLiteral("adminsil"), 1, QStringLiteral("the drug-database services' server address lists"),
             {QStringLiteral("CREATE TABLE drug_db_server_urls (type_id INTEGER PRIMARY KEY, url_list TEXT NOT NULL)")},
             {}}};
}

void RegisterAdminSILFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetServerUrls, FacadeCaller::Administrator, GetServerUrls);
    dispatcher.Register(facade::UpdateServerUrls, FacadeCaller::SystemAdministrator, UpdateServerUrls);
    // The ATC code register's refresh reads the same lists.
    dispatcher.Register(AdminATCCodeFacade::GetSILSettings, FacadeCaller::Administrator, GetServerUrls);
}

} // namespace qor
