#pragma once

#include "MedicationOverView.h"

class QToolButton;

namespace qor {

class DataSet;
class TfrmDataRowPreViewRich;
class TZVPrescData;
class TZVTreeList;
class TZVTreeListRow;

// "Prescriptions": the patient's international prescription rows grouped by current and
// expired, within them by continuous, when necessary and temporary. Checked rows (else the
// focused one) are signed, deleted or renewed; a current row is discontinued with a comment or
// its dosage changed; the list prints as all or current prescriptions.
class TfrmPrescOverView : public TfrmMedicationOverView {
    Q_OBJECT

public:
    enum TColumn {
        colDate = 0,
        colName,
        colDosage,
        colFrom,
        colTo,
        colDiagnose,
        colAmount,
        colReimbursment,
        colExternal,
        colInit,
        colSign,
        colVersion,
        colComment,
        colDataRowID,
        colJournalTypeID,
        colOwnedBy,
        colKind,
        colFullDosage
    };
    static constexpr int kColumnCount = 18;
    static inline const QString kCurrentKind = QStringLiteral("A");
    static inline const QString kEndedKind = QStringLiteral("T");

    explicit TfrmPrescOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescOverView() override;

    void InitializeFrame() override;
    void Print() override;
    void LoadUserSettings(TRegItem& item) override;

    int FocusedRowID() const;

    void SignRows();
    void DeleteRows();
    void DiscontinueFocused();
    void NewCopy();
    // The module's settings were saved: the column switches apply and the list is built again.
    void DoModuleNotify(int value) override;

protected:
private:
    TZVPrescData& Module() const;
    void SetupColumns();
    void ApplyColumnSettings();
    void FillList();
    void Refill() override;
    void AddPrescription(TZVTreeListRow& group, const DataSet& row);
    void UpdateButtons() override;
    void UpdatePreview() override;

    QToolButton* m_btnRenNew;
};

} // namespace qor
