/*
 * Builds the test server and the populated world that talon tests run against. The server supplies
 * the schema migrations and registers the diagnose and talon facades; the world then adds one
 * patient and offers the talon module to the primary journal type. The helpers make their facade
 * calls as Anna and follow one path: request a new talon, fill its main row in memory, then send
 * all its data sets to be saved.
 */
#include "TalonLvServer.h"

#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DiagnoseServer.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "TalonsLv.h"
#include "TermSchema.h"
#include "TestPatients.h"

namespace qor::test {

using namespace TalonLvFacade;
using namespace TalonLvFacade::Fields;

QList<Migration> TalonLvServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + DiagnoseTables() +
           TalonLvMigrations() + OutboxMigrations() + AddressMigrations() + FrameSetMigrations();
}

void TalonLvServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterDiagnoses(dispatcher);
    RegisterTalonLvFacade(dispatcher);
}

void TalonLvWorld::SetUp()
{
    CasebookWorld::SetUp();
    // A skip raised in the base SetUp returns only from that function, so without this check the
    // setup below would still run.
    if (IsSkipped())
        return;
    m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta")});
    OfferModule(Db(), m_primary, kTalonModuleID);
}

Talon TalonLvWorld::NewMartaTalon(const QDate& start)
{
    Talon talon = FacadeProxy::Call(Anna(), NewTalon);
    DataSet& row = *std::get<0>(talon);
    row.Append();
    row.FieldByName(kPatientId).SetAsInteger(m_marta);
    row.FieldByName(kJournalTypeId).SetAsInteger(m_primary);
    row.FieldByName(kUnitId).SetAsInteger(m_norrby);
    row.FieldByName(kOwnedBy).SetAsInteger(m_annaDataId);
    row.FieldByName(kSerie).SetAsString(QStringLiteral("01"));
    // The date becomes the first moment of that day in local time, so 5 March is normally stored
    // as 5 March 00:00.
    row.FieldByName(kStartDate).SetAsDateTime(start.startOfDay());
    row.FieldByName(kPayerCode).SetAsString(QStringLiteral("0"));
    row.FieldByName(kVisitAll).SetAsInteger(1);
    row.FieldByName(kForwardType).SetAsString(QStringLiteral("0"));
    row.FieldByName(kDiagnoseCode).SetAsString(QStringLiteral("J06.9"));
    row.FieldByName(kDiagnose).SetAsString(QStringLiteral("Acute upper respiratory infection"));
    row.FieldByName(kComplication).SetAsBoolean(false);
    // Post completes the row in the local data set only; nothing is stored until the talon is
    // passed to Save.
    row.Post();
    return talon;
}

QString TalonLvWorld::Save(Talon& talon, int startNumber)
{
    auto& [row, manipulations, groups, diagnoses] = talon;
    return FacadeProxy::Call(Anna(), SaveTalon, *row, *manipulations, *groups, *diagnoses, startNumber);
}

void TalonLvWorld::SaveMartaInfo(const QString& payer, const QString& insurer, const QString& territory, const QString& groups)
{
    FacadeDataSet info = FacadeProxy::Call(Anna(), GetPatientTalonInfo, m_marta);
    // An existing row is edited in place, so a repeated call overwrites the patient's values
    // instead of appending a second row.
    if (info->IsEmpty())
        info->Append();
    else {
        info->First();
        info->Edit();
    }
    info->FieldByName(kPatientID).SetAsInteger(m_marta);
    info->FieldByName(kPayerCode).SetAsString(payer);
    info->FieldByName(kInsurerCode).SetAsString(insurer);
    info->FieldByName(kDistrictCode).SetAsString(territory);
    info->FieldByName(kPatientGroup).SetAsString(groups);
    info->Post();
    FacadeProxy::Call(Anna(), SavePatientTalonInfo, *info);
}

QString TalonLvWorld::AddMartaTalon(const QDate& start)
{
    Talon talon = NewMartaTalon(start);
    try {
        return Save(talon);
    } catch (const EOleException& error) {
        // Only the error for an unstated number leads to a retry; any other failure reaches the
        // test unchanged.
        if (FacadeErrorCode(error.ErrorCode()) != kNumberNotStatedCode)
            throw;
    }
    // The same filled talon is sent again, this time with 1 as the start number.
    return Save(talon, 1);
}

} // namespace qor::test
