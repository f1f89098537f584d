#pragma once

#include "ZVStoredPosForm.h"

#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qor {

class DataSet;
class PrinterCatalog;

// The printer of each kind of form, by name; empty: not chosen yet.
struct TPrescPrinters {
    QString DrugPrinter;
    QString DrugxPrinter;
    QString AidPrinter;
    QString ProvPrinter;
};

// One form to print: the rows of the items marked "P" (the filter shows only them), the
// information row, the report item of the form's kind and the printer.
struct TPrescFormPrintJob {
    QString reportItem;
    QString printerName;
    DataSet& items;
    DataSet& info;
};
// Prints one form; false when it failed or was cancelled.
using TPrescFormPrinter = std::function<bool(const TPrescFormPrintJob& job)>;

// "Printer settings": a printer per kind of form and the special information text; prints the
// items form by form, consuming the rows it printed. Shown only when asked for or when a printer
// choice is missing.
class TZVFormPrescPrint : public TZVStoredPosForm {
    Q_OBJECT

public:
    // saved: the user's printers; savePrinters keeps the choices after OK with "Save settings".
    TZVFormPrescPrint(QWidget* owner, const PrinterCatalog& printers, TPrescPrinters saved,
                      std::function<void(const TPrescPrinters&)> savePrinters, TPrescFormPrinter printForm);

    // Module 1 (prescriptions) hides the aid and provision printers.
    void SetModuleID(int moduleId);
    void SetItems(DataSet* items) { m_items = items; }
    void SetPrintInfo(DataSet* info) { m_info = info; }
    void SetShowSettings(bool showSettings) { m_showSettings = showSettings; }
    // The print result: false without datasets, after Cancel, or when a form failed. Without an
    // installed printer it warns and shows the dialog: the forms go to the report's print dialog,
    // which writes PDF files.
    bool Execute();

    QComboBox* cmbDrugPrinter = nullptr;
    QComboBox* cmbDrugxPrinter = nullptr;
    QComboBox* cmbAidPrinter = nullptr;
    QComboBox* cmbProvPrinter = nullptr;
    QWidget* pnlAidProv = nullptr;
    QLineEdit* edtSpecialInformation = nullptr;
    QCheckBox* chkSaveSettings = nullptr;

private:
    void BuildControls();
    void FillPrinters();
    TPrescPrinters Choices() const;
    void PrintAll();
    // One form of the first row's kind; its result.
    bool PrintOneForm();
    void OkPressed();
    void SpecialInformationChanged(const QString& text);

    const PrinterCatalog& m_printers;
    TPrescPrinters m_saved;
    std::function<void(const TPrescPrinters&)> m_savePrinters;
    TPrescFormPrinter m_printForm;
    int m_moduleId = 0;
    DataSet* m_items = nullptr;
    DataSet* m_info = nullptr;
    bool m_showSettings = false;
    QString m_defaultPrinter;
    TPrescPrinters m_chosen;
    bool m_choiceMissing = false;
    bool m_result = false;
};

} // namespace qor
