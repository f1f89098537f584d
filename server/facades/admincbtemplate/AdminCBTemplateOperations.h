#pragma once

namespace qor {

class Dispatcher;

// AdminCBTemplate (AdminCBTemplateFacade.h), for administrators only (197). Its tables belong to
// the casebook note area, its keywords to the term usages of the terminology.
void RegisterAdminCBTemplateFacade(Dispatcher& dispatcher);

} // namespace qor
