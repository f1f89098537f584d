#pragma once

#include <QString>

namespace qor {

// The program the desktop opens a document with, as an absolute path: the desktop entry that a
// mimeapps.list of the user or the system names as default for the document's type (or a type it
// derives from), else the first desktop entry that lists the type; its Exec line's program.
// Empty when no entry is found or its program is not installed.
QString AssociatedProgram(const QString& document);

} // namespace qor
