#pragma once

namespace qor {

class Dispatcher;

// AdminCBTemplate (AdminCBTemplateFacade.h) and AdminJournalTypeKeyword
// (AdminJournalTypeKeywordFacade.h), for administrators only (197). Their tables belong to the
// casebook note area, their keywords to the term usages of the terminology.
void RegisterAdminCBTemplateFacade(Dispatcher& dispatcher);

} // namespace qor
