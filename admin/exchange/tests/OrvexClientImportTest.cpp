/*
 * Imports a message client from a register file through the real import form and checks the keys
 * that end up in the demo server's database. The fixture owns the server, the scripted dialogs and
 * an install key, and writes the client file on request. A normal import creates a new key set
 * certified by the install key. Other tests cover a client that is there already, a key set stored
 * through the facade with its own passphrase, and a wrong passphrase, both with the passphrase
 * form cancelled and in hidden mode.
 */
#include "AddressServiceFacades.h"
#include "AdminFacades.h"
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "GpgHome.h"
#include "KeyFacts.h"
#include "ModalDialogs.h"
#include "ModalGuard.h"
#include "PassphraseForm.h"
#include "RegImport.h"
#include "Registry.h"
#include "ScopedEnv.h"
#include "ScriptedDialogs.h"
#include "SecretSeal.h"
#include "SqlQuery.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace qor {
namespace {

// Opens m_installKey; a client file that carries another passphrase makes an automatic import ask
// for the right one.
const QByteArray kImportInstallPass = "KLMNO-PQRST";

// A register file of one message client, imported into the demo server.
class OrvexClientImportTest : public ::testing::Test {
protected:
    TZVComputerItem& Server() { return m_world.LoggedInServer(); }

    // The path is the same on every call, so a second file replaces the first. The key is escaped
    // for XML but the passphrase is written as it is, so it must hold no markup characters.
    QString ClientFile(const QString& ean, const QByteArray& installKey, const QByteArray& passphrase)
    {
        const QString path = m_folder.filePath(QStringLiteral("client.xml"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QorData><Data><RegOrvexClient><EAN>" + ean.toUtf8() +
                   "</EAN><InstallKey>" + QString::fromUtf8(installKey).toHtmlEscaped().toUtf8() + "</InstallKey><PassPhrase>" +
                   passphrase + "</PassPhrase></RegOrvexClient></Data></QorData>\n");
        return path;
    }

    // The dialog in the mode with the file's registers listed.
    void List(TFormRegImport& form, const QString& file, EnumImportMode mode)
    {
        // The session and the server are set before the registers are listed, because the listing
        // marks a client that the server has already.
        form.SetImportMode(mode);
        form.SetSession(Server().GetSessionTicket());
        form.SetServer(Server().GetServerName());
        form.LoadFile(file);
        form.ListRegisters();
    }

    // The item belongs to the form's list, so the reference is good only while the form lives and
    // the list is not filled again. The registers must have been listed first, or there is no item
    // to refer to.
    static const QListWidgetItem& FirstLine(const TFormRegImport& form)
    {
        return *form.findChild<QListWidget*>(QStringLiteral("lbRegister"))->item(0);
    }

    // Imports the file's one register in the mode; the list's line of the register.
    QString Import(const QString& file, EnumImportMode mode)
    {
        TFormRegImport form;
        List(form, file, mode);
        // The import takes the checked lines, so a line that came up unchecked would make the
        // click below do nothing.
        EXPECT_EQ(FirstLine(form).checkState(), Qt::Checked);
        form.ButtonImportClick();
        // Returns the text as a string of its own, since the form and its items are gone when the
        // function ends.
        return FirstLine(form).text();
    }

    // Sorted by number, so that two calls can be compared directly.
    QStringList ClientEans()
    {
        QStringList eans;
        SqlQuery query(m_world.Db(), QStringLiteral("SELECT ean FROM message_clients ORDER BY ean"));
        query.Exec();
        while (query.Next())
            eans.append(query.Value(0).toString());
        return eans;
    }

    // The files of the user's private temporary folder that hold the install key.
    QStringList InstallKeyCopies() const
    {
        // Looks only at the files directly in the folder named after the effective user, such as
        // Qor-1000 for user 1000. The key is trimmed first, so a copy with other white space
        // around it is found as well.
        QStringList copies;
        const QDir folder(QDir::tempPath() + QStringLiteral("/Qor-") + QString::number(::geteuid()));
        for (const QString& name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(m_installKey.trimmed()))
                copies.append(name);
        }
        return copies;
    }

