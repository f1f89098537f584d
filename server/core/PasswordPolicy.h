#pragma once

#include <QLatin1StringView>
#include <QString>

namespace qor {

class Database;

// Server setting (ServerSettings.h) holding the installation's password policy: lines
// Name=Value, names without regard to case; MinPasswordLength (characters, 0 = no rule),
// MaxPasswordAge (days until a password expires, 0 = never) and ComplexPassword ("True": at least
// three of the classes upper-case A-Z, lower-case a-z, digits 0-9, other characters below code
// 256). Other names and values that are not numbers count as absent.
inline constexpr auto kPasswordPolicySetting = QLatin1StringView("PasswordPolicy");

struct PasswordPolicy {
    int minLength = 0;
    int maxAgeDays = 0;
    bool complex = false;
};

PasswordPolicy ParsePasswordPolicy(const QString& text);
// The number of character classes (above) that occur in the text, 0 to 4.
int CountCharClasses(const QString& text);

// FacadeError kPasswordRefusedCode naming the rule for an empty password, one shorter than the
// policy's minimum, or one the policy finds not complex enough.
void RequireAcceptablePassword(Database& database, const QString& password);

} // namespace qor
