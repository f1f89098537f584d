#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace qor {

// The sounds a new-mail notice can play, each named by its file's base name: those shipped with
// the program first, then the files of the system's sound themes ("sounds/<theme>/stereo" below
// the XDG data folders). A name met twice keeps its first file.
QStringList MailSoundNames();
// The file of that sound (a resource path for a shipped one); empty for a name not listed.
QString MailSoundFile(const QString& alias);

// Plays the sound of an alias and returns at once: through Qt Multimedia unless a test or caller
// installed another player; a beep for an alias without a file or a file that cannot be played.
using TMailSoundPlayer = std::function<void(const QString& alias)>;
void PlayMailSound(const QString& alias);
// Installs the player; an empty one restores the multimedia player.
void SetMailSoundPlayer(TMailSoundPlayer player);

} // namespace qor
