#pragma once

#include "PageList.h"
#include "PageRequest.h"

#include <QList>
#include <QString>
#include <functional>

namespace qor {

enum class DeviceType { Printer, Screen, ArchiveFile, PdfFile };

// A device that writes a file, as the print dialog offers it.
struct FileDevice {
    DeviceType type;
    QString name;
    QString defaultExtension; // without the dot
    QString filter;           // "PDF files|*.pdf|All files|*.*"
};

// The file devices, the archive first.
const QList<FileDevice>& FileDevices();
// nullptr for devices that do not write files.
const FileDevice* FindFileDevice(DeviceType type);

// One print run as the print dialog edits it.
struct PrintJob {
    PageRequest pages;
    QString printerName; // empty or "Default": the system's default printer
    int copies = 1;
    bool collate = false;
    DeviceType deviceType = DeviceType::Printer;
    bool allowPrintToFile = false;
    bool allowPrintToArchive = false;
    QString archiveFileName;
    QString textFileName; // the file of the devices that are not archives
    // The report's pages for the preview; empty when the output is not a report.
    std::function<PageList()> preview;
};

} // namespace qor
