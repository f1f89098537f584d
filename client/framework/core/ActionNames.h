#pragma once

#include <QString>

namespace qor {

// Actions named "act" followed by two upper-case hexadecimal digits carry context flags: 01 short
// cut, 02 button, 04 patient, 08 user, 10 component, 20 bottom panel, 40 send to. They are read
// at the fourth and fifth characters of any name that contains "act".

// The bit of frameset context 1 to 8 (1, 2, 4, 8, 128, 16, 32, 64); 0 for any other context.
unsigned ActionContextBit(int context);

// Whether the action's flags hold the bit (1 to 0x40); bit 128 holds for an action that is
// neither patient nor user bound. False for names without flags.
bool ActionHasContext(const QString& actionName, unsigned bit);
bool IsActionInContext(const QString& actionName, unsigned bit);

// The menu group bits of the action's flags; 0 for names without flags.
unsigned ActionNameToMenuGroups(const QString& actionName);

} // namespace qor
