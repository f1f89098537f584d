#pragma once

#include <QString>

// The console's own, beside the server's password routines of the same name.
namespace qor::ConsoleHelpers {

// A random password of max(length, 3) letters and digits holding at least one upper-case letter,
// one lower-case letter and one digit, drawn from the system's secure random source.
QString GeneratePassword(int length);

} // namespace qor::ConsoleHelpers
