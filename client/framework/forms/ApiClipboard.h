#pragma once

#include "Error.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace qor {

// A clipboard operation failed. The text is "APIClipboard: <what failed>\r\nSystem error code:
// <code>\r\nSystem error message: <reason>".
class EclipboardError : public Exception {
public:
    EclipboardError(const QString& failure, int systemErrorCode, const QString& systemErrorMessage);
};

// The clipboard format (MIME type) of a registered format name: "CF_KEYWORDTEXT" gives
// "application/x-qor-cf-keywordtext".
QString ClipboardFormatOf(const QString& registeredName);

// Puts exactly the bytes on the clipboard under the format. Without emptyFirst the clipboard's
// other formats stay. Nothing for empty data. EclipboardError when there is no clipboard, for an
// empty format, when the copy cannot be allocated or when the clipboard does not keep the bytes.
void ClipboardPutData(const QString& format, const QByteArray& data, bool emptyFirst);

// Writes exactly the bytes the clipboard holds under the format to the stream; nothing without
// a stream or when the format is not offered. EclipboardError when there is no clipboard or the
// stream does not take every byte.
void ClipboardGetData(const QString& format, QIODevice* stream);

// Whether the clipboard offers the format; false without a clipboard.
bool ClipboardHasFormat(const QString& format);

} // namespace qor
