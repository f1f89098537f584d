#pragma once

#include <QString>

namespace qor {

// Salted Argon2id hashes in libsodium's encoded form (the salt and costs inside), made with its
// interactive limits. qor::Exception when the memory for hashing cannot be had.
QString HashPassword(const QString& password);

// Whether the password matches the stored hash. An empty hash (no such user) is checked against
// a hash no password matches, so that an unknown user costs the same time as a wrong password.
bool VerifyPassword(const QString& storedHash, const QString& password);

// A random password of letters and digits, without the ones easily taken for each other.
QString GeneratePassword(int length = 16);

} // namespace qor
