#pragma once

#include <QString>
#include <QStringList>

namespace qor {

// Whether the program is one of the allowed ones: named there as it is written, or both naming
// the same file (an absolute path or a name found on PATH).
bool IsAllowedModuleProgram(const QString& program, const QStringList& allowed);

} // namespace qor
