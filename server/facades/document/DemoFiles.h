#pragma once

#include <QByteArray>
#include <QStringList>

namespace qor {

// A one-page PDF file of these lines in Helvetica, for demo attachments.
QByteArray DemoPdf(const QStringList& lines);

// An uncompressed 24-bit BMP picture of an ECG strip (a grid and a trace of beats), for demo
// attachments.
QByteArray DemoEcgBitmap();

} // namespace qor
