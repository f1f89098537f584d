#pragma once

#include "EDkBillListRules.h"
#include "EDkPrintData.h"
#include "ImageList.h"
#include "ReportRunner.h"
#include "ZVSlideFrame.h"

#include <QList>
#include <memory>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QSpinBox;
class QTimer;
class QToolButton;
class QDateEdit;

namespace qor {
class TZVEconomyDkData;
class TZVTreeList;
class TZVTreeListRow;
class TfrmDataRowPreViewRich;
} // namespace qor

namespace qor::economydk {

class TAgreements;
class TBillList;
class TDataSetCombo;
class TEconomyDk;
class TInvoiceBills;

// The bills in a list with the selected bill's preview, chosen by agreement and period; New,
// Edit and View open the bill editor, Complete, Delete and the card status act on the checked
// bills, else on the selected one. The patient and My work lists differ in what they list.
class TfrmEconomyDkBills : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn {
        colDate,
        colTime,
        colPatientId,
        colPatientName,
        colIncCode,
        colAgreement,
        colCareProvider,
        colInvoice,
        colCollective,
        colReferral,
        colCardStatus,
        colBillId,
        colFill,
        colPatientID,
        colAgreementID,
        colCardStatusNr,
        kColumnCount
    };
    static constexpr int kHelpContext = 125005;
    static constexpr int kCardReaderModule = 127;
    static constexpr int kSelectionDelayMs = 600;

    ~TfrmEconomyDkBills() override;

    void InitializeFrame() override;
    void RefreshData() override;
    // The checked bills one by one (the first through the print dialog, the others directly on
    // its choice), stopping at the first that fails; without checked bills the list.
    void Print() override;
    // Tests record the printouts through their own runner.
    void SetReportRunner(TReportRunner runner) { m_reportRunner = std::move(runner); }

    // The focused row's bill; -1 without one.
    int SelectedBillID() const;
    // The days listed, both inclusive.
    TBillPeriod Period() const;
    void RefreshList(bool focus);
    void UpdateActions();
    void FillAgreements();
    void AgreementChanged(bool byUser);
    void DateSelectionChanged();
    void UpdateDateSelection(bool byUser);
    void YearChanged();

    void NewBill();
    void EditBill();
    void ViewSelected();
    void CompleteBills();
    void DeleteBills();
    // The checked bills, else the focused one, on a new invoice of the patient.
    void PatientInvoice();
    // The checked bill, else the focused one, sent on a new invoice.
    void SendInvoice();
    // A new collective bill of the selected agreement, opened to send it.
    void CollectiveBill();
    // The invoices of every patient's bills of the agreement and period, then their list.
    void BatchInvoicing();
    void SetSelectedCardStatus(int status);
    void HandleCardRead(int senderModuleId, const QString& text);

    TZVTreeList& List() const { return *m_list; }
    TDataSetCombo& AgreementCombo() const { return *cbxAgreement; }
    QLineEdit& SpecialityEdit() const { return *edtSpeciality; }
    QGroupBox& DateSelectionBox() const { return *gbxDateSelection; }
    QComboBox& DateSelectionCombo() const { return *cbxDateSelection; }
    QDateEdit& DateFromEdit() const { return *edtDateFrom; }
    QDateEdit& DateToEdit() const { return *edtDateTo; }
    QComboBox& MonthCombo() const { return *cbxMonths; }
    QSpinBox& WeekEdit() const { return *edtWeek; }
    QSpinBox& YearEdit() const { return *edtYear; }
    QLabel& WeekDatesLabel() const { return *lblWeekDates; }
    QTimer& SelectionTimer() const { return *timerBillSelection; }
    QMenu& PatientCardMenu() const { return *ppmPatientCard; }

protected:
    TfrmEconomyDkBills(TZVEconomyDkData& module, QWidget* owner);

    virtual std::unique_ptr<TBillList> GetBillList() const = 0;
    virtual void AdjustForContext() = 0;
    virtual QString GetSelectionCaption() const = 0;
    virtual QString GetReportName() const = 0;

    void DoModuleNotify(int value) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoDataRowChanged(TModuleID, int) override {}
    void DoDataRowSigned(TModuleID, int) override {}
    void DoDataRowAdded(TModuleID, int) override {}

