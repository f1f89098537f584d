/*
 * Puts bytes on the application's clipboard under a MIME format and reads them back. Writing
 * builds a complete new content, hands it over and then reads it back to confirm that the bytes
 * arrived. Reading and writing throw when there is no GUI application, while the format query just
 * answers false. Failures raised here carry the system code 0 and explain themselves in the
 * message.
 */
#include "ApiClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QIODevice>
#include <QMimeData>

#include <memory>
#include <new>

namespace qor {

namespace {

const auto kCannotOpen = QStringLiteral("could not open the clipboard.");
const auto kCannotAllocate = QStringLiteral("could not allocate memory for clipboard data.");
const auto kCannotCopy = QStringLiteral("could not copy data block to clipboard.");
const auto kCannotWrite = QStringLiteral("could not write the clipboard data to the stream.");

// The application's clipboard; EclipboardError without a GUI application.
QClipboard& OpenClipboard()
{
    // A missing application and a console-only one both fail this cast.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw EclipboardError(kCannotOpen, 0, QStringLiteral("no GUI application object"));
    return *QGuiApplication::clipboard();
}

// The formats the clipboard keeps, with the new data in place of the format's old.
std::unique_ptr<QMimeData> NewContent(const QClipboard& clipboard, const QString& format, const QByteArray& data,
                                      bool emptyFirst)
{
    try {
        auto content = std::make_unique<QMimeData>();
        const QMimeData* current = clipboard.mimeData();
        // Setting new content replaces the old as a whole, so the formats to keep are copied over
        // first.
        if (!emptyFirst && current) {
            for (const QString& kept : current->formats())
                content->setData(kept, current->data(kept));
        }
        // Comes after the copying so that the new data wins when the format was already there.
        content->setData(format, data);
        return content;
    } catch (const std::bad_alloc&) {
        throw EclipboardError(kCannotAllocate, 0, QStringLiteral("out of memory (%1 bytes)").arg(data.size()));
    }
}

} // namespace

EclipboardError::EclipboardError(const QString& failure, int systemErrorCode, const QString& systemErrorMessage)
    : Exception(QStringLiteral("APIClipboard: %1\r\nSystem error code: %2\r\nSystem error message: %3")
                    .arg(failure)
                    .arg(systemErrorCode)
                    .arg(systemErrorMessage))
{
}

QString ClipboardFormatOf(const QString& registeredName)
{
    return QStringLiteral("application/x-qor-") + registeredName.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
}

void ClipboardPutData(const QString& format, const QByteArray& data, bool emptyFirst)
{
    // Returns before anything else: empty data neither clears the clipboard, even with emptyFirst,
    // nor reports an empty format.
    if (data.isEmpty())
        return;
    if (format.trimmed().isEmpty())
        throw EclipboardError(kCannotCopy, 0, QStringLiteral("no clipboard format given"));
    QClipboard& clipboard = OpenClipboard();
    // The clipboard takes ownership, hence release(). If building the content throws, the
    // clipboard is still untouched.
    clipboard.setMimeData(NewContent(clipboard, format, data, emptyFirst).release());
    const QMimeData* kept = clipboard.mimeData();
    if (!kept || kept->data(format) != data)
        throw EclipboardError(kCannotCopy, 0, QStringLiteral("the clipboard did not keep the format \"%1\"").arg(format));
}

void ClipboardGetData(const QString& format, QIODevice* stream)
{
    // The clipboard is opened before the stream is checked, so a missing GUI application throws
    // even for a null stream.
    const QMimeData* content = OpenClipboard().mimeData();
    if (!stream || !content || !content->hasFormat(format))
        return;
    const QByteArray data = content->data(format);
    // A short write counts as a failure too; bytes already taken stay in the stream.
    if (stream->write(data) != data.size())
        throw EclipboardError(kCannotWrite, 0, stream->errorString());
}

bool ClipboardHasFormat(const QString& format)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    return content && content->hasFormat(format);
}

} // namespace qor
