#pragma once

#include <QString>

namespace qor {

// The key of the machine's registry whose string values name the programs external modules may
// start, each an absolute path or a name found on PATH; the workstation's administrator keeps it.
inline constexpr auto kAllowedModuleProgramsKey = "\\SOFTWARE\\Kavlen\\Qor\\ExtCommon\\AllowedPrograms";

// Whether the program is one the machine's registry allows: named there as it is written, or
// both naming the same file.
bool IsAllowedModuleProgram(const QString& program);

} // namespace qor
