#pragma once

#include "Scanner.h"

#include <QList>
#include <QString>

class QWidget;

namespace qor {

// Our own modal dialog before a scan, since SANE devices bring none: the device's name (label
// "lblDevice"), "Scan" (btnScan) and "Cancel" (btnCancel). True when the user chose "Scan".
bool AskToScan(const QString& deviceName);

// Our own modal "Select source" dialog: the sources' product names in a list (lstSources) with the
// current one selected, "OK" (btnOK) and "Cancel" (btnCancel). The chosen source's index, or -1.
int ChooseScanSource(const QList<ScanSource>& sources, int current, QWidget* parent = nullptr);

} // namespace qor
