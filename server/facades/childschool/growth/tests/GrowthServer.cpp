/*
 * Test server and world for the growth facade: a schema put together from the modules it reads,
 * the operations registered on top, and a fixture that fills it. GrowthWorld builds on
 * CasebookWorld, which must be set up first because the patient and the module offers are written
 * through its database and casebook types. Tests then add patients and bookings of their own, with
 * zero ids in a booking standing for the fixture's defaults.
 */
#include "GrowthServer.h"

#include "ContactRows.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "FrameSetSchema.h"
#include "GrowthFacade.h"
#include "GrowthRows.h"
#include "PatientSchema.h"
#include "PlannerSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

#include <QUuid>

namespace qor::test {

QList<Migration> GrowthServer::Migrations() const
{
    // The sum keeps this order, so each engine's table migrations stand ahead of the
    // ContactMigrations or GrowthMigrations that follow them.
    return CoreMigrations() + TermMigrations() + PatientMigrations() + PlannerMigrations() + DataRowHeadMigrations() +
           ContactEngine().TableMigrations() + ContactMigrations() + GrowthEngine().TableMigrations() + GrowthMigrations() +
           FrameSetMigrations();
}

void GrowthServer::RegisterFacades(Dispatcher& dispatcher) const
{
    GrowthEngine().Register(dispatcher);
    ContactEngine().Register(dispatcher);
    RegisterGrowthFacade(dispatcher);
}

void GrowthWorld::SetUp()
{
    CasebookWorld::SetUp();
    // A skip in the base SetUp only returns from that function, so without this check the lines
    // below would still run.
    if (IsSkipped())
        return;
    AddPatient(kPatient, QStringLiteral("Lindqvist, Björn"), kBirthDate, QStringLiteral("M"));
    // Both casebook types offer the module; without an offer the parent data operations refuse
    // even Anna.
    OfferModule(Db(), m_primary, GrowthFacade::kGrowthModuleID);
    OfferModule(Db(), m_child, GrowthFacade::kGrowthModuleID);
}

int GrowthWorld::AddPatient(int patientId, const QString& name, const QDate& birthDate, const QString& sex)
{
    return AddTestPatient(Db(), {.id = patientId,
                                 .name = name,
                                 .birthDate = birthDate,
                                 .sex = sex,
                                 .created = QDateTime(QDate(2026, 1, 5), QTime(8, 0))});
}

void GrowthWorld::AddBooking(const Booking& booking)
{
    // One generated id is shared by both inserts, which ties the patient row to its booking.
    const QString id = QUuid::createUuid().toString().toUpper();
    // The placeholders :user and :start each fill two columns, so a booking is created by its own
    // user at its own start. A start of 09:00 gives a stop of 09:15 (900 seconds), and code 0 is
    // stored as null.
    SqlQuery(Db(), QStringLiteral("INSERT INTO tm_items (tm_item_id, unit_id, user_id, tm_code_id, app_start, app_stop, "
                                  "description, deleted, created_by, created) VALUES (:id, :unit, :user, :code, "
                                  ":start, :stop, :description, :deleted, :user, :start)"))
        .Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("unit"), m_norrby)
        .Bind(QStringLiteral("user"), booking.userId ? booking.userId : m_annaUserId)
        .Bind(QStringLiteral("code"), booking.codeId ? QVariant(booking.codeId) : QVariant())
        .Bind(QStringLiteral("start"), booking.start)
        .Bind(QStringLiteral("stop"), booking.start.addSecs(900))
        .Bind(QStringLiteral("description"), booking.description)
        .Bind(QStringLiteral("deleted"), booking.deleted)
        .Exec();
    SqlQuery(Db(), QStringLiteral("INSERT INTO tm_item_patients (tm_item_id, patient_id) VALUES (:id, :patient)"))
        .Bind(QStringLiteral("id"), id)
        .Bind(QStringLiteral("patient"), booking.patientId ? booking.patientId : m_patient)
        .Exec();
}

} // namespace qor::test
