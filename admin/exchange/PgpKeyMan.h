#pragma once

#include <QString>

#include <memory>

namespace qor {

class Registry;
class TRandomPool;

// Makes a message client's key pair from its install key.
class IPgpKeyMan {
public:
    virtual ~IPgpKeyMan() = default;

    // Imports the install key (an armoured file holding one private key; when the path names no
    // file, the user picks one), asks for its pass phrase while the given one does not open it,
    // makes the client's key (Ed25519 with a Cv25519 encryption subkey, both expiring after the
    // key manager's lifetime) named after the EAN in the install key's user id and certifies its
    // user id with the install key. The new key has no pass phrase: the server that uses it
    // unattended keeps its private key set sealed. True with the armoured public key, the
    // armoured private key set, the install key's name and the EAN; false when the user cancels.
    // GnuPG's failures throw EPgpError.
    virtual bool CreateClientKey(QString& EAN, QString& PublicKey, QString& PrivateKeySet, QString& InstallKeyName,
                                 const QString& InstallKeyFile, const QString& InstallKeyPassphrase) = 0;
};

inline constexpr int kDefaultClientKeyLifetimeDays = 1095;
inline constexpr int kMaxClientKeyLifetimeDays = 10950; // 30 years, well inside OpenPGP's 32-bit times

// The machine setting "\software\Kavlen\Qor\Exchange" ClientKeyLifetimeDays (an integer of 1
// to kMaxClientKeyLifetimeDays); kDefaultClientKeyLifetimeDays when missing or out of range.
int ClientKeyLifetimeDays(const Registry& machine);

// A key manager of its own for one client, its new keys expiring after the days; its keys draw
// on the kernel's random pool.
std::shared_ptr<IPgpKeyMan> NewPgpKeyMan(int keyLifetimeDays);

// Shows the entropy form until the pool holds NeededBits (0: its minimum), unless it does already.
void EnsureEntropy(int NeededBits, TRandomPool& pool);

} // namespace qor
