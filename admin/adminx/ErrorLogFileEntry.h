#pragma once

#include <QByteArray>
#include <QString>

namespace qor {

// One incident's part of an error log file: the report's lines without its trailing empty
// lines, each ended by CR LF, then three more CR LF; UTF-16 little-endian, no byte-order mark.
// A line ends at CR LF, LF or CR.
QByteArray ErrorLogFileEntry(const QString& bugReport);

} // namespace qor
