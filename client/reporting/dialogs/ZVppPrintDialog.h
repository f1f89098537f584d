/*
 * Edits a print job, held by reference, through a dialog. Options shared by all dialogs are set
 * through the static setters before construction; the constructor builds the controls, the first
 * show fills them, and Accept checks them and completes the job. The controls belong to Qt's
 * parent-child tree, so the raw widget pointers own nothing.
 */
#pragma once

#include "ZVStoredPosForm.h"

#include <QList>
#include <QPixmap>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace qor {

class PrinterCatalog;
struct FileDevice;
struct PrintDialogState;
struct PrinterInfo;
struct PrintJob;

// The print dialog of every printout: printer, copies and collation, page range, print to file,
// a module's options frame, Preview and, for system administrators, Design. It edits the job it
// is given and shares its state with the report objects (PrintDialogState.h).
class TZVppPrintDialog : public TZVStoredPosForm {
    Q_OBJECT

public:
    // Both references are kept, so job and catalog must outlive the dialog.
    TZVppPrintDialog(PrintJob& job, const PrinterCatalog& printers, QWidget* owner = nullptr);
    ~TZVppPrintDialog() override;

    static PrintDialogState& State();
    static void SetDesignAllowed(bool allowed);
    static void SetHidePreview(bool hide);
    static void SetOptionsFrame(QWidget* frame);

    // Records any result other than Accepted as a cancelled print in the shared state.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildPrintPanel();
    QGroupBox* BuildPrinterGroup();
    QGroupBox* BuildCopiesGroup();
    QGroupBox* BuildPageRangeGroup();
    QWidget* BuildPrintToFilePanel();
    QWidget* BuildBottomPanel();
    void EmbedOptionsFrame();

    void FillControls();
    void FillPrinters();
    void FillPageRange();
    void FillPrintToFile();

    void ShowPrinterInfo();
    void SelectPrinter(int index);
    void ShowCollation();
    void EnablePrintToFile();
    void ShowFileNameOfDevice();
    void StoreFileName(const QString& name);
    void ChooseFile();
    void EditPrinterProperties();
    void ShowPreview();
    void Accept();
    bool ValidateOutput();
    void TakeOverSettings();

    const FileDevice* SelectedFileDevice() const;
    // False while the file panel is hidden, even if its box is checked.
    bool PrintsToFile() const;

    PrintJob& m_job;
    const PrinterCatalog& m_catalog;
    // Row n of the combo box is entry n here; "Screen" and "Default" are left out.
    QList<PrinterInfo> m_printers;
    // Describes the unfiltered catalog, so it can be false while m_printers is empty.
    bool m_catalogEmpty = true;
    // True only during FillControls, to keep SelectPrinter quiet.
    bool m_loading = false;
    // Set by the first showEvent, so the controls are filled once.
    bool m_filled = false;
    // Where the destructor returns the options frame; null if the frame had no parent or none was
    // embedded.
    QWidget* m_optionsFrameParent = nullptr;
    QPixmap m_collated;
    QPixmap m_uncollated;

    QWidget* m_pnlPrint;
    QWidget* m_pnlPrintToFile;
    QWidget* m_pnlModulOptions;
    QComboBox* m_printersCombo;
    QPushButton* m_properties;
    QLabel* m_typeDesc;
    QLabel* m_whereDesc;
    QLabel* m_noPrinters;
    QSpinBox* m_copies;
    QLabel* m_collateImage;
    QCheckBox* m_collate;
    QRadioButton* m_all;
    QRadioButton* m_currentPage;
    QRadioButton* m_pages;
    QLineEdit* m_pageRange;
    QCheckBox* m_printToFile;
    QComboBox* m_fileTypes;
    QLineEdit* m_fileName;
    QPushButton* m_chooseFile;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_preview;
    QPushButton* m_design;
    QPushButton* m_help;
};

} // namespace qor
