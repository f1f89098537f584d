/*
 * Answers the catalog's questions by asking Qt's print classes anew on each call, so nothing is
 * cached between calls.
 */
#include "PrinterCatalog.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace qor {

QList<PrinterInfo> SystemPrinterCatalog::Printers() const
{
    QList<PrinterInfo> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        printers.append({info.printerName(), info.makeAndModel(), info.location(), info.isRemote()});
    return printers;
}

QString SystemPrinterCatalog::DefaultPrinterName() const
{
    return QPrinterInfo::defaultPrinterName();
}

bool SystemPrinterCatalog::EditProperties(const QString& printerName, QWidget* parent) const
{
    QPrinter printer(QPrinterInfo::printerInfo(printerName));
    // The dialog works on the printer through a pointer; declared second, it is destroyed first.
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace qor
