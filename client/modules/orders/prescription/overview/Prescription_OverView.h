#pragma once

#include "MedicationOverView.h"

#include <memory>

class QLabel;
class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TZVPrescriptionData;
class TZVTreeList;
class TZVTreeListRow;

// "Prescriptions (SV)": the patient's medication rows grouped by current and expired, and
// within them by continuous, when necessary and temporary; below them "Prescription forms",
// which loads the drug lines of the patient's prescriptions when opened. Checked rows (else the
// selected one) are signed, deleted or copied for a new form; a current medication is
// discontinued with a comment; the medication list prints.
class TfrmPrescriptionOverView : public TfrmMedicationFormsOverView {
    Q_OBJECT

public:
    enum TColumn {
        colDate = 0,
        colName = 1,
        colDosage = 2,
        colFrom = 3,
        colTo = 4,
        colExternal = 5,
        colInit = 6,
        colSign = 7,
        colVersion = 8,
        colComment = 9,
        colDataRowID = 10,
        colJournalTypeID = 11,
        colOwnedBy = 12,
        colKind = 13,
        colFullDosage = 14,
        colSortOrder = 15
    };
    static constexpr int kColumnCount = 16;
    static inline const QString kExpiredKind = QStringLiteral("E");

    explicit TfrmPrescriptionOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescriptionOverView() override;

    void InitializeFrame() override;
    void Print() override;

    TfrmDataRowPreViewRich* Preview() const { return m_preview; }

protected:
    void DoModuleNotify(int value) override;
    void DoStyleChanged(TModuleID moduleID) override;

private:
    TZVPrescriptionData& Module() const;
    void SetupColumns();
    TZVTreeListRow& FillMedications() override;
    void AddMedication(TZVTreeListRow& group, const DataSet& row);
    void LoadFormLines(TZVTreeListRow& group) override;
    void LoadPreview(int dataRowId) override;
    bool DeleteDataRow(const FacadeSession& session, int dataRowId) override;
    void Discontinue(const FacadeSession& session, int dataRowId, int version, int careLiable, const QDateTime& dataDate,
                     const QString& comment) override;
    void UpdateButtons() override;

    QLabel* m_apoDos;
};

} // namespace qor
