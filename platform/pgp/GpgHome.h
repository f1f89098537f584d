#pragma once

#include "Error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

struct gpgme_context;

namespace qor {

// A failing GPGME call: the function's name, ": " and GPGME's text of the error.
class EPgpError : public Exception {
public:
    EPgpError(const QString& message, unsigned int errorCode) : Exception(message), m_code(errorCode) {}

    // GPGME's error value (source and code).
    unsigned int ErrorCode() const { return m_code; }

private:
    unsigned int m_code;
};

// Does nothing for 0; otherwise throws EPgpError with FunctionName, ": " and GPGME's text of the
// error, or FunctionName and ": Error retrieving error description" when there is none.
void CheckPGPError(const char* FunctionName, unsigned int ErrorCode);

// How much a trust signature trusts the signed key as an introducer.
enum class TTrustAmount { Partial, Complete };

// A throw-away GnuPG home: a private folder (mode 0700) of its own with one GPGME context on it,
// its agent taking pass phrases only from this object (loopback, no pinentry) and keeping none
// in a cache. Nothing of the user's own keyring is read or written. The destructor stops the
// home's agent and removes the folder with every key in it. Every GPGME failure throws
// EPgpError through CheckPGPError. Keys are named by fingerprint.
class TGpgHome {
public:
    TGpgHome();
    ~TGpgHome();

    TGpgHome(const TGpgHome&) = delete;
    TGpgHome& operator=(const TGpgHome&) = delete;

    // Imports the keys of an armoured text (public or secret).
    void ImportKeys(const QByteArray& armoured);
    // The fingerprints of every key the home holds, in GnuPG's order.
    QStringList Keys();
    // The whole text of the key's first user id.
    QString PrimaryUserId(const QString& fingerprint);
    // True when the pass phrase unlocks the key's secret signing key; a key without a secret
    // part throws.
    bool PassphraseOpens(const QString& fingerprint, const QByteArray& passphrase);

    // A new primary key of the algorithm (GnuPG's name, "ed25519") for signing and certifying,
    // with the one user id, expiring lifetimeSeconds after its creation (0: never); protected by
    // the pass phrase, or by none when it is empty. Its fingerprint.
    QString CreateKey(const QString& userId, const char* algorithm, const QByteArray& passphrase,
                      unsigned long lifetimeSeconds = 0);
    // A new encryption subkey of the algorithm ("cv25519") bound to the key, expiring as
    // CreateKey's, protected as the key is (an empty pass phrase: the key has none).
    void AddSubkey(const QString& fingerprint, const char* algorithm, const QByteArray& passphrase,
                   unsigned long lifetimeSeconds = 0);
    // Certifies the key's only user id by the signer key with an exportable trust signature of
    // the depth and amount, without expiry. Throws when the signature is not on the key after.
    void CertifyUserId(const QString& fingerprint, const QString& signerFingerprint, const QByteArray& signerPassphrase,
                       int trustDepth, TTrustAmount amount);
    // The key's armoured text; with its secret keys when asked (the pass phrase unlocks them).
    QByteArray ExportArmoured(const QString& fingerprint, bool withSecretKeys, const QByteArray& passphrase = {});

    // The folder, for tests.
    QString Folder() const { return m_folder.path(); }

private:
    struct TContextRelease {
        void operator()(gpgme_context* context) const;
    };

    QTemporaryDir m_folder;
    std::unique_ptr<gpgme_context, TContextRelease> m_context;
    QByteArray m_passphrase; // given to GnuPG during one call, cleared after it
};

} // namespace qor
