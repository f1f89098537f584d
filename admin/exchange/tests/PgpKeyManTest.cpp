#include "EntropyInputForm.h"
#include "GpgHome.h"
#include "KeyFacts.h"
#include "ModalGuard.h"
#include "ModalDialogs.h"
#include "PassphraseForm.h"
#include "PgpKeyMan.h"
#include "RandomPool.h"
#include "Registry.h"
#include "ScopedEnv.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

const QString kKeyManInstallPass = QStringLiteral("ABCDE-FGHIJ");
constexpr int kLifetimeDays = 30;

// What one CreateClientKey call gave back.
struct TClientKey {
    bool created = false;
    QString ean;
    QString publicKey;
    QString privateKeySet;
    QString installKeyName;
};

class PgpKeyManTest : public ::testing::Test {
protected:
    // The armoured keys in a file of their own.
    QString KeyFile(const QByteArray& armoured)
    {
        const QString path = m_folder.filePath(QStringLiteral("install%1.asc").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(armoured);
        return path;
    }
    // An install key of that user id, protected by kKeyManInstallPass, in its own file.
    QString InstallKeyFile(const QString& userId, const char* algorithm = "ed25519")
    {
        return KeyFile(test::MakeSecretKey(userId, kKeyManInstallPass.toUtf8(), algorithm));
    }

    static TClientKey CreateClientKey(const QString& file, const QString& passphrase)
    {
        TClientKey key;
        key.ean = QStringLiteral("7350000000099");
        key.created = NewPgpKeyMan(kLifetimeDays)
                          ->CreateClientKey(key.ean, key.publicKey, key.privateKeySet, key.installKeyName, file, passphrase);
        return key;
    }

    QTemporaryDir m_folder;
    int m_files = 0;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(PgpKeyManTest, TheClientsKeyIsAnEd25519KeyOfTheLifetimeCertifiedByTheInstallKeyWithoutPassphrase)
{
    const QByteArray installKey = test::MakeSecretKey(QStringLiteral("IN7350000000031 Install"), kKeyManInstallPass.toUtf8());
    const QString installKeyId = test::ReadKeys(installKey).value(0).keyId;
    ASSERT_FALSE(installKeyId.isEmpty());
    const QString file = KeyFile(installKey);
    test::ModalGuard guard;
    const TClientKey key = CreateClientKey(file, kKeyManInstallPass);
    EXPECT_EQ(guard.Shown(), QStringList()) << "the right pass phrase asks nothing";
    ASSERT_TRUE(key.created);
    EXPECT_EQ(key.ean, "7350000000031");
    EXPECT_EQ(key.installKeyName, "IN7350000000031 Install");

    const QList<test::TKeyFacts> published = test::ReadKeys(key.publicKey.toUtf8());
    ASSERT_EQ(published.size(), 1);
    EXPECT_FALSE(published.front().secret);
    EXPECT_EQ(published.front().userIds, QStringList{"7350000000031"});
    EXPECT_EQ(published.front().algorithms, (QStringList{"ed25519", "cv25519"}));
    ASSERT_EQ(published.front().expiries.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(published.front().expiries[i] - published.front().created[i], kLifetimeDays * 86400L) << "key " << i;
    const auto& certifications = published.front().certifications;
    const auto byInstallKey = std::find_if(certifications.begin(), certifications.end(),
                                           [&](const test::TCertificationFacts& c) { return c.signerKeyId == installKeyId; });
    ASSERT_NE(byInstallKey, certifications.end()) << "certified by the install key";
    EXPECT_TRUE(byInstallKey->exportable);
    EXPECT_EQ(byInstallKey->trustDepth, 3);
    EXPECT_EQ(byInstallKey->trustValue, 120);
    EXPECT_EQ(byInstallKey->expires, 0);

    EXPECT_TRUE(key.privateKeySet.startsWith("-----BEGIN PGP PRIVATE KEY BLOCK-----"));
    TGpgHome elsewhere;
    elsewhere.ImportKeys(key.privateKeySet.toUtf8());
    ASSERT_EQ(elsewhere.Keys(), QStringList{published.front().fingerprint}) << "the private set holds the one key";
    EXPECT_TRUE(elsewhere.PassphraseOpens(published.front().fingerprint, {})) << "the key set needs no pass phrase";
    EXPECT_TRUE(QFile::exists(file)) << "the install key file is the caller's";
}

TEST_F(PgpKeyManTest, MessagesSignedAndEncryptedWithTheNewKeyRoundTripWithAPeer)
{
    const TClientKey key = CreateClientKey(InstallKeyFile(QStringLiteral("IN7350000000024 Install")), kKeyManInstallPass);
    ASSERT_TRUE(key.created);
    const QByteArray peerPass = "peer pass";
    const QByteArray peerSecret = test::MakeSecretKey(QStringLiteral("7350000000000 Message server"), peerPass, "ed25519");
    TGpgHome peerHome;
    peerHome.ImportKeys(peerSecret);
    const QByteArray peerPublic = peerHome.ExportArmoured(peerHome.Keys().value(0), false);
    const QByteArray clientSecret = key.privateKeySet.toUtf8();
    const QByteArray clientPublic = key.publicKey.toUtf8();

    const QByteArray sent = test::SignAndEncrypt(clientSecret, {}, peerPublic, "message to the peer");
    const test::TOpenedMessage atPeer = test::DecryptAndVerify(peerSecret, peerPass, clientPublic, sent);
    EXPECT_EQ(atPeer.text, "message to the peer");
    EXPECT_TRUE(atPeer.signedBySender);

    const QByteArray received = test::SignAndEncrypt(peerSecret, peerPass, clientPublic, "message to the client");
    const test::TOpenedMessage atClient = test::DecryptAndVerify(clientSecret, {}, peerPublic, received);
    EXPECT_EQ(atClient.text, "message to the client");
    EXPECT_TRUE(atClient.signedBySender);
    EXPECT_FALSE(test::DecryptAndVerify(clientSecret, {}, clientPublic, received).signedBySender)
        << "only the sender's key verifies";
}

TEST(ClientKeyLifetimeDays, TheMachineSettingGivesTheDaysAndThreeYearsWhenMissingOrOutOfRange)
{
    QTemporaryDir folder;
    const test::ScopedEnv machineFolder("XDG_CONFIG_DIRS", QFile::encodeName(folder.filePath(QStringLiteral("etc"))));
    Registry machine(RegistryRoot::LocalMachine);
    const QString key = QStringLiteral("\\software\\Kavlen\\Qor\\Exchange");
    const QString name = QStringLiteral("ClientKeyLifetimeDays");
    EXPECT_EQ(ClientKeyLifetimeDays(machine), 1095) << "missing";
    const struct {
        qint32 stored;
        int days;
    } cases[] = {{1, 1}, {730, 730}, {10950, 10950}, {0, 1095}, {-5, 1095}, {10951, 1095}};
    for (const auto& c : cases) {
        machine.WriteInteger(key, name, c.stored);
        EXPECT_EQ(ClientKeyLifetimeDays(machine), c.days) << c.stored;
    }
}

TEST_F(PgpKeyManTest, TheEanIsTheThirteenCharactersAfterTheFirstTwoOfTheInstallKeysName)
{
    const struct {
        const char* userId;
        const char* ean;
    } cases[] = {
        {"IN7350000000048 Clinic install <keys@example.org>", "7350000000048"},
        {"IN12345", "12345"},
    };
    for (const auto& c : cases) {
        const TClientKey key = CreateClientKey(InstallKeyFile(QLatin1String(c.userId)), kKeyManInstallPass);
        ASSERT_TRUE(key.created) << c.userId;
        EXPECT_EQ(key.ean, c.ean);
        EXPECT_EQ(key.installKeyName, c.userId);
        EXPECT_EQ(test::ReadKeys(key.publicKey.toUtf8()).value(0).userIds, QStringList{c.ean});
    }
}

TEST_F(PgpKeyManTest, AWrongPassphraseIsAskedForAgainUntilItOpensTheKey)
{
    const QString file = InstallKeyFile(QStringLiteral("IN7350000000055 Install"));
    QStringList labels;
    // The first answer is wrong too, and so is asked for again.
    QList<QStringList> answers = {{"abcde", "xxxxx"}, {"abcde", "fghij"}};
    std::function<void()> answerNext = [&] {
        test::OnNextModal<TfrmPassphrase>([&](TfrmPassphrase& form) {
            labels.append(form.LabelEAN->text());
            const QStringList groups = answers.takeFirst();
            QTest::keyClicks(form.edtA, groups[0]);
            QTest::keyClicks(form.edtB, groups[1]);
            if (!answers.isEmpty())
                answerNext();
            form.btnOK->click();
        });
    };
    answerNext();
    const TClientKey key = CreateClientKey(file, QStringLiteral("wrong"));
    EXPECT_TRUE(key.created);
    EXPECT_EQ(labels, (QStringList{"EAN: 7350000000099", "EAN: 7350000000099"})) << "the EAN the caller gave";
    EXPECT_EQ(key.ean, "7350000000055");
}

TEST_F(PgpKeyManTest, CancellingThePassphraseOrTheFileChoiceMakesNoKey)
{
    const QString file = InstallKeyFile(QStringLiteral("IN7350000000062 Install"));
    test::OnNextModal<TfrmPassphrase>([](TfrmPassphrase& form) { form.btnCancel->click(); });
    TClientKey key = CreateClientKey(file, QStringLiteral("wrong"));
    EXPECT_FALSE(key.created);
    EXPECT_EQ(key.ean, "7350000000099");
    EXPECT_TRUE(key.publicKey.isEmpty() && key.privateKeySet.isEmpty());

    m_dialogs.AnswerFiles({});
    key = CreateClientKey(m_folder.path() + QLatin1Char('/'), kKeyManInstallPass);
    EXPECT_FALSE(key.created);
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls().front().caption, "Select Install Key File");

    m_dialogs.AnswerFiles({file});
    EXPECT_TRUE(CreateClientKey(m_folder.path() + QLatin1Char('/'), kKeyManInstallPass).created) << "the chosen file";
}

TEST_F(PgpKeyManTest, AnInstallKeyFileOfOtherThanOneKeyStopsTheCall)
{
    const QByteArray one = test::MakeSecretKey(QStringLiteral("IN7350000000079 One"), kKeyManInstallPass.toUtf8(), "ed25519");
    const QByteArray two = test::MakeSecretKey(QStringLiteral("IN7350000000086 Two"), kKeyManInstallPass.toUtf8(), "ed25519");
    for (const QByteArray& keys : {one + two, QByteArray("no key at all\n")}) {
        const QString file = KeyFile(keys);
        try {
            CreateClientKey(file, kKeyManInstallPass);
            ADD_FAILURE() << "no error for " << keys.left(20).constData();
        } catch (const Exception& error) {
            EXPECT_TRUE(error.Message().startsWith("Assertion failed")) << error.Message().toStdString();
        }
    }
}

// A pool that gains the given bits with each mouse move.
class TSteppedPool : public TRandomPool {
public:
    TSteppedPool(int entropy, int step) : m_entropy(entropy), m_step(step) {}
    int Entropy() const override { return m_entropy; }
    int MinimumEntropy() const override { return 300; }
    void MouseMoved(QPoint) override
    {
        m_entropy += m_step;
        ++m_moves;
    }
    int Moves() const { return m_moves; }

private:
    int m_entropy;
    int m_step;
    int m_moves = 0;
};

void MoveMouse(QWidget& over, QPoint position)
{
    QMouseEvent move(QEvent::MouseMove, position, over.mapToGlobal(position), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&over, &move);
}

TEST(EnsureEntropy, TheFormShowsTheGrowingPoolAndClosesWhenItHoldsTheNeededBits)
{
    TSteppedPool pool(100, 40);
    QList<int> positions;
    test::OnNextModal<TfrmEntropyInput>([&](TfrmEntropyInput& form) {
        EXPECT_EQ(form.pbEntropy->minimum(), 100);
        EXPECT_EQ(form.pbEntropy->maximum(), 220);
        for (int i = 0; i < 3 && form.isVisible(); ++i) {
            MoveMouse(*form.pbEntropy, QPoint(3, 3 + i));
            positions.append(form.pbEntropy->value());
        }
        EXPECT_FALSE(form.isVisible()) << "closed at 220 bits";
        if (form.isVisible())
            form.reject();
    });
    EnsureEntropy(220, pool);
    EXPECT_EQ(positions, (QList<int>{140, 180, 180}));
    EXPECT_EQ(pool.Moves(), 3);
}

TEST(EnsureEntropy, NoFormWhenThePoolHoldsEnoughAndZeroMeansThePoolsMinimum)
{
    test::ModalGuard guard;
    TSteppedPool full(300, 0);
    EnsureEntropy(0, full);
    EnsureEntropy(300, full);
    QApplication::processEvents();
    EXPECT_EQ(guard.Shown(), QStringList());

    TSteppedPool low(299, 0);
    EnsureEntropy(0, low);
    QApplication::processEvents();
    EXPECT_EQ(guard.Shown(), QStringList{"qor::TfrmEntropyInput"}) << "299 bits are short of the minimum";
}

TEST(TfrmPassphrase, TheGroupsTurnIntoCapitalsAndTheFocusMovesOnPastFourCharacters)
{
    TfrmPassphrase form;
    form.SetEAN(QStringLiteral("7350000000031"));
    EXPECT_EQ(form.LabelEAN->text(), "EAN: 7350000000031");
    EXPECT_EQ(form.windowTitle(), "Passphrase");
    EXPECT_EQ(form.edtA->echoMode(), QLineEdit::Password);
    form.show();
    form.edtA->setFocus();
    QTest::keyClicks(form.edtA, QStringLiteral("abcd"));
    EXPECT_EQ(form.focusWidget(), form.edtA);
    form.edtA->setCursorPosition(1);
    QTest::keyClicks(form.edtA, QStringLiteral("x"));
    EXPECT_EQ(form.edtA->text(), "AXBCD");
    EXPECT_EQ(form.edtA->cursorPosition(), 2) << "the caret stays after what was typed";
    EXPECT_EQ(form.focusWidget(), form.edtB);
    QTest::keyClicks(form.edtB, QStringLiteral("fgHij"));
    EXPECT_EQ(form.focusWidget(), form.btnOK);
    EXPECT_EQ(form.GetPassphrase(), "AXBCD-FGHIJ");
}

} // namespace
} // namespace qor
