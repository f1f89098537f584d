#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qor::test {

// A certification on a user id as GnuPG lists it.
struct TCertificationFacts {
    QString signerKeyId;
    bool exportable = false;
    int trustDepth = 0;
    int trustValue = 0;
    long expires = 0;
};

// What GnuPG reads of one key of an armoured text.
struct TKeyFacts {
    QString fingerprint;
    QString keyId;
    QStringList algorithms; // primary key first: "dsa1024", "elg2048"
    QList<long> expiries;   // of each (sub)key, 0 for none
    QList<long> created;    // of each (sub)key
    QStringList userIds;
    QList<TCertificationFacts> certifications; // of the first user id
    bool secret = false;                       // the text carries its secret key
};

// The keys of an armoured text, read by GnuPG in a throw-away home of their own.
QList<TKeyFacts> ReadKeys(const QByteArray& armoured);

// An armoured secret key made for a test: the user id, DSA 1024 with an ElGamal 2048 subkey
// (or the algorithm given; Ed25519 with a Cv25519 subkey), protected by the pass phrase (none
// when empty), without expiry.
QByteArray MakeSecretKey(const QString& userId, const QByteArray& passphrase, const char* algorithm = "dsa1024");

// A message as its recipient finds it.
struct TOpenedMessage {
    QByteArray text;
    bool signedBySender = false; // a good signature of the sender's key
};

// The text signed with the sender's secret key set (opened by the pass phrase; empty for a key
// without one) and encrypted to the recipient's public key, armoured.
QByteArray SignAndEncrypt(const QByteArray& senderSecretKeys, const QByteArray& senderPassphrase,
                          const QByteArray& recipientPublicKey, const QByteArray& text);
// The message decrypted with the recipient's secret key set and checked against the sender's
// public key. Throws EPgpError when it does not decrypt.
TOpenedMessage DecryptAndVerify(const QByteArray& recipientSecretKeys, const QByteArray& recipientPassphrase,
                                const QByteArray& senderPublicKey, const QByteArray& message);

} // namespace qor::test
