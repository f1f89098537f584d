/*
 * Sets up the world the diagnosis tests run in: table migrations, registered operations, demo
 * registers and a helper that saves a diagnosis. The migrations and registrations are also free
 * functions, so that other test servers can add them to their own. SaveNewDiagnose goes the way of
 * a client: it fetches the record sets for a new diagnosis, fills them in and sends them back
 * through the facade. The world's look-ups by code and name spare the tests from fixed ids.
 */
#include "DiagnoseServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DiagnoseDemoData.h"
#include "DiagnoseFacadeOperations.h"
#include "DiagnoseRows.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"

namespace qor::test {

using namespace DiagnoseFacade;

QList<Migration> DiagnoseTables()
{
    return DiagnoseEngine().TableMigrations() + DiagnoseMigrations();
}

void RegisterDiagnoses(Dispatcher& dispatcher)
{
    DiagnoseEngine().Register(dispatcher);
    RegisterDiagnoseFacade(dispatcher);
}

QList<Migration> DiagnoseServer::Migrations() const
{
    // The diagnosis tables come last, after the core tables and the data-row heads.
    return CoreMigrations() + DataRowHeadMigrations() + DiagnoseTables();
}

void DiagnoseServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterDiagnoses(dispatcher);
}

int SaveNewDiagnose(const FacadeSession& session, const NewDiagnose& diagnose)
{
    // The answered sets bring their fields with them, so rows are appended by field name and each
    // is closed with Post.
    auto [row, complements] = FacadeProxy::Call(session, GetNewDiagnose);
    row->Append();
    row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(diagnose.patientId);
    row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(diagnose.journalTypeId);
    // Optional values are set only when given; otherwise the field keeps what Append left in it.
    if (diagnose.dataDate.isValid())
        row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(diagnose.dataDate);
    row->FieldByName(Fields::kCode).SetAsString(diagnose.code);
    row->FieldByName(Fields::kName).SetAsString(diagnose.name);
    if (diagnose.diaItemId > 0)
        row->FieldByName(Fields::kDiaItemId).SetAsInteger(diagnose.diaItemId);
    row->FieldByName(Fields::kChronicDia).SetAsBoolean(diagnose.chronic);
    row->FieldByName(Fields::kChronicYear).SetAsString(diagnose.chronicYear);
    row->FieldByName(Fields::kMainDia).SetAsBoolean(diagnose.main);
    row->FieldByName(Fields::kSecDia).SetAsBoolean(diagnose.secondary);
    if (diagnose.diaListId > 0)
        row->FieldByName(Fields::kDiaListId).SetAsInteger(diagnose.diaListId);
    // The signer is sent as the fixed value 1, whoever the session's user is.
    if (diagnose.sign)
        row->FieldByName(QStringLiteral("SignedBy")).SetAsInteger(1);
    row->Post();
    for (qsizetype i = 0; i < diagnose.complements.size(); ++i) {
        const QString& name = diagnose.complements[i];
        complements->Append();
        // Codes pair with names by index. With one code and two names, the second complement is
        // coded with the first three letters of its name.
        complements->FieldByName(Fields::kCode)
            .SetAsString(i < diagnose.complementCodes.size() ? diagnose.complementCodes[i] : name.left(3));
        complements->FieldByName(Fields::kName).SetAsString(name);
        complements->Post();
    }
    const FacadeDataSet saved = FacadeProxy::Call(session, SaveDiagnose, *row, *complements);
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

void DiagnoseWorld::SetUp()
{
    CasebookWorld::SetUp();
    // A skip in the base set-up only returns from that function, so it has to be asked for here
    // before the database is touched.
    if (IsSkipped())
        return;
    AddDiagnoseDemoData(Db());
}

int DiagnoseWorld::ItemId(const QString& code)
{
    // The look-up is tied to the primary register, so the same code in another register cannot be
    // picked up instead.
    return SqlQuery(Db(), QStringLiteral("SELECT dia_item_id FROM diagnose_items WHERE dia_list_id = :list AND code = :code"))
        .Bind(QStringLiteral("list"), PrimaryListId())
        .Bind(QStringLiteral("code"), code)
        .ExecScalar()
        .toInt();
}

int DiagnoseWorld::PrimaryListId()
{
    return SqlQuery(Db(), QStringLiteral("SELECT dia_list_id FROM diagnose_lists WHERE name = 'Primary care diagnoses'"))
        .ExecScalar()
        .toInt();
}

DiagnoseRecordsets DiagnoseWorld::Read(int dataRowId)
{
    return FacadeProxy::Call(Anna(), GetDiagnose, dataRowId);
}

} // namespace qor::test
