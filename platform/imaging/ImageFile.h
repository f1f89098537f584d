#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace qor {

// Image file formats by the numbers the documents store and compare.
enum ImageFileFormat : int {
    iffCri = 2,
    iffJpeg = 7,
    iffGif = 9,
    iffPng = 12,
    iffTiff = 17,
    iffBmp = 20,
    iffDetect = 29,
};

// Compressions of an image file, by the same numbering.
enum ImageCompression : int {
    icNone = 0,
    icLzw = 5,
    icPackBits = 13,
    icCcittHuffman = 14,
    icCcittHuffmanWordAligned = 15,
    icCcittGroup3 = 16,
    icCcittGroup4 = 18,
    icDeflate = 19,
    icJpeg = 21,
};

inline constexpr int kDefaultImageQuality = 95;

// What a file held besides its pixels.
struct ImageFileInfo {
    int format = iffDetect;
    int compression = icNone;
    int quality = kDefaultImageQuality;
};

struct ImageFileContent {
    QImage image; // 1-bit pictures as Format_Mono, the others as Qt reads them
    ImageFileInfo info;
};

// Reads JPEG, GIF, BMP, PNG and TIFF bytes, the format found from the bytes themselves, with the
// file's resolution. ImagingError, its text the reason, for anything else or damaged data;
// pictures above kMaxImagePixels are refused before their pixels are allocated.
inline constexpr qint64 kMaxImagePixels = qint64(16000) * 16000;
ImageFileContent ReadImageFile(const QByteArray& bytes);

// The file bytes of the picture: TIFF with PackBits or CCITT Group 4 (the picture turned 1-bit)
// or none, JPEG at the quality, BMP and PNG. GIF, which is not written, is written as PNG.
// ImagingError for a null picture or a format that cannot be written.
QByteArray WriteImageFile(const QImage& image, int format, int compression, int quality);

// The extension files of the format carry when written: "tif", "jpg", "bmp", "png"; empty for
// unknown formats.
QString ImageFileExtension(int format);

} // namespace qor
