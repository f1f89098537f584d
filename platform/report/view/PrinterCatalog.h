#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace qor {

// What the print dialog shows of one installed printer.
struct PrinterInfo {
    QString name;
    QString description; // make and model
    QString location;
    bool remote = false; // a network printer: the second printer picture
};

// The installed printers. The system's catalog asks the print system; tests give their own,
// also an empty one, as on a machine without printers.
class PrinterCatalog {
public:
    virtual ~PrinterCatalog() = default;

    virtual QList<PrinterInfo> Printers() const = 0;
    // Empty when there is no default printer.
    virtual QString DefaultPrinterName() const = 0;
    // The print system's settings dialog for the printer; true when the user confirmed it.
    virtual bool EditProperties(const QString& printerName, QWidget* parent) const = 0;
};

// The catalog of the print system (CUPS).
class SystemPrinterCatalog final : public PrinterCatalog {
public:
    QList<PrinterInfo> Printers() const override;
    QString DefaultPrinterName() const override;
    bool EditProperties(const QString& printerName, QWidget* parent) const override;
};

} // namespace qor
