#pragma once

#include "Scanner.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace qor {

// Our own modal dialog before a scan, since SANE devices bring none: the device's name (label
// "lblDevice"), "Scan" (btnScan) and "Cancel" (btnCancel). True when the user chose "Scan".
bool AskToScan(const QString& deviceName);

// One setting of a source the user may change before a scan: a list of texts (the scan mode) or
// of numbers, or a range of numbers.
struct ScanOption {
    QString name;        // the library's option name ("mode", "resolution")
    QString title;       // shown
    QStringList choices; // empty: a range
    double minimum = 0;
    double maximum = 0;
    QString value;
};

// Our own modal dialog standing for a source's own dialog: the device's name (lblDevice), one
// drop-down (a list) or spin edit (a range) per option, named "opt" and the option's name, and
// "Scan" (btnScan) / "Cancel" (btnCancel). True with the options' values as chosen for "Scan".
bool AskScanOptions(const QString& deviceName, QList<ScanOption>& options);

// Our own modal "Select source" dialog: the sources' product names in a list (lstSources) with the
// current one selected, "OK" (btnOK) and "Cancel" (btnCancel). The chosen source's index, or -1.
int ChooseScanSource(const QList<ScanSource>& sources, int current, QWidget* parent = nullptr);

} // namespace qor
