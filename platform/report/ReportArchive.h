#pragma once

#include <QByteArray>

namespace qor {

class PageList;

// The archive form of a page list: "QRAF", a version and flags (u16 each, big-endian), then a
// zlib stream of tagged records. The same pages always give the same bytes.
QByteArray WriteArchive(const PageList& pages);

// Archives come from the database and are untrusted: lengths, counts, sizes and images are
// checked, and anything damaged or beyond the limits throws ReportError(DamagedArchive).
// Archives of earlier versions are read as well.
PageList ReadArchive(const QByteArray& archive);

} // namespace qor
