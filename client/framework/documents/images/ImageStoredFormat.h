#pragma once

#include "ImageFile.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace qor {

// How a new image of an image attachment arrives, and so how it is stored.
enum TImageMode : int {
    imScannedDocument = 0, // scanned without the source's dialog, stored as TIFF
    imScannedPicture = 1,  // through the source's own dialog, stored as JPEG
    imPictureFile = 2,     // opened from a file, stored in the file's format
    imStoredImage = 3,     // an existing attachment, stored in the format it was loaded in
};

inline constexpr int kScannedPictureQuality = 98;
inline constexpr int kStoredImageQuality = 98;

struct TStoredImageFormat {
    int format = iffBmp;
    int compression = icNone;
    int quality = kDefaultImageQuality;
};

// What a file read in holds as the frame keeps it: CRI is taken as TIFF, and a TIFF with either
// CCITT modified Huffman compression is written again with CCITT Group 4.
ImageFileInfo AsLoadedFileInfo(const ImageFileInfo& read);

// The compression of a newly scanned image: mode 0 CCITT Group 4 for 1-bit images, PackBits for
// the others; JPEG in mode 1.
int ScannedImageCompression(int mode, const QImage& image);

// The format the image of the mode is stored in; loaded is the file format, compression and
// quality of the image read last, or of the scan.
TStoredImageFormat StoredImageFormat(int mode, const ImageFileInfo& loaded);

// The image as stored in the mode's format. ImagingError when it cannot be written.
QByteArray EncodeStoredImage(const QImage& image, int mode, const ImageFileInfo& loaded);

// "Image dimensions:", the size in pixels, the estimated stored size and the recommended maximum,
// on four CR LF separated lines.
QString ImageInfoText(const QSize& size, qint64 storedSize, qint64 warningSize);

} // namespace qor
