/*
 * A client's OpenPGP key pair is made in a GnuPG home created for a single call. The install key
 * is imported and opened first, because both the new key's name and its certification depend on
 * it; then the key is generated, certified and exported in both forms. The caller's strings are
 * written only at the end, so a cancel leaves them untouched. The key lifetime setting and the
 * check of the random pool are handled here as well.
 */
#include "PgpKeyMan.h"

#include "DialogService.h"
#include "EntropyInputForm.h"
#include "GpgHome.h"
#include "PassphraseForm.h"
#include "RandomPool.h"
#include "Registry.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace qor {

namespace {

constexpr int kInstallKeyNameLength = 128;
constexpr int kEanStart = 2;
constexpr int kEanLength = 13;
constexpr const char* kMasterKeyAlgorithm = "ed25519";
constexpr const char* kSubkeyAlgorithm = "cv25519";
constexpr unsigned long kSecondsPerDay = 86400;
// The install key certifies the client's key as an introducer of depth 3, fully trusted.
constexpr int kCertificationTrustDepth = 3;

class TPgpKeyMan : public IPgpKeyMan {
public:
    // The cast comes before the multiplication, so the product is formed in unsigned long. The
    // default of 1095 days gives 94608000 seconds, and the maximum of 10950 gives 946080000, which
    // still fits 32 bits.
    explicit TPgpKeyMan(int keyLifetimeDays) : m_keyLifetimeSeconds(static_cast<unsigned long>(keyLifetimeDays) * kSecondsPerDay)
    {
    }

    bool CreateClientKey(QString& EAN, QString& PublicKey, QString& PrivateKeySet, QString& InstallKeyName,
                         const QString& InstallKeyFile, const QString& InstallKeyPassphrase) override;

private:
    // The install key's fingerprint in the home, its pass phrase made right by the user if need
    // be; nothing when the user cancels.
    std::optional<QString> ImportInstallKey(TGpgHome& home, const QString& Path, const QString& EAN, QString& Passphrase);
    QString GenerateKey(TGpgHome& home, const QString& Name);
    QString GenerateSignedKey(TGpgHome& home, const QString& Name, const QString& SignerKey, const QString& SignerPassphrase);

    unsigned long m_keyLifetimeSeconds;
};

// The file itself, or the one the user picks in the folder; empty when the user cancels.
QString InstallKeyPath(const QString& path)
{
    // A path that is empty or ends in a slash has no file name; it then serves as the starting
    // place of the file dialog. With no file chosen, value(0) yields an empty string instead of
    // failing on an empty list.
    if (!QFileInfo(path).fileName().isEmpty())
        return path;
    return Dialogs()
        .ChooseFiles({FileRequest::Kind::Open, QStringLiteral("Select Install Key File"), path,
                      QStringLiteral("PGP Key Files (*.asc);;All files (*.*)"), QStringLiteral("asc")})
        .value(0);
}

QByteArray FileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file %1").arg(path));
    return file.readAll();
}

std::optional<QString> TPgpKeyMan::ImportInstallKey(TGpgHome& home, const QString& Path, const QString& EAN, QString& Passphrase)
{
    const QString path = InstallKeyPath(Path);
    if (path.isEmpty())
        return std::nullopt;
    home.ImportKeys(FileText(path));
    const QStringList keys = home.Keys();
    // The single key found in the home is taken to be the install key, so none or several would
    // leave it undefined which one certifies the client.
    if (keys.size() != 1)
        throw Exception(QStringLiteral("Assertion failed: the install key file holds %1 keys instead of one").arg(keys.size()));
    const QString key = keys.front();
    // The given pass phrase is tried first, so the dialog appears only when it fails, and then
    // again with empty edits until one fits or the user cancels. Passphrase is a reference: the
    // caller needs the working one for the certification.
    while (!home.PassphraseOpens(key, Passphrase.toUtf8())) {
        TfrmPassphrase form;
        form.SetEAN(EAN);
        if (form.exec() != QDialog::Accepted)
            return std::nullopt;
        Passphrase = form.GetPassphrase();
    }
    return key;
}

QString TPgpKeyMan::GenerateKey(TGpgHome& home, const QString& Name)
{
    // 0 asks for the pool's own minimum; this has to come before the two keys are drawn.
    EnsureEntropy(0, SystemRandomPool());
    const QString key = home.CreateKey(Name, kMasterKeyAlgorithm, {}, m_keyLifetimeSeconds);
    // An Ed25519 key can only sign, so encryption needs this subkey. It gets the same lifetime, so
    // that the client does not keep one half of the pair without the other.
    home.AddSubkey(key, kSubkeyAlgorithm, {}, m_keyLifetimeSeconds);
    return key;
}

QString TPgpKeyMan::GenerateSignedKey(TGpgHome& home, const QString& Name, const QString& SignerKey,
                                      const QString& SignerPassphrase)
{
    const QString key = GenerateKey(home, Name);
    home.CertifyUserId(key, SignerKey, SignerPassphrase.toUtf8(), kCertificationTrustDepth, TTrustAmount::Complete);
    return key;
}

bool TPgpKeyMan::CreateClientKey(QString& EAN, QString& PublicKey, QString& PrivateKeySet, QString& InstallKeyName,
                                 const QString& InstallKeyFile, const QString& InstallKeyPassphrase)
{
    TGpgHome home;
    QString installPassphrase = InstallKeyPassphrase;
    const std::optional<QString> installKey = ImportInstallKey(home, InstallKeyFile, EAN, installPassphrase);
    if (!installKey)
        return false;
    const QString installKeyName = home.PrimaryUserId(*installKey).left(kInstallKeyNameLength);
    // Positions count from 0, so two characters are skipped and the next 13 taken:
    // "AB1234567890123 X" gives "1234567890123". The result names the new key and replaces the EAN
    // passed in.
    const QString ean = installKeyName.mid(kEanStart, kEanLength);
    const QString key = GenerateSignedKey(home, ean, *installKey, installPassphrase);
    // The flag selects the export: false gives the public key, true the private key set.
    PublicKey = QString::fromUtf8(home.ExportArmoured(key, false));
    PrivateKeySet = QString::fromUtf8(home.ExportArmoured(key, true));
    InstallKeyName = installKeyName;
    EAN = ean;
    return true;
}

} // namespace

int ClientKeyLifetimeDays(const Registry& machine)
{
    const std::optional<qint32> days = machine.ReadInteger(QStringLiteral("\\software\\Kavlen\\Qor\\Exchange"),
                                                           QStringLiteral("ClientKeyLifetimeDays"));
    // A missing value, 0 or 20000 gives 1095, while 30 is taken as it is. The test for a value
    // comes first because an empty optional must not be dereferenced.
    return days && *days >= 1 && *days <= kMaxClientKeyLifetimeDays ? *days : kDefaultClientKeyLifetimeDays;
}

std::shared_ptr<IPgpKeyMan> NewPgpKeyMan(int keyLifetimeDays)
{
    return std::make_shared<TPgpKeyMan>(keyLifetimeDays);
}

void EnsureEntropy(int NeededBits, TRandomPool& pool)
{
    const int needed = NeededBits == 0 ? pool.MinimumEntropy() : NeededBits;
    // A pool that is full enough returns at once, so the user sees no form in that case.
    if (pool.Entropy() >= needed)
        return;
    TfrmEntropyInput form(needed, pool);
    form.exec();
}

} // namespace qor
