#pragma once

#include "ZVStoredPosForm.h"

#include <QString>

class QComboBox;

namespace qor {

class PrinterCatalog;
class TRegItem;

// "Printer settings": the printer of each payment type kind (cash, invoice, card, invoice
// basis), kept in the user's settings under "IniUser\Module\miEconomy".
class TFormEditPrinterSettings final : public TZVStoredPosForm {
    Q_OBJECT

public:
    // settingsTree is the settings tree of the party's frame data.
    TFormEditPrinterSettings(TRegItem& settingsTree, const PrinterCatalog& printers, QWidget* owner = nullptr);

    // The printer of the kind (1 cash, 2 invoice, 3 card, 4 invoice basis): the stored one, else,
    // when showDialog, the default printer after the dialog was shown and the choice stored.
    // Empty without printers ("No printers installed." is shown) and for a kind never chosen
    // without the dialog.
    void SelectPrinter(int kind, QString& printerName, bool showDialog);

    QComboBox& PrinterList(int kind) const;

private:
    TRegItem& SettingsFolder();

    TRegItem& m_settingsTree;
    const PrinterCatalog& m_printers;
    QComboBox* m_lists[4];
};

} // namespace qor
