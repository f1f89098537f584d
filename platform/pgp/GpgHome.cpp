/*
 * Runs GnuPG through one GPGME context on a temporary home folder to import, list, create, certify
 * and export keys. The constructor writes the configuration and then binds the context to the
 * folder with a loopback pinentry, so pass phrases come from m_passphrase through GivePassphrase;
 * TPassphraseUse fills that field just around an operation. CheckPGPError turns failures into
 * EPgpError. The signer list, keylist mode and pass phrase slot are shared state, so operations on
 * one object must not overlap.
 */
#include "GpgHome.h"

#include <QFile>
#include <QProcess>

#include <gpgme.h>

#include <cstring>
#include <mutex>

namespace qor {

namespace {

// GnuPG's text of an error is at most this long here.
constexpr size_t kErrorTextSize = 1027;
// The longest wait for gpgconf to end, in milliseconds.
constexpr int kAgentStopMs = 10000;

// Certifications are hashed with SHA-256 also by a DSA key of 1024 bits (the hash truncated);
// GnuPG refuses SHA-1 on third-party certifications.
constexpr char kGpgConf[] = "cert-digest-algo SHA256\n";
// The agent must allow loopback as well as the context asking for it. With cache times of 0 an
// earlier correct pass phrase cannot answer for a later wrong one, on which PassphraseOpens
// relies.
constexpr char kAgentConf[] = "allow-loopback-pinentry\ndefault-cache-ttl 0\nmax-cache-ttl 0\n";

// Drops the one reference that gpgme_get_key or gpgme_op_keylist_next handed over.
struct TKeyRelease {
    void operator()(gpgme_key_t key) const { gpgme_key_unref(key); }
};
using TKey = std::unique_ptr<_gpgme_key, TKeyRelease>;

struct TDataRelease {
    void operator()(gpgme_data_t data) const { gpgme_data_release(data); }
};
using TData = std::unique_ptr<gpgme_data, TDataRelease>;

// gpgme_check_version initialises the library and has to precede other GPGME calls; call_once
// keeps it to one run even with several threads. The engine check is repeated at each call, so an
// unusable GnuPG throws for each new home.
void InitialiseGpgme()
{
    static std::once_flag once;
    std::call_once(once, [] { gpgme_check_version(nullptr); });
    CheckPGPError("gpgme_engine_check_version", gpgme_engine_check_version(GPGME_PROTOCOL_OpenPGP));
}

void WriteFile(const QString& path, const char* text)
{
    QFile file(path);
    // A short write counts as a failure too, as GnuPG would otherwise run with part of its
    // settings.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != qint64(std::strlen(text)))
        throw Exception(QStringLiteral("Cannot create file %1").arg(path));
}

TData NewData()
{
    gpgme_data_t data = nullptr;
    CheckPGPError("gpgme_data_new", gpgme_data_new(&data));
    return TData(data);
}

// With secret set, a key that has no secret part is an error and throws. The returned pointer owns
// its reference.
TKey FindKey(gpgme_ctx_t context, const QString& fingerprint, bool secret)
{
    gpgme_key_t key = nullptr;
    CheckPGPError("gpgme_get_key", gpgme_get_key(context, fingerprint.toLatin1().constData(), &key, secret ? 1 : 0));
    return TKey(key);
}

// Hands the pass phrase to GnuPG for the operations of its lifetime and wipes it after.
class TPassphraseUse {
public:
    TPassphraseUse(QByteArray& slot, const QByteArray& passphrase) : m_slot(slot) { m_slot = passphrase; }
    // Runs also when the guarded operation throws, so the next one finds the slot empty.
    ~TPassphraseUse()
    {
        m_slot.fill('\0');
        m_slot.clear();
    }

