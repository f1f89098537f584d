#pragma once

namespace qor {

class Dispatcher;

// AdminMeasurementTemplate (AdminMeasurementTemplateFacade.h), for administrators only (197): the
// templates and their terms, on the measurement area's tables.
void RegisterAdminMeasurementTemplateFacade(Dispatcher& dispatcher);

} // namespace qor
