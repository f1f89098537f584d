#pragma once

#include "PrescWatchHandling.h"
#include "ZVSlideFrame.h"

#include <QHash>

class QRadioButton;
class QToolButton;

namespace qor {

struct TWatchItem;
class TZVTreeList;
class TZVTreeListRow;

// "Telephone prescriptions (SV)": the unit's waiting prescriptions and aid forms grouped by
// pharmacy or by patient (slide panel "Sort order"), each with its drug or article lines. "Ready /
// Sign" marks the checked rows (or the selected one) as called in and signs those never signed;
// "View" opens the row in its module in the patient's casebook.
class TfrmPrescWatchOverView : public TZVSlideFrame {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 12;
    enum TColumn {
        colDate = 0, colName = 1, colDosage = 2, colInit = 3, colSign = 4, colVersion = 5, colDataRowID = 7,
        colJournalTypeID = 8, colPatientID = 10, colModuleID = 11
    };

    explicit TfrmPrescWatchOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    void InitializeFrame() override;
    void RefreshData() override;

    TZVTreeList* List() const { return m_list; }
    QToolButton* ReadyButton() const { return m_btnEdit; }
    QToolButton* ViewButton() const { return m_btnView; }
    QRadioButton* PatientOrder() const { return m_rdoPatient; }

protected:
    void DoDataRowChanged(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowSigned(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowDeleted(TModuleID senderModuleID, int dataRowID) override;
    void DoDataRowAdded(TModuleID senderModuleID, int dataRowID) override;
    void DoWorkForChanged(const TZVParty* party) override;

private:
    void SetupColumns();
    void Reload();
    void Fill();
    // A bold, expanded row.
    TZVTreeListRow* AddHeadingRow(int level, const QString& text);
    void AddEntryRows(const TWatchItem& item, bool patientOrder);
    void MarkSelectedCalledIn();
    void OpenSelected();
    void UpdateToolBar();
    bool IsRowListed(int dataRowId) const;
    int SelectedDataRowID() const;
    QString Cell(const TZVTreeListRow* row, int column) const;

    TZVTreeList* m_list;
    // The entries listed, by data row id.
    QHash<int, TWatchEntry> m_entries;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QRadioButton* m_rdoPharmacy;
    QRadioButton* m_rdoPatient;
};

} // namespace qor
