/*
 * Serves and changes the drug-database services' address lists, which are kept as server settings,
 * one setting per type. GetServerUrls turns a setting into a one-row data set, and
 * UpdateServerUrls checks each changed row and writes it back. Both find the setting through
 * ListSetting, as does the migration that carries the lists over from their former table. Lines
 * are stored with "\n" and handed out with "\r\n".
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
#include "Rights.h"
#include "ServerSettings.h"
#include "SqlQuery.h"
#include "StoredLimits.h"
#include "StrUtils.h"

namespace qor {

namespace {

namespace facade = AdminSILFacade;

const QString kTypeID = QStringLiteral("TypeID");
const QString kURLList = QStringLiteral("URLList");
const auto kConsoleLineBreak = QStringLiteral("\r\n");
// The client's source name of the Danish drug spreadsheet, alone or followed by "//" and a path.
const auto kSpreadsheetSource = QStringLiteral("VEX.xls");

// ListSetting takes whatever is not kSILType for the Danish type, so a type sent by a client must
// pass here first, or an unknown one would reach the Danish list.
int CheckedType(const QVariant& value)
{
    const int type = value.toInt();
    if (type != facade::kSILType && type != facade::kVEXType)
        throw FacadeError(facade::kUnknownDrugDatabaseTypeCode);
    return type;
}

// The server setting the clients read the type's list from.
QString ListSetting(int type)
{
    return QString(type == facade::kSILType ? kDrugDatabaseURLsSetting : kDkDrugSourceURLsSetting);
}

FacadeDataSet GetServerUrls(CallContext& context, int typeId)
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef(MemoField(kURLList));
    rows->AddFieldDef(IntegerField(kTypeID));
    // An unknown type is answered like a type without a list, with an empty set; only a save
    // refuses it.
    const bool known = typeId == facade::kSILType || typeId == facade::kVEXType;
    const QString list = known ? ServerSetting(context.Db(), ListSetting(typeId)) : QString();
    if (!list.isEmpty()) {
        rows->Append();
        rows->FieldByName(kURLList).SetAsString(TextLines(list).join(kConsoleLineBreak));
        rows->FieldByName(kTypeID).SetAsInteger(typeId);
        rows->Post();
        // The row now counts as unchanged, so a client's later edit or deletion arrives as such
        // and not as an insert.
        rows->AcceptChanges();
        rows->First();
    }
    return rows;
}

// What follows the name decides: "vex.xls//srv/drugs/VEX.xls" passes, while "VEX.xlsx" fails
// because "x" follows in place of "//".
bool IsSpreadsheetSource(const QString& line)
{
    return line.startsWith(kSpreadsheetSource, Qt::CaseInsensitive) &&
           (line.size() == kSpreadsheetSource.size() || line.mid(kSpreadsheetSource.size(), 2) == QLatin1String("//"));
}

// At least one line, every line an address the clients may reach; a Danish list may name the
// drug spreadsheet too.
void RequireUsableLines(Database& database, int type, const QStringList& lines)
{
    if (lines.isEmpty())
        throw FacadeError(facade::kServerUrlNotUsableCode);
    // Anything but "True", a missing setting included, keeps plain http refused.
    const bool plainHttp = ServerSetting(database, QString(kDrugDatabasePlainHttpSetting)).trimmed() == QLatin1String("True");
    for (const QString& line : lines) {
        // A file name is no address and would fail the check below.
        if (type == facade::kVEXType && IsSpreadsheetSource(line.trimmed()))
            continue;
        if (UsableServiceUrl(line, plainHttp).isEmpty())
            throw FacadeError(facade::kServerUrlNotUsableCode);
    }
}

void UpdateServerUrls(CallContext& context, const FacadeDataSet& delta)
{
    for (const DeltaRow& row : delta->DeltaRows()) {
        // A deleted row has its type among the former values.
        const int type = CheckedType(DeltaCell(*delta, row, kTypeID, row.status == RowStatus::Deleted));
        // An edited row may not change its type: a row read as one type's list would otherwise
        // overwrite the other's.
        if (row.status == RowStatus::Modified && DeltaCell(*delta, row, kTypeID, true).toInt() != type)
            throw FacadeError(facade::kUnknownDrugDatabaseTypeCode);
        if (row.status == RowStatus::Deleted) {
            // An empty setting stands for no list, and GetServerUrls then returns no row.
            SetServerSetting(context.Db(), ListSetting(type), QString());
            continue;
        }
        const QString list = DeltaCell(*delta, row, kURLList).toString();
        RequireStoredWithinLimits({list});
        const QStringList lines = TextLines(list);
        RequireUsableLines(context.Db(), type, lines);
        // Inserted and modified rows both end here, replacing the whole list in the order given.
        SetServerSetting(context.Db(), ListSetting(type), lines.join(u'\n'));
    }
}

// The lists the console kept apart from the clients' settings become those settings where the
// installation has set none.
void MoveListsIntoSettings(Database& database)
{
    SqlQuery lists(database, QStringLiteral("SELECT type_id, url_list FROM drug_db_server_urls WHERE type_id IN (1, 2)"));
    lists.Exec();
    // The rows are collected first, so that settings are not read and written while the query is
    // still being stepped through.
    QList<std::pair<int, QString>> kept;
    while (lists.Next())
        kept.append({lists.Value(0).toInt(), lists.Value(1).toString()});
    // A setting the installation has filled wins, and the table's list for that type is dropped
    // with the table.
    for (const auto& [type, list] : kept)
        if (ServerSetting(database, ListSetting(type)).trimmed().isEmpty())
            SetServerSetting(database, ListSetting(type), TextLines(list).join(u'\n'));
    SqlQuery(database, QStringLiteral("DROP TABLE drug_db_server_urls")).Exec();
}

} // namespace

QList<Migration> AdminSILMigrations()
{
    // A new database runs both steps: the table is created, found empty and dropped again.
    return {{QStringLiteral("adminsil"),
             1,
             QStringLiteral("the drug-database services' server address lists"),
             {QStringLiteral("CREATE TABLE drug_db_server_urls (type_id INTEGER PRIMARY KEY, url_list TEXT NOT NULL)")},
             {}},
            {QStringLiteral("adminsil"),
             2,
             QStringLiteral("the address lists kept in the settings the clients read"),
             {},
             MoveListsIntoSettings}};
}

void RegisterAdminSILFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetServerUrls, FacadeCaller::Administrator, GetServerUrls);
    dispatcher.Register(facade::UpdateServerUrls, FacadeCaller::SystemAdministrator, UpdateServerUrls);
    // The ATC code register's refresh reads the same lists.
    dispatcher.Register(AdminATCCodeFacade::GetSILSettings, FacadeCaller::Administrator, GetServerUrls);
}

} // namespace qor
