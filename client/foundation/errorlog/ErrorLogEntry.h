#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace qor {

// One entry of the error log. On disk an entry is one UTF-8 line:
//   "<QorError>" + time (UTC, ISO 8601 with milliseconds) + TAB + escaped text + "\n"
// The escapes "\\", "\n", "\r" and "\t" keep a multi-line text on one line.
struct ErrorLogEntry {
    QDateTime Time; // invalid when the line carries no readable time
    QString Text;
    QByteArray Line; // the stored line without its line break
};

// The entry for text written at time, with its stored line.
ErrorLogEntry MakeErrorLogEntry(const QDateTime& time, const QString& text);

// The entry a stored line holds. A line not in the entry format is kept whole as the text,
// with no time, so that nothing in the file is dropped unread.
ErrorLogEntry ParseErrorLogLine(QByteArrayView line);

QString EscapeLogText(const QString& text);
QString UnescapeLogText(const QString& escaped);

} // namespace qor
