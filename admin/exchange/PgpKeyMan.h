#pragma once

#include <QString>

#include <memory>

namespace qor {

class TRandomPool;

// Makes a message client's key pair from its install key.
class IPgpKeyMan {
public:
    virtual ~IPgpKeyMan() = default;

    // Imports the install key (an armoured file holding one private key; when the path names no
    // file, the user picks one), asks for its pass phrase while the given one does not open it,
    // makes the client's key (DSA 1024 with an ElGamal 2048 subkey, no expiry) named after the
    // EAN in the install key's user id and certifies its user id with the install key. True with
    // the armoured public key, the armoured private key set, the new key's pass phrase (40
    // capitals), the install key's name and the EAN; false when the user cancels. GnuPG's
    // failures throw EPgpError.
    virtual bool CreateClientKey(QString& EAN, QString& PublicKey, QString& PrivateKeySet, QString& NewKeyPassphrase,
                                 QString& InstallKeyName, const QString& InstallKeyFile,
                                 const QString& InstallKeyPassphrase) = 0;
};

// A key manager of its own for one client; its keys draw on the kernel's random pool.
std::shared_ptr<IPgpKeyMan> NewPgpKeyMan();

// Shows the entropy form until the pool holds NeededBits (0: its minimum), unless it does already.
void EnsureEntropy(int NeededBits, TRandomPool& pool);

} // namespace qor
