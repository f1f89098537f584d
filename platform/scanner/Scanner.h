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
};

// The installed scanner; the machine's scanners through SANE while none is installed.
Scanner& Scanners();

// Installs a scanner for the whole process and returns the one it replaces; nullptr goes back to
// SANE. The caller keeps ownership.
Scanner* InstallScanner(Scanner* scanner);

} // namespace qor
