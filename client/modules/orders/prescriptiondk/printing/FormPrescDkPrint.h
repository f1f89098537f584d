#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qor {

class DataSet;
class PrinterCatalog;
class TRegItem;
class TZVParty;

// One report run: the print rows marked "P" (the filter shows only them), the head, the report
// item of their prescription type and the printer.
struct TPrescDkPrintJob {
    QString reportItem;
    QString printerName;
    DataSet& rows;
    DataSet& head;
};
// Prints one run; false when it failed or was cancelled.
using TPrescDkFormPrinter = std::function<bool(const TPrescDkPrintJob& job)>;

// Prints through the report manager for the party: the rows as "PrescriptionDk", the head as
// "PrescriptionDkSet".
TPrescDkFormPrinter ReportManagerDkFormPrinter(const TZVParty* party);

// Who prints: the session, the care provider's user id and the session's unit, whose prescriber
// record fills the head's codes.
struct TPrescDkPrescriber {
    FacadeSession session;
    int userId = 0;
    int unitId = 0;
};

// "Printer settings": the printer of the prescription form, remembered per user as "DrugDkPrinter"
// below "IniUser\Module\miPrescriptionDk", and the special information; prints the rows one
// prescription type at a time, consuming the rows it printed, and rebuilds the head. Shown only
// when asked for or when no printer was remembered.
class TZVFormPrescDkPrint : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVFormPrescDkPrint(QWidget* owner, const PrinterCatalog& printers, TRegItem& settingsTree, TPrescDkPrescriber prescriber,
                        TPrescDkFormPrinter printForm);

    void SetRows(DataSet* rows) { m_rows = rows; }
    void SetHead(DataSet* head) { m_head = head; }
    void SetShowDialog(bool show) { m_showDialog = show; }
    // False without rows or head, without installed printers ("No Printers installed"), after
    // Cancel, or when a run failed (the rows of later runs stay).
    bool Execute();

private:
    void SelectPrinter();
    void RebuildHead(const QString& comment);
    void PrintAll();
    bool PrintOneRun();
    void OkPressed();

    const PrinterCatalog& m_printers;
    TRegItem& m_settingsTree;
    TPrescDkPrescriber m_prescriber;
    TPrescDkFormPrinter m_printForm;
    QLineEdit* m_editInfo;
    QComboBox* m_cmbDrug;
    QCheckBox* m_cbxWantCopy;
    QCheckBox* m_cbxSaveOpt;
    DataSet* m_rows = nullptr;
    DataSet* m_head = nullptr;
    bool m_showDialog = false;
    bool m_printerUnknown = false;
    QString m_defaultPrinter;
    QString m_printer;
    bool m_result = false;
};

} // namespace qor
