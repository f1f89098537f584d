/*
 * Gives tests a view of keys and messages taken straight from GPGME. ReadKeys and MakeSecretKey
 * work on a TGpgHome; SignAndEncrypt and DecryptAndVerify use a TKeyContext, a further context on
 * a throw-away home of its own, so sender and recipient share just the bytes passed between them.
 * The homes end with each call, so results leave as copies.
 */
#include "KeyFacts.h"

#include "GpgHome.h"

#include <QFile>

#include <gpgme.h>

namespace qor::test {

namespace {

// Copies what it needs, so the facts outlive the key. The algorithms, expiries and created lists
// run in parallel, with the primary key at index 0, as GPGME lists it as the first subkey.
TKeyFacts FactsOf(gpgme_key_t key)
{
    TKeyFacts facts;
    facts.fingerprint = QString::fromLatin1(key->fpr);
    facts.keyId = QString::fromLatin1(key->subkeys->keyid);
    for (gpgme_subkey_t subkey = key->subkeys; subkey; subkey = subkey->next) {
        // The name is allocated for the caller, hence the gpgme_free.
        char* name = gpgme_pubkey_algo_string(subkey);
        facts.algorithms.append(QString::fromLatin1(name));
        gpgme_free(name);
        facts.expiries.append(subkey->expires);
        facts.created.append(subkey->timestamp);
    }
    for (gpgme_user_id_t uid = key->uids; uid; uid = uid->next)
        facts.userIds.append(QString::fromUtf8(uid->uid));
    // Takes the signatures of the first user id alone; they are present just when the context
    // lists with the SIGS mode, as ReadKeys sets it.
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
        // FactsOf has copied the key's values, so its reference can go before the next key
        // overwrites the pointer.
        gpgme_key_unref(key);
    }
    return keys;
}

// The hook is the pass phrase member of a TKeyContext. A rejected pass phrase ends the operation
// instead of being sent again.
gpgme_error_t GivePassphrase(void* hook, const char*, const char*, int previousWasBad, int fd)
{
    if (previousWasBad)
        return gpg_error(GPG_ERR_BAD_PASSPHRASE);
    const QByteArray line = *static_cast<const QByteArray*>(hook) + '\n';
    return gpgme_io_writen(fd, line.constData(), size_t(line.size())) == 0 ? 0 : gpg_error_from_syserror();
}

// GPGME copies the bytes, so the array may go first; the caller has to release the data object.
gpgme_data_t DataOf(const QByteArray& bytes)
{
    gpgme_data_t data = nullptr;
    CheckPGPError("gpgme_data_new_from_mem", gpgme_data_new_from_mem(&data, bytes.constData(), size_t(bytes.size()), 1));
    return data;
}

// Uses up the data object, which the caller must not release afterwards.
QByteArray TakeBytes(gpgme_data_t data)
{
    size_t length = 0;
    char* buffer = gpgme_data_release_and_get_mem(data, &length);
    const QByteArray bytes(buffer, qsizetype(length));
    gpgme_free(buffer);
    return bytes;
}

// A context of its own on a throw-away home, answering with the pass phrase.
class TKeyContext {
public:
    explicit TKeyContext(const QByteArray& passphrase) : m_passphrase(passphrase)
    {
        CheckPGPError("gpgme_new", gpgme_new(&m_context));
        gpgme_ctx_set_engine_info(m_context, GPGME_PROTOCOL_OpenPGP, nullptr, QFile::encodeName(m_home.Folder()).constData());
        gpgme_set_pinentry_mode(m_context, GPGME_PINENTRY_MODE_LOOPBACK);
        gpgme_set_passphrase_cb(m_context, GivePassphrase, &m_passphrase);
        // Makes the encrypted message come out as armoured text.
        gpgme_set_armor(m_context, 1);
    }
    ~TKeyContext()
    {
        // The keys handed out by Import are released here, so callers must not release them, nor
        // use them once this object is gone.
        for (gpgme_key_t key : m_keys)
            gpgme_key_unref(key);
        gpgme_release(m_context);
    }
    TKeyContext(const TKeyContext&) = delete;
    TKeyContext& operator=(const TKeyContext&) = delete;

    gpgme_ctx_t Context() const { return m_context; }
    // Imports the armoured keys; their first key, with its secret part when asked.
    gpgme_key_t Import(const QByteArray& keys, bool secret)
    {
        gpgme_data_t data = DataOf(keys);
        const gpgme_error_t error = gpgme_op_import(m_context, data);
        // Released before the error is checked, so a failing import does not leak it.
        gpgme_data_release(data);
        CheckPGPError("gpgme_op_import", error);
        const gpgme_import_result_t result = gpgme_op_import_result(m_context);
        // The first import entry stands for the whole text, so the keys should be passed one at a
        // time; without an entry the call below throws.
        if (!result || !result->imports || !result->imports->fpr)
            CheckPGPError("gpgme_op_import_result", gpg_error(GPG_ERR_NO_DATA));
        gpgme_key_t key = nullptr;
        CheckPGPError("gpgme_get_key", gpgme_get_key(m_context, result->imports->fpr, &key, secret ? 1 : 0));
        m_keys.append(key);
        return key;
    }

private:
    // Declared first, so its constructor initialises GPGME before gpgme_new runs, and its folder
    // is removed only after the destructor has released the context.
    TGpgHome m_home;
    gpgme_ctx_t m_context = nullptr;
    QByteArray m_passphrase;
    QList<gpgme_key_t> m_keys;
};

} // namespace

