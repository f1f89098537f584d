/*
 * Provides the server set-up and the row helpers shared by the tests that need warnings.
 * WarningTables and RegisterWarnings each join the engine's part with the facade's own, so a test
 * server gets a complete co-class from the two calls. The save helpers go through the facade like
 * a client, and what they return can be passed on to the discontinuing helper.
 */
#include "WarningServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "WarningFacade.h"
#include "WarningFacadeOperations.h"
#include "WarningEngines.h"

namespace qor::test {

using namespace WarningFacade;

QList<Migration> WarningTables()
{
    return WarningEngine().TableMigrations() + WarningMigrations();
}

void RegisterWarnings(Dispatcher& dispatcher)
{
    WarningEngine().Register(dispatcher);
    RegisterWarningFacade(dispatcher);
}

QList<Migration> WarningServer::Migrations() const
{
    return CoreMigrations() + DataRowHeadMigrations() + WarningTables();
}

void WarningServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterWarnings(dispatcher);
}

std::unique_ptr<DataSet> SaveNewWarning(const FacadeSession& session, const NewWarning& warning)
{
    std::unique_ptr<DataSet> rs = FacadeProxy::Call(session, kRows.NewRecordset);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(warning.patientId);
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(warning.journalTypeId);
    // Without a valid date the field is left as it came from Append, so a test that does not care
    // about the date can leave it out.
    if (warning.dataDate.isValid())
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(warning.dataDate);
    rs->FieldByName(Fields::kText).SetAsString(warning.text);
    rs->FieldByName(Fields::kATCCode).SetAsString(warning.atcCode);
    rs->FieldByName(Fields::kComment).SetAsString(warning.comment);
    rs->Post();
    std::unique_ptr<DataSet> saved = FacadeProxy::Call(session, kRows.SaveRecordset, *rs);
    // Puts the cursor on the saved row, so callers such as AddWarningId can read its fields at
    // once.
    saved->First();
    return saved;
}

// Takes the id and version from the set's current row, so the cursor has to stand on the warning
// and the warning must not have been saved again since; an outdated version is refused.
void DiscontinueSavedWarning(const FacadeSession& session, int careProviderUserId, const DataSet& saved)
{
    FacadeProxy::Call(session, DiscontinueWarning, saved.FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                      saved.FieldByName(QStringLiteral("Version")).AsInteger(), careProviderUserId, QDateTime::currentDateTime(),
                      QStringLiteral("Discontinued"));
}

void SaveDiscontinuedWarning(const FacadeSession& session, int careProviderUserId, const NewWarning& warning)
{
    // The temporary set lives until the end of the whole statement, so the reference holds
    // throughout the call.
    DiscontinueSavedWarning(session, careProviderUserId, *SaveNewWarning(session, warning));
}

std::unique_ptr<DataSet> WarningWorld::AddWarning(const Warning& warning)
{
    return SaveNewWarning(Anna(), {.patientId = kPatient,
                                   .journalTypeId = m_primary,
                                   .text = warning.text,
                                   .atcCode = warning.atcCode,
                                   .comment = warning.comment,
                                   .dataDate = warning.dataDate});
}

int WarningWorld::AddWarningId(const Warning& warning)
{
    return AddWarning(warning)->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test