    test::TAdminServerWorld m_world;
    test::ScriptedDialogs m_dialogs;
    QTemporaryDir m_folder;
    // GoogleTest builds a new fixture for each test, so every test has an install key of its own.
    const QByteArray m_installKey = test::MakeSecretKey(QStringLiteral("IN7350000000093 Install"), kImportInstallPass, "ed25519");
};

TEST_F(OrvexClientImportTest, TheClientIsAddedWithItsNewKeysAndTheInstallKeyLeavesNoFile)
{
    // The variable is set before the registry is written, so that the machine-wide setting lands
    // in a temporary folder. The folder is declared first and so outlives the variable that points
    // into it.
    QTemporaryDir machineFolder;
    const test::ScopedEnv machine("XDG_CONFIG_DIRS", QFile::encodeName(machineFolder.filePath(QStringLiteral("etc"))));
    Registry(RegistryRoot::LocalMachine)
        .WriteInteger(QStringLiteral("\\software\\Kavlen\\Qor\\Exchange"), QStringLiteral("ClientKeyLifetimeDays"), 400);
    const QStringList before = ClientEans();
    EXPECT_EQ(Import(ClientFile(QStringLiteral("7350000000093"), m_installKey, kImportInstallPass), imAuto),
              "Orvex client: 7350000000093");
    // The query sorts the numbers, so the new one may be expected at the end only because it sorts
    // after those the server has already.
    EXPECT_EQ(ClientEans(), QStringList(before) << "7350000000093");
    EXPECT_EQ(InstallKeyCopies(), QStringList());

    SqlQuery stored(m_world.Db(), QStringLiteral("SELECT pub_key, priv_key, sec_pass, pub_key_status, install_key_name "
                                                 "FROM message_clients WHERE ean = '7350000000093'"));
    ASSERT_TRUE(stored.Exec().Next());
    const QList<test::TKeyFacts> published = test::ReadKeys(stored.Value(0).toString().toUtf8());
    ASSERT_EQ(published.size(), 1);
    EXPECT_EQ(published.front().userIds, QStringList{"7350000000093"});
    // The published key is an ed25519 key for signing with a cv25519 subkey for encryption.
    EXPECT_EQ(published.front().algorithms, (QStringList{"ed25519", "cv25519"}));
    // Checks the main key and the subkey alike: 400 days of 86400 seconds are 34560000 seconds
    // between creation and expiry.
    for (int i = 0; i < int(published.front().expiries.size()); ++i)
        EXPECT_EQ(published.front().expiries[i] - published.front().created[i], 400 * 86400L) << "the configured lifetime";
    // One of the signatures on the new key must come from the install key, which is found by its
    // key id.
    const QString installKeyId = test::ReadKeys(m_installKey).value(0).keyId;
    EXPECT_TRUE(std::any_of(published.front().certifications.begin(), published.front().certifications.end(),
                            [&](const test::TCertificationFacts& c) { return c.signerKeyId == installKeyId; }));
    EXPECT_TRUE(IsSealedSecret(stored.Value(1).toString()));
    EXPECT_TRUE(stored.Value(2).isNull()) << "no pass phrase is stored beside the key set";
    // Opens the sealed key set into a key ring of its own and tries it with an empty passphrase.
    TGpgHome home;
    home.ImportKeys(OpenSecret(stored.Value(1).toString()).toUtf8());
    EXPECT_TRUE(home.PassphraseOpens(published.front().fingerprint, {})) << "the seal alone protects the key set";
    EXPECT_EQ(stored.Value(3).toString(), "N");
    EXPECT_EQ(stored.Value(4).toString(), "IN7350000000093 Install");
}

TEST_F(OrvexClientImportTest, AClientTheServerHasAlreadyIsListedUncheckedAndDisabledAndNotImportedAgain)
{
    const QString file = ClientFile(QStringLiteral("7350000000093"), m_installKey, kImportInstallPass);
    Import(file, imAuto);
    // Runs a new query on each call, so the key can be compared before and after the second
    // import.
    const auto storedKey = [this] {
        return SqlQuery(m_world.Db(), QStringLiteral("SELECT pub_key FROM message_clients WHERE ean = '7350000000093'"))
            .ExecScalar()
            .toString();
    };
    const QString firstKey = storedKey();
    // An empty key would mean that the first import failed, and the comparison at the end would
    // then prove nothing.
    ASSERT_FALSE(firstKey.isEmpty());
    const QStringList before = ClientEans();

    // A second form has to list the file again, because the client was not on the server when the
    // first one did.
    TFormRegImport again;
    List(again, file, imAuto);
    const QListWidgetItem& line = FirstLine(again);
    EXPECT_EQ(line.text(), "Orvex client: 7350000000093");
    EXPECT_EQ(line.checkState(), Qt::Unchecked);
    EXPECT_FALSE(line.flags().testFlag(Qt::ItemIsEnabled));
    // With its one line unchecked the click has nothing to import and must change nothing.
    again.ButtonImportClick();
    EXPECT_EQ(ClientEans(), before);
    EXPECT_EQ(storedKey(), firstKey) << "the stored client keeps its keys";
}

// The client is stored through the facade and not through the form, with a key set that is still
// locked by a passphrase. Both have to come back from the database unchanged and usable.
TEST_F(OrvexClientImportTest, AnOlderConsolesKeySetWithItsPassphraseIsStoredAsBeforeAndStillSignsAndDecrypts)
{
    const QByteArray oldPass(40, 'Q');
    const QByteArray oldSecret = test::MakeSecretKey(QStringLiteral("7350000000109"), oldPass);
    TGpgHome oldHome;
    oldHome.ImportKeys(oldSecret);
    const QByteArray oldPublic = oldHome.ExportArmoured(oldHome.Keys().value(0), false);
    const TRemoteFacade remote = CoAdminOrvex::CreateRemote(Server().GetServerName());
    // The new row is posted before its delta is taken, so that the delta sent to the server
    // contains it.
    FacadeDataSet clients = remote.Call(Server().GetSessionTicket(), AdminOrvexFacade::NewClient);
    clients->Append();
    clients->FieldByName(QStringLiteral("EAN")).SetAsString(QStringLiteral("7350000000109"));
    clients->FieldByName(QStringLiteral("PubKey")).SetAsString(QString::fromUtf8(oldPublic));
    clients->FieldByName(QStringLiteral("PrivKey")).SetAsString(QString::fromUtf8(oldSecret));
    clients->FieldByName(QStringLiteral("SecPass")).SetAsString(QString::fromUtf8(oldPass));
    clients->Post();
    remote.Call(Server().GetSessionTicket(), AdminOrvexFacade::UpdateClients, FacadeDelta(*clients));

    SqlQuery stored(m_world.Db(), QStringLiteral("SELECT priv_key, sec_pass FROM message_clients WHERE ean = '7350000000109'"));
    ASSERT_TRUE(stored.Exec().Next());
    // The key set and the passphrase are each stored sealed, so both are opened before use.
    const QByteArray storedSecret = OpenSecret(stored.Value(0).toString()).toUtf8();
    const QByteArray storedPass = OpenSecret(stored.Value(1).toString()).toUtf8();
    EXPECT_EQ(storedPass, oldPass);
    // The other side of the exchange is a key without a passphrase, which is why the calls below
    // pass an empty one for it.
    const QByteArray peerSecret = test::MakeSecretKey(QStringLiteral("7350000000000 Message server"), {}, "ed25519");
    TGpgHome peerHome;
    peerHome.ImportKeys(peerSecret);
    const QByteArray peerPublic = peerHome.ExportArmoured(peerHome.Keys().value(0), false);

    // Outwards, the stored key signs and the peer checks the signature against the old public key,
    // which proves that the two halves still belong together.
    const test::TOpenedMessage atPeer = test::DecryptAndVerify(peerSecret, {}, oldPublic,
                                                               test::SignAndEncrypt(storedSecret, storedPass, peerPublic, "out"));
    EXPECT_EQ(atPeer.text, "out");
    EXPECT_TRUE(atPeer.signedBySender);
    // Inwards, the message is encrypted to the old public key, so it can be read only if the
    // stored key set and passphrase still work.
    const test::TOpenedMessage atClient = test::DecryptAndVerify(storedSecret, storedPass, peerPublic,
                                                                 test::SignAndEncrypt(peerSecret, {}, oldPublic, "in"));
    EXPECT_EQ(atClient.text, "in");
    EXPECT_TRUE(atClient.signedBySender);
}

TEST_F(OrvexClientImportTest, AWrongPassphraseWithTheFormCancelledAddsNoClient)
{
    const QStringList before = ClientEans();
    QStringList asked;
    // The handler is set up before the import, because the modal form holds Import until it is
    // closed.
    test::OnNextModal<TfrmPassphrase>([&](TfrmPassphrase& form) {
        asked.append(form.LabelEAN->text());
        form.btnCancel->click();
    });
    Import(ClientFile(QStringLiteral("7350000000093"), m_installKey, "WRONG-WRONG"), imAuto);
    // The form was shown and named the client; without it the list would be empty.
    EXPECT_EQ(asked, QStringList{"EAN: 7350000000093"});
    EXPECT_EQ(ClientEans(), before);
}

TEST_F(OrvexClientImportTest, AHiddenImportAddsNoClientAndAsksNothing)
{
    const QStringList before = ClientEans();
    // The guard is made before the import, since an unexpected modal window would otherwise hold
    // the test for good. It closes such a window and keeps its class name.
    const test::ModalGuard guard;
    Import(ClientFile(QStringLiteral("7350000000093"), m_installKey, "WRONG-WRONG"), imHidden);
    // Gives the guard's timer a turn, so that a window still open after the import is recorded
    // too.
    QApplication::processEvents();
    EXPECT_EQ(ClientEans(), before);
    EXPECT_EQ(guard.Shown(), QStringList());
    // Dialogs answered by the script need not appear as windows, so they are checked apart from
    // the guard.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

} // namespace
} // namespace qor
