#include "KeyFacts.h"

#include "GpgHome.h"

#include <QFile>

#include <gpgme.h>

namespace qor::test {

namespace {

TKeyFacts FactsOf(gpgme_key_t key)
{
    TKeyFacts facts;
    facts.fingerprint = QString::fromLatin1(key->fpr);
    facts.keyId = QString::fromLatin1(key->subkeys->keyid);
    for (gpgme_subkey_t subkey = key->subkeys; subkey; subkey = subkey->next) {
        char* name = gpgme_pubkey_algo_string(subkey);
        facts.algorithms.append(QString::fromLatin1(name));
        gpgme_free(name);
        facts.expiries.append(subkey->expires);
    }
    for (gpgme_user_id_t uid = key->uids; uid; uid = uid->next)
        facts.userIds.append(QString::fromUtf8(uid->uid));
    if (key->uids) {
        for (gpgme_key_sig_t sig = key->uids->signatures; sig; sig = sig->next)
            facts.certifications.append({QString::fromLatin1(sig->keyid), bool(sig->exportable), int(sig->trust_depth),
                                         int(sig->trust_value), sig->expires});
    }
    return facts;
}

QList<TKeyFacts> ListKeys(gpgme_ctx_t context, bool secret)
{
    QList<TKeyFacts> keys;
    CheckPGPError("gpgme_op_keylist_start", gpgme_op_keylist_start(context, nullptr, secret ? 1 : 0));
    gpgme_key_t key = nullptr;
    while (gpgme_op_keylist_next(context, &key) == 0) {
        keys.append(FactsOf(key));
        gpgme_key_unref(key);
    }
    return keys;
}

} // namespace

QList<TKeyFacts> ReadKeys(const QByteArray& armoured)
{
    TGpgHome home;
    home.ImportKeys(armoured);
    gpgme_ctx_t context = nullptr;
    CheckPGPError("gpgme_new", gpgme_new(&context));
    gpgme_ctx_set_engine_info(context, GPGME_PROTOCOL_OpenPGP, nullptr, QFile::encodeName(home.Folder()).constData());
    gpgme_set_keylist_mode(context, GPGME_KEYLIST_MODE_LOCAL | GPGME_KEYLIST_MODE_SIGS);
    QList<TKeyFacts> keys = ListKeys(context, false);
    const QList<TKeyFacts> secretKeys = ListKeys(context, true);
    gpgme_release(context);
    for (TKeyFacts& key : keys)
        key.secret = std::any_of(secretKeys.begin(), secretKeys.end(),
                                 [&](const TKeyFacts& secret) { return secret.fingerprint == key.fingerprint; });
    return keys;
}

QByteArray MakeSecretKey(const QString& userId, const QByteArray& passphrase, const char* algorithm)
{
    TGpgHome home;
    const QString fingerprint = home.CreateKey(userId, algorithm, passphrase);
    if (QByteArray(algorithm).startsWith("dsa"))
        home.AddSubkey(fingerprint, "elg2048", passphrase);
    return home.ExportArmoured(fingerprint, true, passphrase);
}

} // namespace qor::test
