#pragma once

#include <QByteArray>

#include <httplib.h>

namespace qor {

inline constexpr int kHttpOk = 200;

// Collects the body of an HTTP reply for httplib's response and content receivers, refusing a
// status other than 200 and a body over the size limit; Status and TooLarge tell why it stopped.
class HttpReplyCollector {
public:
    explicit HttpReplyCollector(qint64 maxSize) : m_maxSize(maxSize) {}

    bool Start(const httplib::Response& response)
    {
        m_status = response.status;
        if (m_status != kHttpOk)
            return false;
        const std::string length = response.get_header_value("Content-Length");
        m_tooLarge = !length.empty() && QByteArray::fromStdString(length).toLongLong() > m_maxSize;
        return !m_tooLarge;
    }

    bool Append(const char* data, size_t length)
    {
        m_tooLarge = m_body.size() + qint64(length) > m_maxSize;
        if (!m_tooLarge)
            m_body.append(data, qsizetype(length));
        return !m_tooLarge;
    }

    int Status() const { return m_status; }
    bool TooLarge() const { return m_tooLarge; }
    const QByteArray& Body() const { return m_body; }

private:
    qint64 m_maxSize;
    int m_status = 0;
    bool m_tooLarge = false;
    QByteArray m_body;
};

} // namespace qor
