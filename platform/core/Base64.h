#pragma once

#include <QByteArray>
#include <QString>
#include <QStringConverter>

class QIODevice;

namespace qor {

// Standard alphabet with "=" padding, no line breaks.
QString Base64EncodeString(const QByteArray& data);

// Characters outside the alphabet (line breaks, blanks, anything else) are skipped;
// padding ends the data. A final incomplete group gives the bytes it fully holds.
QByteArray Base64DecodeString(const QString& text);

// The decoded bytes read as text in the given encoding.
QString Base64ToText(const QString& text, QStringConverter::Encoding encoding = QStringConverter::Utf8);

// Decodes Base64 text from source into bytes written to target, block by block; the bytes equal
// those of Base64DecodeString on the same text. Throws qor::Exception when reading or writing fails.
void Base64DecodeStream(QIODevice& source, QIODevice& target);

} // namespace qor
