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
    dispatcher.Register(facade::GetCaseBooks, TimeSerieTemplates::CaseBooks);
    dispatcher.Register(facade::GetTemplates, TimeSerieTemplates::Templates);
    dispatcher.Register(facade::GetTemplateRows, TimeSerieTemplates::TemplateRows);
    dispatcher.Register(facade::GetRowSources, TimeSerieTemplates::RowSources);
    dispatcher.Register(facade::GetSeriesValues, TimeSerieValues::Series);
    dispatcher.Register(facade::GetLabValues, TimeSerieValues::Lab);
    dispatcher.Register(facade::GetMeasurementValues, TimeSerieValues::Measurements);
}

} // namespace qor
