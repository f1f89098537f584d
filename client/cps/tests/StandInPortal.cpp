/*
 * Plays the outside portal on a loopback HTTP server, so that tests can follow a built address.
 * The handler decrypts the Info parameter with the key and IV given to the constructor and answers
 * 200 with the plaintext, or 403. Get sends the request and returns the status and body to the
 * test.
 */
#include "StandInPortal.h"

#include "LoopbackHttpServer.h"

#include <QUrl>

#include <httplib.h>
#include <openssl/evp.h>

namespace qor::test {

QByteArray DecryptTicketText(const QString& base64, const QByteArray& key, const QByteArray& iv)
{
    const QByteArray encrypted = QByteArray::fromBase64(base64.toLatin1());
    // The context is freed on each return path, the early one included.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray plain(encrypted.size() + 16, '\0');
    int written = 0;
    int last = 0;
    const auto bytes = [](const QByteArray& data) { return reinterpret_cast<const unsigned char*>(data.constData()); };
    // EVP reads 32 key bytes and 16 IV bytes whatever the arrays' sizes, so both must be that
    // long. With padding off, input that is not a multiple of 16 bytes fails in the final call and
    // gives an empty result.
    if (EVP_DecryptInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv)) != 1 ||
        EVP_CIPHER_CTX_set_padding(cipher.get(), 0) != 1 ||
        EVP_DecryptUpdate(cipher.get(), reinterpret_cast<unsigned char*>(plain.data()), &written, bytes(encrypted),
                          int(encrypted.size())) != 1 ||
        EVP_DecryptFinal_ex(cipher.get(), reinterpret_cast<unsigned char*>(plain.data()) + written, &last) != 1)
        return {};
    plain.resize(written + last);
    return plain;
}

StandInPortal::StandInPortal(const QString& eid, const QByteArray& key, const QByteArray& iv)
    : m_server(std::make_unique<LoopbackHttpServer>())
{
    // Captured by value, because the handler runs after the constructor's arguments are gone.
    m_server->Http().Get("/overview", [eid, key, iv](const httplib::Request& request, httplib::Response& response) {
        const bool wellFormed = request.has_param("Name") && request.get_param_value("Client") == "Qor" &&
                                request.get_param_value("DecryptMethod") == "Ticket";
        QByteArray info = DecryptTicketText(QString::fromStdString(request.get_param_value("Info")), key, iv);
        // Removes the zero filler that decryption without padding leaves at the end.
        while (info.endsWith('\0'))
            info.chop(1);
        // A wrong key yields bytes that do not start with the tag, so it ends in 403.
        const bool known = QString::fromStdString(request.get_param_value("UnitId")) == eid && info.startsWith("<Info>");
        response.status = wellFormed && known ? 200 : 403;
        if (response.status == 200)
            response.set_content(info.toStdString(), "text/plain");
    });
    m_server->Start();
}

StandInPortal::~StandInPortal() = default;

QString StandInPortal::BaseUrl() const
{
    return m_server->Url(QStringLiteral("/overview"));
}

StandInPortal::Answer StandInPortal::Get(const QString& address) const
{
    const QUrl url(address);
    httplib::Client client(url.host().toStdString(), url.port());
    // Path and query stay encoded: a decoded "%2b" would reach the server as a plus and be read as
    // a space.
    const httplib::Result result = client.Get(url.path(QUrl::FullyEncoded).toStdString() + "?" +
                                              url.query(QUrl::FullyEncoded).toStdString());
    // No connection gives a default Answer, not an exception.
    if (!result)
        return {};
    return {result->status, QString::fromStdString(result->body)};
}

} // namespace qor::test
