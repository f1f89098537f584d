#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace qor {

class Registry;

// The user's sound events: the sub-keys of "\AppEvents\EventLabels" in the user's registry;
// empty when the key is missing.
QStringList MailSoundNames(const Registry& userRegistry);

// Plays the sound of an alias and returns at once. The machine has no sound events of its own,
// so the player beeps unless a test or caller installed another one.
using TMailSoundPlayer = std::function<void(const QString& alias)>;
void PlayMailSound(const QString& alias);
// Installs the player; an empty one restores the beep.
void SetMailSoundPlayer(TMailSoundPlayer player);

} // namespace qor
