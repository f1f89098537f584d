#pragma once

namespace qor {

class TZVParty;

// Whether the party is the one the main window shows: the party of the frame data's active
// container. Without frame data or without an active container every party counts as shown;
// a missing party never does.
bool IsActiveParty(const TZVParty* party);

} // namespace qor
