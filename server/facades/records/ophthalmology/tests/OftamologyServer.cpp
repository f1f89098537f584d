/*
 * Sets up the ophthalmology server for tests and gives them short ways to store examinations and
 * terms. Examinations go through the engine's own operations in the session of the signed-in user,
 * as a client would save them. Terms are written by SQL.
 */
#include "OftamologyServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DiagnoseServer.h"
#include "FacadeProxy.h"
#include "Oftamologies.h"
#include "OftamologyFacade.h"
#include "SqlQuery.h"

namespace qor::test {

using namespace OftamologyFacade;

QList<Migration> OftamologyServer::Migrations() const
{
    // The term tables are left out here, so a test that uses the lists adds their migrations
    // itself.
    return CoreMigrations() + DataRowHeadMigrations() + OftamologyEngine().TableMigrations() + DiagnoseTables();
}

void OftamologyServer::RegisterFacades(Dispatcher& dispatcher) const
{
    OftamologyEngine().Register(dispatcher);
    RegisterOftamologyFacade(dispatcher);
    RegisterDiagnoses(dispatcher);
}

int OftamologyWorld::AddOftamology(const Oftamology& oftamology)
{
    const std::unique_ptr<DataSet> rs = FacadeProxy::Call(Anna(), kRows.NewRecordset);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    rs->FieldByName(QStringLiteral("JournalTypeID"))
        .SetAsInteger(oftamology.journalTypeId ? oftamology.journalTypeId : m_primary);
    // An invalid date leaves the field as the new record has it.
    if (oftamology.dataDate.isValid())
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(oftamology.dataDate);
    // Values are set by field name after the patient, casebook and date, so an entry for one of
    // those fields replaces what was set above.
    for (auto it = oftamology.values.begin(); it != oftamology.values.end(); ++it)
        rs->FieldByName(it.key()).SetValue(it.value());
    rs->Post();
    const std::unique_ptr<DataSet> saved = FacadeProxy::Call(Anna(), kRows.SaveRecordset, *rs);
    // The id is read from the data set that the save returns, not from the one sent.
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

int OftamologyWorld::AddListTerm(int list, const QString& name)
{
    const int termId = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                           .Bind(QStringLiteral("name"), name)
                           .ExecScalar()
                           .toInt();
    // The new term id doubles as the sort order, which puts later terms after earlier ones as the
    // ids grow.
    SqlQuery(Db(), QStringLiteral("INSERT INTO term_list_entries (list_id, term_id, sort_order) VALUES (:list, :term, :term)"))
        .Bind(QStringLiteral("list"), list)
        .Bind(QStringLiteral("term"), termId)
        .Exec();
    return termId;
}

} // namespace qor::test
