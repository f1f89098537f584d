/*
 * Ties each time series operation to its handler: catalogue reads go to TimeSerieTemplates, value
 * reads to TimeSerieValues. The FacadeCaller given with each one states who may call it; the
 * handlers add their own checks on units and casebook types.
 */
#include "TimeSerieFacadeOperations.h"

#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "TimeSerieFacade.h"
#include "TimeSerieTemplates.h"
#include "TimeSerieValues.h"

namespace qor {

void RegisterTimeSerieFacade(Dispatcher& dispatcher)
{
    namespace facade = TimeSerieFacade;
    dispatcher.Register(facade::GetCaseBooks, FacadeCaller::UnitData, TimeSerieTemplates::CaseBooks);
    dispatcher.Register(facade::GetTemplates, FacadeCaller::UnitData, TimeSerieTemplates::Templates);
    dispatcher.Register(facade::GetTemplateRows, FacadeCaller::UnitData, TimeSerieTemplates::TemplateRows);
    // Takes no id and returns template sources without patient data, hence open to AnyUser.
    dispatcher.Register(facade::GetRowSources, FacadeCaller::AnyUser, TimeSerieTemplates::RowSources);
    dispatcher.Register(facade::GetSeriesValues, FacadeCaller::UnitData, TimeSerieValues::Series);
    dispatcher.Register(facade::GetLabValues, FacadeCaller::UnitData, TimeSerieValues::Lab);
    dispatcher.Register(facade::GetMeasurementValues, FacadeCaller::UnitData, TimeSerieValues::Measurements);
}

} // namespace qor