QByteArray SignAndEncrypt(const QByteArray& senderSecretKeys, const QByteArray& senderPassphrase,
                          const QByteArray& recipientPublicKey, const QByteArray& text)
{
    TKeyContext sender(senderPassphrase);
    CheckPGPError("gpgme_signers_add", gpgme_signers_add(sender.Context(), sender.Import(senderSecretKeys, true)));
    // GPGME reads the recipients up to the null entry.
    gpgme_key_t recipients[] = {sender.Import(recipientPublicKey, false), nullptr};
    gpgme_data_t plain = DataOf(text);
    gpgme_data_t cipher = nullptr;
    CheckPGPError("gpgme_data_new", gpgme_data_new(&cipher));
    // ALWAYS_TRUST is needed because the recipient's key has just been imported into an empty
    // home, where GnuPG has no reason to think it valid.
    const gpgme_error_t error = gpgme_op_encrypt_sign(sender.Context(), recipients, GPGME_ENCRYPT_ALWAYS_TRUST, plain, cipher);
    gpgme_data_release(plain);
    // Taken before the error is checked, so the cipher object is freed on failure as well.
    const QByteArray message = TakeBytes(cipher);
    CheckPGPError("gpgme_op_encrypt_sign", error);
    return message;
}

TOpenedMessage DecryptAndVerify(const QByteArray& recipientSecretKeys, const QByteArray& recipientPassphrase,
                                const QByteArray& senderPublicKey, const QByteArray& message)
{
    TKeyContext recipient(recipientPassphrase);
    recipient.Import(recipientSecretKeys, true);
    // Verifying needs the sender's public key in this home; its primary fingerprint is kept for
    // the comparison below.
    const QString sender = QString::fromLatin1(recipient.Import(senderPublicKey, false)->fpr);
    gpgme_data_t cipher = DataOf(message);
    gpgme_data_t plain = nullptr;
    CheckPGPError("gpgme_data_new", gpgme_data_new(&plain));
    const gpgme_error_t error = gpgme_op_decrypt_verify(recipient.Context(), cipher, plain);
    gpgme_data_release(cipher);
    TOpenedMessage opened;
    opened.text = TakeBytes(plain);
    CheckPGPError("gpgme_op_decrypt_verify", error);
    const gpgme_verify_result_t verified = gpgme_op_verify_result(recipient.Context());
    // One good signature by the sender's primary key is enough. Keys from MakeSecretKey sign with
    // the primary, as their subkey only encrypts.
    for (gpgme_signature_t signature = verified ? verified->signatures : nullptr; signature; signature = signature->next)
        opened.signedBySender |= gpg_err_code(signature->status) == GPG_ERR_NO_ERROR && signature->fpr &&
                                 sender == QString::fromLatin1(signature->fpr);
    return opened;
}

// Imports into a fresh home and lists it twice through a second context on the same folder. The
// public listing supplies the facts, and the secret one just tells which fingerprints have a
// secret part.
QList<TKeyFacts> ReadKeys(const QByteArray& armoured)
{
    TGpgHome home;
    home.ImportKeys(armoured);
    gpgme_ctx_t context = nullptr;
    CheckPGPError("gpgme_new", gpgme_new(&context));
    gpgme_ctx_set_engine_info(context, GPGME_PROTOCOL_OpenPGP, nullptr, QFile::encodeName(home.Folder()).constData());
    // SIGS fills in the certifications that FactsOf collects.
    gpgme_set_keylist_mode(context, GPGME_KEYLIST_MODE_LOCAL | GPGME_KEYLIST_MODE_SIGS);
    QList<TKeyFacts> keys = ListKeys(context, false);
    const QList<TKeyFacts> secretKeys = ListKeys(context, true);
    gpgme_release(context);
    for (TKeyFacts& key : keys)
        key.secret = std::any_of(secretKeys.begin(), secretKeys.end(),
                                 [&](const TKeyFacts& secret) { return secret.fingerprint == key.fingerprint; });
    return keys;
}

// Picks the encryption subkey by the primary algorithm: a name starting with "dsa" gets elg2048
// and "ed25519" gets cv25519. With another algorithm no subkey is added, so the key can sign but
// not receive messages.
QByteArray MakeSecretKey(const QString& userId, const QByteArray& passphrase, const char* algorithm)
{
    TGpgHome home;
    const QString fingerprint = home.CreateKey(userId, algorithm, passphrase);
    const QByteArray primary(algorithm);
    if (primary.startsWith("dsa"))
        home.AddSubkey(fingerprint, "elg2048", passphrase);
    else if (primary == "ed25519")
        home.AddSubkey(fingerprint, "cv25519", passphrase);
    return home.ExportArmoured(fingerprint, true, passphrase);
}

} // namespace qor::test
