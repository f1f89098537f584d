#pragma once

#include <QString>

namespace qor {

// The number registered for name in the help-topic list "QorHelp.hpt" (name=number lines, UTF-8,
// names compared without regard to case) in the user's data folder; 0 when the file, the name or
// the number is missing, and for a name no line can hold (empty, or with "=" or a line break).
// With the developer marker "debug.ini" in the same folder, an unknown name is appended to the
// list as "name=" and reported in an information message.
int LookupHelpTopic(const QString& name);

} // namespace qor
