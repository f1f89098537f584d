/*
 * Prepares the embedded server for the certificate tests and gives them two helpers that go
 * through FacadeProxy in Anna's session. Certificate() fills and posts a row on the caller's side
 * but makes no save call, so a test has to pass the row to one itself. StoredCount() reads the
 * patient's certificates back from the server.
 */
#include "SickLeaveLvServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "SickLeaveLvFacade.h"
#include "SickLeavesLv.h"

namespace qor::test {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;

QList<Migration> SickLeaveLvServer::Migrations() const
{
    return CoreMigrations() + DataRowHeadMigrations() + SickLeaveLvEngine().TableMigrations() + SickLeaveLvMigrations();
}

void SickLeaveLvServer::RegisterFacades(Dispatcher& dispatcher) const
{
    SickLeaveLvEngine().Register(dispatcher);
    RegisterSickLeaveLvFacade(dispatcher);
}

FacadeDataSet SickLeaveLvWorld::Certificate(int patientId, const QDate& start, int origin)
{
    FacadeDataSet row = FacadeProxy::Call(Anna(), NewSickLeave);
    row->Append();
    row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
    row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    row->FieldByName(QStringLiteral("UnitID")).SetAsInteger(m_norrby);
    row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_annaDataId);
    row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(start.startOfDay());
    row->FieldByName(kFormType).SetAsString(QStringLiteral("A"));
    row->FieldByName(kExtension).SetAsBoolean(origin != 0);
    // Without an origin the field stays untouched, so a first certificate carries no chain number
    // 0.
    if (origin != 0)
        row->FieldByName(kOriginDataRowID).SetAsInteger(origin);
    row->FieldByName(kWorkStatus).SetAsInteger(3);
    row->FieldByName(kCauseOfDisability).SetAsInteger(8);
    row->FieldByName(kStartDate).SetAsDateTime(start.startOfDay());
    // Both end days belong to the leave, so six days are added for a week: a start on 4 May ends
    // on 10 May.
    row->FieldByName(kEndDate).SetAsDateTime(start.addDays(6).startOfDay());
    row->Post();
    return row;
}

int SickLeaveLvWorld::StoredCount(int patientId)
{
    return FacadeProxy::Call(Anna(), GetPatientSickLeaves, patientId, m_primary)->RecordCount();
}

} // namespace qor::test
