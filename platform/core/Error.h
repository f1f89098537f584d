#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace qor {

// Base of every exception the system raises: a message meant for the user or the log.
class Exception : public std::exception {
public:
    explicit Exception(QString message);

    const QString& Message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace qor
