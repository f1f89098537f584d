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
class TfrmPrescriptionDkOverView : public TfrmMedicationFormsOverView {
    Q_OBJECT

public:
    enum TColumn {
        colFrom = 0,
        colTo = 1,
        colName = 2,
        colDosage = 3,
        colConsumed = 4,
        colIndication = 5,
        colDelivery = 6,
        colDoseDispense = 7,
        colInit = 8,
        colSign = 9,
        colVersion = 10,
        colComment = 11,
        colDataRowID = 12,
        colJournalTypeID = 13,
        colOwnedBy = 14,
        colKind = 15,
        colSortOrder = 16
    };
    static constexpr int kColumnCount = 17;
    static inline const QString kEndedKind = QStringLiteral("E");

    explicit TfrmPrescriptionDkOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionDkOverView() override;

    void Print() override;

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;

private:
    TZVPrescriptionDkData& Module() const;
    void SetupColumns();
    std::unique_ptr<DataSet> Prescriptions() const;
    TZVTreeListRow& FillMedications() override;
    void AddPrescription(TZVTreeListRow& group, const DataSet& row);
    void LoadFormLines(TZVTreeListRow& group) override;
    void LoadPreview(int dataRowId) override;
    bool DeleteDataRow(const FacadeSession& session, int dataRowId) override;
    void Discontinue(const FacadeSession& session, int dataRowId, int version, int careLiable, const QDateTime& dataDate,
                     const QString& comment) override;
    // Only a current prescription.
    bool MayDiscontinue(const TZVTreeListRow& row) const override;
    TCancelDrugEdition CancelDrugEdition() const override { return TCancelDrugEdition::Danish(); }
    void UpdateButtons() override;
};

// Installs the overview as the module's mcOverView frame and the mini panels; true.
bool RegisterPrescriptionDkOverviewFrames();

} // namespace qor
