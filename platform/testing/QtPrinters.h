#pragma once

// Readable Qt values in test failure messages (found by GoogleTest through argument lookup).

#include <QByteArray>
#include <QCborValue>
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << "bytes " << bytes.toHex(' ').toStdString();
}
inline void PrintTo(const QCborValue& value, std::ostream* os)
{
    *os << value.toDiagnosticNotation().toStdString();
}
QT_END_NAMESPACE
