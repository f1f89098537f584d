/*
 * Binds each measurement operation to the function that answers it and names the kind of caller it
 * admits. Operations on measurements go to Measurements, those on templates and item terms to
 * MeasurementCatalogs. FacadeCaller::UnitData marks the calls about a casebook, AnyUser those that
 * take no patient or casebook type.
 */
#include "MeasurementFacadeOperations.h"

#include "Dispatcher.h"
#include "MeasurementCatalogs.h"
#include "MeasurementFacade.h"
#include "Measurements.h"

namespace qor {

void RegisterMeasurementFacade(Dispatcher& dispatcher)
{
    using namespace MeasurementFacade;
    // New works without a context, so the lambda takes the one the dispatcher hands over and drops
    // it.
    dispatcher.Register(NewMeasurement, FacadeCaller::AnyUser, [](CallContext&) { return Measurements::New(); });
    // The sets arrive behind pointers while Save takes references, so the lambda dereferences
    // them; items and values go on as non-const sets.
    dispatcher.Register(SaveMeasurement, FacadeCaller::UnitData,
                        [](CallContext& context, const FacadeDataSet& measurement, const FacadeDataSet& items,
                           const FacadeDataSet& values) { return Measurements::Save(context, *measurement, *items, *values); });
    dispatcher.Register(GetMeasurementList, FacadeCaller::UnitData, Measurements::List);
    dispatcher.Register(GetMeasurement, FacadeCaller::UnitData, Measurements::Get);
    dispatcher.Register(SignMeasurement, FacadeCaller::UnitData, Measurements::Sign);
    dispatcher.Register(GetMeasurementVersion, FacadeCaller::UnitData, Measurements::GetVersion);
    dispatcher.Register(GetMeasurementTemplates, FacadeCaller::UnitData, MeasurementCatalogs::Templates);
    dispatcher.Register(GetMeasurementItemList, FacadeCaller::AnyUser, MeasurementCatalogs::ItemList);
    dispatcher.Register(GetTemplateItems, FacadeCaller::AnyUser, MeasurementCatalogs::TemplateItems);
    dispatcher.Register(GetLatestMeasurements, FacadeCaller::UnitData, Measurements::Latest);
    dispatcher.Register(GetItemSeries, FacadeCaller::UnitData, Measurements::Series);
    dispatcher.Register(GetAllMeasurements, FacadeCaller::UnitData, Measurements::All);
}

} // namespace qor
