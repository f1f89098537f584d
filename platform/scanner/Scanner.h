#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

namespace qor {

// A picture source the scanner offers.
struct ScanSource {
    int index = 0;
    QString productName;
};

enum class ScanPixelType { BlackWhite, Rgb };

// How one picture is scanned.
struct ScanSettings {
    ScanPixelType pixelType = ScanPixelType::Rgb;
    int bitDepth = 24;         // 1 for black and white, 24 for RGB
    double resolution = 150.0; // dots per inch, in x and y
    bool showSourceDialog = false;
};

// The scanners of the machine. A program asks for the sources, then acquires from one: the source
// shows its own dialog and hands over each picture it transfers until the dialog is closed or
// the receiver cancels.
class Scanner {
public:
    // Set cancel to take no further picture from this acquisition.
    using ImageHandler = std::function<void(const QImage& image, bool& cancel)>;

    virtual ~Scanner() = default;

    // ScannerError when there is no scanner library.
    virtual QList<ScanSource> Sources() = 0;
    // Returns when the source's dialog is closed, also when nothing was transferred.
    // ScannerError when the source cannot be opened or fails while transferring.
    virtual void Acquire(int sourceIndex, const ImageHandler& onImage) = 0;

    // Given the picture so far (its full size) and how many of its rows have arrived.
    using RowsHandler = std::function<void(const QImage& picture, int rowsDone)>;
    // The resolutions the source offers as a list of values; empty when it takes any value of a
    // range, or has no resolution to choose. ScannerError as Acquire.
    virtual QList<int> Resolutions(int sourceIndex) = 0;
    // One picture with the settings (black and white as Format_Mono, RGB as 24-bit), its rows
    // handed on as they arrive; null when the source's dialog was closed without scanning.
    // ScannerError as Acquire, with the library's status number.
    virtual QImage Scan(int sourceIndex, const ScanSettings& settings, const RowsHandler& onRows) = 0;
};

// The installed scanner; the machine's scanners through SANE while none is installed.
Scanner& Scanners();

// Installs a scanner for the whole process and returns the one it replaces; nullptr goes back to
// SANE. The caller keeps ownership.
Scanner* InstallScanner(Scanner* scanner);

} // namespace qor
