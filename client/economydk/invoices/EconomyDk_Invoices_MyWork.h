#pragma once

#include "ZVSlideFrame.h"

#include <QDateTime>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QToolButton;

namespace qor {
class TZVEconomyDkData;
class TZVTreeList;
class TZVTreeListRow;
} // namespace qor

namespace qor::economydk {

class TAgreements;
class TDataSetCombo;
class TEconomyDk;
class TInvoiceList;

inline constexpr int kImageInvoiceToBeHandled = 9;
inline constexpr int kImageInvoicePrinted = 10;
inline constexpr int kImageInvoiceSent = 11;

// The state picture of an invoice by its print and send dates (null: not set): sent when sent
// not before it was printed, printed when printed after the last sending, else to be handled.
int InvoiceStateImage(const QDateTime& printDate, const QDateTime& sentDate);

// The invoices of one agreement in My work, chosen by bill or invoice number, else by debtor
// and the states checked under "Invoices".
class TfrmEconomyDkMyWorkInvoices : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn {
        colDate, colInvoiceNr, colPatientId, colPatientName, colAgreement, colRespite, colInvoiceID, colState,
        colFill, colPatientID, colAgreementID, kColumnCount
    };
    enum TDebitor { dbNone, dbPatient, dbGroup2, dbNotGroup2, dbAddress };
    enum TSelection { slToBeHandled, slPrinted, slSent };
    static constexpr int kHelpContext = 125010;
    static constexpr int kSelectionDelayMs = 600;

    // With a batch: those invoices, all checked, without the selection, never refreshed.
    explicit TfrmEconomyDkMyWorkInvoices(TZVEconomyDkData& module, QWidget* owner = nullptr,
                                         std::unique_ptr<TInvoiceList> batch = nullptr);
    ~TfrmEconomyDkMyWorkInvoices() override;
    QString GetSettingsPrefix() const override { return QStringLiteral("Invoices"); }

    void InitializeFrame() override;
    void RefreshData() override;

    void LoadAgreements();
    void RefreshList(bool focusList);
    void UpdateButtons();
    // Empties both numbers and the debtor choice; with refresh the list is filled again.
    void ClearSelection(bool refresh);
    // The debtor choice closed on the index.
    void DebitorChosen(int index);
    // A number edited: the other number and the debtor and state choices only while it is empty.
    void NumberEdited(QLineEdit& edit);
    // A state checked or cleared; the list follows after the selection delay.
    void SelectionChecked(bool byUser);
    void ViewInvoice();
    // The focused row's invoice; -1 without one.
    int SelectedInvoiceID() const;

    TZVTreeList& List() const { return *TreeList; }
    TDataSetCombo& AgreementCombo() const { return *cbxAgreement; }
    QLineEdit& SpecialityEdit() const { return *edtSpeciality; }
    QListWidget& InvoiceSelection() const { return *clbInvoiceSelection; }
    QComboBox& DebitorCombo() const { return *cbxDebitor; }
    QGroupBox& DebitorBox() const { return *gbDebitor; }
    QLineEdit& InvoiceNrEdit() const { return *edtInvoiceNr; }
    QLineEdit& BillNrEdit() const { return *edtBillNr; }
    QTimer& SelectionTimer() const { return *timerInvoiceSelection; }
    int PatientGroupChoice() const { return m_patientGroupChoice; }
    bool NewBatchMode() const { return m_newBatchMode; }

protected:
    void DoModuleNotify(int value) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoDataRowChanged(TModuleID, int) override {}
    void DoDataRowSigned(TModuleID, int) override {}
    void DoDataRowAdded(TModuleID, int) override {}

private:
    void BuildToolBar();
    void BuildSelection();
    void SetupColumns();
    void FillDebitorItems();
    void FillSelectionItems();
    void AgreementChanged(bool byUser);
    void FillList();
    std::unique_ptr<TInvoiceList> ChosenInvoices() const;
    void ShowInvoices(std::unique_ptr<TInvoiceList> invoices);
    void ShowBatch();
    void AddInvoiceRow(TInvoiceList& invoices);
    bool IsChecked(TSelection selection) const;
    const TZVTreeListRow* FocusedRow() const;
    // The first checked invoice, else the focused one, sent through the send dialog.
    void SendInvoice();
    int CheckedRowCount() const;
    TEconomyDk& GetEconomyDk() const;

    TZVEconomyDkData& m_module;
    TZVTreeList* TreeList;
    QWidget* m_selection;
    std::unique_ptr<TAgreements> m_agreements;
    std::unique_ptr<TInvoiceList> m_invoices;
    std::unique_ptr<TInvoiceList> m_batch;
    bool m_newBatchMode;
    int m_patientGroupChoice = 0;
    int m_lastDebitorIndex = 0;
    QToolButton* btnView = nullptr;
    QToolButton* btnSendInvoice = nullptr;
    TDataSetCombo* cbxAgreement = nullptr;
    QLineEdit* edtSpeciality = nullptr;
    QListWidget* clbInvoiceSelection = nullptr;
    QLabel* lblInvoiceSelection = nullptr;
    QGroupBox* gbDebitor = nullptr;
    QComboBox* cbxDebitor = nullptr;
    QLabel* lblDebitor1 = nullptr;
    QLabel* lblDebitor2 = nullptr;
    QLineEdit* edtInvoiceNr = nullptr;
    QLabel* lblInvoiceNr = nullptr;
    QLineEdit* edtBillNr = nullptr;
    QLabel* lblBillNr = nullptr;
    QTimer* timerInvoiceSelection = nullptr;
};

} // namespace qor::economydk

namespace qor {
// Installs the invoice list as the module's maker for "Invoices".
bool RegisterEconomyDkInvoiceFrames();
} // namespace qor
