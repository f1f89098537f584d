/*
 * Runs one HTTP route on a loopback server and offers a client for it, so that a test can check
 * the address built for the portal. The constructor registers the handler and then starts the
 * server. A caller extends BaseUrl with a query and passes the result to Get, which returns what
 * the handler decided.
 */
#include "StandInPortal.h"

#include "LoopbackHttpServer.h"
#include "TicketDecryption.h"

#include <QUrl>

#include <httplib.h>

namespace qor::test {

StandInPortal::StandInPortal(const QString& eid, const QByteArray& key, const QByteArray& iv)
    : m_server(std::make_unique<LoopbackHttpServer>())
{
    // Captures eid, key and iv by value: the handler runs for requests that come after the
    // constructor has returned, when the referenced arguments may no longer exist.
    m_server->Http().Get("/overview", [eid, key, iv](const httplib::Request& request, httplib::Response& response) {
        const bool wellFormed = request.has_param("Name") && request.get_param_value("Client") == "Qor" &&
                                request.get_param_value("DecryptMethod") == "Ticket";
        QByteArray info = DecryptTicketText(QString::fromStdString(request.get_param_value("Info")), key, iv);
        while (info.endsWith('\0'))
            info.chop(1);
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
    const httplib::Result result = client.Get(url.path(QUrl::FullyEncoded).toStdString() + "?" +
                                              url.query(QUrl::FullyEncoded).toStdString());
    // No response at all gives status 0, which a test can tell from the handler's 403.
    if (!result)
        return {};
    return {result->status, QString::fromStdString(result->body)};
}

} // namespace qor::test
