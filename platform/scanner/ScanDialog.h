#pragma once

#include <QString>

namespace qor {

// Our own modal dialog before a scan, since SANE devices bring none: the device's name (label
// "lblDevice"), "Scan" (btnScan) and "Cancel" (btnCancel). True when the user chose "Scan".
bool AskToScan(const QString& deviceName);

} // namespace qor
