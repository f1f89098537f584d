#pragma once

#include <QString>

namespace qor {

// External modules write files only in the user's private temporary folder (GetUserTempDir)
// and in the user's Qor data folder; a path elsewhere (the system's temporary folder too), a
// relative path or one leaving those folders by ".." is refused.
bool IsModuleWritablePath(const QString& path);

// Writes the text and one line break (UTF-8; line feeds become CR LF when the text has no CR).
// append adds at the end. Throws EModuleFileError for a refused path or a failed write.
void WriteModuleFile(const QString& path, const QString& text, bool append);

// Makes the file's folder when it is missing (one folder, not its parents).
bool EnsureModuleFileFolder(const QString& path);

class EModuleFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace qor
