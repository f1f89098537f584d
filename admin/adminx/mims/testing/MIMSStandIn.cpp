/*
 * Serves the fake drug database for tests over real HTTP. One POST handler records the request
 * body, then answers with an error status, a data-file result or a product result. The test sets
 * the expiry and status and reads the requests back while the server runs, so that shared state is
 * guarded by one mutex.
 */
#include "MIMSStandIn.h"

namespace qor::test {

TMIMSStandIn::TMIMSStandIn(QString atcCode) : m_atcCode(std::move(atcCode))
{
    m_service.Http().Post("/mims", [this](const httplib::Request& request, httplib::Response& response) {
        const QString body = QString::fromStdString(request.body);
        // The handler runs on a server thread while the test calls the setters on its own, so the
        // lock is held until the answer is built.
        std::lock_guard lock(m_mutex);
        // Recorded before the status is looked at, so a request answered with an error still shows
        // up in Requests.
        m_requests << body;
        if (m_status != 200) {
            response.status = m_status;
            return;
        }
        // The data-file request is recognised by this exact spelling, space included. Any other
        // body gets the product answer, whatever identifier it names.
        const QString answer = body.contains(QStringLiteral("<Datafile />"))
                                   ? QStringLiteral("<Result expiryDate=\"%1\"/>").arg(m_expiry)
                                   : QStringLiteral("<Result><Detail><Product><ATCCodes><ATCCode code=\"%1\"/>"
                                                    "</ATCCodes></Product></Detail></Result>")
                                         .arg(m_atcCode);
        response.set_content(answer.toStdString(), "text/xml");
    });
    // Started after the handler is registered, so no request can arrive before there is something
    // to answer it.
    m_service.Start();
}

void TMIMSStandIn::AnswerExpiry(const QString& expiry)
{
    std::lock_guard lock(m_mutex);
    m_expiry = expiry;
}

void TMIMSStandIn::AnswerStatus(int status)
{
    std::lock_guard lock(m_mutex);
    m_status = status;
}

QStringList TMIMSStandIn::Requests()
{
    std::lock_guard lock(m_mutex);
    // Returns a copy made under the lock, which the caller can examine while further requests come
    // in.
    return m_requests;
}

} // namespace qor::test
