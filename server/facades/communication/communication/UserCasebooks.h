#pragma once

namespace qor {

class Dispatcher;

// GetUserCasebooks of CommunicationFacade.h: the casebook types a user of the unit may file
// into, with the unit's access level to each; none for a user who is no member of the unit. The
// caller must be a member of the unit (244).
void RegisterUserCasebooks(Dispatcher& dispatcher);

} // namespace qor