    TEconomyDk& GetEconomyDk() const;
    int SelectedAgreementID() const;
    QWidget& SelectionPanel() const { return *m_selection; }
    QToolButton* btnComplete = nullptr;
    QToolButton* btnBatchInvoicing = nullptr;
    QToolButton* btnSendInvoice = nullptr;
    QToolButton* btnCollectiveBill = nullptr;
    QDateEdit* edtDateFrom = nullptr;
    QDateEdit* edtDateTo = nullptr;
    QGroupBox* gbxDateSelection = nullptr;
    QTimer* timerBillSelection = nullptr;

private:
    void BuildToolBar();
    void BuildSelection();
    void SetupColumns();
    void FillList();
    void AddBillRow(TBillList& bills);
    void UpdatePreview();
    TUserOfDataID UserOfDataID() const;
    void RunEditorCommand(TModuleCommand kind, TViewState viewState, int billId,
                          const QList<std::pair<QString, QString>>& params = {});
    std::optional<TBillRowState> RowState(const TZVTreeListRow* row) const;
    // The rows checked that hold a bill.
    QList<TZVTreeListRow*> CheckedRows() const;
    const TZVTreeListRow* FocusedRow() const;
    QList<int> BillsToComplete() const;
    // The rows to act on: the checked ones, else the focused one holding a bill.
    QList<const TZVTreeListRow*> TargetRows() const;
    QList<int> TargetBills() const;

    TZVEconomyDkData& m_module;
    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QWidget* m_selection;
    std::unique_ptr<TAgreements> m_agreements;
    TReportRunner m_reportRunner;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* btnView = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* btnPatientInvoice = nullptr;
    // The target rows' bills as a new invoice's bills.
    std::unique_ptr<TInvoiceBills> TargetInvoiceBills(const QList<const TZVTreeListRow*>& rows) const;
    QToolButton* btnPatientCard = nullptr;
    QMenu* ppmPatientCard = nullptr;
    TDataSetCombo* cbxAgreement = nullptr;
    QLineEdit* edtSpeciality = nullptr;
    QComboBox* cbxDateSelection = nullptr;
    QWidget* pnlDateIntervalSelection = nullptr;
    QWidget* pnlWeekMonthSelection = nullptr;
    QComboBox* cbxMonths = nullptr;
    QSpinBox* edtWeek = nullptr;
    QSpinBox* edtYear = nullptr;
    QLabel* lblWeekDates = nullptr;
};

// The bills of the casebook's patient in every state.
class TfrmEconomyDkPatientBills : public TfrmEconomyDkBills {
    Q_OBJECT

public:
    explicit TfrmEconomyDkPatientBills(TZVEconomyDkData& module, QWidget* owner = nullptr);
    QString GetSettingsPrefix() const override { return QStringLiteral("PatientBill"); }

protected:
    std::unique_ptr<TBillList> GetBillList() const override;
    void AdjustForContext() override;
    QString GetSelectionCaption() const override { return QString(); }
    QString GetReportName() const override { return QStringLiteral("EconomyDk_Bill_List_Patient"); }
};

// The bills of one agreement (or all) in My work, in the states checked under "Bills".
class TfrmEconomyDkMyWorkBills : public TfrmEconomyDkBills {
    Q_OBJECT

public:
    enum TStatus { stToBeInvoiced, stToBeCompleted, stToBeCollectivelyBilled, stInvoiced, stCollectivelyBilled };

    explicit TfrmEconomyDkMyWorkBills(TZVEconomyDkData& module, QWidget* owner = nullptr);
    QString GetSettingsPrefix() const override { return QStringLiteral("MyWorkBill"); }

    QListWidget& BillSelection() const { return *clbBillSelection; }
    // A status checked or cleared by the user.
    void BillSelectionChecked(bool byUser);

protected:
    std::unique_ptr<TBillList> GetBillList() const override;
    void AdjustForContext() override;
    QString GetSelectionCaption() const override;
    QString GetReportName() const override { return QStringLiteral("EconomyDk_Bill_List_MyWork"); }

private:
    bool IsChecked(TStatus status) const;

    QListWidget* clbBillSelection;
};

} // namespace qor::economydk
