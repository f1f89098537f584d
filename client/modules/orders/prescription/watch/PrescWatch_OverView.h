#pragma once

#include "PrescWatchHandling.h"
#include "ZVSlideFrame.h"

#include <QHash>
#include <QPointer>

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
    // The level of the drug and article lines below the group and entry headings.
    static constexpr int kLineLevel = 2;
    enum TColumn {
        colDate = 0,
        colName = 1,
        colDosage = 2,
        colInit = 3,
        colSign = 4,
        colVersion = 5,
        colDataRowID = 7,
        colJournalTypeID = 8,
        colPatientID = 10,
        colModuleID = 11
    };

    explicit TfrmPrescWatchOverView(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());
    ~TfrmPrescWatchOverView() override;

    void InitializeFrame() override;
    void RefreshData() override;
    // "PreView": whether the preview slide is minimised.
    // The checked rows, else the selected one, each with the name of its module.
    void GetDataRowLinks(TZVDataRowLinkList& links, int param) override;
    // The preview its module made for the selected row; nullptr when none shows.
    QWidget* Preview() const { return m_previewControl; }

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
    void DoStyleChanged(TModuleID moduleId) override;

private:
    void SetupColumns();
    void Reload();
    // The first line below the headings, else the first row that is no group.
    void SelectFirstLineRow();
    void Fill();
    // A bold, expanded row.
    TZVTreeListRow* AddHeadingRow(int level, const QString& text);
    void AddEntryRows(const TWatchItem& item, bool patientOrder);
    void MarkSelectedCalledIn();
    void OpenSelected();
    void UpdateToolBar();
    // The selected row's preview, made by its module among the party's, while the slide is open.
    void ShowPreview();
    void FreePreview();
    QList<const TZVTreeListRow*> RowsToLink() const;
    bool IsRowListed(int dataRowId) const;
    int SelectedDataRowID() const;
    QString Cell(const TZVTreeListRow* row, int column) const;

    TZVTreeList* m_list;
    // The entries listed, by data row id.
    QHash<int, TWatchEntry> m_entries;
    int m_previewRowId = -1;
    QPointer<QWidget> m_previewControl;
    QToolButton* m_btnEdit;
    QToolButton* m_btnView;
    QRadioButton* m_rdoPharmacy;
    QRadioButton* m_rdoPatient;
};

} // namespace qor
