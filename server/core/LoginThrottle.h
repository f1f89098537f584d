#pragma once

#include <QString>
#include <chrono>

namespace qor {

class Database;

// Refused logins (Login, GetLoginUnits, ChangePassword) counted per login name and per caller
// address in the table `login_failures`, so that every server on the database counts together.
// Past a number of refusals a further try must wait, twice as long after each refusal, and
// past a larger number the name or address is refused for kLoginRefusalPeriod; a count ends
// kLoginRefusalPeriod after its last refusal. A right password forgets its name's count, not
// its address's. Rows hold a SHA-256 of the name or address, not the text.
struct LoginAttempt {
    QString operation; // "Login", "GetLoginUnits", "ChangePassword"
    QString loginName;
    QString address; // empty in process: then only the name counts
};

struct LoginThrottleRule {
    int slowAfter;   // refusals before the first wait of one second
    int refuseAfter; // refusals before the period of refusal
};
inline constexpr LoginThrottleRule kLoginNameRule{5, 10};
inline constexpr LoginThrottleRule kLoginAddressRule{20, 100};
inline constexpr std::chrono::minutes kLoginRefusalPeriod{15};

// FacadeError kLoginThrottledCode, saying how long to wait, while the name or the address has to
// wait; logged like a refusal. Only reads.
void RequireLoginAllowed(Database& database, const LoginAttempt& attempt);
// Counts a refusal of the name and the address, inside a transaction.
void CountLoginRefusal(Database& database, const LoginAttempt& attempt);
// After a right password: forgets the name's refusals; writes only when it has some.
void ForgetLoginRefusals(Database& database, const LoginAttempt& attempt);
// A warning in "qor.server" with the operation, the name tried (control characters replaced,
// at most 100 characters) and the address; never a password.
void LogLoginRefusal(const LoginAttempt& attempt, const QString& reason);

} // namespace qor
