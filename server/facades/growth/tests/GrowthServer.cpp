/*
 * Sets up the database and facades that growth tests run against, then adds a patient for them to
 * use. The server class supplies migrations and operations, and the world class builds its data on
 * top of the casebook world.
 */
#include "GrowthServer.h"

#include "ContactRows.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "GrowthRows.h"
#include "PatientSchema.h"
#include "PlannerSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

namespace qor::test {

QList<Migration> GrowthServer::Migrations() const
{
    // The lists are joined in the order given, core first, with each engine's table migrations
    // ahead of its module's own.
    return CoreMigrations() + TermMigrations() + PatientMigrations() + PlannerMigrations() + DataRowHeadMigrations() +
           ContactEngine().TableMigrations() + ContactMigrations() + GrowthEngine().TableMigrations() + GrowthMigrations();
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
    // A skip in the base setup ends only that method, so without this check the patient would
    // still be inserted.
    if (IsSkipped())
        return;
    m_patient = AddPatient(QStringLiteral("Lindqvist, Björn"), QDate(2015, 9, 1), QStringLiteral("M"));
}

int GrowthWorld::AddPatient(const QString& name, const QDate& birthDate, const QString& sex)
{
    // The birth date is stored as midnight, and the fixed creation time keeps the row independent
    // of the day the test runs.
    SqlQuery(Db(), QStringLiteral("INSERT INTO patients (name, birth_date, sex, created) "
                                  "VALUES (:name, :birth, :sex, :created)"))
        .Bind(QStringLiteral("name"), name)
        .Bind(QStringLiteral("birth"), QDateTime(birthDate, QTime(0, 0)))
        .Bind(QStringLiteral("sex"), sex)
        .Bind(QStringLiteral("created"), QDateTime(QDate(2026, 1, 5), QTime(8, 0)))
        .Exec();
    return SqlQuery(Db(), QStringLiteral("SELECT MAX(patient_id) FROM patients")).ExecScalar().toInt();
}

} // namespace qor::test
