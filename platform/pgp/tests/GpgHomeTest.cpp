#include "GpgHome.h"
#include "KeyFacts.h"

#include <QDir>
#include <QFileInfo>

#include <gpg-error.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace qor {
namespace {

const QByteArray kSignerPass = "signer pass";
const QByteArray kNewPass = "NEWKEYPASSPHRASE";

// A home holding a signer's secret key, made elsewhere and imported as a file would bring it.
class GpgHomeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_home.ImportKeys(test::MakeSecretKey(QStringLiteral("IN7350000000031 Signer"), kSignerPass, "ed25519"));
        ASSERT_EQ(m_home.Keys().size(), 1);
        m_signer = m_home.Keys().front();
    }

    QString NewCertifiedKey()
    {
        const QString key = m_home.CreateKey(QStringLiteral("7350000000031"), "dsa1024", kNewPass);
        m_home.AddSubkey(key, "elg2048", kNewPass);
        m_home.CertifyUserId(key, m_signer, kSignerPass, 3, TTrustAmount::Complete);
        return key;
    }

    TGpgHome m_home;
    QString m_signer;
};

TEST_F(GpgHomeTest, OnlyTheRightPassphraseOpensAKeyAndNoneIsKeptInACache)
{
    EXPECT_EQ(m_home.PrimaryUserId(m_signer), "IN7350000000031 Signer");
    for (const QByteArray& wrong : {QByteArray(), QByteArray("signer pas"), QByteArray("SIGNER PASS")})
        EXPECT_FALSE(m_home.PassphraseOpens(m_signer, wrong)) << wrong.constData();
    EXPECT_TRUE(m_home.PassphraseOpens(m_signer, kSignerPass));
    EXPECT_FALSE(m_home.PassphraseOpens(m_signer, "wrong")) << "a pass phrase just given opens nothing later";
}

TEST_F(GpgHomeTest, ANewKeyOfTwoPartsCarriesTheSignersTrustSignatureInItsPublicExport)
{
    const QString key = NewCertifiedKey();
    const QList<test::TKeyFacts> keys = test::ReadKeys(m_home.ExportArmoured(key, false));
    ASSERT_EQ(keys.size(), 1);
    const test::TKeyFacts& facts = keys.front();
    EXPECT_FALSE(facts.secret);
    EXPECT_EQ(facts.algorithms, (QStringList{"dsa1024", "elg2048"}));
    EXPECT_EQ(facts.expiries, (QList<long>{0, 0}));
    EXPECT_EQ(facts.userIds, QStringList{"7350000000031"});
    const QString signerKeyId = m_signer.right(16);
    const auto bySigner = std::find_if(facts.certifications.begin(), facts.certifications.end(),
                                       [&](const test::TCertificationFacts& c) { return c.signerKeyId == signerKeyId; });
    ASSERT_NE(bySigner, facts.certifications.end());
    EXPECT_TRUE(bySigner->exportable);
    EXPECT_EQ(bySigner->trustDepth, 3);
    EXPECT_EQ(bySigner->trustValue, 120) << "complete trust";
    EXPECT_EQ(bySigner->expires, 0);
}

TEST_F(GpgHomeTest, TheSecretExportOpensWithTheKeysPassphraseElsewhere)
{
    const QString key = NewCertifiedKey();
    const QByteArray secret = m_home.ExportArmoured(key, true, kNewPass);
    EXPECT_TRUE(secret.startsWith("-----BEGIN PGP PRIVATE KEY BLOCK-----"));
    const QList<test::TKeyFacts> keys = test::ReadKeys(secret);
    ASSERT_EQ(keys.size(), 1);
    EXPECT_TRUE(keys.front().secret);
    EXPECT_EQ(keys.front().algorithms, (QStringList{"dsa1024", "elg2048"}));

    TGpgHome elsewhere;
    elsewhere.ImportKeys(secret);
    ASSERT_EQ(elsewhere.Keys(), QStringList{key});
    EXPECT_FALSE(elsewhere.PassphraseOpens(key, kSignerPass));
    EXPECT_TRUE(elsewhere.PassphraseOpens(key, kNewPass));
}

