/*
 * Equips the embedded test server with the audiometry tables and operations, and saves
 * examinations through the facade proxy as a client would. AddAudiogram asks the server for a new
 * recordset, fills one row in it and sends it back to be saved.
 */
#include "AudiometryServer.h"

#include "Audiometries.h"
#include "AudiometryFacade.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"

namespace qor::test {

using namespace AudiometryFacade;
using namespace AudiometryFacade::Fields;

QList<Migration> AudiometryServer::Migrations() const
{
    return CoreMigrations() + DataRowHeadMigrations() + AudiometryEngine().TableMigrations();
}

void AudiometryServer::RegisterFacades(Dispatcher& dispatcher) const
{
    AudiometryEngine().Register(dispatcher);
}

int AudiometryWorld::AddAudiogram(const Audiogram& audiogram)
{
    const std::unique_ptr<DataSet> rs = FacadeProxy::Call(Anna(), kRows.NewRecordset);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(audiogram.journalTypeId ? audiogram.journalTypeId : m_primary);
    if (audiogram.dataDate.isValid())
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(audiogram.dataDate);
    // Frequencies missing from the map are not touched, which leaves their fields null rather than
    // 0.
    for (auto it = audiogram.right.begin(); it != audiogram.right.end(); ++it)
        rs->FieldByName(Right(it.key())).SetAsInteger(it.value());
    for (auto it = audiogram.left.begin(); it != audiogram.left.end(); ++it)
        rs->FieldByName(Left(it.key())).SetAsInteger(it.value());
    rs->FieldByName(kNoRemarkRight).SetAsBoolean(audiogram.noRemarkRight);
    rs->FieldByName(kNoRemarkLeft).SetAsBoolean(audiogram.noRemarkLeft);
    if (!audiogram.comment.isEmpty())
        rs->FieldByName(kComment).SetAsString(audiogram.comment);
    // Completes the row begun by Append before the recordset is sent.
    rs->Post();
    const std::unique_ptr<DataSet> saved = FacadeProxy::Call(Anna(), kRows.SaveRecordset, *rs);
    // The id is read from the recordset that the save returns, not from the one sent.
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test
