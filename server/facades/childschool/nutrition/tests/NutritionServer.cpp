/*
 * Gives nutrition tests a database with the nutrition tables, a dispatcher with the engine's
 * operations, and a way to store a period through the facade.
 */
#include "NutritionServer.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "NutritionFacade.h"
#include "Nutritions.h"

namespace qor::test {

using namespace NutritionFacade;

QList<Migration> NutritionServer::Migrations() const
{
    return CoreMigrations() + DataRowHeadMigrations() + NutritionEngine().TableMigrations();
}

void NutritionServer::RegisterFacades(Dispatcher& dispatcher) const
{
    NutritionEngine().Register(dispatcher);
}

// Runs in the session it is given and lets a refused call's error through, so tests also use it to
// check that a write is denied.
int NutritionWorld::AddPeriod(const FacadeSession& session, int patientId, int journalTypeId, const TestNutritionPeriod& period)
{
    const std::unique_ptr<DataSet> rs = FacadeProxy::Call(session, kRows.NewRecordset);
    rs->Append();
    rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patientId);
    rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(journalTypeId);
    // Dates the row the day after the period ends: an end on 2020-03-20 gives a DataDate of
    // 2020-03-21.
    rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(period.to.startOfDay().addDays(1));
    rs->FieldByName(Fields::kFromDate).SetAsDateTime(period.from.startOfDay());
    rs->FieldByName(Fields::kToDate).SetAsDateTime(period.to.startOfDay());
    // Writes true or false to each flag, so none is left unset. A name in period.kinds that is not
    // in kKinds is ignored.
    for (const QString& kind : Fields::kKinds)
        rs->FieldByName(kind).SetAsBoolean(period.kinds.contains(kind));
    rs->FieldByName(Fields::kOccasion).SetAsString(period.occasion);
    rs->FieldByName(Fields::kOtherText).SetAsString(period.otherText);
    rs->FieldByName(Fields::kComment).SetAsString(period.comment);
    rs->Post();
    const std::unique_ptr<DataSet> saved = FacadeProxy::Call(session, kRows.SaveRecordset, *rs);
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace qor::test
