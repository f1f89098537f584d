/*
 * Sets up the schema and the facade calls for tests of warnings, and gives those tests a short way
 * to create one. A warning is made with the same NewRecordset and SaveRecordset calls a client
 * would use, so it passes through the facade instead of being inserted with SQL.
 */
#include "WarningServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "WarningFacade.h"
#include "WarningFacadeOperations.h"
#include "WarningRows.h"

namespace qor::test {

using namespace WarningFacade;

QList<Migration> WarningServer::Migrations() const
{
    // The order counts: core tables and data row heads come first, the warning table next, and the
    // migrations that end with dropping the old table last.
    return CoreMigrations() + DataRowHeadMigrations() + WarningEngine().TableMigrations() + WarningMigrations();
}

void WarningServer::RegisterFacades(Dispatcher& dispatcher) const
{
    WarningEngine().Register(dispatcher);
    RegisterWarningFacade(dispatcher);
}

std::unique_ptr<DataSet> WarningWorld::AddWarning(const Warning& warning)
{
    std::unique_ptr<DataSet> rs = FacadeProxy::Call(Anna(), kRows.NewRecordset);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    // Without a date in the test's warning the field stays as the new row has it.
    if (warning.dataDate.isValid())
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(warning.dataDate);
    rs->FieldByName(Fields::kText).SetAsString(warning.text);
    rs->FieldByName(Fields::kATCCode).SetAsString(warning.atcCode);
    rs->FieldByName(Fields::kComment).SetAsString(warning.comment);
    rs->Post();
    std::unique_ptr<DataSet> saved = FacadeProxy::Call(Anna(), kRows.SaveRecordset, *rs);
    saved->First();
    return saved;
}

int WarningWorld::AddWarningId(const Warning& warning)
{
    // The temporary data set lives until the end of this statement, so the id is read before it is
    // destroyed.
    return AddWarning(warning)->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test
