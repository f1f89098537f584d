#pragma once

#include <QString>
#include <chrono>

namespace qor {

class Database;

// Refused logins (Login, GetLoginUnits, ChangePassword) counted per login name tried from one
// caller address, and per address, in the table `login_failures`, so that every server on the
// database counts together; in process, where there is no address, per login name. A name is
// never counted across addresses: wrong passwords from elsewhere cannot lock its user out.
// Past a number of refusals a further try must wait, twice as long after each refusal, and
// past a larger number the name (from that address) or the address is refused for
// kLoginRefusalPeriod; a count ends kLoginRefusalPeriod after its last refusal. A right password
// forgets its name's count at its address, not the address's. Rows hold a SHA-256 of the
// subject, not the text.
struct LoginAttempt {
    QString operation; // "Login", "GetLoginUnits", "ChangePassword"
    QString loginName;
    QString address; // empty in process: then only the name counts
};

struct LoginThrottleRule {
    int slowAfter;   // refusals before the first wait of one second
    int refuseAfter; // refusals before the period of refusal
};
inline constexpr LoginThrottleRule kLoginNameRule{5, 10}; // a name from one address
inline constexpr LoginThrottleRule kLoginAddressRule{20, 100};
inline constexpr std::chrono::minutes kLoginRefusalPeriod{15};
inline constexpr std::chrono::minutes kThrottledLogInterval{1};

// FacadeError kLoginThrottledCode, saying how long to wait, while the name or the address has to
// wait. Only reads. Such refusals come in floods: the first of each kThrottledLogInterval is
// logged like a refusal, the others are counted and summed up in one line with the next one
// logged.
void RequireLoginAllowed(Database& database, const LoginAttempt& attempt);
// Counts a refusal of the name and the address, inside a transaction.
void CountLoginRefusal(Database& database, const LoginAttempt& attempt);
// After a right password: forgets the name's refusals; writes only when it has some.
void ForgetLoginRefusals(Database& database, const LoginAttempt& attempt);
// A warning in "qor.server" with the operation, the name tried (control characters replaced,
// at most 100 characters) and the address; never a password.
void LogLoginRefusal(const LoginAttempt& attempt, const QString& reason);

} // namespace qor
