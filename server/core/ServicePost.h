#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace qor {

// What an outside service answered to a post: taken on any 2xx status; otherwise why not, in
// words that name the service's address but not what was posted.
struct ServicePostAnswer {
    bool taken = false;
    QString failure;
};

// POST <baseUrl><path> (baseUrl a usable service address, ServiceUrlSetting; its trailing "/"
// dropped) with the body and content type. The deadline is for the whole call (connecting,
// writing, reading however slowly the service answers): the call is cut off then and the post
// is not taken. Certificates of an https service are verified.
ServicePostAnswer PostToService(const QString& baseUrl, const QByteArray& path, const QByteArray& body, const char* contentType,
                                std::chrono::milliseconds deadline);

} // namespace qor
