/*
 * Checks the ticket encryption, where its initialisation vector comes from, and the query address
 * for the outside pages. Known plain and cipher bytes settle the case of whole blocks; for a block
 * that was filled up, DecryptTicketText opens the result again so that the padding itself can be
 * compared. ErrorOf is used where the message matters, EXPECT_THROW where the type is enough. The
 * vector is set by hand in a settings tree in one test and loaded from a registry file in another.
 */
#include "TicketDecryption.h"
#include "TicketEncryption.h"
#include "TicketPage.h"

#include "Error.h"
#include "RegItem.h"
#include "Registry.h"
#include "SettingsStore.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The CBC-AES256 example of NIST SP 800-38A (F.2.5).
const QByteArray kNistKey = QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const QByteArray kNistIv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
// Four blocks of 16 bytes, so a test can start or stop on a block boundary such as 32 or 48.
const QByteArray kNistPlain = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                                  "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const QByteArray kNistCipher = QByteArray::fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                                   "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

// The message of the qor::Exception the call throws; the test fails when it throws none.
QString ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Exception& error) {
        return error.Message();
    }
    // Reached when the call returned normally. ADD_FAILURE does not end the test, so a text still
    // has to be returned.
    ADD_FAILURE() << "nothing thrown";
    return {};
}

QString Ticket(const QByteArray& key)
{
    return QString::fromLatin1(key.toBase64());
}

TEST(TicketEncryptionTest, WholeBlocksAreStandardAesInCbcMode)
{
    EXPECT_EQ(QByteArray::fromBase64(EncryptWithTicket(kNistPlain, Ticket(kNistKey), kNistIv).toLatin1()), kNistCipher);
    // Line breaks in the ticket are skipped, and bytes beyond the 32nd are not part of the key.
    QString wrapped = Ticket(kNistKey + QByteArray("further bytes"));
    // Position 20 lies within the 43 characters that carry the key, so a break that was not
    // skipped would spoil it.
    wrapped.insert(20, QStringLiteral("\r\n"));
    EXPECT_EQ(QByteArray::fromBase64(EncryptWithTicket(kNistPlain, wrapped, kNistIv).toLatin1()), kNistCipher);
}

