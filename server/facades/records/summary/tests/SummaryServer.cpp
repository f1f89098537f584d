/*
 * Sets up the server side of the summary tests and saves summaries as a client does, through the
 * engine's recordset operations.
 */
#include "SummaryServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "Summaries.h"
#include "SummaryFacade.h"

namespace qor::test {

using namespace SummaryFacade;

QList<Migration> SummaryServer::Migrations() const
{
    return CoreMigrations() + DataRowHeadMigrations() + SummaryEngine().TableMigrations();
}

void SummaryServer::RegisterFacades(Dispatcher& dispatcher) const
{
    // Both are needed: the engine brings the kRows operations that AddSummary calls, the facade
    // GetPatientSummaries.
    SummaryEngine().Register(dispatcher);
    RegisterSummaryFacade(dispatcher);
}

int SummaryWorld::AddSummary(const FacadeSession& session, int journalTypeId, const QString& text, const QDateTime& dataDate)
{
    const std::unique_ptr<DataSet> rs = FacadeProxy::Call(session, kRows.NewRecordset);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(journalTypeId);
    // Without a valid date the field stays as NewRecordset left it.
    if (dataDate.isValid())
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(dataDate);
    rs->FieldByName(Fields::kText).SetAsString(text);
    rs->Post();
    const std::unique_ptr<DataSet> saved = FacadeProxy::Call(session, kRows.SaveRecordset, *rs);
    // The id comes from the saved answer, not from rs, and the cursor must stand on its row before
    // the field is read.
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test
