#pragma once

#include "MedicationOverView.h"

#include <memory>

class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TZVPrescriptionDkData;
class TZVTreeList;
class TZVTreeListRow;

// "Prescriptions (DK)": the patient's prescription rows grouped by current and expired, and
// within them by continuous and temporary; below them "Prescription forms", which loads the
// drugs of the patient's forms when opened. Checked rows (else the focused one) are signed,
// deleted or copied for a new form; a current prescription is discontinued with a comment; the
// medication list prints.
class TfrmPrescriptionDkOverView : public TfrmMedicationOverView {
    Q_OBJECT

public:
    enum TColumn {
        colFrom = 0, colTo = 1, colName = 2, colDosage = 3, colConsumed = 4, colIndication = 5, colDelivery = 6,
        colDoseDispense = 7, colInit = 8, colSign = 9, colVersion = 10, colComment = 11, colDataRowID = 12,
        colJournalTypeID = 13, colOwnedBy = 14, colKind = 15, colSortOrder = 16
    };
    static constexpr int kColumnCount = 17;
    static inline const QString kCurrentKind = QStringLiteral("A");
    static inline const QString kEndedKind = QStringLiteral("E");
    static inline const QString kFormLineKind = QStringLiteral("F");
    static inline const QString kFormsGroupKind = QStringLiteral("G");

    explicit TfrmPrescriptionDkOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionDkOverView() override;

    void InitializeFrame() override;
    void Print() override;
    // The preview slide's minimized state, "PreView".

    // The DataRowID of the focused row; -1 for none or a group row.
    int SelectedRowID() const;
    TZVTreeListRow* FormsGroup() const;
    // Opens "Prescription forms", loading its drugs the first time.
    void OpenForms();

    void SignRows();
    void DeleteRows();
    void DiscontinueSelected();
    void NewFormCopy();

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;

private:
    TZVPrescriptionDkData& Module() const;
    void SetupColumns();
    std::unique_ptr<DataSet> Prescriptions() const;
    void FillList();
    void Refill() override;
    void AddPrescription(TZVTreeListRow& group, const DataSet& row);
    void LoadForms(TZVTreeListRow& group);
    void UpdateButtons() override;
    void UpdatePreview() override;

    QToolButton* m_btnNewForm;
    int m_previewRowId = -1;
};

// Installs the overview as the module's mcOverView frame and the mini panels; true.
bool RegisterPrescriptionDkOverviewFrames();

} // namespace qor