// Base64 makes 4 characters of every 3 bytes, rounded up. One byte is filled up to a block of 16,
// which takes 24 characters; 17 bytes need two blocks, so 32 bytes and 44 characters. Sixteen
// bytes get no second block, and no bytes give an empty text.
TEST(TicketEncryptionTest, TheLastPartIsFilledUpWithZeroBytes)
{
    const struct {
        int length;
        int base64Length;
        int cipherLength;
    } cases[] = {{0, 0, 0}, {1, 24, 16}, {16, 24, 16}, {17, 44, 32}, {64, 88, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // One copy is 49 bytes long; two are needed to reach the longest case, 64.
        const QByteArray text = QByteArray("<Info><PatientId>19121212-1212</PatientId></Info>").repeated(2).left(c.length);
        const QString encrypted = EncryptWithTicket(text, Ticket(kNistKey), kNistIv);
        EXPECT_EQ(encrypted.size(), c.base64Length);
        const QByteArray plain = test::DecryptTicketText(encrypted, kNistKey, kNistIv);
        ASSERT_EQ(plain.size(), c.cipherLength);
        EXPECT_EQ(plain.left(c.length), text);
        EXPECT_EQ(plain.mid(c.length), QByteArray(c.cipherLength - c.length, '\0'));
    }
}

TEST(TicketEncryptionTest, ACountEncryptsFromThePositionAndNoneEncryptsAllFromTheStart)
{
    QByteArray source = kNistPlain;
    QBuffer input(&source);
    input.open(QIODevice::ReadOnly);
    const auto encrypt = [&](qint64 position, qint64 count) {
        QByteArray cipher;
        QBuffer output(&cipher);
        output.open(QIODevice::WriteOnly);
        // The input is shared by the calls, and each one moves its position, so it is set anew
        // every time.
        input.seek(position);
        AesEncryptStream(input, count, kNistKey, output, kNistIv);
        return cipher;
    };
    // With count 0 the position does not matter: started at 48, the whole text is still encrypted.
    // Stopping after 32 bytes gives the first 32 bytes of the full result, because in CBC a block
    // depends on those before it and not on later ones.
    EXPECT_EQ(encrypt(48, 0), kNistCipher);
    EXPECT_EQ(encrypt(0, 32), kNistCipher.left(32));
    EXPECT_EQ(encrypt(32, 1000), encrypt(32, 32)) << "no more than is left";
    EXPECT_EQ(encrypt(32, 32).size(), 32);
}

TEST(TicketEncryptionTest, StreamsThatFailAndShortKeysAreRefused)
{
    QByteArray text = kNistPlain;
    // A QBuffer that was never opened refuses to be read; the one named unwritable fails in the
    // same way on writing.
    QBuffer unreadable(&text);
    QByteArray written;
    QBuffer output(&written);
    output.open(QIODevice::WriteOnly);
    EXPECT_EQ(ErrorOf([&] { AesEncryptStream(unreadable, 0, kNistKey, output, kNistIv); }), QStringLiteral("Stream read error"));

    QBuffer input(&text);
    input.open(QIODevice::ReadOnly);
    QByteArray closed;
    QBuffer unwritable(&closed);
    EXPECT_EQ(ErrorOf([&] { AesEncryptStream(input, 0, kNistKey, unwritable, kNistIv); }), QStringLiteral("Stream write error"));

    // The second ticket is not refused for its characters: with the blank and "!" skipped, the
    // nine left decode to 6 bytes, too few for a key. The third misses the 32 bytes by one.
    for (const QString& ticket : {QString(), QStringLiteral("not base64!"), Ticket(QByteArray(31, 'k'))})
        EXPECT_THROW(EncryptWithTicket(text, ticket, kNistIv), Exception) << ticket.toStdString();
    EXPECT_THROW(EncryptWithTicket(text, Ticket(kNistKey), kNistIv.left(8)), Exception);
}

TEST(TicketEncryptionTest, TheInitialisationVectorComesOnlyFromTheSettings)
{
    TRegItem settings(QStringLiteral("settings"));
    EXPECT_THROW(TicketInitVector(&settings), Exception) << "none is built in";
    EXPECT_THROW(TicketInitVector(nullptr), Exception);
    bool create = true;
    TRegItem* item = settings.FindOrAdd(QString(kTicketInitVectorPath), create);
    // In turn 4 bytes, a last digit "g" that is not hexadecimal, and 17 bytes, one too many.
    for (const char* bad : {"00010203", "000102030405060708090a0b0c0d0e0g", "000102030405060708090a0b0c0d0e0f00"}) {
        item->SetValue(QString::fromLatin1(bad));
        EXPECT_THROW(TicketInitVector(&settings), Exception) << bad;
    }
    // Blanks around the digits and upper-case letters are accepted.
    item->SetValue(QStringLiteral(" 000102030405060708090A0B0C0D0E0F "));
    EXPECT_EQ(TicketInitVector(&settings), kNistIv);
}

// The value as an administrator writes it into the machine's registry file.
TEST(TicketEncryptionTest, TheInitialisationVectorIsReadFromTheMachinesRegistryFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("registry.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<registry version="1">
 <key name="software">
  <key name="Kavlen">
   <key name="Qor">
    <key name="Common">
     <key name="TicketEncryption">
      <value name="InitVector" type="string">000102030405060708090A0B0C0D0E0F</value>
     </key>
    </key>
   </key>
  </key>
 </key>
</registry>
)");
    // Writes the buffered text out before Registry opens the same file by its name.
    file.close();
    const std::unique_ptr<ISettingsStore> machine = MakeRegistrySettingsStore(
        std::make_unique<Registry>(file.fileName(), RegistryFileAccess::ReadableByAll));
    TRegItem settings(QStringLiteral("settings"));
    // The store's branches begin below the three outer keys of the file, so the loaded Common,
    // once added to settings, lies where kTicketInitVectorPath looks for it.
    std::unique_ptr<TRegItem> common = machine->LoadBranch(QStringLiteral("Common"));
    ASSERT_NE(common, nullptr);
    settings.Add(std::move(common));
    EXPECT_EQ(TicketInitVector(&settings), kNistIv);
}

// In the address, "a+b=" becomes "a%2bb%3d", so its plus sign cannot be read back as a blank. An
// empty value keeps its name and the equals sign.
TEST(TicketPageTest, ValuesAreFormEncodedWithLowerCaseHex)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("aZ09!$'()*-._@"), QStringLiteral("aZ09!$'()*-._@")},
        {QStringLiteral("a b"), QStringLiteral("a+b")},
        {QStringLiteral("x+/="), QStringLiteral("x%2b%2f%3d")},
        {QStringLiteral("å&"), QStringLiteral("%c3%a5%26")},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(FormEncode(text), encoded) << text.toStdString();
    EXPECT_EQ(FormQueryAddress(QStringLiteral("https://portal.example.org/p"),
                               {{QStringLiteral("Info"), QStringLiteral("a+b=")}, {QStringLiteral("Name"), QString()}}),
              QStringLiteral("https://portal.example.org/p?Info=a%2bb%3d&Name="));
}

} // namespace
} // namespace qor
