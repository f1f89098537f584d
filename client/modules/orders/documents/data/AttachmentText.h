#pragma once

#include <QByteArray>
#include <QString>

namespace qor {

// The stored form of a text attachment: its lines, each ended by CR LF. Text the Windows-1252
// code page holds is written in it without a byte-order mark, as other systems' readers of
// the format expect; text with other characters is written as UTF-8 after its byte-order mark,
// so nothing typed is lost.
QByteArray EncodeAttachmentText(const QString& text);
// A byte-order mark selects UTF-8 or UTF-16, without one Windows-1252 is read; CR LF, LF and
// CR end lines, and the break after the last line adds no empty line. Bytes that do not decode
// become replacement characters.
QString DecodeAttachmentText(const QByteArray& bytes);

} // namespace qor
