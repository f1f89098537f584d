/*
 * Sets up the server and the data that the sick list tests share. The server part supplies the
 * migrations and registers the engine's operations along with the module's own calls.
 * SickListWorld::SetUp() adds the patient and the unit's address, and the helpers then write
 * addresses straight into the database but save certificates through the facade, as a client
 * would.
 */
#include "SickListWorld.h"

#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "SickLists.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

namespace qor::test {

namespace sick = SickListFacade;
using namespace SickListFacade::Fields;

QList<Migration> SickListServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
           OutboxMigrations() + SickListEngine().TableMigrations() + AddressMigrations();
}

void SickListServer::RegisterFacades(Dispatcher& dispatcher) const
{
    SickListEngine().Register(dispatcher);
    RegisterSickListFacade(dispatcher);
}

void SickListWorld::SetUp()
{
    CasebookWorld::SetUp();
    // After a skip there is no point in going on, and the inserts below need the database.
    if (IsSkipped())
        return;
    // SaveCertificate() writes for this patient, so it works only after SetUp().
    m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta")});
    Exec(QStringLiteral("INSERT INTO unit_addresses (unit_id, city, eid) VALUES (%1, 'Norrby', '7350000000017')").arg(m_norrby));
}

void SickListWorld::Exec(const QString& statement)
{
    SqlQuery(Db(), statement).Exec();
}

// Returns the new address's id, which also links the address to its message type. A null `eid`
// stands for an office without an electronic identity.
int SickListWorld::AddAddress(const QString& name, const QVariant& eid, bool active, const QString& messageType)
{
    const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, eid, active) VALUES (:name, :eid, "
                                                 ":active) RETURNING address_id"))
                       .Bind(QStringLiteral("name"), name)
                       .Bind(QStringLiteral("eid"), eid)
                       .Bind(QStringLiteral("active"), active)
                       .ExecScalar()
                       .toInt();
    SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:id, :type)"))
        .Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("type"), messageType)
        .Exec();
    return id;
}

// Saves an unsigned 2007 certificate with degree 50 from 1 to 14 December 2026 and returns its row
// id. Tests rely on these dates and on the diagnosis code, so a change here has to be followed
// there.
int SickListWorld::SaveCertificate(const QString& xml, const QVariantHash& more)
{
    auto row = FacadeProxy::Call(Anna(), sick::kDataRowOperations.NewRecordset);
    row->Append();
    row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_marta);
    row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    row->FieldByName(kXMLData).SetAsString(xml);
    row->FieldByName(kType).SetAsString(QString(sick::kFirstCertificateType));
    row->FieldByName(kCertificateVersion).SetAsString(QString(sick::kCertificateVersion2007));
    row->FieldByName(kDiagnosisCode).SetAsString(QStringLiteral("F43.2A1234"));
    row->FieldByName(sick::StartDateField(50)).SetAsDateTime(QDateTime(QDate(2026, 12, 1), QTime()));
    row->FieldByName(sick::EndDateField(50)).SetAsDateTime(QDateTime(QDate(2026, 12, 14), QTime()));
    // Applied last, so a value in `more` replaces the default of the same field.
    for (auto it = more.begin(); it != more.end(); ++it)
        row->FieldByName(it.key()).SetValue(it.value());
    row->Post();
    // The id is read from the row that the save returns, not from the one sent.
    return FacadeProxy::Call(Anna(), sick::kDataRowOperations.SaveRecordset, *row)
        ->FieldByName(QStringLiteral("DataRowID"))
        .AsInteger();
}

} // namespace qor::test
