#pragma once

#include <QString>

namespace qor {

// The report archives this session wrote: each a new file in the user's private temporary
// folder, remembered by the process. Only such a file is shown or deleted for a command naming
// it, so a command string can never make the client read or remove any other file.

// A new, empty archive file ("<8 hex digits>.rep"), remembered; throws EZVTempFileError when
// it cannot be made.
QString NewReportArchiveFile();
// Whether the path is an archive file this session made and has not deleted yet.
bool IsSessionReportArchive(const QString& path);
// Deletes a session archive and forgets it; any other path is left alone. True when it was one.
bool DeleteSessionReportArchive(const QString& path);

} // namespace qor