TEST_F(GpgHomeTest, AWrongSignerPassphraseFailsTheCertificationAndLeavesNoSignature)
{
    const QString key = m_home.CreateKey(QStringLiteral("7350000000048"), "dsa1024", kNewPass);
    try {
        m_home.CertifyUserId(key, m_signer, "wrong", 3, TTrustAmount::Complete);
        ADD_FAILURE() << "a certification without the signer's pass phrase";
    } catch (const EPgpError& error) {
        EXPECT_TRUE(error.Message().startsWith("gpgme_op_interact: ")) << error.Message().toStdString();
    }
    const QList<test::TKeyFacts> keys = test::ReadKeys(m_home.ExportArmoured(key, false));
    ASSERT_EQ(keys.size(), 1);
    for (const test::TCertificationFacts& certification : keys.front().certifications)
        EXPECT_EQ(certification.signerKeyId, keys.front().keyId) << "the self-signature only";
}

TEST(GpgHome, ANewKeyExpiresAfterItsLifetimeAndAnEmptyPassphraseLeavesItUnprotected)
{
    const struct {
        QByteArray passphrase;
        unsigned long lifetimeSeconds;
        bool opensWithoutPassphrase;
    } cases[] = {{{}, 10950 * 86400UL, true}, {kNewPass, 0, false}}; // the console's longest lifetime
    for (const auto& c : cases) {
        TGpgHome home;
        const QString key = home.CreateKey(QStringLiteral("7350000000055"), "ed25519", c.passphrase, c.lifetimeSeconds);
        home.AddSubkey(key, "cv25519", c.passphrase, c.lifetimeSeconds);
        const QList<test::TKeyFacts> facts = test::ReadKeys(home.ExportArmoured(key, true, c.passphrase));
        ASSERT_EQ(facts.size(), 1);
        EXPECT_TRUE(facts.front().secret);
        EXPECT_EQ(facts.front().algorithms, (QStringList{"ed25519", "cv25519"}));
        for (int i = 0; i < 2; ++i) {
            const long expected = c.lifetimeSeconds == 0 ? 0 : facts.front().created.value(i) + long(c.lifetimeSeconds);
            EXPECT_EQ(facts.front().expiries.value(i), expected) << "key " << i << ", lifetime " << c.lifetimeSeconds;
        }
        TGpgHome elsewhere;
        elsewhere.ImportKeys(home.ExportArmoured(key, true, c.passphrase));
        EXPECT_EQ(elsewhere.PassphraseOpens(key, {}), c.opensWithoutPassphrase) << c.lifetimeSeconds;
        EXPECT_TRUE(elsewhere.PassphraseOpens(key, c.passphrase));
    }
}

TEST(GpgHome, TheHomeAndItsKeysAreGoneWithTheObject)
{
    QString folder;
    {
        TGpgHome home;
        folder = home.Folder();
        home.ImportKeys(test::MakeSecretKey(QStringLiteral("Gone"), kSignerPass, "ed25519"));
        EXPECT_TRUE(home.PassphraseOpens(home.Keys().front(), kSignerPass)) << "the agent ran on the home";
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        EXPECT_EQ((QFileInfo(folder).permissions() & others).toInt(), 0) << "a private folder";
    }
    EXPECT_FALSE(QDir(folder).exists());
}

TEST(CheckPGPError, NamesTheFunctionAndGpgmesText)
{
    EXPECT_NO_THROW(CheckPGPError("gpgme_op_sign", 0));
    try {
        CheckPGPError("gpgme_op_sign", gpg_error(GPG_ERR_BAD_PASSPHRASE));
        ADD_FAILURE() << "no error raised";
    } catch (const EPgpError& error) {
        EXPECT_EQ(error.Message(), "gpgme_op_sign: Bad passphrase");
        EXPECT_EQ(gpg_err_code(error.ErrorCode()), GPG_ERR_BAD_PASSPHRASE);
    }
}

} // namespace
} // namespace qor
