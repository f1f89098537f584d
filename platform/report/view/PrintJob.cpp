/*
 * Holds the table of devices that write files and looks them up by type.
 */
#include "PrintJob.h"

namespace qor {

const QList<FileDevice>& FileDevices()
{
    static const QList<FileDevice> devices{
        {DeviceType::ArchiveFile, QStringLiteral("Report archive"), QStringLiteral("raf"),
         QStringLiteral("Report archives|*.raf|All files|*.*")},
        {DeviceType::PdfFile, QStringLiteral("PDF file"), QStringLiteral("pdf"), QStringLiteral("PDF files|*.pdf|All files|*.*")},
    };
    return devices;
}

const FileDevice* FindFileDevice(DeviceType type)
{
    for (const FileDevice& device : FileDevices())
        if (device.type == type)
            return &device;
    // Printer and Screen end up here. A pointer returned above refers to the static list and stays
    // valid after the call.
    return nullptr;
}

} // namespace qor
