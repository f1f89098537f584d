/*
 * Ties the growth area to the server: the engine for the growth rows, the operations registered
 * beside it and the table for the parents' data. The engine's own operations and table are not
 * included here; callers take them from GrowthEngine.
 */
#include "GrowthRows.h"

#include "DayEntries.h"
#include "Dispatcher.h"
#include "GrowthFacade.h"
#include "ParentData.h"

namespace qor {

using namespace GrowthFacade;

const DataRowEngine& GrowthEngine()
{
    // Built on the first call and shared by all later ones.
    static const DataRowEngine engine(GrowthModule());
    return engine;
}

void RegisterGrowthFacade(Dispatcher& dispatcher)
{
    // The parents' data goes with the patient, as his register card does, in no journal type.
    dispatcher.Register(GetParentData, FacadeCaller::UnitData, ReadParentData);
    // The lambda bridges the signatures: the call delivers an owning pointer, StoreParentData
    // takes a reference.
    dispatcher.Register(SaveParentData, FacadeCaller::UnitData,
                        [](CallContext& context, const std::unique_ptr<DataSet>& rows) { StoreParentData(context, *rows); });
    dispatcher.Register(GetDayBookings, FacadeCaller::UnitData, DayBookings);
    dispatcher.Register(GetDayContacts, FacadeCaller::UnitData, DayContacts);
}

QList<Migration> GrowthMigrations()
{
    // With patient_id as primary key a patient has at most one record. The reference needs the
    // patients table to exist first.
    return {{QStringLiteral("growth"),
             1,
             QStringLiteral("parents' data of the growth charts"),
             {QStringLiteral("CREATE TABLE growth_parents (patient_id INTEGER PRIMARY KEY REFERENCES patients (patient_id), "
                             "ga_weeks INTEGER, ga_days INTEGER, father_height BIGINT, father_weight BIGINT, "
                             "father_hc BIGINT, mother_height BIGINT, mother_weight BIGINT, mother_hc BIGINT)")},
             {}}};
}

} // namespace qor
