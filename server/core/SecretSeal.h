#pragma once

#include <QString>
#include <QStringList>

namespace qor {

class Database;

// Secrets the server keeps in its database (keys, pass phrases, service tickets) are stored
// sealed with AES-256-GCM under the installation's secret key, as "sealed:1:" + Base64 of
// nonce, ciphertext and tag; a stored text without that prefix is an older, unsealed value.
inline constexpr int kSecretNotOpenedCode = 2420;   // wrong key, or the stored value was changed
inline constexpr int kSecretKeyUnusableCode = 2421; // the key file cannot be read, made or is no key

// The key file: 32 random bytes, mode 0600, made from the kernel's randomness on first use.
// Set once at start-up, before any call, when the key lives elsewhere than the default, the
// data folder's "secrets.key". Servers sharing a database share the file.
void SetSecretKeyFile(const QString& path);
QString SecretKeyFile();
// The default key file of a server on the database: "secrets.key" beside a SQLite file, in the
// data folder for any other.
QString SecretKeyFileBeside(const QString& databaseUrl);

// The sealed form of the text; an empty text stays empty. FacadeError kSecretKeyUnusableCode.
QString SealSecret(const QString& plain);
// The text of a sealed value; FacadeError kSecretNotOpenedCode when it does not open with the
// key, or is not sealed.
QString OpenSecret(const QString& stored);
bool IsSealedSecret(const QString& stored);

// Seals the values of the columns that are stored unsealed, in every row of the table (whose
// rows keyColumn tells apart); for the migrations of tables that kept secrets in the clear.
void SealClearSecrets(Database& database, const QString& table, const QString& keyColumn, const QStringList& columns);

} // namespace qor
