/*
 * Connects the measurement facade's operations to Measurements, for the measurements themselves,
 * and to MeasurementCatalogs, for templates and items.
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
    // New takes no arguments, so the lambda accepts the context and drops it.
    dispatcher.Register(NewMeasurement, [](CallContext&) { return Measurements::New(); });
    // Unwraps the data sets for Save. All three have the same type, so their order has to be kept
    // by hand: the measurement, its items, then the values.
    dispatcher.Register(SaveMeasurement, [](CallContext& context, const FacadeDataSet& measurement,
                                            const FacadeDataSet& items, const FacadeDataSet& values) {
        return Measurements::Save(context, *measurement, *items, *values);
    });
    dispatcher.Register(GetMeasurementList, Measurements::List);
    dispatcher.Register(GetMeasurement, Measurements::Get);
    dispatcher.Register(SignMeasurement, Measurements::Sign);
    dispatcher.Register(GetMeasurementVersion, Measurements::GetVersion);
    dispatcher.Register(GetMeasurementTemplates, MeasurementCatalogs::Templates);
    dispatcher.Register(GetMeasurementItemList, MeasurementCatalogs::ItemList);
    dispatcher.Register(GetTemplateItems, MeasurementCatalogs::TemplateItems);
    dispatcher.Register(GetLatestMeasurements, Measurements::Latest);
    dispatcher.Register(GetItemSeries, Measurements::Series);
    dispatcher.Register(GetAllMeasurements, Measurements::All);
}

} // namespace qor
