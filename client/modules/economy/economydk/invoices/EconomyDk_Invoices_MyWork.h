#pragma once

#include "EDkInvoicePreview.h"
#include "ReportRunner.h"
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
class TfrmDataRowPreViewRich;
class TZVTreeListRow;
} // namespace qor

namespace qor::economydk {

class TAgreements;
class TDataSetCombo;
class TEconomyDk;
class TInvoiceList;

// The invoices of one agreement in My work, chosen by bill or invoice number, else by debtor
// and the states checked under "Invoices".
class TfrmEconomyDkMyWorkInvoices : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn {
        colDate,
        colInvoiceNr,
        colPatientId,
        colPatientName,
        colAgreement,
        colRespite,
        colInvoiceID,
        colState,
        colFill,
        colPatientID,
        colAgreementID,
        kColumnCount
    };
    enum TDebitor { dbNone, dbPatient, dbGroup2, dbNotGroup2, dbAddress };
    // The debtor choices' pictures among the module's menu pictures, kept as the items' data.
    static constexpr int kDebitorPatientImage = 11;
    static constexpr int kDebitorAddressImage = 12;
    static constexpr int kDebitorGroupImage = 13;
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
    // Without checked rows the list itself; else the checked invoices, stamped as printed once
    // they are.
    void Print() override;
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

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
    // The debtor "Patient": the patient's number and name shown, the list filled for the patient.
    void ShowPatient(int patientId);
    // The patient search again; a chosen patient becomes the debtor.
    void ChooseOtherPatient();
    // The debtor "Address": the address chosen in its list.
    void AddressChosen();
    void ShowPreview();
    // The focused row's invoice; -1 without one.
    int SelectedInvoiceID() const;

    TZVTreeList& List() const { return *TreeList; }
    TDataSetCombo& AgreementCombo() const { return *cbxAgreement; }
    QLineEdit& SpecialityEdit() const { return *edtSpeciality; }
    QListWidget& InvoiceSelection() const { return *clbInvoiceSelection; }
    QComboBox& DebitorCombo() const { return *cbxDebitor; }
    QGroupBox& DebitorBox() const { return *gbDebitor; }
    TDataSetCombo& DebitorAddressCombo() const { return *cbxDebitorAddress; }
    QPushButton& PatientButton() const { return *btnPatient; }
    QLabel& DebitorLabel1() const { return *lblDebitor1; }
    QLabel& DebitorLabel2() const { return *lblDebitor2; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }
    int PatientID() const { return m_patientId; }
    int AddressID() const { return m_addressId; }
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
    void DoStyleChanged(TModuleID moduleID) override;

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
    void ResetDebitor();
    QList<int> CheckedInvoiceIDs() const;

    TZVEconomyDkData& m_module;
    TZVTreeList* TreeList;
    TfrmDataRowPreViewRich* m_preview;
    QWidget* m_selection;
    TReportRunner m_reportRunner;
    std::unique_ptr<TAgreements> m_agreements;
    std::unique_ptr<TInvoiceList> m_invoices;
    std::unique_ptr<TInvoiceList> m_batch;
    bool m_newBatchMode;
    int m_patientGroupChoice = 0;
    int m_lastDebitorIndex = 0;
    int m_patientId = 0;
    int m_addressId = 0;
    QToolButton* btnView = nullptr;
    QToolButton* btnSendInvoice = nullptr;
    TDataSetCombo* cbxAgreement = nullptr;
    QLineEdit* edtSpeciality = nullptr;
    QListWidget* clbInvoiceSelection = nullptr;
    QLabel* lblInvoiceSelection = nullptr;
    QGroupBox* gbDebitor = nullptr;
    QComboBox* cbxDebitor = nullptr;
    TDataSetCombo* cbxDebitorAddress = nullptr;
    QPushButton* btnPatient = nullptr;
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
