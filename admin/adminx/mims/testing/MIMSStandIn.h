#pragma once

#include "LoopbackHttpServer.h"

#include <QString>
#include <QStringList>

#include <mutex>

namespace qor::test {

// The MIMS drug database on loopback at Url(): the data-file request is answered with the expiry
// text given, the product request with one ATC code, and any request with the status given when
// it is not 200. It keeps the requests it got.
class TMIMSStandIn {
public:
    explicit TMIMSStandIn(QString atcCode);

    QString Url() const { return m_service.Url(QStringLiteral("/mims")); }
    void AnswerExpiry(const QString& expiry);
    void AnswerStatus(int status);
    QStringList Requests();

private:
    std::mutex m_mutex;
    QString m_atcCode;
    QString m_expiry;
    int m_status = 200;
    QStringList m_requests;
    LoopbackHttpServer m_service;
};

} // namespace qor::test
