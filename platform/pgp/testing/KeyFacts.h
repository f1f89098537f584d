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
    QStringList algorithms;      // primary key first: "dsa1024", "elg2048"
    QList<long> expiries;        // of each (sub)key, 0 for none
    QStringList userIds;
    QList<TCertificationFacts> certifications; // of the first user id
    bool secret = false;         // the text carries its secret key
};

// The keys of an armoured text, read by GnuPG in a throw-away home of their own.
QList<TKeyFacts> ReadKeys(const QByteArray& armoured);

// An armoured secret key made for a test: the user id, DSA 1024 with an ElGamal 2048 subkey
// (or the algorithm given), protected by the pass phrase.
QByteArray MakeSecretKey(const QString& userId, const QByteArray& passphrase, const char* algorithm = "dsa1024");

} // namespace qor::test
