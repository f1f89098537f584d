/*
 * A message client from an exchange file gets a freshly made key pair here and is then stored on
 * the dialog's server. The install key goes through a temporary file because the key manager takes
 * a path, and the key manager's results fill a single new client row. A separate lookup by EAN
 * tells whether the server already has the client.
 */
#include "OrvexClientRegister.h"

#include "AdminFacades.h"
#include "AddressServiceFacades.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "PgpKeyMan.h"
#include "Registry.h"
#include "ZVTempFile.h"

#include <QBuffer>

namespace qor {

namespace {

// The install key's text in a private temporary file.
void WriteInstallKey(TZVTempFile& file, const QString& installKey)
{
    QByteArray text = installKey.toUtf8();
    QBuffer stream(&text);
    stream.open(QIODevice::ReadOnly);
    file.WriteFromStream(stream);
}

} // namespace

bool OrvexClientExists(TFormRegImport& form, const QString& ean)
{
    const FacadeDataSet clients = CoAdminOrvex::CreateRemote(form.Server()).Call(form.Session(), AdminOrvexFacade::GetClients);
    return clients->Locate(QStringLiteral("EAN"), ean);
}

void ImportRegOrvexClient(TFormRegImport& form, const TRegisterItem& item)
{
    // Making the key can bring up dialogs, for instance for the pass phrase, so this import is
    // skipped when it runs hidden.
    if (form.ImportMode() == imHidden)
        return;
    form.ShowProgress(QStringLiteral("Orvex client:"));
    TXMLRegOrvexClient client = item.As<TXMLRegOrvexClient>();
    TZVTempFile installKeyFile(QStringLiteral("tmp"));
    WriteInstallKey(installKeyFile, client.InstallKey());

    // This goes in as the file's EAN, which the pass phrase dialog shows, and comes back as the
    // EAN read from the install key's user id. The latter is what gets stored.
    QString ean = client.EAN();
    QString publicKey;
    QString privateKeySet;
    QString installKeyName;
    // The lifetime comes from the registry of the machine this code runs on, not from the server.
    const int keyLifetimeDays = ClientKeyLifetimeDays(Registry(RegistryRoot::LocalMachine));
    const bool created = NewPgpKeyMan(keyLifetimeDays)
                             ->CreateClientKey(ean, publicKey, privateKeySet, installKeyName, installKeyFile.FileName(),
                                               client.PassPhrase());
    // False means that the user cancelled; the key strings are then still empty and no row may be
    // saved.
    if (created) {
        const TRemoteFacade remote = CoAdminOrvex::CreateRemote(form.Server());
        FacadeDataSet clients = remote.Call(form.Session(), AdminOrvexFacade::NewClient);
        clients->Append();
        clients->FieldByName(QStringLiteral("EAN")).SetAsString(ean);
        clients->FieldByName(QStringLiteral("PubKey")).SetAsString(publicKey);
        clients->FieldByName(QStringLiteral("PrivKey")).SetAsString(privateKeySet);
        clients->FieldByName(QStringLiteral("PubKeyStatus")).SetAsString(QStringLiteral("N"));
        clients->FieldByName(QStringLiteral("InstallKeyName")).SetAsString(installKeyName);
        clients->Post();
        remote.Call(form.Session(), AdminOrvexFacade::UpdateClients, FacadeDelta(*clients));
    }
    // Both the cancelled and the completed path arrive here, so neither leaves the install key's
    // text on disk.
    installKeyFile.Remove();
}

} // namespace qor
