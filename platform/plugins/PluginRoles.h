#pragma once

#include <string_view>

namespace qor {

// What a signed library or program is for. Its signature covers the role's name, a line break
// and the content, so that what was signed for one role is refused in every other.
enum class PluginRole { ReportPlugin, Printout, ImportProgram, Dictation, BillValidation };

// The roles' names as signed, in the order of PluginRole.
inline constexpr std::string_view kPluginRoleNames[] = {"report-plugin", "printout", "import-program", "dictation",
                                                        "bill-validation"};

constexpr std::string_view PluginRoleName(PluginRole role)
{
    return kPluginRoleNames[static_cast<int>(role)];
}

} // namespace qor
