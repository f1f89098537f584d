#pragma once

namespace qor {

class Dispatcher;

// OccasionTemplateFacade.h. The casebook types of a user are asked for the session's own user
// only (740) at a unit the caller is a member of (244).
void RegisterOccasionTemplateFacade(Dispatcher& dispatcher);

} // namespace qor
