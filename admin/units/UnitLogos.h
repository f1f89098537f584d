#pragma once

#include <QByteArray>
#include <QString>

namespace qor {

// The MIME type a logo file is stored in, from its extension: ".JPG", ".jpe" and ".jpeg" give
// "image/jpeg", ".tif" "image/tiff", ".bmp" "image/bmp"; a name without extension "image/".
QString PictureMimeType(const QString& fileName);

// A picture file re-encoded in the format its extension names, or why it could not be.
struct TEncodedPicture {
    QByteArray bytes;
    // "Ok", "FileNotFound", "UnknownImageFormat" (no picture), "InvalidParameter" (no encoder for
    // the type), "Win32Error" (the encoder failed).
    QString status;
    bool Ok() const { return status == QLatin1StringView("Ok"); }
};
TEncodedPicture EncodePicture(const QString& fileName);

} // namespace qor