    // A copy would empty the slot while the other object still needs it.
    TPassphraseUse(const TPassphraseUse&) = delete;
    TPassphraseUse& operator=(const TPassphraseUse&) = delete;

private:
    // The home's own m_passphrase, by reference, so this object must not outlive the home.
    QByteArray& m_slot;
};

// The loopback answer to GnuPG's question for a pass phrase: the one of the current call, once;
// after a rejected one the operation is cancelled instead of asking again.
gpgme_error_t GivePassphrase(void* hook, const char*, const char*, int previousWasBad, int fd)
{
    if (previousWasBad)
        return gpg_error(GPG_ERR_BAD_PASSPHRASE);
    // GnuPG reads the answer up to the newline, so an empty pass phrase still sends one byte.
    const QByteArray line = *static_cast<const QByteArray*>(hook) + '\n';
    const bool written = gpgme_io_writen(fd, line.constData(), size_t(line.size())) == 0;
    return written ? 0 : gpg_error_from_syserror();
}

// The answers of one trust signature made in GnuPG's key editor.
struct TCertifyDialogue {
    QByteArray trustAmount;
    QByteArray trustDepth;
    // Tells the first main prompt, answered with the signing command, from the later one, answered
    // with save.
    bool signCommandGiven = false;
};

// GPGME calls this for status lines and questions alike. Replies are chosen by the prompt's
// keyword, so the order of the questions hardly matters; a usual run is tsign, amount, depth, an
// empty expression, y, then save.
gpgme_error_t AnswerCertifyPrompt(void* opaque, const char*, const char* args, int fd)
{
    if (fd < 0)
        return 0; // a status line, no question
    auto& dialogue = *static_cast<TCertifyDialogue*>(opaque);
    // A null args becomes an empty prompt, which matches no question and ends the edit with an
    // error.
    const QByteArray prompt(args ? args : "");
    QByteArray reply;
    if (prompt == "keyedit.prompt") {
        // The editor comes back to this prompt after signing; save then writes the key and leaves.
        reply = dialogue.signCommandGiven ? "save" : "tsign";
        dialogue.signCommandGiven = true;
    } else if (prompt == "trustsig_prompt.trust_value") {
        reply = dialogue.trustAmount;
    } else if (prompt == "trustsig_prompt.trust_depth") {
        reply = dialogue.trustDepth;
    } else if (prompt == "trustsig_prompt.trust_regexp") {
        // No regular expression, so the trust is not limited to certain user ids.
        reply = "";
    } else if (prompt == "sign_uid.okay" || prompt == "keyedit.save.okay") {
        reply = "y";
    } else {
        return gpg_error(GPG_ERR_UNEXPECTED); // a question of no certification ends the edit
    }
    reply += '\n';
    return gpgme_io_writen(fd, reply.constData(), size_t(reply.size())) == 0 ? 0 : gpg_error_from_syserror();
}

// True when the key's first user id carries an exportable signature of the signer key.
bool IsCertifiedBy(gpgme_ctx_t context, const QString& fingerprint, const char* signerKeyId)
{
    const gpgme_keylist_mode_t mode = gpgme_get_keylist_mode(context);
    // Without the SIGS mode the key would come back with no signatures and the loop below would
    // find none.
    CheckPGPError("gpgme_set_keylist_mode", gpgme_set_keylist_mode(context, mode | GPGME_KEYLIST_MODE_SIGS));
    const TKey key = FindKey(context, fingerprint, false);
    gpgme_set_keylist_mode(context, mode);
    if (!key->uids)
        return false;
    for (gpgme_key_sig_t signature = key->uids->signatures; signature; signature = signature->next) {
        // Both ids are hex text, so a plain string comparison does; a revoked or local signature
        // does not count.
        if (signature->exportable && !signature->revoked && std::strcmp(signature->keyid, signerKeyId) == 0)
            return true;
    }
    return false;
}

// The gpgconf program that belongs to GPGME's GnuPG.
QString GpgConfProgram()
{
    gpgme_engine_info_t engine = nullptr;
    // The engine list belongs to GPGME and is not freed here. An empty result makes StopAgent do
    // nothing.
    if (gpgme_get_engine_info(&engine) != 0)
        return {};
    for (; engine; engine = engine->next) {
        if (engine->protocol == GPGME_PROTOCOL_GPGCONF && engine->file_name)
            return QString::fromLocal8Bit(engine->file_name);
    }
    return {};
}

// The flags of a new key or subkey for its pass phrase (none when empty) and lifetime (0: none).
unsigned int KeyCreationFlags(const QByteArray& passphrase, unsigned long lifetimeSeconds)
{
    // Without NOEXPIRE a lifetime of 0 would mean GnuPG's default, not an endless one. An empty
    // pass phrase and 0 set both flags; a pass phrase and 86400 seconds set neither.
    return (passphrase.isEmpty() ? GPGME_CREATE_NOPASSWD : 0u) | (lifetimeSeconds == 0 ? GPGME_CREATE_NOEXPIRE : 0u);
}

// Stops the agent that GnuPG started on the home, when there is one.
void StopAgent(const QString& home)
{
    if (!QFile::exists(home + QStringLiteral("/S.gpg-agent")))
        return;
    const QString program = GpgConfProgram();
    if (program.isEmpty())
        return;
    QProcess gpgconf;
    gpgconf.start(program, {QStringLiteral("--homedir"), home, QStringLiteral("--kill"), QStringLiteral("gpg-agent")});
    // The outcome is not looked at: the destructor goes on with its clean-up whether or not the
    // agent stopped in time.
    gpgconf.waitForFinished(kAgentStopMs);
}

} // namespace

void CheckPGPError(const char* FunctionName, unsigned int ErrorCode)
{
    if (ErrorCode == 0)
        return;
    char text[kErrorTextSize] = {};
    const QString name = QLatin1String(FunctionName);
    // Even without a description the error is thrown, and the exception still carries the code.
    if (gpgme_strerror_r(ErrorCode, text, sizeof text) != 0 || text[0] == '\0')
        throw EPgpError(name + QStringLiteral(": Error retrieving error description"), ErrorCode);
    throw EPgpError(name + QStringLiteral(": ") + QString::fromLocal8Bit(text), ErrorCode);
}

// Defined here because the header only forward declares the context and does not include gpgme.h.
void TGpgHome::TContextRelease::operator()(gpgme_context* context) const
{
    gpgme_release(context);
}

TGpgHome::TGpgHome()
{
    InitialiseGpgme();
    // The folder member is made before this body runs; here its success is tested.
    if (!m_folder.isValid())
        throw Exception(QStringLiteral("Cannot create a key folder: %1").arg(m_folder.errorString()));
    // Both files must be in place before the first operation, since gpg and its agent read them
    // when they start.
    WriteFile(m_folder.filePath(QStringLiteral("gpg.conf")), kGpgConf);
    WriteFile(m_folder.filePath(QStringLiteral("gpg-agent.conf")), kAgentConf);
    gpgme_ctx_t context = nullptr;
    CheckPGPError("gpgme_new", gpgme_new(&context));
    // From here on the member owns the context, so a throw further down releases it.
    m_context.reset(context);
    // The null file name keeps GPGME's default gpg program; just the home directory is replaced.
    CheckPGPError("gpgme_ctx_set_engine_info", gpgme_ctx_set_engine_info(context, GPGME_PROTOCOL_OpenPGP, nullptr,
                                                                         QFile::encodeName(m_folder.path()).constData()));
    CheckPGPError("gpgme_set_pinentry_mode", gpgme_set_pinentry_mode(context, GPGME_PINENTRY_MODE_LOOPBACK));
    // GPGME keeps the address of m_passphrase, so this object must stay where it is; the deleted
    // copy operations help to ensure that.
    gpgme_set_passphrase_cb(context, GivePassphrase, &m_passphrase);
    // Makes output come as text, which ExportArmoured relies on.
    gpgme_set_armor(context, 1);
    gpgme_set_offline(context, 1);
}

// The order matters: the context goes first, then the agent is stopped while its home still
// exists, and m_folder removes the folder only after this body.
TGpgHome::~TGpgHome()
{
    m_context.reset();
    StopAgent(m_folder.path());
}

void TGpgHome::ImportKeys(const QByteArray& armoured)
{
    gpgme_data_t data = nullptr;
    // The last argument, 1, lets GPGME copy the bytes, so the data object does not depend on the
    // caller's array.
    CheckPGPError("gpgme_data_new_from_mem", gpgme_data_new_from_mem(&data, armoured.constData(), size_t(armoured.size()), 1));
    const TData keys(data);
    CheckPGPError("gpgme_op_import", gpgme_op_import(m_context.get(), keys.get()));
}

QStringList TGpgHome::Keys()
{
    QStringList fingerprints;
    CheckPGPError("gpgme_op_keylist_start", gpgme_op_keylist_start(m_context.get(), nullptr, 0));
    for (;;) {
        gpgme_key_t next = nullptr;
        const gpgme_error_t error = gpgme_op_keylist_next(m_context.get(), &next);
        // End of file is the regular end of the listing, so an empty home gives an empty list;
        // other errors throw below.
        if (gpgme_err_code(error) == GPG_ERR_EOF)
            break;
        CheckPGPError("gpgme_op_keylist_next", error);
        const TKey key(next);
        fingerprints.append(QString::fromLatin1(key->fpr));
    }
    return fingerprints;
}

QString TGpgHome::PrimaryUserId(const QString& fingerprint)
{
    const TKey key = FindKey(m_context.get(), fingerprint, false);
    // A key without user ids gives an empty string, not an error.
    return key->uids && key->uids->uid ? QString::fromUtf8(key->uids->uid) : QString();
}

// Makes a detached signature over a few bytes and discards it; success shows that the key could be
// used. A key without protection signs without a question, so it gives true for any pass phrase.
bool TGpgHome::PassphraseOpens(const QString& fingerprint, const QByteArray& passphrase)
{
    const TKey key = FindKey(m_context.get(), fingerprint, true);
    // Signers left on the context would take part in the signature as well.
    gpgme_signers_clear(m_context.get());
    CheckPGPError("gpgme_signers_add", gpgme_signers_add(m_context.get(), key.get()));
    static constexpr char kProbe[] = "probe";
    gpgme_data_t data = nullptr;
    // sizeof counts the final null, so 6 - 1 = 5 bytes are signed. With 0 they are not copied,
    // which the static array allows as it outlives the data object.
    CheckPGPError("gpgme_data_new_from_mem", gpgme_data_new_from_mem(&data, kProbe, sizeof kProbe - 1, 0));
    const TData probe(data);
    const TData signature = NewData();
    gpgme_error_t error = 0;
    {
        const TPassphraseUse use(m_passphrase, passphrase);
        error = gpgme_op_sign(m_context.get(), probe.get(), signature.get(), GPGME_SIG_MODE_DETACH);
    }
    // Emptied before the error is judged, because the default branch below can throw.
    gpgme_signers_clear(m_context.get());
    switch (gpgme_err_code(error)) {
    // A wrong, missing or withheld pass phrase is an answer, so these codes give false; other
    // errors throw, so that a broken set-up is not taken for a wrong pass phrase.
    case GPG_ERR_BAD_PASSPHRASE:
    case GPG_ERR_NO_PASSPHRASE:
    case GPG_ERR_CANCELED:
        return false;
    default:
        CheckPGPError("gpgme_op_sign", error);
        return true;
    }
}

QString TGpgHome::CreateKey(const QString& userId, const char* algorithm, const QByteArray& passphrase,
                            unsigned long lifetimeSeconds)
{
    const TPassphraseUse use(m_passphrase, passphrase);
    // The primary key only signs and certifies; encryption needs a subkey from AddSubkey.
    CheckPGPError("gpgme_op_createkey",
                  gpgme_op_createkey(m_context.get(), userId.toUtf8().constData(), algorithm, 0, lifetimeSeconds, nullptr,
                                     GPGME_CREATE_SIGN | GPGME_CREATE_CERT | KeyCreationFlags(passphrase, lifetimeSeconds)));
    // The result belongs to the context and lasts until its next operation, so the fingerprint is
    // copied out at once.
    const gpgme_genkey_result_t result = gpgme_op_genkey_result(m_context.get());
    // The code passed is not 0, so the call throws and a null fpr is not read below.
    if (!result || !result->fpr)
        CheckPGPError("gpgme_op_genkey_result", gpg_error(GPG_ERR_GENERAL));
    return QString::fromLatin1(result->fpr);
}

void TGpgHome::AddSubkey(const QString& fingerprint, const char* algorithm, const QByteArray& passphrase,
                         unsigned long lifetimeSeconds)
{
    const TKey key = FindKey(m_context.get(), fingerprint, true);
    // The primary key signs the binding of the new subkey, so its pass phrase is needed here too.
    const TPassphraseUse use(m_passphrase, passphrase);
    CheckPGPError("gpgme_op_createsubkey",
                  gpgme_op_createsubkey(m_context.get(), key.get(), algorithm, 0, lifetimeSeconds,
                                        GPGME_CREATE_ENCR | KeyCreationFlags(passphrase, lifetimeSeconds)));
}

// Drives GnuPG's key editor through AnswerCertifyPrompt and then reads the key again. The second
// look is needed because the editor can end without an error and without a new signature. Complete
// with depth 1 answers "2" for the amount and "1" for the depth.
void TGpgHome::CertifyUserId(const QString& fingerprint, const QString& signerFingerprint, const QByteArray& signerPassphrase,
                             int trustDepth, TTrustAmount amount)
{
    const TKey key = FindKey(m_context.get(), fingerprint, false);
    const TKey signer = FindKey(m_context.get(), signerFingerprint, true);
    // GnuPG's editor asks 1 for partial and 2 for complete trust.
    TCertifyDialogue dialogue{amount == TTrustAmount::Complete ? "2" : "1", QByteArray::number(trustDepth)};
    const TData output = NewData();
    gpgme_signers_clear(m_context.get());
    CheckPGPError("gpgme_signers_add", gpgme_signers_add(m_context.get(), signer.get()));
    gpgme_error_t error = 0;
    {
        const TPassphraseUse use(m_passphrase, signerPassphrase);
        error = gpgme_op_interact(m_context.get(), key.get(), 0, AnswerCertifyPrompt, &dialogue, output.get());
    }
    gpgme_signers_clear(m_context.get());
    CheckPGPError("gpgme_op_interact", error);
    // The first subkey entry is the primary key itself, whose id the certifications carry.
    if (!IsCertifiedBy(m_context.get(), fingerprint, signer->subkeys->keyid))
        throw EPgpError(QStringLiteral("gpgme_op_interact: The user id was not certified"), gpg_error(GPG_ERR_GENERAL));
}

QByteArray TGpgHome::ExportArmoured(const QString& fingerprint, bool withSecretKeys, const QByteArray& passphrase)
{
    TData output = NewData();
    {
        const TPassphraseUse use(m_passphrase, passphrase);
        CheckPGPError("gpgme_op_export", gpgme_op_export(m_context.get(), fingerprint.toLatin1().constData(),
                                                         withSecretKeys ? GPGME_EXPORT_MODE_SECRET : 0, output.get()));
    }
    size_t length = 0;
    // release() gives up ownership, as this call frees the data object itself; otherwise TData
    // would free it a second time.
    char* buffer = gpgme_data_release_and_get_mem(output.release(), &length);
    const QByteArray text(buffer, qsizetype(length));
    if (buffer) {
        // The buffer may hold secret keys, so it is zeroed before it goes back to the allocator.
        std::memset(buffer, 0, length);
        gpgme_free(buffer);
    }
    // An export that matches no key can succeed with no output, so an empty text is turned into an
    // error.
    if (text.isEmpty())
        CheckPGPError("gpgme_op_export", gpg_error(GPG_ERR_NO_PUBKEY));
    return text;
}

} // namespace qor
